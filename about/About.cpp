#include "about/About.h"

#include "ui_About.h"

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TAboutForm>()), versionInfo_(nullptr), versionLookup_(nullptr)
{
    ui->setupUi(this);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::UpdateTexts() {}

void TAboutForm::SetApplicationName(const QString& name)
{
    appName = name;
}

QString TAboutForm::VersionValue(const QString&)
{
    return {};
}

void TAboutForm::UseVersionInfo(const CVersionInfo* info, CVersionLookup* lookup)
{
    versionInfo_ = info;
    versionLookup_ = lookup;
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void TAboutForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
}

void TAboutForm::bAboutOkClick()
{
    accept();
}

void TAboutForm::lCopyrightClick() {}
