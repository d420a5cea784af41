<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CSettingsReport</name>
    <message>
        <source>Hysteresefunktion, Schließer</source>
        <translation>Hysteresis, normally open</translation>
    </message>
    <message>
        <source>Hysteresefunktion, Öffner</source>
        <translation>Hysteresis, normally closed</translation>
    </message>
    <message>
        <source>Fensterfunktion, Schließer</source>
        <translation>Window, normally open</translation>
    </message>
    <message>
        <source>Fensterfunktion, Öffner</source>
        <translation>Window, normally closed</translation>
    </message>
    <message>
        <source>%1 Einstellungsbericht</source>
        <translation>%1 settings report</translation>
    </message>
    <message>
        <source>Sensortyp</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmwareversion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Druckbereich</source>
        <translation>Pressure range</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Schaltausgang %1</source>
        <translation>Switching output %1</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Schaltverzögerungszeit</source>
        <translation>Switch delay</translation>
    </message>
    <message>
        <source>Rückschaltverzögerungszeit</source>
        <translation>Reset delay</translation>
    </message>
    <message>
        <source>Die Werte wurden beim Erstellen des Berichts aus dem Sensor gelesen.</source>
        <translation>The values were read from the sensor when the report was created.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden:
%1</source>
        <translation>The report could not be saved:
%1</translation>
    </message>
    <message>
        <source>Fenster oben</source>
        <translation>Window high</translation>
    </message>
    <message>
        <source>Fenster unten</source>
        <translation>Window low</translation>
    </message>
    <message>
        <source>Simulierter Sensor – kein echtes Gerät</source>
        <translation>Simulated sensor – not a real device</translation>
    </message>
</context>
<context>
    <name>CStatusFeedback</name>
    <message>
        <source>Verbinde mit %1 ...</source>
        <translation>Connecting to %1 ...</translation>
    </message>
    <message>
        <source>Einstellungen von Schaltausgang %1 geschrieben.</source>
        <translation>Settings of switching output %1 written.</translation>
    </message>
    <message>
        <source>Schaltausgang %1 auf Werkseinstellungen zurückgesetzt.</source>
        <translation>Switching output %1 reset to factory settings.</translation>
    </message>
    <message>
        <source>Das Firmware-Update läuft; das Fenster lässt sich erst danach schließen.</source>
        <translation>The firmware update is running; the window can be closed only after it.</translation>
    </message>
    <message>
        <source>Bericht gespeichert: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>%1 %2 %3 verbunden</source>
        <translation>%1 %2 %3 connected</translation>
    </message>
    <message>
        <source>Adapter %1</source>
        <translation>Adapter %1</translation>
    </message>
    <message>
        <source>Verbindung fehlgeschlagen: %1</source>
        <translation>Connection failed: %1</translation>
    </message>
    <message>
        <source>Einstellungen von Schaltausgang %1 gelesen.</source>
        <translation>Settings of switching output %1 read.</translation>
    </message>
    <message>
        <source>Konfigurations-Datei %1 geladen; automatisches Auslesen ist jetzt aus.</source>
        <translation>Configuration file %1 loaded; automatic reading is now off.</translation>
    </message>
    <message>
        <source>Konfigurations-Datei %1 geladen.</source>
        <translation>Configuration file %1 loaded.</translation>
    </message>
    <message>
        <source>Firmware-Update läuft ...</source>
        <translation>Firmware update running ...</translation>
    </message>
</context>
<context>
    <name>CTrendPanel</name>
    <message>
        <source>Druckverlauf</source>
        <translation>Pressure trend</translation>
    </message>
    <message>
        <source>Letzte %1 min</source>
        <translation>Last %1 min</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hält das Bild an; aufgezeichnet wird weiter.</source>
        <translation>Freezes the picture; recording goes on.</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Die gezeigten Werte als CSV-Datei speichern</source>
        <translation>Save the values shown as a CSV file</translation>
    </message>
    <message>
        <source>Bild...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Das Bild als PNG-Datei speichern</source>
        <translation>Save the picture as a PNG file</translation>
    </message>
    <message>
        <source>Zeit [s]</source>
        <translation>Time [s]</translation>
    </message>
    <message>
        <source>Druck [%1]</source>
        <translation>Pressure [%1]</translation>
    </message>
    <message>
        <source>Schaltausgang 1</source>
        <translation>Switching output 1</translation>
    </message>
    <message>
        <source>Schaltausgang 2</source>
        <translation>Switching output 2</translation>
    </message>
    <message>
        <source>Druckverlauf als CSV speichern</source>
        <translation>Save pressure trend as CSV</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*</source>
        <translation>CSV file (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Druckverlauf als Bild speichern</source>
        <translation>Save pressure trend as image</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)|*.png|Alle Dateien (*.*)|*.*</source>
        <translation>PNG image (*.png)|*.png|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>CTrendPlot</name>
    <message>
        <source>Noch keine Messwerte – nach dem Verbinden erscheint hier der Druck.</source>
        <translation>No readings yet – the pressure appears here once connected.</translation>
    </message>
    <message>
        <source>Angehalten</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>SA%1</source>
        <translation>OUT%1</translation>
    </message>
    <message>
        <source>Verbindung getrennt</source>
        <translation>Connection ended</translation>
    </message>
    <message>
        <source>keine Daten</source>
        <translation>no data</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Fehler</source>
        <comment>5100</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Setup-Interface.</source>
        <comment>5200</comment>
        <translation>No connection to the setup interface.</translation>
    </message>
    <message>
        <source>Ungültiger Typ.</source>
        <comment>5210</comment>
        <translation>Invalid type.</translation>
    </message>
    <message>
        <source> ist nicht abgeglichen.</source>
        <comment>5220</comment>
        <translation> is not calibrated.</translation>
    </message>
    <message>
        <source>Fehler beim EEPROM-Lesen des </source>
        <comment>5230</comment>
        <translation>Error reading the EEPROM of the </translation>
    </message>
    <message>
        <source>Fehler beim Verbinden mit </source>
        <comment>5250</comment>
        <translation>Error connecting to the </translation>
    </message>
    <message>
        <source>Keine Antwort von </source>
        <comment>5255</comment>
        <translation>No response from the </translation>
    </message>
    <message>
        <source>Verbindung abgebrochen!</source>
        <comment>5260</comment>
        <translation>Connection lost!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle zum Setup-Interface fehlgeschlagen.
</source>
        <comment>5270</comment>
        <translation>Failed to open the connection to the setup interface.
</translation>
    </message>
    <message>
        <source>Aufbau der Kommunikation mit </source>
        <comment>5280</comment>
        <translation>Connection to the </translation>
    </message>
    <message>
        <source> erfolgreich.
</source>
        <comment>5281</comment>
        <translation> successful.
</translation>
    </message>
    <message>
        <source>Keine Kommunikation mit </source>
        <comment>5290</comment>
        <translation>Cannot communicate with the </translation>
    </message>
    <message>
        <source> möglich.
</source>
        <comment>5291</comment>
        <translation>.
</translation>
    </message>
    <message>
        <source>
Flashen des </source>
        <comment>5300</comment>
        <translation>
Flashing the </translation>
    </message>
    <message>
        <source>...
</source>
        <comment>5301</comment>
        <translation>...
</translation>
    </message>
    <message>
        <source>Flashen des </source>
        <comment>5310</comment>
        <translation>Flashing of the </translation>
    </message>
    <message>
        <source>CRC-Fehler nach Flashen aufgetreten.
</source>
        <comment>5320</comment>
        <translation>CRC error after flashing.
</translation>
    </message>
    <message>
        <source>Fehler während Flashen aufgetreten.
</source>
        <comment>5330</comment>
        <translation>Error during flashing.
</translation>
    </message>
    <message>
        <source>Datei kann nicht geöffnet werden.
</source>
        <comment>5340</comment>
        <translation>The file cannot be opened.
</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.
</source>
        <comment>5350</comment>
        <translation>Unknown error.
</translation>
    </message>
    <message>
        <source>Kommunikation beendet.
</source>
        <comment>5360</comment>
        <translation>Communication ended.
</translation>
    </message>
    <message>
        <source>Ungültige Moduseinstellung.</source>
        <comment>5370</comment>
        <translation>Invalid mode setting.</translation>
    </message>
    <message>
        <source>Bitte alle Datenfelder füllen.</source>
        <comment>5390</comment>
        <translation>Please fill in all data fields.</translation>
    </message>
    <message>
        <source> außerhalb des zulässigen Bereichs.
Es wurden keine neuen Daten vom </source>
        <comment>5400</comment>
        <translation> outside the permitted range.
No new data have been transferred to the </translation>
    </message>
    <message>
        <source> übernommen.</source>
        <comment>5401</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Abstand </source>
        <comment>5410</comment>
        <translation>Distance </translation>
    </message>
    <message>
        <source> zu gering.
Mindestabstand: 1%FS.
Es wurden keine neuen Daten vom </source>
        <comment>5411</comment>
        <translation> too small.
Minimum distance: 1%FS.
No new data have been transferred to the </translation>
    </message>
    <message>
        <source>Schaltverzögerungszeit/Rückschaltverzögerungszeit außerhalb des zulässigen Bereichs.
Es wurden keine neuen Daten vom </source>
        <comment>5420</comment>
        <translation>Switch delay/reset delay outside the permitted range.
No new data have been transferred to the </translation>
    </message>
    <message>
        <source>Fehler beim Beschreiben des </source>
        <comment>5430</comment>
        <translation>Error writing to the </translation>
    </message>
    <message>
        <source>Fehler beim Checksummen-Update.</source>
        <comment>5440</comment>
        <translation>Error updating the checksum.</translation>
    </message>
    <message>
        <source>Werkseinstellungen laden?
Die bisherigen Einstellungen werden überschrieben!</source>
        <comment>5450</comment>
        <translation>Load the factory settings?
The current settings will be overwritten!</translation>
    </message>
    <message>
        <source>Werkseinstellungen laden</source>
        <comment>5460</comment>
        <translation>Load factory settings</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Werkseinstellungen.</source>
        <comment>5470</comment>
        <translation>Error writing the factory settings.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Werkseinstellungen.</source>
        <comment>5480</comment>
        <translation>Error reading the factory settings.</translation>
    </message>
    <message>
        <source>Verbinde mit </source>
        <comment>5490</comment>
        <translation>Connect to </translation>
    </message>
    <message>
        <source>Verbindung trennen</source>
        <comment>5500</comment>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source> muss größer als </source>
        <comment>5510</comment>
        <translation> must be greater than </translation>
    </message>
    <message>
        <source> sein.
Es wurden keine neuen Daten vom </source>
        <comment>5511</comment>
        <translation>.
No new data have been transferred to the </translation>
    </message>
    <message>
        <source>Schaltausgang 1 auf Werkseinstellungen zurücksetzen</source>
        <comment>5520</comment>
        <translation>Reset switching output 1 to factory settings</translation>
    </message>
    <message>
        <source>Schaltausgang 2 auf Werkseinstellungen zurücksetzen</source>
        <comment>5530</comment>
        <translation>Reset switching output 2 to factory settings</translation>
    </message>
    <message>
        <source> ist kein numerischer Wert.
Es wurden keine neuen Daten vom </source>
        <comment>5540</comment>
        <translation> is not a numeric value.
No new data have been transferred to the </translation>
    </message>
    <message>
        <source> ist kein numerischer Wert.</source>
        <comment>5541</comment>
        <translation> is not a numeric value.</translation>
    </message>
    <message>
        <source>Flashloaderversion: </source>
        <comment>5550</comment>
        <translation>Flash loader version: </translation>
    </message>
    <message>
        <source> nicht verfügbar</source>
        <comment>5560</comment>
        <translation> not available</translation>
    </message>
    <message>
        <source>Schaltpunkt</source>
        <comment>5570</comment>
        <translation>Switch point</translation>
    </message>
    <message>
        <source>Rückschaltpunkt</source>
        <comment>5580</comment>
        <translation>Reset point</translation>
    </message>
    <message>
        <source>Fenster High</source>
        <comment>5590</comment>
        <translation>Window high</translation>
    </message>
    <message>
        <source>Fenster Low</source>
        <comment>5600</comment>
        <translation>Window low</translation>
    </message>
    <message>
        <source>Funktion nicht unterstützt</source>
        <comment>5610</comment>
        <translation>Function not supported</translation>
    </message>
    <message>
        <source>Ungültige Datei.</source>
        <comment>5620</comment>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei.</source>
        <comment>5630</comment>
        <translation>Error writing the file.</translation>
    </message>
    <message>
        <source>Schaltausgang</source>
        <comment>5640</comment>
        <translation>Switching output</translation>
    </message>
    <message>
        <source>{5650}</source>
        <comment>5650</comment>
        <extracomment>Words before the product name in the caption of the auto-read check box (German has none: &quot;ZORM42 automatisch auslesen&quot;). Translate the marker with the words, e.g. &quot;Read &quot; in English.</extracomment>
        <translation>Read </translation>
    </message>
    <message>
        <source> automatisch auslesen</source>
        <comment>5651</comment>
        <translation> automatically</translation>
    </message>
    <message>
        <source>Datenübertragungsfehler.</source>
        <comment>5660</comment>
        <translation>Data transmission error.</translation>
    </message>
    <message>
        <source>Über...</source>
        <comment>6000</comment>
        <translation>About...</translation>
    </message>
    <message>
        <source>Hergestellt von </source>
        <comment>6010</comment>
        <extracomment>Leading words of the maker&apos;s notice in the About dialog; the maker&apos;s name follows.</extracomment>
        <translation>Made by </translation>
    </message>
    <message>
        <source>Firmware-Datei ungültig in Zeile </source>
        <comment>5341</comment>
        <extracomment>A firmware file that failed its check: these words, the line number, then one of 5342 to 5348.</extracomment>
        <translation>Invalid firmware file in line </translation>
    </message>
    <message>
        <source>: Datensatz beginnt nicht mit &quot;:&quot;.
</source>
        <comment>5342</comment>
        <translation>: record does not start with &quot;:&quot;.
</translation>
    </message>
    <message>
        <source>: Zeichen ist keine Hexadezimalziffer.
</source>
        <comment>5343</comment>
        <translation>: character is not a hexadecimal digit.
</translation>
    </message>
    <message>
        <source>: Länge passt nicht zum Datensatz.
</source>
        <comment>5344</comment>
        <translation>: length does not match the record.
</translation>
    </message>
    <message>
        <source>: Prüfsumme falsch.
</source>
        <comment>5345</comment>
        <translation>: wrong checksum.
</translation>
    </message>
    <message>
        <source>: Datensatztyp nicht unterstützt.
</source>
        <comment>5346</comment>
        <translation>: record type not supported.
</translation>
    </message>
    <message>
        <source>: Adressen nicht fortlaufend.
</source>
        <comment>5347</comment>
        <translation>: addresses not contiguous.
</translation>
    </message>
    <message>
        <source>: Daten nach dem Endedatensatz.
</source>
        <comment>5348</comment>
        <translation>: data after the end record.
</translation>
    </message>
    <message>
        <source>Warte auf einen Sensor ...</source>
        <comment>5700</comment>
        <translation>Waiting for a sensor ...</translation>
    </message>
    <message>
        <source>Sensor abnehmen und den nächsten aufsetzen.</source>
        <comment>5710</comment>
        <translation>Take the sensor off and put on the next one.</translation>
    </message>
    <message>
        <source>Seriennummer </source>
        <comment>5720</comment>
        <extracomment>A serial number already in the production log: these words, the serial number, then 5721.</extracomment>
        <translation>Serial number </translation>
    </message>
    <message>
        <source> steht schon im Protokoll.</source>
        <comment>5721</comment>
        <translation> is in the log already.</translation>
    </message>
    <message>
        <source>Schaltausgang </source>
        <comment>5730</comment>
        <extracomment>An output named in a message of the command line: these words, then the output&apos;s number. After a read-back that differs from what was written: 5730, the number, 5731, the counts read, 5732, the counts sent.</extracomment>
        <translation>Output </translation>
    </message>
    <message>
        <source>: zurückgelesen </source>
        <comment>5731</comment>
        <translation>: read back </translation>
    </message>
    <message>
        <source>, gesendet </source>
        <comment>5732</comment>
        <translation>, sent </translation>
    </message>
    <message>
        <source>: Endedatensatz fehlt.
</source>
        <comment>5740</comment>
        <translation>: end record missing.
</translation>
    </message>
    <message>
        <source>: Daten beginnen nicht bei Adresse 0.
</source>
        <comment>5741</comment>
        <translation>: data do not start at address 0.
</translation>
    </message>
    <message>
        <source>: Keine Daten vor dem Endedatensatz.
</source>
        <comment>5742</comment>
        <translation>: no data before the end record.
</translation>
    </message>
    <message>
        <source>Firmware zu groß: </source>
        <comment>5743</comment>
        <extracomment>A firmware larger than the sensor&apos;s flash: these words, the image&apos;s bytes, 5744, the flash&apos;s bytes, 5745.</extracomment>
        <translation>Firmware too large: </translation>
    </message>
    <message>
        <source> Bytes, der Flash-Speicher fasst </source>
        <comment>5744</comment>
        <translation> bytes, the flash memory holds </translation>
    </message>
    <message>
        <source> Bytes.
</source>
        <comment>5745</comment>
        <translation> bytes.
</translation>
    </message>
    <message>
        <source> Bytes, Adressen </source>
        <comment>5746</comment>
        <extracomment>Under the firmware path, a file that passed its check: the bytes, these words, the address range, &quot;, &quot;, the record count, 5747.</extracomment>
        <translation> bytes, addresses </translation>
    </message>
    <message>
        <source> Datensätze</source>
        <comment>5747</comment>
        <translation> records</translation>
    </message>
    <message>
        <source>; zulässig: </source>
        <comment>5760</comment>
        <extracomment>The permitted range after a refused value: &quot;Schaltausgang 2, Schaltpunkt: 12 bar&quot;, 5760, the lower limit, 5761, the upper limit.</extracomment>
        <translation>; permitted: </translation>
    </message>
    <message>
        <source> bis </source>
        <comment>5761</comment>
        <translation> to </translation>
    </message>
    <message>
        <source>Schaltverzögerungszeit</source>
        <comment>5762</comment>
        <translation>Switch delay</translation>
    </message>
    <message>
        <source>Rückschaltverzögerungszeit</source>
        <comment>5763</comment>
        <translation>Reset delay</translation>
    </message>
    <message>
        <source> hält die Werte der Konfigurations-Datei; Schreiben von Schaltausgang </source>
        <comment>5765</comment>
        <extracomment>A preset written to output 1 only: 5730, &quot;1&quot;, these words, &quot;2&quot;, 5766.</extracomment>
        <translation> holds the preset&apos;s values; writing output </translation>
    </message>
    <message>
        <source> fehlgeschlagen.</source>
        <comment>5766</comment>
        <translation> failed.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden: </source>
        <comment>5767</comment>
        <extracomment>These words, then the file&apos;s name.</extracomment>
        <translation>File not found: </translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: </source>
        <comment>5768</comment>
        <extracomment>These words, then the file&apos;s name.</extracomment>
        <translation>File cannot be read: </translation>
    </message>
    <message>
        <source>: PressureUnit ist weder &quot;bar&quot; noch &quot;psi&quot;.</source>
        <comment>5769</comment>
        <extracomment>The file&apos;s name, then these words. PressureUnit, bar and psi are words of the file: keep them.</extracomment>
        <translation>: PressureUnit is neither &quot;bar&quot; nor &quot;psi&quot;.</translation>
    </message>
    <message>
        <source> ist keine der Schaltfunktionen </source>
        <comment>5771</comment>
        <extracomment>A preset value: SwitchMode1: &quot;text&quot;, these words, then the four words of the file.</extracomment>
        <translation> is none of the switching functions </translation>
    </message>
    <message>
        <source> liegt außerhalb des zulässigen Bereichs</source>
        <comment>5772</comment>
        <extracomment>A preset value: dS1: &quot;text&quot;, these words, then 5760 and the range.</extracomment>
        <translation> lies outside the permitted range</translation>
    </message>
    <message>
        <source>: kein Wert.</source>
        <comment>5773</comment>
        <extracomment>A key of a preset, then these words.</extracomment>
        <translation>: no value.</translation>
    </message>
    <message>
        <source>: Werte abgelehnt, es wurde nichts geschrieben.</source>
        <comment>5774</comment>
        <extracomment>5730, the output&apos;s number, then these words.</extracomment>
        <translation>: values refused, nothing was written.</translation>
    </message>
    <message>
        <source> weicht von der Konfigurations-Datei ab.</source>
        <comment>5775</comment>
        <extracomment>5730, the output&apos;s number, then these words.</extracomment>
        <translation> differs from the preset.</translation>
    </message>
    <message>
        <source>Feld</source>
        <comment>5776</comment>
        <extracomment>Column heads of the comparison of a preset with a sensor.</extracomment>
        <translation>Field</translation>
    </message>
    <message>
        <source>Vorgabe</source>
        <comment>5777</comment>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Im Sensor</source>
        <comment>5778</comment>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>abweichend</source>
        <comment>5779</comment>
        <extracomment>Marks a row of the comparison whose values differ.</extracomment>
        <translation>differs</translation>
    </message>
    <message>
        <source>--unit nimmt bar oder psi</source>
        <comment>5800</comment>
        <translation>--unit takes bar or psi</translation>
    </message>
    <message>
        <source>--adapter nimmt auto oder simulator</source>
        <comment>5801</comment>
        <translation>--adapter takes auto or simulator</translation>
    </message>
    <message>
        <source>--lang nimmt de oder en</source>
        <comment>5802</comment>
        <translation>--lang takes de or en</translation>
    </message>
    <message>
        <source>--adapter-serial braucht eine Seriennummer</source>
        <comment>5803</comment>
        <translation>--adapter-serial needs a serial number</translation>
    </message>
    <message>
        <source>--output nimmt 1 oder 2</source>
        <comment>5804</comment>
        <translation>--output takes 1 or 2</translation>
    </message>
    <message>
        <source>--count nimmt eine ganze Zahl ab 1</source>
        <comment>5805</comment>
        <translation>--count takes a whole number from 1</translation>
    </message>
    <message>
        <source>--interval nimmt Millisekunden ab 1</source>
        <comment>5806</comment>
        <translation>--interval takes milliseconds from 1</translation>
    </message>
    <message>
        <source>kein Befehl angegeben</source>
        <comment>5807</comment>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unbekannter Befehl: </source>
        <comment>5808</comment>
        <extracomment>A command word zorm42 does not know: these words, then the word.</extracomment>
        <translation>unknown command: </translation>
    </message>
    <message>
        <source> nimmt genau eine Datei</source>
        <comment>5809</comment>
        <extracomment>After the command word.</extracomment>
        <translation> takes one file</translation>
    </message>
    <message>
        <source> nimmt keine Datei</source>
        <comment>5810</comment>
        <extracomment>After the command word.</extracomment>
        <translation> takes no file</translation>
    </message>
    <message>
        <source> kennt keine Option --</source>
        <comment>5811</comment>
        <extracomment>The command word, these words, then the option&apos;s name.</extracomment>
        <translation> does not take --</translation>
    </message>
    <message>
        <source> braucht --</source>
        <comment>5812</comment>
        <extracomment>The command word, these words, then the option&apos;s name.</extracomment>
        <translation> needs --</translation>
    </message>
    <message>
        <source>factory überschreibt die Einstellungen des Ausgangs; mit --yes bestätigen</source>
        <comment>5813</comment>
        <translation>factory overwrites the output&apos;s settings; confirm with --yes</translation>
    </message>
    <message>
        <source>unbekannte Option: </source>
        <comment>5814</comment>
        <extracomment>Followed by the option as given.</extracomment>
        <translation>unknown option: </translation>
    </message>
    <message>
        <source>Option ohne Wert: </source>
        <comment>5815</comment>
        <extracomment>Followed by the option as given.</extracomment>
        <translation>option without its value: </translation>
    </message>
    <message>
        <source>zorm42 --help zeigt die Befehle und Optionen.</source>
        <comment>5816</comment>
        <translation>zorm42 --help lists the commands and options.</translation>
    </message>
    <message>
        <source>--mode nimmt </source>
        <comment>5817</comment>
        <extracomment>Followed by the mode words of preset files.</extracomment>
        <translation>--mode takes </translation>
    </message>
    <message>
        <source>Protokoll kann nicht geschrieben werden: </source>
        <comment>5818</comment>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>cannot write the log </translation>
    </message>
    <message>
        <source>zu viele Argumente: </source>
        <comment>5819</comment>
        <extracomment>Followed by the arguments left over.</extracomment>
        <translation>too many arguments: </translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>5820</comment>
        <extracomment>Label of zorm42 info.</extracomment>
        <translation>type</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <comment>5821</comment>
        <extracomment>Label of zorm42 info and list.</extracomment>
        <translation>serial</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>5822</comment>
        <extracomment>Label of zorm42 info.</extracomment>
        <translation>firmware</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <comment>5823</comment>
        <extracomment>Label of zorm42 info.</extracomment>
        <translation>range</translation>
    </message>
    <message>
        <source>Druck</source>
        <comment>5824</comment>
        <extracomment>Label of zorm42 info.</extracomment>
        <translation>pressure</translation>
    </message>
    <message>
        <source>Ausgang </source>
        <comment>5825</comment>
        <extracomment>Label of zorm42 info and read; the output&apos;s number follows.</extracomment>
        <translation>output </translation>
    </message>
    <message>
        <source>Funktion </source>
        <comment>5826</comment>
        <extracomment>zorm42 read: the switching function&apos;s word follows.</extracomment>
        <translation>mode </translation>
    </message>
    <message>
        <source>Schaltpunkt </source>
        <comment>5827</comment>
        <extracomment>zorm42 read: the switch point follows.</extracomment>
        <translation>sp </translation>
    </message>
    <message>
        <source>Rückschaltpunkt </source>
        <comment>5828</comment>
        <extracomment>zorm42 read: the reset point follows.</extracomment>
        <translation>rp </translation>
    </message>
    <message>
        <source>Schaltverzögerung </source>
        <comment>5829</comment>
        <extracomment>zorm42 read: the switch delay follows.</extracomment>
        <translation>ds </translation>
    </message>
    <message>
        <source>Rückschaltverzögerung </source>
        <comment>5830</comment>
        <extracomment>zorm42 read: the reset delay follows.</extracomment>
        <translation>dr </translation>
    </message>
    <message>
        <source>angewendet und geprüft: </source>
        <comment>5831</comment>
        <extracomment>zorm42 apply: the values follow.</extracomment>
        <translation>applied and verified: </translation>
    </message>
    <message>
        <source>gespeichert: </source>
        <comment>5832</comment>
        <extracomment>zorm42 save: the file follows.</extracomment>
        <translation>saved: </translation>
    </message>
    <message>
        <source>Bericht: </source>
        <comment>5833</comment>
        <extracomment>zorm42 report: the file follows.</extracomment>
        <translation>report: </translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <comment>5834</comment>
        <extracomment>Column of zorm42 list.</extracomment>
        <translation>description</translation>
    </message>
    <message>
        <source>Treiber</source>
        <comment>5835</comment>
        <extracomment>Column of zorm42 list: the driver layers that see the adapter.</extracomment>
        <translation>driver</translation>
    </message>
    <message>
        <source>Zustand</source>
        <comment>5836</comment>
        <extracomment>Column of zorm42 list.</extracomment>
        <translation>state</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>5837</comment>
        <extracomment>zorm42 list: nobody holds the adapter.</extracomment>
        <translation>free</translation>
    </message>
    <message>
        <source>belegt</source>
        <comment>5838</comment>
        <extracomment>zorm42 list: a program holds the adapter.</extracomment>
        <translation>in use</translation>
    </message>
    <message>
        <source>Kein FTDI-Adapter angeschlossen.</source>
        <comment>5839</comment>
        <translation>No FTDI adapter attached.</translation>
    </message>
    <message>
        <source>Mehrere Adapter Setup_Interface sind angeschlossen; mit --adapter-serial einen wählen: </source>
        <comment>5840</comment>
        <extracomment>The serial numbers follow.</extracomment>
        <translation>Several Setup_Interface adapters are attached; choose one with --adapter-serial: </translation>
    </message>
    <message>
        <source>Ein FTDI-Gerät ist angeschlossen, aber nicht der gesuchte Adapter.</source>
        <comment>5841</comment>
        <translation>An FTDI device is attached, but not the adapter wanted.</translation>
    </message>
    <message>
        <source>Ein Adapter ist angeschlossen, darf aber nicht geöffnet werden: Zugriffsrechte fehlen (udev-Regel einrichten, dann den Adapter neu einstecken).</source>
        <comment>5842</comment>
        <translation>An adapter is attached but may not be opened: access rights are missing (set up the udev rule, then re-plug the adapter).</translation>
    </message>
    <message>
        <source>Der Adapter ist belegt: ein anderes Programm oder der serielle Treiber des Kernels hält ihn (anderes Programm beenden; für die D2XX-Bibliothek &quot;sudo rmmod ftdi_sio&quot;).</source>
        <comment>5843</comment>
        <translation>The adapter is in use: another program or the kernel&apos;s serial driver holds it (end the other program; for the D2XX library &quot;sudo rmmod ftdi_sio&quot;).</translation>
    </message>
    <message>
        <source>Aufruf: zorm42 BEFEHL [ARGUMENTE] [OPTIONEN]
Stellt einen Druckschalter ZORM42 über sein USB-Setup-Interface ein.

Befehle:
  list                         die angeschlossenen FTDI-Adapter: Beschreibung,
                               Seriennummer, Treiber, frei oder belegt
  info                         Typ, Seriennummer, Firmware, Messbereich, Druck, Ausgänge
  read [--output 1|2]          die Einstellungen eines oder beider Ausgänge
  write --output N [--sp X] [--rp Y] [--ds MS] [--dr MS] [--mode WORT]
                               die angegebenen Werte eines Ausgangs ändern
  apply DATEI.ycnf             beide Ausgänge aus einer Konfigurations-Datei schreiben und prüfen
  verify DATEI.ycnf            den Sensor mit einer Konfigurations-Datei vergleichen, nichts schreiben
  save DATEI.ycnf              beide Ausgänge als Konfigurations-Datei speichern
  report DATEI.pdf             Einstellungsbericht des Sensors und beider Ausgänge (PDF)
  factory --output N --yes     Werkseinstellungen eines Ausgangs
  flash DATEI.hex              die Firmware aktualisieren
  watch [--count N] [--interval MS]
                               Druck und Schaltzustände laufend als CSV-Zeilen
  batch DATEI.ycnf --log DATEI.csv [--count N]
                               Fertigung: einen Sensor nach dem anderen beschreiben
                               und prüfen, je eine CSV-Zeile, bis Strg+C, SIGTERM,
                               SIGHUP oder N Sensoren

Optionen für jeden Befehl:
  --adapter-serial SN          der Adapter mit dieser FTDI-Seriennummer
                               (nötig, wenn mehrere Adapter Setup_Interface
                               angeschlossen sind)
  --unit bar|psi               Druckeinheit (Vorgabe bar)
  --adapter auto|simulator     echter Adapter (Vorgabe) oder der eingebaute simulierte Sensor
  --lang de|en                 Sprache der Ausgaben (Vorgabe: die Sprache des Benutzers)
  --json                       ein JSON-Objekt je Ergebnis
  --fast                       jeden Austausch beenden, sobald die Antwort vollständig ist
                               (Vorgabe: die klassischen festen Wartezeiten)
  --verbose                    jeden Adapteraufruf und jedes Byte auf stderr protokollieren
  --quiet                      nur Fehler ausgeben
  --help, --version

Schaltfunktionen (--mode, die Wörter der Konfigurations-Dateien): </source>
        <comment>5844</comment>
        <extracomment>The help of zorm42 up to the list of mode words, which follows; then 5845.</extracomment>
        <translation>Usage: zorm42 COMMAND [ARGUMENTS] [OPTIONS]
Configures a ZORM42 pressure switch through its USB setup adapter.

Commands:
  list                         the FTDI adapters attached: description, serial,
                               driver layer, free or in use
  info                         type, serial, firmware, range, pressure, output states
  read [--output 1|2]          the settings of one or both outputs
  write --output N [--sp X] [--rp Y] [--ds MS] [--dr MS] [--mode WORD]
                               change the given values of one output
  apply FILE.ycnf              write both outputs from a preset and verify them
  verify FILE.ycnf             compare the sensor with a preset, write nothing
  save FILE.ycnf               save both outputs as a preset
  report FILE.pdf              settings report of the sensor and both outputs (PDF)
  factory --output N --yes     factory settings of one output
  flash FILE.hex               update the firmware
  watch [--count N] [--interval MS]
                               live pressure and output states as CSV lines
  batch FILE.ycnf --log FILE.csv [--count N]
                               production loop: apply and verify one sensor after
                               the other, one CSV row each, until Ctrl+C, SIGTERM,
                               SIGHUP or N sensors

Options for every command:
  --adapter-serial SN          the setup adapter with this FTDI serial number
                               (needed when several adapters described
                               Setup_Interface are attached)
  --unit bar|psi               pressure unit (default bar)
  --adapter auto|simulator     real adapter (default) or the built-in simulated sensor
  --lang de|en                 language of the messages (default: the user&apos;s locale)
  --json                       one JSON object per result
  --fast                       end each exchange as soon as its answer is complete
                               (default: the classic fixed waits)
  --verbose                    trace every adapter call and every byte on stderr
  --quiet                      print nothing but errors
  --help, --version

Modes (--mode, the words of preset files): </translation>
    </message>
    <message>
        <source>.

Rückgabewerte: 0 Erfolg, 1 Fehler von Gerät oder Adapter, 2 Aufruf nicht verstanden,
  3 Werte von einer Prüfung abgelehnt, 4 zurückgelesene Werte weichen ab.
</source>
        <comment>5845</comment>
        <extracomment>The end of the help of zorm42, after the mode words.</extracomment>
        <translation>.

Exit codes: 0 success, 1 device or adapter failure, 2 usage error,
  3 values refused by a check, 4 read-back differs from what was written.
</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Über ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Schaltausgang 1</source>
        <translation>Switching output 1</translation>
    </message>
    <message>
        <source>Schaltausgang 2</source>
        <translation>Switching output 2</translation>
    </message>
    <message>
        <source>Schaltpunkt:</source>
        <translation>Switch point:</translation>
    </message>
    <message>
        <source>Rückschaltpunkt:</source>
        <translation>Reset point:</translation>
    </message>
    <message>
        <source>Schaltverzögerungszeit [0...65000]:</source>
        <translation>Switch delay [0...65000]:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Rückschaltverzögerungszeit [0...65000]:</source>
        <translation>Reset delay [0...65000]:</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Hysteresefunktion, Schließer</source>
        <translation>Hysteresis, normally open</translation>
    </message>
    <message>
        <source>Hysteresefunktion, Öffner</source>
        <translation>Hysteresis, normally closed</translation>
    </message>
    <message>
        <source>Fensterfunktion, Schließer</source>
        <translation>Window, normally open</translation>
    </message>
    <message>
        <source>Fensterfunktion, Öffner</source>
        <translation>Window, normally closed</translation>
    </message>
    <message>
        <source>Lese Einstellungen</source>
        <translation>Read settings</translation>
    </message>
    <message>
        <source>Schreibe Einstellungen</source>
        <translation>Write settings</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Firmware wählen</source>
        <translation>Choose firmware</translation>
    </message>
    <message>
        <source>Firmware updaten</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Verbinde mit </source>
        <translation>Connect to </translation>
    </message>
    <message>
        <source> automatisch auslesen</source>
        <translation> automatically</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Firmwareversion:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Druckbereich:</source>
        <translation>Pressure range:</translation>
    </message>
    <message>
        <source>akt. Druck:</source>
        <translation>Current pressure:</translation>
    </message>
    <message>
        <source>Status Schaltausgang 1:</source>
        <translation>State of output 1:</translation>
    </message>
    <message>
        <source>Status Schaltausgang 2:</source>
        <translation>State of output 2:</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sprache </source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Speichern unter</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>R7T Firmware (*.hex)|*.hex|Alle Dateien (*.*)|*.*</source>
        <translation>R7T firmware (*.hex)|*.hex|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Konfigurations-Datei (*.ycnf)|*.ycnf|Alle Dateien (*.*)|*.*</source>
        <translation>Configuration file (*.ycnf)|*.ycnf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Simulierter Sensor – kein echtes Gerät</source>
        <translation>Simulated sensor – not a real device</translation>
    </message>
    <message>
        <source>Bericht s&amp;peichern...</source>
        <translation>Save &amp;report...</translation>
    </message>
    <message>
        <source>Bericht speichern</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>PDF document (*.pdf)|*.pdf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nicht während des Firmware-Updates.</source>
        <translation>Not during the firmware update.</translation>
    </message>
    <message>
        <source>Erst mit dem %1 verbinden.</source>
        <translation>Connect to the %1 first.</translation>
    </message>
    <message>
        <source>Erst die Verbindung zum %1 trennen.</source>
        <translation>Disconnect from the %1 first.</translation>
    </message>
    <message>
        <source>Die Einstellungen des gewählten Schaltausgangs aus dem Sensor lesen</source>
        <translation>Read the settings of the selected switching output from the sensor</translation>
    </message>
    <message>
        <source>Die Werte prüfen und in den Sensor schreiben</source>
        <translation>Check the values and write them to the sensor</translation>
    </message>
    <message>
        <source>Schaltausgang 2 ist an diesem Sensor nicht verfügbar.</source>
        <translation>Switching output 2 is not available on this sensor.</translation>
    </message>
    <message>
        <source>Die Sprache lässt sich nur ohne Verbindung wechseln.</source>
        <translation>The language can be changed only while disconnected.</translation>
    </message>
</context>
</TS>
