#include "i18n/string_table.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// The translation context of every entry; the identifier is the
// disambiguation, so two identifiers with the same German text (there are
// none today) would still be translated separately.
constexpr const char* kContext = "StringTable";

struct Text {
    const char* source;
    const char* comment;  // the identifier as text
};

struct Entry {
    int id;
    Text text;
};

// A text without German wording still needs a source text for the
// translation tools; this marker stands in for it and is shown as "".
constexpr const char* kNoGermanText5650 = "{5650}";

// Sorted by identifier. "\n" is a line break; leading and trailing blanks
// are part of the texts, since messages are joined from several pieces.
const Entry kTable[] = {
    {5100, QT_TRANSLATE_NOOP3("StringTable", "Fehler", "5100")},
    {5200, QT_TRANSLATE_NOOP3("StringTable", "Keine Verbindung zum Setup-Interface.", "5200")},
    {5210, QT_TRANSLATE_NOOP3("StringTable", "Ungültiger Typ.", "5210")},
    {5220, QT_TRANSLATE_NOOP3("StringTable", " ist nicht abgeglichen.", "5220")},
    {5230, QT_TRANSLATE_NOOP3("StringTable", "Fehler beim EEPROM-Lesen des ", "5230")},
    {5250, QT_TRANSLATE_NOOP3("StringTable", "Fehler beim Verbinden mit ", "5250")},
    {5255, QT_TRANSLATE_NOOP3("StringTable", "Keine Antwort von ", "5255")},
    {5260, QT_TRANSLATE_NOOP3("StringTable", "Verbindung abgebrochen!", "5260")},
    {5270, QT_TRANSLATE_NOOP3("StringTable", "Öffnen der Schnittstelle zum Setup-Interface fehlgeschlagen.\n", "5270")},
    {5280, QT_TRANSLATE_NOOP3("StringTable", "Aufbau der Kommunikation mit ", "5280")},
    {5281, QT_TRANSLATE_NOOP3("StringTable", " erfolgreich.\n", "5281")},
    {5290, QT_TRANSLATE_NOOP3("StringTable", "Keine Kommunikation mit ", "5290")},
    {5291, QT_TRANSLATE_NOOP3("StringTable", " möglich.\n", "5291")},
    {5300, QT_TRANSLATE_NOOP3("StringTable", "\nFlashen des ", "5300")},
    {5301, QT_TRANSLATE_NOOP3("StringTable", "...\n", "5301")},
    {5310, QT_TRANSLATE_NOOP3("StringTable", "Flashen des ", "5310")},
    {5320, QT_TRANSLATE_NOOP3("StringTable", "CRC-Fehler nach Flashen aufgetreten.\n", "5320")},
    {5330, QT_TRANSLATE_NOOP3("StringTable", "Fehler während Flashen aufgetreten.\n", "5330")},
    {5340, QT_TRANSLATE_NOOP3("StringTable", "Datei kann nicht geöffnet werden.\n", "5340")},
    //: A firmware file that failed its check: these words, the line number, then one of 5342 to 5348.
    {5341, QT_TRANSLATE_NOOP3("StringTable", "Firmware-Datei ungültig in Zeile ", "5341")},
    {5342, QT_TRANSLATE_NOOP3("StringTable", ": Datensatz beginnt nicht mit \":\".\n", "5342")},
    {5343, QT_TRANSLATE_NOOP3("StringTable", ": Zeichen ist keine Hexadezimalziffer.\n", "5343")},
    {5344, QT_TRANSLATE_NOOP3("StringTable", ": Länge passt nicht zum Datensatz.\n", "5344")},
    {5345, QT_TRANSLATE_NOOP3("StringTable", ": Prüfsumme falsch.\n", "5345")},
    {5346, QT_TRANSLATE_NOOP3("StringTable", ": Datensatztyp nicht unterstützt.\n", "5346")},
    {5347, QT_TRANSLATE_NOOP3("StringTable", ": Adressen nicht fortlaufend.\n", "5347")},
    {5348, QT_TRANSLATE_NOOP3("StringTable", ": Daten nach dem Endedatensatz.\n", "5348")},
    {5350, QT_TRANSLATE_NOOP3("StringTable", "Unbekannter Fehler.\n", "5350")},
    {5360, QT_TRANSLATE_NOOP3("StringTable", "Kommunikation beendet.\n", "5360")},
    {5370, QT_TRANSLATE_NOOP3("StringTable", "Ungültige Moduseinstellung.", "5370")},
    {5390, QT_TRANSLATE_NOOP3("StringTable", "Bitte alle Datenfelder füllen.", "5390")},
    {5400, QT_TRANSLATE_NOOP3("StringTable", " außerhalb des zulässigen Bereichs.\nEs wurden keine neuen Daten vom ", "5400")},
    {5401, QT_TRANSLATE_NOOP3("StringTable", " übernommen.", "5401")},
    {5410, QT_TRANSLATE_NOOP3("StringTable", "Abstand ", "5410")},
    {5411, QT_TRANSLATE_NOOP3("StringTable", " zu gering.\nMindestabstand: 1%FS.\nEs wurden keine neuen Daten vom ", "5411")},
    {5420, QT_TRANSLATE_NOOP3("StringTable", "Schaltverzögerungszeit/Rückschaltverzögerungszeit außerhalb des zulässigen Bereichs.\nEs wurden keine neuen Daten vom ", "5420")},
    {5430, QT_TRANSLATE_NOOP3("StringTable", "Fehler beim Beschreiben des ", "5430")},
    {5440, QT_TRANSLATE_NOOP3("StringTable", "Fehler beim Checksummen-Update.", "5440")},
    {5450, QT_TRANSLATE_NOOP3("StringTable", "Werkseinstellungen laden?\nDie bisherigen Einstellungen werden überschrieben!", "5450")},
    {5460, QT_TRANSLATE_NOOP3("StringTable", "Werkseinstellungen laden", "5460")},
    {5470, QT_TRANSLATE_NOOP3("StringTable", "Fehler beim Schreiben der Werkseinstellungen.", "5470")},
    {5480, QT_TRANSLATE_NOOP3("StringTable", "Fehler beim Lesen der Werkseinstellungen.", "5480")},
    {5490, QT_TRANSLATE_NOOP3("StringTable", "Verbinde mit ", "5490")},
    {5500, QT_TRANSLATE_NOOP3("StringTable", "Verbindung trennen", "5500")},
    {5510, QT_TRANSLATE_NOOP3("StringTable", " muss größer als ", "5510")},
    {5511, QT_TRANSLATE_NOOP3("StringTable", " sein.\nEs wurden keine neuen Daten vom ", "5511")},
    {5520, QT_TRANSLATE_NOOP3("StringTable", "Schaltausgang 1 auf Werkseinstellungen zurücksetzen", "5520")},
    {5530, QT_TRANSLATE_NOOP3("StringTable", "Schaltausgang 2 auf Werkseinstellungen zurücksetzen", "5530")},
    {5540, QT_TRANSLATE_NOOP3("StringTable", " ist kein numerischer Wert.\nEs wurden keine neuen Daten vom ", "5540")},
    {5541, QT_TRANSLATE_NOOP3("StringTable", " ist kein numerischer Wert.", "5541")},
    {5550, QT_TRANSLATE_NOOP3("StringTable", "Flashloaderversion: ", "5550")},
    {5560, QT_TRANSLATE_NOOP3("StringTable", " nicht verfügbar", "5560")},
    {5570, QT_TRANSLATE_NOOP3("StringTable", "Schaltpunkt", "5570")},
    {5580, QT_TRANSLATE_NOOP3("StringTable", "Rückschaltpunkt", "5580")},
    {5590, QT_TRANSLATE_NOOP3("StringTable", "Fenster High", "5590")},
    {5600, QT_TRANSLATE_NOOP3("StringTable", "Fenster Low", "5600")},
    {5610, QT_TRANSLATE_NOOP3("StringTable", "Funktion nicht unterstützt", "5610")},
    {5620, QT_TRANSLATE_NOOP3("StringTable", "Ungültige Datei.", "5620")},
    {5630, QT_TRANSLATE_NOOP3("StringTable", "Fehler beim Schreiben der Datei.", "5630")},
    {5640, QT_TRANSLATE_NOOP3("StringTable", "Schaltausgang", "5640")},
    //: Words before the product name in the caption of the auto-read check box
    //: (German has none: "ZORM42 automatisch auslesen"). Translate the marker
    //: with the words, e.g. "Read " in English.
    {5650, QT_TRANSLATE_NOOP3("StringTable", "{5650}", "5650")},
    {5651, QT_TRANSLATE_NOOP3("StringTable", " automatisch auslesen", "5651")},
    {5660, QT_TRANSLATE_NOOP3("StringTable", "Datenübertragungsfehler.", "5660")},
    {5700, QT_TRANSLATE_NOOP3("StringTable", "Warte auf einen Sensor ...", "5700")},
    {5710, QT_TRANSLATE_NOOP3("StringTable", "Sensor abnehmen und den nächsten aufsetzen.", "5710")},
    //: A serial number already in the production log: these words, the serial number, then 5721.
    {5720, QT_TRANSLATE_NOOP3("StringTable", "Seriennummer ", "5720")},
    {5721, QT_TRANSLATE_NOOP3("StringTable", " steht schon im Protokoll.", "5721")},
    //: An output named in a message of the command line: these words, then the output's number. After a
    //: read-back that differs from what was written: 5730, the number, 5731, the counts read, 5732, the counts sent.
    {5730, QT_TRANSLATE_NOOP3("StringTable", "Schaltausgang ", "5730")},
    {5731, QT_TRANSLATE_NOOP3("StringTable", ": zurückgelesen ", "5731")},
    {5732, QT_TRANSLATE_NOOP3("StringTable", ", gesendet ", "5732")},
    {5740, QT_TRANSLATE_NOOP3("StringTable", ": Endedatensatz fehlt.\n", "5740")},
    {5741, QT_TRANSLATE_NOOP3("StringTable", ": Daten beginnen nicht bei Adresse 0.\n", "5741")},
    {5742, QT_TRANSLATE_NOOP3("StringTable", ": Keine Daten vor dem Endedatensatz.\n", "5742")},
    //: A firmware larger than the sensor's flash: these words, the image's bytes, 5744, the flash's bytes, 5745.
    {5743, QT_TRANSLATE_NOOP3("StringTable", "Firmware zu groß: ", "5743")},
    {5744, QT_TRANSLATE_NOOP3("StringTable", " Bytes, der Flash-Speicher fasst ", "5744")},
    {5745, QT_TRANSLATE_NOOP3("StringTable", " Bytes.\n", "5745")},
    //: Under the firmware path, a file that passed its check: the bytes, these words, the address range, ", ", the record count, 5747.
    {5746, QT_TRANSLATE_NOOP3("StringTable", " Bytes, Adressen ", "5746")},
    {5747, QT_TRANSLATE_NOOP3("StringTable", " Datensätze", "5747")},
    //: The permitted range after a refused value: "Schaltausgang 2, Schaltpunkt: 12 bar", 5760, the lower limit, 5761, the upper limit.
    {5760, QT_TRANSLATE_NOOP3("StringTable", "; zulässig: ", "5760")},
    {5761, QT_TRANSLATE_NOOP3("StringTable", " bis ", "5761")},
    {5762, QT_TRANSLATE_NOOP3("StringTable", "Schaltverzögerungszeit", "5762")},
    {5763, QT_TRANSLATE_NOOP3("StringTable", "Rückschaltverzögerungszeit", "5763")},
    //: A preset written to output 1 only: 5730, "1", these words, "2", 5766.
    {5765, QT_TRANSLATE_NOOP3("StringTable", " hält die Werte der Konfigurations-Datei; Schreiben von Schaltausgang ", "5765")},
    {5766, QT_TRANSLATE_NOOP3("StringTable", " fehlgeschlagen.", "5766")},
    //: These words, then the file's name.
    {5767, QT_TRANSLATE_NOOP3("StringTable", "Datei nicht gefunden: ", "5767")},
    //: These words, then the file's name.
    {5768, QT_TRANSLATE_NOOP3("StringTable", "Datei kann nicht gelesen werden: ", "5768")},
    //: The file's name, then these words. PressureUnit, bar and psi are words of the file: keep them.
    {5769, QT_TRANSLATE_NOOP3("StringTable", ": PressureUnit ist weder \"bar\" noch \"psi\".", "5769")},
    //: A preset value: SwitchMode1: "text", these words, then the four words of the file.
    {5771, QT_TRANSLATE_NOOP3("StringTable", " ist keine der Schaltfunktionen ", "5771")},
    //: A preset value: dS1: "text", these words, then 5760 and the range.
    {5772, QT_TRANSLATE_NOOP3("StringTable", " liegt außerhalb des zulässigen Bereichs", "5772")},
    //: A key of a preset, then these words.
    {5773, QT_TRANSLATE_NOOP3("StringTable", ": kein Wert.", "5773")},
    //: 5730, the output's number, then these words.
    {5774, QT_TRANSLATE_NOOP3("StringTable", ": Werte abgelehnt, es wurde nichts geschrieben.", "5774")},
    //: 5730, the output's number, then these words.
    {5775, QT_TRANSLATE_NOOP3("StringTable", " weicht von der Konfigurations-Datei ab.", "5775")},
    //: Column heads of the comparison of a preset with a sensor.
    {5776, QT_TRANSLATE_NOOP3("StringTable", "Feld", "5776")},
    {5777, QT_TRANSLATE_NOOP3("StringTable", "Vorgabe", "5777")},
    {5778, QT_TRANSLATE_NOOP3("StringTable", "Im Sensor", "5778")},
    //: Marks a row of the comparison whose values differ.
    {5779, QT_TRANSLATE_NOOP3("StringTable", "abweichend", "5779")},
    {5800, QT_TRANSLATE_NOOP3("StringTable", "--unit nimmt bar oder psi", "5800")},
    {5801, QT_TRANSLATE_NOOP3("StringTable", "--adapter nimmt auto oder simulator", "5801")},
    {5802, QT_TRANSLATE_NOOP3("StringTable", "--lang nimmt de oder en", "5802")},
    {5803, QT_TRANSLATE_NOOP3("StringTable", "--adapter-serial braucht eine Seriennummer", "5803")},
    {5804, QT_TRANSLATE_NOOP3("StringTable", "--output nimmt 1 oder 2", "5804")},
    {5805, QT_TRANSLATE_NOOP3("StringTable", "--count nimmt eine ganze Zahl ab 1", "5805")},
    {5806, QT_TRANSLATE_NOOP3("StringTable", "--interval nimmt Millisekunden ab 1", "5806")},
    {5807, QT_TRANSLATE_NOOP3("StringTable", "kein Befehl angegeben", "5807")},
    //: A command word zorm42 does not know: these words, then the word.
    {5808, QT_TRANSLATE_NOOP3("StringTable", "unbekannter Befehl: ", "5808")},
    //: After the command word.
    {5809, QT_TRANSLATE_NOOP3("StringTable", " nimmt genau eine Datei", "5809")},
    //: After the command word.
    {5810, QT_TRANSLATE_NOOP3("StringTable", " nimmt keine Datei", "5810")},
    //: The command word, these words, then the option's name.
    {5811, QT_TRANSLATE_NOOP3("StringTable", " kennt keine Option --", "5811")},
    //: The command word, these words, then the option's name.
    {5812, QT_TRANSLATE_NOOP3("StringTable", " braucht --", "5812")},
    {5813, QT_TRANSLATE_NOOP3("StringTable", "factory überschreibt die Einstellungen des Ausgangs; mit --yes bestätigen", "5813")},
    //: Followed by the option as given.
    {5814, QT_TRANSLATE_NOOP3("StringTable", "unbekannte Option: ", "5814")},
    //: Followed by the option as given.
    {5815, QT_TRANSLATE_NOOP3("StringTable", "Option ohne Wert: ", "5815")},
    {5816, QT_TRANSLATE_NOOP3("StringTable", "zorm42 --help zeigt die Befehle und Optionen.", "5816")},
    //: Followed by the mode words of preset files.
    {5817, QT_TRANSLATE_NOOP3("StringTable", "--mode nimmt ", "5817")},
    //: Followed by the log file's path.
    {5818, QT_TRANSLATE_NOOP3("StringTable", "Protokoll kann nicht geschrieben werden: ", "5818")},
    //: Followed by the arguments left over.
    {5819, QT_TRANSLATE_NOOP3("StringTable", "zu viele Argumente: ", "5819")},
    //: Label of zorm42 info.
    {5820, QT_TRANSLATE_NOOP3("StringTable", "Typ", "5820")},
    //: Label of zorm42 info and list.
    {5821, QT_TRANSLATE_NOOP3("StringTable", "Seriennummer", "5821")},
    //: Label of zorm42 info.
    {5822, QT_TRANSLATE_NOOP3("StringTable", "Firmware", "5822")},
    //: Label of zorm42 info.
    {5823, QT_TRANSLATE_NOOP3("StringTable", "Messbereich", "5823")},
    //: Label of zorm42 info.
    {5824, QT_TRANSLATE_NOOP3("StringTable", "Druck", "5824")},
    //: Label of zorm42 info and read; the output's number follows.
    {5825, QT_TRANSLATE_NOOP3("StringTable", "Ausgang ", "5825")},
    //: zorm42 read: the switching function's word follows.
    {5826, QT_TRANSLATE_NOOP3("StringTable", "Funktion ", "5826")},
    //: zorm42 read: the switch point follows.
    {5827, QT_TRANSLATE_NOOP3("StringTable", "Schaltpunkt ", "5827")},
    //: zorm42 read: the reset point follows.
    {5828, QT_TRANSLATE_NOOP3("StringTable", "Rückschaltpunkt ", "5828")},
    //: zorm42 read: the switch delay follows.
    {5829, QT_TRANSLATE_NOOP3("StringTable", "Schaltverzögerung ", "5829")},
    //: zorm42 read: the reset delay follows.
    {5830, QT_TRANSLATE_NOOP3("StringTable", "Rückschaltverzögerung ", "5830")},
    //: zorm42 apply: the values follow.
    {5831, QT_TRANSLATE_NOOP3("StringTable", "angewendet und geprüft: ", "5831")},
    //: zorm42 save: the file follows.
    {5832, QT_TRANSLATE_NOOP3("StringTable", "gespeichert: ", "5832")},
    //: zorm42 report: the file follows.
    {5833, QT_TRANSLATE_NOOP3("StringTable", "Bericht: ", "5833")},
    //: Column of zorm42 list.
    {5834, QT_TRANSLATE_NOOP3("StringTable", "Beschreibung", "5834")},
    //: Column of zorm42 list: the driver layers that see the adapter.
    {5835, QT_TRANSLATE_NOOP3("StringTable", "Treiber", "5835")},
    //: Column of zorm42 list.
    {5836, QT_TRANSLATE_NOOP3("StringTable", "Zustand", "5836")},
    //: zorm42 list: nobody holds the adapter.
    {5837, QT_TRANSLATE_NOOP3("StringTable", "frei", "5837")},
    //: zorm42 list: a program holds the adapter.
    {5838, QT_TRANSLATE_NOOP3("StringTable", "belegt", "5838")},
    {5839, QT_TRANSLATE_NOOP3("StringTable", "Kein FTDI-Adapter angeschlossen.", "5839")},
    //: The serial numbers follow.
    {5840, QT_TRANSLATE_NOOP3("StringTable", "Mehrere Adapter Setup_Interface sind angeschlossen; mit --adapter-serial einen wählen: ", "5840")},
    {5841, QT_TRANSLATE_NOOP3("StringTable", "Ein FTDI-Gerät ist angeschlossen, aber nicht der gesuchte Adapter.", "5841")},
    {5842, QT_TRANSLATE_NOOP3("StringTable", "Ein Adapter ist angeschlossen, darf aber nicht geöffnet werden: Zugriffsrechte fehlen (udev-Regel einrichten, dann den Adapter neu einstecken).", "5842")},
    {5843, QT_TRANSLATE_NOOP3("StringTable", "Der Adapter ist belegt: ein anderes Programm oder der serielle Treiber des Kernels hält ihn (anderes Programm beenden; für die D2XX-Bibliothek \"sudo rmmod ftdi_sio\").", "5843")},
    //: The help of zorm42 up to the list of mode words, which follows; then 5845.
    {5844, QT_TRANSLATE_NOOP3("StringTable",
        "Aufruf: zorm42 BEFEHL [ARGUMENTE] [OPTIONEN]\n"
        "Stellt einen Druckschalter ZORM42 über sein USB-Setup-Interface ein.\n"
        "\n"
        "Befehle:\n"
        "  list                         die angeschlossenen FTDI-Adapter: Beschreibung,\n"
        "                               Seriennummer, Treiber, frei oder belegt\n"
        "  info                         Typ, Seriennummer, Firmware, Messbereich, Druck, Ausgänge\n"
        "  read [--output 1|2]          die Einstellungen eines oder beider Ausgänge\n"
        "  write --output N [--sp X] [--rp Y] [--ds MS] [--dr MS] [--mode WORT]\n"
        "                               die angegebenen Werte eines Ausgangs ändern\n"
        "  apply DATEI.ycnf             beide Ausgänge aus einer Konfigurations-Datei schreiben und prüfen\n"
        "  verify DATEI.ycnf            den Sensor mit einer Konfigurations-Datei vergleichen, nichts schreiben\n"
        "  save DATEI.ycnf              beide Ausgänge als Konfigurations-Datei speichern\n"
        "  report DATEI.pdf             Einstellungsbericht des Sensors und beider Ausgänge (PDF)\n"
        "  factory --output N --yes     Werkseinstellungen eines Ausgangs\n"
        "  flash DATEI.hex              die Firmware aktualisieren\n"
        "  watch [--count N] [--interval MS]\n"
        "                               Druck und Schaltzustände laufend als CSV-Zeilen\n"
        "  batch DATEI.ycnf --log DATEI.csv [--count N]\n"
        "                               Fertigung: einen Sensor nach dem anderen beschreiben\n"
        "                               und prüfen, je eine CSV-Zeile, bis Strg+C, SIGTERM,\n"
        "                               SIGHUP oder N Sensoren\n"
        "\n"
        "Optionen für jeden Befehl:\n"
        "  --adapter-serial SN          der Adapter mit dieser FTDI-Seriennummer\n"
        "                               (nötig, wenn mehrere Adapter Setup_Interface\n"
        "                               angeschlossen sind)\n"
        "  --unit bar|psi               Druckeinheit (Vorgabe bar)\n"
        "  --adapter auto|simulator     echter Adapter (Vorgabe) oder der eingebaute simulierte Sensor\n"
        "  --lang de|en                 Sprache der Ausgaben (Vorgabe: die Sprache des Benutzers)\n"
        "  --json                       ein JSON-Objekt je Ergebnis\n"
        "  --fast                       jeden Austausch beenden, sobald die Antwort vollständig ist\n"
        "                               (Vorgabe: die klassischen festen Wartezeiten)\n"
        "  --verbose                    jeden Adapteraufruf und jedes Byte auf stderr protokollieren\n"
        "  --quiet                      nur Fehler ausgeben\n"
        "  --help, --version\n"
        "\n"
        "Schaltfunktionen (--mode, die Wörter der Konfigurations-Dateien): ", "5844")},
    //: The end of the help of zorm42, after the mode words.
    {5845, QT_TRANSLATE_NOOP3("StringTable",
        ".\n"
        "\n"
        "Rückgabewerte: 0 Erfolg, 1 Fehler von Gerät oder Adapter, 2 Aufruf nicht verstanden,\n"
        "  3 Werte von einer Prüfung abgelehnt, 4 zurückgelesene Werte weichen ab.\n", "5845")},
    {6000, QT_TRANSLATE_NOOP3("StringTable", "Über...", "6000")},
    //: Leading words of the maker's notice in the About dialog; the maker's name follows.
    {6010, QT_TRANSLATE_NOOP3("StringTable", "Hergestellt von ", "6010")},
};

} // namespace

QString LoadStr(int id)
{
    const auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                                     [](const Entry& e, int wanted) { return e.id < wanted; });
    if (it == std::end(kTable) || it->id != id)
        return QString();
    const QString text = QCoreApplication::translate(kContext, it->text.source, it->text.comment);
    // Untranslated, the marker would show; the built-in language has no words here.
    if (text == QLatin1StringView(kNoGermanText5650))
        return QString();
    return text;
}

int StringTableSize()
{
    return static_cast<int>(std::size(kTable));
}

int StringTableId(int index)
{
    if (index < 0 || index >= StringTableSize())
        return 0;
    return kTable[index].id;
}
