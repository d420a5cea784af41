// Where the window opens: within the screen's work area at any size and
// scale, and where it was left when a screen still shows that place.
#include "shell/core/window_placement.h"

#include <gtest/gtest.h>

namespace {

const FrameMargins kFrame{8, 40, 8, 8};

PlaceRect Framed(const PlaceRect& c)
{
    return {c.x - kFrame.left, c.y - kFrame.top, c.width + kFrame.left + kFrame.right,
            c.height + kFrame.top + kFrame.bottom};
}

TEST(WindowPlacement, FirstSizeFitsEveryScreenAndScale)
{
    // Work areas in logical pixels: the screen divided by the scale, less a
    // 32-pixel panel (also divided).
    struct Screen {
        int width, height;
    } screens[] = {{1366, 768}, {1920, 1080}, {1280, 720}, {2560, 1440}, {1024, 600}};
    const double scales[] = {1.0, 1.25, 1.5, 1.75, 2.0};
    for (const Screen& s : screens)
        for (double scale : scales) {
            const PlaceRect area{0, 0, static_cast<int>(s.width / scale),
                                 static_cast<int>((s.height - 32) / scale)};
            const PlaceRect placed = FirstPlacement(area, 1000, 560, kFrame);
            EXPECT_TRUE(area.Contains(Framed(placed)))
                << s.width << "x" << s.height << " at " << scale << ": " << PlacementText(placed);
        }
}

TEST(WindowPlacement, FirstSizeUsesALargeScreen)
{
    const PlaceRect fullHd{0, 0, 1920, 1048};
    const PlaceRect placed = FirstPlacement(fullHd, 1000, 560, kFrame);
    EXPECT_GE(placed.width, 1400);
    EXPECT_GE(placed.height, 690);  // two thirds
    // Centred.
    EXPECT_NEAR(placed.x - kFrame.left, fullHd.Right() - (placed.Right() + kFrame.right), 1);
    // A small screen gets at least what the controls ask for, when it can.
    const PlaceRect laptop{0, 0, 1366, 736};
    const PlaceRect small = FirstPlacement(laptop, 1100, 600, kFrame);
    EXPECT_EQ(small.width, 1100);
    EXPECT_GE(small.height, 600);
    // A second screen to the right of the first.
    const PlaceRect right{1920, 0, 1280, 1024};
    EXPECT_TRUE(right.Contains(Framed(FirstPlacement(right, 1000, 560, kFrame))));
}

TEST(WindowPlacement, RestoredOnlyWhereAScreenShowsIt)
{
    const std::vector<PlaceRect> two{{0, 0, 1920, 1048}, {1920, 0, 1366, 736}};
    const std::vector<PlaceRect> one{{0, 0, 1366, 736}};
    struct Case {
        const char* what;
        PlaceRect remembered;
        std::vector<PlaceRect> areas;
        std::optional<PlaceRect> restored;
    } cases[] = {
        {"inside the first screen", {100, 100, 1200, 800}, two, PlaceRect{100, 100, 1200, 800}},
        {"inside the second screen", {2000, 60, 900, 600}, two, PlaceRect{2000, 60, 900, 600}},
        // The big screen is gone: moved and shrunk onto the one there is.
        {"on a screen that is gone", {2000, 60, 900, 600}, one, std::nullopt},
        {"larger than the screen now", {100, 100, 1800, 1000}, one, PlaceRect{8, 40, 1350, 688}},
        {"title bar above the screen", {200, 10, 800, 500}, one, PlaceRect{200, 40, 800, 500}},
        {"half off to the left", {-400, 100, 800, 500}, one, PlaceRect{8, 100, 800, 500}},
    };
    for (const Case& c : cases) {
        const auto got = RestoredPlacement(c.remembered, c.areas, kFrame);
        ASSERT_EQ(got.has_value(), c.restored.has_value()) << c.what;
        if (got) {
            EXPECT_EQ(*got, *c.restored) << c.what << ": " << PlacementText(*got);
            bool inside = false;
            for (const PlaceRect& a : c.areas)
                inside = inside || a.Contains(Framed(*got));
            EXPECT_TRUE(inside) << c.what;
        }
    }
}

TEST(WindowPlacement, SettingsText)
{
    EXPECT_EQ(PlacementText({-8, 40, 1200, 800}), "-8,40,1200,800");
    EXPECT_EQ(ParsePlacement("-8,40,1200,800"), (PlaceRect{-8, 40, 1200, 800}));
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,3,-4", "1, 2,3,4", "1,2,3,4 "})
        EXPECT_FALSE(ParsePlacement(bad).has_value()) << bad;
}

} // namespace
