// The About dialog: version line from the version information, the run's
// translation key, caption and notice from the string table, the
// application name, and the notice's link.
#include "about/About.h"
#include "about/core/version_info.h"
#include "shell/maker.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "tests/widgets/url_recorder.h"

#include <gtest/gtest.h>

namespace {

class AboutDialogTest : public ::testing::Test {
protected:
    // Looks the label up by object name each time; findChild returns null when no QLabel has that
    // name, so a misspelled name crashes here instead of failing an expectation.
    QString Text(const char* name) const { return about.findChild<QLabel*>(name)->text(); }

    TAboutForm about;
    CVersionLookup lookup;  // a fresh run's key record
};

TEST_F(AboutDialogTest, VersionLineCaptionAndNotice)
{
    // Each case pairs a translation (language and code page) with the key expected from it and the
    // version line expected from the file version.
    struct Case {
        const char* fileVersion;
        std::uint16_t language, codePage;
        const char* key;
        const char* line;
    };
    const Case cases[] = {
        {"1.6.1.0", 0x0407, 0x04E4, "040704E4", "Version 1.06r1"},
        {"1.12.3.0", 0x0809, 0x04B0, "080904B0", "Version 1.12r3"},
    };
    for (const Case& c : cases) {
        CVersionInfo info;
        info.AddTranslation(c.language, c.codePage);
        info.SetString(c.key, "FileVersion", c.fileVersion);
        // A fresh lookup per case, because a lookup keeps the key it first computed; reusing the
        // fixture's one would hold the first case's key for the second.
        CVersionLookup runLookup;
        about.UseVersionInfo(&info, &runLookup);
        about.UpdateTexts();
        EXPECT_EQ(Text("lVersion"), QString::fromUtf8(c.line)) << c.fileVersion;
        EXPECT_EQ(runLookup.Key(), std::string(c.key));
    }
    // Caption and notice come from the string table, not the version information, so they are
    // checked once after the loop.
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Über..."));
    EXPECT_EQ(Text("lCopyright"), QStringLiteral("Hergestellt von ") + QString::fromUtf8(kMakerName));
}

TEST_F(AboutDialogTest, ProgramVersionFromTheBuild)
{
    // ProgramVersionInfo is the build's own version information, so these values tie the test to
    // the build's file version.
    about.UseVersionInfo(&ProgramVersionInfo(), &lookup);
    about.UpdateTexts();
    EXPECT_EQ(about.VersionText(), QStringLiteral("1.06r1"));
    EXPECT_EQ(about.VersionValue(QStringLiteral("FileVersion")), QStringLiteral("1.6.1.0"));
    // An entry that is absent yields a null QString.
    EXPECT_EQ(about.VersionValue(QStringLiteral("NoSuchEntry")), QString());
}

TEST_F(AboutDialogTest, KeyComputedOnceAcrossOpenings)
{
    // Without a translation list the strings are found under 000004B0.
    CVersionInfo info;
    info.SetString("000004B0", "FileVersion", "1.6.1.0");
    about.UseVersionInfo(&info, &lookup);
    about.UpdateTexts();
    const QString first = Text("lVersion");
    EXPECT_EQ(first, QStringLiteral("Version 1.06r1"));

    // A translation list appearing later does not move the kept key.
    info.AddTranslation(0x0407, 0x04E4);
    info.SetString("040704E4", "FileVersion", "2.0.0.0");
    about.UpdateTexts();
    EXPECT_EQ(Text("lVersion"), first);
    // KeyComputations counts how often the key was derived; one means the second UpdateTexts
    // reused the key kept from the first.
    EXPECT_EQ(lookup.KeyComputations(), 1);
    EXPECT_EQ(lookup.Key(), std::string("000004B0"));
}

TEST_F(AboutDialogTest, WithoutVersionInformationTheLineKeepsItsVersion)
{
    // With no version information the line keeps only its prefix and no key is computed at all.
    about.UseVersionInfo(nullptr, &lookup);
    about.UpdateTexts();
    EXPECT_EQ(Text("lVersion"), QStringLiteral("Version "));
    EXPECT_EQ(lookup.KeyComputations(), 0);

    CVersionInfo info;
    info.SetString("000004B0", "FileVersion", "1.6.1.0");
    about.UseVersionInfo(&info, &lookup);
    about.UpdateTexts();
    // An information without any strings; showing it leaves the last version found on the line.
    const CVersionInfo empty;
    about.UseVersionInfo(&empty, &lookup);
    about.UpdateTexts();
    EXPECT_EQ(Text("lVersion"), QStringLiteral("Version 1.06r1"));
}

TEST_F(AboutDialogTest, ShowsApplicationNameAndOpensTheMakersSite)
{
    about.SetApplicationName(QStringLiteral("ZORM42 Configurator"));
    about.UseVersionInfo(&ProgramVersionInfo(), &lookup);
    about.UpdateTexts();
    about.show();
    // The clicks below need a mapped window, so the test stops if it is never exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(Text("lAppName"), QStringLiteral("ZORM42 Configurator"));

    // Records the URLs opened after it is made; the click on the notice must open exactly one, the
    // maker's.
    UrlRecorder recorder;
    QTest::mouseClick(about.findChild<QLabel*>("lCopyright"), Qt::LeftButton);
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front(), QUrl(QString::fromUtf8(kMakerUrl)));

    // The OK button accepts the dialog and hides it.
    QTest::mouseClick(about.findChild<QPushButton*>("bAboutOk"), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

}  // namespace

