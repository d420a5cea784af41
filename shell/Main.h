#pragma once
// The main window: the settings page, the firmware page, the connect button
// and the information panel. Everything done with the sensor goes through
// the window's SensorSession; the handlers read the fields, call it and show
// the outcome. They live in the files of their areas (session/, firmware/,
// i18n/); this header declares them all.
#include "adapter/provider.h"
#include "session/core/sensor_session.h"
#include "shell/dialogs.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class TMainForm;
}
class IClock;
class QLabel;
class QTimer;
class QTranslator;
class CStatusFeedback;
class TAboutForm;

// What the window is built with: the program entry passes the real ones,
// tests a simulated sensor, a virtual clock and scripted dialogs.
struct MainFormContext {
    AdapterProvider provider;
    IClock& clock;
    IDialogs& dialogs;
    // The executable's full path; the settings file lies beside it when that
    // folder is writable (SettingsPathForExecutable).
    QString executablePath;
};

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(const MainFormContext& context, QWidget* parent = nullptr);
    ~TMainForm() override;

    // --- Window frame (shell/Main.cpp) ------------------------------------
    void FormShow();
    void RefreshTexts();
    void FormClose();
    void SaveUnitAndType();
    void Beenden1Click();
    void ImageVelmorClick();
    void Info1Click();
    void EnableSettingsButtons(bool on);
    void EnableFirmwareButtons(bool on);
    void EnableConnectButton(bool on);
    static QString HexDigitText(std::uint8_t value);
    static QString HexByteText(std::uint8_t value);

    // --- Connecting (session/connect.cpp) ----------------------------------
    void bMainConnectClick();
    void EndSession();
    void ShowFirmwareVersion();
    QString FormatPressure(double value) const;

    // --- Live status (session/live_status.cpp) ------------------------------
    void Timer1Timer();
    void ShowOutputStates(std::uint8_t state);

    // --- Reading settings (session/read_settings.cpp) -----------------------
    void ShowOutputSettings(OutputIndex output);
    // The captions of the two point fields: "Fenster High/Low" for a window
    // function, else "Schaltpunkt/Rückschaltpunkt".
    void ShowPointNames(bool window);
    void ClearSwitchSettings();
    void bSetReadClick();

    // --- Output selection, auto-read (session/output_selection.cpp) ---------
    void rbSetSwitch1Click();
    void rbSetSwitch2Click();
    void cbReadR7TAutoClick();

    // --- Writing settings (session/write_settings.cpp) ----------------------
    void bSetWriteClick();

    // --- Units (session/units.cpp) -------------------------------------------
    void cbSetUnitChange();

    // --- Factory settings (session/factory_settings.cpp) --------------------
    void bSetFactSettingsClick();

    // --- Form editing (session/form_editing.cpp) -----------------------------
    void cbSetModeChange();
    void cbSetModeExit();
    void eSetSetpointExit();
    void eSetResetpointExit();
    void eSetSetDelayExit();
    void eSetResetDelayExit();

    // --- Preset files (session/presets.cpp) ----------------------------------
    void Oeffnen1Click();
    void Speichern1Click();

    // --- Firmware update (firmware/update_procedure.cpp) --------------------
    void bFirmChooseClick();
    void bFirmUpdateClick();

    // --- Language (i18n/Reinit.cpp) ------------------------------------------
    void Deutsch1Click();
    void Deutsch2Click();
    // The newly loaded language module, or null when none was loaded.
    QTranslator* LoadNewResourceModule(std::uint32_t localeId);
    void ReinitializeForms();

    // --- Commissioning aids (shell/commissioning.cpp) -------------------------
    // The status bar's connection text and the trend follow the session.
    void SetUpCommissioning();
    void SessionChanged();
    void ShowCloseRefused();
    // One live-status sample (pressure in the displayed unit) into the trend.
    void FeedTrend(const LiveSample& sample);
    // The trend's unit and the selected output's stored points, from the session.
    void UpdateTrendContext();
    // "Bericht speichern...": both outputs read afresh, written as a PDF report.
    void Bericht1Click();

    // --- Keyboard (shell/keyboard.cpp) ----------------------------------------
    // One Tab chain through every control in reading order; the shortcuts.
    void ArrangeKeyboard();
    QList<QWidget*> TabChain() const;
    // The next (or previous) control of the chain that takes the focus now:
    // visible, enabled, and of the outputs the selected one.
    QWidget* NextInTabChain(const QWidget* from, bool next) const;
    bool IsTabStop(const QWidget* w) const;
    static QKeySequence ReadShortcut();
    static QKeySequence WriteShortcut();

    // --- Tooltips (shell/control_hints.cpp) ------------------------------------
    // What a control does and, while disabled, why.
    void WatchForHints();
    void ExplainControls();
    QList<QWidget*> HintedWidgets() const;

    // --- Size and place (shell/window_geometry.cpp) ----------------------------
    void MakeContentScrollable();
    // What the controls ask for, with the menu and the status bar.
    QSize PreferredSize() const;
    // The remembered place ("WindowGeometry", "WindowMaximized") when a
    // current screen can show it, else the first size on this screen.
    void PlaceOnScreen(const std::string& geometryText, const std::string& maximizedText);
    void SaveWindowPlacement();

    // --- Small helpers shared by the handlers --------------------------------
    // Output 1 while "Schaltausgang 1" is selected, else output 2.
    OutputIndex SelectedOutput() const;
    bool AutoRead() const;
    // Error box with the caption "Fehler".
    void ShowError(const QString& text);
    void ShowErrors(const std::vector<Message>& messages);
    // Around every exchange with the sensor: the settings, firmware and
    // connect buttons are disabled and the live status stops, so that no
    // second exchange can start; afterwards the session's states come back
    // (settings and connect enabled, firmware disabled, live status running),
    // whatever the outcome.
    void HoldForExchange();
    void ReleaseAfterExchange();

    // --- Controls and state, shared by all handler files ---------------------
    std::unique_ptr<Ui::TMainForm> ui;
    QTimer* Timer1 = nullptr;
    QLabel* simulatorNote = nullptr;  // status bar note while the simulator serves
    CStatusFeedback* statusFeedback = nullptr;
    FileDialogOptions odFirmware;
    FileDialogOptions odPresets;
    FileDialogOptions sdPresets;
    // Set by the program entry after building the window; may stay null.
    TAboutForm* aboutForm = nullptr;

    QString iniPath;
    QString firmwareFile;
    Message firmwareNote;  // the check of the file chosen last, shown under its path
    QString programMode;
    QString presetPath;
    // Where the last report was saved in this run ("" = none yet).
    QString reportFolder;
    // True while a firmware update runs.
    bool firmwareUpdating = false;
    // Where the window was placed at start, and whether the settings file
    // held a place: untouched, the place is not written back.
    QRect placedGeometry;
    bool placedMaximized = false;
    bool placementStored = false;
    // The sensor, the values held for both outputs and the displayed unit.
    SensorSession session;

    IClock& clock;
    IDialogs& dialogs;
    AdapterProvider provider;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;  // i18n/Reinit.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;  // shell/keyboard.cpp

private:
    void ConnectHandlers();
    void ShowFirmwareNote();  // firmware/update_procedure.cpp
    void SetRunTimeTexts();
    // The connection sequence and its failure ending (session/connect.cpp).
    void ConnectSession();
    void ArrangeOutputs(bool knownType);
    void ConnectFailed();
    void DisconnectSession();
    bool PressedByShortcut(QObject* watched, QEvent* event);
    bool ShowMenuBarHint(QObject* watched, QEvent* event);
};
