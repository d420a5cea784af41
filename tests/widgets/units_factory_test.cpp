// Switching the pressure unit, and restoring an output's factory settings,
// on the default simulated sensor (0 to 10.0 bar, one decimal).
#include "tests/widgets/main_form_fixture.h"

namespace {

// Each test starts on a built, connected form, and the dialog log is cleared so that a test sees
// only the messages its own steps raise.
class UnitsTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        Build();
        Connect();
        dialogs.Clear();
    }
    // Selects the unit by its shown text, then runs the form's change handler, which converts the
    // held points and refreshes the fields and labels.
    void Choose(const char* unit)
    {
        ui().cbSetUnit->setCurrentText(unit);
        form->cbSetUnitChange();
    }
};

TEST_F(UnitsTest, RoundTripGoesThroughTheFieldTexts)
{
    const auto output2 = form->session.AllSettings()[1];
    Choose("psi");
    // The held 5.0 bar switch point times 14.50377377 gives 72.51886885 psi; the field shows it
    // with one decimal as 72.5.
    EXPECT_DOUBLE_EQ(form->session.AllSettings()[0].switchPoint, 72.51886885);
    EXPECT_EQ(ui().eSetSetpoint->text(), "72.5");
    EXPECT_EQ(form->session.Data().rangeMax, 10.0 * 14.50377377);
    // The range max is 10 × 14.50377377 = 145.0377377 psi, shown rounded as 145.0.
    EXPECT_EQ(ui().lMainPresRange->text(), "0.0...145.0"); // no blanks after a switch
    for (QLabel* l : {ui().lSetUnit, ui().lMainPresUnit, ui().lMainPresUnitCur})
        EXPECT_EQ(l->text(), "psi");
    // The other output is multiplied at full precision.
    EXPECT_DOUBLE_EQ(form->session.AllSettings()[1].switchPoint, output2.switchPoint * 14.50377377);
    EXPECT_EQ(form->session.AllSettings()[1].switchDelay, output2.switchDelay); // delays never change

    Choose("bar");
    // The field text 72.5 is read back, not the held 72.51886885, so the result is 72.5 /
    // 14.50377377 ≈ 4.9987 bar, shown as 5.0.
    EXPECT_NEAR(form->session.AllSettings()[0].switchPoint, 4.998699038588216, 1e-12); // 72.5 psi
    EXPECT_EQ(ui().eSetSetpoint->text(), "5.0");
    // On the return to bar the range is copied back rather than divided, so it comes out exactly
    // 0.0 and 10.0.
    EXPECT_EQ(form->session.Data().rangeMin, 0.0); // copied back, not multiplied
    EXPECT_EQ(form->session.Data().rangeMax, 10.0);
    EXPECT_EQ(form->session.Unit(), PressureUnit::Bar);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // What reaches the sensor is the 5.0 the field shows.
    sensor->ClearWriteLog();
    form->bSetWriteClick();
    // 5.0 bar on the 1000..11000 count scale for 0..10 bar is 1000 + 5 × 1000 = 6000 counts.
    EXPECT_EQ(sensor->CurrentSettings(1).switchPoint, 6000);
}

TEST_F(UnitsTest, FieldTextsDecideForTheSelectedOutput)
{
    // The typed text is taken at the unit switch even though it was never confirmed, and a comma
    // is read as the decimal point, so 6,0 counts as 6.0.
    ui().eSetSetpoint->setText("6,0"); // typed, not yet checked
    ui().eSetResetpoint->setText("oops");
    const double heldReset = form->session.AllSettings()[0].resetPoint;
    Choose("psi");
    EXPECT_DOUBLE_EQ(form->session.AllSettings()[0].switchPoint, 6.0 * 14.50377377);
    // Unreadable: the message, and the held value converted like every other point.
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"oops ist kein numerischer Wert.\nEs wurden keine neuen Daten vom ZORM42 übernommen."});
    EXPECT_DOUBLE_EQ(form->session.AllSettings()[0].resetPoint, heldReset * 14.50377377);

    // An empty field clears the point to kNoPoint, and the field stays empty after the conversion.
    ui().eSetSetpoint->setText("");
    Choose("bar");
    EXPECT_EQ(form->session.AllSettings()[0].switchPoint, kNoPoint);
    EXPECT_EQ(ui().eSetSetpoint->text(), "");
}

TEST_F(UnitsTest, SameUnitConvertsNothingButRefreshes)
{
    // With the unit unchanged, the typed 9.9 is not taken: the field is rewritten from the held
    // 5.0.
    ui().eSetSetpoint->setText("9.9");
    Choose("bar");
    EXPECT_EQ(form->session.AllSettings()[0].switchPoint, 5.0);
    EXPECT_EQ(ui().eSetSetpoint->text(), "5.0");
    EXPECT_EQ(ui().lMainPresRange->text(), "0.0...10.0");
}

// The write log is cleared after connecting, so only the requests of the factory reset are
// counted.
class FactorySettingsTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        Build();
        Connect();
        sensor->ClearWriteLog();
        dialogs.Clear();
    }
};

TEST_F(FactorySettingsTest, NoSendsNothing)
{
    dialogs.answers = {false};
    form->bSetFactSettingsClick();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Question);
    EXPECT_EQ(dialogs.shown[0].caption, "Werkseinstellungen laden");
    EXPECT_EQ(dialogs.shown[0].text,
              "Werkseinstellungen laden?\nDie bisherigen Einstellungen werden überschrieben!");
    EXPECT_TRUE(sensor->WriteLog().empty());
    EXPECT_EQ(State(), SessionState());
}

TEST_F(FactorySettingsTest, YesCopiesTheFactoryBlockWithOneChecksumUpdate)
{
    // This held value for output 2 must survive, because the reset replaces only the selected
    // output's settings.
    form->session.AllSettings()[1].switchPoint = 3.3; // typed for output 2, not written
    dialogs.answers = {true};
    form->bSetFactSettingsClick();
    EXPECT_EQ(dialogs.Texts().size(), 1); // the question only
    int writes = 0, checksums = 0;
    // Requests are told apart by their first byte: ')' for the write and 'A' for the checksum
    // update.
    for (const auto& chunk : sensor->WriteLog()) {
        writes += chunk.bytes[0] == ')';
        checksums += chunk.bytes[0] == 'A';
    }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(checksums, 1);
    const auto now = sensor->CurrentSettings(1);
    // The factory counts 8000 and 7000 appear in the fields as 7.0 and 6.0 bar.
    EXPECT_EQ(now.switchPoint, 8000);
    EXPECT_EQ(now.resetPoint, 7000);
    EXPECT_EQ(now.switchDelay, 0);
    EXPECT_EQ(ui().eSetSetpoint->text(), "7.0");
    EXPECT_EQ(ui().eSetResetpoint->text(), "6.0");
    EXPECT_EQ(ui().eSetSetDelay->text(), "0");
    EXPECT_EQ(form->session.AllSettings()[1].switchPoint, 3.3);
    EXPECT_EQ(State(), SessionState());
}

// Output 2 is reset from its own factory block (0xC0), and the tool makes no
// availability check of its own: on a one-output sensor the request goes out
// and it is the sensor that refuses it.
TEST_F(FactorySettingsTest, Output2FromItsFactoryBlock)
{
    // With automatic reading off, selecting output 2 does not read it first, so the reset works
    // without that read.
    ui().cbReadR7TAuto->setChecked(false); // output 2 chosen without reading it
    ui().rbSetSwitch2->setChecked(true);
    dialogs.Clear();
    dialogs.answers = {true};
    form->bSetFactSettingsClick();
    EXPECT_EQ(dialogs.Texts().size(), 1) << dialogs.Texts().join(" | ").toStdString();
    const auto now = sensor->CurrentSettings(2);
    EXPECT_EQ(now.mode, 3);
    // Mode 3 with 8500 counts shows 7.5 bar under the label for the upper window point.
    EXPECT_EQ(now.switchPoint, 8500);
    EXPECT_EQ(now.resetPoint, 2500);
    EXPECT_EQ(sensor->CurrentSettings(1).switchPoint, 6000); // output 1 untouched
    EXPECT_EQ(ui().eSetSetpoint->text(), "7.5");
    EXPECT_EQ(ui().lSP->text(), "Fenster High:");

    // A sensor built from this profile refuses the output 2 write; the form is rebuilt and
    // connected on it.
    sim::SimProfile p;
    p.typeCode = "RM31";
    p.output2Blocks = sim::Output2Blocks::Programmed;
    Build(p);
    Connect();
    ui().cbReadR7TAuto->setChecked(false);
    ui().rbSetSwitch2->setChecked(true);
    const auto held = form->session.AllSettings();
    dialogs.Clear();
    dialogs.answers = {true};
    sensor->ClearWriteLog();
    form->bSetFactSettingsClick();
    std::vector<std::vector<std::uint8_t>> sent;
    for (const auto& chunk : sensor->WriteLog())
        sent.push_back(chunk.bytes);
    const std::vector<std::vector<std::uint8_t>> expected = {
        {0x25, 0x0B, 0xC0, 0x00, 0x10},
        {0x29, 0x02, 0x03, 0x21, 0x34, 0x09, 0xC4, 0x00, 0x00, 0x00, 0x00, 0xB0}};
    // Exactly these two requests go out and no checksum update follows the refused write.
    EXPECT_EQ(sent, expected);
    // Entry 0 is the reset question, entry 1 the error that follows it.
    EXPECT_EQ(dialogs.Texts().value(1), "Fehler beim Schreiben der Werkseinstellungen.");
    EXPECT_EQ(form->session.AllSettings(), held);
    EXPECT_EQ(State(), SessionState());
}

TEST_F(FactorySettingsTest, FailuresGiveTheirMessage)
{
    struct Case {
        char command;
        const char* message;
    } cases[] = {
        {'%', "Fehler beim Lesen der Werkseinstellungen."},
        {')', "Fehler beim Schreiben der Werkseinstellungen."},
        {'A', "Fehler beim Schreiben der Werkseinstellungen."},
    };
    // SetUp is run again for each case, so every command fails on a fresh form and sensor; with
    // onlyCommand and noAnswer, only that one command goes unanswered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SetUp();
        const auto held = form->session.AllSettings();
        sensor->Faults().onlyCommand = static_cast<std::uint8_t>(c.command);
        sensor->Faults().noAnswer = true;
        dialogs.answers = {true};
        form->bSetFactSettingsClick();
        EXPECT_EQ(dialogs.Texts().value(1), c.message);
        EXPECT_EQ(form->session.AllSettings(), held);
        // After the failure the field keeps its 5.0, since output 1 is not reloaded.
        EXPECT_EQ(ui().eSetSetpoint->text(), "5.0");
        EXPECT_EQ(State(), SessionState());
    }
}

} // namespace
