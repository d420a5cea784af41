#pragma once
// Builds the main window against a simulated ZORM42 on virtual time, with
// scripted dialogs and its settings file in a temporary folder.
#include "clock/clock.h"
#include "shell/Main.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"
#include "tests/line_ends.h"
#include "tests/widgets/qt_gtest_print.h"
#include "tests/widgets/scripted_dialogs.h"

#include "ui_Main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

class MainFormFixture : public ::testing::Test {
public:
    // The executable the window believes it is; the settings file lies beside it.
    // Named as on the system: Windows takes the language modules' names from
    // the extension the executable has there.
#ifdef _WIN32
    QString ExecutablePath() const { return dir.filePath(QStringLiteral("zorm42-configurator.exe")); }
#else
    QString ExecutablePath() const { return dir.filePath(QStringLiteral("zorm42-configurator")); }
#endif
    // A language module beside that executable ("ENG", "DE", ...).
    QString ModulePath(const char* extension) const
    {
        return dir.filePath(QStringLiteral("zorm42-configurator.") + QLatin1String(extension));
    }
    QString IniPath() const { return dir.filePath(QStringLiteral("zorm42-configurator.ini")); }

    void WriteIni(const QByteArray& content)
    {
        QFile f(IniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray ReadIni() const
    {
        QFile f(IniPath());
        return f.open(QIODevice::ReadOnly) ? QByteArray::fromStdString(PlainLineEnds(f.readAll().toStdString()))
                                           : QByteArray();
    }

    // Builds (and shows) the window on a sensor with this profile.
    void Build(const sim::SimProfile& profile = sim::SimProfile{}, bool show = true)
    {
        form.reset();
        sensor = std::make_shared<sim::SimZorm42>(clock, profile);
        AdapterProvider provider;
        provider.table = sim::MakeSimulatedTable(sensor);
        provider.simulator = sensor;
        form = std::make_unique<TMainForm>(MainFormContext{provider, clock, dialogs, ExecutablePath()});
        if (show)
            form->show();
    }

    // Presses the connect button's handler (connect or disconnect).
    void Click() { form->bMainConnectClick(); }
    void Connect()
    {
        form->bMainConnectClick();
        ASSERT_TRUE(form->session.Connected()) << dialogs.Texts().join(QStringLiteral(" | ")).toStdString();
    }

    Ui::TMainForm& ui() { return *form->ui; }
    // Live-status ticks as the timer would run them.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.SleepMs(300);
            form->Timer1Timer();
        }
    }
    // Saves a picture of `widget` as <build>/screenshots/<name>.
    static bool SaveScreenshot(QWidget* widget, const QString& name)
    {
        const QString folder = QStringLiteral(ZORM42_BUILD_DIR "/screenshots");
        return QDir().mkpath(folder) && widget->grab().save(folder + QLatin1Char('/') + name);
    }
    // Holds a unit without converting anything, as a settings file would.
    void HoldUnit(const char* name)
    {
        SessionSettings settings;
        settings.unit = *UnitFromName(name);
        settings.outputType = form->session.OutputType();
        form->session.Configure(settings);
    }
    bool TimerOn() const { return form->Timer1->isActive(); }

    // The three window states of a session (connected, none) as one string
    // each control group contributes to, so a failed check shows all at once.
    std::string NoSessionState()
    {
        return std::string("connected=0 settings=off firmware=on connect=on timer=off language=on caption=")
               + ("Verbinde mit ZORM42");
    }
    std::string State()
    {
        return "connected=" + std::to_string(int(form->session.Connected()))
               + " settings=" + OnOff(ui().bSetRead->isEnabled() && ui().bSetWrite->isEnabled() && ui().bSetFactSettings->isEnabled(),
                                      ui().bSetRead->isEnabled() || ui().bSetWrite->isEnabled() || ui().bSetFactSettings->isEnabled())
               + " firmware=" + OnOff(ui().bFirmChoose->isEnabled() && ui().bFirmUpdate->isEnabled(),
                                      ui().bFirmChoose->isEnabled() || ui().bFirmUpdate->isEnabled())
               + " connect=" + OnOff(ui().bMainConnect->isEnabled(), ui().bMainConnect->isEnabled())
               + " timer=" + OnOff(TimerOn(), TimerOn())
               + " language=" + OnOff(ui().Sprache1->isEnabled(), ui().Sprache1->isEnabled())
               + " caption=" + ui().bMainConnect->text().toStdString();
    }
    std::string SessionState()
    {
        return "connected=1 settings=on firmware=off connect=on timer=on language=off caption=Verbindung trennen";
    }

    QTemporaryDir dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    std::shared_ptr<sim::SimZorm42> sensor;
    std::unique_ptr<TMainForm> form;

private:
    static std::string OnOff(bool all, bool any) { return all ? "on" : (any ? "mixed" : "off"); }
};
