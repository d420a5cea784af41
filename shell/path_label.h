#pragma once
// A label for a file path that wraps anywhere when it is too long for one
// line. A plain word-wrapping label breaks only at spaces, so a long path
// without any would demand its full width and widen the whole window.
#include <QLabel>

class CPathLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of at most `width` pixels; returns the height.
    int Layout(class QTextLayout& layout, int width) const;
};
