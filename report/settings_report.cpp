/*
 * Make turns a sensor's data into the text fields of a SettingsReport, and Html builds the report
 * page from those fields. WritePdf paints that page into an in-memory PDF through
 * PaintReportPages, adding a simulated-sensor note when the report is flagged. It then stores the
 * PDF with ReplaceFileAtomically. Outputs that are missing or have no mode are marked unavailable
 * and get a single mode row. ProposedFileName suggests a file name from the serial number and a
 * date.
 */
#include "report/settings_report.h"

#include "about/core/program_version.h"
#include "report/report_pages.h"
#include "i18n/string_table.h"
#include "session/core/pressure.h"
#include "session/core/sensor_session.h"
#include "session/core/sensor_identity.h"
#include "session/core/switch_block.h"
#include "shell/core/small_file.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>

namespace {

QString Row(const QString& name, const QString& value)
{
    // Both cells are HTML-escaped, so names and values holding < or & show as text.
    return QStringLiteral("<tr><td width=\"45%\">%1</td><td><b>%2</b></td></tr>")
        .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
}

} // namespace

SettingsReport CSettingsReport::Make(const t_R7TDATA& data, PressureUnit displayed, int decimals, const QDateTime& at)
{
    const QString unit = QString::fromLatin1(UnitName(displayed));
    // The mode list's entries after its empty first one.
    const QString modes[] = {tr("Hysteresefunktion, Schließer"), tr("Hysteresefunktion, Öffner"),
                             tr("Fensterfunktion, Schließer"), tr("Fensterfunktion, Öffner")};
    SettingsReport r;
    r.programVersion = QString::fromLatin1(kProgramFileVersion);
    r.createdAt = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    r.sensorType = QString::fromStdString(TypeCodeText(data.deviceType));
    r.serialNumber = QString::fromStdString(data.serialText);
    r.firmwareVersion = QString::fromStdString(VersionText(data.firmwareVersion));
    r.range = QString::fromStdString(RangeText({data.rangeMin, data.rangeMax}, decimals, RangeSpelling::AtConnect))
              + QStringLiteral(" ") + unit;
    r.unit = unit;
    for (const OutputIndex o : kOutputs) {
        const RawSwitchSettings& raw = data.rawSettings[o.Slot()];
        ReportOutput& out = r.outputs[o.Slot()];
        // An output counts only if its raw mode is set and the device type has that output;
        // otherwise its other fields stay empty.
        out.available = raw.mode != kNoMode && DeviceHasOutput(data.deviceType, o);
        if (!out.available)
            continue;
        const SwitchSettings s = RawToSettings(raw, data.rangeMin, data.rangeMax, data.rawMin, data.rawMax);
        const bool window = IsWindowMode(s.mode);
        const int entry = ModeListIndex(s.mode);
        // ModeListIndex 0 is the list's empty first entry, so entry 1 maps to modes[0]. An index
        // of 0 or below shows the text of LoadStr(5370).
        out.mode = entry > 0 ? modes[entry - 1] : LoadStr(5370);
        // The page's captions of the window points are half English; the
        // report names them in the report's language.
        out.switchPointName = window ? tr("Fenster oben") : LoadStr(5570);
        out.resetPointName = window ? tr("Fenster unten") : LoadStr(5580);
        // A value the page would leave empty stays empty here, without its unit.
        const auto withUnit = [](const std::string& text, const QString& unitText) {
            // An empty formatted value gives an empty QString rather than a unit on its own.
            return text.empty() ? QString() : QString::fromStdString(text) + QStringLiteral(" ") + unitText;
        };
        const auto point = [&](double v) { return withUnit(FormatPoint(v, decimals), unit); };
        const auto delay = [&](std::uint16_t ms) {
            return withUnit(SensorSession::DelayText(ms), QStringLiteral("ms"));
        };
        out.switchPoint = point(s.switchPoint);
        out.resetPoint = point(s.resetPoint);
        out.switchDelay = delay(s.switchDelay);
        out.resetDelay = delay(s.resetDelay);
    }
    return r;
}

QString CSettingsReport::Html(const SettingsReport& r)
{
    // The title is escaped after the product name is joined in, so the name shows as text.
    QString html = QStringLiteral("<h2>%1</h2>").arg(tr("%1 Einstellungsbericht").arg(kProductName).toHtmlEscaped());
    html += QStringLiteral("<table cellpadding=\"3\" width=\"100%\">");
    html += Row(tr("Sensortyp"), r.sensorType);
    html += Row(tr("Seriennummer"), r.serialNumber);
    html += Row(tr("Firmwareversion"), r.firmwareVersion);
    html += Row(tr("Druckbereich"), r.range);
    html += Row(tr("Einheit"), r.unit);
    html += Row(tr("Erstellt am"), r.createdAt);
    html += Row(tr("Programmversion"), r.programVersion);
    html += QStringLiteral("</table>");
    // Outputs are numbered from 1 in the headings.
    for (std::size_t o = 0; o < r.outputs.size(); ++o) {
        const ReportOutput& out = r.outputs[o];
        html += QStringLiteral("<h3>%1</h3><table cellpadding=\"3\" width=\"100%\">")
                    .arg(tr("Schaltausgang %1").arg(o + 1).toHtmlEscaped());
        if (!out.available) {
            // The text is trimmed so that spaces around it do not reach the cell.
            html += Row(tr("Modus"), LoadStr(5560).trimmed());
        } else {
            html += Row(tr("Modus"), out.mode);
            html += Row(out.switchPointName, out.switchPoint);
            html += Row(out.resetPointName, out.resetPoint);
            html += Row(tr("Schaltverzögerungszeit"), out.switchDelay);
            html += Row(tr("Rückschaltverzögerungszeit"), out.resetDelay);
        }
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("<p><small>%1</small></p>")
                .arg(tr("Die Werte wurden beim Erstellen des Berichts aus dem Sensor gelesen.").toHtmlEscaped());
    return html;
}

bool CSettingsReport::WritePdf(const SettingsReport& report, const QString& path, QString* reason)
{
    // The PDF is made in memory and checked whole; only then does it replace
    // the file (written beside it, synced, renamed), so a full disk or a kill
    // leaves the old report as it was.
    QByteArray pdf;
    {
        // The inner scope destroys the writer and the buffer before pdf is inspected.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(tr("%1 Einstellungsbericht").arg(kProductName));
        writer.setCreator(QStringLiteral("ZORM42 Configurator ") + report.programVersion);
        if (!PaintReportPages(writer, Html(report), report.simulated ? SimulatedNote() : QString()))
            return false;
    }
    // A PDF without its header or its final %%EOF marker (trailing whitespace allowed) is not
    // written. This case and a painting failure return false without setting reason.
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        return false;
    std::string why;
    // The path is encoded with the file system's encoding for the std::string call. Only that
    // call's failure text fills reason, decoded as local 8-bit.
    if (ReplaceFileAtomically(QFile::encodeName(path).toStdString(), pdf.toStdString(), &why))
        return true;
    if (reason)
        *reason = QString::fromLocal8Bit(why.c_str());
    return false;
}

QString CSettingsReport::WriteFailedText(const QString& path)
{
    return tr("Der Bericht konnte nicht gespeichert werden:\n%1").arg(path);
}

QString CSettingsReport::SimulatedNote()
{
    return tr("Simulierter Sensor – kein echtes Gerät");
}

QString CSettingsReport::ProposedFileName(const QString& serialNumber, const QDate& date)
{
    QString name = serialNumber.trimmed();
    // Every character other than a letter, digit, dot, dash or underscore becomes an underscore.
    // So " AB 12/3 " becomes "AB_12_3", and the file name is "AB_12_3_" followed by the yyyy-MM-dd
    // date and ".pdf".
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_')))
            c = QLatin1Char('_');
    // A serial number that is empty after trimming gives the product name instead.
    if (name.isEmpty())
        name = kProductName;
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');  // not a hidden file
    return name + QLatin1Char('_') + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}
