// The window frame: run-time captions, logos, the simulator note, dialog
// filters, and what RefreshTexts sets again.
#include "tests/widgets/main_form_fixture.h"

#include "shell/maker.h"
#include "tests/widgets/url_recorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QTest>
#include <QUrl>

namespace {

class MainWindowTest : public MainFormFixture {};

// Checks the frame as built without a session: captions, logos, the simulator note, the dialog
// filters and two hex helpers.
TEST_F(MainWindowTest, CaptionsLogosAndFilters)
{
    Build();
    EXPECT_EQ(form->windowTitle(), "ZORM42 Configurator");
    EXPECT_EQ(ui().bMainConnect->text(), "Verbinde mit ZORM42");
    EXPECT_TRUE(ui().bMainConnect->font().bold());
    EXPECT_EQ(ui().cbReadR7TAuto->text(), "ZORM42 automatisch auslesen");
    EXPECT_TRUE(ui().cbReadR7TAuto->isChecked());
    EXPECT_EQ(ui().gbInfo->title(), "ZORM42 Info");
    EXPECT_EQ(ui().bSetFactSettings->text(), "Schaltausgang 1 auf Werkseinstellungen zurücksetzen");
    // Five mode entries, the first left empty so that no mode is shown until one is chosen or
    // read.
    EXPECT_EQ(ui().cbSetMode->count(), 5);
    EXPECT_EQ(ui().cbSetMode->itemText(0), "");
    EXPECT_EQ(ui().cbSetMode->itemText(4), "Fensterfunktion, Öffner");
    EXPECT_EQ(ui().Sprache1->title(), "&Sprache ");
    EXPECT_TRUE(ui().Sprache1->isEnabled());
    EXPECT_EQ(State(), NoSessionState());

    EXPECT_TRUE(ui().ImageVelmor->isVisible());
    EXPECT_FALSE(ui().ImageBRX->isVisible());
    EXPECT_FALSE(ui().ImageKL->isVisible());
    EXPECT_EQ(ui().ImageVelmor->toolTip(), QString::fromUtf8(kMakerUrl));

    // Build puts the simulated sensor into the provider, so the window adds a note about it.
    ASSERT_NE(form->simulatorNote, nullptr);
    EXPECT_EQ(form->simulatorNote->text(), "Simulierter Sensor – kein echtes Gerät");
    EXPECT_TRUE(form->simulatorNote->isVisible());

    // Filters are pairs of description and pattern, separated by '|'.
    EXPECT_EQ(form->odFirmware.filter, "R7T Firmware (*.hex)|*.hex|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(form->odPresets.filter, "Konfigurations-Datei (*.ycnf)|*.ycnf|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(form->sdPresets.filter, form->odPresets.filter);
    EXPECT_EQ(form->sdPresets.defaultSuffix, "ycnf");
    EXPECT_TRUE(form->odPresets.acceptMissingFile);

    EXPECT_EQ(TMainForm::HexByteText(0x0A), "0A");
    // A value beyond one hex digit, such as 16, comes out as "X".
    EXPECT_EQ(TMainForm::HexDigitText(16), "X");
}

TEST_F(MainWindowTest, NoSimulatorNoteOnRealHardware)
{
    // An empty provider has no simulator, so no note is made; the window is built directly and
    // `sensor` stays null.
    form = std::make_unique<TMainForm>(MainFormContext{AdapterProvider{}, clock, dialogs, ExecutablePath()});
    form->show();
    EXPECT_EQ(form->simulatorNote, nullptr);
    EXPECT_TRUE(ui().StatusBar->currentMessage().isEmpty());
}

TEST_F(MainWindowTest, LogoClickOpensTheMakersSite)
{
    Build();
    UrlRecorder recorder;
    QTest::mouseClick(ui().ImageVelmor, Qt::LeftButton);
    // The recorder collects the addresses the click asks to open; exactly one, the maker's, is
    // expected.
    EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl(QString::fromUtf8(kMakerUrl))});
}

TEST_F(MainWindowTest, RefreshTextsSetsTheStartStatesAgain)
{
    // The settings file asks for the firmware page; RefreshTexts must still go back to the
    // settings page.
    WriteIni("[Configurator]\nMode=FirmwareDownload\n");
    Build();
    ui().cbReadR7TAuto->setChecked(false);
    // Output 1's held setpoint becomes 1.5; with no decimals known it is shown rounded, as "2".
    form->session.AllSettings()[0].switchPoint = 1.5;
    ui().rbSetSwitch2->setChecked(true);
    ui().rbSetSwitch2->setEnabled(false);
    ui().PageControl1->setCurrentWidget(ui().tsFirmware);
    // The unit list is put out of step with the session, which still holds bar; the refresh brings
    // the list back to the held unit.
    ui().cbSetUnit->setCurrentText(QStringLiteral("psi"));  // the list shows another unit than is held

    form->RefreshTexts();
    EXPECT_TRUE(ui().rbSetSwitch1->isChecked());
    EXPECT_TRUE(ui().rbSetSwitch2->isEnabled());
    EXPECT_EQ(ui().eSetSetpoint->text(), "2");  // output 1's held value, no decimals known yet
    EXPECT_EQ(ui().bSetFactSettings->text(), "Schaltausgang 1 auf Werkseinstellungen zurücksetzen");
    EXPECT_EQ(ui().PageControl1->currentWidget(), ui().tsSettings);
    EXPECT_EQ(form->session.Unit(), PressureUnit::Bar);
    EXPECT_EQ(ui().cbSetUnit->currentText(), "bar");
    EXPECT_EQ(State(), NoSessionState());
}

} // namespace


namespace {

// The keyboard path of a new user: the connect button has the focus at start
// and Tab walks from it into the settings.
TEST_F(MainWindowTest, ConnectButtonComesFirstForTheKeyboard)
{
    Build();
    // QApplication::focusWidget reports focus only inside the active window, so the window is made
    // active first.
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(QApplication::focusWidget(), ui().bMainConnect);

    const auto focused = [] { return QApplication::focusWidget(); };
    // Accepts a widget's focus proxy too, for a widget that passes its focus on to a child.
    const auto is = [&](QWidget* w) { return focused() == w || (w->focusProxy() && focused() == w->focusProxy()); };
    QWidget* const expected[] = {ui().cbReadR7TAuto, ui().PageControl1, ui().rbSetSwitch1};
    for (QWidget* w : expected) {
        // Each Tab goes to whatever has the focus now, so the checks follow the chain
        // cbReadR7TAuto, PageControl1, rbSetSwitch1 in order.
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_TRUE(is(w)) << "expected " << w->objectName().toStdString() << ", focus on "
                           << (focused() ? focused()->objectName().toStdString() : "nothing");
    }
}

} // namespace
