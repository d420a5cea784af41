#pragma once
// A message of the sensor session in the current language.
#include "session/core/message.h"

#include <QString>

#include <string>

// The string-table texts of the message in the language chosen last, joined
// with its literal pieces by plain concatenation.
QString MessageText(const Message& message);

// The decimal separator of the user's regional settings, which numbers in
// preset files use.
std::string DecimalSeparator();
