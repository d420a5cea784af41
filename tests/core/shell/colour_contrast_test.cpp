// Contrast as the WCAG computes it, and colours made legible on any background.
#include "shell/core/colour_contrast.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ColourContrast, KnownRatios)
{
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({255, 255, 255}, {255, 255, 255}), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, 0.01);
    // Symmetric.
    EXPECT_DOUBLE_EQ(ContrastRatio({0x1F, 0x4E, 0x9A}, {0x2A, 0x2A, 0x2A}),
                     ContrastRatio({0x2A, 0x2A, 0x2A}, {0x1F, 0x4E, 0x9A}));
}

TEST(ColourContrast, LegibleOnLightAndDarkBackgrounds)
{
    const Rgb backgrounds[] = {{255, 255, 255}, {0xF0, 0xF0, 0xF0}, {0x2A, 0x2A, 0x2A}, {0x19, 0x19, 0x19},
                               {0, 0, 0},       {0x80, 0x80, 0x80}, {0x35, 0x35, 0x50}};
    const Rgb wanted[] = {{0x1F, 0x4E, 0x9A}, {0xC0, 0x30, 0x30}, {0x7F, 0xB8, 0xFF}, {0x80, 0x80, 0x80},
                          {0xFF, 0xFF, 0x00}, {0, 0, 0}};
    for (const Rgb& b : backgrounds)
        for (const Rgb& w : wanted)
            for (double minimum : {3.0, 4.5}) {
                const Rgb got = LegibleAgainst(w, b, minimum);
                // A mid grey leaves at most 5.3:1 either way.
                const double reachable = std::max(ContrastRatio({0, 0, 0}, b), ContrastRatio({255, 255, 255}, b));
                EXPECT_GE(ContrastRatio(got, b), std::min(minimum, reachable) - 1e-9)
                    << int(w.r) << "," << int(w.g) << "," << int(w.b) << " on " << int(b.r);
            }
    // A colour that already stands out stays as it is.
    const Rgb blue{0x1F, 0x4E, 0x9A};
    const Rgb kept = LegibleAgainst(blue, {255, 255, 255}, 3.0);
    EXPECT_EQ(kept.r, blue.r);
    EXPECT_EQ(kept.g, blue.g);
    EXPECT_EQ(kept.b, blue.b);
}

} // namespace
