// "Schreibe Einstellungen": checks, conversion to counts, write and commit.
#include "shell/Main.h"

#include "i18n/string_table.h"
#include "session/core/write_check.h"
#include "shell/busy_cursor.h"
#include "shell/status_feedback.h"
#include "ui_Main.h"

namespace {

// The two point names of the messages, by the switching function held for
// the output.
QString PointNameA(bool window)
{
    return LoadStr(window ? 5590 : 5570);
}

QString PointNameB(bool window)
{
    return LoadStr(window ? 5600 : 5580);
}

// Plain concatenations of string-table texts, the product name and literal
// pieces; nothing goes through a formatting function ("%" in 5411 is text).
QString WriteMessageText(const WriteMessage& m)
{
    const QString& p = kProductName;
    const QString a = PointNameA(m.windowNames);
    const QString b = PointNameB(m.windowNames);
    switch (m.id) {
    case WriteMessageId::FillAllFields:
        return LoadStr(5390);
    case WriteMessageId::ReadFailed:
        return LoadStr(5230) + p + QStringLiteral(".");
    case WriteMessageId::OutputUnavailable:
        return LoadStr(5640) + LoadStr(5560);
    case WriteMessageId::NotNumeric:
        return QString::fromStdString(m.fieldText) + LoadStr(5540) + p + LoadStr(5401);
    case WriteMessageId::OutOfRange:
        return a + QStringLiteral("/") + b + LoadStr(5400) + p + LoadStr(5401);
    case WriteMessageId::SwitchBelowReset:
        return a + LoadStr(5510) + b + LoadStr(5511) + p + LoadStr(5401);
    case WriteMessageId::DistanceTooSmall:
        return LoadStr(5410) + a + QStringLiteral(" - ") + b + LoadStr(5411) + p + LoadStr(5401);
    case WriteMessageId::DelayOutOfRange:
        return LoadStr(5420) + p + LoadStr(5401);
    case WriteMessageId::InvalidMode:
        return LoadStr(5370);
    case WriteMessageId::WriteFailed:
        return LoadStr(5430) + p + QStringLiteral(".");
    case WriteMessageId::ChecksumFailed:
        return LoadStr(5440);
    }
    return QString();
}

} // namespace

void TMainForm::bSetWriteClick()
{
    WriteFields fields;
    fields.setpoint = ui->eSetSetpoint->text().toStdString();
    fields.resetpoint = ui->eSetResetpoint->text().toStdString();
    fields.setDelay = ui->eSetSetDelay->text().toStdString();
    fields.resetDelay = ui->eSetResetDelay->text().toStdString();
    fields.modeText = ui->cbSetMode->currentText().toStdString();
    fields.modeEntry = ui->cbSetMode->currentIndex();
    if (!AllFieldsFilled(fields)) {
        ShowError(WriteMessageText({WriteMessageId::FillAllFields, {}, false}));
        return;
    }

    BusyCursor busy;
    HoldForExchange();

    const int o = SelectedOutput();
    if (ReadOutputBlock(o) != 0) {
        ShowError(WriteMessageText({WriteMessageId::ReadFailed, {}, false}));
    } else {
        WriteContext ctx;
        ctx.output = o;
        ctx.deviceType = r7tData.deviceType;
        ctx.justRead = r7tData.rawSettings[static_cast<std::size_t>(o)];
        ctx.storedMode = settings[static_cast<std::size_t>(o)].mode;
        ctx.rangeMin = r7tData.rangeMin;
        ctx.rangeMax = r7tData.rangeMax;
        ctx.rawMin = r7tData.rawMin;
        ctx.rawMax = r7tData.rawMax;
        const WriteCheckResult check = CheckWrite(fields, ctx);
        for (const WriteMessage& m : check.messages)
            ShowError(WriteMessageText(m));
        if (check.Passed()) {
            // Stored before the write, so the values stay even if it fails.
            settings[static_cast<std::size_t>(o)] = check.accepted;
            SettingsToRaw(o);
            if (WriteOutputSettings(o) != 0)
                ShowError(WriteMessageText({WriteMessageId::WriteFailed, {}, false}));
            else if (comDs.UpdateChecksum(0) != 0)
                ShowError(WriteMessageText({WriteMessageId::ChecksumFailed, {}, false}));
            else {
                ShowOutputSettings(o);
                statusFeedback->Written(o);
            }
        }
    }

    ReleaseAfterExchange();
}

void TMainForm::SettingsToRaw(int output)
{
    const auto i = static_cast<std::size_t>(output);
    ::SettingsToRaw(settings[i], r7tData.rangeMin, r7tData.rangeMax, r7tData.rawMin,
                    r7tData.rawMax, r7tData.rawSettings[i]);
}

std::uint16_t TMainForm::WriteOutputSettings(int output)
{
    const RawSwitchSettings& raw = r7tData.rawSettings[static_cast<std::size_t>(output)];
    std::uint16_t rc = comDs.WriteSwitchSettings(output, raw.mode, raw.switchPoint, raw.resetPoint,
                                                 raw.switchDelay, raw.resetDelay);
    if (rc == 0)
        rc = comDs.UpdateChecksum(0);
    return rc;
}
