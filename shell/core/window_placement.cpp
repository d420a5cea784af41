/*
 * Decides where the main window's client area goes: its first placement centred on a work area,
 * the remembered placement fitted onto the screens present now, and the "x,y,width,height" text
 * stored for it. Rectangles are client areas; WithFrame adds the FrameMargins around one, and
 * Inside shrinks and moves one until it fits with its frame inside an area.
 */
#include "shell/core/window_placement.h"

#include <algorithm>
#include <charconv>

bool PlaceRect::Contains(const PlaceRect& inner) const
{
    // Edges may touch, so a rectangle contains itself.
    return inner.x >= x && inner.y >= y && inner.Right() <= Right() && inner.Bottom() <= Bottom();
}

namespace {

PlaceRect WithFrame(const PlaceRect& client, const FrameMargins& f)
{
    return {client.x - f.left, client.y - f.top, client.width + f.left + f.right,
            client.height + f.top + f.bottom};
}

long long Overlap(const PlaceRect& a, const PlaceRect& b)
{
    const long long w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const long long h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    // Computed in long long so a large width times height cannot overflow int; rectangles that
    // only touch or lie apart give 0.
    return w > 0 && h > 0 ? w * h : 0;
}

// The client area moved (and shrunk where needed) so that it lies, with its
// frame, inside `area`.
PlaceRect Inside(PlaceRect client, const PlaceRect& area, const FrameMargins& f)
{
    // The size is capped to the area less the frame, but stays at least 1 even when the frame
    // exceeds the area.
    client.width = std::max(1, std::min(client.width, area.width - f.left - f.right));
    client.height = std::max(1, std::min(client.height, area.height - f.top - f.bottom));
    // The max keeps the upper bound from falling below the lower one, which std::clamp requires; a
    // window too wide for the area sticks to its left edge.
    client.x = std::clamp(client.x, area.x + f.left, std::max(area.x + f.left, area.Right() - f.right - client.width));
    client.y = std::clamp(client.y, area.y + f.top, std::max(area.y + f.top, area.Bottom() - f.bottom - client.height));
    return client;
}

} // namespace

PlaceRect FirstPlacement(const PlaceRect& workArea, int preferredWidth, int preferredHeight, const FrameMargins& f)
{
    // Three quarters of a large screen's width and two thirds of its height;
    // on a small one the preferred size.
    const int width = std::max(preferredWidth, workArea.width * 3 / 4);
    const int height = std::max(preferredHeight, workArea.height * 2 / 3);
    PlaceRect client{0, 0, width, height};
    client = Inside(client, workArea, f);
    const PlaceRect framed = WithFrame(client, f);
    // The framed window is centred, then the left and top margins turn its corner back into the
    // client area's corner.
    client.x = workArea.x + (workArea.width - framed.width) / 2 + f.left;
    client.y = workArea.y + (workArea.height - framed.height) / 2 + f.top;
    return client;
}

std::optional<PlaceRect> RestoredPlacement(const PlaceRect& remembered, const std::vector<PlaceRect>& workAreas,
                                           const FrameMargins& f)
{
    const PlaceRect framed = WithFrame(remembered, f);
    const PlaceRect* best = nullptr;
    long long bestOverlap = 0;
    for (const PlaceRect& area : workAreas) {
        // Kept unchanged when it lies wholly inside any one area, the first such area in the list
        // being taken.
        if (area.Contains(framed))
            return remembered;
        const long long overlap = Overlap(area, framed);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = &area;
        }
    }
    // No overlap with any area gives nothing back.
    if (!best)
        return std::nullopt;
    // Otherwise it is moved into the area it overlaps most.
    return Inside(remembered, *best, f);
}

std::string PlacementText(const PlaceRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + ","
           + std::to_string(r.height);
}

std::optional<PlaceRect> ParsePlacement(const std::string& text)
{
    int values[4] = {};
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (p == end || *p != ',')
                return std::nullopt;
            ++p;
        }
        // from_chars takes a leading minus but no plus sign or spaces: "10,-5,800,600" parses and
        // "10, 20,800,600" does not.
        const auto [next, error] = std::from_chars(p, end, values[i]);
        if (error != std::errc())
            return std::nullopt;
        p = next;
    }
    // Trailing text, or a width or height of zero or less, makes the text unusable.
    if (p != end || values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return PlaceRect{values[0], values[1], values[2], values[3]};
}
