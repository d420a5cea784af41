#pragma once
// File dialog filters are written as description and pattern pairs separated
// by vertical bars ("R7T Firmware (*.hex)|*.hex|Alle Dateien (*.*)|*.*").
// Qt's dialogs want "R7T Firmware (*.hex);;Alle Dateien (*.*)".
#include <string>

std::string QtNameFilters(const std::string& pairs);
