#include "i18n/LanguageModule.h"

#include "i18n/core/module_check.h"
#include "i18n/core/module_path.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Language modules are a few dozen kilobytes; a far larger file is not one.
constexpr qint64 kMaxModuleBytes = 16 * 1024 * 1024;

// A module loaded from bytes that passed the check; it keeps them, since the
// translator reads them in place for as long as it lives.
class CheckedModule : public QTranslator {
public:
    explicit CheckedModule(QByteArray bytes) : bytes_(std::move(bytes)) {}
    bool Load()
    {
        return load(reinterpret_cast<const uchar*>(bytes_.constData()), static_cast<int>(bytes_.size()));
    }

private:
    QByteArray bytes_;
};

// Loads exactly this file, and only when its structure is sound: Qt trusts
// the offsets inside a module, so a damaged one is treated as missing.
// (Loading from the checked bytes also keeps QTranslator from trying other
// names, such as the file name with ".qm" added or with its "_"/"." parts
// stripped, which for "configurator.EN" would end at the executable itself.)
std::unique_ptr<QTranslator> LoadModuleFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kMaxModuleBytes || !file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray bytes = file.read(kMaxModuleBytes + 1);
    if (bytes.size() > kMaxModuleBytes
        || !IsSoundLanguageModule(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())))
        return nullptr;
    auto module = std::make_unique<CheckedModule>(std::move(bytes));
    if (!module->Load())
        return nullptr;
    return module;
}

// The two-letter language of a module abbreviation ("DEU" -> "de").
QString LanguageOf(const std::string& abbreviation)
{
    return QString::fromStdString(abbreviation.substr(0, 2)).toLower();
}

}  // namespace

void CLanguageModules::FollowToolkitLanguage(const QString& language)
{
    // Qt's own texts (the Yes/No/OK buttons of message boxes, the file
    // dialogs) come from Qt's catalogue of that language when it is
    // installed; English is built into Qt.
    if (language == toolkitLanguage_)
        return;
    toolkitLanguage_ = language;
    if (toolkit_) {
        QCoreApplication::removeTranslator(toolkit_.get());
        toolkit_.reset();
    }
    if (language == QStringLiteral("en"))
        return;
    auto catalogue = std::make_unique<QTranslator>();
    if (catalogue->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(catalogue.get());
        toolkit_ = std::move(catalogue);
    }
}

CLanguageModules& CLanguageModules::Instance()
{
    static CLanguageModules modules;
    return modules;
}

QString CLanguageModules::ExecutablePath() const
{
    return executablePath_.isEmpty() ? QCoreApplication::applicationFilePath() : executablePath_;
}

void CLanguageModules::SetExecutablePath(const QString& path)
{
    executablePath_ = path;
}

QTranslator* CLanguageModules::Load(std::uint32_t localeId)
{
    return LoadAbbreviation(LocaleAbbreviation(localeId));
}

QTranslator* CLanguageModules::LoadForLocaleName(const QString& localeName)
{
    return LoadAbbreviation(LocaleNameAbbreviation(localeName.toStdString()));
}

QTranslator* CLanguageModules::LoadAbbreviation(const std::string& abbreviation)
{
    for (const std::string& candidate : ModuleFileCandidates(ExecutablePath().toStdString(), abbreviation)) {
        const QString file = QString::fromStdString(candidate);
        auto module = LoadModuleFile(file);
        if (!module)
            continue;
        // The new module goes in before the old one comes out, so no text
        // falls back to German in between.
        QCoreApplication::installTranslator(module.get());
        if (current_)
            QCoreApplication::removeTranslator(current_.get());
        current_ = std::move(module);
        currentFile_ = file;
        FollowToolkitLanguage(LanguageOf(abbreviation));
        // Installing and removing queue a language-change event for every
        // window. The windows are re-read in place on purpose instead (the
        // caller decides when), and a late queued event would undo the
        // run-time texts set after that, so the queued ones go.
        QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
        return current_.get();
    }
    return nullptr;
}

void CLanguageModules::Release()
{
    if (current_)
        QCoreApplication::removeTranslator(current_.get());
    FollowToolkitLanguage(QStringLiteral("de"));
    QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
    current_.reset();
    currentFile_.clear();
}

void LoadStartupLanguageModule()
{
    CLanguageModules& modules = CLanguageModules::Instance();
    if (!modules.LoadForLocaleName(QLocale::system().name()))
        modules.FollowToolkitLanguage(QStringLiteral("de"));  // the built-in texts are German
}
