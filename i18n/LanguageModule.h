#pragma once
// The program's record of the language module that serves its translated
// texts. The built-in texts are German; a module is a compiled translation
// catalogue beside the executable, named after it with the language
// abbreviation as extension (see i18n/core/module_path.h).
#include <QString>

#include <cstdint>
#include <memory>

class QTranslator;

class CLanguageModules {
public:
    static CLanguageModules& Instance();

    // The executable whose name the module files follow. By default the
    // running program; tests point it elsewhere.
    QString ExecutablePath() const;
    void SetExecutablePath(const QString& path);

    // Loads the module of a locale (full abbreviation first, then its first
    // two letters). On success the module becomes the source of all
    // translated texts and the module it replaces is released; the result
    // is the new module. Without a module file nothing changes and the
    // result is null.
    QTranslator* Load(std::uint32_t localeId);
    // The same for a locale name as the system reports it ("de_DE").
    QTranslator* LoadForLocaleName(const QString& localeName);

    // The module now serving the texts; null while the built-in German
    // texts serve.
    QTranslator* Current() const { return current_.get(); }
    // The file the current module came from; empty when none.
    QString CurrentFile() const { return currentFile_; }
    // Returns to the built-in texts (used at program end and by tests).
    void Release();
    // Makes Qt's own dialog texts follow the interface language ("de", "en").
    void FollowToolkitLanguage(const QString& language);

private:
    CLanguageModules() = default;
    QTranslator* LoadAbbreviation(const std::string& abbreviation);

    QString executablePath_;
    std::unique_ptr<QTranslator> current_;
    QString currentFile_;
    std::unique_ptr<QTranslator> toolkit_;
    QString toolkitLanguage_;
};

// Start-up: the module for the user's locale by the same file-name rule;
// the built-in German texts when there is none.
void LoadStartupLanguageModule();
