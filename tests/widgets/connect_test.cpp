// Connecting to the sensor: identification, the information panel, the
// output choice by type, every failure ending, and disconnecting.
#include "tests/widgets/main_form_fixture.h"

#include <QRegularExpression>

namespace {

using Shown = ScriptedDialogs::Shown;

class ConnectTest : public MainFormFixture {};

TEST_F(ConnectTest, IdentifiesTheSensorAndOpensTheSession)
{
    sim::SimProfile p;
    p.serial = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05};
    p.firmwareVersion = 0x2A0F;
    Build(p);
    Connect();

    EXPECT_EQ(State(), SessionState());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(ui().lMainFirmVersion->text(), "v2.a0rf");
    EXPECT_EQ(ui().lMainSerial->text(), "00.010203.0405");
    EXPECT_EQ(ui().lMainPresRange->text(), "0.0 ... 10.0");
    EXPECT_EQ(ui().lMainPresUnit->text(), "bar");
    EXPECT_EQ(form->session.Data().deviceType, 2);
    EXPECT_EQ(int(form->session.AdapterOpen()), 1);
    EXPECT_EQ(form->Timer1->interval(), 300);
    // Until the first tick the live values are not known.
    EXPECT_EQ(ui().lMainCurPres->text(), "---");
    // Auto-read shows output 1 at once.
    EXPECT_EQ(ui().eSetSetpoint->text(), "5.0");

    Click();  // disconnect
    EXPECT_EQ(State(), NoSessionState());
    for (QLabel* l : {ui().lMainFirmVersion, ui().lMainSerial, ui().lMainPresRange, ui().lMainCurPres,
                      ui().lInfoOut1, ui().lInfoOut2})
        EXPECT_EQ(l->text(), "---") << l->objectName().toStdString();
    EXPECT_EQ(form->session.Data().firmwareVersion, 0);
    EXPECT_EQ(form->session.Data().rawMax, 0);
    EXPECT_FALSE(sensor->AdapterOpen());
}

TEST_F(ConnectTest, RangeTextFollowsDecimalsAndUnit)
{
    struct Case {
        std::uint16_t start, end;  // 0.1 bar
        const char* unit;
        const char* range;
        int decimals;
    } cases[] = {
        {0, 1000, "bar", "0 ... 100", 0},       // a span of exactly 100 bar: no decimals
        {0, 600, "bar", "0.0 ... 60.0", 1},
        {0, 600, "psi", "0.0 ... 870.2", 1},    // the bar span decides the decimals
        {10, 2500, "bar", "1 ... 250", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        WriteIni(QByteArray("[Configurator]\nPrUnit=") + c.unit + "\n");
        sim::SimProfile p;
        p.rangeStart = c.start;
        p.rangeEnd = c.end;
        Build(p);
        Connect();
        EXPECT_EQ(ui().lMainPresRange->text(), c.range);
        EXPECT_EQ(ui().lMainPresUnit->text(), c.unit);
        EXPECT_EQ(form->session.Decimals(), c.decimals);
    }
}

// Connecting with psi shown gives the range a later switch from bar to psi
// gives, to the last bit (910.7 bar is a range end where plain double
// arithmetic and the unit conversion differ).
TEST_F(ConnectTest, PsiRangeIsTheOneAUnitSwitchGives)
{
    sim::SimProfile p;
    p.rangeEnd = 9107;
    WriteIni("[Configurator]\nPrUnit=psi\n");
    Build(p);
    Connect();
    const double connectedInPsi = form->session.Data().rangeMax;

    WriteIni("[Configurator]\nPrUnit=bar\n");
    Build(p);
    Connect();
    ui().cbSetUnit->setCurrentText("psi");
    form->cbSetUnitChange();
    EXPECT_EQ(form->session.Data().rangeMax, connectedInPsi);
}

// Every way a connection can fail ends in the state without a session, with
// exactly one message, the panel untouched and the adapter closed again: a
// refused Connect while its message is open, a refused sensor before.
TEST_F(ConnectTest, FailuresEndWithoutSessionAndOneMessage)
{
    struct Case {
        const char* name;
        std::function<void(sim::SimProfile&, sim::SimFaults&)> setup;
        const char* message;
        int adapterOpen;
        bool openDuringMessage;
        // The type tried first; a fault shows in the result only on the
        // sensor's own type, which Connect tries last when the other comes first.
        QByteArray ini = "[Configurator]\nType=NPN\n";
    } cases[] = {
        {"no adapter", [](auto&, auto& f) { f.noAdapter = true; }, "Keine Verbindung zum Setup-Interface.", 0, false},
        {"adapter held elsewhere", [](auto&, auto& f) { f.alreadyOpen = true; },
         "Keine Verbindung zum Setup-Interface.", 0, false},
        {"only another description", [](auto& p, auto&) { p.adapterDescription = "setup_interface"; },
         "Keine Verbindung zum Setup-Interface.", 0, false},
        {"line dead", [](auto&, auto& f) { f.silentLine = true; }, "Keine Verbindung zum Setup-Interface.", 1,
         true},
        {"sensor silent", [](auto&, auto& f) { f.noAnswer = true; }, "Keine Antwort von ZORM42.", 1, true},
        {"checksum", [](auto&, auto& f) { f.badChecksum = true; }, "Datenübertragungsfehler.", 1, true},
        {"refused", [](auto&, auto& f) { f.refuseWith = 0x09; }, "Fehler beim Verbinden mit ZORM42.", 1, true},
        {"memory refused",
         [](auto&, auto& f) {
             f.onlyCommand = '%';
             f.refuseWith = 0x03;
         },
         "Fehler beim EEPROM-Lesen des ZORM42.", 1, false},
        {"unknown type", [](auto& p, auto&) { p.typeCode = "XXXX"; }, "Ungültiger Typ.", 1, false},
        {"not calibrated", [](auto& p, auto&) { p.calibrated = false; }, "ZORM42 ist nicht abgeglichen.", 1,
         false},
        {"range ends on one count", [](auto& p, auto&) { p.rawMax = p.rawMin; }, "ZORM42 ist nicht abgeglichen.",
         1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        sim::SimProfile p;
        sim::SimFaults f;
        c.setup(p, f);
        WriteIni(c.ini);
        Build(p);
        sensor->Faults() = f;
        bool openDuringMessage = false;
        dialogs.whileOpen = [&](const Shown&) { openDuringMessage = sensor->AdapterOpen(); };
        Click();
        dialogs.whileOpen = nullptr;
        EXPECT_EQ(State(), NoSessionState());
        EXPECT_EQ(openDuringMessage, c.openDuringMessage);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Error);
        EXPECT_EQ(dialogs.shown[0].caption, "Fehler");
        EXPECT_EQ(dialogs.shown[0].text, c.message);
        EXPECT_EQ(int(form->session.AdapterOpen()), c.adapterOpen);
        EXPECT_FALSE(sensor->AdapterOpen());
        for (QLabel* l : {ui().lMainFirmVersion, ui().lMainSerial, ui().lMainPresRange, ui().lMainCurPres})
            EXPECT_EQ(l->text(), "---") << l->objectName().toStdString();
        for (const QString& t : {ui().lMainCurPres->text(), ui().eSetSetpoint->text(), ui().eSetResetpoint->text()})
            EXPECT_FALSE(t.contains(QRegularExpression("inf|nan", QRegularExpression::CaseInsensitiveOption)));
    }
}

TEST_F(ConnectTest, UnknownTypeIsRefusedOnlyAfterAllReads)
{
    sim::SimProfile p;
    p.typeCode = "XXXX";
    Build(p);
    sensor->ClearWriteLog();
    Click();
    // "%" requests for type code, serial, range and both settings blocks.
    std::vector<std::uint8_t> addresses;
    for (const auto& chunk : sensor->WriteLog())
        if (chunk.bytes.size() == 5 && chunk.bytes[0] == '%')
            addresses.push_back(chunk.bytes[2]);
    EXPECT_EQ(addresses, (std::vector<std::uint8_t>{0x0C, 0x02, 0x50, 0x90, 0xB0}));
    EXPECT_EQ(dialogs.Texts(), QStringList{"Ungültiger Typ."});
    EXPECT_TRUE(ui().rbSetSwitch2->isEnabled());
}

TEST_F(ConnectTest, StoredTypeIsTriedFirstAndTheFoundOneSavedOnClose)
{
    WriteIni("[Configurator]\nType=NPN\n");
    Build();  // a PNP sensor
    Connect();
    EXPECT_EQ(form->session.OutputType(), "PNP");
    // The NPN probes went unanswered before the PNP one was answered.
    EXPECT_GT(sensor->VersionProbes(), sensor->AnsweredVersionProbes());
    EXPECT_EQ(sensor->AnsweredVersionProbes(), 1);
    form->close();
    EXPECT_TRUE(ReadIni().contains("Type=PNP")) << ReadIni().toStdString();
}

TEST_F(ConnectTest, WithoutSensorTheTypeTriedSecondIsKept)
{
    WriteIni("[Configurator]\nType=npn\n");  // not exactly "NPN": PNP first
    Build();
    sensor->Faults().noAnswer = true;
    Click();
    EXPECT_EQ(form->session.OutputType(), "NPN");
    EXPECT_EQ(dialogs.Texts(), QStringList{"Keine Antwort von ZORM42."});
}

TEST_F(ConnectTest, OutputChoiceByTypeAndAutoRead)
{
    struct Case {
        const char* type;
        sim::Output2Blocks blocks;
        bool autoRead;
        bool output2Before;  // output 2 selected before connecting
        bool rb1Checked, rb2Enabled;
    } cases[] = {
        {"RM33", sim::Output2Blocks::ByOutputs, true, true, true, false},
        {"RM31", sim::Output2Blocks::ByOutputs, true, false, true, false},
        {"RM33", sim::Output2Blocks::ByOutputs, false, true, false, true},  // left as they were
        {"RM34", sim::Output2Blocks::ByOutputs, true, true, false, true},
        {"RM32", sim::Output2Blocks::Erased, true, true, true, false},
        {"RM32", sim::Output2Blocks::Erased, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.autoRead ? " auto" : " manual"));
        sim::SimProfile p;
        p.typeCode = c.type;
        p.output2Blocks = c.blocks;
        Build(p);
        ui().cbReadR7TAuto->setChecked(c.autoRead);
        if (c.output2Before)
            ui().rbSetSwitch2->setChecked(true);
        Connect();
        EXPECT_EQ(ui().rbSetSwitch1->isChecked(), c.rb1Checked);
        EXPECT_TRUE(ui().rbSetSwitch1->isEnabled());
        EXPECT_EQ(ui().rbSetSwitch2->isEnabled(), c.rb2Enabled);
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

TEST_F(ConnectTest, DisconnectEmptiesTheFieldsOnlyWithAutoRead)
{
    for (bool autoRead : {true, false}) {
        SCOPED_TRACE(autoRead);
        Build();
        Connect();
        ASSERT_EQ(ui().eSetSetpoint->text(), "5.0");
        ui().cbReadR7TAuto->setChecked(autoRead);
        Click();
        EXPECT_EQ(State(), NoSessionState());
        const QString expected = autoRead ? QString() : QStringLiteral("5.0");
        EXPECT_EQ(ui().eSetSetpoint->text(), expected);
        EXPECT_EQ(ui().eSetResetDelay->text(), autoRead ? QString() : QStringLiteral("100"));
        EXPECT_EQ(form->session.AllSettings()[0].switchPoint, autoRead ? kNoPoint : 5.0);
    }
}

TEST_F(ConnectTest, WithoutAutoReadThePageKeepsWhatItShowed)
{
    Build();
    ui().cbReadR7TAuto->setChecked(false);
    ui().eSetSetpoint->setText("7.5");
    Connect();
    EXPECT_EQ(ui().eSetSetpoint->text(), "7.5");
    // The blocks were read all the same.
    EXPECT_EQ(form->session.Data().rawSettings[0].switchPoint, 6000);
}

TEST_F(ConnectTest, TheWaitAtTheEndGoesThroughTheClock)
{
    Build();
    const auto before = clock.NowUs();
    Connect();
    // Line sequence, probes and reads take well over a second of sensor
    // time; none of it was spent in real time.
    EXPECT_GT(clock.NowUs() - before, 1'000'000);
}

TEST_F(ConnectTest, ClosingTheWindowClosesAnAdapterOpenedOnce)
{
    Build();
    form->close();
    EXPECT_EQ(int(form->session.AdapterOpen()), 0);

    Build();
    Connect();
    Click();
    form->close();  // the adapter is already closed: that close is quiet
    EXPECT_FALSE(sensor->AdapterOpen());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

} // namespace
