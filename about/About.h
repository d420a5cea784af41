#pragma once
// The About dialog: application name, program version from the executable's
// version information, and the maker's notice that opens the maker's web site.
#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TAboutForm;
}
class CVersionInfo;
class CVersionLookup;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

    // Fills caption, version line and maker's notice in the current language.
    // Called every time just before the dialog is shown.
    void UpdateTexts();
    // The name shown in large letters; the main window sets it to its caption.
    void SetApplicationName(const QString& name);
    // The formatted version ("1.06r1"); empty until the first UpdateTexts
    // that found version information.
    QString VersionText() const { return versionText; }
    // One entry of the executable's version strings, or "".
    QString VersionValue(const QString& entryName);

    // Lets a test replace the executable's version information and the
    // run's translation key record. Both must outlive the dialog; a null
    // info stands for an executable without version information.
    void UseVersionInfo(const CVersionInfo* info, CVersionLookup* lookup);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void bAboutOkClick();
    void lCopyrightClick();

private:
    // Caption, version line, maker's notice and application name in the
    // current language, from what the dialog holds now.
    void ApplyRunTimeTexts();

    std::unique_ptr<Ui::TAboutForm> ui;
    QString versionText;
    QString appName;
    const CVersionInfo* versionInfo_;
    CVersionLookup* versionLookup_;
};
