#pragma once
// Neutral placeholder pictures for the logos of the main window, drawn at run
// time so they stay sharp at any screen scaling.
#include <QPixmap>
#include <QSize>
#include <QString>

QPixmap DrawPlaceholderLogo(const QString& text, QSize size, qreal devicePixelRatio);
