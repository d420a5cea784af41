#include "i18n/core/module_path.h"

#include <gtest/gtest.h>

namespace {

struct CandidateCase {
    const char* exe;
    const char* abbreviation;
    NoExtension noExtension;
    std::vector<std::string> expected;
};

class ModuleFileCandidatesTest : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(ModuleFileCandidatesTest, NamesTheModuleFilesInOrder)
{
    const auto& c = GetParam();
    EXPECT_EQ(ModuleFileCandidates(c.exe, c.abbreviation, c.noExtension), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ModuleFileCandidatesTest,
    ::testing::Values(
        // The extension is replaced, first by three letters, then by two.
        CandidateCase{R"(C:\Programme\ZORM42\Configurator.exe)", "ENG", NoExtension::Skip,
                      {R"(C:\Programme\ZORM42\Configurator.ENG)", R"(C:\Programme\ZORM42\Configurator.EN)"}},
        CandidateCase{"/opt/zorm42/zorm42-configurator.bin", "DEU", NoExtension::Append,
                      {"/opt/zorm42/zorm42-configurator.DEU", "/opt/zorm42/zorm42-configurator.DE"}},
        // Only the last dot of the file name counts.
        CandidateCase{"/opt/app.v1.6/zorm42.cfg.exe", "ENG", NoExtension::Skip,
                      {"/opt/app.v1.6/zorm42.cfg.ENG", "/opt/app.v1.6/zorm42.cfg.EN"}},
        // A dot in a folder name is not the file's extension.
        CandidateCase{"/home/tech/tools.d/zorm42-configurator", "ENG", NoExtension::Append,
                      {"/home/tech/tools.d/zorm42-configurator.ENG", "/home/tech/tools.d/zorm42-configurator.EN"}},
        CandidateCase{R"(C:\Tools.x\Configurator)", "ENG", NoExtension::Skip, {}},
        CandidateCase{"/usr/bin/zorm42-configurator", "ENG", NoExtension::Skip, {}},
        // Nothing to look for.
        CandidateCase{"/usr/bin/zorm42-configurator", "", NoExtension::Append, {}},
        CandidateCase{"", "ENG", NoExtension::Append, {}},
        CandidateCase{"/usr/bin/", "ENG", NoExtension::Append, {}},
        // A two-letter name gives one try only.
        CandidateCase{"/usr/bin/zorm42-configurator", "EN", NoExtension::Append,
                      {"/usr/bin/zorm42-configurator.EN"}}));

TEST(LocaleAbbreviation, KnowsTheMenuLocalesAndTheirRelatives)
{
    EXPECT_EQ(LocaleAbbreviation(kLocaleGerman), "DEU");
    EXPECT_EQ(LocaleAbbreviation(kLocaleEnglish), "ENG");
    EXPECT_EQ(LocaleAbbreviation(1033), "ENU");
    EXPECT_EQ(LocaleAbbreviation(0), "");
    EXPECT_EQ(LocaleAbbreviation(1036), "");  // French: no module exists
}

TEST(LocaleAbbreviation, FromSystemLocaleNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "DEU"}, {"de_DE.UTF-8", "DEU"}, {"de-AT", "DEA"}, {"en_GB", "ENG"},
        {"en_US.utf8", "ENU"}, {"EN-gb", "ENG"},
        {"de_BE", "DE"},  // known language, unknown country: two-letter module only
        {"en_IN", "EN"}, {"C", ""}, {"POSIX", ""}, {"fr_FR", ""}, {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(LocaleNameAbbreviation(name), expected) << name;
}

}  // namespace
