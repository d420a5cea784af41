// Switching the interface language while no session is open: the module
// files beside the executable, re-reading the open windows in place, the
// run-time captions, the About dialog, and the start-up choice.
#include "about/About.h"
#include "i18n/LanguageModule.h"
#include "i18n/core/module_check.h"
#include "i18n/core/module_path.h"
#include "i18n/string_table.h"
#include "shell/maker.h"
#include "shell/trend_panel.h"
#include "tests/widgets/main_form_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTranslator>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

// The modules the build placed beside the real executable.
QString BuiltModule(const char* abbreviation)
{
    const QFileInfo exe(QStringLiteral(ZORM42_EXE_PATH));
    return exe.dir().filePath(exe.completeBaseName() + QLatin1Char('.') + QLatin1String(abbreviation));
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class LanguageSwitchTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(BuiltModule("ENG"))) << "the build puts the modules beside the executable";
        CLanguageModules::Instance().SetExecutablePath(ExecutablePath());
    }
    void TearDown() override
    {
        about.reset();
        form.reset();
        CLanguageModules::Instance().Release();
        CLanguageModules::Instance().SetExecutablePath(QString());
    }

    // Places a built module beside the test's executable under an extension.
    void Install(const char* built, const char* asExtension)
    {
        const QString target = dir.filePath(QStringLiteral("zorm42-configurator.") + QLatin1String(asExtension));
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(BuiltModule(built), target));
    }

    void BuildWithAbout(const sim::SimProfile& profile = sim::SimProfile{})
    {
        about.reset();  // a child of the window Build replaces
        Build(profile, false);
        about = std::make_unique<TAboutForm>(form.get());
        form->aboutForm = about.get();
        form->show();
    }

    // The captions a person sees first, in one string so a failure shows all.
    QString Captions()
    {
        return QStringList{ui().Datei1->title(), ui().Sprache1->title(), ui().Deutsch2->text(),
                           ui().Deutsch1->text(), ui().Info1->text(),
                           ui().PageControl1->tabText(ui().PageControl1->indexOf(ui().tsSettings)),
                           ui().bSetRead->text(), ui().bMainConnect->text(), ui().cbReadR7TAuto->text(),
                           ui().gbInfo->title(), ui().bSetFactSettings->text(), ui().Label6->text(),
                           form->odPresets.filter}
            .join(QStringLiteral(" | "));
    }
    QString MessageAfterBadInput()
    {
        dialogs.Clear();
        ui().eSetSetpoint->setText(QStringLiteral("abc"));
        form->eSetSetpointExit();
        return dialogs.shown.isEmpty() ? QString() : dialogs.shown.front().caption + ": " + dialogs.shown.front().text;
    }

    std::unique_ptr<TAboutForm> about;
};

const QString kGermanCaptions = QStringLiteral(
    "&Datei | &Sprache  | &Deutsch | &Englisch | &Info | Einstellungen | Lese Einstellungen | Verbinde mit ZORM42 | "
    "ZORM42 automatisch auslesen | ZORM42 Info | Schaltausgang 1 auf Werkseinstellungen zurücksetzen | "
    "Firmwareversion: | Konfigurations-Datei (*.ycnf)|*.ycnf|Alle Dateien (*.*)|*.*");
const QString kEnglishCaptions = QStringLiteral(
    "&File | &Language | &German | &English | &About | Settings | Read settings | Connect to ZORM42 | "
    "Read ZORM42 automatically | ZORM42 Info | Reset switching output 1 to factory settings | "
    "Firmware version: | Configuration file (*.ycnf)|*.ycnf|All files (*.*)|*.*");

TEST_F(LanguageSwitchTest, EnglishAndBackToGerman)
{
    Install("ENG", "ENG");
    Install("DEU", "DEU");
    BuildWithAbout();
    ASSERT_EQ(Captions(), kGermanCaptions);

    form->Deutsch1Click();
    EXPECT_EQ(Captions(), kEnglishCaptions);
    EXPECT_EQ(Items(ui().cbSetMode), (QStringList{"", "Hysteresis, normally open", "Hysteresis, normally closed",
                                                  "Window, normally open", "Window, normally closed"}));
    EXPECT_EQ(Items(ui().cbSetUnit), (QStringList{"bar", "psi"}));
    EXPECT_EQ(form->odFirmware.filter, "R7T firmware (*.hex)|*.hex|All files (*.*)|*.*");
    EXPECT_EQ(form->windowTitle(), "ZORM42 Configurator");
    // Messages are looked up when shown, so a later one is English too.
    EXPECT_EQ(MessageAfterBadInput(), "Error: abc is not a numeric value.");
    // Qt's own button texts (the factory-reset question) follow the language.
    const auto yesText = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    EXPECT_EQ(yesText(), "&Yes");

    form->Deutsch2Click();
    EXPECT_EQ(Captions(), kGermanCaptions);
    EXPECT_EQ(Items(ui().cbSetMode)[1], "Hysteresefunktion, Schließer");
    EXPECT_EQ(MessageAfterBadInput(), "Fehler: abc ist kein numerischer Wert.");
    EXPECT_EQ(yesText(), "&Ja");
}

TEST_F(LanguageSwitchTest, TwoLetterModuleIsTheSecondTry)
{
    Install("ENG", "EN");
    BuildWithAbout();
    form->Deutsch1Click();
    EXPECT_EQ(Captions(), kEnglishCaptions);
    EXPECT_TRUE(CLanguageModules::Instance().CurrentFile().endsWith(QStringLiteral("zorm42-configurator.EN")));
}

TEST_F(LanguageSwitchTest, MissingModuleChangesNothingButTheRunTimeState)
{
    WriteIni("[Configurator]\nMode=FirmwareDownload\n");
    Install("ENG", "ENG");  // no German module
    BuildWithAbout();
    form->Deutsch1Click();

    // Leave the window in a state RefreshTexts puts back.
    ui().PageControl1->setCurrentWidget(ui().tsFirmware);
    ui().rbSetSwitch2->setChecked(true);
    ASSERT_EQ(ui().bSetFactSettings->text(), "Reset switching output 2 to factory settings");
    EXPECT_EQ(form->LoadNewResourceModule(kLocaleGerman), nullptr);

    form->Deutsch2Click();
    EXPECT_EQ(Captions(), kEnglishCaptions);  // still the module loaded last
    EXPECT_EQ(ui().PageControl1->currentWidget(), ui().tsSettings);
    EXPECT_TRUE(ui().rbSetSwitch1->isChecked());
    EXPECT_TRUE(CLanguageModules::Instance().CurrentFile().endsWith(QStringLiteral(".ENG")));

    // Without any module the window stays German.
    CLanguageModules::Instance().Release();
    ASSERT_TRUE(QFile::remove(ModulePath("ENG")));
    BuildWithAbout();
    form->Deutsch1Click();
    EXPECT_EQ(Captions(), kGermanCaptions);
}

TEST_F(LanguageSwitchTest, SameLanguageTwiceLoadsAgainAndReleasesTheEarlierCopy)
{
    Install("ENG", "ENG");
    BuildWithAbout();
    QPointer<QTranslator> first = form->LoadNewResourceModule(kLocaleEnglish);
    ASSERT_FALSE(first.isNull());
    form->ReinitializeForms();
    form->RefreshTexts();

    form->Deutsch1Click();
    EXPECT_TRUE(first.isNull()) << "the earlier module is released";
    ASSERT_NE(CLanguageModules::Instance().Current(), nullptr);
    EXPECT_EQ(Captions(), kEnglishCaptions);
    EXPECT_EQ(LoadStr(5100), "Error");
}

TEST_F(LanguageSwitchTest, TypedTextsAndChoicesStay)
{
    Install("ENG", "ENG");
    Install("DEU", "DEU");
    BuildWithAbout();
    ui().eSetSetpoint->setText(QStringLiteral("4,5"));
    ui().eSetResetDelay->setText(QStringLiteral("120"));
    ui().cbSetMode->setCurrentIndex(3);
    form->cbSetModeChange();
    ui().cbReadR7TAuto->setChecked(false);

    for (auto click : {&TMainForm::Deutsch1Click, &TMainForm::Deutsch2Click, &TMainForm::Deutsch1Click}) {
        (form.get()->*click)();
        EXPECT_EQ(ui().eSetSetpoint->text(), "4,5");
        EXPECT_EQ(ui().eSetResetDelay->text(), "120");
        EXPECT_EQ(ui().cbSetMode->currentIndex(), 3);
        EXPECT_FALSE(ui().cbReadR7TAuto->isChecked());
    }
    // The point labels follow the chosen window function in the new language.
    EXPECT_EQ(ui().lSP->text(), "Window high:");
    EXPECT_EQ(ui().lRP->text(), "Window low:");
}

TEST_F(LanguageSwitchTest, AboutDialogFollowsTheLanguage)
{
    Install("ENG", "ENG");
    Install("DEU", "DEU");
    BuildWithAbout();
    about->UpdateTexts();
    const QString maker = QString::fromUtf8(kMakerName);
    const auto texts = [&] {
        return QStringList{about->windowTitle(), about->findChild<QLabel*>("lAppName")->text(),
                           about->findChild<QLabel*>("lVersion")->text(),
                           about->findChild<QLabel*>("lCopyright")->text()};
    };
    EXPECT_EQ(texts(), (QStringList{"Über...", "ZORM42 Configurator", "Version 1.06r1", "Hergestellt von " + maker}));

    // Already filled: the open dialog changes at once, and again when shown.
    form->Deutsch1Click();
    EXPECT_EQ(texts(), (QStringList{"About...", "ZORM42 Configurator", "Version 1.06r1", "Made by " + maker}));
    about->UpdateTexts();
    EXPECT_EQ(texts(), (QStringList{"About...", "ZORM42 Configurator", "Version 1.06r1", "Made by " + maker}));
    EXPECT_EQ(about->findChild<QPushButton*>("bAboutOk")->text(), "OK");

    form->Deutsch2Click();
    EXPECT_EQ(texts(), (QStringList{"Über...", "ZORM42 Configurator", "Version 1.06r1", "Hergestellt von " + maker}));
}

TEST_F(LanguageSwitchTest, StartUpPicksTheModuleOfTheUsersLocale)
{
    Install("ENG", "ENG");
    Install("DEU", "DEU");
    struct Case {
        const char* locale;
        const char* file;  // "" = built-in German
    };
    const Case cases[] = {
        {"en_GB.UTF-8", ".ENG"}, {"de_DE", ".DEU"},
        {"en_US", ""},  // ENU and EN are not there
        {"C", ""},
    };
    for (const Case& c : cases) {
        CLanguageModules::Instance().Release();
        CLanguageModules::Instance().LoadForLocaleName(QString::fromLatin1(c.locale));
        const QString file = CLanguageModules::Instance().CurrentFile();
        if (*c.file == '\0')
            EXPECT_TRUE(file.isEmpty()) << c.locale;
        else
            EXPECT_TRUE(file.endsWith(QLatin1String(c.file))) << c.locale << " " << file.toStdString();
    }
    // A window built after an English start comes up English.
    CLanguageModules::Instance().Release();
    CLanguageModules::Instance().LoadForLocaleName(QStringLiteral("en_GB"));
    BuildWithAbout();
    EXPECT_EQ(Captions(), kEnglishCaptions);
}

// The modules exactly as the build places them (also under their two-letter
// names, as the package and the archive carry them): every English or German
// locale starts in its language, not only en_GB and de_DE.
TEST_F(LanguageSwitchTest, EveryEnglishOrGermanLocaleFindsABuiltModule)
{
    CLanguageModules::Instance().SetExecutablePath(QStringLiteral(ZORM42_EXE_PATH));
    struct Case {
        const char* locale;
        const char* file;
    };
    const Case cases[] = {
        {"en_US.UTF-8", ".EN"}, {"en_AU", ".EN"}, {"en_GB", ".ENG"},
        {"de_CH.UTF-8", ".DE"}, {"de_AT", ".DE"}, {"de_DE", ".DEU"},
    };
    for (const Case& c : cases) {
        CLanguageModules::Instance().Release();
        ASSERT_NE(CLanguageModules::Instance().LoadForLocaleName(QString::fromLatin1(c.locale)), nullptr) << c.locale;
        const QString file = CLanguageModules::Instance().CurrentFile();
        EXPECT_TRUE(file.endsWith(QStringLiteral("zorm42-configurator") + QLatin1String(c.file)))
            << c.locale << " " << file.toStdString();
    }
    CLanguageModules::Instance().Release();
    CLanguageModules::Instance().LoadForLocaleName(QStringLiteral("en_US"));
    BuildWithAbout();
    EXPECT_EQ(Captions(), kEnglishCaptions);
    CLanguageModules::Instance().Release();
    CLanguageModules::Instance().LoadForLocaleName(QStringLiteral("de_CH"));
    BuildWithAbout();
    EXPECT_EQ(Captions(), kGermanCaptions);
}

// Pictures for a person to look at: <build>/screenshots/*_en.png.
TEST_F(LanguageSwitchTest, ScreenshotsInEnglish)
{
    WriteIni("[Configurator]\nMode=FirmwareDownload\n");
    Install("ENG", "ENG");
    BuildWithAbout();
    form->Deutsch1Click();
    ui().cbSetMode->setCurrentIndex(1);
    QApplication::processEvents();

    EXPECT_TRUE(SaveScreenshot(form.get(), QStringLiteral("main_window_en.png")));
    ui().PageControl1->setCurrentWidget(ui().tsFirmware);
    EXPECT_TRUE(SaveScreenshot(form.get(), QStringLiteral("main_window_firmware_en.png")));

    about->UpdateTexts();
    about->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(about.get(), QStringLiteral("about_en.png")));
    // Nothing of the About texts is cut off.
    for (const char* name : {"lAppName", "lVersion", "lCopyright"}) {
        const QLabel* label = about->findChild<QLabel*>(name);
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
    }
    about->hide();
}

// The commissioning texts follow the language like all others; the picture
// of the connected window with its trend in English:
// <build>/screenshots/main_trend_en.png.
TEST_F(LanguageSwitchTest, CommissioningTextsInEnglish)
{
    Install("ENG", "ENG");
    Install("DEU", "DEU");
    BuildWithAbout();
    form->resize(1100, 620);
    const auto connection = [this] { return form->findChild<QLabel*>(QStringLiteral("lConnection"))->text(); };
    CTrendPanel& trend = *ui().gbTrend;
    const auto texts = [&] {
        return QStringList{trend.title(), trend.spanChoice->itemText(2), trend.pauseButton->text(),
                           trend.csvButton->text(), trend.pngButton->text(), ui().Bericht1->text(), connection()}
            .join(QStringLiteral(" | "));
    };
    const QString german =
        "Druckverlauf | Letzte 15 min | Anhalten | CSV... | Bild... | Bericht s&peichern... | Nicht verbunden";
    EXPECT_EQ(texts(), german);

    form->Deutsch1Click();
    EXPECT_EQ(texts(),
              "Pressure trend | Last 15 min | Pause | CSV... | Image... | Save &report... | Not connected");
    Connect();
    EXPECT_EQ(connection(), "ZORM42 RM32 " + QString::fromStdString(form->session.Data().serialText) + " connected");
    form->bSetWriteClick();
    EXPECT_EQ(ui().StatusBar->currentMessage(), "Settings of switching output 1 written.");
    Ticks(240);
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(form.get(), QStringLiteral("main_trend_en.png")));

    Click();
    form->Deutsch2Click();
    EXPECT_EQ(texts(), german);
}

// The built English module, as bytes.
QByteArray EnglishModule()
{
    QFile f(BuiltModule("ENG"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where the high byte of the first message's first length lies: after the
// 16-byte file mark the module is a row of sections (one tag byte, a 32-bit
// length high byte first, the data); in the messages section (tag 0x69)
// every field is a tag byte and a 32-bit length. -1 when there is none.
qsizetype FirstMessageLengthOffset(const QByteArray& module)
{
    qsizetype pos = 16;
    while (pos + 5 <= module.size()) {
        const auto tag = static_cast<std::uint8_t>(module[pos]);
        const quint32 length = qFromBigEndian<quint32>(module.constData() + pos + 1);
        if (tag == 0x69)
            return length > 5 ? pos + 5 + 1 : -1;
        pos += 5 + static_cast<qsizetype>(length);
    }
    return -1;
}

bool Sound(const QByteArray& module, qsizetype size)
{
    return IsSoundLanguageModule(reinterpret_cast<const std::uint8_t*>(module.constData()),
                                 static_cast<std::size_t>(size));
}

TEST_F(LanguageSwitchTest, DamagedModuleIsTreatedAsMissing)
{
    QByteArray module = EnglishModule();
    ASSERT_TRUE(Sound(module, module.size()));
    // One byte set to 0xFF (a length inside the messages); unchecked, the
    // first message shown read far outside the module. Found, not fixed, so
    // the test does not depend on the texts the module holds.
    const qsizetype length = FirstMessageLengthOffset(module);
    ASSERT_GT(length, 0);
    module[length] = static_cast<char>(0xFF);
    QFile damaged(ModulePath("ENG"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(module);
    damaged.close();

    BuildWithAbout();
    form->Deutsch1Click();
    EXPECT_EQ(CLanguageModules::Instance().Current(), nullptr);
    EXPECT_EQ(Captions(), kGermanCaptions);
    EXPECT_EQ(MessageAfterBadInput(), "Fehler: abc ist kein numerischer Wert.");
}

// Qt's loader stops at a block without a tag or a length and keeps the
// blocks it found before. A module whose first hash table points outside the
// messages, followed by such a block and then a sound hash table, once passed
// the check (which read on to the sound table) and crashed at the first text.
TEST_F(LanguageSwitchTest, ModuleWhoseBadBlocksQtUsesIsTreatedAsMissing)
{
    const QByteArray english = EnglishModule();
    QByteArray hashes;
    QByteArray rest;
    for (qsizetype at = 16; at + 5 <= english.size();) {
        const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(english.constData() + at + 1));
        if (english[at] == char(0x42))
            hashes = english.mid(at, 5 + length);
        else
            rest += english.mid(at, 5 + length);
        at += 5 + length;
    }
    ASSERT_GT(hashes.size(), 13);
    QByteArray bad = hashes;
    for (qsizetype at = 5 + 4; at + 4 <= bad.size(); at += 8)
        qToBigEndian<quint32>(0xFFFFFFF0u, bad.data() + at);
    const QByteArray crafted = english.left(16) + bad + rest + QByteArray(5, '\0') + hashes;
    ASSERT_FALSE(Sound(crafted, crafted.size()));

    QFile file(ModulePath("ENG"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(crafted);
    file.close();
    BuildWithAbout();
    form->Deutsch1Click();
    EXPECT_EQ(CLanguageModules::Instance().Current(), nullptr);
    EXPECT_EQ(Captions(), kGermanCaptions);
    EXPECT_EQ(MessageAfterBadInput(), "Fehler: abc ist kein numerischer Wert.");
}

TEST(LanguageModuleCheck, TruncatedOrChangedBuiltModule)
{
    const QByteArray module = EnglishModule();
    ASSERT_FALSE(module.isEmpty());
    // Where the blocks end: a cut there leaves whole blocks, and only once
    // the texts (hashes and messages) are whole may the rest be missing.
    std::vector<qsizetype> blockEnds;
    for (qsizetype at = 16; at + 5 <= module.size();) {
        const auto length = qFromBigEndian<quint32>(module.constData() + at + 1);
        at += 5 + static_cast<qsizetype>(length);
        blockEnds.push_back(at);
    }
    const qsizetype textsEnd = blockEnds.size() >= 2 ? blockEnds[blockEnds.size() - 2] : module.size();
    for (qsizetype size = 0; size < module.size(); ++size) {
        const bool wholeBlocks = std::find(blockEnds.begin(), blockEnds.end(), size) != blockEnds.end();
        if (Sound(module, size)) {
            EXPECT_TRUE(wholeBlocks && size >= textsEnd) << size;
        }
    }

    // Every single byte set to 0xFF: a module that still passes (and that Qt
    // takes) serves every text of the string table without harm.
    int passed = 0;
    for (qsizetype at = 0; at < module.size(); ++at) {
        QByteArray changed = module;
        changed[at] = static_cast<char>(0xFF);
        if (!Sound(changed, changed.size()))
            continue;
        QTranslator translator;
        if (!translator.load(reinterpret_cast<const uchar*>(changed.constData()), static_cast<int>(changed.size())))
            continue;  // refused by Qt itself: nothing is used either
        ++passed;
        QCoreApplication::installTranslator(&translator);
        for (int i = 0; i < StringTableSize(); ++i)
            LoadStr(StringTableId(i));
        QCoreApplication::removeTranslator(&translator);
    }
    QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_GT(passed, 0);  // changed text bytes are harmless and still pass
}

} // namespace
