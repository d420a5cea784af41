/*
 * Measures contrast between colours as the WCAG defines it, and pulls a colour toward black or
 * white in twentieths until it stands out enough against a background.
 */
#include "shell/core/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double share)
{
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

} // namespace

double RelativeLuminance(Rgb c)
{
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The order of a and b does not matter: black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb LegibleAgainst(Rgb wanted, Rgb background, double minimum)
{
    if (ContrastRatio(wanted, background) >= minimum)
        return wanted;
    // Away from the background: darker on a light one, lighter on a dark one.
    const std::uint8_t end = RelativeLuminance(background) > 0.18 ? 0 : 255;
    Rgb mixed = wanted;
    // Step 20 is the pure end colour; if even that falls short of minimum, it is returned anyway.
    for (int step = 1; step <= 20; ++step) {
        const double share = step / 20.0;
        mixed = {Mix(wanted.r, end, share), Mix(wanted.g, end, share), Mix(wanted.b, end, share)};
        if (ContrastRatio(mixed, background) >= minimum)
            break;
    }
    return mixed;
}
