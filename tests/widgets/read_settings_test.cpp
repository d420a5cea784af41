// Reading switch settings: the worked example, conversions, erased blocks,
// the one-output rule with auto-read, and the output selection.
#include "tests/widgets/main_form_fixture.h"

#include <QSignalBlocker>

namespace {

class ReadSettingsTest : public MainFormFixture {
protected:
    // The seven texts in a fixed order: setpoint, reset point, switch delay, reset delay, mode,
    // and the two point labels.
    QStringList Fields()
    {
        return {ui().eSetSetpoint->text(), ui().eSetResetpoint->text(), ui().eSetSetDelay->text(),
                ui().eSetResetDelay->text(), ui().cbSetMode->currentText(), ui().lSP->text(), ui().lRP->text()};
    }
    // Counts logged writes of exactly five bytes that start with '%' and carry the given address
    // in their third byte, i.e. read requests for one settings block.
    int ReadRequests(std::uint8_t address)
    {
        int n = 0;
        for (const auto& chunk : sensor->WriteLog())
            if (chunk.bytes.size() == 5 && chunk.bytes[0] == '%' && chunk.bytes[2] == address)
                ++n;
        return n;
    }
};

// Range 0..10.0 bar on counts 1000..11000, block 00 00 0C 17 70 15 7C 07 D0 00 64.
TEST_F(ReadSettingsTest, WorkedExampleInBarAndPsi)
{
    // The same block must show as bar and as psi; the unit is chosen through PrUnit in the
    // settings file before building.
    for (const char* unit : {"bar", "psi"}) {
        SCOPED_TRACE(unit);
        WriteIni(QByteArray("[Configurator]\nPrUnit=") + unit + "\n");
        Build();
        Connect();
        // By the byte layout used in BlockValuesAsShown, the switch point 0x17 0x70 is 6000
        // counts: (6000 − 1000) × 10 / 10000 = 5.0 bar, and 5.0 × 14.50377 ≈ 72.5 psi; 5500 counts
        // gives 4.5 bar ≈ 65.3 psi.
        ASSERT_EQ(sensor->Block(0x90), (std::array<std::uint8_t, 11>{0x00, 0x00, 0x0C, 0x17, 0x70, 0x15, 0x7C,
                                                                     0x07, 0xD0, 0x00, 0x64}));
        // The setpoint field is cleared first, so its text after the read comes from the read.
        ui().eSetSetpoint->clear();
        form->bSetReadClick();
        const QStringList expected =
            unit == std::string("bar")
                ? QStringList{"5.0", "4.5", "2000", "100", "Hysteresefunktion, Schließer", "Schaltpunkt:",
                              "Rückschaltpunkt:"}
                : QStringList{"72.5", "65.3", "2000", "100", "Hysteresefunktion, Schließer", "Schaltpunkt:",
                              "Rückschaltpunkt:"};
        EXPECT_EQ(Fields(), expected);
        // The raw minDistance byte 0x0C is kept as 12 in the session data.
        EXPECT_EQ(form->session.Data().rawSettings[0].minDistance, 12);
        EXPECT_EQ(form->session.AllSettings()[0].switchDelay, 2000);
        EXPECT_EQ(State(), SessionState());
        // A valid block gives no message box.
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

TEST_F(ReadSettingsTest, BlockValuesAsShown)
{
    struct Case {
        const char* name;
        sim::SimOutputSettings block;
        QStringList fields;  // setpoint, resetpoint, delays, mode, labels
        QStringList messages;
    } cases[] = {
        {"window, normally closed", {3, 12, 9000, 3000, 65000, 65001},
         {"8.0", "2.0", "65000", "", "Fensterfunktion, Öffner", "Fenster High:", "Fenster Low:"}, {}},
        // Invalid mode: message, then the values all the same; labels keep
        // the window names of the case before.
        {"invalid mode", {7, 12, 6000, 5500, 10, 20},
         {"5.0", "4.5", "10", "20", "", "Fenster High:", "Fenster Low:"}, {"Ungültige Moduseinstellung."}},
        {"no switch point, below range", {1, 12, 0, 500, 0, 1},
         {"", "-0.5", "0", "1", "Hysteresefunktion, Öffner", "Schaltpunkt:", "Rückschaltpunkt:"}, {}},
    };
    Build();
    Connect();
    // Auto-read off, so the read button reads only the output selected here.
    ui().cbReadR7TAuto->setChecked(false);
    ui().rbSetSwitch1->setChecked(true);
    // The label is set first, so the cases can show which labels the block changes.
    ui().lSP->setText("Schaltpunkt:");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        const auto& b = c.block;
        // The block starts with a 0x00 byte and the mode and minDistance bytes, then four 16-bit
        // values, each high byte first: switch point, reset point, switch delay, reset delay.
        sensor->WriteEeprom(0x90, {0x00, b.mode, b.minDistance, std::uint8_t(b.switchPoint >> 8),
                                   std::uint8_t(b.switchPoint), std::uint8_t(b.resetPoint >> 8),
                                   std::uint8_t(b.resetPoint), std::uint8_t(b.switchDelay >> 8),
                                   std::uint8_t(b.switchDelay), std::uint8_t(b.resetDelay >> 8),
                                   std::uint8_t(b.resetDelay)});
        form->bSetReadClick();
        EXPECT_EQ(Fields(), c.fields);
        EXPECT_EQ(dialogs.Texts(), c.messages);
        // A read leaves the fixture's State() equal to SessionState(), even when the mode is
        // invalid.
        EXPECT_EQ(State(), SessionState());
    }
}

// Output 2 of a one-output sensor, chosen with auto-read off: an erased block.
TEST_F(ReadSettingsTest, ErasedBlockOfAMissingOutput)
{
    sim::SimProfile p;
    p.typeCode = "RM31";
    Build(p);
    // Auto-read is turned off before connecting, so output 2 of the one-output sensor can be
    // selected.
    ui().cbReadR7TAuto->setChecked(false);
    Connect();
    ui().rbSetSwitch2->setChecked(true);
    form->bSetReadClick();
    EXPECT_EQ(dialogs.Texts(), QStringList{"Ungültige Moduseinstellung."});
    // Points from the count 0xFFFF: (65535 - 1000) * 10 / 10000.
    EXPECT_EQ(Fields(),
              (QStringList{"64.5", "64.5", "", "", "", "Schaltpunkt:", "Rückschaltpunkt:"}));
    EXPECT_EQ(form->session.AllSettings()[1].mode, kNoMode);
    // The factory-reset button names output 2, the selected one.
    EXPECT_EQ(ui().bSetFactSettings->text(), "Schaltausgang 2 auf Werkseinstellungen zurücksetzen");
}

TEST_F(ReadSettingsTest, OneOutputSensorWithAutoReadReadsOutput1Twice)
{
    sim::SimProfile p;
    p.typeCode = "RM33";
    Build(p);
    ui().cbReadR7TAuto->setChecked(false);
    Connect();
    ui().rbSetSwitch2->setChecked(true);
    {
        // QSignalBlocker keeps the check box handler from running, so bSetReadClick alone decides
        // what is read.
        const QSignalBlocker quiet(ui().cbReadR7TAuto);  // switch auto-read on without its handler
        ui().cbReadR7TAuto->setChecked(true);
    }
    sensor->ClearWriteLog();
    form->bSetReadClick();
    EXPECT_TRUE(ui().rbSetSwitch1->isChecked());
    EXPECT_FALSE(ui().rbSetSwitch2->isEnabled());
    // Output 1's block is requested twice, output 2's block not at all.
    EXPECT_EQ(ReadRequests(0x90), 2);
    EXPECT_EQ(ReadRequests(0xB0), 0);
    EXPECT_EQ(ui().eSetSetpoint->text(), "5.0");
    EXPECT_EQ(State(), SessionState());
}

TEST_F(ReadSettingsTest, FailedReadKeepsPageAndSession)
{
    Build();
    Connect();
    ui().eSetSetpoint->setText("typed");
    // The fault is limited to the '%' read command, so only the settings read fails.
    sensor->Faults().onlyCommand = '%';
    sensor->Faults().refuseWith = 0x03;
    const auto before = form->session.Data().rawSettings[0];
    form->bSetReadClick();
    EXPECT_EQ(dialogs.Texts(), QStringList{"Fehler beim EEPROM-Lesen des ZORM42."});
    // The typed text stays in the field after the failed read.
    EXPECT_EQ(ui().eSetSetpoint->text(), "typed");
    // The raw block held in the session is not overwritten by the failed read.
    EXPECT_EQ(form->session.Data().rawSettings[0].switchPoint, before.switchPoint);
    EXPECT_EQ(State(), SessionState());
}

TEST_F(ReadSettingsTest, NothingWithoutSession)
{
    Build();
    form->bSetReadClick();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Without Connect no request is sent and no box is shown.
    EXPECT_TRUE(sensor->WriteLog().empty());
}

TEST_F(ReadSettingsTest, OutputSelectionReadsOrShowsHeldValues)
{
    Build();
    Connect();
    // Auto-read on: choosing output 2 reads it from the sensor.
    sensor->ClearWriteLog();
    ui().rbSetSwitch2->setChecked(true);
    // Connect leaves auto-read on, so selecting output 2 sends exactly one read of its block.
    EXPECT_EQ(ReadRequests(0xB0), 1);
    EXPECT_EQ(ui().eSetSetpoint->text(), "8.0");
    EXPECT_EQ(ui().cbSetMode->currentText(), "Fensterfunktion, Schließer");
    EXPECT_EQ(ui().bSetFactSettings->text(), "Schaltausgang 2 auf Werkseinstellungen zurücksetzen");

    // Auto-read off: the values held for each output, nothing sent.
    ui().cbReadR7TAuto->setChecked(false);
    // A held value is changed directly; seeing 3.3 afterwards proves the page shows the held value
    // and not a fresh read.
    form->session.AllSettings()[0].switchPoint = 3.3;
    sensor->ClearWriteLog();
    ui().rbSetSwitch1->setChecked(true);
    EXPECT_TRUE(sensor->WriteLog().empty());
    EXPECT_EQ(ui().eSetSetpoint->text(), "3.3");
    // The factory-reset button follows the selected output.
    EXPECT_EQ(ui().bSetFactSettings->text(), "Schaltausgang 1 auf Werkseinstellungen zurücksetzen");
}

TEST_F(ReadSettingsTest, AutoReadCheckBox)
{
    sim::SimProfile p;
    p.typeCode = "RM31";
    Build(p);
    Connect();
    ASSERT_FALSE(ui().rbSetSwitch2->isEnabled());
    // While auto-read is on, output 2 of the one-output sensor cannot be selected.
    ui().cbReadR7TAuto->setChecked(false);  // output 2 may be edited now
    EXPECT_TRUE(ui().rbSetSwitch2->isEnabled());
    ui().rbSetSwitch2->setChecked(true);
    sensor->ClearWriteLog();
    // Checking the box again reads the sensor and returns to output 1; EXPECT_GE accepts more than
    // one read of output 1's block.
    ui().cbReadR7TAuto->setChecked(true);  // reads, back on output 1
    EXPECT_TRUE(ui().rbSetSwitch1->isChecked());
    EXPECT_FALSE(ui().rbSetSwitch2->isEnabled());
    EXPECT_GE(ReadRequests(0x90), 1);
    EXPECT_EQ(State(), SessionState());
}

TEST_F(ReadSettingsTest, ClearSwitchSettingsEmptiesPageAndRecords)
{
    Build();
    Connect();
    ui().reFirmStatus->setPlainText("log");
    form->ClearSwitchSettings();
    // Only the first five fields are checked; the two labels are left out.
    EXPECT_EQ(Fields().mid(0, 5), (QStringList{"", "", "", "", ""}));
    EXPECT_TRUE(ui().reFirmStatus->toPlainText().isEmpty());
    // ClearSwitchSettings resets both outputs to their "none" values.
    for (const SwitchSettings& s : form->session.AllSettings()) {
        EXPECT_EQ(s.mode, kNoMode);
        EXPECT_EQ(s.switchPoint, kNoPoint);
        EXPECT_EQ(s.resetPoint, kNoPoint);
        EXPECT_EQ(s.switchDelay, kNoDelay);
        EXPECT_EQ(s.resetDelay, kNoDelay);
    }
}

} // namespace
