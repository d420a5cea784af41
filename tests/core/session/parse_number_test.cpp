// The field number reader: its syntax, both separators, and what it refuses.
#include "session/core/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct Accepted {
    const char* text;
    double value;
};

TEST(ParseNumber, AcceptsTheDocumentedForms)
{
    // Each text must return 0 and the exact value; a lone separator, signed or not, reads as 0,
    // and 1e-400 underflows to 0 instead of being refused.
    const Accepted cases[] = {
        {"12.5", 12.5},       {"12,5", 12.5},     {"  12.5  ", 12.5}, {"+7", 7.0},
        {"-3.25", -3.25},     {".", 0.0},         {",", 0.0},         {"-.", 0.0},
        {".5", 0.5},          {"5.", 5.0},        {",5", 0.5},        {"1e3", 1000.0},
        {"1E+2", 100.0},      {"2.5e-1", 0.25},   {"1,5e3", 1500.0},  {"0005", 5.0},
        {"5.05", 5.05},       {"1e-400", 0.0},    {"65000", 65000.0}, {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        // -42 is no case's value, so a parse that skips the assignment fails.
        double v = -42.0;
        EXPECT_EQ(ParseNumber(c.text, v, true), 0) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(ParseNumber, RefusesEverythingElseAndLeavesTheValueAlone)
{
    // Spaces are trimmed but a tab or newline is not; 1e309 and 1.8e308 exceed the largest double
    // and are refused.
    const char* cases[] = {
        "",        " ",        "   ",      "1.234,5", "1,234.5", "1.2.3",  "1,2,3", "0x10",
        "inf",     "-inf",     "nan",      "1e",      "1e+",     "e5",     "+",     "-",
        "1 000",   "1'000",    "12a",      "a12",     "--1",     "+-1",    "1e5.0", "\t5",
        "5\n",     "1e309",    "-1e309",   "\xEF\xBC\x95", // full-width digit five
        "1.8e308",
    };
    for (const char* text : cases) {
        double v = -42.0;
        EXPECT_EQ(ParseNumber(text, v, true), -1) << '"' << text << '"';
        EXPECT_EQ(v, -42.0) << text;
    }
}

TEST(ParseNumber, NegativesOnlyWhereAllowed)
{
    double v = 1.0;
    // The third argument permits negatives; refused here, v keeps 1.0.
    EXPECT_EQ(ParseNumber("-1", v, false), -1);
    EXPECT_EQ(v, 1.0);
    EXPECT_EQ(ParseNumber("-0", v, false), 0); // zero is not below zero
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(ParseNumber("-1", v, true), 0);
    EXPECT_EQ(v, -1.0);
}

TEST(ParseDecimal, OnlyTheGivenSeparator)
{
    double v = 0.0;
    // ParseDecimal accepts only the separator it is given.
    EXPECT_TRUE(ParseDecimal("2,5", ',', v));
    EXPECT_EQ(v, 2.5);
    EXPECT_FALSE(ParseDecimal("2.5", ',', v));
    EXPECT_FALSE(ParseDecimal("2,5", '.', v));
}

} // namespace
