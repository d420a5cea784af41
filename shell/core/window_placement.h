#pragma once
// Where the main window opens: its first size on the screen it opens on, and
// the size and place it had when it was last closed, restored only where the
// screens present now can show it. Logical pixels throughout (the screen's
// scale factor already applied). Plain C++, so every screen can be played
// in a test.
#include <optional>
#include <string>
#include <vector>

struct PlaceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }    // one past the last column
    int Bottom() const { return y + height; }  // one past the last row
    bool Contains(const PlaceRect& inner) const;
    bool operator==(const PlaceRect&) const = default;
};

// What the window frame adds around the client area (title bar, borders).
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The client area of a window opened for the first time: a generous share
// of the work area (3/4 of its width, 2/3 of its height) (so the trend is worth looking at on a large screen), at
// least `preferred` where the work area allows, never larger than the work
// area with the frame around it, centred in it.
PlaceRect FirstPlacement(const PlaceRect& workArea, int preferredWidth, int preferredHeight,
                         const FrameMargins& frame);

// The remembered client area, restored: unchanged when it lies, with its
// frame, inside one of the work areas; else moved (and shrunk where needed)
// into the work area it overlaps most; nothing when it overlaps none of them
// (the screen it was on is gone), and the window opens as the first time.
std::optional<PlaceRect> RestoredPlacement(const PlaceRect& remembered, const std::vector<PlaceRect>& workAreas,
                                           const FrameMargins& frame);

// The settings file's spelling: "x,y,width,height".
std::string PlacementText(const PlaceRect& r);
// Nothing for anything but four whole numbers with a positive size.
std::optional<PlaceRect> ParsePlacement(const std::string& text);
