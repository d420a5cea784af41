// Program entry: single-instance guard, the main window, the About dialog.
#include "about/About.h"
#include "adapter/provider.h"
#include "clock/clock.h"
#include "i18n/LanguageModule.h"
#include "shell/Main.h"
#include "shell/core/program_settings.h"
#include "shell/dialogs.h"
#include "shell/single_instance.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

// The guard is taken before any window exists, so a later start ends with 1 and shows nothing;
// before that, Acquire has asked the running instance to come to the front.
int main(int argc, char* argv[])
{
    const QString title = QStringLiteral("ZORM42 Configurator");
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);

    SingleInstanceGuard guard(title);
    const SingleInstanceGuard::State state = guard.Acquire();
    if (state == SingleInstanceGuard::State::Running)
        return 1;
    // Unguarded is only reported: after the box is closed the program runs on as if it were the
    // first instance.
    if (state == SingleInstanceGuard::State::Unguarded) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Fehler"),
                        QStringLiteral("Mutex konnte nicht erstellt werden!"), QMessageBox::Ok);
        box.exec();
    }

    try {
        // The language module for the user's locale, before any window
        // reads its texts; the built-in German texts when there is none.
        LoadStartupLanguageModule();
        const QString executable = QCoreApplication::applicationFilePath();
        const std::string iniPath = SettingsPathForExecutable(executable.toStdString());
        const AdapterChoice choice = SelectsSimulator(LoadProgramSettings(iniPath).adapter)
                                         ? AdapterChoice::Simulator
                                         : AdapterChoice::Hardware;
        static RealClock clock;
        QtDialogs dialogs;
        const AdapterProvider provider = SelectAdapterProvider(choice, clock);

        // The about form is declared after the window, so it is destroyed first. That takes it out
        // of the window's children before the window would delete them.
        TMainForm window(MainFormContext{provider, clock, dialogs, executable});
        TAboutForm about(&window);
        window.aboutForm = &about;

        // Runs each time a later start connects. A minimized window is restored first, since
        // raising and activating alone would leave it minimized.
        guard.OnActivationRequest([&window] {
            if (window.isMinimized())
                window.showNormal();
            window.raise();
            window.activateWindow();
        });

        // The window has placed itself on the screen it opens on.
        window.show();
        // Returns when the last window closes. Its result is not used: every path past the guard,
        // including one that showed an exception's box, ends with 0.
        QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, title, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, title, QStringLiteral("Unbekannter Fehler."));
    }
    return 0;
}
