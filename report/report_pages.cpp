/*
 * Lays the HTML out in a QTextDocument sized to the writer's page minus room for the note. It then
 * paints the document one page-sized slice per PDF page, with the note in bold at the top of each
 * page.
 */
#include "report/report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

bool PaintReportPages(QPdfWriter& writer, const QString& html, const QString& pageNote)
{
    QTextDocument document;
    // Laid out for the writer, so point sizes come out as points on paper.
    document.documentLayout()->setPaintDevice(&writer);
    QFont font = document.defaultFont();
    font.setPointSizeF(11.0);
    document.setDefaultFont(font);
    document.setHtml(html);

    QFont noteFont = font;
    noteFont.setBold(true);
    const QFontMetricsF noteMetrics(noteFont, &writer);
    // Two note-font lines are reserved, one for the note and one as a gap; with an empty note the
    // text gets the full page.
    const double noteHeight = pageNote.isEmpty() ? 0.0 : 2.0 * noteMetrics.height();
    const QSizeF body(writer.width(), writer.height() - noteHeight);
    document.setPageSize(body);

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        if (!pageNote.isEmpty()) {
            painter.save();
            painter.setFont(noteFont);
            painter.setPen(QColor(0xA0, 0x30, 0x00));
            painter.drawText(QRectF(0, 0, body.width(), noteMetrics.height()), Qt::AlignLeft | Qt::AlignTop,
                             pageNote);
            painter.restore();
        }
        painter.save();
        // The shift places this page's slice under the note. For page 1, the part of the document
        // from one body height to two is drawn starting at noteHeight.
        painter.translate(0, noteHeight - page * body.height());
        document.drawContents(&painter, QRectF(0, page * body.height(), body.width(), body.height()));
        painter.restore();
    }
    // A writer that failed (a full buffer, a closed device) says so only here.
    return painter.end();
}
