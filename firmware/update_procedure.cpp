// The firmware page: choosing the HEX file and running the update through
// the bootloader, with a running status log and a progress bar.
#include "shell/Main.h"

#include "clock/clock.h"
#include "firmware/core/revision_text.h"
#include "firmware/update_guard.h"
#include "i18n/string_table.h"
#include "shell/busy_cursor.h"

#include "ui_Main.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <optional>

namespace {

constexpr std::uint32_t kFirstBaud = 1200;
constexpr std::uint32_t kSecondBaud = 4800;
constexpr int kProgressSteps = 1000;

// Repaints the window. User input that arrives meanwhile is dropped by the
// update's input guard.
void Repaint()
{
    QCoreApplication::processEvents();
}

// Reads the bootloader's information; on success the revision as the log
// shows it. The part name is read but not shown.
std::uint16_t ReadBootloaderVersionText(CFlashloader& flashloader, QString& versionText)
{
    std::string partName;
    const std::uint16_t result = flashloader.ReadBootloaderInfo(partName);
    if (result == flash_code::Ok)
        versionText = QString::fromStdString(BootloaderRevisionText(flashloader.BootloaderRevision()));
    return result;
}

} // namespace

void TMainForm::bFirmChooseClick()
{
    odFirmware.directory = firmwareFile;
    const QString chosen = dialogs.OpenFile(this, odFirmware);
    if (chosen.isEmpty())
        return;
    firmwareFile = chosen;
    ui->lFirmPath->setText(firmwareFile);
}

void TMainForm::bFirmUpdateClick()
{
    QTextEdit* log = ui->reFirmStatus;
    const auto addLog = [log](const QString& piece) {
        log->setPlainText(log->toPlainText() + piece);
        log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
    };

    const CUpdateInputGuard guard(this, [this] { ShowCloseRefused(); });
    log->clear();
    ui->pbFirmProgress->setRange(0, kProgressSteps);
    ui->pbFirmProgress->setValue(0);

    EnableSettingsButtons(false);
    EnableFirmwareButtons(false);
    EnableConnectButton(false);
    std::optional<BusyCursor> busy;
    busy.emplace();
    Repaint();
    ui->Sprache1->setEnabled(false);

    if (connected == 1) {
        EndSession();
        // Ending the session hands these back; the update still runs.
        ui->Sprache1->setEnabled(false);
        EnableFirmwareButtons(false);
        EnableConnectButton(false);
        EnableSettingsButtons(false);
    }

    // Reaching the bootloader: at 1200 baud, and only when the adapter opened
    // but nothing answered, once more at 4800 baud.
    std::uint16_t result = flashloader.Open(kAdapterDescription, kFirstBaud);
    if (result != flash_code::Ok) {
        addLog(LoadStr(5270));
    } else {
        result = flashloader.EnterBootloader(0);
        if (result != flash_code::Ok) {
            flashloader.LeaveBootloader();
            clock.SleepMs(100);
            result = flashloader.Open(kAdapterDescription, kSecondBaud);
            if (result != flash_code::Ok)
                addLog(LoadStr(5270));
            else
                result = flashloader.EnterBootloader(0);
        }
    }
    bool ok = result == flash_code::Ok;
    if (ok)
        addLog(LoadStr(5280) + kProductName + LoadStr(5281));
    else
        addLog(LoadStr(5290) + kProductName + LoadStr(5291));
    Repaint();

    if (ok) {
        QString versionText;
        if (ReadBootloaderVersionText(flashloader, versionText) == flash_code::Ok) {
            addLog(LoadStr(5550) + versionText + QStringLiteral("\n"));
        } else {
            addLog(LoadStr(5230) + kProductName + QStringLiteral(".\n"));
            ok = false;
        }
    }

    Repaint();
    clock.SleepMs(100);

    if (ok) {
        addLog(LoadStr(5300) + kProductName + LoadStr(5301));
        Repaint();
        const auto progress = [this](std::uint64_t done, std::uint64_t total) {
            const std::uint64_t steps = total == 0 ? kProgressSteps : done * kProgressSteps / total;
            ui->pbFirmProgress->setValue(static_cast<int>(std::min<std::uint64_t>(steps, kProgressSteps)));
            Repaint();
        };
        result = flashloader.ProgramHexFile(firmwareFile.toUtf8().toStdString(), progress);
        clock.SleepMs(500);
        switch (result) {
        case flash_code::Ok:
            // Records after the final block are not read; the file has gone out.
            ui->pbFirmProgress->setValue(kProgressSteps);
            addLog(LoadStr(5310) + kProductName + LoadStr(5281));
            break;
        case flash_code::NotAcknowledged:
            addLog(LoadStr(5330));
            break;
        case flash_code::CrcMismatch:
            addLog(LoadStr(5320));
            break;
        case flash_code::FileUnreadable:
            addLog(LoadStr(5340));
            break;
        default:
            addLog(LoadStr(5350));
            break;
        }
    }

    Repaint();
    flashloader.LeaveBootloader();
    addLog(LoadStr(5360));

    // The last input of the run is dropped too, while the controls are
    // still disabled.
    QCoreApplication::processEvents();

    ui->Sprache1->setEnabled(true);
    busy.reset();
    EnableFirmwareButtons(true);
    EnableConnectButton(true);
}
