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
        <extracomment>A read-back that differs from what was written: these words, the output's number, 5731, the counts read, 5732, the counts sent.</extracomment>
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
