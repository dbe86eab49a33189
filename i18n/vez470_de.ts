<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Apply</name>
    <message>
        <source>What %1 would change on %2 (before -&gt; after):</source>
        <extracomment>Above the fields that apply --check found: %1 is the command apply, %2 the port.</extracomment>
        <translation>Was %1 an %2 ändern würde (vorher -&gt; nachher):</translation>
    </message>
    <message>
        <source>Changes on %1 (before -&gt; after):</source>
        <extracomment>Above the fields that apply changed: %1 is the port.</extracomment>
        <translation>Änderungen an %1 (vorher -&gt; nachher):</translation>
    </message>
    <message>
        <source>%1: the settings could not be saved to %2 (%3). Any file that was there is unchanged; choose another folder or name.</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be saved.</extracomment>
        <translation>%1: Die Einstellungen konnten nicht in %2 gespeichert werden (%3). Eine dort vorhandene Datei ist unverändert; wählen Sie einen anderen Ordner oder Namen.</translation>
    </message>
    <message>
        <source>Wrote the settings to %1.</source>
        <translation>Einstellungen in %1 geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Unchanged: %n port(s) (%1).</source>
        <extracomment>After apply: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Unverändert: %n Port (%1).</numerusform>
            <numerusform>Unverändert: %n Ports (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changed: %n port(s) (%1).</source>
        <extracomment>After apply: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Geändert: %n Port (%1).</numerusform>
            <numerusform>Geändert: %n Ports (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would change: %n port(s) (%1).</source>
        <extracomment>After apply --check: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Würde sich ändern: %n Port (%1).</numerusform>
            <numerusform>Würden sich ändern: %n Ports (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterSlot</name>
    <message>
        <source>Row %1: no dot on.</source>
        <extracomment>A row of a user-defined character&apos;s dots, for a screen reader; %1 is the row.</extracomment>
        <translation>Zeile %1: kein Punkt an.</translation>
    </message>
    <message>
        <source>Row %1: all dots on.</source>
        <translation>Zeile %1: alle Punkte an.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: dot(s) %2 on.</source>
        <extracomment>%1 is the row, %2 the dots of the row that are on, counted from the left (&quot;1, 5&quot;).</extracomment>
        <translation>
            <numerusform>Zeile %1: Punkt %2 an.</numerusform>
            <numerusform>Zeile %1: Punkte %2 an.</numerusform>
        </translation>
    </message>
    <message>
        <source>No dot is on.</source>
        <translation>Kein Punkt ist an.</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>cannot keep backups in %1: it is no folder.</source>
        <extracomment>%1 is the folder the user gave for backups.</extracomment>
        <translation>Sicherungen können nicht in %1 abgelegt werden: Das ist kein Ordner.</translation>
    </message>
    <message>
        <source>cannot keep backups in %1: the folder cannot be made there.</source>
        <extracomment>%1 is the folder the user gave for backups.</extracomment>
        <translation>Sicherungen können nicht in %1 abgelegt werden: Der Ordner lässt sich dort nicht anlegen.</translation>
    </message>
    <message>
        <source>cannot keep backups in %1: %2.</source>
        <extracomment>%1 is the folder the user gave for backups, %2 why a file cannot be written there.</extracomment>
        <translation>Sicherungen können nicht in %1 abgelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>List the serial ports that the system has, each with
what tells one adapter from another.</source>
        <extracomment>The commands&apos; texts in the help keep their lines at most 54 characters.</extracomment>
        <translation>Die seriellen Ports des Systems auflisten, jeden mit
dem, was einen Adapter vom anderen unterscheidet.</translation>
    </message>
    <message>
        <source>Print the settings file %1 in plain words; with
%2 as a settings description.</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax, %2 the option --json.</extracomment>
        <translation>Die Einstellungsdatei %1 in Klartext ausgeben; mit
%2 als Einstellungsbeschreibung.</translation>
    </message>
    <message>
        <source>Download the settings file %1 into the display on
each port; with %2 read each one back and
compare all 126 bytes.</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax, %2 the option --verify.</extracomment>
        <translation>Die Einstellungsdatei %1 an jedem Port ins Display
übertragen; mit %2 jedes Display zurücklesen und
alle 126 Bytes vergleichen.</translation>
    </message>
    <message>
        <source>Read the settings that the display holds: print them,
or save them into a settings file with %1.</source>
        <extracomment>%1 is the option --output.</extracomment>
        <translation>Die Einstellungen des Displays zurücklesen und
ausgeben oder mit %1 in einer Einstellungsdatei
speichern.</translation>
    </message>
    <message>
        <source>Read back the display on each port and compare it with
%1 (for displays that must be restarted first).</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax.</extracomment>
        <translation>Das Display an jedem Port zurücklesen und mit %1
vergleichen (für Displays, die erst neu gestartet
werden müssen).</translation>
    </message>
    <message>
        <source>Write the settings that %1 gives, a settings
description or a settings file, into the settings
file %2.</source>
        <extracomment>%1 and %2 are the words SOURCE and FILE of the command&apos;s syntax.</extracomment>
        <translation>Die Einstellungen aus %1 (Einstellungsbeschreibung
oder Einstellungsdatei) in die Einstellungsdatei
%2 schreiben.</translation>
    </message>
    <message>
        <source>Make the display on each port hold the settings that
%1 gives: read it back; only when it holds
something else download them, pause a second, read
it back and compare. With %2 only report what
would change.</source>
        <extracomment>%1 is the word SOURCE of the command&apos;s syntax, %2 the option --check.</extracomment>
        <translation>Dafür sorgen, dass das Display an jedem Port die
Einstellungen aus %1 enthält: zurücklesen;
nur wenn es andere enthält, sie übertragen, eine
Sekunde warten, zurücklesen und vergleichen.
Mit %2 nur melden, was sich ändern würde.</translation>
    </message>
    <message>
        <source>Find the display: send the read request, which
changes nothing in a display, at %1 and then
%2, and tell for each port whether a display
answered and at which line settings. %3 tries
every port the system lists, after asking on the
terminal (%4: without asking).</source>
        <extracomment>%1 and %2 are the two line settings that find tries (9600,n,8,1 and 19200,n,8,1), %3 and %4 the options --all and --yes.</extracomment>
        <translation>Das Display suchen: die Leseanfrage, die an einem
Display nichts ändert, mit %1 und dann mit
%2 senden und für jeden Port melden, ob ein
Display geantwortet hat und mit welchen
Verbindungsparametern. %3 durchsucht alle Ports,
die das System auflistet, nach Rückfrage am
Terminal (%4: ohne Rückfrage).</translation>
    </message>
    <message>
        <source>Several %1 options run their ports at the same time, each on its own.</source>
        <extracomment>%1 is the option --port.</extracomment>
        <translation>Mehrere %1-Optionen bearbeiten ihre Ports gleichzeitig, jeden für sich.</translation>
    </message>
    <message>
        <source>A port is &quot;%1&quot; to &quot;%2&quot;, a COM port such as %3 (Device Manager
lists them under Ports (COM &amp; LPT)), or a name that &quot;%4&quot; lists.</source>
        <extracomment>On Windows. %1 and %2 are the names &quot;Com 1&quot; and &quot;Com 8&quot; of the window&apos;s list, %3 a COM port such as COM3, %4 the command &quot;vez470 ports&quot;. Device Manager and Ports (COM &amp; LPT) are what Windows shows in the user&apos;s language.</extracomment>
        <translation>Ein Port ist "%1" bis "%2", ein COM-Port wie %3 (im Geräte-Manager
unter Anschlüsse (COM &amp; LPT)) oder ein Name, den "%4" auflistet.</translation>
    </message>
    <message>
        <source>A port is &quot;%1&quot; to &quot;%2&quot;, a device such as %3 or a
%4 name, or a name that &quot;%5&quot; lists.</source>
        <extracomment>%1 and %2 are the names &quot;Com 1&quot; and &quot;Com 8&quot; of the window&apos;s list, %3 a device such as /dev/ttyUSB0, %4 the folder /dev/serial/by-id/, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>Ein Port ist "%1" bis "%2", ein Gerät wie %3, ein Name in
%4 oder ein Name, den "%5" auflistet.</translation>
    </message>
    <message>
        <source>A %1 whose name ends in %2 is a settings file; any other is a settings
description: a JSON object with any of these fields, the others taken from the
factory settings (or from the settings file that %3 gives):</source>
        <extracomment>%1 is the word SOURCE of the command&apos;s syntax, %2 the file name ending .vfd, %3 the option --from. Lines of at most 80 characters.</extracomment>
        <translation>Eine %1, deren Name auf %2 endet, ist eine Einstellungsdatei; jede
andere ist eine Einstellungsbeschreibung: ein JSON-Objekt mit beliebigen
dieser Felder; die übrigen kommen aus den Werkseinstellungen (oder aus der
Einstellungsdatei, die %3 angibt):</translation>
    </message>
    <message>
        <source>an entry of the list, with or without &quot;%1&quot;, in any case, such
as &quot;%2&quot;, or its position, 0 for the first entry</source>
        <extracomment>%1 is the &quot;(Default)&quot; at the end of a list entry, %2 the list entry GERMANY. The texts of the description&apos;s fields keep their lines at most 74 characters.</extracomment>
        <translation>ein Eintrag der Liste, mit oder ohne "%1", groß oder klein
geschrieben, wie "%2", oder seine Position, 0 für den ersten Eintrag</translation>
    </message>
    <message>
        <source>the text, at most 20 and 40 characters of Latin-1, control codes as
%1; or %2, %3 as hex bytes</source>
        <extracomment>%1 is how JSON writes a control code (a backslash, u00 and two hex digits), %2 and %3 the names of the description&apos;s hex fields.</extracomment>
        <translation>der Text, höchstens 20 bzw. 40 Zeichen aus Latin-1, Steuercodes als
%1; oder %2, %3 als Hex-Bytes</translation>
    </message>
    <message>
        <source>seven rows of five %1 or %2</source>
        <extracomment>Inside the JSON of a user-defined character: %1 and %2 are the signs of a dot that is lit and one that is not.</extracomment>
        <translation>sieben Zeilen aus je fünf %1 oder %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the first and last of the description&apos;s fields of the user-defined characters.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1, code
%2 to %3; or %4 for none</source>
        <extracomment>%1 is a user-defined character in JSON around the words &quot;seven rows of five ...&quot;, %2 and %3 the first and last code it can have (hex), %4 the JSON value null.</extracomment>
        <translation>%1, Code
%2 bis %3; oder %4 für keines</translation>
    </message>
    <message>
        <source>%1, for reserved bytes that are not zero</source>
        <extracomment>%1 is the JSON of the reserved field, {&quot;FILE OFFSET&quot;: &quot;XX&quot;}.</extracomment>
        <translation>%1, für reservierte Bytes, die nicht null sind</translation>
    </message>
    <message>
        <source>&quot;%1&quot; prints a file&apos;s description. %2
sets one field over the source: the text of a list entry, message or hex
field, JSON for a user-defined character and for %3.</source>
        <extracomment>%1 is the command &quot;vez470 show FILE.vfd --json&quot;, %2 the option &quot;--set FIELD=VALUE&quot;, %3 the description&apos;s field &quot;reserved&quot;. Lines of at most 80 characters.</extracomment>
        <translation>"%1" gibt die Beschreibung einer Datei aus.
%2 überschreibt ein Feld der Quelle: mit dem Text eines
Listeneintrags, Begrüßungstexts oder Hex-Felds, mit JSON für ein
benutzerdefiniertes Zeichen und für %3.</translation>
    </message>
    <message>
        <source>every port succeeded (and matched the file, when compared)</source>
        <extracomment>The texts of the exit statuses keep their lines at most 75 characters.</extracomment>
        <translation>alle Ports erfolgreich (und, wenn verglichen, gleich der Datei)</translation>
    </message>
    <message>
        <source>at least one port failed or its display differs from the file (%1:
a display that does not end holding the settings, or would change with
%2; %3: %4 when a display was found, %5 when none was)</source>
        <extracomment>%1 and %3 are the commands apply and find, %2 the option --check, %4 and %5 the exit statuses 0 and 1.</extracomment>
        <translation>mindestens ein Port ist fehlgeschlagen oder sein Display weicht von der
Datei ab (%1: ein Display, das am Ende nicht die Einstellungen enthält
oder sich mit %2 ändern würde; %3: %4, wenn ein Display gefunden
wurde, %5, wenn keines)</translation>
    </message>
    <message>
        <source>usage error: unknown command or option, a missing argument, bad line
settings, or a port that is not a port; %1 with no terminal to ask
on and without %2</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 is the command &quot;find --all&quot;, %2 the option --yes.</extracomment>
        <translation>Aufruffehler: unbekannter Befehl oder unbekannte Option, ein fehlendes
Argument, ungültige Verbindungsparameter oder ein Port, der keiner ist;
%1 ohne Terminal für die Rückfrage und ohne %2</translation>
    </message>
    <message>
        <source>a settings file or description that cannot be read or used (the
message names the description&apos;s field at fault), or an output file
or a %1 file that cannot be written</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 is the option --trace.</extracomment>
        <translation>eine Einstellungsdatei oder -beschreibung, die nicht lesbar oder nicht
verwendbar ist (die Meldung nennt das fehlerhafte Feld der Beschreibung),
oder eine Ausgabedatei oder %1-Datei, die sich nicht schreiben lässt</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Rückgabewerte:</translation>
    </message>
    <message>
        <source>%1: %2 Run &quot;%3&quot; for the commands and options.</source>
        <extracomment>After a usage error: %1 is the program, %2 what is wrong, %3 the command &quot;vez470 --help&quot;.</extracomment>
        <translation>%1: %2 "%3" zeigt die Befehle und Optionen.</translation>
    </message>
    <message>
        <source>%1 needs a settings file.</source>
        <extracomment>%1 is a command such as show, or the option --from.</extracomment>
        <translation>%1 braucht eine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3, not both.</source>
        <extracomment>%1 is the command find, %2 and %3 its options --port and --all.</extracomment>
        <translation>%1 akzeptiert %2 oder %3, nicht beides.</translation>
    </message>
    <message>
        <source>%1 confirms %2: give them together.</source>
        <extracomment>%1 and %2 are the options --yes and --all.</extracomment>
        <translation>%1 bestätigt %2: geben Sie beide zusammen an.</translation>
    </message>
    <message>
        <source>%1 needs the ports to try: %2, or %3 for every port the system lists.</source>
        <extracomment>%1 is the command find, %2 its option &quot;--port P&quot;, %3 its option --all.</extracomment>
        <translation>%1 braucht die zu durchsuchenden Ports: %2, oder %3 für alle Ports, die das System auflistet.</translation>
    </message>
    <message>
        <source>%1 needs the display&apos;s port: %2.</source>
        <extracomment>%1 is a command such as download, %2 its option &quot;--port P&quot;.</extracomment>
        <translation>%1 braucht den Port des Displays: %2.</translation>
    </message>
    <message>
        <source>%1 reads one display: give one %2.</source>
        <extracomment>%1 is the command read-back, %2 its option --port.</extracomment>
        <translation>%1 liest genau ein Display: geben Sie genau ein %2 an.</translation>
    </message>
    <message>
        <source>%1 is not a serial port: give %2 to %3, a COM port such as %4, or a name that &quot;%5&quot; lists.</source>
        <extracomment>On Windows. %1 is what the user gave, %2 and %3 the names Com 1 and Com 8 of the window&apos;s list, %4 a COM port such as COM3, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>%1 ist kein serieller Port: Geben Sie %2 bis %3 an, einen COM-Port wie %4 oder einen Namen, den "%5" auflistet.</translation>
    </message>
    <message>
        <source>%1 is not a serial port: give %2 to %3, a device such as %4, or a name that &quot;%5&quot; lists.</source>
        <extracomment>%1 is what the user gave, %2 and %3 the names Com 1 and Com 8 of the window&apos;s list, %4 a device such as /dev/ttyUSB0, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>%1 ist kein serieller Port: Geben Sie %2 bis %3 an, ein Gerät wie %4 oder einen Namen, den "%5" auflistet.</translation>
    </message>
    <message>
        <source>the ports %1 and %2 are the same device %3.</source>
        <extracomment>%1 and %2 are two ports the user gave, %3 the device both name.</extracomment>
        <translation>Die Ports %1 und %2 sind dasselbe Gerät %3.</translation>
    </message>
    <message>
        <source>%1 gives the settings that a description changes, but %2 is a settings file.</source>
        <extracomment>%1 is the option --from, %2 the file the user gave.</extracomment>
        <translation>%1 gibt die Einstellungen an, die eine Beschreibung ändert, aber %2 ist eine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>%1 wants %2, such as %3; not %4.</source>
        <extracomment>%1 is the option --set, %2 its value&apos;s form FIELD=VALUE, %3 an example of it, %4 what the user gave.</extracomment>
        <translation>%1 erwartet %2, etwa %3; nicht %4.</translation>
    </message>
    <message>
        <source>%1 needs the settings file to write: %2.</source>
        <extracomment>%1 is the command make, %2 its option &quot;--output FILE&quot;.</extracomment>
        <translation>%1 braucht die zu schreibende Einstellungsdatei: %2.</translation>
    </message>
    <message>
        <source>cannot save to %1: the name %2 is reserved, as the window&apos;s Save refuses it too; give another name.</source>
        <extracomment>%1 is the file the user gave, %2 the reserved file name. Save is the window&apos;s button.</extracomment>
        <translation>Speichern in %1 nicht möglich: Der Name %2 ist reserviert, auch "Speichern" im Fenster lehnt ihn ab; geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <source>cannot save to %1: it is a folder; give a file name.</source>
        <translation>Speichern in %1 nicht möglich: Das ist ein Ordner; geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>cannot save to %1: the folder %2 does not exist.</source>
        <translation>Speichern in %1 nicht möglich: Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>cannot save to %1: %2.</source>
        <extracomment>%1 is the file the user gave, %2 why it cannot be written.</extracomment>
        <translation>Speichern in %1 nicht möglich: %2.</translation>
    </message>
    <message>
        <source>there is no translation into %1; the languages are %2.</source>
        <extracomment>%1 is the language the user asked for, %2 the codes of the languages there are.</extracomment>
        <translation>Es gibt keine Übersetzung für %1; verfügbar sind %2.</translation>
    </message>
    <message>
        <source>Sets up VEZ-470 customer displays without the window: finds them on the
serial ports, shows settings files (%1), downloads them into one or many
displays at once with a pass or fail for each, reads displays back and
verifies that they hold what a file holds. Makes settings files from
settings descriptions (JSON), and applies settings only to the displays
that hold others.</source>
        <extracomment>The help&apos;s first lines, of at most 80 characters. %1 is the file name ending .vfd.</extracomment>
        <translation>Richtet VEZ-470-Kundendisplays ohne das Fenster ein: findet sie an den
seriellen Ports, zeigt Einstellungsdateien (%1), überträgt sie in ein oder
viele Displays zugleich, mit Erfolg oder Fehler für jedes, liest Displays
zurück und prüft, ob sie enthalten, was eine Datei enthält. Erzeugt
Einstellungsdateien aus Einstellungsbeschreibungen (JSON) und überträgt
Einstellungen nur in die Displays, die andere enthalten.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>The line settings of the display&apos;s current rate: baud rate, parity, data bits and stop bits (default %1); or %2 to try the display&apos;s rates as %3 does and use the one it answers at.</source>
        <extracomment>%1 is the line settings 9600,n,8,1, %2 the word auto, %3 the command find.</extracomment>
        <translation>Die Verbindungsparameter der aktuellen Baudrate des Displays: Baudrate, Parität, Datenbits und Stoppbits (Standard %1); oder %2, um die Baudraten des Displays wie %3 durchzuprobieren und die zu verwenden, mit der es antwortet.</translation>
    </message>
    <message>
        <source>The display&apos;s serial port; repeat it for several displays, which are set up at the same time (%1 reads one).</source>
        <extracomment>%1 is the command read-back.</extracomment>
        <translation>Der serielle Port des Displays; für mehrere Displays wiederholen, die dann gleichzeitig eingerichtet werden (%1 liest nur eines).</translation>
    </message>
    <message>
        <source>After a successful download, read the display back and compare all 126 bytes.</source>
        <translation>Nach erfolgreicher Übertragung das Display zurücklesen und alle 126 Bytes vergleichen.</translation>
    </message>
    <message>
        <source>Save the settings read back (%1) or made (%2) into the settings file %3; write the %4 into %3.</source>
        <extracomment>%1 and %2 are the commands read-back and make, %3 the word FILE of the syntax, %4 the command report.</extracomment>
        <translation>Die zurückgelesenen (%1) oder erzeugten (%2) Einstellungen in der Einstellungsdatei %3 speichern; den Bericht von %4 in %3 schreiben.</translation>
    </message>
    <message>
        <source>Print one JSON object per port (per listed port for %1; for %2 the settings description), for scripts.</source>
        <extracomment>%1 and %2 are the commands ports and show.</extracomment>
        <translation>Ein JSON-Objekt pro Port ausgeben (bei %1 pro aufgelistetem Port; bei %2 die Einstellungsbeschreibung), für Skripte.</translation>
    </message>
    <message>
        <source>Set one field of the settings over those of the source (%1, %2); repeat it for more fields.</source>
        <extracomment>%1 and %2 are the commands make and apply.</extracomment>
        <translation>Ein Feld der Einstellungen der Quelle überschreiben (%1, %2); für weitere Felder wiederholen.</translation>
    </message>
    <message>
        <source>The settings file whose settings a description changes (%1; by default the factory settings).</source>
        <extracomment>%1 is the command make.</extracomment>
        <translation>Die Einstellungsdatei, deren Einstellungen eine Beschreibung ändert (%1; sonst die Werkseinstellungen).</translation>
    </message>
    <message>
        <source>Read each display back and report what %1 would change; send nothing.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>Jedes Display zurücklesen und melden, was %1 ändern würde; nichts senden.</translation>
    </message>
    <message>
        <source>Print each field that %1 changes (or would change), before and after.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>Jedes Feld ausgeben, das %1 ändert (oder ändern würde), vorher und nachher.</translation>
    </message>
    <message>
        <source>%1: try every serial port the system lists (asks first on a terminal).</source>
        <extracomment>%1 is the command find.</extracomment>
        <translation>%1: alle seriellen Ports durchsuchen, die das System auflistet (fragt vorher am Terminal nach).</translation>
    </message>
    <message>
        <source>%1: try the ports without asking, for scripts.</source>
        <extracomment>%1 is the command &quot;find --all&quot;.</extracomment>
        <translation>%1: die Ports ohne Rückfrage durchsuchen, für Skripte.</translation>
    </message>
    <message>
        <source>Speak %1 (%2, %3, %4 or %5) instead of the language of the system; JSON keys and outcome names stay as they are.</source>
        <extracomment>%1 is the word LANG of the syntax, %2 to %5 the codes of the languages.</extracomment>
        <translation>Sprache %1 (%2, %3, %4 oder %5) statt der Sprache des Systems verwenden; JSON-Schlüssel und Ergebnisnamen bleiben unverändert.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [%3] [options]</source>
        <extracomment>The help&apos;s usage line: %1 is the program, %2 and %3 the words COMMAND and FILE of the syntax; options are the options the help lists.</extracomment>
        <translation>Aufruf: %1 %2 [%3] [Optionen]</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>unknown command %1.</source>
        <translation>Unbekannter Befehl %1.</translation>
    </message>
    <message>
        <source>%1 takes no argument %2.</source>
        <extracomment>%1 is the command, %2 the argument it does not take.</extracomment>
        <translation>%1 erwartet kein Argument %2.</translation>
    </message>
    <message>
        <source>%1 has no option %2.</source>
        <extracomment>%1 is the command, %2 the option it does not take, such as --output.</extracomment>
        <translation>%1 hat keine Option %2.</translation>
    </message>
    <message>
        <source>%1 needs a file name.</source>
        <extracomment>%1 is the option --output.</extracomment>
        <translation>%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>the line settings %1 are not understood: give the baud rate, parity, data bits and stop bits separated by commas, such as %2.</source>
        <extracomment>%1 is what the user gave, %2 an example of line settings, 9600,n,8,1.</extracomment>
        <translation>Die Verbindungsparameter %1 sind unverständlich: Geben Sie Baudrate, Parität, Datenbits und Stoppbits durch Kommas getrennt an, etwa %2.</translation>
    </message>
    <message>
        <source>List the glyph library: the patterns that a
user-defined character can take for a letter or sign
(%1: as JSON).</source>
        <extracomment>%1 is the option --json.</extracomment>
        <translation>Die Glyphenbibliothek auflisten: die Muster, die ein
benutzerdefiniertes Zeichen für einen Buchstaben
oder ein Symbol annehmen kann (%1: als JSON).</translation>
    </message>
    <message>
        <source>or %1: any characters, each shown
with a code of the character type or of a user-defined character</source>
        <extracomment>Continues the help of the two message fields. %1 is the JSON of a message in any characters, such as {&quot;text&quot;: &quot;Grüße aus Köln&quot;}.</extracomment>
        <translation>oder %1: beliebige Zeichen, jedes dargestellt mit
einem Code des Zeichensatzes oder eines benutzerdefinierten Zeichens</translation>
    </message>
    <message>
        <source>or %1 (%2: a code neither message
uses), the pattern from &quot;%3&quot;</source>
        <extracomment>Continues the help of the user-defined characters: %1 is the JSON of one given by its glyph, %2 the code auto, %3 the command that lists the glyphs.</extracomment>
        <translation>oder %1 (%2: ein Code, den kein
Begrüßungstext verwendet), das Muster aus &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT, %1) or SIGTERM (%2) stopped the work: every port was
closed and its lock file removed; what had not begun was not sent</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 and %2 are the statuses 130 and 143.</extracomment>
        <translation>Strg+C (SIGINT, %1) oder SIGTERM (%2) hat die Arbeit abgebrochen: Jeder
Port wurde geschlossen und seine Sperrdatei entfernt; was noch nicht
begonnen hatte, wurde nicht gesendet</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a file (vez470 show FILE). In capitals.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a settings file or a settings description (vez470 make SOURCE --output FILE). In capitals.</extracomment>
        <translation>QUELLE</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a port (--port P). In capitals.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>FIELD=VALUE</source>
        <extracomment>In the help&apos;s syntax, what the user gives to --set: the name of a field of a settings description and its value (--set FIELD=VALUE). In capitals, keep the = sign.</extracomment>
        <translation>FELD=WERT</translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a language code (--language LANG). In capitals.</extracomment>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>FILE OFFSET</source>
        <translation>DATEI-OFFSET</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A command inside a sentence that holds quotation marks itself (--port &quot;Com 1&quot;): the quotation marks of the language around it, other than the &quot; that the command keeps.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <extracomment>In the help&apos;s syntax, what the user gives: line settings (--line SETTINGS, such as 9600,n,8,1). In capitals.</extracomment>
        <translation>PARAMETER</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>BEFEHL</translation>
    </message>
    <message>
        <source>Tell for each port what find tells, what the display
holds, as a settings description, and the port&apos;s
stable name and USB identity; %1 for scripts. Only
reads.</source>
        <extracomment>%1 is the option --json.</extracomment>
        <translation>Für jeden Port melden, was find meldet, was das
Display enthält, als Einstellungsbeschreibung, und
den festen Namen und die USB-Kennung des Ports;
%1 für Skripte. Liest nur.</translation>
    </message>
    <message>
        <source>%1 keeps what a display holds in the fields that a description leaves out, but %2 is a settings file, which gives them all.</source>
        <extracomment>%1 is the option --merge, %2 the settings file the user gave.</extracomment>
        <translation>%1 behält, was ein Display in den Feldern enthält, die eine Beschreibung auslässt, aber %2 ist eine Einstellungsdatei, die alle Felder angibt.</translation>
    </message>
    <message>
        <source>%1 needs a folder.</source>
        <extracomment>%1 is the option --backup.</extracomment>
        <translation>%1 braucht einen Ordner.</translation>
    </message>
    <message>
        <source>cannot save to %1: %2 reads its settings from there; give another name.</source>
        <extracomment>%1 is the file the user gave to write, %2 the command make.</extracomment>
        <translation>Speichern in %1 nicht möglich: %2 liest von dort seine Einstellungen; geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <source>%1: the fields that the description leaves out keep what each display holds, instead of the factory settings.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>%1: Felder, die die Beschreibung auslässt, behalten die Werte des jeweiligen Displays statt der Werkseinstellungen.</translation>
    </message>
    <message>
        <source>%1: before a display is changed, keep the settings it held as a settings file in the folder %2, named after the port and the time.</source>
        <extracomment>%1 is the command apply, %2 the word DIR of the syntax.</extracomment>
        <translation>%1: Bevor ein Display geändert wird, seine bisherigen Einstellungen als Einstellungsdatei im Ordner %2 aufbewahren, benannt nach Port und Uhrzeit.</translation>
    </message>
    <message>
        <source>Write a report to attach to a request for help:
versions, the serial ports and what the port
doctor finds on each, serial-port groups,
ModemManager and brltty, and the last trace; into
%2, or the file that %1 names.</source>
        <extracomment>%1 is the option --output, %2 the file it writes by default.</extracomment>
        <translation>Einen Bericht für eine Hilfeanfrage schreiben:
Versionen, die seriellen Ports und was die
Portdiagnose an jedem findet, die Gruppen für
serielle Ports, ModemManager und brltty sowie die
letzte Aufzeichnung; in %2 oder in die
Datei, die %1 nennt.</translation>
    </message>
    <message>
        <source>Write every byte sent to and received from each display, with its time in milliseconds, each port&apos;s line settings and each transaction&apos;s outcome into %1 (JSON lines), to send with a request for help; %2 attaches the last one.</source>
        <extracomment>%1 is the word FILE of the syntax, %2 the command report.</extracomment>
        <translation>Jedes Byte, das an ein Display geht oder von ihm kommt, mit seiner Zeit in Millisekunden, dazu die Verbindungsparameter jedes Ports und das Ergebnis jedes Vorgangs in %1 aufzeichnen (JSON-Zeilen), zum Mitschicken mit einer Hilfeanfrage; %2 fügt die letzte Aufzeichnung bei.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Settings file %1</source>
        <extracomment>The first line of show, above the settings in plain words; %1 is the file.</extracomment>
        <translation>Einstellungsdatei %1</translation>
    </message>
    <message>
        <source>%1: the settings read back could not be saved to %2 (%3). Any file that was there is unchanged; choose another folder or name and read back again.</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be saved.</extracomment>
        <translation>%1: Die zurückgelesenen Einstellungen konnten nicht in %2 gespeichert werden (%3). Eine dort vorhandene Datei ist unverändert; wählen Sie einen anderen Ordner oder Namen und lesen Sie erneut zurück.</translation>
    </message>
    <message>
        <source>Saved the display&apos;s settings to %1.</source>
        <translation>Einstellungen des Displays in %1 gespeichert.</translation>
    </message>
    <message>
        <source>No serial adapter is listed by the system.</source>
        <translation>Das System listet keinen seriellen Adapter auf.</translation>
    </message>
    <message>
        <source>%1 to %2 name the computer&apos;s built-in ports %3 to %4.</source>
        <extracomment>%1 and %2 are the names Com 1 and Com 8 of the window&apos;s list, %3 and %4 the system&apos;s names of the same ports, such as /dev/ttyS0 and /dev/ttyS7.</extracomment>
        <translation>%1 bis %2 bezeichnen die eingebauten Ports %3 bis %4 des Computers.</translation>
    </message>
    <message>
        <source>%1: cannot write the trace to %2: %3. Nothing was sent.</source>
        <extracomment>%1 is the program, %2 the file given with --trace, %3 why it cannot be written.</extracomment>
        <translation>%1: Die Aufzeichnung kann nicht in %2 geschrieben werden: %3. Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>DetectedPorts</name>
    <message>
        <source>USB %1</source>
        <extracomment>In the one line that tells serial adapters apart: %1 is the adapter&apos;s USB vendor and product id, such as 0403:6001.</extracomment>
        <translation>USB %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <extracomment>In the one line that tells serial adapters apart: %1 is the adapter&apos;s serial number (not a serial port), such as A50285BI.</extracomment>
        <translation>Seriennr. %1</translation>
    </message>
</context>
<context>
    <name>DisplayInfo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Above the facts of one port: %1 is the port, %2 what tells it from others, such as &quot;FT232R USB UART (FTDI), USB 0403:6001, serial A50285BI, /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>at %1 a settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought in the search for the display.</extracomment>
        <translation>bei %1 ein Einstellungsdatensatz</translation>
    </message>
    <message>
        <source>at %1 no answer</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought in the search for the display.</extracomment>
        <translation>bei %1 keine Antwort</translation>
    </message>
    <message>
        <source>at %1 bytes without end, as no display sends them</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: bytes that kept coming.</extracomment>
        <translation>bei %1 Bytes ohne Ende, wie sie kein Display sendet</translation>
    </message>
    <message>
        <source>at %1 the port does not take this rate</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: the port refused that rate.</extracomment>
        <translation>bei %1 nimmt der Port diese Baudrate nicht an</translation>
    </message>
    <message>
        <source>found</source>
        <extracomment>The verdict of the search for the display on one port: a display answered.</extracomment>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>no display</source>
        <extracomment>The verdict of the search for the display on one port: no display answered.</extracomment>
        <translation>kein Display</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>The verdict of the search for the display on one port: another program holds it.</extracomment>
        <translation>belegt</translation>
    </message>
    <message>
        <source>cannot open</source>
        <extracomment>The verdict of the search for the display on one port: it would not open.</extracomment>
        <translation>nicht zu öffnen</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>The verdict of the search for the display on one port: it failed during the search.</extracomment>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The verdict of the search for the display on one port: the user stopped the search.</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>a display at %1, welcome message 1 &quot;%2&quot;</source>
        <extracomment>%1 is the line rate the display answered at (9600,n,8,1), %2 the text of its first welcome message.</extracomment>
        <translation>ein Display mit %1, Begrüßungstext 1 "%2"</translation>
    </message>
    <message>
        <source>The search was stopped before a display answered.</source>
        <translation>Die Suche wurde abgebrochen, bevor ein Display antwortete.</translation>
    </message>
    <message>
        <source>%1: opening the port</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).</extracomment>
        <translation>%1: Port wird geöffnet</translation>
    </message>
    <message>
        <source>%1: read request sent, waiting for an answer</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).</extracomment>
        <translation>%1: Leseanfrage gesendet, warte auf Antwort</translation>
    </message>
    <message>
        <source>%1: answer coming in (%2 of %3 bytes)</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1), %2 the bytes received so far of the %3 of a settings record.</extracomment>
        <translation>%1: Antwort kommt an (%2 von %3 Bytes)</translation>
    </message>
    <message numerus="yes">
        <source>at %1 %n byte(s), fewer than the %2 of a settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: %n bytes where a settings record has %2 (127).</extracomment>
        <translation>
            <numerusform>bei %1 %n Byte, weniger als die %2 eines Einstellungsdatensatzes</numerusform>
            <numerusform>bei %1 %n Bytes, weniger als die %2 eines Einstellungsdatensatzes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at %1 %n byte(s) that are no settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: %n bytes that are no settings record.</extracomment>
        <translation>
            <numerusform>bei %1 %n Byte, das kein Einstellungsdatensatz ist</numerusform>
            <numerusform>bei %1 %n Bytes, die kein Einstellungsdatensatz sind</numerusform>
        </translation>
    </message>
    <message>
        <source>at %1 a settings record, but not again when asked a second time</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: a settings record, but the same request sent again at once did not bring it again as promptly, as a display would.</extracomment>
        <translation>bei %1 ein Einstellungsdatensatz, auf eine zweite Anfrage aber nicht noch einmal</translation>
    </message>
    <message>
        <source>%1: waiting for a quiet line before the request</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1). The line must be quiet before the read request is sent.</extracomment>
        <translation>%1: warte auf eine ruhige Leitung vor der Anfrage</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>%1 sends the read request (the two bytes %2, which change nothing in a display) to these ports:</source>
        <extracomment>%1 is the command &quot;vez470 find --all&quot;, %2 the two bytes of the read request, &quot;27 238&quot;. The ports follow, one a line.</extracomment>
        <translation>%1 sendet die Leseanfrage (die zwei Bytes %2, die an einem Display nichts ändern) an diese Ports:</translation>
    </message>
    <message>
        <source>A device there that is no display (a receipt printer, a scanner, a modem) gets them too. Try these ports? %1</source>
        <extracomment>%1 is the answers, [y/N]: the user types y or yes (in every language) to try the ports.</extracomment>
        <translation>Auch ein Gerät dort, das kein Display ist (ein Bondrucker, ein Scanner, ein Modem), erhält sie. Diese Ports durchsuchen? %1</translation>
    </message>
    <message>
        <source>Talk to it with its port and line settings, for example: %1</source>
        <extracomment>%1 is a command such as &quot;vez470 read-back --port /dev/ttyUSB0 --line 19200,n,8,1&quot;.</extracomment>
        <translation>Für Befehle an ein Display geben Sie dessen Port und Verbindungsparameter an, zum Beispiel: %1</translation>
    </message>
    <message>
        <source>%1: %2 tries every serial port the system lists, and a device there that is no display may take the read request amiss, so it asks first; here is no terminal to ask on. Add %3 to try them all, or name the ports with %4.</source>
        <extracomment>%1 is the program, %2, %3 and %4 the options --all, --yes and --port.</extracomment>
        <translation>%1: %2 durchsucht alle seriellen Ports, die das System auflistet, und ein Gerät dort, das kein Display ist, könnte die Leseanfrage falsch auffassen; darum fragt es vorher nach, doch hier gibt es kein Terminal für die Rückfrage. Geben Sie %3 an, um alle zu durchsuchen, oder nennen Sie die Ports mit %4.</translation>
    </message>
    <message>
        <source>The system lists no serial port: nothing to try. Plug the USB serial adapter in, or name the port with %1.</source>
        <extracomment>%1 is the option --port.</extracomment>
        <translation>Das System listet keinen seriellen Port auf: nichts zu durchsuchen. Stecken Sie den USB-Seriell-Adapter ein oder nennen Sie den Port mit %1.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>No display found on %n port(s). Check that the display is connected and switched on.</source>
        <extracomment>%n is the number of ports tried.</extracomment>
        <translation>
            <numerusform>Kein Display an %n Port gefunden. Prüfen Sie, ob das Display angeschlossen und eingeschaltet ist.</numerusform>
            <numerusform>Kein Display an %n Ports gefunden. Prüfen Sie, ob das Display angeschlossen und eingeschaltet ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n display(s) on %1:</source>
        <extracomment>%n is the number of displays found, %1 the number of ports tried (&quot;3 ports&quot;). The displays follow, one a line.</extracomment>
        <translation>
            <numerusform>%n Display an %1 gefunden:</numerusform>
            <numerusform>%n Displays an %1 gefunden:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageCharset</name>
    <message>
        <source>a space</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>the letter %1</source>
        <translation>der Buchstabe %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>die Ziffer %1</translation>
    </message>
    <message>
        <source>the sign %1</source>
        <translation>das Zeichen %1</translation>
    </message>
    <message>
        <source>code 00, no character</source>
        <translation>Code 00, kein Zeichen</translation>
    </message>
    <message>
        <source>control code %1</source>
        <translation>Steuercode %1</translation>
    </message>
    <message>
        <source>%1, code %2</source>
        <translation>%1, Code %2</translation>
    </message>
</context>
<context>
    <name>OutcomeMessages</name>
    <message>
        <source>Download O.K ! Please restart !</source>
        <extracomment>The display took the new settings and must be restarted to use them. The tool&apos;s long-standing terse wording, as customers know it: keep it as short.</extracomment>
        <translation>Übertragung OK! Bitte das Display neu starten!</translation>
    </message>
    <message>
        <source>IRC check error ! Please retry again !</source>
        <extracomment>The display answered the download&apos;s request wrongly (IRC: the check of its answer), so nothing was sent. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>IRC-Prüffehler! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Download Fail ! Please retry again !</source>
        <extracomment>The display did not answer the download. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>Das Display antwortet nicht! Übertragung bitte wiederholen!</translation>
    </message>
    <message>
        <source>Upload O.K!</source>
        <extracomment>The settings were read back from the display (&quot;upload&quot;: from the display to the computer). The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>Zurücklesen OK!</translation>
    </message>
    <message>
        <source>%1 can&apos;t be open !!</source>
        <extracomment>The display did not answer the read-back; %1 is the port as the user chose it (Com 1). The tool&apos;s long-standing terse wording: it says &quot;open&quot; where no answer came.</extracomment>
        <translation>Das Display an %1 antwortet nicht!</translation>
    </message>
    <message>
        <source>Receive Check bit Error !!</source>
        <extracomment>The display&apos;s answer to the read-back was short or wrong. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>Empfangsprüfung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>%1 s</source>
        <extracomment>How long the tool waits for the display&apos;s answer: %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>The port opened, but no display answered the download&apos;s request at %1 within %2.</source>
        <extracomment>%1 is the line settings (9600,n,8,1), %2 a time (&quot;2 s&quot;).</extracomment>
        <translation>Der Port ließ sich öffnen, aber kein Display hat die Übertragungsanfrage mit %1 innerhalb von %2 beantwortet.</translation>
    </message>
    <message>
        <source>The port opened and something answered the download&apos;s request at %1, but not as the display does: the settings were not sent.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>Der Port ließ sich öffnen, und auf die Übertragungsanfrage mit %1 kam eine Antwort, aber nicht so, wie das Display antwortet: Die Einstellungen wurden nicht gesendet.</translation>
    </message>
    <message>
        <source>The port opened, but no display answered the read request at %1 within %2.</source>
        <extracomment>%1 is the line settings (9600,n,8,1), %2 a time (&quot;2 s&quot;).</extracomment>
        <translation>Der Port ließ sich öffnen, aber kein Display hat die Leseanfrage mit %1 innerhalb von %2 beantwortet.</translation>
    </message>
    <message>
        <source>The port opened, but the reply to the read request at %1 was too short for a settings record; nothing was changed.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>Der Port ließ sich öffnen, aber die Antwort auf die Leseanfrage mit %1 war für einen Einstellungsdatensatz zu kurz; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The port opened, but the reply to the read request at %1 did not begin as a settings record does; nothing was changed.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>Der Port ließ sich öffnen, aber die Antwort auf die Leseanfrage mit %1 begann nicht wie ein Einstellungsdatensatz; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>A display set to another line rate does not understand this one: try %1.</source>
        <extracomment>%1 is the option &quot;--line auto&quot;.</extracomment>
        <translation>Ein Display mit einer anderen Baudrate versteht diese nicht: Versuchen Sie %1.</translation>
    </message>
    <message>
        <source>The display answered at %1.</source>
        <extracomment>With --line auto: %1 is the line settings the display answered at (19200,n,8,1).</extracomment>
        <translation>Das Display hat mit %1 geantwortet.</translation>
    </message>
    <message>
        <source>The port opened, but no display answered at any of its line rates.</source>
        <extracomment>With --line auto, when no rate brought an answer; what each rate brought follows.</extracomment>
        <translation>Der Port ließ sich öffnen, aber bei keiner der Baudraten, die ein Display haben kann, kam eine Antwort.</translation>
    </message>
    <message>
        <source>Check that the display is connected, switched on and on this port.</source>
        <translation>Prüfen Sie, ob das Display angeschlossen, eingeschaltet und an diesem Port ist.</translation>
    </message>
</context>
<context>
    <name>PortBoard</name>
    <message>
        <source>%1 of %2 bytes</source>
        <extracomment>A port&apos;s live line: how far a download or read-back is (&quot;40 of 126 bytes&quot;).</extracomment>
        <translation>%1 von %2 Bytes</translation>
    </message>
    <message>
        <source>opening the port</source>
        <extracomment>A port&apos;s live line.</extracomment>
        <translation>Port wird geöffnet</translation>
    </message>
    <message>
        <source>download: waiting for the answer (%1)</source>
        <extracomment>A port&apos;s live line while the display answers a download&apos;s handshake: %1 is how far it is (&quot;10 of 10 bytes&quot;). download names the work, not the command.</extracomment>
        <translation>Übertragung: warte auf Antwort (%1)</translation>
    </message>
    <message>
        <source>download: %1</source>
        <extracomment>A port&apos;s live line: %1 is how far the download is.</extracomment>
        <translation>Übertragung: %1</translation>
    </message>
    <message>
        <source>downloaded; a second&apos;s pause before the read-back</source>
        <extracomment>A port&apos;s live line.</extracomment>
        <translation>übertragen; eine Sekunde Pause vor dem Zurücklesen</translation>
    </message>
    <message>
        <source>read-back: waiting for the answer (%1)</source>
        <extracomment>A port&apos;s live line while the display answers a read request: %1 is how far it is (&quot;2 of 2 bytes&quot;). read-back names the work, not the command.</extracomment>
        <translation>Zurücklesen: warte auf Antwort (%1)</translation>
    </message>
    <message>
        <source>read-back: %1</source>
        <extracomment>A port&apos;s live line: %1 is how far the read-back is.</extracomment>
        <translation>Zurücklesen: %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <extracomment>A port&apos;s verdict, before its message: apply found the settings already there.</extracomment>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>changed</source>
        <extracomment>A port&apos;s verdict, before its message: apply wrote the settings.</extracomment>
        <translation>geändert</translation>
    </message>
    <message>
        <source>would change</source>
        <extracomment>A port&apos;s verdict, before its message: apply --check found other settings.</extracomment>
        <translation>würde ändern</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <extracomment>A port&apos;s verdict, before its message: the display holds other bytes than the file.</extracomment>
        <translation>ABWEICHUNG</translation>
    </message>
    <message>
        <source>ok</source>
        <extracomment>A port&apos;s verdict, before its message. A port&apos;s verdict, before its message.</extracomment>
        <translation>ok</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A port&apos;s verdict, before its message.</extracomment>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>waiting to start</source>
        <extracomment>A port&apos;s live line before its work begins.</extracomment>
        <translation>wartet auf Start</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>A port&apos;s verdict, before its message: Ctrl-C stopped the run first.</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s)</source>
        <translation>
            <numerusform>%n Port</numerusform>
            <numerusform>%n Ports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary: %1 of %n port(s) succeeded.</source>
        <extracomment>%n is the number of ports, %1 how many of them succeeded.</extracomment>
        <translation>
            <numerusform>Zusammenfassung: %1 von %n Port erfolgreich.</numerusform>
            <numerusform>Zusammenfassung: %1 von %n Ports erfolgreich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary: %1 of %n port(s) succeeded, %2 failed:</source>
        <extracomment>%n is the number of ports, %1 how many of them succeeded, %2 how many failed. The ports that failed follow.</extracomment>
        <translation>
            <numerusform>Zusammenfassung: %1 von %n Port erfolgreich, %2 fehlgeschlagen:</numerusform>
            <numerusform>Zusammenfassung: %1 von %n Ports erfolgreich, %2 fehlgeschlagen:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 more: %2 done, %3 running</source>
        <extracomment>The live board&apos;s last line when the terminal has no rows for every port: %1 ports more, of which %2 have ended and %3 are at work.</extracomment>
        <translation>%1 weitere: %2 fertig, %3 laufend</translation>
    </message>
    <message>
        <source>finding the line rate: %1</source>
        <extracomment>A port&apos;s live line while --line auto tries the display&apos;s line rates: %1 is how far it has come, such as &quot;9600,n,8,1: read request sent, waiting for an answer&quot;.</extracomment>
        <translation>Baudrate wird gesucht: %1</translation>
    </message>
    <message>
        <source>%1 more: %2 done, %3 running, %4 waiting</source>
        <extracomment>The live board&apos;s last line when the terminal has no rows for every port: %1 ports more, of which %2 have ended, %3 are at work and %4 have not begun yet.</extracomment>
        <translation>%1 weitere: %2 fertig, %3 laufend, %4 wartend</translation>
    </message>
</context>
<context>
    <name>PortError</name>
    <message>
        <source>Check the port given with %1: &quot;%2&quot; lists the serial ports there are, or give the COM port of your USB serial adapter, such as %3 (%4).</source>
        <extracomment>%1 is the option --port, %2 the command &quot;vez470 ports&quot;, %3 a COM port such as COM3, %4 where Windows shows it.</extracomment>
        <translation>Prüfen Sie den mit %1 angegebenen Port: "%2" listet die vorhandenen seriellen Ports auf; oder geben Sie den COM-Port Ihres USB-Seriell-Adapters an, etwa %3 (%4).</translation>
    </message>
    <message>
        <source>Check the port given with %1: &quot;%2&quot; lists the serial ports there are, or give the device name of your USB serial adapter, such as %3.</source>
        <extracomment>%1 is the option --port, %2 the command &quot;vez470 ports&quot;, %3 a device such as /dev/ttyUSB0.</extracomment>
        <translation>Prüfen Sie den mit %1 angegebenen Port: "%2" listet die vorhandenen seriellen Ports auf; oder geben Sie den Gerätenamen Ihres USB-Seriell-Adapters an, etwa %3.</translation>
    </message>
    <message>
        <source>Check the port chosen in the Com Port Select box, or type the COM port of your USB serial adapter there, such as %1 (%2).</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list. %1 is a COM port such as COM3, %2 where Windows shows it.</extracomment>
        <translation>Prüfen Sie den im Feld "COM-Port" gewählten Port, oder tippen Sie dort den COM-Port Ihres USB-Seriell-Adapters ein, etwa %1 (%2).</translation>
    </message>
    <message>
        <source>Check the port chosen in the Com Port Select box, or type the device name of your USB serial adapter there, such as %1.</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list. %1 is a device such as /dev/ttyUSB0.</extracomment>
        <translation>Prüfen Sie den im Feld "COM-Port" gewählten Port, oder tippen Sie dort den Gerätenamen Ihres USB-Seriell-Adapters ein, etwa %1.</translation>
    </message>
    <message>
        <source>(The system reported: %1.)</source>
        <extracomment>%1 is the serial driver&apos;s own description of the error.</extracomment>
        <translation>(Das System meldete: %1.)</translation>
    </message>
    <message>
        <source>No USB serial adapter is plugged in now.</source>
        <translation>Derzeit ist kein USB-Seriell-Adapter eingesteckt.</translation>
    </message>
    <message>
        <source>Serial ports there are now: %1.</source>
        <extracomment>%1 lists the devices, separated by commas.</extracomment>
        <translation>Derzeit vorhandene serielle Ports: %1.</translation>
    </message>
    <message>
        <source>The serial port %1 is held by %2 (process %3), which probes USB serial adapters for modems.</source>
        <extracomment>%2 is ModemManager, %3 its process id.</extracomment>
        <translation>Der serielle Port %1 ist von %2 (Prozess %3) belegt, das USB-Seriell-Adapter auf Modems prüft.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use, most likely by %2, which is running and probes USB serial adapters for modems for some seconds after they are plugged in.</source>
        <extracomment>%2 is ModemManager.</extracomment>
        <translation>Der serielle Port %1 ist belegt, wahrscheinlich von %2, das läuft und USB-Seriell-Adapter nach dem Einstecken einige Sekunden lang auf Modems prüft.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is not there: it seems to be unplugged. Plug it in, or give another port with %2 (&quot;%3&quot; lists them).</source>
        <extracomment>%2 is the option --port, %3 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>Der USB-Seriell-Adapter %1 ist nicht vorhanden: Er ist offenbar nicht eingesteckt. Stecken Sie ihn ein oder geben Sie mit %2 einen anderen Port an ("%3" listet sie auf).</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is not there: it seems to be unplugged. Plug it in, or choose another port in the Com Port Select box.</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list.</extracomment>
        <translation>Der USB-Seriell-Adapter %1 ist nicht vorhanden: Er ist offenbar nicht eingesteckt. Stecken Sie ihn ein oder wählen Sie im Feld "COM-Port" einen anderen Port.</translation>
    </message>
    <message>
        <source>&lt;application id&gt;</source>
        <extracomment>Stands in for the Flatpak application id in a command to run.</extracomment>
        <translation>&lt;Anwendungs-ID&gt;</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be used from inside the %2 sandbox this program runs in. Allow it to use devices: run &quot;%3&quot;, then start the program again.</source>
        <extracomment>%2 is Flatpak, %3 a command to run.</extracomment>
        <translation>Der serielle Port %1 ist aus der %2-Sandbox, in der dieses Programm läuft, nicht nutzbar. Erlauben Sie ihm den Zugriff auf Geräte: Führen Sie "%3" aus und starten Sie das Programm dann neu.</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be used from inside the %2 sandbox this program runs in. Allow it to use USB serial adapters: run &quot;%3&quot;, then start the program again.</source>
        <extracomment>%2 is Snap, %3 a command to run.</extracomment>
        <translation>Der serielle Port %1 ist aus der %2-Sandbox, in der dieses Programm läuft, nicht nutzbar. Erlauben Sie ihm den Zugriff auf USB-Seriell-Adapter: Führen Sie "%3" aus und starten Sie das Programm dann neu.</translation>
    </message>
    <message>
        <source>The serial port %1 is not there. This program runs in a container, which sees only the devices passed in to it: plug the adapter in, and start the container with &quot;%2&quot;.</source>
        <extracomment>%2 is an option of the container&apos;s start command, such as --device=/dev/ttyUSB0.</extracomment>
        <translation>Der serielle Port %1 ist nicht vorhanden. Dieses Programm läuft in einem Container, der nur die ihm übergebenen Geräte sieht: Stecken Sie den Adapter ein und starten Sie den Container mit "%2".</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1: it belongs to the group %2 (%3), and your user %4 is not a member of it. Run &quot;%5&quot;, then log out and in again.</source>
        <extracomment>%2 is the device&apos;s group, %3 its access rights as ls shows them (crw-rw----), %4 the user&apos;s login name, %5 a command to run.</extracomment>
        <translation>Sie dürfen den seriellen Port %1 nicht benutzen: Er gehört der Gruppe %2 (%3), und Ihr Benutzer %4 ist nicht Mitglied dieser Gruppe. Führen Sie "%5" aus, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1 yet: your user %2 was added to its group %3 after this login session began. Log out and in again (or restart the computer), then try again.</source>
        <extracomment>%2 is the user&apos;s login name, %3 the device&apos;s group.</extracomment>
        <translation>Sie dürfen den seriellen Port %1 noch nicht benutzen: Ihr Benutzer %2 wurde erst nach Beginn dieser Sitzung zu seiner Gruppe %3 hinzugefügt. Melden Sie sich ab und wieder an (oder starten Sie den Computer neu) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1: it belongs to %2:%3 (%4), which gives no group the right to use it. Ask the administrator for a udev rule such as %5 in %6, then plug the adapter in again.</source>
        <extracomment>%2:%3 are the device&apos;s owning user and group, %4 its access rights as ls shows them (crw-------), %5 a udev rule, %6 the folder of udev rules.</extracomment>
        <translation>Sie dürfen den seriellen Port %1 nicht benutzen: Er gehört %2:%3 (%4), womit keine Gruppe ihn benutzen darf. Bitten Sie den Administrator um eine udev-Regel wie %5 in %6 und stecken Sie den Adapter dann neu ein.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1, although your user %2 is a member of its group %3 (%4): something else refuses it, such as an access control list or a security module.</source>
        <extracomment>%2 is the user&apos;s login name, %3 the device&apos;s group, %4 its access rights as ls shows them (crw-rw----).</extracomment>
        <translation>Sie dürfen den seriellen Port %1 nicht benutzen, obwohl Ihr Benutzer %2 Mitglied seiner Gruppe %3 ist (%4): Etwas anderes verweigert den Zugriff, etwa eine Zugriffssteuerungsliste (ACL) oder ein Sicherheitsmodul.</translation>
    </message>
    <message>
        <source>Ask the computer&apos;s administrator for access to the port.</source>
        <translation>Bitten Sie den Administrator des Computers um Zugriff auf den Port.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program: %2 (process %3) holds it. Close that program and try again.</source>
        <extracomment>%2 is the name of the program, %3 its process id.</extracomment>
        <translation>Der serielle Port %1 wird von einem anderen Programm benutzt: %2 (Prozess %3) belegt ihn. Beenden Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>To make it leave this adapter alone, put the line %1 into %2, run &quot;%3&quot;, then plug the adapter in again.</source>
        <extracomment>%1 is a udev rule, %2 the file for it, %3 a command to run.</extracomment>
        <translation>Damit es diesen Adapter in Ruhe lässt, schreiben Sie die Zeile %1 in %2, führen Sie "%3" aus und stecken Sie den Adapter dann neu ein.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1%2 is claimed by %3, the braille display service, which takes adapters of this kind for itself. If no braille display is used on this computer, run &quot;%4&quot; and &quot;%5&quot; (or remove the %6 package), then plug the adapter in again.</source>
        <extracomment>%2 is empty or the adapter&apos;s USB ids in brackets, with a blank before them: &quot; (USB 1a86:7523)&quot;. %3 is brltty, %4 and %5 commands to run, %6 the package.</extracomment>
        <translation>Der USB-Seriell-Adapter %1%2 wird von %3 beansprucht, dem Dienst für Braillezeilen, der Adapter dieser Art für sich nimmt. Wenn an diesem Computer keine Braillezeile benutzt wird, führen Sie "%4" und "%5" aus (oder entfernen Sie das Paket %6) und stecken Sie den Adapter dann neu ein.</translation>
    </message>
    <message>
        <source>No serial port is chosen.</source>
        <translation>Kein serieller Port gewählt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port.</source>
        <extracomment>%1 is the port as the user gave it.</extracomment>
        <translation>"%1" ist kein serieller Port.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port. Choose %2 to %3 in the Com Port Select box, or type the COM port of your USB serial adapter there, such as %4 (%5).</source>
        <extracomment>%1 is the port as the user typed it; %2 and %3 are entries of the window&apos;s port list (Com 1, Com 8); &quot;Com Port Select&quot; is the caption of that list. %4 is a COM port such as COM3, %5 where Windows shows it.</extracomment>
        <translation>"%1" ist kein serieller Port. Wählen Sie im Feld "COM-Port" %2 bis %3, oder tippen Sie dort den COM-Port Ihres USB-Seriell-Adapters ein, etwa %4 (%5).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port. Choose %2 to %3 in the Com Port Select box, or type the device name of your USB serial adapter there, such as %4.</source>
        <extracomment>%1 is the port as the user typed it; %2 and %3 are entries of the window&apos;s port list (Com 1, Com 8); &quot;Com Port Select&quot; is the caption of that list. %4 is a device such as /dev/ttyUSB0.</extracomment>
        <translation>"%1" ist kein serieller Port. Wählen Sie im Feld "COM-Port" %2 bis %3, oder tippen Sie dort den Gerätenamen Ihres USB-Seriell-Adapters ein, etwa %4.</translation>
    </message>
    <message>
        <source>The line settings &quot;%1&quot; are not understood. Type the baud rate, parity, data bits and stop bits separated by commas, for example &quot;%2&quot;.</source>
        <extracomment>%1 is the line settings as the user typed them, %2 an example of them.</extracomment>
        <translation>Die Verbindungsparameter "%1" sind unverständlich. Geben Sie Baudrate, Parität, Datenbits und Stoppbits durch Kommas getrennt ein, zum Beispiel "%2".</translation>
    </message>
    <message>
        <source>The serial port %1 does not exist on this computer.</source>
        <translation>Den seriellen Port %1 gibt es auf diesem Computer nicht.</translation>
    </message>
    <message>
        <source>If it is a USB adapter, it must be plugged in.</source>
        <translation>Falls es ein USB-Adapter ist, muss er eingesteckt sein.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program. Close the other program, for example a terminal program, and try again.</source>
        <translation>Der serielle Port %1 wird von einem anderen Programm benutzt. Beenden Sie das andere Programm, zum Beispiel ein Terminalprogramm, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 may also hold a USB serial adapter: stop it, or tell it to leave the adapter alone.</source>
        <extracomment>%1 is ModemManager.</extracomment>
        <translation>Auch %1 kann einen USB-Seriell-Adapter belegen: Beenden Sie es oder weisen Sie es an, den Adapter in Ruhe zu lassen.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1. Your user must be a member of the %2 group: run &quot;%3&quot;, then log out and in again.</source>
        <extracomment>%2 is the group of serial devices (dialout), %3 a command to run.</extracomment>
        <translation>Sie dürfen den seriellen Port %1 nicht benutzen. Ihr Benutzer muss Mitglied der Gruppe %2 sein: Führen Sie "%3" aus, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1. Ask the computer&apos;s administrator for access to it.</source>
        <translation>Sie dürfen den seriellen Port %1 nicht benutzen. Bitten Sie den Administrator des Computers um Zugriff darauf.</translation>
    </message>
    <message>
        <source>The serial port %1 does not accept the line settings &quot;%2&quot;. Choose settings that the port supports, such as &quot;%3&quot;.</source>
        <extracomment>%2 is the line settings as the user chose them, %3 an example of them.</extracomment>
        <translation>Der serielle Port %1 nimmt die Verbindungsparameter "%2" nicht an. Wählen Sie Parameter, die er unterstützt, etwa "%3".</translation>
    </message>
    <message>
        <source>The serial port %1 could not be opened.</source>
        <translation>Der serielle Port %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Check the port and the adapter, and try again.</source>
        <translation>Prüfen Sie den Port und den Adapter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The serial port %1 could not send within a second, so the transfer was stopped. Check the cable and that the display is switched on, then try again.</source>
        <translation>Der serielle Port %1 konnte nicht innerhalb einer Sekunde senden, daher wurde der Vorgang abgebrochen. Prüfen Sie das Kabel und ob das Display eingeschaltet ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The connection on the serial port %1 was lost during the transfer. Check the cable, the USB adapter and the display&apos;s power, then try again.</source>
        <translation>Die Verbindung über den seriellen Port %1 ging während des Vorgangs verloren. Prüfen Sie das Kabel, den USB-Adapter und die Stromversorgung des Displays und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 is no device but a file or a folder: it is not a serial port.</source>
        <extracomment>%1 is the device the user chose.</extracomment>
        <translation>%1 ist kein Gerät, sondern eine Datei oder ein Ordner: kein serieller Port.</translation>
    </message>
    <message>
        <source>%1 is a device of another kind, not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/null.</extracomment>
        <translation>%1 ist ein Gerät anderer Art, kein serieller Port.</translation>
    </message>
    <message>
        <source>%1 is the computer&apos;s console, not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/console or /dev/tty1.</extracomment>
        <translation>%1 ist die Konsole des Computers, kein serieller Port.</translation>
    </message>
    <message>
        <source>%1 stands for the terminal of whichever program opens it, not for a serial port.</source>
        <extracomment>%1 is the device /dev/tty.</extracomment>
        <translation>%1 steht für das Terminal des jeweiligen Programms, das es öffnet, nicht für einen seriellen Port.</translation>
    </message>
    <message>
        <source>%1 makes and controls pseudo-terminals; it is not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/ptmx.</extracomment>
        <translation>%1 erzeugt und steuert Pseudoterminals; es ist kein serieller Port.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a named pipe (FIFO), which would have made this program wait for ever.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Der serielle Port %1 wurde nicht geöffnet: An der Stelle seiner Sperrdatei, %2, liegt eine benannte Pipe (FIFO), an der dieses Programm endlos gewartet hätte.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a symbolic link, which may lead to something that never ends.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Der serielle Port %1 wurde nicht geöffnet: An der Stelle seiner Sperrdatei, %2, liegt ein symbolischer Link, der zu etwas führen kann, das nie endet.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a folder.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Der serielle Port %1 wurde nicht geöffnet: An der Stelle seiner Sperrdatei, %2, liegt ein Ordner.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a device or a socket.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Der serielle Port %1 wurde nicht geöffnet: An der Stelle seiner Sperrdatei, %2, liegt ein Gerät oder ein Socket.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a file far larger than any lock file.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Der serielle Port %1 wurde nicht geöffnet: An der Stelle seiner Sperrdatei, %2, liegt eine Datei, die weit größer ist als jede Sperrdatei.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a file that you may not read.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Der serielle Port %1 wurde nicht geöffnet: An der Stelle seiner Sperrdatei, %2, liegt eine Datei, die Sie nicht lesen dürfen.</translation>
    </message>
    <message>
        <source>It may have been put there to block serial programs: remove it with &quot;%1&quot;, then try again.</source>
        <extracomment>%1 is a command to run.</extracomment>
        <translation>Es wurde womöglich dort abgelegt, um Programme für serielle Ports zu blockieren: Entfernen Sie es mit "%1" und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The serial port %1 was not used: the work was stopped first.</source>
        <extracomment>The user stopped the work (Ctrl-C) while the port was being opened.</extracomment>
        <translation>Der serielle Port %1 wurde nicht benutzt: Die Arbeit wurde vorher abgebrochen.</translation>
    </message>
</context>
<context>
    <name>PortName</name>
    <message>
        <source>Device Manager lists it under Ports (COM &amp; LPT)</source>
        <extracomment>Where Windows shows a USB serial adapter&apos;s COM port. &quot;Device Manager&quot; and &quot;Ports (COM &amp; LPT)&quot; are Windows&apos;s own names: use the names that Windows shows in this language.</extracomment>
        <translation>der Geräte-Manager zeigt ihn unter Anschlüsse (COM &amp; LPT)</translation>
    </message>
</context>
<context>
    <name>PortRun</name>
    <message>
        <source>The read-back to verify it failed: %1</source>
        <extracomment>After the download&apos;s message: %1 is why the read-back failed.</extracomment>
        <translation>Das Zurücklesen zur Prüfung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The display holds the file&apos;s %1 bytes exactly.</source>
        <extracomment>After the window&apos;s message for a read-back: %1 is the number of bytes, 126.</extracomment>
        <translation>Das Display enthält genau die %1 Bytes der Datei.</translation>
    </message>
    <message>
        <source>%1 The display holds the file&apos;s %2 bytes already; nothing was sent.</source>
        <extracomment>%1 is the window&apos;s message after a read-back, Upload O.K!; %2 the number of bytes, 126.</extracomment>
        <translation>%1 Das Display enthält die %2 Bytes der Datei bereits; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>%1 The display holds other settings; %2 would change %3. Nothing was sent.</source>
        <extracomment>%1 is the window&apos;s message after a read-back, Upload O.K!; %2 the command apply, %3 the names of the settings description&apos;s fields, such as character-type.</extracomment>
        <translation>%1 Das Display enthält andere Einstellungen; %2 würde %3 ändern. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Changed: %1.</source>
        <extracomment>At the end of apply&apos;s message: %1 is the names of the settings description&apos;s fields that apply changed, such as character-type.</extracomment>
        <translation>Geändert: %1.</translation>
    </message>
    <message>
        <source>Stopped before this port was done; nothing more was sent to it.</source>
        <extracomment>A port&apos;s outcome when Ctrl-C (or SIGTERM) stopped the run.</extracomment>
        <translation>Abgebrochen, bevor dieser Port fertig war; nichts weiter wurde an ihn gesendet.</translation>
    </message>
    <message>
        <source>%1 also tries the display&apos;s other line rate.</source>
        <extracomment>After a message that the display did not answer: %1 is a command in quotation marks, such as &quot;vez470 find --port /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 probiert auch die andere Baudrate des Displays aus.</translation>
    </message>
    <message numerus="yes">
        <source>The display differs from the file in %n byte(s).</source>
        <extracomment>After the window&apos;s message for a read-back: %n is the number of bytes that differ.</extracomment>
        <translation>
            <numerusform>Das Display weicht in %n Byte von der Datei ab.</numerusform>
            <numerusform>Das Display weicht in %n Bytes von der Datei ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings that the display holds could not be kept in %1 (%2), so nothing was sent.</source>
        <extracomment>%1 is the folder of the backups, %2 why the file could not be written there.</extracomment>
        <translation>Die Einstellungen des Displays konnten nicht in %1 gesichert werden (%2), daher wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>What it held before is kept in %1; %2 puts it back.</source>
        <extracomment>At the end of apply&apos;s message: %1 is the settings file that keeps what the display held before, %2 the command that puts it back. %2 comes with its quotation marks.</extracomment>
        <translation>Die bisherigen Einstellungen sind in %1 gesichert; %2 stellt sie wieder her.</translation>
    </message>
</context>
<context>
    <name>PreviewCells</name>
    <message>
        <source>User Defined Character %1</source>
        <translation>Benutzerdefiniertes Zeichen %1</translation>
    </message>
    <message>
        <source>Position %1 (line %2, column %3)</source>
        <translation>Position %1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>, code %1: </source>
        <translation>, Code %1: </translation>
    </message>
    <message>
        <source>%1 chooses a whole code page; codes 20 to 7E are assumed to look as in USA/Europe.</source>
        <translation>%1 wählt eine ganze Codepage; für die Codes 20 bis 7E wird das Aussehen von USA/Europe angenommen.</translation>
    </message>
    <message>
        <source>%1, a national character of %2 (USA/Europe shows %3 here)</source>
        <translation>%1, ein nationales Zeichen von %2 (USA/Europe zeigt hier %3)</translation>
    </message>
    <message>
        <source>not shown: what the display draws for this code depends on its character table</source>
        <translation>nicht dargestellt: Was das Display für diesen Code zeigt, hängt von seiner Zeichentabelle ab</translation>
    </message>
    <message>
        <source>[not shown: %1]</source>
        <translation>[nicht dargestellt: %1]</translation>
    </message>
    <message>
        <source>type its code, then press %1</source>
        <translation>geben Sie seinen Code ein und drücken Sie dann %1</translation>
    </message>
    <message>
        <source>press %1</source>
        <translation>drücken Sie %1</translation>
    </message>
    <message>
        <source>%1 is not stored yet: %2</source>
        <translation>%1 ist noch nicht übernommen: %2</translation>
    </message>
    <message>
        <source>%1, which shows %2</source>
        <extracomment>A user-defined character whose dots draw a known character: %1 is the slot&apos;s caption (&quot;User Defined Character 2&quot;), %2 the character.</extracomment>
        <translation>%1, das %2 darstellt</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1 and %2 are the buttons &lt;&lt; and &gt;&gt;, or their names for a screen reader.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>RecordReport</name>
    <message>
        <source>display baud rate</source>
        <extracomment>The name of a setting, as show and the differences of a read-back write it; show writes it with a capital letter.</extracomment>
        <translation>Display-Baudrate</translation>
    </message>
    <message>
        <source>character type</source>
        <extracomment>The name of a setting (the display&apos;s character set).</extracomment>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>command mode</source>
        <extracomment>The name of a setting (the commands the display understands).</extracomment>
        <translation>Befehlsmodus</translation>
    </message>
    <message>
        <source>passthru mode</source>
        <extracomment>The name of a setting (what the display passes on to a device behind it).</extracomment>
        <translation>Passthru-Modus</translation>
    </message>
    <message>
        <source>welcome message 1</source>
        <extracomment>The name of the display&apos;s first welcome text, as show and the differences write it.</extracomment>
        <translation>Begrüßungstext 1</translation>
    </message>
    <message>
        <source>welcome message 2</source>
        <extracomment>The name of the display&apos;s second welcome text, as show and the differences write it.</extracomment>
        <translation>Begrüßungstext 2</translation>
    </message>
    <message>
        <source>%1 (no entry of its list)</source>
        <extracomment>A setting&apos;s value that is no entry of the setting&apos;s list: %1 is the number.</extracomment>
        <translation>%1 (kein Eintrag der Liste)</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <extracomment>A byte of a welcome message: %1 is the message (&quot;welcome message 1&quot;), %2 the position of the character in it, from 1.</extracomment>
        <translation>%1, Position %2</translation>
    </message>
    <message>
        <source>user-defined character %1, code</source>
        <extracomment>The byte that holds the code of user-defined character %1 (1 to 9).</extracomment>
        <translation>benutzerdefiniertes Zeichen %1, Code</translation>
    </message>
    <message>
        <source>user-defined character %1, column %2</source>
        <extracomment>A byte of the picture of user-defined character %1 (1 to 9): its column %2 of dots.</extracomment>
        <translation>benutzerdefiniertes Zeichen %1, Spalte %2</translation>
    </message>
    <message>
        <source>reserved byte at file offset %1</source>
        <extracomment>A byte that the display does not use: %1 is its place in a settings file, from 0.</extracomment>
        <translation>reserviertes Byte an Datei-Offset %1</translation>
    </message>
    <message>
        <source>User-defined characters: none has a code.</source>
        <translation>Benutzerdefinierte Zeichen: Keines hat einen Code.</translation>
    </message>
    <message>
        <source>User-defined characters (slot: code):</source>
        <extracomment>Above the pictures of the user-defined characters, each headed &quot;3: 41 &apos;A&apos;&quot;.</extracomment>
        <translation>Benutzerdefinierte Zeichen (Nummer: Code):</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <extracomment>A reserved byte that is not zero: %1 is its place in a settings file, %2 its value in hex.</extracomment>
        <translation>Offset %1: %2</translation>
    </message>
    <message>
        <source>Reserved bytes: all zero.</source>
        <translation>Reservierte Bytes: alle null.</translation>
    </message>
    <message>
        <source>Reserved bytes that are not zero (file offset: value): %1</source>
        <extracomment>%1 is the reserved bytes, such as &quot;offset 125: 7F, offset 126: 01&quot;.</extracomment>
        <translation>Reservierte Bytes ungleich null (Datei-Offset: Wert): %1</translation>
    </message>
    <message>
        <source>%1: file %2, display %3</source>
        <extracomment>A byte in which the display differs from the file: %1 is where it is (&quot;welcome message 1, position 5&quot;), %2 the file&apos;s value and %3 the display&apos;s (&quot;41 &apos;A&apos;&quot;).</extracomment>
        <translation>%1: Datei %2, Display %3</translation>
    </message>
    <message>
        <source>its %1 is %2, which is no entry of its list (0 to %3)</source>
        <extracomment>Why a file is no settings file: %1 is a setting (&quot;character type&quot;), %2 its value, %3 the last position of its list.</extracomment>
        <translation>die Einstellung %1 hat den Wert %2, der kein Eintrag ihrer Liste ist (0 bis %3)</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>the port is not open</source>
        <extracomment>Stands in for the serial driver&apos;s own words about a failure, where the driver gave none: a byte was to be sent on a port that is not open.</extracomment>
        <translation>der Port ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>SettingsDescription</name>
    <message>
        <source>it holds %1 characters, but its line holds 20</source>
        <extracomment>Why welcome message 1 is refused: it is longer than the display&apos;s line.</extracomment>
        <translation>%1 Zeichen, aber die Zeile fasst nur 20</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but its line holds 20</source>
        <extracomment>Why welcome message 1, given as hex, is refused: it is longer than the display&apos;s line.</extracomment>
        <translation>%1 Bytes, aber die Zeile fasst nur 20</translation>
    </message>
    <message>
        <source>it holds %1 characters, but its two lines hold 40</source>
        <extracomment>Why welcome message 2 is refused: it is longer than the display&apos;s two lines.</extracomment>
        <translation>%1 Zeichen, aber die zwei Zeilen fassen nur 40</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but its two lines hold 40</source>
        <extracomment>Why welcome message 2, given as hex, is refused: it is longer than the display&apos;s two lines.</extracomment>
        <translation>%1 Bytes, aber die zwei Zeilen fassen nur 40</translation>
    </message>
    <message>
        <source>wants text, such as %1</source>
        <extracomment>Why a field is refused: it must be a JSON string. %1 is an example value.</extracomment>
        <translation>erwartet Text, etwa %1</translation>
    </message>
    <message>
        <source>wants an entry of its list as text, such as &quot;%1&quot;, or its position, 0 to %2</source>
        <extracomment>Why a list field is refused: %1 is an entry of its list (kept in English), %2 the last position.</extracomment>
        <translation>erwartet einen Eintrag der Liste als Text, etwa "%1", oder seine Position, 0 bis %2</translation>
    </message>
    <message>
        <source>%1 is no entry of its list; give one of %2, or a position, 0 to %3</source>
        <extracomment>Why a list field is refused: %1 is the value given, %2 the list&apos;s entries (kept in English), %3 the last position.</extracomment>
        <translation>%1 ist kein Eintrag der Liste; geben Sie einen von %2 an oder eine Position, 0 bis %3</translation>
    </message>
    <message>
        <source>the character %1 at position %2 is not in the message character set, Latin-1 (control codes as \u00XX)</source>
        <extracomment>Why a welcome message is refused: %1 is the character, such as &quot;€&quot; (U+20AC), %2 its position in the message. The escape after &quot;control codes as&quot; is how a description writes a control code: keep it as it is.</extracomment>
        <translation>das Zeichen %1 an Position %2 gehört nicht zum Zeichensatz der Begrüßungstexte, Latin-1 (Steuercodes als \u00XX)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not hex: give each byte as two hex digits, 00 to FF</source>
        <extracomment>Why a welcome message given as hex is refused; %1 is the value given.</extracomment>
        <translation>"%1" ist nicht hexadezimal: Geben Sie jedes Byte als zwei Hexziffern an, 00 bis FF</translation>
    </message>
    <message>
        <source>it has an odd number of hex digits (%1): give two for each byte</source>
        <extracomment>Why a welcome message given as hex is refused; %1 is the number of hex digits.</extracomment>
        <translation>ungerade Anzahl von Hexziffern (%1): Geben Sie zwei je Byte an</translation>
    </message>
    <message>
        <source>wants the character code as two hex digits, 20 to 7E, such as &quot;41&quot;</source>
        <extracomment>Why the code of a user-defined character is refused: it must be a JSON string of two hex digits.</extracomment>
        <translation>erwartet den Zeichencode als zwei Hexziffern, 20 bis 7E, etwa "41"</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not hex: give two hex digits, 20 to 7E</source>
        <extracomment>Why the code of a user-defined character is refused; %1 is the value given.</extracomment>
        <translation>"%1" ist nicht hexadezimal: Geben Sie zwei Hexziffern an, 20 bis 7E</translation>
    </message>
    <message>
        <source>%1 is outside 20 to 7E, the codes that a user-defined character can have</source>
        <extracomment>Why the code of a user-defined character is refused; %1 is the code given, in hex.</extracomment>
        <translation>%1 liegt außerhalb von 20 bis 7E, den Codes, die ein benutzerdefiniertes Zeichen haben kann</translation>
    </message>
    <message>
        <source>wants seven rows, top to bottom, each five of &quot;%1&quot; (lit) and &quot;%2&quot; (unlit), such as %3</source>
        <extracomment>Why the dots of a user-defined character are refused. %1 and %2 are the characters for a lit and an unlit dot (# and .), %3 an example in JSON.</extracomment>
        <translation>erwartet sieben Zeilen von oben nach unten, jede aus fünf "%1" (an) und "%2" (aus), etwa %3</translation>
    </message>
    <message>
        <source>row %1, %2, is not five of &quot;%3&quot; (lit) and &quot;%4&quot; (unlit)</source>
        <extracomment>Why the dots of a user-defined character are refused: %1 is the row&apos;s number, %2 the row as given, %3 and %4 the characters for a lit and an unlit dot (# and .).</extracomment>
        <translation>Zeile %1, %2, besteht nicht aus fünf "%3" (an) und "%4" (aus)</translation>
    </message>
    <message>
        <source>wants {&quot;%1&quot;: &quot;41&quot;, &quot;%2&quot;: [seven rows of five dots]}, or %3 for none</source>
        <extracomment>Why a user-defined character is refused. %1 and %2 are the JSON keys code and rows, %3 the JSON null.</extracomment>
        <translation>erwartet {"%1": "41", "%2": [sieben Zeilen aus je fünf Punkten]} oder %3 für keines</translation>
    </message>
    <message>
        <source>no such part of a user-defined character; give %1 and %2</source>
        <extracomment>Why a part of a user-defined character is refused. %1 and %2 are the JSON keys code and rows.</extracomment>
        <translation>kein Bestandteil eines benutzerdefinierten Zeichens; geben Sie %1 und %2 an</translation>
    </message>
    <message>
        <source>give either %1 or %2 and %3, not both</source>
        <extracomment>Why a user-defined character is refused. %1, %2 and %3 are the JSON keys hex, code and rows.</extracomment>
        <translation>geben Sie entweder %1 oder %2 und %3 an, nicht beides</translation>
    </message>
    <message>
        <source>wants the six bytes as stored, the code and five columns, as hex: &quot;41 7E 09 09 09 7E&quot;</source>
        <extracomment>Why the bytes of a user-defined character are refused: they must be the character code and the five columns of dots, as hex.</extracomment>
        <translation>erwartet die sechs Bytes wie gespeichert, den Code und fünf Spalten, als Hex: "41 7E 09 09 09 7E"</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>After the name of a part of a user-defined character: it is not given.</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>wants the reserved bytes by file offset, such as {&quot;122&quot;: &quot;FF&quot;}</source>
        <extracomment>Why the reserved bytes are refused: they are given as a JSON object of the file offsets and the bytes in hex.</extracomment>
        <translation>erwartet die reservierten Bytes nach Datei-Offset, etwa {"122": "FF"}</translation>
    </message>
    <message>
        <source>no reserved byte has this file offset; those are %1</source>
        <extracomment>%1 lists the file offsets of the reserved bytes.</extracomment>
        <translation>kein reserviertes Byte hat diesen Datei-Offset; die Offsets sind %1</translation>
    </message>
    <message>
        <source>wants the byte as two hex digits, such as &quot;FF&quot;</source>
        <extracomment>Why a reserved byte is refused.</extracomment>
        <translation>erwartet das Byte als zwei Hexziffern, etwa "FF"</translation>
    </message>
    <message>
        <source>no such field in a settings description; the fields are %1, %2 to %3, the hex forms %4 and %5, and %6</source>
        <extracomment>%1 lists field names; %2 to %3 name the fields of the user-defined characters (user-defined-character-1 to -9); %4 and %5 are the hex forms of the messages, %6 the field of the reserved bytes. The names stay as they are.</extracomment>
        <translation>kein solches Feld in einer Einstellungsbeschreibung; die Felder sind %1, %2 bis %3, die Hex-Formen %4 und %5 sowie %6</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of a field of a settings description, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>give either %1 or %2, not both</source>
        <extracomment>%1 and %2 are the names of the two forms of a welcome message.</extracomment>
        <translation>geben Sie entweder %1 oder %2 an, nicht beides</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <extracomment>%1 is the JSON reader&apos;s own words, %2 where it stopped.</extracomment>
        <translation>kein gültiges JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>a settings description is a JSON object, { ... }, of fields</source>
        <translation>eine Einstellungsbeschreibung ist ein JSON-Objekt aus Feldern, { ... }</translation>
    </message>
    <message>
        <source>the value %1 is not JSON</source>
        <extracomment>%1 is the value given on the command line.</extracomment>
        <translation>der Wert %1 ist kein JSON</translation>
    </message>
    <message>
        <source>given twice; give each field once</source>
        <extracomment>Why a field of a settings description is refused: its name stands twice in one JSON object, and a JSON reader would keep only the last.</extracomment>
        <translation>zweimal angegeben; geben Sie jedes Feld nur einmal an</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the file holds %1 bytes, a settings file holds %2</source>
        <extracomment>Why a file was refused as a settings file: it is too short. %2 is 126.</extracomment>
        <translation>die Datei enthält %1 Bytes, eine Einstellungsdatei enthält %2</translation>
    </message>
</context>
<context>
    <name>SettingsSource</name>
    <message>
        <source>cannot use the settings description %1: %2.</source>
        <extracomment>%1 is the file of the settings description, %2 why it cannot be used.</extracomment>
        <translation>Die Einstellungsbeschreibung %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>%1 is no settings description: it is larger than 1 MiB.</source>
        <extracomment>%1 is the file the user gave as a settings description.</extracomment>
        <translation>%1 ist keine Einstellungsbeschreibung: Sie ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>cannot use the settings file %1: %2.</source>
        <extracomment>%1 is the settings file, %2 why it cannot be read.</extracomment>
        <translation>Die Einstellungsdatei %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>%1 is not a settings file: %2.</source>
        <extracomment>%1 is the file, %2 why its bytes are no settings, such as &quot;its character type is 16, which is no entry of its list (0 to 15)&quot;.</extracomment>
        <translation>%1 ist keine Einstellungsdatei: %2.</translation>
    </message>
</context>
<context>
    <name>StopOnSignals</name>
    <message>
        <source>%1: stopped by %2: every port was closed and its lock file removed; what had not begun was not sent.</source>
        <extracomment>%1 is the program, %2 the signal, such as SIGINT (Ctrl-C).</extracomment>
        <translation>%1: durch %2 abgebrochen: Jeder Port wurde geschlossen und seine Sperrdatei entfernt; was noch nicht begonnen hatte, wurde nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>WindowFont</name>
    <message>
        <source>Neither %1 nor %2 is installed, so captions use %3 and may be wider; install the package %4.</source>
        <translation>Weder %1 noch %2 ist installiert, daher verwenden die Beschriftungen %3 und können breiter sein; installieren Sie das Paket %4.</translation>
    </message>
</context>
<context>
    <name>WindowProgram</name>
    <message>
        <source>Usage: vez470-setup [options]
Opens the window of the setup tool for the VEZ-470 customer display: choose
its character set, command mode, baud rate and passthru mode, edit its two
welcome messages and up to nine user-defined characters, download them into
the display over a serial port, read them back, or keep them in .vfd
settings files.

Options:
  -h, --help         Print this help and exit.
  -v, --version      Print the version and exit.
  --language LANG    Speak LANG (de, en, es or fr) instead of the language
                     of the desktop.
  --trace FILE       Write every byte sent to and received from the display,
                     with its time, into FILE (JSON lines), to send with a
                     request for help.

The window needs a desktop session (DISPLAY or WAYLAND_DISPLAY set); Qt&apos;s own
options, such as -platform and -style, are taken too. To set up many displays
from a script, without the window, use vez470.
</source>
        <translation>Aufruf: vez470-setup [Optionen]
Öffnet das Fenster des Einrichtungsprogramms für das Kundendisplay VEZ-470:
Zeichensatz, Befehlsmodus, Baudrate und Passthru-Modus wählen, die zwei
Begrüßungstexte und bis zu neun benutzerdefinierte Zeichen bearbeiten, sie
über einen seriellen Port ins Display übertragen, zurücklesen oder in
.vfd-Einstellungsdateien aufbewahren.

Optionen:
  -h, --help         Diese Hilfe anzeigen und beenden.
  -v, --version      Die Version anzeigen und beenden.
  --language SPRACHE Sprache SPRACHE (de, en, es oder fr) statt der Sprache
                     des Desktops verwenden.
  --trace DATEI      Jedes Byte, das an das Display geht oder von ihm kommt,
                     mit Zeitstempel in DATEI aufzeichnen (JSON-Zeilen), zum
                     Mitschicken mit einer Hilfeanfrage.

Das Fenster braucht eine Desktop-Sitzung (DISPLAY oder WAYLAND_DISPLAY
gesetzt); die Optionen von Qt wie -platform und -style gelten ebenfalls.
Um viele Displays per Skript ohne das Fenster einzurichten, verwenden Sie
vez470.
</translation>
    </message>
    <message>
        <source>vez470-setup: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.
</source>
        <translation>vez470-setup: Es gibt keinen Bildschirm, auf dem sich das Fenster öffnen lässt (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie das Programm in einer Desktop-Sitzung.
</translation>
    </message>
    <message>
        <source>vez470-setup: there is no translation into &quot;%1&quot;; the languages are %2.
</source>
        <translation>vez470-setup: Es gibt keine Übersetzung für "%1"; verfügbar sind %2.
</translation>
    </message>
    <message>
        <source>vez470-setup: --trace needs a file name.
</source>
        <translation>vez470-setup: --trace braucht einen Dateinamen.
</translation>
    </message>
    <message>
        <source>vez470-setup: cannot write the trace to &quot;%1&quot;: %2.
</source>
        <translation>vez470-setup: Die Aufzeichnung kann nicht in "%1" geschrieben werden: %2.
</translation>
    </message>
</context>
<context>
    <name>vez::CharacterEditor</name>
    <message>
        <source>User Defined Character  1</source>
        <translation>Benutzerdefiniertes Zeichen  1</translation>
    </message>
    <message>
        <source>Store this character, show the previous one</source>
        <translation>Dieses Zeichen übernehmen, das vorige anzeigen</translation>
    </message>
    <message>
        <source>Character code in hex, 20 to 7E</source>
        <translation>Zeichencode hexadezimal, 20 bis 7E</translation>
    </message>
    <message>
        <source>(Hex)</source>
        <translation>(Hex)</translation>
    </message>
    <message>
        <source>Store this character, show the next one</source>
        <translation>Dieses Zeichen übernehmen, das nächste anzeigen</translation>
    </message>
    <message>
        <source>Dot, column %1, row %2</source>
        <translation>Punkt, Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Range : 0x20~0x7E</source>
        <translation>Bereich: 0x20~0x7E</translation>
    </message>
    <message>
        <source>Max Characters = 9</source>
        <translation>Max. Zeichen = 9</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Now on user-defined character %1 of %2</source>
        <extracomment>Said after &quot;&lt;&lt;&quot; or &quot;&gt;&gt;&quot; by a screen reader: %1 is the slot now shown (1 to 9), %2 is 9.</extracomment>
        <translation>Angezeigt: benutzerdefiniertes Zeichen %1 von %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A button&apos;s name inside a sentence, in the language&apos;s quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Dots of the character</source>
        <translation>Punkte des Zeichens</translation>
    </message>
</context>
<context>
    <name>vez::DisplayPreview</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>vez::FindDisplayDialog</name>
    <message>
        <source>The search sends the read request, which changes nothing in a display, to each ticked port at %1, and shows what answers. A device that is no display (a receipt printer, a scanner, a modem) gets these two bytes too: tick only the ports where the display may be.</source>
        <translation>Die Suche sendet die Leseanfrage, die an einem Display nichts ändert, mit %1 an jeden angekreuzten Port und zeigt, was antwortet. Auch ein Gerät, das kein Display ist (ein Bondrucker, ein Scanner, ein Modem), erhält diese zwei Bytes: Kreuzen Sie nur die Ports an, an denen das Display sein kann.</translation>
    </message>
    <message>
        <source>Ports to search</source>
        <translation>Zu durchsuchende Ports</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Chosen port</source>
        <translation>Gewählter Port</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>The system lists no serial port. Plug the USB serial adapter in, or type the device into Com Port Select.</source>
        <translation>Das System listet keinen seriellen Port auf. Stecken Sie den USB-Seriell-Adapter ein oder tippen Sie das Gerät im Feld "COM-Port" ein.</translation>
    </message>
    <message>
        <source>Tick the ports to search and press Search.</source>
        <translation>Kreuzen Sie die zu durchsuchenden Ports an und klicken Sie auf "Suchen".</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Not searched</source>
        <translation>Nicht durchsucht</translation>
    </message>
    <message>
        <source>Waiting to start</source>
        <translation>Wartet auf Start</translation>
    </message>
    <message>
        <source>No port is ticked: tick the ports to search.</source>
        <translation>Kein Port angekreuzt: Kreuzen Sie die zu durchsuchenden Ports an.</translation>
    </message>
    <message>
        <source>No display answered. Check that it is connected and switched on, and tick the port it is on.</source>
        <translation>Kein Display hat geantwortet. Prüfen Sie, ob es angeschlossen und eingeschaltet ist, und kreuzen Sie den Port an, an dem es angeschlossen ist.</translation>
    </message>
    <message>
        <source>Found at %1: &quot;%2&quot;</source>
        <extracomment>In the result column: the line settings and welcome message 1 of the display found</extracomment>
        <translation>Gefunden mit %1: "%2"</translation>
    </message>
    <message>
        <source>Find the display</source>
        <translation>Display suchen</translation>
    </message>
    <message>
        <source> and then at </source>
        <extracomment>Between two line settings: &quot;9600,n,8,1 and then at 19200,n,8,1&quot;</extracomment>
        <translation> und dann mit </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A port where a display was found, and its line settings</extracomment>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>%1: %2. Choose one and press Use to take its port and line settings.</source>
        <extracomment>%1 &quot;Found 2 displays&quot;, %2 the ports with their line settings</extracomment>
        <translation>%1: %2. Wählen Sie eines aus und klicken Sie auf "Übernehmen", um Port und Verbindungsparameter zu übernehmen.</translation>
    </message>
    <message>
        <source>Other programs use the ticked ports: none was searched.</source>
        <translation>Andere Programme benutzen die angekreuzten Ports: Keiner wurde durchsucht.</translation>
    </message>
    <message>
        <source>Busy: not searched</source>
        <extracomment>In the result column, for a port that another program uses and that the user ticked</extracomment>
        <translation>Belegt: nicht durchsucht</translation>
    </message>
    <message>
        <source>The search leaves a port that another program uses alone, even when it is ticked.</source>
        <translation>Die Suche überspringt einen Port, den ein anderes Programm benutzt, auch wenn er angekreuzt ist.</translation>
    </message>
    <message numerus="yes">
        <source>Searching %n port(s)…</source>
        <translation>
            <numerusform>Suche an %n Port…</numerusform>
            <numerusform>Suche an %n Ports…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n display(s)</source>
        <translation>
            <numerusform>%n Display gefunden</numerusform>
            <numerusform>%n Displays gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vez::Form1</name>
    <message>
        <source>Command Setting</source>
        <translation>Befehlseinstellungen</translation>
    </message>
    <message>
        <source>Welcome Msg</source>
        <translation>Begrüßungstext</translation>
    </message>
    <message>
        <source>User Defined Character</source>
        <translation>Benutzerdefinierte Zeichen</translation>
    </message>
    <message>
        <source>Interface Setting</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Com Port Select :</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>Buad Rate :</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Get Setting From VFD</source>
        <translation>Vom Display zurücklesen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Set All Default</source>
        <translation>Alles auf Standard</translation>
    </message>
    <message>
        <source>Download Setting To VFD</source>
        <translation>Ins Display übertragen</translation>
    </message>
    <message>
        <source> Character Type :</source>
        <translation> Zeichensatz:</translation>
    </message>
    <message>
        <source>Command Mode :</source>
        <translation>Befehlsmodus:</translation>
    </message>
    <message>
        <source>BaudRate Select :</source>
        <translation>Display-Baudrate:</translation>
    </message>
    <message>
        <source> Passthru Mode :</source>
        <translation> Passthru-Modus:</translation>
    </message>
    <message>
        <source>Welcome Msg 1</source>
        <translation>Begrüßungstext 1</translation>
    </message>
    <message>
        <source>Welcome Msg 2 </source>
        <translation>Begrüßungstext 2 </translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2). Any file that was there is unchanged; choose another folder or name and save again.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden (%2). Eine dort vorhandene Datei ist unverändert; wählen Sie einen anderen Ordner oder Namen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>User Defined Character  1</source>
        <extracomment>The slot caption at start-up and after Set All Default or Load: two blanks before the 1</extracomment>
        <translation>Benutzerdefiniertes Zeichen  1</translation>
    </message>
    <message>
        <source>Hex Value Error !!</source>
        <translation>Ungültiger Hexwert!</translation>
    </message>
    <message>
        <source>Error !! Range is 0x20~0x7E !!</source>
        <translation>Fehler! Erlaubt ist 0x20~0x7E!</translation>
    </message>
    <message>
        <source>User Defined Character %1</source>
        <translation>Benutzerdefiniertes Zeichen %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Are you sure to Load ?</source>
        <translation>Wirklich laden?</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The whole message when a settings file could not be loaded</extracomment>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>vez::MessageGrid</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, not two hex digits</source>
        <translation>%1, keine zwei Hexziffern</translation>
    </message>
    <message>
        <source>Code %1 (hex)</source>
        <translation>Code %1 (hex)</translation>
    </message>
    <message>
        <source>%1, %2, position %3 of %4</source>
        <translation>%1, %2, Position %3 von %4</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>%1 as the display shows it</source>
        <translation>%1, wie das Display ihn zeigt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>vez::PortBox</name>
    <message>
        <source>Tries the ports for a display at 9600,n,8,1 and 19200,n,8,1 and fills in both boxes</source>
        <translation>Durchsucht die Ports nach einem Display mit 9600,n,8,1 und 19200,n,8,1 und füllt beide Felder aus</translation>
    </message>
    <message>
        <source>Find the display…</source>
        <translation>Display suchen…</translation>
    </message>
</context>
<context>
    <name>GlyphsCommand</name>
    <message numerus="yes">
        <source>The glyph library has %n patterns for user-defined characters.</source>
        <extracomment>The first line of vez470 glyphs; %n is how many patterns there are.</extracomment>
        <translation>
            <numerusform>Die Glyphenbibliothek hat %n Muster für benutzerdefinierte Zeichen.</numerusform>
            <numerusform>Die Glyphenbibliothek hat %n Muster für benutzerdefinierte Zeichen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShopDescription</name>
    <message>
        <source>no such part of a user-defined character given by its glyph; give %1 and %2</source>
        <extracomment>Why a part of a user-defined character is refused. %1 and %2 are the JSON keys glyph and code.</extracomment>
        <translation>kein solcher Bestandteil eines über seine Glyphe angegebenen benutzerdefinierten Zeichens; geben Sie %1 und %2 an</translation>
    </message>
    <message>
        <source>wants one character, such as &quot;€&quot;</source>
        <extracomment>Why the glyph of a user-defined character is refused.</extracomment>
        <translation>erwartet ein einzelnes Zeichen, etwa &quot;€&quot;</translation>
    </message>
    <message>
        <source>the glyph library has no pattern for %1 (&quot;%2&quot; lists it); give its %3 instead</source>
        <extracomment>%1 is a character, such as &quot;€&quot; (U+20AC); %2 the command that lists the library, %3 the JSON key rows.</extracomment>
        <translation>die Glyphenbibliothek hat kein Muster für %1 (&quot;%2&quot; listet sie auf); geben Sie stattdessen seine %3 an</translation>
    </message>
    <message>
        <source>%1 at position %2 is not shown: %3 has it at a code that %4 takes</source>
        <translation>%1 an Position %2 wird nicht dargestellt: %3 hat es auf einem Code, den %4 belegt</translation>
    </message>
    <message>
        <source>%1 at position %2 is not in %3</source>
        <extracomment>%1 is a character, such as &quot;ü&quot; (U+00FC), %2 its position, %3 the character type, such as USA/Europe.</extracomment>
        <translation>%1 an Position %2 ist nicht in %3</translation>
    </message>
    <message>
        <source>%1 has it</source>
        <extracomment>A remedy: %1 is a character type that has the character.</extracomment>
        <translation>%1 hat es</translation>
    </message>
    <message>
        <source>%1 have it</source>
        <extracomment>A remedy: %1 lists character types that have the character, such as &quot;GERMANY, SWEDEN&quot;.</extracomment>
        <translation>%1 haben es</translation>
    </message>
    <message>
        <source>%1 in %2 at position %3</source>
        <extracomment>A character that another type would not show: %1 the character, %2 the field of its message, %3 its position.</extracomment>
        <translation>%1 in %2 an Position %3</translation>
    </message>
    <message>
        <source>%1 has it (but not %2)</source>
        <extracomment>A remedy: %1 is a character type that has the character, %2 lists characters of the messages that it does not have.</extracomment>
        <translation>%1 hat es (aber nicht %2)</translation>
    </message>
    <message>
        <source>give it a user-defined character: %1</source>
        <extracomment>A remedy: %1 is a user-defined character in JSON, such as &quot;user-defined-character-1&quot;: {&quot;glyph&quot;: &quot;€&quot;, &quot;code&quot;: &quot;auto&quot;}.</extracomment>
        <translation>geben Sie ihm ein benutzerdefiniertes Zeichen: %1</translation>
    </message>
    <message>
        <source>a user-defined character would show it, but all nine are taken</source>
        <extracomment>A remedy that cannot be had.</extracomment>
        <translation>ein benutzerdefiniertes Zeichen würde es darstellen, aber alle neun sind belegt</translation>
    </message>
    <message>
        <source>: no character type has it and the glyph library has no pattern for it; give a user-defined character with its %1</source>
        <extracomment>After &quot;... is not in USA/Europe&quot;: neither a character type nor the glyph library has the character. %1 is the JSON key rows.</extracomment>
        <translation>: Kein Zeichensatz hat es, und die Glyphenbibliothek hat kein Muster dafür; geben Sie ein benutzerdefiniertes Zeichen mit seinen %1 an</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A character that cannot be shown and the remedies: %1 is &quot;&quot;ü&quot; (U+00FC) at position 3 is not in USA/Europe&quot;, %2 the remedies, such as &quot;GERMANY has it&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, or </source>
        <extracomment>Joins the remedies for a character: &quot;GERMANY has it, or give it a user-defined ...&quot;.</extracomment>
        <translation>, oder </translation>
    </message>
    <message>
        <source>no such part of a message; give %1</source>
        <extracomment>Why a part of a welcome message is refused; %1 is the JSON key text.</extracomment>
        <translation>kein solcher Bestandteil eines Begrüßungstexts; geben Sie %1 an</translation>
    </message>
    <message>
        <source>wants text, such as &quot;Grüße aus Köln&quot;</source>
        <extracomment>Why a welcome message&apos;s text is refused: it must be a JSON string.</extracomment>
        <translation>erwartet Text, etwa &quot;Grüße aus Köln&quot;</translation>
    </message>
    <message>
        <source>no code is free: the messages use every code that a user-defined character could take</source>
        <extracomment>Why &quot;code&quot;: &quot;auto&quot; of a user-defined character cannot be had.</extracomment>
        <translation>kein Code ist frei: Die Begrüßungstexte verwenden jeden Code, den ein benutzerdefiniertes Zeichen belegen könnte</translation>
    </message>
</context>
<context>
    <name>ShopText</name>
    <message>
        <source>%1 at %2, position %3</source>
        <extracomment>Where a character is: %1 the character, %2 the message (&quot;Welcome Msg 1&quot;), %3 its position from 1.</extracomment>
        <translation>%1 in %2, Position %3</translation>
    </message>
    <message>
        <source>%1 is not shown as typed: User Defined Character %2 shows it at code %3</source>
        <extracomment>%1 is where a character is (&quot;€ at Welcome Msg 1, position 7&quot;), %2 a user-defined character&apos;s number, %3 its code in hex.</extracomment>
        <translation>%1 wird nicht wie eingegeben dargestellt: Benutzerdefiniertes Zeichen %2 stellt es auf Code %3 dar</translation>
    </message>
    <message>
        <source>%1 is not shown as typed: %2 shows it at code %3</source>
        <extracomment>%1 is where a character is (&quot;ü at Welcome Msg 1, position 3&quot;), %2 a character type such as GERMANY, %3 the code in hex at which that type shows it.</extracomment>
        <translation>%1 wird nicht wie eingegeben dargestellt: %2 stellt es auf Code %3 dar</translation>
    </message>
    <message>
        <source>%1 is not shown: %2 has it at a code that User Defined Character %3 takes</source>
        <extracomment>%1 is where a character is, %2 a character type, %3 the number of the user-defined character that takes the code at which that type has it.</extracomment>
        <translation>%1 wird nicht dargestellt: %2 hat es auf einem Code, den Benutzerdefiniertes Zeichen %3 belegt</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <extracomment>%1 is where a character is, %2 the character type in use, such as USA/Europe.</extracomment>
        <translation>%1 ist nicht in %2</translation>
    </message>
    <message>
        <source>: %1 have it</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe&quot;. %1 lists character types, such as &quot;GERMANY, SWEDEN&quot;.</extracomment>
        <translation>: %1 haben es</translation>
    </message>
    <message>
        <source>: %1 has it</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe&quot;. %1 is a character type, such as GERMANY.</extracomment>
        <translation>: %1 hat es</translation>
    </message>
    <message>
        <source>, or use a user-defined character</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe: GERMANY has it&quot;.</extracomment>
        <translation>, oder verwenden Sie ein benutzerdefiniertes Zeichen</translation>
    </message>
    <message>
        <source>: no character type has it; use a user-defined character</source>
        <extracomment>After &quot;€ at Welcome Msg 1, position 7 is not in USA/Europe&quot;.</extracomment>
        <translation>: Kein Zeichensatz hat es; verwenden Sie ein benutzerdefiniertes Zeichen</translation>
    </message>
    <message>
        <source>: no character type has it and there is no pattern for it; draw it on the tab User Defined Character</source>
        <extracomment>After &quot;€ at Welcome Msg 1, position 7 is not in USA/Europe&quot;: neither a character type nor the glyph library has it. User Defined Character is the window&apos;s tab.</extracomment>
        <translation>: Kein Zeichensatz hat es, und es gibt kein Muster dafür; zeichnen Sie es auf der Registerkarte Benutzerdefinierte Zeichen</translation>
    </message>
    <message>
        <source> (but all nine user-defined characters are taken)</source>
        <extracomment>After a suggestion to use a user-defined character.</extracomment>
        <translation> (aber alle neun benutzerdefinierten Zeichen sind belegt)</translation>
    </message>
    <message>
        <source> (but the messages use every code that one could take)</source>
        <extracomment>After a suggestion to use a user-defined character.</extracomment>
        <translation> (aber die Begrüßungstexte verwenden jeden Code, den es belegen könnte)</translation>
    </message>
    <message>
        <source>Use code %1</source>
        <extracomment>A button that puts the code %1 (hex) into the message.</extracomment>
        <translation>Code %1 verwenden</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <extracomment>A button that chooses the character type %1, such as GERMANY.</extracomment>
        <translation>Zu %1 wechseln</translation>
    </message>
    <message>
        <source>Use a user-defined character</source>
        <extracomment>A button that stores the character&apos;s pattern as a user-defined character.</extracomment>
        <translation>Benutzerdefiniertes Zeichen verwenden</translation>
    </message>
    <message>
        <source>Puts the code %1 into the message wherever the character is.</source>
        <extracomment>What a button does: %1 is a code in hex.</extracomment>
        <translation>Setzt den Code %1 überall dort in den Begrüßungstext, wo das Zeichen steht.</translation>
    </message>
    <message>
        <source>Chooses the character type %1 and puts its codes into the messages.</source>
        <extracomment>What a button does: %1 is a character type, such as GERMANY.</extracomment>
        <translation>Wählt den Zeichensatz %1 und setzt seine Codes in die Begrüßungstexte.</translation>
    </message>
    <message>
        <source>%1 does not show %2.</source>
        <extracomment>%1 is a character type, %2 lists places (&quot;@ at Welcome Msg 2, position 5&quot;).</extracomment>
        <translation>%1 stellt %2 nicht dar.</translation>
    </message>
    <message>
        <source>No user-defined character or code is free.</source>
        <extracomment>Why a button does nothing.</extracomment>
        <translation>Es ist kein benutzerdefiniertes Zeichen oder kein Code mehr frei.</translation>
    </message>
    <message>
        <source>Stores the pattern as User Defined Character %1 on code %2 and puts that code into the message wherever the character is.</source>
        <extracomment>What a button does: %1 is the number of a user-defined character, %2 a code in hex.</extracomment>
        <translation>Übernimmt das Muster als Benutzerdefiniertes Zeichen %1 auf Code %2 und setzt diesen Code überall dort in den Begrüßungstext, wo das Zeichen steht.</translation>
    </message>
</context>
<context>
    <name>ShownMessage</name>
    <message>
        <source>user-defined character %1: %2</source>
        <extracomment>In show: %1 is the number of a user-defined character, %2 what it shows.</extracomment>
        <translation>benutzerdefiniertes Zeichen %1: %2</translation>
    </message>
    <message>
        <source>On the display: &quot;%1&quot;</source>
        <extracomment>In show, below a message&apos;s bytes: %1 is the message as the display shows it.</extracomment>
        <translation>Auf dem Display: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>national characters of %1: %2</source>
        <extracomment>In show: %1 is a character type, such as GERMANY, %2 its letters in the message.</extracomment>
        <translation>nationale Zeichen von %1: %2</translation>
    </message>
</context>
<context>
    <name>vez::GlyphPicker</name>
    <message>
        <source>Character:</source>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <source>Character to fill the dots from</source>
        <translation>Zeichen, aus dem die Punkte gefüllt werden</translation>
    </message>
    <message>
        <source>Type a character or pick one of the glyph library, then press Enter or Fill the dots.</source>
        <translation>Geben Sie ein Zeichen ein oder wählen Sie eines aus der Glyphenbibliothek, und drücken Sie dann die Eingabetaste oder „Punkte füllen“.</translation>
    </message>
    <message>
        <source>Fill the dots</source>
        <translation>Punkte füllen</translation>
    </message>
    <message>
        <source>Sets the dots to the pattern of the character, and a free code when the code box is empty.</source>
        <translation>Setzt die Punkte auf das Muster des Zeichens und einen freien Code, wenn das Codefeld leer ist.</translation>
    </message>
    <message>
        <source>Type or pick a character first.</source>
        <translation>Geben Sie zuerst ein Zeichen ein oder wählen Sie eines.</translation>
    </message>
    <message>
        <source>There is no pattern for %1: draw it dot by dot.</source>
        <translation>Für %1 gibt es kein Muster: Zeichnen Sie es Punkt für Punkt.</translation>
    </message>
</context>
<context>
    <name>vez::ShopSuggestions</name>
    <message>
        <source>Characters the display will not show as typed</source>
        <translation>Zeichen, die das Display nicht wie eingegeben darstellt</translation>
    </message>
</context>
<context>
    <name>vez::WaitingCharacters</name>
    <message>
        <source>Not in the message character set: it waits for a user-defined character, see below the messages</source>
        <extracomment>The tooltip of a character box holding a character that the message character set lacks.</extracomment>
        <translation>Nicht im Zeichensatz der Begrüßungstexte: Es wartet auf ein benutzerdefiniertes Zeichen, siehe unter den Begrüßungstexten</translation>
    </message>
</context>
<context>
    <name>SupportReport</name>
    <message>
        <source>%1: the report could not be written to %2 (%3).</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be written.</extracomment>
        <translation>%1: Der Bericht konnte nicht in %2 geschrieben werden (%3).</translation>
    </message>
    <message>
        <source>Wrote the report to %1. It holds the versions, the serial ports and what the port doctor finds on each, your serial-port groups, ModemManager and brltty, and the last trace; nothing else. Look it over, then attach it to your request for help.</source>
        <extracomment>%1 is the file. The report is in English, for whoever gives the help.</extracomment>
        <translation>Der Bericht steht in %1. Er enthält die Versionen, die seriellen Ports und was die Portdiagnose an jedem findet, Ihre Gruppen für serielle Ports, ModemManager und brltty sowie die letzte Aufzeichnung; sonst nichts. Sehen Sie ihn durch und fügen Sie ihn dann Ihrer Hilfeanfrage bei.</translation>
    </message>
</context>
</TS>
