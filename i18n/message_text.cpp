/*
 * Joins a message's pieces into display text: a nonzero id selects a string-table text, and zero
 * selects the literal text.
 */
#include "i18n/message_text.h"

#include "i18n/string_table.h"

#include <QLocale>

QString MessageText(const Message& message)
{
    QString text;
    for (const MessagePiece& piece : message.pieces)
        text += piece.id != 0 ? LoadStr(piece.id) : QString::fromStdString(piece.text);
    return text;
}

std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}
