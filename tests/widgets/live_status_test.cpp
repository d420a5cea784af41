// The live status: pressure and output states per tick, the older "B"
// sensors, and a connection lost in the middle of a session.
#include "tests/widgets/main_form_fixture.h"

namespace {

class LiveStatusTest : public MainFormFixture {};

TEST_F(LiveStatusTest, TickShowsPressureAndOutputStates)
{
    Build();
    Connect();
    struct Case {
        std::uint16_t raw;
        const char* pressure;
    } cases[] = {
        {1000, "0.0"},    // rawMin: range start
        {11000, "10.0"},  // rawMax: range end
        {6000, "5.0"},
        {12000, "11.0"},  // above the range: not clamped
        {500, "-0.5"},    // below the range start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        sensor->HoldPressure(c.raw);
        form->Timer1Timer();
        EXPECT_EQ(ui().lMainCurPres->text(), c.pressure);
    }
    sensor->HoldPressure(8000);  // above the switch point 6000: output 1 switches on after 2 s
    form->Timer1Timer();
    clock.SleepMs(2500);
    form->Timer1Timer();
    EXPECT_EQ(ui().lInfoOut1->text(), "ON");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(State(), SessionState());
}

TEST_F(LiveStatusTest, PressureFollowsTheDisplayedUnitRange)
{
    WriteIni("[Configurator]\nPrUnit=psi\n");
    Build();
    Connect();
    sensor->HoldPressure(6000);
    form->Timer1Timer();
    EXPECT_EQ(ui().lMainCurPres->text(), "72.5");
    EXPECT_EQ(ui().lMainPresUnitCur->text(), "psi");
}

TEST_F(LiveStatusTest, OutputStateBytes)
{
    Build();
    struct Case {
        std::uint8_t state;
        const char* out1;
        const char* out2;
    } cases[] = {
        {0x10, "OFF", "ON"},
        {0xF1, "ON", " nicht verfügbar"},
        {0x23, " nicht verfügbar", " nicht verfügbar"},
        {0x00, "OFF", "OFF"},
    };
    for (const Case& c : cases) {
        form->ShowOutputStates(c.state);
        EXPECT_EQ(ui().lInfoOut1->text(), QString::fromUtf8(c.out1)) << int(c.state);
        EXPECT_EQ(ui().lInfoOut2->text(), QString::fromUtf8(c.out2)) << int(c.state);
    }
}

TEST_F(LiveStatusTest, RequestByFirmware)
{
    struct Case {
        std::uint16_t version;
        std::uint8_t extension;
        const char* outputs;  // what the output labels show after a tick
    } cases[] = {
        {0x103F, 0, "Funktion nicht unterstützt"},  // only "B"
        {0x1040, 0, "OFF"},
        {0x1040, 1, "OFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        sim::SimProfile p;
        p.firmwareVersion = c.version;
        p.versionExtension = c.extension;
        Build(p);
        Connect();
        sensor->HoldPressure(2000);  // below both reset points: outputs off
        clock.SleepMs(3000);         // longer than every delay
        form->Timer1Timer();
        EXPECT_EQ(ui().lMainCurPres->text(), "1.0");
        EXPECT_EQ(ui().lInfoOut1->text(), QString::fromUtf8(c.outputs));
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

// The adapter pulled out: the next tick ends the session, resets the panel
// and tells once; no further tick runs.
TEST_F(LiveStatusTest, UnplugDuringSession)
{
    struct Case {
        std::uint16_t version;
        const char* outputs;
    } cases[] = {
        {0x1040, "---"},
        {0x103F, "Funktion nicht unterstützt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        dialogs.Clear();
        sim::SimProfile p;
        p.firmwareVersion = c.version;
        Build(p);
        Connect();
        form->Timer1Timer();
        ASSERT_NE(ui().lMainCurPres->text(), "---");

        sensor->Faults().unplugged = true;
        bool timerDuringMessage = true;
        dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) { timerDuringMessage = TimerOn(); };
        form->Timer1Timer();
        dialogs.whileOpen = nullptr;

        EXPECT_EQ(dialogs.Texts(), QStringList{"Verbindung abgebrochen!"});
        EXPECT_FALSE(timerDuringMessage);
        EXPECT_EQ(State(), NoSessionState());
        for (QLabel* l : {ui().lMainFirmVersion, ui().lMainSerial, ui().lMainPresRange, ui().lMainCurPres})
            EXPECT_EQ(l->text(), "---") << l->objectName().toStdString();
        EXPECT_EQ(ui().lInfoOut1->text(), QString::fromUtf8(c.outputs));
        EXPECT_EQ(ui().lInfoOut2->text(), QString::fromUtf8(c.outputs));
    }
}

TEST_F(LiveStatusTest, FirstTickComesOneIntervalAfterConnecting)
{
    Build();
    Connect();
    EXPECT_TRUE(TimerOn());
    EXPECT_EQ(form->Timer1->interval(), 300);
    EXPECT_FALSE(form->Timer1->isSingleShot());
}

} // namespace
