#pragma once
// What the window and the command-line tool say about a firmware file: the
// line of a file that failed its check, and the short note the firmware page
// shows under the path of a chosen file.
#include "firmware/core/hex_file_check.h"
#include "session/core/message.h"

// "Firmware-Datei ungültig in Zeile <n>: <reason>.\n" of a file that failed.
Message FirmwareFileFaultText(const HexCheck& check);

// A passed file: its bytes, its address range and its data records; a failed
// one: the line and the reason; one that cannot be opened: that.
Message FirmwareFileNote(const HexCheck& check);
