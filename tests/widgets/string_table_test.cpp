// The message table: every identifier has its German text built in, and the
// English module the build places beside the program translates each one,
// so no message falls back to German after a switch to English.
#include "i18n/string_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString BuiltEnglishModule()
{
    const QFileInfo exe(QStringLiteral(ZORM42_EXE_PATH));
    return exe.dir().filePath(exe.completeBaseName() + QStringLiteral(".ENG"));
}

TEST(StringTable, EveryIdentifierInGermanAndEnglish)
{
    ASSERT_GT(StringTableSize(), 0);
    EXPECT_EQ(StringTableId(0), 5100);
    EXPECT_EQ(StringTableId(StringTableSize() - 1), 6010);
    EXPECT_EQ(StringTableId(StringTableSize()), 0);
    EXPECT_EQ(LoadStr(5101), "");  // not in the table

    QMap<int, QString> german;
    for (int i = 0; i < StringTableSize(); ++i) {
        const int id = StringTableId(i);
        if (i > 0) {
            EXPECT_LT(StringTableId(i - 1), id) << "ascending, each once";
        }
        german[id] = LoadStr(id);
        // 5650 has no German words; a language module may supply some.
        EXPECT_EQ(german[id].isEmpty(), id == 5650) << id;
    }

    QTranslator english;
    ASSERT_TRUE(english.load(BuiltEnglishModule())) << BuiltEnglishModule().toStdString();
    QCoreApplication::installTranslator(&english);
    const QRegularExpression words(QStringLiteral("\\p{L}"));
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        const QString text = LoadStr(it.key());
        EXPECT_FALSE(text.isEmpty()) << it.key();
        // A text with words that reads the same as the German one was not translated.
        if (it.value().contains(words)) {
            EXPECT_NE(text, it.value()) << it.key();
        }
    }
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(LoadStr(5100), "Fehler");
}

} // namespace
