/*
 * Checks the version helpers: ReformatFileVersion shortens a dotted four-part version,
 * TranslationKey builds a string-table key from translation bytes, and CVersionLookup reads a
 * named value from a CVersionInfo under that key. The lookup works out its key on the first call
 * and reuses it for any later information, so one lookup object follows the first resource it
 * sees. ProgramVersionInfo supplies the program's own built-in data, which must resolve to
 * kProgramFileVersion.
 */
#include "about/core/program_version.h"
#include "about/core/version_info.h"

#include <gtest/gtest.h>

namespace {

TEST(ReformatFileVersion, ReleaseNumberAfterAnR)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.6.1.0", "1.06r1"}, {"1.12.3.0", "1.12r3"}, {"2.0.10.7", "2.00r10"}, {"10.5.2.0", "10.05r2"},
        // Malformed versions shorten as far as their dots allow, never past the text.
        {"", ""}, {"1", "1"}, {"1.6", "1"}, {"1.6.1", "1r6"}, {".1.0", "r1"},
    };
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(ReformatFileVersion(in), expected) << in;
}

TEST(TranslationKey, FirstEntryOrTheUnicodeDefault)
{
    using Bytes = std::vector<std::uint8_t>;
    // Each four-byte entry is two little-endian 16-bit words written as eight hex digits, so 07 04
    // E4 04 gives "0407" then "04E4".
    EXPECT_EQ(TranslationKey(Bytes{0x07, 0x04, 0xE4, 0x04}), "040704E4");
    // Only the first of two entries counts.
    EXPECT_EQ(TranslationKey(Bytes{0x09, 0x08, 0xB0, 0x04, 0x07, 0x04, 0xE4, 0x04}), "080904B0");
    EXPECT_EQ(TranslationKey(std::nullopt), "000004B0");
    EXPECT_EQ(TranslationKey(Bytes{}), "000004B0");
    // Five bytes are not a whole number of four-byte entries, so the default key is used instead
    // of reading the first four.
    EXPECT_EQ(TranslationKey(Bytes{0x07, 0x04, 0xE4, 0x04, 0x09}), "000004B0");  // not whole entries
}

TEST(VersionLookup, KeyComputedOnceAndKeptForTheRun)
{
    CVersionInfo info;
    info.AddTranslation(0x0407, 0x04E4);
    info.SetString("040704E4", "FileVersion", "1.6.1.0");
    info.SetString("040704E4", "Empty", "");
    info.SetString("000004B0", "FileVersion", "9.9.9.9");

    CVersionLookup lookup;
    EXPECT_EQ(lookup.VersionValue(info, "FileVersion"), "1.6.1.0");
    EXPECT_EQ(lookup.VersionValue(info, "Empty"), "");
    EXPECT_EQ(lookup.VersionValue(info, "Missing"), "");
    // Three lookups, including an empty and a missing value, still computed the key only once.
    EXPECT_EQ(lookup.KeyComputations(), 1);

    // Information that would now give another key is still read under the kept one.
    CVersionInfo other;
    other.SetString("000004B0", "FileVersion", "9.9.9.9");
    other.SetString("040704E4", "FileVersion", "1.6.1.0");
    // This information has no translation list and would give the default key, yet it is read
    // under the kept "040704E4".
    EXPECT_EQ(lookup.VersionValue(other, "FileVersion"), "1.6.1.0");
    EXPECT_EQ(lookup.KeyComputations(), 1);
}

TEST(VersionLookup, WithoutTranslationListUsesTheDefaultKey)
{
    CVersionInfo info;
    info.SetString("000004B0", "FileVersion", "1.12.3.0");
    CVersionLookup lookup;
    EXPECT_EQ(lookup.VersionValue(info, "FileVersion"), "1.12.3.0");
    EXPECT_EQ(lookup.Key(), "000004B0");
}

TEST(ProgramVersionInfo, CarriesTheBuildVersionUnderGermanCodePage1252)
{
    const CVersionInfo& info = ProgramVersionInfo();
    EXPECT_GT(info.Size(), 0u);
    EXPECT_EQ(TranslationKey(info.TranslationBytes()), "040704E4");
    CVersionLookup lookup;
    EXPECT_EQ(lookup.VersionValue(info, "FileVersion"), kProgramFileVersion);
    EXPECT_EQ(kProgramFileVersion, std::string("1.6.1.0"));  // the project version
    EXPECT_EQ(CVersionInfo().Size(), 0u);
}

}  // namespace
