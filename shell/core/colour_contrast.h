#pragma once
// How well a colour stands out against another, as the WCAG defines it: the
// ratio of their relative luminances (each plus 0.05), from 1 (the same) to
// 21 (black on white). Lines and marks need at least 3.
#include <cstdint>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// 0 for black to 1 for white, from 8-bit sRGB channels.
double RelativeLuminance(Rgb c);
double ContrastRatio(Rgb a, Rgb b);

// `wanted` itself when it stands out at least `minimum` against
// `background`, else the nearest mix of it with black or white (whichever
// lies farther from the background) that does.
Rgb LegibleAgainst(Rgb wanted, Rgb background, double minimum);
