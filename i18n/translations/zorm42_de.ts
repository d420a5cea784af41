<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CSettingsReport</name>
    <message>
        <source>Hysteresefunktion, Schließer</source>
        <translation>Hysteresefunktion, Schließer</translation>
    </message>
    <message>
        <source>Hysteresefunktion, Öffner</source>
        <translation>Hysteresefunktion, Öffner</translation>
    </message>
    <message>
        <source>Fensterfunktion, Schließer</source>
        <translation>Fensterfunktion, Schließer</translation>
    </message>
    <message>
        <source>Fensterfunktion, Öffner</source>
        <translation>Fensterfunktion, Öffner</translation>
    </message>
    <message>
        <source>%1 Einstellungsbericht</source>
        <translation>%1 Einstellungsbericht</translation>
    </message>
    <message>
        <source>Sensortyp</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmwareversion</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Druckbereich</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>Schaltausgang %1</source>
        <translation>Schaltausgang %1</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Schaltverzögerungszeit</source>
        <translation>Schaltverzögerungszeit</translation>
    </message>
    <message>
        <source>Rückschaltverzögerungszeit</source>
        <translation>Rückschaltverzögerungszeit</translation>
    </message>
    <message>
        <source>Die Werte wurden beim Erstellen des Berichts aus dem Sensor gelesen.</source>
        <translation>Die Werte wurden beim Erstellen des Berichts aus dem Sensor gelesen.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden:
%1</source>
        <translation>Der Bericht konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Fenster oben</source>
        <translation>Fenster oben</translation>
    </message>
    <message>
        <source>Fenster unten</source>
        <translation>Fenster unten</translation>
    </message>
    <message>
        <source>Simulierter Sensor – kein echtes Gerät</source>
        <translation>Simulierter Sensor – kein echtes Gerät</translation>
    </message>
</context>
<context>
    <name>CStatusFeedback</name>
    <message>
        <source>Verbinde mit %1 ...</source>
        <translation>Verbinde mit %1 ...</translation>
    </message>
    <message>
        <source>Einstellungen von Schaltausgang %1 geschrieben.</source>
        <translation>Einstellungen von Schaltausgang %1 geschrieben.</translation>
    </message>
    <message>
        <source>Schaltausgang %1 auf Werkseinstellungen zurückgesetzt.</source>
        <translation>Schaltausgang %1 auf Werkseinstellungen zurückgesetzt.</translation>
    </message>
    <message>
        <source>Das Firmware-Update läuft; das Fenster lässt sich erst danach schließen.</source>
        <translation>Das Firmware-Update läuft; das Fenster lässt sich erst danach schließen.</translation>
    </message>
    <message>
        <source>Bericht gespeichert: %1</source>
        <translation>Bericht gespeichert: %1</translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>%1 %2 %3 verbunden</source>
        <translation>%1 %2 %3 verbunden</translation>
    </message>
    <message>
        <source>Adapter %1</source>
        <translation>Adapter %1</translation>
    </message>
    <message>
        <source>Verbindung fehlgeschlagen: %1</source>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Einstellungen von Schaltausgang %1 gelesen.</source>
        <translation>Einstellungen von Schaltausgang %1 gelesen.</translation>
    </message>
    <message>
        <source>Konfigurations-Datei %1 geladen; automatisches Auslesen ist jetzt aus.</source>
        <translation>Konfigurations-Datei %1 geladen; automatisches Auslesen ist jetzt aus.</translation>
    </message>
    <message>
        <source>Konfigurations-Datei %1 geladen.</source>
        <translation>Konfigurations-Datei %1 geladen.</translation>
    </message>
    <message>
        <source>Firmware-Update läuft ...</source>
        <translation>Firmware-Update läuft ...</translation>
    </message>
</context>
<context>
    <name>CTrendPanel</name>
    <message>
        <source>Druckverlauf</source>
        <translation>Druckverlauf</translation>
    </message>
    <message>
        <source>Letzte %1 min</source>
        <translation>Letzte %1 min</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Hält das Bild an; aufgezeichnet wird weiter.</source>
        <translation>Hält das Bild an; aufgezeichnet wird weiter.</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Die gezeigten Werte als CSV-Datei speichern</source>
        <translation>Die gezeigten Werte als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Bild...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Das Bild als PNG-Datei speichern</source>
        <translation>Das Bild als PNG-Datei speichern</translation>
    </message>
    <message>
        <source>Zeit [s]</source>
        <translation>Zeit [s]</translation>
    </message>
    <message>
        <source>Druck [%1]</source>
        <translation>Druck [%1]</translation>
    </message>
    <message>
        <source>Schaltausgang 1</source>
        <translation>Schaltausgang 1</translation>
    </message>
    <message>
        <source>Schaltausgang 2</source>
        <translation>Schaltausgang 2</translation>
    </message>
    <message>
        <source>Druckverlauf als CSV speichern</source>
        <translation>Druckverlauf als CSV speichern</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*</source>
        <translation>CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Druckverlauf als Bild speichern</source>
        <translation>Druckverlauf als Bild speichern</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)|*.png|Alle Dateien (*.*)|*.*</source>
        <translation>PNG-Bild (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CTrendPlot</name>
    <message>
        <source>Noch keine Messwerte – nach dem Verbinden erscheint hier der Druck.</source>
        <translation>Noch keine Messwerte – nach dem Verbinden erscheint hier der Druck.</translation>
    </message>
    <message>
        <source>Angehalten</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>SA%1</source>
        <translation>SA%1</translation>
    </message>
    <message>
        <source>Verbindung getrennt</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>keine Daten</source>
        <translation>keine Daten</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Fehler</source>
        <comment>5100</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Setup-Interface.</source>
        <comment>5200</comment>
        <translation>Keine Verbindung zum Setup-Interface.</translation>
    </message>
    <message>
        <source>Ungültiger Typ.</source>
        <comment>5210</comment>
        <translation>Ungültiger Typ.</translation>
    </message>
    <message>
        <source> ist nicht abgeglichen.</source>
        <comment>5220</comment>
        <translation> ist nicht abgeglichen.</translation>
    </message>
    <message>
        <source>Fehler beim EEPROM-Lesen des </source>
        <comment>5230</comment>
        <translation>Fehler beim EEPROM-Lesen des </translation>
    </message>
    <message>
        <source>Fehler beim Verbinden mit </source>
        <comment>5250</comment>
        <translation>Fehler beim Verbinden mit </translation>
    </message>
    <message>
        <source>Keine Antwort von </source>
        <comment>5255</comment>
        <translation>Keine Antwort von </translation>
    </message>
    <message>
        <source>Verbindung abgebrochen!</source>
        <comment>5260</comment>
        <translation>Verbindung abgebrochen!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle zum Setup-Interface fehlgeschlagen.
</source>
        <comment>5270</comment>
        <translation>Öffnen der Schnittstelle zum Setup-Interface fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>Aufbau der Kommunikation mit </source>
        <comment>5280</comment>
        <translation>Aufbau der Kommunikation mit </translation>
    </message>
    <message>
        <source> erfolgreich.
</source>
        <comment>5281</comment>
        <translation> erfolgreich.
</translation>
    </message>
    <message>
        <source>Keine Kommunikation mit </source>
        <comment>5290</comment>
        <translation>Keine Kommunikation mit </translation>
    </message>
    <message>
        <source> möglich.
</source>
        <comment>5291</comment>
        <translation> möglich.
</translation>
    </message>
    <message>
        <source>
Flashen des </source>
        <comment>5300</comment>
        <translation>
Flashen des </translation>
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
        <translation>Flashen des </translation>
    </message>
    <message>
        <source>CRC-Fehler nach Flashen aufgetreten.
</source>
        <comment>5320</comment>
        <translation>CRC-Fehler nach Flashen aufgetreten.
</translation>
    </message>
    <message>
        <source>Fehler während Flashen aufgetreten.
</source>
        <comment>5330</comment>
        <translation>Fehler während Flashen aufgetreten.
</translation>
    </message>
    <message>
        <source>Datei kann nicht geöffnet werden.
</source>
        <comment>5340</comment>
        <translation>Datei kann nicht geöffnet werden.
</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.
</source>
        <comment>5350</comment>
        <translation>Unbekannter Fehler.
</translation>
    </message>
    <message>
        <source>Kommunikation beendet.
</source>
        <comment>5360</comment>
        <translation>Kommunikation beendet.
</translation>
    </message>
    <message>
        <source>Ungültige Moduseinstellung.</source>
        <comment>5370</comment>
        <translation>Ungültige Moduseinstellung.</translation>
    </message>
    <message>
        <source>Bitte alle Datenfelder füllen.</source>
        <comment>5390</comment>
        <translation>Bitte alle Datenfelder füllen.</translation>
    </message>
    <message>
        <source> außerhalb des zulässigen Bereichs.
Es wurden keine neuen Daten vom </source>
        <comment>5400</comment>
        <translation> außerhalb des zulässigen Bereichs.
Es wurden keine neuen Daten vom </translation>
    </message>
    <message>
        <source> übernommen.</source>
        <comment>5401</comment>
        <translation> übernommen.</translation>
    </message>
    <message>
        <source>Abstand </source>
        <comment>5410</comment>
        <translation>Abstand </translation>
    </message>
    <message>
        <source> zu gering.
Mindestabstand: 1%FS.
Es wurden keine neuen Daten vom </source>
        <comment>5411</comment>
        <translation> zu gering.
Mindestabstand: 1%FS.
Es wurden keine neuen Daten vom </translation>
    </message>
    <message>
        <source>Schaltverzögerungszeit/Rückschaltverzögerungszeit außerhalb des zulässigen Bereichs.
Es wurden keine neuen Daten vom </source>
        <comment>5420</comment>
        <translation>Schaltverzögerungszeit/Rückschaltverzögerungszeit außerhalb des zulässigen Bereichs.
Es wurden keine neuen Daten vom </translation>
    </message>
    <message>
        <source>Fehler beim Beschreiben des </source>
        <comment>5430</comment>
        <translation>Fehler beim Beschreiben des </translation>
    </message>
    <message>
        <source>Fehler beim Checksummen-Update.</source>
        <comment>5440</comment>
        <translation>Fehler beim Checksummen-Update.</translation>
    </message>
    <message>
        <source>Werkseinstellungen laden?
Die bisherigen Einstellungen werden überschrieben!</source>
        <comment>5450</comment>
        <translation>Werkseinstellungen laden?
Die bisherigen Einstellungen werden überschrieben!</translation>
    </message>
    <message>
        <source>Werkseinstellungen laden</source>
        <comment>5460</comment>
        <translation>Werkseinstellungen laden</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Werkseinstellungen.</source>
        <comment>5470</comment>
        <translation>Fehler beim Schreiben der Werkseinstellungen.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Werkseinstellungen.</source>
        <comment>5480</comment>
        <translation>Fehler beim Lesen der Werkseinstellungen.</translation>
    </message>
    <message>
        <source>Verbinde mit </source>
        <comment>5490</comment>
        <translation>Verbinde mit </translation>
    </message>
    <message>
        <source>Verbindung trennen</source>
        <comment>5500</comment>
        <translation>Verbindung trennen</translation>
    </message>
    <message>
        <source> muss größer als </source>
        <comment>5510</comment>
        <translation> muss größer als </translation>
    </message>
    <message>
        <source> sein.
Es wurden keine neuen Daten vom </source>
        <comment>5511</comment>
        <translation> sein.
Es wurden keine neuen Daten vom </translation>
    </message>
    <message>
        <source>Schaltausgang 1 auf Werkseinstellungen zurücksetzen</source>
        <comment>5520</comment>
        <translation>Schaltausgang 1 auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Schaltausgang 2 auf Werkseinstellungen zurücksetzen</source>
        <comment>5530</comment>
        <translation>Schaltausgang 2 auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source> ist kein numerischer Wert.
Es wurden keine neuen Daten vom </source>
        <comment>5540</comment>
        <translation> ist kein numerischer Wert.
Es wurden keine neuen Daten vom </translation>
    </message>
    <message>
        <source> ist kein numerischer Wert.</source>
        <comment>5541</comment>
        <translation> ist kein numerischer Wert.</translation>
    </message>
    <message>
        <source>Flashloaderversion: </source>
        <comment>5550</comment>
        <translation>Flashloaderversion: </translation>
    </message>
    <message>
        <source> nicht verfügbar</source>
        <comment>5560</comment>
        <translation> nicht verfügbar</translation>
    </message>
    <message>
        <source>Schaltpunkt</source>
        <comment>5570</comment>
        <translation>Schaltpunkt</translation>
    </message>
    <message>
        <source>Rückschaltpunkt</source>
        <comment>5580</comment>
        <translation>Rückschaltpunkt</translation>
    </message>
    <message>
        <source>Fenster High</source>
        <comment>5590</comment>
        <translation>Fenster High</translation>
    </message>
    <message>
        <source>Fenster Low</source>
        <comment>5600</comment>
        <translation>Fenster Low</translation>
    </message>
    <message>
        <source>Funktion nicht unterstützt</source>
        <comment>5610</comment>
        <translation>Funktion nicht unterstützt</translation>
    </message>
    <message>
        <source>Ungültige Datei.</source>
        <comment>5620</comment>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei.</source>
        <comment>5630</comment>
        <translation>Fehler beim Schreiben der Datei.</translation>
    </message>
    <message>
        <source>Schaltausgang</source>
        <comment>5640</comment>
        <translation>Schaltausgang</translation>
    </message>
    <message>
        <source>{5650}</source>
        <comment>5650</comment>
        <extracomment>Words before the product name in the caption of the auto-read check box (German has none: &quot;ZORM42 automatisch auslesen&quot;). Translate the marker with the words, e.g. &quot;Read &quot; in English.</extracomment>
        <translation>{5650}</translation>
    </message>
    <message>
        <source> automatisch auslesen</source>
        <comment>5651</comment>
        <translation> automatisch auslesen</translation>
    </message>
    <message>
        <source>Datenübertragungsfehler.</source>
        <comment>5660</comment>
        <translation>Datenübertragungsfehler.</translation>
    </message>
    <message>
        <source>Über...</source>
        <comment>6000</comment>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Hergestellt von </source>
        <comment>6010</comment>
        <extracomment>Leading words of the maker&apos;s notice in the About dialog; the maker&apos;s name follows.</extracomment>
        <translation>Hergestellt von </translation>
    </message>
    <message>
        <source>Firmware-Datei ungültig in Zeile </source>
        <comment>5341</comment>
        <extracomment>A firmware file that failed its check: these words, the line number, then one of 5342 to 5348.</extracomment>
        <translation>Firmware-Datei ungültig in Zeile </translation>
    </message>
    <message>
        <source>: Datensatz beginnt nicht mit &quot;:&quot;.
</source>
        <comment>5342</comment>
        <translation>: Datensatz beginnt nicht mit &quot;:&quot;.
</translation>
    </message>
    <message>
        <source>: Zeichen ist keine Hexadezimalziffer.
</source>
        <comment>5343</comment>
        <translation>: Zeichen ist keine Hexadezimalziffer.
</translation>
    </message>
    <message>
        <source>: Länge passt nicht zum Datensatz.
</source>
        <comment>5344</comment>
        <translation>: Länge passt nicht zum Datensatz.
</translation>
    </message>
    <message>
        <source>: Prüfsumme falsch.
</source>
        <comment>5345</comment>
        <translation>: Prüfsumme falsch.
</translation>
    </message>
    <message>
        <source>: Datensatztyp nicht unterstützt.
</source>
        <comment>5346</comment>
        <translation>: Datensatztyp nicht unterstützt.
</translation>
    </message>
    <message>
        <source>: Adressen nicht fortlaufend.
</source>
        <comment>5347</comment>
        <translation>: Adressen nicht fortlaufend.
</translation>
    </message>
    <message>
        <source>: Daten nach dem Endedatensatz.
</source>
        <comment>5348</comment>
        <translation>: Daten nach dem Endedatensatz.
</translation>
    </message>
    <message>
        <source>Warte auf einen Sensor ...</source>
        <comment>5700</comment>
        <translation>Warte auf einen Sensor ...</translation>
    </message>
    <message>
        <source>Sensor abnehmen und den nächsten aufsetzen.</source>
        <comment>5710</comment>
        <translation>Sensor abnehmen und den nächsten aufsetzen.</translation>
    </message>
    <message>
        <source>Seriennummer </source>
        <comment>5720</comment>
        <extracomment>A serial number already in the production log: these words, the serial number, then 5721.</extracomment>
        <translation>Seriennummer </translation>
    </message>
    <message>
        <source> steht schon im Protokoll.</source>
        <comment>5721</comment>
        <translation> steht schon im Protokoll.</translation>
    </message>
    <message>
        <source>Schaltausgang </source>
        <comment>5730</comment>
        <extracomment>An output named in a message of the command line: these words, then the output&apos;s number. After a read-back that differs from what was written: 5730, the number, 5731, the counts read, 5732, the counts sent.</extracomment>
        <translation>Schaltausgang </translation>
    </message>
    <message>
        <source>: zurückgelesen </source>
        <comment>5731</comment>
        <translation>: zurückgelesen </translation>
    </message>
    <message>
        <source>, gesendet </source>
        <comment>5732</comment>
        <translation>, gesendet </translation>
    </message>
    <message>
        <source>: Endedatensatz fehlt.
</source>
        <comment>5740</comment>
        <translation>: Endedatensatz fehlt.
</translation>
    </message>
    <message>
        <source>: Daten beginnen nicht bei Adresse 0.
</source>
        <comment>5741</comment>
        <translation>: Daten beginnen nicht bei Adresse 0.
</translation>
    </message>
    <message>
        <source>: Keine Daten vor dem Endedatensatz.
</source>
        <comment>5742</comment>
        <translation>: Keine Daten vor dem Endedatensatz.
</translation>
    </message>
    <message>
        <source>Firmware zu groß: </source>
        <comment>5743</comment>
        <extracomment>A firmware larger than the sensor&apos;s flash: these words, the image&apos;s bytes, 5744, the flash&apos;s bytes, 5745.</extracomment>
        <translation>Firmware zu groß: </translation>
    </message>
    <message>
        <source> Bytes, der Flash-Speicher fasst </source>
        <comment>5744</comment>
        <translation> Bytes, der Flash-Speicher fasst </translation>
    </message>
    <message>
        <source> Bytes.
</source>
        <comment>5745</comment>
        <translation> Bytes.
</translation>
    </message>
    <message>
        <source> Bytes, Adressen </source>
        <comment>5746</comment>
        <extracomment>Under the firmware path, a file that passed its check: the bytes, these words, the address range, &quot;, &quot;, the record count, 5747.</extracomment>
        <translation> Bytes, Adressen </translation>
    </message>
    <message>
        <source> Datensätze</source>
        <comment>5747</comment>
        <translation> Datensätze</translation>
    </message>
    <message>
        <source>; zulässig: </source>
        <comment>5760</comment>
        <extracomment>The permitted range after a refused value: &quot;Schaltausgang 2, Schaltpunkt: 12 bar&quot;, 5760, the lower limit, 5761, the upper limit.</extracomment>
        <translation>; zulässig: </translation>
    </message>
    <message>
        <source> bis </source>
        <comment>5761</comment>
        <translation> bis </translation>
    </message>
    <message>
        <source>Schaltverzögerungszeit</source>
        <comment>5762</comment>
        <translation>Schaltverzögerungszeit</translation>
    </message>
    <message>
        <source>Rückschaltverzögerungszeit</source>
        <comment>5763</comment>
        <translation>Rückschaltverzögerungszeit</translation>
    </message>
    <message>
        <source> hält die Werte der Konfigurations-Datei; Schreiben von Schaltausgang </source>
        <comment>5765</comment>
        <extracomment>A preset written to output 1 only: 5730, &quot;1&quot;, these words, &quot;2&quot;, 5766.</extracomment>
        <translation> hält die Werte der Konfigurations-Datei; Schreiben von Schaltausgang </translation>
    </message>
    <message>
        <source> fehlgeschlagen.</source>
        <comment>5766</comment>
        <translation> fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden: </source>
        <comment>5767</comment>
        <extracomment>These words, then the file&apos;s name.</extracomment>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: </source>
        <comment>5768</comment>
        <extracomment>These words, then the file&apos;s name.</extracomment>
        <translation>Datei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>: PressureUnit ist weder &quot;bar&quot; noch &quot;psi&quot;.</source>
        <comment>5769</comment>
        <extracomment>The file&apos;s name, then these words. PressureUnit, bar and psi are words of the file: keep them.</extracomment>
        <translation>: PressureUnit ist weder &quot;bar&quot; noch &quot;psi&quot;.</translation>
    </message>
    <message>
        <source> ist keine der Schaltfunktionen </source>
        <comment>5771</comment>
        <extracomment>A preset value: SwitchMode1: &quot;text&quot;, these words, then the four words of the file.</extracomment>
        <translation> ist keine der Schaltfunktionen </translation>
    </message>
    <message>
        <source> liegt außerhalb des zulässigen Bereichs</source>
        <comment>5772</comment>
        <extracomment>A preset value: dS1: &quot;text&quot;, these words, then 5760 and the range.</extracomment>
        <translation> liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>: kein Wert.</source>
        <comment>5773</comment>
        <extracomment>A key of a preset, then these words.</extracomment>
        <translation>: kein Wert.</translation>
    </message>
    <message>
        <source>: Werte abgelehnt, es wurde nichts geschrieben.</source>
        <comment>5774</comment>
        <extracomment>5730, the output&apos;s number, then these words.</extracomment>
        <translation>: Werte abgelehnt, es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source> weicht von der Konfigurations-Datei ab.</source>
        <comment>5775</comment>
        <extracomment>5730, the output&apos;s number, then these words.</extracomment>
        <translation> weicht von der Konfigurations-Datei ab.</translation>
    </message>
    <message>
        <source>Feld</source>
        <comment>5776</comment>
        <extracomment>Column heads of the comparison of a preset with a sensor.</extracomment>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Vorgabe</source>
        <comment>5777</comment>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Im Sensor</source>
        <comment>5778</comment>
        <translation>Im Sensor</translation>
    </message>
    <message>
        <source>abweichend</source>
        <comment>5779</comment>
        <extracomment>Marks a row of the comparison whose values differ.</extracomment>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>--unit nimmt bar oder psi</source>
        <comment>5800</comment>
        <translation>--unit nimmt bar oder psi</translation>
    </message>
    <message>
        <source>--adapter nimmt auto oder simulator</source>
        <comment>5801</comment>
        <translation>--adapter nimmt auto oder simulator</translation>
    </message>
    <message>
        <source>--lang nimmt de oder en</source>
        <comment>5802</comment>
        <translation>--lang nimmt de oder en</translation>
    </message>
    <message>
        <source>--adapter-serial braucht eine Seriennummer</source>
        <comment>5803</comment>
        <translation>--adapter-serial braucht eine Seriennummer</translation>
    </message>
    <message>
        <source>--output nimmt 1 oder 2</source>
        <comment>5804</comment>
        <translation>--output nimmt 1 oder 2</translation>
    </message>
    <message>
        <source>--count nimmt eine ganze Zahl ab 1</source>
        <comment>5805</comment>
        <translation>--count nimmt eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>--interval nimmt Millisekunden ab 1</source>
        <comment>5806</comment>
        <translation>--interval nimmt Millisekunden ab 1</translation>
    </message>
    <message>
        <source>kein Befehl angegeben</source>
        <comment>5807</comment>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unbekannter Befehl: </source>
        <comment>5808</comment>
        <extracomment>A command word zorm42 does not know: these words, then the word.</extracomment>
        <translation>unbekannter Befehl: </translation>
    </message>
    <message>
        <source> nimmt genau eine Datei</source>
        <comment>5809</comment>
        <extracomment>After the command word.</extracomment>
        <translation> nimmt genau eine Datei</translation>
    </message>
    <message>
        <source> nimmt keine Datei</source>
        <comment>5810</comment>
        <extracomment>After the command word.</extracomment>
        <translation> nimmt keine Datei</translation>
    </message>
    <message>
        <source> kennt keine Option --</source>
        <comment>5811</comment>
        <extracomment>The command word, these words, then the option&apos;s name.</extracomment>
        <translation> kennt keine Option --</translation>
    </message>
    <message>
        <source> braucht --</source>
        <comment>5812</comment>
        <extracomment>The command word, these words, then the option&apos;s name.</extracomment>
        <translation> braucht --</translation>
    </message>
    <message>
        <source>factory überschreibt die Einstellungen des Ausgangs; mit --yes bestätigen</source>
        <comment>5813</comment>
        <translation>factory überschreibt die Einstellungen des Ausgangs; mit --yes bestätigen</translation>
    </message>
    <message>
        <source>unbekannte Option: </source>
        <comment>5814</comment>
        <extracomment>Followed by the option as given.</extracomment>
        <translation>unbekannte Option: </translation>
    </message>
    <message>
        <source>Option ohne Wert: </source>
        <comment>5815</comment>
        <extracomment>Followed by the option as given.</extracomment>
        <translation>Option ohne Wert: </translation>
    </message>
    <message>
        <source>zorm42 --help zeigt die Befehle und Optionen.</source>
        <comment>5816</comment>
        <translation>zorm42 --help zeigt die Befehle und Optionen.</translation>
    </message>
    <message>
        <source>--mode nimmt </source>
        <comment>5817</comment>
        <extracomment>Followed by the mode words of preset files.</extracomment>
        <translation>--mode nimmt </translation>
    </message>
    <message>
        <source>Protokoll kann nicht geschrieben werden: </source>
        <comment>5818</comment>
        <extracomment>Followed by the log file&apos;s path.</extracomment>
        <translation>Protokoll kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>zu viele Argumente: </source>
        <comment>5819</comment>
        <extracomment>Followed by the arguments left over.</extracomment>
        <translation>zu viele Argumente: </translation>
    </message>
    <message>
        <source>Typ</source>
        <comment>5820</comment>
        <extracomment>Label of zorm42 info.</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <comment>5821</comment>
        <extracomment>Label of zorm42 info and list.</extracomment>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>5822</comment>
        <extracomment>Label of zorm42 info.</extracomment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Messbereich</source>
        <comment>5823</comment>
        <extracomment>Label of zorm42 info.</extracomment>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>Druck</source>
        <comment>5824</comment>
        <extracomment>Label of zorm42 info.</extracomment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Ausgang </source>
        <comment>5825</comment>
        <extracomment>Label of zorm42 info and read; the output&apos;s number follows.</extracomment>
        <translation>Ausgang </translation>
    </message>
    <message>
        <source>Funktion </source>
        <comment>5826</comment>
        <extracomment>zorm42 read: the switching function&apos;s word follows.</extracomment>
        <translation>Funktion </translation>
    </message>
    <message>
        <source>Schaltpunkt </source>
        <comment>5827</comment>
        <extracomment>zorm42 read: the switch point follows.</extracomment>
        <translation>Schaltpunkt </translation>
    </message>
    <message>
        <source>Rückschaltpunkt </source>
        <comment>5828</comment>
        <extracomment>zorm42 read: the reset point follows.</extracomment>
        <translation>Rückschaltpunkt </translation>
    </message>
    <message>
        <source>Schaltverzögerung </source>
        <comment>5829</comment>
        <extracomment>zorm42 read: the switch delay follows.</extracomment>
        <translation>Schaltverzögerung </translation>
    </message>
    <message>
        <source>Rückschaltverzögerung </source>
        <comment>5830</comment>
        <extracomment>zorm42 read: the reset delay follows.</extracomment>
        <translation>Rückschaltverzögerung </translation>
    </message>
    <message>
        <source>angewendet und geprüft: </source>
        <comment>5831</comment>
        <extracomment>zorm42 apply: the values follow.</extracomment>
        <translation>angewendet und geprüft: </translation>
    </message>
    <message>
        <source>gespeichert: </source>
        <comment>5832</comment>
        <extracomment>zorm42 save: the file follows.</extracomment>
        <translation>gespeichert: </translation>
    </message>
    <message>
        <source>Bericht: </source>
        <comment>5833</comment>
        <extracomment>zorm42 report: the file follows.</extracomment>
        <translation>Bericht: </translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <comment>5834</comment>
        <extracomment>Column of zorm42 list.</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Treiber</source>
        <comment>5835</comment>
        <extracomment>Column of zorm42 list: the driver layers that see the adapter.</extracomment>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Zustand</source>
        <comment>5836</comment>
        <extracomment>Column of zorm42 list.</extracomment>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>5837</comment>
        <extracomment>zorm42 list: nobody holds the adapter.</extracomment>
        <translation>frei</translation>
    </message>
    <message>
        <source>belegt</source>
        <comment>5838</comment>
        <extracomment>zorm42 list: a program holds the adapter.</extracomment>
        <translation>belegt</translation>
    </message>
    <message>
        <source>Kein FTDI-Adapter angeschlossen.</source>
        <comment>5839</comment>
        <translation>Kein FTDI-Adapter angeschlossen.</translation>
    </message>
    <message>
        <source>Mehrere Adapter Setup_Interface sind angeschlossen; mit --adapter-serial einen wählen: </source>
        <comment>5840</comment>
        <extracomment>The serial numbers follow.</extracomment>
        <translation>Mehrere Adapter Setup_Interface sind angeschlossen; mit --adapter-serial einen wählen: </translation>
    </message>
    <message>
        <source>Ein FTDI-Gerät ist angeschlossen, aber nicht der gesuchte Adapter.</source>
        <comment>5841</comment>
        <translation>Ein FTDI-Gerät ist angeschlossen, aber nicht der gesuchte Adapter.</translation>
    </message>
    <message>
        <source>Ein Adapter ist angeschlossen, darf aber nicht geöffnet werden: Zugriffsrechte fehlen (udev-Regel einrichten, dann den Adapter neu einstecken).</source>
        <comment>5842</comment>
        <translation>Ein Adapter ist angeschlossen, darf aber nicht geöffnet werden: Zugriffsrechte fehlen (udev-Regel einrichten, dann den Adapter neu einstecken).</translation>
    </message>
    <message>
        <source>Der Adapter ist belegt: ein anderes Programm oder der serielle Treiber des Kernels hält ihn (anderes Programm beenden; für die D2XX-Bibliothek &quot;sudo rmmod ftdi_sio&quot;).</source>
        <comment>5843</comment>
        <translation>Der Adapter ist belegt: ein anderes Programm oder der serielle Treiber des Kernels hält ihn (anderes Programm beenden; für die D2XX-Bibliothek &quot;sudo rmmod ftdi_sio&quot;).</translation>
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
        <translation>Aufruf: zorm42 BEFEHL [ARGUMENTE] [OPTIONEN]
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

Schaltfunktionen (--mode, die Wörter der Konfigurations-Dateien): </translation>
    </message>
    <message>
        <source>.

Rückgabewerte: 0 Erfolg, 1 Fehler von Gerät oder Adapter, 2 Aufruf nicht verstanden,
  3 Werte von einer Prüfung abgelehnt, 4 zurückgelesene Werte weichen ab.
</source>
        <comment>5845</comment>
        <extracomment>The end of the help of zorm42, after the mode words.</extracomment>
        <translation>.

Rückgabewerte: 0 Erfolg, 1 Fehler von Gerät oder Adapter, 2 Aufruf nicht verstanden,
  3 Werte von einer Prüfung abgelehnt, 4 zurückgelesene Werte weichen ab.
</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Über ...</source>
        <translation>Über ...</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Schaltausgang 1</source>
        <translation>Schaltausgang 1</translation>
    </message>
    <message>
        <source>Schaltausgang 2</source>
        <translation>Schaltausgang 2</translation>
    </message>
    <message>
        <source>Schaltpunkt:</source>
        <translation>Schaltpunkt:</translation>
    </message>
    <message>
        <source>Rückschaltpunkt:</source>
        <translation>Rückschaltpunkt:</translation>
    </message>
    <message>
        <source>Schaltverzögerungszeit [0...65000]:</source>
        <translation>Schaltverzögerungszeit [0...65000]:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Rückschaltverzögerungszeit [0...65000]:</source>
        <translation>Rückschaltverzögerungszeit [0...65000]:</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Hysteresefunktion, Schließer</source>
        <translation>Hysteresefunktion, Schließer</translation>
    </message>
    <message>
        <source>Hysteresefunktion, Öffner</source>
        <translation>Hysteresefunktion, Öffner</translation>
    </message>
    <message>
        <source>Fensterfunktion, Schließer</source>
        <translation>Fensterfunktion, Schließer</translation>
    </message>
    <message>
        <source>Fensterfunktion, Öffner</source>
        <translation>Fensterfunktion, Öffner</translation>
    </message>
    <message>
        <source>Lese Einstellungen</source>
        <translation>Lese Einstellungen</translation>
    </message>
    <message>
        <source>Schreibe Einstellungen</source>
        <translation>Schreibe Einstellungen</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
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
        <translation>Firmware wählen</translation>
    </message>
    <message>
        <source>Firmware updaten</source>
        <translation>Firmware updaten</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Verbinde mit </source>
        <translation>Verbinde mit </translation>
    </message>
    <message>
        <source> automatisch auslesen</source>
        <translation> automatisch auslesen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Firmwareversion:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Druckbereich:</source>
        <translation>Druckbereich:</translation>
    </message>
    <message>
        <source>akt. Druck:</source>
        <translation>akt. Druck:</translation>
    </message>
    <message>
        <source>Status Schaltausgang 1:</source>
        <translation>Status Schaltausgang 1:</translation>
    </message>
    <message>
        <source>Status Schaltausgang 2:</source>
        <translation>Status Schaltausgang 2:</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Sprache </source>
        <translation>&amp;Sprache </translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Speichern unter</source>
        <translation>&amp;Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>R7T Firmware (*.hex)|*.hex|Alle Dateien (*.*)|*.*</source>
        <translation>R7T Firmware (*.hex)|*.hex|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Konfigurations-Datei (*.ycnf)|*.ycnf|Alle Dateien (*.*)|*.*</source>
        <translation>Konfigurations-Datei (*.ycnf)|*.ycnf|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Simulierter Sensor – kein echtes Gerät</source>
        <translation>Simulierter Sensor – kein echtes Gerät</translation>
    </message>
    <message>
        <source>Bericht s&amp;peichern...</source>
        <translation>Bericht s&amp;peichern...</translation>
    </message>
    <message>
        <source>Bericht speichern</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nicht während des Firmware-Updates.</source>
        <translation>Nicht während des Firmware-Updates.</translation>
    </message>
    <message>
        <source>Erst mit dem %1 verbinden.</source>
        <translation>Erst mit dem %1 verbinden.</translation>
    </message>
    <message>
        <source>Erst die Verbindung zum %1 trennen.</source>
        <translation>Erst die Verbindung zum %1 trennen.</translation>
    </message>
    <message>
        <source>Die Einstellungen des gewählten Schaltausgangs aus dem Sensor lesen</source>
        <translation>Die Einstellungen des gewählten Schaltausgangs aus dem Sensor lesen</translation>
    </message>
    <message>
        <source>Die Werte prüfen und in den Sensor schreiben</source>
        <translation>Die Werte prüfen und in den Sensor schreiben</translation>
    </message>
    <message>
        <source>Schaltausgang 2 ist an diesem Sensor nicht verfügbar.</source>
        <translation>Schaltausgang 2 ist an diesem Sensor nicht verfügbar.</translation>
    </message>
    <message>
        <source>Die Sprache lässt sich nur ohne Verbindung wechseln.</source>
        <translation>Die Sprache lässt sich nur ohne Verbindung wechseln.</translation>
    </message>
</context>
</TS>
