#include "shell/Main.h"

#include "about/About.h"
#include "i18n/message_text.h"
#include "i18n/string_table.h"
#include "shell/core/hex_text.h"
#include "shell/core/program_settings.h"
#include "shell/maker.h"
#include "shell/maker_logo.h"
#include "shell/status_feedback.h"

#include "ui_Main.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

namespace {

QString FromStd(const std::string& s)
{
    return QString::fromStdString(s);
}

// The core takes file names in UTF-8 on every system (shell/core/native_file.h).
std::string ToLocalPath(const QString& path)
{
    return path.toStdString();
}

} // namespace

TMainForm::TMainForm(const MainFormContext& context, QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TMainForm>()),
      session(context.provider.table, context.clock),
      clock(context.clock),
      dialogs(context.dialogs),
      provider(context.provider)
{
    ui->setupUi(this);
    MakeContentScrollable();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    iniPath = FromStd(SettingsPathForExecutable(ToLocalPath(context.executablePath)));
    const ProgramSettings stored = LoadProgramSettings(ToLocalPath(iniPath));
    firmwareFile = FromStd(stored.firmwareFile);
    presetPath = FromStd(stored.presetPath);
    programMode = FromStd(stored.programMode);
    session.Configure(SessionSettingsOf(stored));

    ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->tsFirmware),
                                    ShowsFirmwarePage(stored.programMode));

    setWindowTitle(QStringLiteral("ZORM42 Configurator"));
    ui->Sprache1->setEnabled(true);

    ClearSwitchSettings();

    const qreal dpr = devicePixelRatioF();
    const QSize logoSize(128, 48);
    ui->ImageVelmor->setPixmap(DrawPlaceholderLogo(QString::fromUtf8(kMakerName), logoSize, dpr));
    const QPixmap partnerLogo = DrawPlaceholderLogo(QStringLiteral("Partner"), logoSize, dpr);
    ui->ImageBRX->setPixmap(partnerLogo);
    ui->ImageKL->setPixmap(partnerLogo);
    ui->ImageVelmor->setVisible(true);
    ui->ImageBRX->setVisible(false);
    ui->ImageKL->setVisible(false);
    ui->ImageVelmor->setToolTip(QString::fromUtf8(kMakerUrl));

    odFirmware.acceptMissingFile = false;
    odPresets.acceptMissingFile = true;
    sdPresets.defaultSuffix = QStringLiteral("ycnf");

    if (provider.simulator) {
        simulatorNote = new QLabel(this);
        simulatorNote->setObjectName(QStringLiteral("lSimulatorNote"));
        // Dark orange on a light status bar, light orange on a dark one.
        const bool dark = palette().color(QPalette::Window).lightness() < 128;
        simulatorNote->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; }")
                                         .arg(dark ? QStringLiteral("#FF9A50") : QStringLiteral("#A04000")));
        // Permanent, so that the notes of the status bar never hide it.
        ui->StatusBar->addPermanentWidget(simulatorNote);
    }
    statusFeedback = new CStatusFeedback(ui->StatusBar);
    SetRunTimeTexts();

    for (QWidget* w : {static_cast<QWidget*>(ui->eSetSetpoint), static_cast<QWidget*>(ui->eSetResetpoint),
                       static_cast<QWidget*>(ui->eSetSetDelay), static_cast<QWidget*>(ui->eSetResetDelay),
                       static_cast<QWidget*>(ui->cbSetMode), static_cast<QWidget*>(ui->ImageVelmor),
                       static_cast<QWidget*>(ui->ImageBRX), static_cast<QWidget*>(ui->ImageKL)})
        w->installEventFilter(this);

    ConnectHandlers();
    SetUpCommissioning();
    ArrangeKeyboard();
    WatchForHints();
    PlaceOnScreen(stored.windowGeometry, stored.windowMaximized);
}

TMainForm::~TMainForm()
{
    // The controls outlive this destructor's body (Qt deletes them with the
    // base class); nothing they signal may reach the handlers from now on.
    Timer1->stop();
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

void TMainForm::ConnectHandlers()
{
    connect(ui->bMainConnect, &QPushButton::clicked, this, [this] { bMainConnectClick(); });
    connect(ui->bSetRead, &QPushButton::clicked, this, [this] { bSetReadClick(); });
    connect(ui->bSetWrite, &QPushButton::clicked, this, [this] { bSetWriteClick(); });
    connect(ui->bSetFactSettings, &QPushButton::clicked, this, [this] { bSetFactSettingsClick(); });
    connect(ui->bFirmChoose, &QPushButton::clicked, this, [this] { bFirmChooseClick(); });
    connect(ui->bFirmUpdate, &QPushButton::clicked, this, [this] { bFirmUpdateClick(); });

    // A radio button's handler runs whenever it becomes selected, also when
    // the program selects it; the check box's whenever its state changes.
    connect(ui->rbSetSwitch1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbSetSwitch1Click();
    });
    connect(ui->rbSetSwitch2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbSetSwitch2Click();
    });
    connect(ui->cbReadR7TAuto, &QCheckBox::toggled, this, [this](bool) { cbReadR7TAutoClick(); });

    // Only the user's choice runs these; selecting an entry from the program does not.
    connect(ui->cbSetUnit, &QComboBox::activated, this, [this](int) { cbSetUnitChange(); });
    connect(ui->cbSetMode, &QComboBox::activated, this, [this](int) { cbSetModeChange(); });

    connect(ui->Oeffnen1, &QAction::triggered, this, [this] { Oeffnen1Click(); });
    connect(ui->Speichern1, &QAction::triggered, this, [this] { Speichern1Click(); });
    connect(ui->Beenden1, &QAction::triggered, this, [this] { Beenden1Click(); });
    connect(ui->Deutsch2, &QAction::triggered, this, [this] { Deutsch2Click(); });
    connect(ui->Deutsch1, &QAction::triggered, this, [this] { Deutsch1Click(); });
    connect(ui->Info1, &QAction::triggered, this, [this] { Info1Click(); });

    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// Texts composed at run time that do not depend on the session: the
// captions carrying the product name, the dialog filters and the simulator
// note. They follow the language, so RefreshTexts and a language change set
// them again.
void TMainForm::SetRunTimeTexts()
{
    ui->cbReadR7TAuto->setText(LoadStr(5650) + kProductName + LoadStr(5651));
    ui->gbInfo->setTitle(kProductName + QStringLiteral(" Info"));
    odFirmware.filter = tr("R7T Firmware (*.hex)|*.hex|Alle Dateien (*.*)|*.*");
    odPresets.filter = tr("Konfigurations-Datei (*.ycnf)|*.ycnf|Alle Dateien (*.*)|*.*");
    sdPresets.filter = odPresets.filter;
    if (simulatorNote)
        simulatorNote->setText(tr("Simulierter Sensor – kein echtes Gerät"));
    statusFeedback->Retranslate();
    ExplainControls();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring a minimised window is a spontaneous show; only the program's
    // own show sets up the texts and states.
    if (!event->spontaneous())
        FormShow();
}

void TMainForm::FormShow()
{
    RefreshTexts();
    // Connecting is the first thing a technician does here.
    ui->bMainConnect->setFocus(Qt::OtherFocusReason);
}

void TMainForm::RefreshTexts()
{
    const QString pathText = FromStd(FirmwarePathDisplayText(firmwareFile.toStdString()));
    setWindowTitle(QStringLiteral("ZORM42 Configurator"));
    ui->bMainConnect->setText(LoadStr(5490) + kProductName);
    if (aboutForm)
        aboutForm->SetApplicationName(windowTitle());

    const QString unit = QString::fromUtf8(UnitName(session.Unit()));
    ui->cbSetUnit->setCurrentIndex(ui->cbSetUnit->findText(unit));
    ui->lSetUnit->setText(unit);
    ui->lMainPresUnit->setText(unit);
    ui->lMainPresUnitCur->setText(unit);

    ui->PageControl1->setCurrentWidget(ui->tsSettings);
    ui->lFirmPath->setText(pathText);
    ShowFirmwareNote();
    Timer1->setInterval(300);
    EnableSettingsButtons(false);
    EnableFirmwareButtons(true);

    ui->rbSetSwitch1->setChecked(true);  // runs its handler when output 2 was selected
    ui->bSetFactSettings->setText(LoadStr(5520));
    ui->rbSetSwitch1->setEnabled(true);
    ui->rbSetSwitch2->setEnabled(true);

    SetRunTimeTexts();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    SaveUnitAndType();
    SaveWindowPlacement();
    session.Close();
}

void TMainForm::SaveUnitAndType()
{
    // A settings file that cannot be written costs only the unit and type.
    ::SaveUnitAndType(ToLocalPath(iniPath), std::string(UnitName(session.Unit())), session.OutputType());
}

void TMainForm::Beenden1Click()
{
    close();
}

void TMainForm::ImageVelmorClick()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kMakerUrl)));
}

void TMainForm::Info1Click()
{
    if (!aboutForm)
        return;
    aboutForm->UpdateTexts();
    aboutForm->exec();
}

void TMainForm::EnableSettingsButtons(bool on)
{
    ui->bSetRead->setEnabled(on);
    ui->bSetWrite->setEnabled(on);
    ui->bSetFactSettings->setEnabled(on);
}

void TMainForm::EnableFirmwareButtons(bool on)
{
    ui->bFirmChoose->setEnabled(on);
    ui->bFirmUpdate->setEnabled(on);
}

void TMainForm::EnableConnectButton(bool on)
{
    ui->bMainConnect->setEnabled(on);
}

QString TMainForm::HexDigitText(std::uint8_t value)
{
    return FromStd(::HexDigitText(value));
}

QString TMainForm::HexByteText(std::uint8_t value)
{
    return FromStd(::HexByteText(value));
}

void TMainForm::HoldForExchange()
{
    EnableSettingsButtons(false);
    EnableFirmwareButtons(false);
    EnableConnectButton(false);
    Timer1->stop();
}

void TMainForm::ReleaseAfterExchange()
{
    EnableSettingsButtons(true);
    EnableFirmwareButtons(false);
    EnableConnectButton(true);
    Timer1->start();
}

OutputIndex TMainForm::SelectedOutput() const
{
    return ui->rbSetSwitch1->isChecked() ? OutputIndex::First() : OutputIndex::Second();
}

bool TMainForm::AutoRead() const
{
    return ui->cbReadR7TAuto->isChecked();
}

void TMainForm::ShowError(const QString& text)
{
    dialogs.Error(this, LoadStr(5100), text);
}

void TMainForm::ShowErrors(const std::vector<Message>& messages)
{
    for (const Message& m : messages)
        ShowError(MessageText(m));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (PressedByShortcut(watched, event) || ShowMenuBarHint(watched, event))
        return true;
    if (event->type() == QEvent::EnabledChange && HintedWidgets().contains(qobject_cast<QWidget*>(watched)))
        ExplainControls();
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == ui->ImageVelmor || watched == ui->ImageBRX || watched == ui->ImageKL)) {
        ImageVelmorClick();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // A field is left when another control of the window takes the
        // focus. Opening a menu or switching to another window does not leave
        // it, so a value still being typed is not checked then.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        if (watched == ui->eSetSetpoint)
            eSetSetpointExit();
        else if (watched == ui->eSetResetpoint)
            eSetResetpointExit();
        else if (watched == ui->eSetSetDelay)
            eSetSetDelayExit();
        else if (watched == ui->eSetResetDelay)
            eSetResetDelayExit();
        else if (watched == ui->cbSetMode)
            cbSetModeExit();
    }
    return QMainWindow::eventFilter(watched, event);
}
