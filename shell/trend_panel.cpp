/*
 * Wraps the trend picture in a titled box with a span choice, a pause toggle and two export
 * buttons. Every sample goes into the buffer, and each Redraw cuts a window out of it and hands it
 * to the plot as a scene. The window ends at the newest sample or, while paused, at the time pause
 * was pressed. The exports read that scene back from the plot, so a file holds exactly the window
 * on screen.
 */
#include "shell/trend_panel.h"

#include "i18n/string_table.h"
#include "session/core/pressure.h"
#include "shell/dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The order must match the choice's entries, which SetTexts builds from this array; SpanMinutes
// clamps the index to its three entries.
constexpr int kSpans[] = {1, 5, 15};  // minutes
constexpr std::int64_t kMinuteUs = 60LL * 1000 * 1000;
} // namespace

CTrendPanel::CTrendPanel(QWidget* parent) : QGroupBox(parent)
{
    spanChoice = new QComboBox(this);
    spanChoice->setObjectName(QStringLiteral("cbTrendSpan"));
    pauseButton = new QPushButton(this);
    pauseButton->setObjectName(QStringLiteral("bTrendPause"));
    pauseButton->setCheckable(true);
    csvButton = new QPushButton(this);
    csvButton->setObjectName(QStringLiteral("bTrendCsv"));
    pngButton = new QPushButton(this);
    pngButton->setObjectName(QStringLiteral("bTrendPng"));
    plot_ = new CTrendPlot(this);

    // The view's controls above the picture, the exports below it, so the
    // panel stays narrow enough for a small screen.
    auto* view = new QHBoxLayout;
    view->addWidget(spanChoice);
    view->addWidget(pauseButton);
    view->addStretch(1);
    auto* exports = new QHBoxLayout;
    exports->addStretch(1);
    exports->addWidget(csvButton);
    exports->addWidget(pngButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(view);
    // Stretch 1: the picture takes any height the box gets beyond the two rows of buttons.
    layout->addWidget(plot_, 1);
    layout->addLayout(exports);

    SetTexts();
    spanChoice->setCurrentIndex(0);
    // Connected only after the entries exist and the first is chosen, so building the choice
    // triggers no redraw; the one Redraw below draws the first, still empty, picture.
    connect(spanChoice, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
    connect(pauseButton, &QPushButton::toggled, this, [this](bool on) { TogglePause(on); });
    connect(csvButton, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(pngButton, &QPushButton::clicked, this, [this] { ExportPng(); });
    Redraw();
}

void CTrendPanel::SetTexts()
{
    setTitle(tr("Druckverlauf"));
    // The choice is remembered before clear() drops it; on the first call it is -1 and becomes 0.
    // Any redraw the changing index triggers meanwhile still gets a valid span from the clamp in
    // SpanMinutes.
    const int chosen = spanChoice->currentIndex();
    spanChoice->clear();
    for (int minutes : kSpans)
        spanChoice->addItem(tr("Letzte %1 min").arg(minutes));
    spanChoice->setCurrentIndex(std::max(0, chosen));
    pauseButton->setText(tr("Anhalten"));
    pauseButton->setToolTip(tr("Hält das Bild an; aufgezeichnet wird weiter."));
    csvButton->setText(tr("CSV..."));
    csvButton->setToolTip(tr("Die gezeigten Werte als CSV-Datei speichern"));
    pngButton->setText(tr("Bild..."));
    pngButton->setToolTip(tr("Das Bild als PNG-Datei speichern"));
}

void CTrendPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        // Repaints the plot, whose own texts are translated each time it paints.
        Redraw();
    }
    QGroupBox::changeEvent(event);
}

int CTrendPanel::SpanMinutes() const
{
    // An empty choice reports -1, which gives the first span.
    return kSpans[std::clamp(spanChoice->currentIndex(), 0, 2)];
}

void CTrendPanel::Add(const TrendSample& sample)
{
    // Stored even while paused, so resuming shows what came in meanwhile.
    buffer_.Add(sample);
    if (!Paused())
        Redraw();
}

void CTrendPanel::MarkDisconnected(std::int64_t timeUs)
{
    buffer_.MarkDisconnected(timeUs);
    Redraw();
}

void CTrendPanel::SetContext(PressureUnit unit, const std::optional<TrendLimits>& limits)
{
    unit_ = unit;
    // A missing value keeps the last known limits, so the scale and the lines stay when the sensor
    // goes away.
    if (limits)
        limits_ = limits;
    Redraw();
}

void CTrendPanel::TogglePause(bool on)
{
    if (on)
        pausedAt_ = buffer_.LatestUs().value_or(0);
    else
        pausedAt_.reset();
    Redraw();
}

void CTrendPanel::Redraw()
{
    TrendScene scene;
    // Example: 5 minutes shown and the newest sample at 600 000 000 µs give a window from 300 000
    // 000 to 600 000 000 µs.
    scene.toUs = pausedAt_ ? *pausedAt_ : buffer_.LatestUs().value_or(0);
    scene.fromUs = scene.toUs - SpanMinutes() * kMinuteUs;
    scene.samples = buffer_.Between(scene.fromUs, scene.toUs);
    scene.gaps = FindGaps(scene.samples);
    scene.disconnections = buffer_.Disconnections();
    scene.unit = QString::fromLatin1(UnitName(unit_));
    scene.fromBar = ConversionBetween(PressureUnit::Bar, unit_);
    scene.limits = limits_;
    // Without limits one decimal.
    scene.decimals = limits_ ? DecimalsForRange(limits_->rangeMinBar, limits_->rangeMaxBar) : 1;
    scene.paused = Paused();
    plot_->SetScene(std::move(scene));
}

bool CTrendPanel::WriteCsv(const QString& path) const
{
    // The plot's scene, so the file holds the same window and samples as the picture, frozen too
    // while paused.
    const TrendScene& s = Scene();
    const TrendCsvColumns header{tr("Zeit [s]").toStdString(), tr("Druck [%1]").arg(s.unit).toStdString(),
                                 tr("Schaltausgang 1").toStdString(), tr("Schaltausgang 2").toStdString()};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The time counts from the first sample shown.
    const std::int64_t origin = s.samples.empty() ? s.fromUs : s.samples.front().timeUs;
    const std::string text = TrendCsv(s.samples, origin, s.fromBar, s.decimals, header);
    // True only when every byte was written.
    return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

bool CTrendPanel::WritePng(const QString& path) const
{
    // The widget is rendered at its current size.
    return plot_->grab().save(path, "PNG");
}

void CTrendPanel::ExportCsv()
{
    // Without dialogs set the button does nothing.
    if (!dialogs_)
        return;
    FileDialogOptions options;
    options.caption = tr("Druckverlauf als CSV speichern");
    options.filter = tr("CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*");
    options.defaultSuffix = QStringLiteral("csv");
    const QString path = dialogs_->SaveFile(window(), options);
    // An empty path is a cancelled dialog and reports nothing.
    if (!path.isEmpty() && !WriteCsv(path))
        ReportWriteFailure(path);
}

void CTrendPanel::ExportPng()
{
    if (!dialogs_)
        return;
    FileDialogOptions options;
    options.caption = tr("Druckverlauf als Bild speichern");
    options.filter = tr("PNG-Bild (*.png)|*.png|Alle Dateien (*.*)|*.*");
    options.defaultSuffix = QStringLiteral("png");
    const QString path = dialogs_->SaveFile(window(), options);
    if (!path.isEmpty() && !WritePng(path))
        ReportWriteFailure(path);
}

void CTrendPanel::ReportWriteFailure(const QString& path)
{
    // Only reached from the exports, after they checked that dialogs_ is set.
    dialogs_->Error(window(), LoadStr(5100), tr("Die Datei %1 konnte nicht geschrieben werden.").arg(path));
}
