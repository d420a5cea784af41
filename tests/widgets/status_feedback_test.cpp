// The status bar: "connecting" painted before the blocking connect, the
// connection held while it lasts, short notes after a write and a factory
// reset, and the simulator note visible all the while.
#include "tests/widgets/main_form_fixture.h"

#include <QLabel>
#include <QStatusBar>

namespace {

class StatusFeedbackTest : public MainFormFixture {
protected:
    QString Connection() { return form->findChild<QLabel*>(QStringLiteral("lConnection"))->text(); }
    QString Note() { return ui().StatusBar->currentMessage(); }
    QLabel* AdapterLabel() { return form->findChild<QLabel*>(QStringLiteral("lAdapter")); }
    QString ConnectedText() { return "ZORM42 RM32 " + QString::fromStdString(form->session.Data().serialText) + " verbunden"; }
};

TEST_F(StatusFeedbackTest, ConnectingIsShownBeforeTheWindowBlocks)
{
    // Look at the status bar when the first request goes out.
    QString seen;
    form.reset();
    sensor = std::make_shared<sim::SimZorm42>(clock, sim::SimProfile{});
    AdapterProvider provider;
    auto table = sim::MakeSimulatedTable(sensor);
    table->Write = [this, &seen, inner = table->Write](d2xx::FT_HANDLE h, const void* b, d2xx::DWORD n,
                                                       d2xx::DWORD* w) {
        if (seen.isEmpty())
            seen = Note();
        return inner(h, b, n, w);
    };
    provider.table = table;
    provider.simulator = sensor;
    form = std::make_unique<TMainForm>(MainFormContext{provider, clock, dialogs, ExecutablePath()});
    form->show();

    EXPECT_EQ(Connection(), "Nicht verbunden");
    Connect();
    EXPECT_EQ(seen, "Verbinde mit ZORM42 ...");
    EXPECT_EQ(Note(), "");
    EXPECT_EQ(Connection(), ConnectedText());
}

TEST_F(StatusFeedbackTest, SessionActionsAreConfirmed)
{
    Build();
    Connect();
    ASSERT_EQ(Connection(), ConnectedText());
    EXPECT_FALSE(form->session.Data().serialText.empty());

    form->bSetWriteClick();
    ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.Texts().join('|').toStdString();
    EXPECT_EQ(Note(), "Einstellungen von Schaltausgang 1 geschrieben.");
    EXPECT_TRUE(form->simulatorNote->isVisible()) << "a note must not hide the simulator note";

    ui().StatusBar->clearMessage();
    dialogs.answers.push_back(false);
    form->bSetFactSettingsClick();
    EXPECT_EQ(Note(), "") << "No resets nothing, so nothing is confirmed";
    dialogs.answers.push_back(true);
    form->bSetFactSettingsClick();
    EXPECT_EQ(Note(), "Schaltausgang 1 auf Werkseinstellungen zurückgesetzt.");

    Click();  // disconnect
    EXPECT_EQ(Connection(), "Nicht verbunden");
}

TEST_F(StatusFeedbackTest, LostConnectionAndFailedConnectShowNotConnected)
{
    Build();
    Connect();
    sensor->Faults().unplugged = true;
    form->Timer1Timer();
    EXPECT_EQ(Connection(), "Nicht verbunden");

    // The adapter is gone: the connect fails, and "connecting" does not stay.
    Click();
    EXPECT_EQ(form->session.Connected(), false);
    EXPECT_EQ(Note(), "");
    EXPECT_EQ(Connection(), "Nicht verbunden");
    EXPECT_TRUE(form->simulatorNote->isVisible());
}

// The window takes the first adapter as always, and says which one it is;
// when none can be opened, the message box stays as it was and the status
// bar tells why.
TEST_F(StatusFeedbackTest, TheAdapterIsNamedAndAFailedOpenExplained)
{
    Build();
    ASSERT_NE(AdapterLabel(), nullptr);
    EXPECT_FALSE(AdapterLabel()->isVisible());
    Connect();
    EXPECT_EQ(AdapterLabel()->text(), "Adapter ZR42A001");
    EXPECT_TRUE(AdapterLabel()->isVisible());
    Click();  // disconnect
    EXPECT_FALSE(AdapterLabel()->isVisible());

    sensor->Faults().noAdapter = true;
    Click();
    EXPECT_EQ(dialogs.Texts().join('|'), "Keine Verbindung zum Setup-Interface.");
    EXPECT_EQ(Connection(), "Nicht verbunden");
    EXPECT_EQ(AdapterLabel()->text(), "Kein FTDI-Adapter angeschlossen.");
    EXPECT_TRUE(AdapterLabel()->isVisible());

    sensor->Faults().noAdapter = false;
    sensor->Faults().alreadyOpen = true;
    Click();
    EXPECT_TRUE(AdapterLabel()->text().startsWith("Der Adapter ist belegt")) << AdapterLabel()->text().toStdString();

    sensor->Faults().alreadyOpen = false;
    Connect();
    EXPECT_EQ(AdapterLabel()->text(), "Adapter ZR42A001");
}

} // namespace
