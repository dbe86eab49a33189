<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Apply</name>
    <message numerus="yes">
        <source>Unchanged: %n port(s) (%1).</source>
        <extracomment>After apply: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Unchanged: %n port (%1).</numerusform>
            <numerusform>Unchanged: %n ports (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changed: %n port(s) (%1).</source>
        <extracomment>After apply: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Changed: %n port (%1).</numerusform>
            <numerusform>Changed: %n ports (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would change: %n port(s) (%1).</source>
        <extracomment>After apply --check: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Would change: %n port (%1).</numerusform>
            <numerusform>Would change: %n ports (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterSlot</name>
    <message numerus="yes">
        <source>Row %1: dot(s) %2 on.</source>
        <extracomment>%1 is the row, %2 the dots of the row that are on, counted from the left (&quot;1, 5&quot;).</extracomment>
        <translation>
            <numerusform>Row %1: dot %2 on.</numerusform>
            <numerusform>Row %1: dots %2 on.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message numerus="yes">
        <source>at %1 %n byte(s), fewer than the %2 of a settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: %n bytes where a settings record has %2 (127).</extracomment>
        <translation>
            <numerusform>at %1 %n byte, fewer than the %2 of a settings record</numerusform>
            <numerusform>at %1 %n bytes, fewer than the %2 of a settings record</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at %1 %n byte(s) that are no settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: %n bytes that are no settings record.</extracomment>
        <translation>
            <numerusform>at %1 %n byte that is no settings record</numerusform>
            <numerusform>at %1 %n bytes that are no settings record</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message numerus="yes">
        <source>No display found on %n port(s). Check that the display is connected and switched on.</source>
        <extracomment>%n is the number of ports tried.</extracomment>
        <translation>
            <numerusform>No display found on %n port. Check that the display is connected and switched on.</numerusform>
            <numerusform>No display found on %n ports. Check that the display is connected and switched on.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n display(s) on %1:</source>
        <extracomment>%n is the number of displays found, %1 the number of ports tried (&quot;3 ports&quot;). The displays follow, one a line.</extracomment>
        <translation>
            <numerusform>Found %n display on %1:</numerusform>
            <numerusform>Found %n displays on %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlyphsCommand</name>
    <message numerus="yes">
        <source>The glyph library has %n patterns for user-defined characters.</source>
        <extracomment>The first line of vez470 glyphs; %n is how many patterns there are.</extracomment>
        <translation>
            <numerusform>The glyph library has %n pattern for user-defined characters.</numerusform>
            <numerusform>The glyph library has %n patterns for user-defined characters.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortBoard</name>
    <message numerus="yes">
        <source>%n port(s)</source>
        <translation>
            <numerusform>%n port</numerusform>
            <numerusform>%n ports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary: %1 of %n port(s) succeeded.</source>
        <extracomment>%n is the number of ports, %1 how many of them succeeded.</extracomment>
        <translation>
            <numerusform>Summary: %1 of %n port succeeded.</numerusform>
            <numerusform>Summary: %1 of %n ports succeeded.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary: %1 of %n port(s) succeeded, %2 failed:</source>
        <extracomment>%n is the number of ports, %1 how many of them succeeded, %2 how many failed. The ports that failed follow.</extracomment>
        <translation>
            <numerusform>Summary: %1 of %n port succeeded, %2 failed:</numerusform>
            <numerusform>Summary: %1 of %n ports succeeded, %2 failed:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortRun</name>
    <message numerus="yes">
        <source>The display differs from the file in %n byte(s).</source>
        <extracomment>After the window&apos;s message for a read-back: %n is the number of bytes that differ.</extracomment>
        <translation>
            <numerusform>The display differs from the file in %n byte.</numerusform>
            <numerusform>The display differs from the file in %n bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vez::FindDisplayDialog</name>
    <message numerus="yes">
        <source>Searching %n port(s)…</source>
        <translation>
            <numerusform>Searching %n port…</numerusform>
            <numerusform>Searching %n ports…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n display(s)</source>
        <translation>
            <numerusform>Found %n display</numerusform>
            <numerusform>Found %n displays</numerusform>
        </translation>
    </message>
</context>
</TS>
