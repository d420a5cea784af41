/*
 * Draws a logo into a transparent pixmap: a rounded dark panel, a gauge arc with a needle on the
 * left, and the given text wrapped beside it. The pixmap is sized for the device pixel ratio, so
 * drawing in logical coordinates stays sharp.
 */
#include "shell/maker_logo.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

QPixmap DrawPlaceholderLogo(const QString& text, QSize size, qreal devicePixelRatio)
{
    // The pixmap holds size × ratio physical pixels. With the ratio set, the painting below uses
    // logical units: a 200×40 logo at ratio 2 gets 400×80 pixels and is drawn as 200×40.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(1, 1, size.width() - 2, size.height() - 2);
    QPainterPath path;
    path.addRoundedRect(frame, 6, 6);
    p.fillPath(path, QColor(0x2E, 0x4A, 0x62));
    // A small pressure gauge mark on the left.
    const QRectF gauge(8, (size.height() - 28) / 2.0, 28, 28);
    p.setPen(QPen(QColor(0xE8, 0xEE, 0xF2), 2.5));
    // Angles are in sixteenths of a degree. The arc starts at 225° and sweeps 270° clockwise
    // (negative), leaving the gap at the bottom.
    p.drawArc(gauge, 225 * 16, -270 * 16);
    p.drawLine(gauge.center(), gauge.center() + QPointF(8, -7));
    // The name beside it.
    QFont font;
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(gauge.right() + 6, 0, size.width() - gauge.right() - 10, size.height()),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text);
    return pixmap;
}
