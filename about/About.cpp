/*
 * Shows the About dialog and fills it at run time: the application name that the caller sets, a
 * version line built from the program's version information, and a maker's notice that opens the
 * maker's web address when left-clicked. The constructor sets up the generated form and uses the
 * program-wide version information and lookup record; UseVersionInfo can swap both out before
 * UpdateTexts reads them. ApplyRunTimeTexts is the one place that writes the composed texts.
 * UpdateTexts, changeEvent and showEvent all reach it, so those texts stay correct after a
 * language change.
 */
#include "about/About.h"

#include "about/core/version_info.h"
#include "i18n/string_table.h"
#include "shell/maker.h"

#include "ui_About.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QUrl>

// CustomizeWindowHint drops the default title-bar buttons, so only the title, system menu and
// close button listed here remain.
TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAboutForm>()),
      versionInfo_(&ProgramVersionInfo()),
      versionLookup_(&ProgramVersionLookup())
{
    ui->setupUi(this);
    // The size is fixed, so the layout from the form file does not stretch.
    setFixedSize(389, 133);

    QFont nameFont = ui->lAppName->font();
    nameFont.setPixelSize(24);
    nameFont.setBold(true);
    ui->lAppName->setFont(nameFont);

    ui->lCopyright->setCursor(Qt::PointingHandCursor);
    // The label has no click signal of its own, so its mouse events go through eventFilter.
    ui->lCopyright->installEventFilter(this);
    connect(ui->bAboutOk, &QPushButton::clicked, this, &TAboutForm::bAboutOkClick);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::UpdateTexts()
{
    // Without version information the version line keeps what it had
    // (nothing on first use).
    if (versionInfo_ != nullptr && versionInfo_->Size() != 0)
        versionText = QString::fromStdString(ReformatFileVersion(VersionValue(QStringLiteral("FileVersion")).toStdString()));
    // Runs even when the version was not reformatted, so the caption, maker's notice and name
    // still follow the current language.
    ApplyRunTimeTexts();
}

void TAboutForm::ApplyRunTimeTexts()
{
    setWindowTitle(LoadStr(6000));
    ui->lVersion->setText(tr("Version ") + versionText);
    const QString maker = QString::fromUtf8(kMakerName);
    // An empty maker name clears the notice completely, rather than showing the notice text with
    // nothing after it.
    ui->lCopyright->setText(maker.isEmpty() ? QString() : LoadStr(6010) + maker);
    ui->lAppName->setText(appName);
}

void TAboutForm::SetApplicationName(const QString& name)
{
    appName = name;
    ui->lAppName->setText(appName);
}

QString TAboutForm::VersionValue(const QString& entryName)
{
    if (versionInfo_ == nullptr || versionLookup_ == nullptr)
        return {};
    // The lookup keeps the translation key from its first call, so later calls reuse that key even
    // if the information was replaced afterwards.
    return QString::fromStdString(versionLookup_->VersionValue(*versionInfo_, entryName.toStdString()));
}

void TAboutForm::UseVersionInfo(const CVersionInfo* info, CVersionLookup* lookup)
{
    versionInfo_ = info;
    versionLookup_ = lookup;
}

void TAboutForm::showEvent(QShowEvent* event)
{
    // The name is written again on every show, so a name set while the dialog was hidden always
    // appears.
    ui->lAppName->setText(appName);
    QDialog::showEvent(event);
}

void TAboutForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts come back from the new language; the texts
        // composed at run time follow it at once, not only at the next show.
        ui->retranslateUi(this);
        ApplyRunTimeTexts();
    }
    QDialog::changeEvent(event);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lCopyright && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lCopyrightClick();
        // Returning true consumes the release, so the label does not handle it again.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::bAboutOkClick()
{
    accept();
}

void TAboutForm::lCopyrightClick()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(kMakerUrl)));
}
