/*
 * Wraps the label's text with QTextLayout at word boundaries or anywhere. The same layout routine
 * serves both heightForWidth and paintEvent, so the height the layout reserves matches what is
 * drawn. The preferred width is the whole text on one line; the minimum is about twelve average
 * characters.
 */
#include "shell/path_label.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {
// Narrowest useful width: a few characters per line.
constexpr int kMinimumChars = 12;
} // namespace

int CPathLabel::Layout(QTextLayout& layout, int width) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    // The line width is kept at least 1 pixel even when the width is smaller than both margins.
    const int lineWidth = std::max(1, width - 2 * margin());
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(margin(), margin() + y));
        y += line.height();
    }
    layout.endLayout();
    // The summed line heights are rounded up, then the margins are added above and below. For
    // example, three lines of 17.2 give 51.6, so 52 plus the margins.
    return static_cast<int>(std::ceil(y)) + 2 * margin();
}

QSize CPathLabel::sizeHint() const
{
    // As wide as the text on one line; the layout gives what it can spare.
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * margin() + 1, metrics.height() + 2 * margin()};
}

QSize CPathLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const int width = metrics.averageCharWidth() * kMinimumChars + 2 * margin();
    // Capped at the preferred width, so a short path never asks for more than its single line.
    return {std::min(width, sizeHint().width()), metrics.height() + 2 * margin()};
}

int CPathLabel::heightForWidth(int width) const
{
    QTextLayout layout;
    return Layout(layout, width);
}

void CPathLabel::paintEvent(QPaintEvent*)
{
    QTextLayout layout;
    // The text is laid out anew at every paint, for the current contents width.
    Layout(layout, contentsRect().width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, contentsRect().topLeft());
}
