// "Schreibe Einstellungen" against the simulated sensor: the worked example
// on the wire, every message in its place, and nothing written on a refusal.
// The default simulated sensor is the worked one: 0 to 10.0 bar on counts
// 1000 to 11000, output 1 with minDistance 12, 6000/5500 counts, 2000/100 ms.
#include "tests/widgets/main_form_fixture.h"

#include "i18n/string_table.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (auto b : bytes) {
        if (!s.empty())
            s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

const QString kNotTaken = QStringLiteral("Es wurden keine neuen Daten vom ZORM42 übernommen.");

class WriteSettingsTest : public MainFormFixture {
protected:
    void SetUp() override { Start(sim::SimProfile{}); }
    void Start(const sim::SimProfile& profile)
    {
        Build(profile);
        Connect();
        sensor->ClearWriteLog();
        dialogs.Clear();
    }
    // Every request sent since the start, block reads ("%") left out.
    std::vector<std::string> Writes() const
    {
        std::vector<std::string> out;
        for (const auto& chunk : sensor->WriteLog())
            if (!chunk.bytes.empty() && chunk.bytes[0] != '%')
                out.push_back(Hex(chunk.bytes));
        return out;
    }
    void Fill(const char* sp, const char* rp, const char* ds, const char* dr, int modeEntry = 1)
    {
        ui().eSetSetpoint->setText(QString::fromUtf8(sp));
        ui().eSetResetpoint->setText(QString::fromUtf8(rp));
        ui().eSetSetDelay->setText(QString::fromUtf8(ds));
        ui().eSetResetDelay->setText(QString::fromUtf8(dr));
        ui().cbSetMode->setCurrentIndex(modeEntry);
    }
};

TEST_F(WriteSettingsTest, WorkedExampleOnTheWire)
{
    // Auto-read has put the sensor's values into the fields: 5.0, 4.5, 2000, 100.
    ASSERT_EQ(ui().eSetSetpoint->text(), "5.0");
    ASSERT_EQ(ui().cbSetMode->currentText(), "Hysteresefunktion, Schließer");
    form->bSetWriteClick();

    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.Texts().join(" | ").toStdString();
    const std::vector<std::string> expected = {"29 01 00 17 70 15 7C 07 D0 00 64 83", "41 BF", "41 BF"};
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(sensor->WriteLog().front().bytes.front(), '%'); // the block is read first
    EXPECT_TRUE(sensor->EepromChecksumValid());
    EXPECT_EQ(State(), SessionState());
}

TEST_F(WriteSettingsTest, TypedValuesAreStoredShownAndWritten)
{
    Fill("7,5", "2.2", "12.7", "0", 4);
    form->bSetWriteClick();
    ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.Texts().join(" | ").toStdString();
    const auto written = sensor->CurrentSettings(1);
    EXPECT_EQ(written.mode, 3);
    EXPECT_EQ(written.switchPoint, 8500);
    EXPECT_EQ(written.resetPoint, 3200);
    EXPECT_EQ(written.switchDelay, 12);
    EXPECT_EQ(written.resetDelay, 0);
    EXPECT_EQ(form->session.AllSettings()[0], (SwitchSettings{3, 7.5, 2.2, 12, 0}));
    // Shown again in display form, with the labels of the window function.
    EXPECT_EQ(ui().eSetSetpoint->text(), "7.5");
    EXPECT_EQ(ui().eSetResetpoint->text(), "2.2");
    EXPECT_EQ(ui().eSetSetDelay->text(), "12");
    EXPECT_EQ(ui().lSP->text(), "Fenster High:");
}

TEST_F(WriteSettingsTest, Output2IsReadAndWrittenAsItself)
{
    ui().rbSetSwitch2->setChecked(true); // auto-read: reads output 2
    dialogs.Clear();
    sensor->ClearWriteLog();
    Fill("6.0", "2.0", "10", "20", 3);
    form->bSetWriteClick();
    ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.Texts().join(" | ").toStdString();
    EXPECT_EQ(Hex(sensor->WriteLog().front().bytes), "25 0B B0 00 20"); // the block at 0xB0
    const auto written = sensor->CurrentSettings(2);
    EXPECT_EQ(written.mode, 2);
    EXPECT_EQ(written.switchPoint, 7000);
    EXPECT_EQ(written.resetPoint, 3000);
    EXPECT_EQ(written.switchDelay, 10);
    EXPECT_EQ(written.resetDelay, 20);
    EXPECT_EQ(sensor->CurrentSettings(1).switchPoint, 6000); // output 1 untouched
    EXPECT_EQ(form->session.AllSettings()[1], (SwitchSettings{2, 6.0, 2.0, 10, 20}));
}

// Each refusal shows its message(s), sends nothing but the block read, keeps
// the held values and gives the buttons and the timer back.
TEST_F(WriteSettingsTest, RefusalsShowTheirMessageAndWriteNothing)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        QStringList messages;
    };
    const Case cases[] = {
        {"blanks are text, not a number",
         [this] { Fill("  ", "4.5", "2000", "100"); },
         {"   ist kein numerischer Wert.\n" + kNotTaken}},
        {"thousands separator",
         [this] { Fill("1.234,5", "4.5", "2000", "100"); },
         {"1.234,5 ist kein numerischer Wert.\n" + kNotTaken}},
        {"outside the range",
         [this] { Fill("10.1", "4.5", "2000", "100"); },
         {"Schaltpunkt/Rückschaltpunkt außerhalb des zulässigen Bereichs.\n" + kNotTaken}},
        {"equal points, minDistance 12",
         [this] { Fill("5.0", "5.0", "2000", "100"); },
         {"Abstand Schaltpunkt - Rückschaltpunkt zu gering.\nMindestabstand: 1%FS.\n" + kNotTaken}},
        {"window function, upper below lower: names by the held mode",
         [this] {
             Fill("4.0", "4.5", "2000", "100", 3);
             form->cbSetModeExit(); // leaving the list stores the window mode
         },
         {"Fenster High muss größer als Fenster Low sein.\n" + kNotTaken}},
        {"negative delay",
         [this] { Fill("5.0", "4.5", "-1", "100"); },
         {"-1 ist kein numerischer Wert.\n" + kNotTaken}},
        {"delay above 65000",
         [this] { Fill("5.0", "4.5", "2000", "65000.5"); },
         {"Schaltverzögerungszeit/Rückschaltverzögerungszeit außerhalb des zulässigen Bereichs.\n"
          + kNotTaken}},
        {"block read fails",
         [this] {
             sensor->Faults().onlyCommand = '%';
             sensor->Faults().noAnswer = true;
         },
         {"Fehler beim EEPROM-Lesen des ZORM42."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(sim::SimProfile{});
        c.setup();
        const auto held = form->session.AllSettings(); // the mode list may have stored a mode
        form->bSetWriteClick();
        EXPECT_EQ(dialogs.Texts(), c.messages);
        EXPECT_TRUE(Writes().empty());
        EXPECT_EQ(form->session.AllSettings(), held);
        EXPECT_EQ(State(), SessionState());
    }
}

TEST_F(WriteSettingsTest, AnEmptyFieldStopsBeforeAnythingIsTouched)
{
    Fill("5.0", "4.5", "", "100");
    form->bSetWriteClick();
    EXPECT_EQ(dialogs.Texts(), QStringList{"Bitte alle Datenfelder füllen."});
    EXPECT_TRUE(sensor->WriteLog().empty()); // not even the block read
    EXPECT_EQ(State(), SessionState());
}

TEST_F(WriteSettingsTest, EqualPointsPassWhenTheSensorAllowsNoDistance)
{
    sim::SimProfile p;
    p.current[0].minDistance = 0;
    Start(p);
    Fill("5.0", "5.0", "2000", "100");
    form->bSetWriteClick();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.Texts().join(" | ").toStdString();
    EXPECT_EQ(sensor->CurrentSettings(1).resetPoint, 6000);
}

TEST_F(WriteSettingsTest, MissingOutputIsReportedTwiceWhenBothReasonsHold)
{
    sim::SimProfile p;
    p.typeCode = "RM31"; // one output; the blocks of output 2 are erased
    Start(p);
    ui().cbReadR7TAuto->setChecked(false); // frees output 2 for editing
    ui().rbSetSwitch2->setChecked(true);
    dialogs.Clear();
    Fill("5.0", "4.5", "2000", "100");
    form->bSetWriteClick();
    const QString m3 = QStringLiteral("Schaltausgang nicht verfügbar");
    EXPECT_EQ(dialogs.Texts(), (QStringList{m3, m3}));
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(State(), SessionState());
}

TEST_F(WriteSettingsTest, AFailedWriteKeepsTheNewValuesHeld)
{
    sensor->Faults().onlyCommand = ')';
    sensor->Faults().refuseWith = 5;
    Fill("6.0", "4.5", "2000", "100");
    form->bSetWriteClick();
    EXPECT_EQ(dialogs.Texts(), QStringList{"Fehler beim Beschreiben des ZORM42."});
    EXPECT_EQ(form->session.AllSettings()[0].switchPoint, 6.0);
    EXPECT_EQ(ui().eSetSetpoint->text(), "6.0");
    EXPECT_EQ(State(), SessionState());
    EXPECT_EQ(Writes().size(), 1u); // the refused ")" and no "A"
}

// The answer of ")" arrives damaged although the sensor stored the values:
// the block is read back and committed, the failure is still reported, and
// the page shows what the sensor now holds.
TEST_F(WriteSettingsTest, AWriteWithALostAnswerShowsWhatTheSensorHolds)
{
    sensor->Faults().onlyCommand = ')';
    sensor->Faults().badChecksum = true;
    Fill("5.05", "4.5", "2000", "100");
    form->bSetWriteClick();
    EXPECT_EQ(dialogs.Texts(), QStringList{"Fehler beim Beschreiben des ZORM42."});
    EXPECT_TRUE(sensor->EepromChecksumValid());
    EXPECT_EQ(sensor->CurrentSettings(1).switchPoint, 6049);
    EXPECT_EQ(ui().eSetSetpoint->text(), "5.0");  // 6049 counts, as the sensor holds them
    EXPECT_EQ(State(), SessionState());
    EXPECT_EQ(Writes().size(), 3u); // ")" and the two "A"
}

// A clock that lets a test act whenever the protocol waits, that is, after a
// request has gone out (the simulated sensor has taken it in and planned its
// answer) and before the next one.
class HookedClock final : public IClock {
public:
    std::int64_t NowUs() const override { return inner.NowUs(); }
    void SleepUs(std::int64_t us) override
    {
        if (beforeSleep)
            beforeSleep();
        inner.SleepUs(us);
    }
    VirtualClock inner;
    std::function<void()> beforeSleep;
};

TEST_F(WriteSettingsTest, OnlyTheSecondChecksumUpdateFailing)
{
    HookedClock hooked;
    form.reset();
    auto hookedSensor = std::make_shared<sim::SimZorm42>(hooked, sim::SimProfile{});
    AdapterProvider provider;
    provider.table = sim::MakeSimulatedTable(hookedSensor);
    provider.simulator = hookedSensor;
    form = std::make_unique<TMainForm>(MainFormContext{provider, hooked, dialogs, ExecutablePath()});
    form->show();
    Connect();
    dialogs.Clear();
    hookedSensor->ClearWriteLog();
    // Once the first "A" is out, later ones go unanswered.
    hooked.beforeSleep = [&] {
        int checksumRequests = 0;
        for (const auto& chunk : hookedSensor->WriteLog())
            checksumRequests += !chunk.bytes.empty() && chunk.bytes[0] == 'A';
        if (checksumRequests == 1) {
            hookedSensor->Faults().onlyCommand = 'A';
            hookedSensor->Faults().noAnswer = true;
        }
    };
    form->bSetWriteClick();
    hooked.beforeSleep = nullptr;
    EXPECT_EQ(dialogs.Texts(), QStringList{"Fehler beim Checksummen-Update."});
    EXPECT_EQ(hookedSensor->CurrentSettings(1).switchPoint, 6000);
    form.reset(); // before the sensor and clock it uses
}

} // namespace
