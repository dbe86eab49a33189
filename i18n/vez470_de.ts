<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>the file holds %1 bytes, a settings file holds %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vez</name>
    <message>
        <source>a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sign %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code 00, no character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, code %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined Character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1 (line %2, column %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, code %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chooses a whole code page; codes 20 to 7E are assumed to look as in USA/Europe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a national character of %2 (USA/Europe shows %3 here)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not shown: what the display draws for this code depends on its character table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[not shown: %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; or &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type its code, then press %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not stored yet: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vez::CharacterEditor</name>
    <message>
        <source>User Defined Character  1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store this character, show the previous one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character code in hex, 20 to 7E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store this character, show the next one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot, column %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range : 0x20~0x7E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Characters = 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vez::DisplayPreview</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vez::FindDisplayDialog</name>
    <message>
        <source>The search sends the read request, which changes nothing in a display, to each ticked port at %1, and shows what answers. A device that is no display (a receipt printer, a scanner, a modem) gets these two bytes too: tick only the ports where the display may be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports to search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system lists no serial port. Plug the USB serial adapter in, or type the device into Com Port Select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the ports to search and press Search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not searched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port is ticked: tick the ports to search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching 1 port…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching %1 ports…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No display answered. Check that it is connected and switched on, and tick the port it is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found 1 display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Choose one and press Use to take its port and line settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vez::Form1</name>
    <message>
        <source>Command Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome Msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port Select :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buad Rate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Setting From VFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Setting To VFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Character Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BaudRate Select :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Passthru Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome Msg 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome Msg 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2). Any file that was there is unchanged; choose another folder or name and save again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vez::MessageGrid</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not two hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code %1 (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, position %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 as the display shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vez::PortBox</name>
    <message>
        <source>Tries the ports for a display at 9600,n,8,1 and 19200,n,8,1 and fills in both boxes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
