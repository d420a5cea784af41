#pragma once
// The program's messages, fetched by their fixed identifiers (5100 ... 6010).
// German is built in; another language comes from the loaded translation
// module, looked up at the moment a text is shown, so a message always
// follows the language chosen last.
#include "session/core/message.h"

#include <QString>

// The product name that the messages join in by plain concatenation.
inline const QString kProductName = QString::fromLatin1(kProductNameText);

// The text of one identifier in the current language. An identifier the
// table does not hold gives "", as does 5650, which has no German text (a
// language module may supply one).
QString LoadStr(int id);

// Every identifier of the table, ascending (for tests and tools).
int StringTableSize();
int StringTableId(int index);
