<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Apply</name>
    <message>
        <source>What %1 would change on %2 (before -&gt; after):</source>
        <extracomment>Above the fields that apply --check found: %1 is the command apply, %2 the port.</extracomment>
        <translation>Lo que %1 cambiaría en %2 (antes -&gt; después):</translation>
    </message>
    <message>
        <source>Changes on %1 (before -&gt; after):</source>
        <extracomment>Above the fields that apply changed: %1 is the port.</extracomment>
        <translation>Cambios en %1 (antes -&gt; después):</translation>
    </message>
    <message>
        <source>%1: the settings could not be saved to %2 (%3). Any file that was there is unchanged; choose another folder or name.</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be saved.</extracomment>
        <translation>%1: no se pudo guardar la configuración en %2 (%3). El archivo que hubiera allí no ha cambiado; elija otra carpeta u otro nombre.</translation>
    </message>
    <message>
        <source>Wrote the settings to %1.</source>
        <translation>Configuración escrita en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unchanged: %n port(s) (%1).</source>
        <extracomment>After apply: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Sin cambios: %n puerto (%1).</numerusform>
            <numerusform>Sin cambios: %n puertos (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changed: %n port(s) (%1).</source>
        <extracomment>After apply: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Con cambios: %n puerto (%1).</numerusform>
            <numerusform>Con cambios: %n puertos (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would change: %n port(s) (%1).</source>
        <extracomment>After apply --check: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Por cambiar: %n puerto (%1).</numerusform>
            <numerusform>Por cambiar: %n puertos (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterSlot</name>
    <message>
        <source>Row %1: no dot on.</source>
        <extracomment>A row of a user-defined character&apos;s dots, for a screen reader; %1 is the row.</extracomment>
        <translation>Fila %1: ningún punto encendido.</translation>
    </message>
    <message>
        <source>Row %1: all dots on.</source>
        <translation>Fila %1: todos los puntos encendidos.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: dot(s) %2 on.</source>
        <extracomment>%1 is the row, %2 the dots of the row that are on, counted from the left (&quot;1, 5&quot;).</extracomment>
        <translation>
            <numerusform>Fila %1: punto %2 encendido.</numerusform>
            <numerusform>Fila %1: puntos %2 encendidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>No dot is on.</source>
        <translation>Ningún punto está encendido.</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>cannot keep backups in %1: it is no folder.</source>
        <extracomment>%1 is the folder the user gave for backups.</extracomment>
        <translation>no se pueden guardar copias de seguridad en %1: no es una carpeta.</translation>
    </message>
    <message>
        <source>cannot keep backups in %1: the folder cannot be made there.</source>
        <extracomment>%1 is the folder the user gave for backups.</extracomment>
        <translation>no se pueden guardar copias de seguridad en %1: la carpeta no se puede crear allí.</translation>
    </message>
    <message>
        <source>cannot keep backups in %1: %2.</source>
        <extracomment>%1 is the folder the user gave for backups, %2 why a file cannot be written there.</extracomment>
        <translation>no se pueden guardar copias de seguridad en %1: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>List the serial ports that the system has, each with
what tells one adapter from another.</source>
        <extracomment>The commands&apos; texts in the help keep their lines at most 54 characters.</extracomment>
        <translation>Listar los puertos serie que tiene el sistema, cada
uno con lo que distingue un adaptador de otro.</translation>
    </message>
    <message>
        <source>Print the settings file %1 in plain words; with
%2 as a settings description.</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax, %2 the option --json.</extracomment>
        <translation>Mostrar el archivo de configuración %1 en palabras
sencillas; con %2, como descripción de
configuración.</translation>
    </message>
    <message>
        <source>Download the settings file %1 into the display on
each port; with %2 read each one back and
compare all 126 bytes.</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax, %2 the option --verify.</extracomment>
        <translation>Descargar el archivo de configuración %1 al visor de
cada puerto; con %2, releer cada uno y comparar
los 126 bytes.</translation>
    </message>
    <message>
        <source>Read the settings that the display holds: print them,
or save them into a settings file with %1.</source>
        <extracomment>%1 is the option --output.</extracomment>
        <translation>Leer la configuración que contiene el visor:
mostrarla, o guardarla en un archivo de configuración
con %1.</translation>
    </message>
    <message>
        <source>Read back the display on each port and compare it with
%1 (for displays that must be restarted first).</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax.</extracomment>
        <translation>Releer el visor de cada puerto y compararlo con %1
(para visores que deben reiniciarse antes).</translation>
    </message>
    <message>
        <source>Write the settings that %1 gives, a settings
description or a settings file, into the settings
file %2.</source>
        <extracomment>%1 and %2 are the words SOURCE and FILE of the command&apos;s syntax.</extracomment>
        <translation>Escribir la configuración que da %1, sea una
descripción de configuración o un archivo de
configuración, en el archivo de configuración %2.</translation>
    </message>
    <message>
        <source>Make the display on each port hold the settings that
%1 gives: read it back; only when it holds
something else download them, pause a second, read
it back and compare. With %2 only report what
would change.</source>
        <extracomment>%1 is the word SOURCE of the command&apos;s syntax, %2 the option --check.</extracomment>
        <translation>Hacer que el visor de cada puerto contenga la
configuración que da %1: releerlo; solo si
contiene otra, descargarla, esperar un segundo,
releerlo y comparar. Con %2, solo informar de lo
que cambiaría.</translation>
    </message>
    <message>
        <source>Find the display: send the read request, which
changes nothing in a display, at %1 and then
%2, and tell for each port whether a display
answered and at which line settings. %3 tries
every port the system lists, after asking on the
terminal (%4: without asking).</source>
        <extracomment>%1 and %2 are the two line settings that find tries (9600,n,8,1 and 19200,n,8,1), %3 and %4 the options --all and --yes.</extracomment>
        <translation>Buscar el visor: enviar la petición de lectura, que no
cambia nada en un visor, a %1 y luego a
%2, e indicar para cada puerto si respondió
un visor y con qué parámetros de comunicación. %3
prueba todos los puertos que lista el sistema, tras
preguntar en el terminal (%4: sin preguntar).</translation>
    </message>
    <message>
        <source>Several %1 options run their ports at the same time, each on its own.</source>
        <extracomment>%1 is the option --port.</extracomment>
        <translation>Varias opciones %1 atienden sus puertos a la vez, cada uno por separado.</translation>
    </message>
    <message>
        <source>A port is &quot;%1&quot; to &quot;%2&quot;, a COM port such as %3 (Device Manager
lists them under Ports (COM &amp; LPT)), or a name that &quot;%4&quot; lists.</source>
        <extracomment>On Windows. %1 and %2 are the names &quot;Com 1&quot; and &quot;Com 8&quot; of the window&apos;s list, %3 a COM port such as COM3, %4 the command &quot;vez470 ports&quot;. Device Manager and Ports (COM &amp; LPT) are what Windows shows in the user&apos;s language.</extracomment>
        <translation>Un puerto es de &quot;%1&quot; a &quot;%2&quot;, un puerto COM como %3 (el Administrador de
dispositivos los muestra en Puertos (COM y LPT)), o un nombre de los que lista
&quot;%4&quot;.</translation>
    </message>
    <message>
        <source>A port is &quot;%1&quot; to &quot;%2&quot;, a device such as %3 or a
%4 name, or a name that &quot;%5&quot; lists.</source>
        <extracomment>%1 and %2 are the names &quot;Com 1&quot; and &quot;Com 8&quot; of the window&apos;s list, %3 a device such as /dev/ttyUSB0, %4 the folder /dev/serial/by-id/, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>Un puerto es de &quot;%1&quot; a &quot;%2&quot;, un dispositivo como %3 o un nombre
de %4, o un nombre de los que lista &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>A %1 whose name ends in %2 is a settings file; any other is a settings
description: a JSON object with any of these fields, the others taken from the
factory settings (or from the settings file that %3 gives):</source>
        <extracomment>%1 is the word SOURCE of the command&apos;s syntax, %2 the file name ending .vfd, %3 the option --from. Lines of at most 80 characters.</extracomment>
        <translation>Un %1 cuyo nombre termina en %2 es un archivo de configuración; cualquier
otro es una descripción de configuración: un objeto JSON con cualquiera de estos
campos; los demás se toman de la configuración de fábrica (o del archivo de
configuración que indique %3):</translation>
    </message>
    <message>
        <source>an entry of the list, with or without &quot;%1&quot;, in any case, such
as &quot;%2&quot;, or its position, 0 for the first entry</source>
        <extracomment>%1 is the &quot;(Default)&quot; at the end of a list entry, %2 the list entry GERMANY. The texts of the description&apos;s fields keep their lines at most 74 characters.</extracomment>
        <translation>una entrada de la lista, con o sin &quot;%1&quot;, en mayúsculas o
minúsculas, como &quot;%2&quot;, o su posición, 0 para la primera entrada</translation>
    </message>
    <message>
        <source>the text, at most 20 and 40 characters of Latin-1, control codes as
%1; or %2, %3 as hex bytes</source>
        <extracomment>%1 is how JSON writes a control code (a backslash, u00 and two hex digits), %2 and %3 the names of the description&apos;s hex fields.</extracomment>
        <translation>el texto, como máximo 20 y 40 caracteres de Latin-1, los códigos de
control como %1; o %2, %3 como
bytes hex</translation>
    </message>
    <message>
        <source>seven rows of five %1 or %2</source>
        <extracomment>Inside the JSON of a user-defined character: %1 and %2 are the signs of a dot that is lit and one that is not.</extracomment>
        <translation>siete filas de cinco %1 o %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the first and last of the description&apos;s fields of the user-defined characters.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, code
%2 to %3; or %4 for none</source>
        <extracomment>%1 is a user-defined character in JSON around the words &quot;seven rows of five ...&quot;, %2 and %3 the first and last code it can have (hex), %4 the JSON value null.</extracomment>
        <translation>%1, código
%2 a %3; o %4 si no hay ninguno</translation>
    </message>
    <message>
        <source>%1, for reserved bytes that are not zero</source>
        <extracomment>%1 is the JSON of the reserved field, {&quot;FILE OFFSET&quot;: &quot;XX&quot;}.</extracomment>
        <translation>%1, para los bytes reservados distintos de cero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; prints a file&apos;s description. %2
sets one field over the source: the text of a list entry, message or hex
field, JSON for a user-defined character and for %3.</source>
        <extracomment>%1 is the command &quot;vez470 show FILE.vfd --json&quot;, %2 the option &quot;--set FIELD=VALUE&quot;, %3 the description&apos;s field &quot;reserved&quot;. Lines of at most 80 characters.</extracomment>
        <translation>"%1" muestra la descripción de un archivo.
%2 fija un campo sobre el origen: el texto de una entrada de
lista, de un mensaje o de un campo hex, JSON para un carácter
personalizado y para %3.</translation>
    </message>
    <message>
        <source>every port succeeded (and matched the file, when compared)</source>
        <extracomment>The texts of the exit statuses keep their lines at most 75 characters.</extracomment>
        <translation>cada puerto tuvo éxito (y coincidió con el archivo, si se comparó)</translation>
    </message>
    <message>
        <source>at least one port failed or its display differs from the file (%1:
a display that does not end holding the settings, or would change with
%2; %3: %4 when a display was found, %5 when none was)</source>
        <extracomment>%1 and %3 are the commands apply and find, %2 the option --check, %4 and %5 the exit statuses 0 and 1.</extracomment>
        <translation>al menos un puerto falló o su visor difiere del archivo (%1: un visor
que no acaba conteniendo la configuración, o que cambiaría con %2;
%3: %4 si se encontró un visor, %5 si no se encontró ninguno)</translation>
    </message>
    <message>
        <source>usage error: unknown command or option, a missing argument, bad line
settings, or a port that is not a port; %1 with no terminal to ask
on and without %2</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 is the command &quot;find --all&quot;, %2 the option --yes.</extracomment>
        <translation>error de uso: comando u opción desconocidos, falta un argumento, parámetros
de comunicación incorrectos o un puerto que no es un puerto; %1 sin
un terminal en el que preguntar y sin %2</translation>
    </message>
    <message>
        <source>a settings file or description that cannot be read or used (the
message names the description&apos;s field at fault), or an output file
or a %1 file that cannot be written</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 is the option --trace.</extracomment>
        <translation>un archivo o una descripción de configuración que no se puede leer ni usar
(el mensaje nombra el campo erróneo de la descripción), o un archivo de
salida o de %1 que no se puede escribir</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
    <message>
        <source>%1: %2 Run &quot;%3&quot; for the commands and options.</source>
        <extracomment>After a usage error: %1 is the program, %2 what is wrong, %3 the command &quot;vez470 --help&quot;.</extracomment>
        <translation>%1: %2 Ejecute &quot;%3&quot; para ver los comandos y las opciones.</translation>
    </message>
    <message>
        <source>%1 needs a settings file.</source>
        <extracomment>%1 is a command such as show, or the option --from.</extracomment>
        <translation>%1 necesita un archivo de configuración.</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3, not both.</source>
        <extracomment>%1 is the command find, %2 and %3 its options --port and --all.</extracomment>
        <translation>%1 admite %2 o %3, no ambas.</translation>
    </message>
    <message>
        <source>%1 confirms %2: give them together.</source>
        <extracomment>%1 and %2 are the options --yes and --all.</extracomment>
        <translation>%1 confirma %2: indique las dos.</translation>
    </message>
    <message>
        <source>%1 needs the ports to try: %2, or %3 for every port the system lists.</source>
        <extracomment>%1 is the command find, %2 its option &quot;--port P&quot;, %3 its option --all.</extracomment>
        <translation>%1 necesita los puertos que probar: %2, o %3 para todos los puertos que lista el sistema.</translation>
    </message>
    <message>
        <source>%1 needs the display&apos;s port: %2.</source>
        <extracomment>%1 is a command such as download, %2 its option &quot;--port P&quot;.</extracomment>
        <translation>%1 necesita el puerto del visor: %2.</translation>
    </message>
    <message>
        <source>%1 reads one display: give one %2.</source>
        <extracomment>%1 is the command read-back, %2 its option --port.</extracomment>
        <translation>%1 lee un solo visor: indique un solo %2.</translation>
    </message>
    <message>
        <source>%1 is not a serial port: give %2 to %3, a COM port such as %4, or a name that &quot;%5&quot; lists.</source>
        <extracomment>On Windows. %1 is what the user gave, %2 and %3 the names Com 1 and Com 8 of the window&apos;s list, %4 a COM port such as COM3, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>%1 no es un puerto serie: indique de %2 a %3, un puerto COM como %4, o un nombre de los que lista &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a serial port: give %2 to %3, a device such as %4, or a name that &quot;%5&quot; lists.</source>
        <extracomment>%1 is what the user gave, %2 and %3 the names Com 1 and Com 8 of the window&apos;s list, %4 a device such as /dev/ttyUSB0, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>%1 no es un puerto serie: indique de %2 a %3, un dispositivo como %4, o un nombre de los que lista &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>the ports %1 and %2 are the same device %3.</source>
        <extracomment>%1 and %2 are two ports the user gave, %3 the device both name.</extracomment>
        <translation>los puertos %1 y %2 son el mismo dispositivo, %3.</translation>
    </message>
    <message>
        <source>%1 gives the settings that a description changes, but %2 is a settings file.</source>
        <extracomment>%1 is the option --from, %2 the file the user gave.</extracomment>
        <translation>%1 da la configuración que cambia una descripción, pero %2 es un archivo de configuración.</translation>
    </message>
    <message>
        <source>%1 wants %2, such as %3; not %4.</source>
        <extracomment>%1 is the option --set, %2 its value&apos;s form FIELD=VALUE, %3 an example of it, %4 what the user gave.</extracomment>
        <translation>%1 requiere %2, como %3; no %4.</translation>
    </message>
    <message>
        <source>%1 needs the settings file to write: %2.</source>
        <extracomment>%1 is the command make, %2 its option &quot;--output FILE&quot;.</extracomment>
        <translation>%1 necesita el archivo de configuración que escribir: %2.</translation>
    </message>
    <message>
        <source>cannot save to %1: the name %2 is reserved, as the window&apos;s Save refuses it too; give another name.</source>
        <extracomment>%1 is the file the user gave, %2 the reserved file name. Save is the window&apos;s button.</extracomment>
        <translation>no se puede guardar en %1: el nombre %2 está reservado, y el botón Guardar de la ventana también lo rechaza; indique otro nombre.</translation>
    </message>
    <message>
        <source>cannot save to %1: it is a folder; give a file name.</source>
        <translation>no se puede guardar en %1: es una carpeta; indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>cannot save to %1: the folder %2 does not exist.</source>
        <translation>no se puede guardar en %1: la carpeta %2 no existe.</translation>
    </message>
    <message>
        <source>cannot save to %1: %2.</source>
        <extracomment>%1 is the file the user gave, %2 why it cannot be written.</extracomment>
        <translation>no se puede guardar en %1: %2.</translation>
    </message>
    <message>
        <source>there is no translation into %1; the languages are %2.</source>
        <extracomment>%1 is the language the user asked for, %2 the codes of the languages there are.</extracomment>
        <translation>no hay traducción a %1; los idiomas disponibles son %2.</translation>
    </message>
    <message>
        <source>Sets up VEZ-470 customer displays without the window: finds them on the
serial ports, shows settings files (%1), downloads them into one or many
displays at once with a pass or fail for each, reads displays back and
verifies that they hold what a file holds. Makes settings files from
settings descriptions (JSON), and applies settings only to the displays
that hold others.</source>
        <extracomment>The help&apos;s first lines, of at most 80 characters. %1 is the file name ending .vfd.</extracomment>
        <translation>Configura visores de cliente VEZ-470 sin la ventana: los busca en los puertos
serie, muestra archivos de configuración (%1), los descarga a uno o muchos
visores a la vez con un resultado correcto o fallido para cada uno, relee los
visores y comprueba que contienen lo mismo que un archivo. Crea archivos de
configuración a partir de descripciones de configuración (JSON) y aplica la
configuración solo a los visores que contienen otra.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>The line settings of the display&apos;s current rate: baud rate, parity, data bits and stop bits (default %1); or %2 to try the display&apos;s rates as %3 does and use the one it answers at.</source>
        <extracomment>%1 is the line settings 9600,n,8,1, %2 the word auto, %3 the command find.</extracomment>
        <translation>Los parámetros de comunicación de la velocidad actual del visor: velocidad en baudios, paridad, bits de datos y bits de parada (por defecto, %1); o %2 para probar las velocidades del visor como hace %3 y usar aquella a la que responda.</translation>
    </message>
    <message>
        <source>The display&apos;s serial port; repeat it for several displays, which are set up at the same time (%1 reads one).</source>
        <extracomment>%1 is the command read-back.</extracomment>
        <translation>El puerto serie del visor; repita la opción para configurar varios visores a la vez (%1 lee uno solo).</translation>
    </message>
    <message>
        <source>After a successful download, read the display back and compare all 126 bytes.</source>
        <translation>Tras una descarga correcta, releer el visor y comparar los 126 bytes.</translation>
    </message>
    <message>
        <source>Save the settings read back (%1) or made (%2) into the settings file %3; write the %4 into %3.</source>
        <extracomment>%1 and %2 are the commands read-back and make, %3 the word FILE of the syntax, %4 the command report.</extracomment>
        <translation>Guardar la configuración releída (%1) o creada (%2) en el archivo de configuración %3; escribir el informe de %4 en %3.</translation>
    </message>
    <message>
        <source>Print one JSON object per port (per listed port for %1; for %2 the settings description), for scripts.</source>
        <extracomment>%1 and %2 are the commands ports and show.</extracomment>
        <translation>Mostrar un objeto JSON por puerto (por puerto listado con %1; con %2, la descripción de configuración), para scripts.</translation>
    </message>
    <message>
        <source>Set one field of the settings over those of the source (%1, %2); repeat it for more fields.</source>
        <extracomment>%1 and %2 are the commands make and apply.</extracomment>
        <translation>Fijar un campo de la configuración sobre los del origen (%1, %2); repita la opción para más campos.</translation>
    </message>
    <message>
        <source>The settings file whose settings a description changes (%1; by default the factory settings).</source>
        <extracomment>%1 is the command make.</extracomment>
        <translation>El archivo de configuración cuya configuración cambia una descripción (%1; por defecto, la configuración de fábrica).</translation>
    </message>
    <message>
        <source>Read each display back and report what %1 would change; send nothing.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>Releer cada visor e informar de lo que %1 cambiaría; no enviar nada.</translation>
    </message>
    <message>
        <source>Print each field that %1 changes (or would change), before and after.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>Mostrar cada campo que %1 cambia (o cambiaría), antes y después.</translation>
    </message>
    <message>
        <source>%1: try every serial port the system lists (asks first on a terminal).</source>
        <extracomment>%1 is the command find.</extracomment>
        <translation>%1: probar todos los puertos serie que lista el sistema (pregunta antes en un terminal).</translation>
    </message>
    <message>
        <source>%1: try the ports without asking, for scripts.</source>
        <extracomment>%1 is the command &quot;find --all&quot;.</extracomment>
        <translation>%1: probar los puertos sin preguntar, para scripts.</translation>
    </message>
    <message>
        <source>Speak %1 (%2, %3, %4 or %5) instead of the language of the system; JSON keys and outcome names stay as they are.</source>
        <extracomment>%1 is the word LANG of the syntax, %2 to %5 the codes of the languages.</extracomment>
        <translation>Usar el idioma %1 (%2, %3, %4 o %5) en lugar del idioma del sistema; las claves JSON y los nombres de resultado no cambian.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [%3] [options]</source>
        <extracomment>The help&apos;s usage line: %1 is the program, %2 and %3 the words COMMAND and FILE of the syntax; options are the options the help lists.</extracomment>
        <translation>Uso: %1 %2 [%3] [opciones]</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>no se indicó ningún comando.</translation>
    </message>
    <message>
        <source>unknown command %1.</source>
        <translation>comando desconocido %1.</translation>
    </message>
    <message>
        <source>%1 takes no argument %2.</source>
        <extracomment>%1 is the command, %2 the argument it does not take.</extracomment>
        <translation>%1 no admite el argumento %2.</translation>
    </message>
    <message>
        <source>%1 has no option %2.</source>
        <extracomment>%1 is the command, %2 the option it does not take, such as --output.</extracomment>
        <translation>%1 no tiene la opción %2.</translation>
    </message>
    <message>
        <source>%1 needs a file name.</source>
        <extracomment>%1 is the option --output.</extracomment>
        <translation>%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>the line settings %1 are not understood: give the baud rate, parity, data bits and stop bits separated by commas, such as %2.</source>
        <extracomment>%1 is what the user gave, %2 an example of line settings, 9600,n,8,1.</extracomment>
        <translation>no se entienden los parámetros de comunicación %1: indique la velocidad en baudios, la paridad, los bits de datos y los bits de parada separados por comas, como %2.</translation>
    </message>
    <message>
        <source>List the glyph library: the patterns that a
user-defined character can take for a letter or sign
(%1: as JSON).</source>
        <extracomment>%1 is the option --json.</extracomment>
        <translation>Listar la biblioteca de glifos: los patrones que un
carácter personalizado puede tomar para una letra o
un signo (%1: en JSON).</translation>
    </message>
    <message>
        <source>or %1: any characters, each shown
with a code of the character type or of a user-defined character</source>
        <extracomment>Continues the help of the two message fields. %1 is the JSON of a message in any characters, such as {&quot;text&quot;: &quot;Grüße aus Köln&quot;}.</extracomment>
        <translation>o %1: cualquier carácter, cada uno mostrado
con un código del juego de caracteres o de un carácter personalizado</translation>
    </message>
    <message>
        <source>or %1 (%2: a code neither message
uses), the pattern from &quot;%3&quot;</source>
        <extracomment>Continues the help of the user-defined characters: %1 is the JSON of one given by its glyph, %2 the code auto, %3 the command that lists the glyphs.</extracomment>
        <translation>o %1 (%2: un código que ningún mensaje
usa), el patrón de &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT, %1) or SIGTERM (%2) stopped the work: every port was
closed and its lock file removed; what had not begun was not sent</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 and %2 are the statuses 130 and 143.</extracomment>
        <translation>Ctrl+C (SIGINT, %1) o SIGTERM (%2) detuvo el trabajo: se cerraron todos
los puertos y se eliminaron sus archivos de bloqueo; lo que no había
empezado no se envió</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a file (vez470 show FILE). In capitals.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a settings file or a settings description (vez470 make SOURCE --output FILE). In capitals.</extracomment>
        <translation>ORIGEN</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a port (--port P). In capitals.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>FIELD=VALUE</source>
        <extracomment>In the help&apos;s syntax, what the user gives to --set: the name of a field of a settings description and its value (--set FIELD=VALUE). In capitals, keep the = sign.</extracomment>
        <translation>CAMPO=VALOR</translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a language code (--language LANG). In capitals.</extracomment>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>FILE OFFSET</source>
        <translation>DESPLAZAMIENTO</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A command inside a sentence that holds quotation marks itself (--port &quot;Com 1&quot;): the quotation marks of the language around it, other than the &quot; that the command keeps.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <extracomment>In the help&apos;s syntax, what the user gives: line settings (--line SETTINGS, such as 9600,n,8,1). In capitals.</extracomment>
        <translation>PARÁMETROS</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMANDO</translation>
    </message>
    <message>
        <source>Tell for each port what find tells, what the display
holds, as a settings description, and the port&apos;s
stable name and USB identity; %1 for scripts. Only
reads.</source>
        <extracomment>%1 is the option --json.</extracomment>
        <translation>Indicar para cada puerto lo que indica find, lo que
contiene el visor, como descripción de configuración,
y el nombre estable y la identidad USB del puerto;
%1 para scripts. Solo lee.</translation>
    </message>
    <message>
        <source>%1 keeps what a display holds in the fields that a description leaves out, but %2 is a settings file, which gives them all.</source>
        <extracomment>%1 is the option --merge, %2 the settings file the user gave.</extracomment>
        <translation>%1 conserva lo que contiene un visor en los campos que una descripción omite, pero %2 es un archivo de configuración, que los da todos.</translation>
    </message>
    <message>
        <source>%1 needs a folder.</source>
        <extracomment>%1 is the option --backup.</extracomment>
        <translation>%1 necesita una carpeta.</translation>
    </message>
    <message>
        <source>cannot save to %1: %2 reads its settings from there; give another name.</source>
        <extracomment>%1 is the file the user gave to write, %2 the command make.</extracomment>
        <translation>no se puede guardar en %1: %2 lee de allí su configuración; indique otro nombre.</translation>
    </message>
    <message>
        <source>%1: the fields that the description leaves out keep what each display holds, instead of the factory settings.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>%1: los campos que la descripción omite conservan lo que contiene cada visor, en lugar de la configuración de fábrica.</translation>
    </message>
    <message>
        <source>%1: before a display is changed, keep the settings it held as a settings file in the folder %2, named after the port and the time.</source>
        <extracomment>%1 is the command apply, %2 the word DIR of the syntax.</extracomment>
        <translation>%1: antes de cambiar un visor, guardar la configuración que contenía como archivo de configuración en la carpeta %2, con el nombre del puerto y la hora.</translation>
    </message>
    <message>
        <source>Write a report to attach to a request for help:
versions, the serial ports and what the port
doctor finds on each, serial-port groups,
ModemManager and brltty, and the last trace; into
%2, or the file that %1 names.</source>
        <extracomment>%1 is the option --output, %2 the file it writes by default.</extracomment>
        <translation>Escribir un informe para adjuntar a una solicitud de
ayuda: versiones, los puertos serie y lo que el
diagnóstico de puertos encuentra en cada uno, los
grupos de acceso a los puertos serie, ModemManager
y brltty, y la última traza; en %2
o en el archivo que indique %1.</translation>
    </message>
    <message>
        <source>Write every byte sent to and received from each display, with its time in milliseconds, each port&apos;s line settings and each transaction&apos;s outcome into %1 (JSON lines), to send with a request for help; %2 attaches the last one.</source>
        <extracomment>%1 is the word FILE of the syntax, %2 the command report.</extracomment>
        <translation>Escribir en %1 (líneas JSON) cada byte enviado a cada visor o recibido de él, con su marca de tiempo en milisegundos, los parámetros de comunicación de cada puerto y el resultado de cada operación, para adjuntarlo a una solicitud de ayuda; %2 adjunta la última traza.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Settings file %1</source>
        <extracomment>The first line of show, above the settings in plain words; %1 is the file.</extracomment>
        <translation>Archivo de configuración %1</translation>
    </message>
    <message>
        <source>%1: the settings read back could not be saved to %2 (%3). Any file that was there is unchanged; choose another folder or name and read back again.</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be saved.</extracomment>
        <translation>%1: no se pudo guardar la configuración releída en %2 (%3). El archivo que hubiera allí no ha cambiado; elija otra carpeta u otro nombre y vuelva a leer el visor.</translation>
    </message>
    <message>
        <source>Saved the display&apos;s settings to %1.</source>
        <translation>Configuración del visor guardada en %1.</translation>
    </message>
    <message>
        <source>No serial adapter is listed by the system.</source>
        <translation>El sistema no lista ningún adaptador serie.</translation>
    </message>
    <message>
        <source>%1 to %2 name the computer&apos;s built-in ports %3 to %4.</source>
        <extracomment>%1 and %2 are the names Com 1 and Com 8 of the window&apos;s list, %3 and %4 the system&apos;s names of the same ports, such as /dev/ttyS0 and /dev/ttyS7.</extracomment>
        <translation>De %1 a %2 son los puertos integrados del equipo, de %3 a %4.</translation>
    </message>
    <message>
        <source>%1: cannot write the trace to %2: %3. Nothing was sent.</source>
        <extracomment>%1 is the program, %2 the file given with --trace, %3 why it cannot be written.</extracomment>
        <translation>%1: no se puede escribir la traza en %2: %3. No se ha enviado nada.</translation>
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
        <translation>n.º de serie %1</translation>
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
        <translation>a %1, un registro de configuración</translation>
    </message>
    <message>
        <source>at %1 no answer</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought in the search for the display.</extracomment>
        <translation>a %1, sin respuesta</translation>
    </message>
    <message>
        <source>at %1 bytes without end, as no display sends them</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: bytes that kept coming.</extracomment>
        <translation>a %1, bytes sin fin, como ningún visor los envía</translation>
    </message>
    <message>
        <source>at %1 the port does not take this rate</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: the port refused that rate.</extracomment>
        <translation>a %1, el puerto no admite esta velocidad</translation>
    </message>
    <message>
        <source>found</source>
        <extracomment>The verdict of the search for the display on one port: a display answered.</extracomment>
        <translation>encontrado</translation>
    </message>
    <message>
        <source>no display</source>
        <extracomment>The verdict of the search for the display on one port: no display answered.</extracomment>
        <translation>ningún visor</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>The verdict of the search for the display on one port: another program holds it.</extracomment>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>cannot open</source>
        <extracomment>The verdict of the search for the display on one port: it would not open.</extracomment>
        <translation>no se abre</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>The verdict of the search for the display on one port: it failed during the search.</extracomment>
        <translation>falló</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The verdict of the search for the display on one port: the user stopped the search.</extracomment>
        <translation>detenido</translation>
    </message>
    <message>
        <source>a display at %1, welcome message 1 &quot;%2&quot;</source>
        <extracomment>%1 is the line rate the display answered at (9600,n,8,1), %2 the text of its first welcome message.</extracomment>
        <translation>un visor a %1, mensaje de bienvenida 1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The search was stopped before a display answered.</source>
        <translation>La búsqueda se detuvo antes de que respondiera un visor.</translation>
    </message>
    <message>
        <source>%1: opening the port</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).</extracomment>
        <translation>%1: abriendo el puerto</translation>
    </message>
    <message>
        <source>%1: read request sent, waiting for an answer</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).</extracomment>
        <translation>%1: petición de lectura enviada, esperando respuesta</translation>
    </message>
    <message>
        <source>%1: answer coming in (%2 of %3 bytes)</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1), %2 the bytes received so far of the %3 of a settings record.</extracomment>
        <translation>%1: recibiendo la respuesta (%2 de %3 bytes)</translation>
    </message>
    <message numerus="yes">
        <source>at %1 %n byte(s), fewer than the %2 of a settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: %n bytes where a settings record has %2 (127).</extracomment>
        <translation>
            <numerusform>a %1, %n byte, menos que los %2 de un registro de configuración</numerusform>
            <numerusform>a %1, %n bytes, menos que los %2 de un registro de configuración</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at %1 %n byte(s) that are no settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: %n bytes that are no settings record.</extracomment>
        <translation>
            <numerusform>a %1, %n byte que no es un registro de configuración</numerusform>
            <numerusform>a %1, %n bytes que no forman un registro de configuración</numerusform>
        </translation>
    </message>
    <message>
        <source>at %1 a settings record, but not again when asked a second time</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: a settings record, but the same request sent again at once did not bring it again as promptly, as a display would.</extracomment>
        <translation>a %1, un registro de configuración, pero no de nuevo al pedirlo por segunda vez</translation>
    </message>
    <message>
        <source>%1: waiting for a quiet line before the request</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1). The line must be quiet before the read request is sent.</extracomment>
        <translation>%1: esperando una línea en silencio antes de la petición</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>%1 sends the read request (the two bytes %2, which change nothing in a display) to these ports:</source>
        <extracomment>%1 is the command &quot;vez470 find --all&quot;, %2 the two bytes of the read request, &quot;27 238&quot;. The ports follow, one a line.</extracomment>
        <translation>%1 envía la petición de lectura (los dos bytes %2, que no cambian nada en un visor) a estos puertos:</translation>
    </message>
    <message>
        <source>A device there that is no display (a receipt printer, a scanner, a modem) gets them too. Try these ports? %1</source>
        <extracomment>%1 is the answers, [y/N]: the user types y or yes (in every language) to try the ports.</extracomment>
        <translation>Un dispositivo que no sea un visor (una impresora de tickets, un escáner, un módem) también los recibe. ¿Probar estos puertos? %1</translation>
    </message>
    <message>
        <source>Talk to it with its port and line settings, for example: %1</source>
        <extracomment>%1 is a command such as &quot;vez470 read-back --port /dev/ttyUSB0 --line 19200,n,8,1&quot;.</extracomment>
        <translation>Para comunicarse con un visor, indique su puerto y sus parámetros de comunicación, por ejemplo: %1</translation>
    </message>
    <message>
        <source>%1: %2 tries every serial port the system lists, and a device there that is no display may take the read request amiss, so it asks first; here is no terminal to ask on. Add %3 to try them all, or name the ports with %4.</source>
        <extracomment>%1 is the program, %2, %3 and %4 the options --all, --yes and --port.</extracomment>
        <translation>%1: %2 prueba todos los puertos serie que lista el sistema, y un dispositivo que no sea un visor podría interpretar mal la petición de lectura, así que pregunta antes; aquí no hay ningún terminal en el que preguntar. Añada %3 para probarlos todos, o indique los puertos con %4.</translation>
    </message>
    <message>
        <source>The system lists no serial port: nothing to try. Plug the USB serial adapter in, or name the port with %1.</source>
        <extracomment>%1 is the option --port.</extracomment>
        <translation>El sistema no lista ningún puerto serie: no hay nada que probar. Conecte el adaptador USB-serie, o indique el puerto con %1.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>No se envió nada.</translation>
    </message>
    <message numerus="yes">
        <source>No display found on %n port(s). Check that the display is connected and switched on.</source>
        <extracomment>%n is the number of ports tried.</extracomment>
        <translation>
            <numerusform>No se encontró ningún visor en %n puerto. Compruebe que el visor está conectado y encendido.</numerusform>
            <numerusform>No se encontró ningún visor en %n puertos. Compruebe que el visor está conectado y encendido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n display(s) on %1:</source>
        <extracomment>%n is the number of displays found, %1 the number of ports tried (&quot;3 ports&quot;). The displays follow, one a line.</extracomment>
        <translation>
            <numerusform>%n visor encontrado en %1:</numerusform>
            <numerusform>%n visores encontrados en %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageCharset</name>
    <message>
        <source>a space</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>the letter %1</source>
        <translation>la letra %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>la cifra %1</translation>
    </message>
    <message>
        <source>the sign %1</source>
        <translation>el signo %1</translation>
    </message>
    <message>
        <source>code 00, no character</source>
        <translation>código 00, ningún carácter</translation>
    </message>
    <message>
        <source>control code %1</source>
        <translation>código de control %1</translation>
    </message>
    <message>
        <source>%1, code %2</source>
        <translation>%1, código %2</translation>
    </message>
</context>
<context>
    <name>OutcomeMessages</name>
    <message>
        <source>Download O.K ! Please restart !</source>
        <extracomment>The display took the new settings and must be restarted to use them. The tool&apos;s long-standing terse wording, as customers know it: keep it as short.</extracomment>
        <translation>¡Descarga correcta! ¡Reinicie el visor!</translation>
    </message>
    <message>
        <source>IRC check error ! Please retry again !</source>
        <extracomment>The display answered the download&apos;s request wrongly (IRC: the check of its answer), so nothing was sent. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>¡Error de comprobación IRC! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Download Fail ! Please retry again !</source>
        <extracomment>The display did not answer the download. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>¡El visor no responde! Repita la descarga.</translation>
    </message>
    <message>
        <source>Upload O.K!</source>
        <extracomment>The settings were read back from the display (&quot;upload&quot;: from the display to the computer). The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>¡Relectura correcta!</translation>
    </message>
    <message>
        <source>%1 can&apos;t be open !!</source>
        <extracomment>The display did not answer the read-back; %1 is the port as the user chose it (Com 1). The tool&apos;s long-standing terse wording: it says &quot;open&quot; where no answer came.</extracomment>
        <translation>¡El visor en %1 no responde!</translation>
    </message>
    <message>
        <source>Receive Check bit Error !!</source>
        <extracomment>The display&apos;s answer to the read-back was short or wrong. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>¡Error de comprobación al recibir!</translation>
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
        <translation>El puerto se abrió, pero ningún visor respondió a la petición de descarga a %1 en un plazo de %2.</translation>
    </message>
    <message>
        <source>The port opened and something answered the download&apos;s request at %1, but not as the display does: the settings were not sent.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>El puerto se abrió y algo respondió a la petición de descarga a %1, pero no como lo hace el visor: la configuración no se envió.</translation>
    </message>
    <message>
        <source>The port opened, but no display answered the read request at %1 within %2.</source>
        <extracomment>%1 is the line settings (9600,n,8,1), %2 a time (&quot;2 s&quot;).</extracomment>
        <translation>El puerto se abrió, pero ningún visor respondió a la petición de lectura a %1 en un plazo de %2.</translation>
    </message>
    <message>
        <source>The port opened, but the reply to the read request at %1 was too short for a settings record; nothing was changed.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>El puerto se abrió, pero la respuesta a la petición de lectura a %1 era demasiado corta para un registro de configuración; no se cambió nada.</translation>
    </message>
    <message>
        <source>The port opened, but the reply to the read request at %1 did not begin as a settings record does; nothing was changed.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>El puerto se abrió, pero la respuesta a la petición de lectura a %1 no empezaba como un registro de configuración; no se cambió nada.</translation>
    </message>
    <message>
        <source>A display set to another line rate does not understand this one: try %1.</source>
        <extracomment>%1 is the option &quot;--line auto&quot;.</extracomment>
        <translation>Un visor configurado con otra velocidad no entiende esta: pruebe %1.</translation>
    </message>
    <message>
        <source>The display answered at %1.</source>
        <extracomment>With --line auto: %1 is the line settings the display answered at (19200,n,8,1).</extracomment>
        <translation>El visor respondió a %1.</translation>
    </message>
    <message>
        <source>The port opened, but no display answered at any of its line rates.</source>
        <extracomment>With --line auto, when no rate brought an answer; what each rate brought follows.</extracomment>
        <translation>El puerto se abrió, pero ningún visor respondió a ninguna de las velocidades posibles.</translation>
    </message>
    <message>
        <source>Check that the display is connected, switched on and on this port.</source>
        <translation>Compruebe que el visor esté conectado, encendido y en este puerto.</translation>
    </message>
</context>
<context>
    <name>PortBoard</name>
    <message>
        <source>%1 of %2 bytes</source>
        <extracomment>A port&apos;s live line: how far a download or read-back is (&quot;40 of 126 bytes&quot;).</extracomment>
        <translation>%1 de %2 bytes</translation>
    </message>
    <message>
        <source>opening the port</source>
        <extracomment>A port&apos;s live line.</extracomment>
        <translation>abriendo el puerto</translation>
    </message>
    <message>
        <source>download: waiting for the answer (%1)</source>
        <extracomment>A port&apos;s live line while the display answers a download&apos;s handshake: %1 is how far it is (&quot;10 of 10 bytes&quot;). download names the work, not the command.</extracomment>
        <translation>descarga: esperando la respuesta (%1)</translation>
    </message>
    <message>
        <source>download: %1</source>
        <extracomment>A port&apos;s live line: %1 is how far the download is.</extracomment>
        <translation>descarga: %1</translation>
    </message>
    <message>
        <source>downloaded; a second&apos;s pause before the read-back</source>
        <extracomment>A port&apos;s live line.</extracomment>
        <translation>descargado; pausa de un segundo antes de la relectura</translation>
    </message>
    <message>
        <source>read-back: waiting for the answer (%1)</source>
        <extracomment>A port&apos;s live line while the display answers a read request: %1 is how far it is (&quot;2 of 2 bytes&quot;). read-back names the work, not the command.</extracomment>
        <translation>relectura: esperando la respuesta (%1)</translation>
    </message>
    <message>
        <source>read-back: %1</source>
        <extracomment>A port&apos;s live line: %1 is how far the read-back is.</extracomment>
        <translation>relectura: %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <extracomment>A port&apos;s verdict, before its message: apply found the settings already there.</extracomment>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>changed</source>
        <extracomment>A port&apos;s verdict, before its message: apply wrote the settings.</extracomment>
        <translation>cambiado</translation>
    </message>
    <message>
        <source>would change</source>
        <extracomment>A port&apos;s verdict, before its message: apply --check found other settings.</extracomment>
        <translation>cambiaría</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <extracomment>A port&apos;s verdict, before its message: the display holds other bytes than the file.</extracomment>
        <translation>DIFIERE</translation>
    </message>
    <message>
        <source>ok</source>
        <extracomment>A port&apos;s verdict, before its message. A port&apos;s verdict, before its message.</extracomment>
        <translation>correcto</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A port&apos;s verdict, before its message.</extracomment>
        <translation>FALLÓ</translation>
    </message>
    <message>
        <source>waiting to start</source>
        <extracomment>A port&apos;s live line before its work begins.</extracomment>
        <translation>esperando para empezar</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>A port&apos;s verdict, before its message: Ctrl-C stopped the run first.</extracomment>
        <translation>detenido</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s)</source>
        <translation>
            <numerusform>%n puerto</numerusform>
            <numerusform>%n puertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary: %1 of %n port(s) succeeded.</source>
        <extracomment>%n is the number of ports, %1 how many of them succeeded.</extracomment>
        <translation>
            <numerusform>Resumen: %1 de %n puerto con éxito.</numerusform>
            <numerusform>Resumen: %1 de %n puertos con éxito.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary: %1 of %n port(s) succeeded, %2 failed:</source>
        <extracomment>%n is the number of ports, %1 how many of them succeeded, %2 how many failed. The ports that failed follow.</extracomment>
        <translation>
            <numerusform>Resumen: %1 de %n puerto con éxito, %2 con error:</numerusform>
            <numerusform>Resumen: %1 de %n puertos con éxito, %2 con error:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 more: %2 done, %3 running</source>
        <extracomment>The live board&apos;s last line when the terminal has no rows for every port: %1 ports more, of which %2 have ended and %3 are at work.</extracomment>
        <translation>%1 más (terminados: %2, en curso: %3)</translation>
    </message>
    <message>
        <source>finding the line rate: %1</source>
        <extracomment>A port&apos;s live line while --line auto tries the display&apos;s line rates: %1 is how far it has come, such as &quot;9600,n,8,1: read request sent, waiting for an answer&quot;.</extracomment>
        <translation>buscando la velocidad: %1</translation>
    </message>
    <message>
        <source>%1 more: %2 done, %3 running, %4 waiting</source>
        <extracomment>The live board&apos;s last line when the terminal has no rows for every port: %1 ports more, of which %2 have ended, %3 are at work and %4 have not begun yet.</extracomment>
        <translation>%1 más (terminados: %2, en curso: %3, en espera: %4)</translation>
    </message>
</context>
<context>
    <name>PortError</name>
    <message>
        <source>Check the port given with %1: &quot;%2&quot; lists the serial ports there are, or give the COM port of your USB serial adapter, such as %3 (%4).</source>
        <extracomment>%1 is the option --port, %2 the command &quot;vez470 ports&quot;, %3 a COM port such as COM3, %4 where Windows shows it.</extracomment>
        <translation>Compruebe el puerto indicado con %1: &quot;%2&quot; lista los puertos serie que hay, o indique el puerto COM de su adaptador USB-serie, como %3 (%4).</translation>
    </message>
    <message>
        <source>Check the port given with %1: &quot;%2&quot; lists the serial ports there are, or give the device name of your USB serial adapter, such as %3.</source>
        <extracomment>%1 is the option --port, %2 the command &quot;vez470 ports&quot;, %3 a device such as /dev/ttyUSB0.</extracomment>
        <translation>Compruebe el puerto indicado con %1: &quot;%2&quot; lista los puertos serie que hay, o indique el nombre de dispositivo de su adaptador USB-serie, como %3.</translation>
    </message>
    <message>
        <source>Check the port chosen in the Com Port Select box, or type the COM port of your USB serial adapter there, such as %1 (%2).</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list. %1 is a COM port such as COM3, %2 where Windows shows it.</extracomment>
        <translation>Compruebe el puerto elegido en el cuadro Puerto COM, o escriba allí el puerto COM de su adaptador USB-serie, como %1 (%2).</translation>
    </message>
    <message>
        <source>Check the port chosen in the Com Port Select box, or type the device name of your USB serial adapter there, such as %1.</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list. %1 is a device such as /dev/ttyUSB0.</extracomment>
        <translation>Compruebe el puerto elegido en el cuadro Puerto COM, o escriba allí el nombre de dispositivo de su adaptador USB-serie, como %1.</translation>
    </message>
    <message>
        <source>(The system reported: %1.)</source>
        <extracomment>%1 is the serial driver&apos;s own description of the error.</extracomment>
        <translation>(El sistema informó: %1.)</translation>
    </message>
    <message>
        <source>No USB serial adapter is plugged in now.</source>
        <translation>Ahora no hay ningún adaptador USB-serie conectado.</translation>
    </message>
    <message>
        <source>Serial ports there are now: %1.</source>
        <extracomment>%1 lists the devices, separated by commas.</extracomment>
        <translation>Puertos serie que hay ahora: %1.</translation>
    </message>
    <message>
        <source>The serial port %1 is held by %2 (process %3), which probes USB serial adapters for modems.</source>
        <extracomment>%2 is ModemManager, %3 its process id.</extracomment>
        <translation>El puerto serie %1 lo tiene %2 (proceso %3), que sondea los adaptadores USB-serie en busca de módems.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use, most likely by %2, which is running and probes USB serial adapters for modems for some seconds after they are plugged in.</source>
        <extracomment>%2 is ModemManager.</extracomment>
        <translation>El puerto serie %1 está en uso, muy probablemente por %2, que está en marcha y sondea los adaptadores USB-serie en busca de módems durante unos segundos después de conectarlos.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is not there: it seems to be unplugged. Plug it in, or give another port with %2 (&quot;%3&quot; lists them).</source>
        <extracomment>%2 is the option --port, %3 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>El adaptador USB-serie %1 no está: parece desconectado. Conéctelo, o indique otro puerto con %2 (&quot;%3&quot; los lista).</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is not there: it seems to be unplugged. Plug it in, or choose another port in the Com Port Select box.</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list.</extracomment>
        <translation>El adaptador USB-serie %1 no está: parece desconectado. Conéctelo, o elija otro puerto en el cuadro Puerto COM.</translation>
    </message>
    <message>
        <source>&lt;application id&gt;</source>
        <extracomment>Stands in for the Flatpak application id in a command to run.</extracomment>
        <translation>&lt;id de la aplicación&gt;</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be used from inside the %2 sandbox this program runs in. Allow it to use devices: run &quot;%3&quot;, then start the program again.</source>
        <extracomment>%2 is Flatpak, %3 a command to run.</extracomment>
        <translation>El puerto serie %1 no se puede usar desde dentro del entorno aislado de %2 en el que se ejecuta este programa. Permítale usar dispositivos: ejecute &quot;%3&quot; y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be used from inside the %2 sandbox this program runs in. Allow it to use USB serial adapters: run &quot;%3&quot;, then start the program again.</source>
        <extracomment>%2 is Snap, %3 a command to run.</extracomment>
        <translation>El puerto serie %1 no se puede usar desde dentro del entorno aislado de %2 en el que se ejecuta este programa. Permítale usar adaptadores USB-serie: ejecute &quot;%3&quot; y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The serial port %1 is not there. This program runs in a container, which sees only the devices passed in to it: plug the adapter in, and start the container with &quot;%2&quot;.</source>
        <extracomment>%2 is an option of the container&apos;s start command, such as --device=/dev/ttyUSB0.</extracomment>
        <translation>El puerto serie %1 no está. Este programa se ejecuta en un contenedor, que solo ve los dispositivos que se le pasan: conecte el adaptador e inicie el contenedor con &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1: it belongs to the group %2 (%3), and your user %4 is not a member of it. Run &quot;%5&quot;, then log out and in again.</source>
        <extracomment>%2 is the device&apos;s group, %3 its access rights as ls shows them (crw-rw----), %4 the user&apos;s login name, %5 a command to run.</extracomment>
        <translation>No tiene permiso para usar el puerto serie %1: pertenece al grupo %2 (%3), y su usuario %4 no es miembro de él. Ejecute &quot;%5&quot; y luego cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1 yet: your user %2 was added to its group %3 after this login session began. Log out and in again (or restart the computer), then try again.</source>
        <extracomment>%2 is the user&apos;s login name, %3 the device&apos;s group.</extracomment>
        <translation>Todavía no tiene permiso para usar el puerto serie %1: su usuario %2 se añadió a su grupo %3 después de iniciar esta sesión. Cierre la sesión y vuelva a iniciarla (o reinicie el equipo) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1: it belongs to %2:%3 (%4), which gives no group the right to use it. Ask the administrator for a udev rule such as %5 in %6, then plug the adapter in again.</source>
        <extracomment>%2:%3 are the device&apos;s owning user and group, %4 its access rights as ls shows them (crw-------), %5 a udev rule, %6 the folder of udev rules.</extracomment>
        <translation>No tiene permiso para usar el puerto serie %1: pertenece a %2:%3 (%4), lo que no da a ningún grupo el derecho a usarlo. Pida al administrador una regla udev como %5 en %6 y luego vuelva a conectar el adaptador.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1, although your user %2 is a member of its group %3 (%4): something else refuses it, such as an access control list or a security module.</source>
        <extracomment>%2 is the user&apos;s login name, %3 the device&apos;s group, %4 its access rights as ls shows them (crw-rw----).</extracomment>
        <translation>No tiene permiso para usar el puerto serie %1, aunque su usuario %2 es miembro de su grupo %3 (%4): algo más lo impide, como una lista de control de acceso o un módulo de seguridad.</translation>
    </message>
    <message>
        <source>Ask the computer&apos;s administrator for access to the port.</source>
        <translation>Pida al administrador del equipo acceso al puerto.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program: %2 (process %3) holds it. Close that program and try again.</source>
        <extracomment>%2 is the name of the program, %3 its process id.</extracomment>
        <translation>El puerto serie %1 está en uso por otro programa: lo tiene %2 (proceso %3). Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>To make it leave this adapter alone, put the line %1 into %2, run &quot;%3&quot;, then plug the adapter in again.</source>
        <extracomment>%1 is a udev rule, %2 the file for it, %3 a command to run.</extracomment>
        <translation>Para que deje en paz este adaptador, ponga la línea %1 en %2, ejecute &quot;%3&quot; y luego vuelva a conectar el adaptador.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1%2 is claimed by %3, the braille display service, which takes adapters of this kind for itself. If no braille display is used on this computer, run &quot;%4&quot; and &quot;%5&quot; (or remove the %6 package), then plug the adapter in again.</source>
        <extracomment>%2 is empty or the adapter&apos;s USB ids in brackets, with a blank before them: &quot; (USB 1a86:7523)&quot;. %3 is brltty, %4 and %5 commands to run, %6 the package.</extracomment>
        <translation>El adaptador USB-serie %1%2 lo ha reclamado %3, el servicio de líneas braille, que se queda con los adaptadores de este tipo. Si en este equipo no se usa ninguna línea braille, ejecute &quot;%4&quot; y &quot;%5&quot; (o desinstale el paquete %6) y luego vuelva a conectar el adaptador.</translation>
    </message>
    <message>
        <source>No serial port is chosen.</source>
        <translation>No se ha elegido ningún puerto serie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port.</source>
        <extracomment>%1 is the port as the user gave it.</extracomment>
        <translation>&quot;%1&quot; no es un puerto serie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port. Choose %2 to %3 in the Com Port Select box, or type the COM port of your USB serial adapter there, such as %4 (%5).</source>
        <extracomment>%1 is the port as the user typed it; %2 and %3 are entries of the window&apos;s port list (Com 1, Com 8); &quot;Com Port Select&quot; is the caption of that list. %4 is a COM port such as COM3, %5 where Windows shows it.</extracomment>
        <translation>&quot;%1&quot; no es un puerto serie. Elija de %2 a %3 en el cuadro Puerto COM, o escriba allí el puerto COM de su adaptador USB-serie, como %4 (%5).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port. Choose %2 to %3 in the Com Port Select box, or type the device name of your USB serial adapter there, such as %4.</source>
        <extracomment>%1 is the port as the user typed it; %2 and %3 are entries of the window&apos;s port list (Com 1, Com 8); &quot;Com Port Select&quot; is the caption of that list. %4 is a device such as /dev/ttyUSB0.</extracomment>
        <translation>&quot;%1&quot; no es un puerto serie. Elija de %2 a %3 en el cuadro Puerto COM, o escriba allí el nombre de dispositivo de su adaptador USB-serie, como %4.</translation>
    </message>
    <message>
        <source>The line settings &quot;%1&quot; are not understood. Type the baud rate, parity, data bits and stop bits separated by commas, for example &quot;%2&quot;.</source>
        <extracomment>%1 is the line settings as the user typed them, %2 an example of them.</extracomment>
        <translation>No se entienden los parámetros de comunicación "%1". Escriba la velocidad en baudios, la paridad, los bits de datos y los bits de parada separados por comas, por ejemplo "%2".</translation>
    </message>
    <message>
        <source>The serial port %1 does not exist on this computer.</source>
        <translation>El puerto serie %1 no existe en este equipo.</translation>
    </message>
    <message>
        <source>If it is a USB adapter, it must be plugged in.</source>
        <translation>Si es un adaptador USB, debe estar conectado.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program. Close the other program, for example a terminal program, and try again.</source>
        <translation>El puerto serie %1 está en uso por otro programa. Cierre el otro programa, por ejemplo un programa de terminal, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 may also hold a USB serial adapter: stop it, or tell it to leave the adapter alone.</source>
        <extracomment>%1 is ModemManager.</extracomment>
        <translation>%1 también puede tener un adaptador USB-serie: deténgalo, o indíquele que deje en paz el adaptador.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1. Your user must be a member of the %2 group: run &quot;%3&quot;, then log out and in again.</source>
        <extracomment>%2 is the group of serial devices (dialout), %3 a command to run.</extracomment>
        <translation>No tiene permiso para usar el puerto serie %1. Su usuario debe ser miembro del grupo %2: ejecute &quot;%3&quot; y luego cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1. Ask the computer&apos;s administrator for access to it.</source>
        <translation>No tiene permiso para usar el puerto serie %1. Pida acceso al administrador del equipo.</translation>
    </message>
    <message>
        <source>The serial port %1 does not accept the line settings &quot;%2&quot;. Choose settings that the port supports, such as &quot;%3&quot;.</source>
        <extracomment>%2 is the line settings as the user chose them, %3 an example of them.</extracomment>
        <translation>El puerto serie %1 no acepta los parámetros de comunicación "%2". Elija unos parámetros que admita el puerto, como "%3".</translation>
    </message>
    <message>
        <source>The serial port %1 could not be opened.</source>
        <translation>No se pudo abrir el puerto serie %1.</translation>
    </message>
    <message>
        <source>Check the port and the adapter, and try again.</source>
        <translation>Compruebe el puerto y el adaptador, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The serial port %1 could not send within a second, so the transfer was stopped. Check the cable and that the display is switched on, then try again.</source>
        <translation>El puerto serie %1 no pudo enviar en un segundo, así que se detuvo la transferencia. Compruebe el cable y que el visor esté encendido, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The connection on the serial port %1 was lost during the transfer. Check the cable, the USB adapter and the display&apos;s power, then try again.</source>
        <translation>Se perdió la conexión en el puerto serie %1 durante la transferencia. Compruebe el cable, el adaptador USB y la alimentación del visor, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is no device but a file or a folder: it is not a serial port.</source>
        <extracomment>%1 is the device the user chose.</extracomment>
        <translation>%1 no es un dispositivo, sino un archivo o una carpeta: no es un puerto serie.</translation>
    </message>
    <message>
        <source>%1 is a device of another kind, not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/null.</extracomment>
        <translation>%1 es un dispositivo de otro tipo, no un puerto serie.</translation>
    </message>
    <message>
        <source>%1 is the computer&apos;s console, not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/console or /dev/tty1.</extracomment>
        <translation>%1 es la consola del equipo, no un puerto serie.</translation>
    </message>
    <message>
        <source>%1 stands for the terminal of whichever program opens it, not for a serial port.</source>
        <extracomment>%1 is the device /dev/tty.</extracomment>
        <translation>%1 representa el terminal del programa que lo abre, no un puerto serie.</translation>
    </message>
    <message>
        <source>%1 makes and controls pseudo-terminals; it is not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/ptmx.</extracomment>
        <translation>%1 crea y controla pseudoterminales; no es un puerto serie.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a named pipe (FIFO), which would have made this program wait for ever.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>El puerto serie %1 no se abrió: donde debe estar su archivo de bloqueo, %2, hay una tubería con nombre (FIFO), que habría hecho esperar a este programa para siempre.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a symbolic link, which may lead to something that never ends.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>El puerto serie %1 no se abrió: donde debe estar su archivo de bloqueo, %2, hay un enlace simbólico, que puede llevar a algo que nunca termina.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a folder.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>El puerto serie %1 no se abrió: donde debe estar su archivo de bloqueo, %2, hay una carpeta.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a device or a socket.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>El puerto serie %1 no se abrió: donde debe estar su archivo de bloqueo, %2, hay un dispositivo o un socket.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a file far larger than any lock file.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>El puerto serie %1 no se abrió: donde debe estar su archivo de bloqueo, %2, hay un archivo mucho más grande que cualquier archivo de bloqueo.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a file that you may not read.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>El puerto serie %1 no se abrió: donde debe estar su archivo de bloqueo, %2, hay un archivo que usted no tiene permiso para leer.</translation>
    </message>
    <message>
        <source>It may have been put there to block serial programs: remove it with &quot;%1&quot;, then try again.</source>
        <extracomment>%1 is a command to run.</extracomment>
        <translation>Puede que alguien lo haya puesto ahí para bloquear los programas de comunicación serie: elimínelo con "%1" y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The serial port %1 was not used: the work was stopped first.</source>
        <extracomment>The user stopped the work (Ctrl-C) while the port was being opened.</extracomment>
        <translation>El puerto serie %1 no se usó: el trabajo se detuvo antes.</translation>
    </message>
</context>
<context>
    <name>PortName</name>
    <message>
        <source>Device Manager lists it under Ports (COM &amp; LPT)</source>
        <extracomment>Where Windows shows a USB serial adapter&apos;s COM port. &quot;Device Manager&quot; and &quot;Ports (COM &amp; LPT)&quot; are Windows&apos;s own names: use the names that Windows shows in this language.</extracomment>
        <translation>el Administrador de dispositivos lo muestra en Puertos (COM y LPT)</translation>
    </message>
</context>
<context>
    <name>PortRun</name>
    <message>
        <source>The read-back to verify it failed: %1</source>
        <extracomment>After the download&apos;s message: %1 is why the read-back failed.</extracomment>
        <translation>Falló la relectura para comprobarlo: %1</translation>
    </message>
    <message>
        <source>The display holds the file&apos;s %1 bytes exactly.</source>
        <extracomment>After the window&apos;s message for a read-back: %1 is the number of bytes, 126.</extracomment>
        <translation>El visor contiene exactamente los %1 bytes del archivo.</translation>
    </message>
    <message>
        <source>%1 The display holds the file&apos;s %2 bytes already; nothing was sent.</source>
        <extracomment>%1 is the window&apos;s message after a read-back, Upload O.K!; %2 the number of bytes, 126.</extracomment>
        <translation>%1 El visor ya contiene los %2 bytes del archivo; no se envió nada.</translation>
    </message>
    <message>
        <source>%1 The display holds other settings; %2 would change %3. Nothing was sent.</source>
        <extracomment>%1 is the window&apos;s message after a read-back, Upload O.K!; %2 the command apply, %3 the names of the settings description&apos;s fields, such as character-type.</extracomment>
        <translation>%1 El visor contiene otra configuración; %2 cambiaría %3. No se envió nada.</translation>
    </message>
    <message>
        <source>Changed: %1.</source>
        <extracomment>At the end of apply&apos;s message: %1 is the names of the settings description&apos;s fields that apply changed, such as character-type.</extracomment>
        <translation>Campos cambiados: %1.</translation>
    </message>
    <message>
        <source>Stopped before this port was done; nothing more was sent to it.</source>
        <extracomment>A port&apos;s outcome when Ctrl-C (or SIGTERM) stopped the run.</extracomment>
        <translation>Detenido antes de terminar con este puerto; no se le envió nada más.</translation>
    </message>
    <message>
        <source>%1 also tries the display&apos;s other line rate.</source>
        <extracomment>After a message that the display did not answer: %1 is a command in quotation marks, such as &quot;vez470 find --port /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 también prueba la otra velocidad del visor.</translation>
    </message>
    <message numerus="yes">
        <source>The display differs from the file in %n byte(s).</source>
        <extracomment>After the window&apos;s message for a read-back: %n is the number of bytes that differ.</extracomment>
        <translation>
            <numerusform>El visor difiere del archivo en %n byte.</numerusform>
            <numerusform>El visor difiere del archivo en %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings that the display holds could not be kept in %1 (%2), so nothing was sent.</source>
        <extracomment>%1 is the folder of the backups, %2 why the file could not be written there.</extracomment>
        <translation>La configuración que contiene el visor no se pudo guardar en %1 (%2), así que no se envió nada.</translation>
    </message>
    <message>
        <source>What it held before is kept in %1; %2 puts it back.</source>
        <extracomment>At the end of apply&apos;s message: %1 is the settings file that keeps what the display held before, %2 the command that puts it back. %2 comes with its quotation marks.</extracomment>
        <translation>Su configuración anterior se guarda en %1; %2 la restablece.</translation>
    </message>
</context>
<context>
    <name>PreviewCells</name>
    <message>
        <source>User Defined Character %1</source>
        <translation>Carácter personalizado %1</translation>
    </message>
    <message>
        <source>Position %1 (line %2, column %3)</source>
        <translation>Posición %1 (línea %2, columna %3)</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>, code %1: </source>
        <translation>, código %1: </translation>
    </message>
    <message>
        <source>%1 chooses a whole code page; codes 20 to 7E are assumed to look as in USA/Europe.</source>
        <translation>%1 elige toda una página de códigos; se supone que los códigos 20 a 7E se ven como en USA/Europe.</translation>
    </message>
    <message>
        <source>%1, a national character of %2 (USA/Europe shows %3 here)</source>
        <translation>%1, un carácter nacional de %2 (USA/Europe muestra aquí %3)</translation>
    </message>
    <message>
        <source>not shown: what the display draws for this code depends on its character table</source>
        <translation>no se muestra: lo que dibuja el visor para este código depende de su tabla de caracteres</translation>
    </message>
    <message>
        <source>[not shown: %1]</source>
        <translation>[no se muestra: %1]</translation>
    </message>
    <message>
        <source>type its code, then press %1</source>
        <translation>escriba su código y pulse %1</translation>
    </message>
    <message>
        <source>press %1</source>
        <translation>pulse %1</translation>
    </message>
    <message>
        <source>%1 is not stored yet: %2</source>
        <translation>%1 aún no está guardado: %2</translation>
    </message>
    <message>
        <source>%1, which shows %2</source>
        <extracomment>A user-defined character whose dots draw a known character: %1 is the slot&apos;s caption (&quot;User Defined Character 2&quot;), %2 the character.</extracomment>
        <translation>%1, que muestra %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1 and %2 are the buttons &lt;&lt; and &gt;&gt;, or their names for a screen reader.</extracomment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>RecordReport</name>
    <message>
        <source>display baud rate</source>
        <extracomment>The name of a setting, as show and the differences of a read-back write it; show writes it with a capital letter.</extracomment>
        <translation>velocidad del visor</translation>
    </message>
    <message>
        <source>character type</source>
        <extracomment>The name of a setting (the display&apos;s character set).</extracomment>
        <translation>juego de caracteres</translation>
    </message>
    <message>
        <source>command mode</source>
        <extracomment>The name of a setting (the commands the display understands).</extracomment>
        <translation>modo de comandos</translation>
    </message>
    <message>
        <source>passthru mode</source>
        <extracomment>The name of a setting (what the display passes on to a device behind it).</extracomment>
        <translation>modo passthru</translation>
    </message>
    <message>
        <source>welcome message 1</source>
        <extracomment>The name of the display&apos;s first welcome text, as show and the differences write it.</extracomment>
        <translation>mensaje de bienvenida 1</translation>
    </message>
    <message>
        <source>welcome message 2</source>
        <extracomment>The name of the display&apos;s second welcome text, as show and the differences write it.</extracomment>
        <translation>mensaje de bienvenida 2</translation>
    </message>
    <message>
        <source>%1 (no entry of its list)</source>
        <extracomment>A setting&apos;s value that is no entry of the setting&apos;s list: %1 is the number.</extracomment>
        <translation>%1 (no es una entrada de su lista)</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <extracomment>A byte of a welcome message: %1 is the message (&quot;welcome message 1&quot;), %2 the position of the character in it, from 1.</extracomment>
        <translation>%1, posición %2</translation>
    </message>
    <message>
        <source>user-defined character %1, code</source>
        <extracomment>The byte that holds the code of user-defined character %1 (1 to 9).</extracomment>
        <translation>carácter personalizado %1, código</translation>
    </message>
    <message>
        <source>user-defined character %1, column %2</source>
        <extracomment>A byte of the picture of user-defined character %1 (1 to 9): its column %2 of dots.</extracomment>
        <translation>carácter personalizado %1, columna %2</translation>
    </message>
    <message>
        <source>reserved byte at file offset %1</source>
        <extracomment>A byte that the display does not use: %1 is its place in a settings file, from 0.</extracomment>
        <translation>byte reservado en el desplazamiento %1 del archivo</translation>
    </message>
    <message>
        <source>User-defined characters: none has a code.</source>
        <translation>Caracteres personalizados: ninguno tiene código.</translation>
    </message>
    <message>
        <source>User-defined characters (slot: code):</source>
        <extracomment>Above the pictures of the user-defined characters, each headed &quot;3: 41 &apos;A&apos;&quot;.</extracomment>
        <translation>Caracteres personalizados (número: código):</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <extracomment>A reserved byte that is not zero: %1 is its place in a settings file, %2 its value in hex.</extracomment>
        <translation>desplazamiento %1: %2</translation>
    </message>
    <message>
        <source>Reserved bytes: all zero.</source>
        <translation>Bytes reservados: todos a cero.</translation>
    </message>
    <message>
        <source>Reserved bytes that are not zero (file offset: value): %1</source>
        <extracomment>%1 is the reserved bytes, such as &quot;offset 125: 7F, offset 126: 01&quot;.</extracomment>
        <translation>Bytes reservados distintos de cero (desplazamiento en el archivo: valor): %1</translation>
    </message>
    <message>
        <source>%1: file %2, display %3</source>
        <extracomment>A byte in which the display differs from the file: %1 is where it is (&quot;welcome message 1, position 5&quot;), %2 the file&apos;s value and %3 the display&apos;s (&quot;41 &apos;A&apos;&quot;).</extracomment>
        <translation>%1: archivo %2, visor %3</translation>
    </message>
    <message>
        <source>its %1 is %2, which is no entry of its list (0 to %3)</source>
        <extracomment>Why a file is no settings file: %1 is a setting (&quot;character type&quot;), %2 its value, %3 the last position of its list.</extracomment>
        <translation>el ajuste «%1» vale %2, que no es ninguna entrada de su lista (0 a %3)</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>the port is not open</source>
        <extracomment>Stands in for the serial driver&apos;s own words about a failure, where the driver gave none: a byte was to be sent on a port that is not open.</extracomment>
        <translation>el puerto no está abierto</translation>
    </message>
</context>
<context>
    <name>SettingsDescription</name>
    <message>
        <source>it holds %1 characters, but its line holds 20</source>
        <extracomment>Why welcome message 1 is refused: it is longer than the display&apos;s line.</extracomment>
        <translation>tiene %1 caracteres, pero su línea admite 20</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but its line holds 20</source>
        <extracomment>Why welcome message 1, given as hex, is refused: it is longer than the display&apos;s line.</extracomment>
        <translation>tiene %1 bytes, pero su línea admite 20</translation>
    </message>
    <message>
        <source>it holds %1 characters, but its two lines hold 40</source>
        <extracomment>Why welcome message 2 is refused: it is longer than the display&apos;s two lines.</extracomment>
        <translation>tiene %1 caracteres, pero sus dos líneas admiten 40</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but its two lines hold 40</source>
        <extracomment>Why welcome message 2, given as hex, is refused: it is longer than the display&apos;s two lines.</extracomment>
        <translation>tiene %1 bytes, pero sus dos líneas admiten 40</translation>
    </message>
    <message>
        <source>wants text, such as %1</source>
        <extracomment>Why a field is refused: it must be a JSON string. %1 is an example value.</extracomment>
        <translation>requiere un texto, como %1</translation>
    </message>
    <message>
        <source>wants an entry of its list as text, such as &quot;%1&quot;, or its position, 0 to %2</source>
        <extracomment>Why a list field is refused: %1 is an entry of its list (kept in English), %2 the last position.</extracomment>
        <translation>requiere una entrada de su lista como texto, como &quot;%1&quot;, o su posición, de 0 a %2</translation>
    </message>
    <message>
        <source>%1 is no entry of its list; give one of %2, or a position, 0 to %3</source>
        <extracomment>Why a list field is refused: %1 is the value given, %2 the list&apos;s entries (kept in English), %3 the last position.</extracomment>
        <translation>%1 no es una entrada de su lista; indique una de %2, o una posición, de 0 a %3</translation>
    </message>
    <message>
        <source>the character %1 at position %2 is not in the message character set, Latin-1 (control codes as \u00XX)</source>
        <extracomment>Why a welcome message is refused: %1 is the character, such as &quot;€&quot; (U+20AC), %2 its position in the message. The escape after &quot;control codes as&quot; is how a description writes a control code: keep it as it is.</extracomment>
        <translation>el carácter %1 de la posición %2 no está en el juego de caracteres de los mensajes, Latin-1 (los códigos de control, como \u00XX)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not hex: give each byte as two hex digits, 00 to FF</source>
        <extracomment>Why a welcome message given as hex is refused; %1 is the value given.</extracomment>
        <translation>&quot;%1&quot; no es hex: indique cada byte con dos dígitos hex, de 00 a FF</translation>
    </message>
    <message>
        <source>it has an odd number of hex digits (%1): give two for each byte</source>
        <extracomment>Why a welcome message given as hex is refused; %1 is the number of hex digits.</extracomment>
        <translation>tiene un número impar de dígitos hex (%1): indique dos por cada byte</translation>
    </message>
    <message>
        <source>wants the character code as two hex digits, 20 to 7E, such as &quot;41&quot;</source>
        <extracomment>Why the code of a user-defined character is refused: it must be a JSON string of two hex digits.</extracomment>
        <translation>requiere el código del carácter con dos dígitos hex, de 20 a 7E, como &quot;41&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not hex: give two hex digits, 20 to 7E</source>
        <extracomment>Why the code of a user-defined character is refused; %1 is the value given.</extracomment>
        <translation>&quot;%1&quot; no es hex: indique dos dígitos hex, de 20 a 7E</translation>
    </message>
    <message>
        <source>%1 is outside 20 to 7E, the codes that a user-defined character can have</source>
        <extracomment>Why the code of a user-defined character is refused; %1 is the code given, in hex.</extracomment>
        <translation>%1 está fuera de 20 a 7E, los códigos que puede tener un carácter personalizado</translation>
    </message>
    <message>
        <source>wants seven rows, top to bottom, each five of &quot;%1&quot; (lit) and &quot;%2&quot; (unlit), such as %3</source>
        <extracomment>Why the dots of a user-defined character are refused. %1 and %2 are the characters for a lit and an unlit dot (# and .), %3 an example in JSON.</extracomment>
        <translation>requiere siete filas, de arriba abajo, cada una de cinco caracteres &quot;%1&quot; (encendido) o &quot;%2&quot; (apagado), como %3</translation>
    </message>
    <message>
        <source>row %1, %2, is not five of &quot;%3&quot; (lit) and &quot;%4&quot; (unlit)</source>
        <extracomment>Why the dots of a user-defined character are refused: %1 is the row&apos;s number, %2 the row as given, %3 and %4 the characters for a lit and an unlit dot (# and .).</extracomment>
        <translation>la fila %1, %2, no está formada por cinco caracteres "%3" (encendido) o "%4" (apagado)</translation>
    </message>
    <message>
        <source>wants {&quot;%1&quot;: &quot;41&quot;, &quot;%2&quot;: [seven rows of five dots]}, or %3 for none</source>
        <extracomment>Why a user-defined character is refused. %1 and %2 are the JSON keys code and rows, %3 the JSON null.</extracomment>
        <translation>requiere {&quot;%1&quot;: &quot;41&quot;, &quot;%2&quot;: [siete filas de cinco puntos]}, o %3 si no hay ninguno</translation>
    </message>
    <message>
        <source>no such part of a user-defined character; give %1 and %2</source>
        <extracomment>Why a part of a user-defined character is refused. %1 and %2 are the JSON keys code and rows.</extracomment>
        <translation>esa parte no existe en un carácter personalizado; indique %1 y %2</translation>
    </message>
    <message>
        <source>give either %1 or %2 and %3, not both</source>
        <extracomment>Why a user-defined character is refused. %1, %2 and %3 are the JSON keys hex, code and rows.</extracomment>
        <translation>indique %1, o bien %2 y %3, pero no ambas cosas</translation>
    </message>
    <message>
        <source>wants the six bytes as stored, the code and five columns, as hex: &quot;41 7E 09 09 09 7E&quot;</source>
        <extracomment>Why the bytes of a user-defined character are refused: they must be the character code and the five columns of dots, as hex.</extracomment>
        <translation>requiere los seis bytes tal como se guardan, el código y cinco columnas, en hex: &quot;41 7E 09 09 09 7E&quot;</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>After the name of a part of a user-defined character: it is not given.</extracomment>
        <translation>falta</translation>
    </message>
    <message>
        <source>wants the reserved bytes by file offset, such as {&quot;122&quot;: &quot;FF&quot;}</source>
        <extracomment>Why the reserved bytes are refused: they are given as a JSON object of the file offsets and the bytes in hex.</extracomment>
        <translation>requiere los bytes reservados por desplazamiento en el archivo, como {&quot;122&quot;: &quot;FF&quot;}</translation>
    </message>
    <message>
        <source>no reserved byte has this file offset; those are %1</source>
        <extracomment>%1 lists the file offsets of the reserved bytes.</extracomment>
        <translation>ningún byte reservado tiene este desplazamiento en el archivo; los que hay son %1</translation>
    </message>
    <message>
        <source>wants the byte as two hex digits, such as &quot;FF&quot;</source>
        <extracomment>Why a reserved byte is refused.</extracomment>
        <translation>requiere el byte con dos dígitos hex, como &quot;FF&quot;</translation>
    </message>
    <message>
        <source>no such field in a settings description; the fields are %1, %2 to %3, the hex forms %4 and %5, and %6</source>
        <extracomment>%1 lists field names; %2 to %3 name the fields of the user-defined characters (user-defined-character-1 to -9); %4 and %5 are the hex forms of the messages, %6 the field of the reserved bytes. The names stay as they are.</extracomment>
        <translation>ese campo no existe en una descripción de configuración; los campos son %1, %2 a %3, las formas hex %4 y %5, y %6</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of a field of a settings description, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>give either %1 or %2, not both</source>
        <extracomment>%1 and %2 are the names of the two forms of a welcome message.</extracomment>
        <translation>indique %1 o %2, no ambos</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <extracomment>%1 is the JSON reader&apos;s own words, %2 where it stopped.</extracomment>
        <translation>no es JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>a settings description is a JSON object, { ... }, of fields</source>
        <translation>una descripción de configuración es un objeto JSON, { ... }, de campos</translation>
    </message>
    <message>
        <source>the value %1 is not JSON</source>
        <extracomment>%1 is the value given on the command line.</extracomment>
        <translation>el valor %1 no es JSON</translation>
    </message>
    <message>
        <source>given twice; give each field once</source>
        <extracomment>Why a field of a settings description is refused: its name stands twice in one JSON object, and a JSON reader would keep only the last.</extracomment>
        <translation>indicado dos veces; indique cada campo una sola vez</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the file holds %1 bytes, a settings file holds %2</source>
        <extracomment>Why a file was refused as a settings file: it is too short. %2 is 126.</extracomment>
        <translation>el archivo tiene %1 bytes; un archivo de configuración tiene %2</translation>
    </message>
</context>
<context>
    <name>SettingsSource</name>
    <message>
        <source>cannot use the settings description %1: %2.</source>
        <extracomment>%1 is the file of the settings description, %2 why it cannot be used.</extracomment>
        <translation>no se puede usar la descripción de configuración %1: %2.</translation>
    </message>
    <message>
        <source>%1 is no settings description: it is larger than 1 MiB.</source>
        <extracomment>%1 is the file the user gave as a settings description.</extracomment>
        <translation>%1 no es una descripción de configuración: ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>cannot use the settings file %1: %2.</source>
        <extracomment>%1 is the settings file, %2 why it cannot be read.</extracomment>
        <translation>no se puede usar el archivo de configuración %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a settings file: %2.</source>
        <extracomment>%1 is the file, %2 why its bytes are no settings, such as &quot;its character type is 16, which is no entry of its list (0 to 15)&quot;.</extracomment>
        <translation>%1 no es un archivo de configuración: %2.</translation>
    </message>
</context>
<context>
    <name>StopOnSignals</name>
    <message>
        <source>%1: stopped by %2: every port was closed and its lock file removed; what had not begun was not sent.</source>
        <extracomment>%1 is the program, %2 the signal, such as SIGINT (Ctrl-C).</extracomment>
        <translation>%1: detenido por %2: se cerraron todos los puertos y se eliminaron sus archivos de bloqueo; lo que no había empezado no se envió.</translation>
    </message>
</context>
<context>
    <name>WindowFont</name>
    <message>
        <source>Neither %1 nor %2 is installed, so captions use %3 and may be wider; install the package %4.</source>
        <translation>No está instalada ni %1 ni %2, así que los rótulos usan %3 y pueden ser más anchos; instale el paquete %4.</translation>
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
        <translation>Uso: vez470-setup [opciones]
Abre la ventana de la herramienta de configuración del visor de cliente
VEZ-470: elija su juego de caracteres, modo de comandos, velocidad y modo
passthru, edite sus dos mensajes de bienvenida y hasta nueve caracteres
personalizados, descárguelos en el visor por un puerto serie, reléalos o
guárdelos en archivos de configuración .vfd.

Opciones:
  -h, --help         Mostrar esta ayuda y salir.
  -v, --version      Mostrar la versión y salir.
  --language IDIOMA  Usar el idioma IDIOMA (de, en, es o fr) en lugar del
                     idioma del escritorio.
  --trace ARCHIVO    Escribir en ARCHIVO (líneas JSON) cada byte enviado al
                     visor o recibido de él, con su marca de tiempo, para
                     adjuntarlo a una solicitud de ayuda.

La ventana necesita una sesión de escritorio (DISPLAY o WAYLAND_DISPLAY
definida); también se aceptan las opciones propias de Qt, como -platform y
-style. Para configurar muchos visores desde un script, sin la ventana, use
vez470.
</translation>
    </message>
    <message>
        <source>vez470-setup: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.
</source>
        <translation>vez470-setup: no hay ninguna pantalla en la que abrir la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY); inícielo desde una sesión de escritorio.
</translation>
    </message>
    <message>
        <source>vez470-setup: there is no translation into &quot;%1&quot;; the languages are %2.
</source>
        <translation>vez470-setup: no hay traducción a &quot;%1&quot;; los idiomas disponibles son %2.
</translation>
    </message>
    <message>
        <source>vez470-setup: --trace needs a file name.
</source>
        <translation>vez470-setup: --trace necesita un nombre de archivo.
</translation>
    </message>
    <message>
        <source>vez470-setup: cannot write the trace to &quot;%1&quot;: %2.
</source>
        <translation>vez470-setup: no se puede escribir la traza en "%1": %2.
</translation>
    </message>
</context>
<context>
    <name>vez::CharacterEditor</name>
    <message>
        <source>User Defined Character  1</source>
        <translation>Carácter personalizado  1</translation>
    </message>
    <message>
        <source>Store this character, show the previous one</source>
        <translation>Guardar este carácter y mostrar el anterior</translation>
    </message>
    <message>
        <source>Character code in hex, 20 to 7E</source>
        <translation>Código del carácter en hex, de 20 a 7E</translation>
    </message>
    <message>
        <source>(Hex)</source>
        <translation>(Hex)</translation>
    </message>
    <message>
        <source>Store this character, show the next one</source>
        <translation>Guardar este carácter y mostrar el siguiente</translation>
    </message>
    <message>
        <source>Dot, column %1, row %2</source>
        <translation>Punto, columna %1, fila %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Range : 0x20~0x7E</source>
        <translation>Rango: 0x20~0x7E</translation>
    </message>
    <message>
        <source>Max Characters = 9</source>
        <translation>Máx. caracteres = 9</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>Now on user-defined character %1 of %2</source>
        <extracomment>Said after &quot;&lt;&lt;&quot; or &quot;&gt;&gt;&quot; by a screen reader: %1 is the slot now shown (1 to 9), %2 is 9.</extracomment>
        <translation>Mostrado: carácter personalizado %1 de %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A button&apos;s name inside a sentence, in the language&apos;s quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Dots of the character</source>
        <translation>Puntos del carácter</translation>
    </message>
</context>
<context>
    <name>vez::DisplayPreview</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>vez::FindDisplayDialog</name>
    <message>
        <source>The search sends the read request, which changes nothing in a display, to each ticked port at %1, and shows what answers. A device that is no display (a receipt printer, a scanner, a modem) gets these two bytes too: tick only the ports where the display may be.</source>
        <translation>La búsqueda envía la petición de lectura, que no cambia nada en un visor, a cada puerto marcado, a %1, y muestra lo que responde. Un dispositivo que no sea un visor (una impresora de tickets, un escáner, un módem) también recibe estos dos bytes: marque solo los puertos en los que pueda estar el visor.</translation>
    </message>
    <message>
        <source>Ports to search</source>
        <translation>Puertos en los que buscar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Chosen port</source>
        <translation>Puerto elegido</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>The system lists no serial port. Plug the USB serial adapter in, or type the device into Com Port Select.</source>
        <translation>El sistema no lista ningún puerto serie. Conecte el adaptador USB-serie, o escriba el dispositivo en Puerto COM.</translation>
    </message>
    <message>
        <source>Tick the ports to search and press Search.</source>
        <translation>Marque los puertos en los que buscar y pulse Buscar.</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Not searched</source>
        <translation>Sin buscar</translation>
    </message>
    <message>
        <source>Waiting to start</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>No port is ticked: tick the ports to search.</source>
        <translation>No hay ningún puerto marcado: marque los puertos en los que buscar.</translation>
    </message>
    <message>
        <source>No display answered. Check that it is connected and switched on, and tick the port it is on.</source>
        <translation>No respondió ningún visor. Compruebe que está conectado y encendido, y marque el puerto en el que está.</translation>
    </message>
    <message>
        <source>Found at %1: &quot;%2&quot;</source>
        <extracomment>In the result column: the line settings and welcome message 1 of the display found</extracomment>
        <translation>Encontrado a %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Find the display</source>
        <translation>Buscar el visor</translation>
    </message>
    <message>
        <source> and then at </source>
        <extracomment>Between two line settings: &quot;9600,n,8,1 and then at 19200,n,8,1&quot;</extracomment>
        <translation> y luego a </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A port where a display was found, and its line settings</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1: %2. Choose one and press Use to take its port and line settings.</source>
        <extracomment>%1 &quot;Found 2 displays&quot;, %2 the ports with their line settings</extracomment>
        <translation>%1: %2. Elija uno y pulse Usar para tomar su puerto y sus parámetros de comunicación.</translation>
    </message>
    <message>
        <source>Other programs use the ticked ports: none was searched.</source>
        <translation>Otros programas usan los puertos marcados: no se buscó en ninguno.</translation>
    </message>
    <message>
        <source>Busy: not searched</source>
        <extracomment>In the result column, for a port that another program uses and that the user ticked</extracomment>
        <translation>Ocupado: sin buscar</translation>
    </message>
    <message>
        <source>The search leaves a port that another program uses alone, even when it is ticked.</source>
        <translation>La búsqueda omite los puertos que usa otro programa, aunque estén marcados.</translation>
    </message>
    <message numerus="yes">
        <source>Searching %n port(s)…</source>
        <translation>
            <numerusform>Buscando en %n puerto…</numerusform>
            <numerusform>Buscando en %n puertos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n display(s)</source>
        <translation>
            <numerusform>%n visor encontrado</numerusform>
            <numerusform>%n visores encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vez::Form1</name>
    <message>
        <source>Command Setting</source>
        <translation>Configuración de comandos</translation>
    </message>
    <message>
        <source>Welcome Msg</source>
        <translation>Mensaje de bienvenida</translation>
    </message>
    <message>
        <source>User Defined Character</source>
        <translation>Caracteres personalizados</translation>
    </message>
    <message>
        <source>Interface Setting</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Com Port Select :</source>
        <translation>Puerto COM:</translation>
    </message>
    <message>
        <source>Buad Rate :</source>
        <translation>Velocidad (baudios):</translation>
    </message>
    <message>
        <source>Get Setting From VFD</source>
        <translation>Releer el visor</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Set All Default</source>
        <translation>Valores por defecto</translation>
    </message>
    <message>
        <source>Download Setting To VFD</source>
        <translation>Descargar al visor</translation>
    </message>
    <message>
        <source> Character Type :</source>
        <translation> Juego de caracteres:</translation>
    </message>
    <message>
        <source>Command Mode :</source>
        <translation>Modo de comandos:</translation>
    </message>
    <message>
        <source>BaudRate Select :</source>
        <translation>Velocidad del visor:</translation>
    </message>
    <message>
        <source> Passthru Mode :</source>
        <translation> Modo passthru:</translation>
    </message>
    <message>
        <source>Welcome Msg 1</source>
        <translation>Mensaje de bienvenida 1</translation>
    </message>
    <message>
        <source>Welcome Msg 2 </source>
        <translation>Mensaje de bienvenida 2 </translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2). Any file that was there is unchanged; choose another folder or name and save again.</source>
        <translation>No se pudo guardar la configuración en %1 (%2). El archivo que hubiera allí no ha cambiado; elija otra carpeta u otro nombre y vuelva a guardar.</translation>
    </message>
    <message>
        <source>User Defined Character  1</source>
        <extracomment>The slot caption at start-up and after Set All Default or Load: two blanks before the 1</extracomment>
        <translation>Carácter personalizado  1</translation>
    </message>
    <message>
        <source>Hex Value Error !!</source>
        <translation>¡Valor hexadecimal erróneo!</translation>
    </message>
    <message>
        <source>Error !! Range is 0x20~0x7E !!</source>
        <translation>¡Error! El rango es 0x20~0x7E.</translation>
    </message>
    <message>
        <source>User Defined Character %1</source>
        <translation>Carácter personalizado %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved</source>
        <translation>No se puede guardar %1</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>Are you sure to Load ?</source>
        <translation>¿Seguro que desea cargar?</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The whole message when a settings file could not be loaded</extracomment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>vez::MessageGrid</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, not two hex digits</source>
        <translation>%1, no son dos dígitos hex</translation>
    </message>
    <message>
        <source>Code %1 (hex)</source>
        <translation>Código %1 (hex)</translation>
    </message>
    <message>
        <source>%1, %2, position %3 of %4</source>
        <translation>%1, %2, posición %3 de %4</translation>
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
        <translation>Visor</translation>
    </message>
    <message>
        <source>%1 as the display shows it</source>
        <translation>%1 tal como lo muestra el visor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>vez::PortBox</name>
    <message>
        <source>Tries the ports for a display at 9600,n,8,1 and 19200,n,8,1 and fills in both boxes</source>
        <translation>Busca el visor en los puertos a 9600,n,8,1 y 19200,n,8,1 y rellena ambos cuadros</translation>
    </message>
    <message>
        <source>Find the display…</source>
        <translation>Buscar el visor…</translation>
    </message>
</context>
<context>
    <name>GlyphsCommand</name>
    <message numerus="yes">
        <source>The glyph library has %n patterns for user-defined characters.</source>
        <extracomment>The first line of vez470 glyphs; %n is how many patterns there are.</extracomment>
        <translation>
            <numerusform>La biblioteca de glifos tiene %n patrón para caracteres personalizados.</numerusform>
            <numerusform>La biblioteca de glifos tiene %n patrones para caracteres personalizados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShopDescription</name>
    <message>
        <source>no such part of a user-defined character given by its glyph; give %1 and %2</source>
        <extracomment>Why a part of a user-defined character is refused. %1 and %2 are the JSON keys glyph and code.</extracomment>
        <translation>esa parte no existe en un carácter personalizado dado por su glifo; indique %1 y %2</translation>
    </message>
    <message>
        <source>wants one character, such as &quot;€&quot;</source>
        <extracomment>Why the glyph of a user-defined character is refused.</extracomment>
        <translation>requiere un solo carácter, como &quot;€&quot;</translation>
    </message>
    <message>
        <source>the glyph library has no pattern for %1 (&quot;%2&quot; lists it); give its %3 instead</source>
        <extracomment>%1 is a character, such as &quot;€&quot; (U+20AC); %2 the command that lists the library, %3 the JSON key rows.</extracomment>
        <translation>la biblioteca de glifos no tiene patrón para %1 (&quot;%2&quot; la lista); indique en su lugar sus %3</translation>
    </message>
    <message>
        <source>%1 at position %2 is not shown: %3 has it at a code that %4 takes</source>
        <translation>%1 en la posición %2 no se muestra: %3 lo tiene en un código que ocupa %4</translation>
    </message>
    <message>
        <source>%1 at position %2 is not in %3</source>
        <extracomment>%1 is a character, such as &quot;ü&quot; (U+00FC), %2 its position, %3 the character type, such as USA/Europe.</extracomment>
        <translation>%1 en la posición %2 no está en %3</translation>
    </message>
    <message>
        <source>%1 has it</source>
        <extracomment>A remedy: %1 is a character type that has the character.</extracomment>
        <translation>%1 lo tiene</translation>
    </message>
    <message>
        <source>%1 have it</source>
        <extracomment>A remedy: %1 lists character types that have the character, such as &quot;GERMANY, SWEDEN&quot;.</extracomment>
        <translation>%1 lo tienen</translation>
    </message>
    <message>
        <source>%1 in %2 at position %3</source>
        <extracomment>A character that another type would not show: %1 the character, %2 the field of its message, %3 its position.</extracomment>
        <translation>%1 en %2 en la posición %3</translation>
    </message>
    <message>
        <source>%1 has it (but not %2)</source>
        <extracomment>A remedy: %1 is a character type that has the character, %2 lists characters of the messages that it does not have.</extracomment>
        <translation>%1 lo tiene (pero no %2)</translation>
    </message>
    <message>
        <source>give it a user-defined character: %1</source>
        <extracomment>A remedy: %1 is a user-defined character in JSON, such as &quot;user-defined-character-1&quot;: {&quot;glyph&quot;: &quot;€&quot;, &quot;code&quot;: &quot;auto&quot;}.</extracomment>
        <translation>asígnele un carácter personalizado: %1</translation>
    </message>
    <message>
        <source>a user-defined character would show it, but all nine are taken</source>
        <extracomment>A remedy that cannot be had.</extracomment>
        <translation>un carácter personalizado lo mostraría, pero los nueve están ocupados</translation>
    </message>
    <message>
        <source>: no character type has it and the glyph library has no pattern for it; give a user-defined character with its %1</source>
        <extracomment>After &quot;... is not in USA/Europe&quot;: neither a character type nor the glyph library has the character. %1 is the JSON key rows.</extracomment>
        <translation>: ningún juego de caracteres lo tiene y la biblioteca de glifos no tiene patrón para él; indique un carácter personalizado con sus %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A character that cannot be shown and the remedies: %1 is &quot;&quot;ü&quot; (U+00FC) at position 3 is not in USA/Europe&quot;, %2 the remedies, such as &quot;GERMANY has it&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, or </source>
        <extracomment>Joins the remedies for a character: &quot;GERMANY has it, or give it a user-defined ...&quot;.</extracomment>
        <translation>, o </translation>
    </message>
    <message>
        <source>no such part of a message; give %1</source>
        <extracomment>Why a part of a welcome message is refused; %1 is the JSON key text.</extracomment>
        <translation>esa parte no existe en un mensaje; indique %1</translation>
    </message>
    <message>
        <source>wants text, such as &quot;Grüße aus Köln&quot;</source>
        <extracomment>Why a welcome message&apos;s text is refused: it must be a JSON string.</extracomment>
        <translation>requiere un texto, como &quot;Grüße aus Köln&quot;</translation>
    </message>
    <message>
        <source>no code is free: the messages use every code that a user-defined character could take</source>
        <extracomment>Why &quot;code&quot;: &quot;auto&quot; of a user-defined character cannot be had.</extracomment>
        <translation>ningún código está libre: los mensajes usan todos los códigos que podría tomar un carácter personalizado</translation>
    </message>
</context>
<context>
    <name>ShopText</name>
    <message>
        <source>%1 at %2, position %3</source>
        <extracomment>Where a character is: %1 the character, %2 the message (&quot;Welcome Msg 1&quot;), %3 its position from 1.</extracomment>
        <translation>%1 en %2, posición %3</translation>
    </message>
    <message>
        <source>%1 is not shown as typed: User Defined Character %2 shows it at code %3</source>
        <extracomment>%1 is where a character is (&quot;€ at Welcome Msg 1, position 7&quot;), %2 a user-defined character&apos;s number, %3 its code in hex.</extracomment>
        <translation>%1 no se muestra tal como se escribió: el carácter personalizado %2 lo muestra en el código %3</translation>
    </message>
    <message>
        <source>%1 is not shown as typed: %2 shows it at code %3</source>
        <extracomment>%1 is where a character is (&quot;ü at Welcome Msg 1, position 3&quot;), %2 a character type such as GERMANY, %3 the code in hex at which that type shows it.</extracomment>
        <translation>%1 no se muestra tal como se escribió: %2 lo muestra en el código %3</translation>
    </message>
    <message>
        <source>%1 is not shown: %2 has it at a code that User Defined Character %3 takes</source>
        <extracomment>%1 is where a character is, %2 a character type, %3 the number of the user-defined character that takes the code at which that type has it.</extracomment>
        <translation>%1 no se muestra: %2 lo tiene en un código que ocupa el carácter personalizado %3</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <extracomment>%1 is where a character is, %2 the character type in use, such as USA/Europe.</extracomment>
        <translation>%1 no está en %2</translation>
    </message>
    <message>
        <source>: %1 have it</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe&quot;. %1 lists character types, such as &quot;GERMANY, SWEDEN&quot;.</extracomment>
        <translation>: %1 lo tienen</translation>
    </message>
    <message>
        <source>: %1 has it</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe&quot;. %1 is a character type, such as GERMANY.</extracomment>
        <translation>: %1 lo tiene</translation>
    </message>
    <message>
        <source>, or use a user-defined character</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe: GERMANY has it&quot;.</extracomment>
        <translation>, o use un carácter personalizado</translation>
    </message>
    <message>
        <source>: no character type has it; use a user-defined character</source>
        <extracomment>After &quot;€ at Welcome Msg 1, position 7 is not in USA/Europe&quot;.</extracomment>
        <translation>: ningún juego de caracteres lo tiene; use un carácter personalizado</translation>
    </message>
    <message>
        <source>: no character type has it and there is no pattern for it; draw it on the tab User Defined Character</source>
        <extracomment>After &quot;€ at Welcome Msg 1, position 7 is not in USA/Europe&quot;: neither a character type nor the glyph library has it. User Defined Character is the window&apos;s tab.</extracomment>
        <translation>: ningún juego de caracteres lo tiene y no hay patrón para él; dibújelo en la pestaña Caracteres personalizados</translation>
    </message>
    <message>
        <source> (but all nine user-defined characters are taken)</source>
        <extracomment>After a suggestion to use a user-defined character.</extracomment>
        <translation> (pero los nueve caracteres personalizados están ocupados)</translation>
    </message>
    <message>
        <source> (but the messages use every code that one could take)</source>
        <extracomment>After a suggestion to use a user-defined character.</extracomment>
        <translation> (pero los mensajes usan todos los códigos que podría tomar)</translation>
    </message>
    <message>
        <source>Use code %1</source>
        <extracomment>A button that puts the code %1 (hex) into the message.</extracomment>
        <translation>Usar el código %1</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <extracomment>A button that chooses the character type %1, such as GERMANY.</extracomment>
        <translation>Cambiar a %1</translation>
    </message>
    <message>
        <source>Use a user-defined character</source>
        <extracomment>A button that stores the character&apos;s pattern as a user-defined character.</extracomment>
        <translation>Usar un carácter personalizado</translation>
    </message>
    <message>
        <source>Puts the code %1 into the message wherever the character is.</source>
        <extracomment>What a button does: %1 is a code in hex.</extracomment>
        <translation>Pone el código %1 en el mensaje allí donde esté el carácter.</translation>
    </message>
    <message>
        <source>Chooses the character type %1 and puts its codes into the messages.</source>
        <extracomment>What a button does: %1 is a character type, such as GERMANY.</extracomment>
        <translation>Elige el juego de caracteres %1 y pone sus códigos en los mensajes.</translation>
    </message>
    <message>
        <source>%1 does not show %2.</source>
        <extracomment>%1 is a character type, %2 lists places (&quot;@ at Welcome Msg 2, position 5&quot;).</extracomment>
        <translation>%1 no muestra %2.</translation>
    </message>
    <message>
        <source>No user-defined character or code is free.</source>
        <extracomment>Why a button does nothing.</extracomment>
        <translation>No queda ningún carácter personalizado o ningún código libre.</translation>
    </message>
    <message>
        <source>Stores the pattern as User Defined Character %1 on code %2 and puts that code into the message wherever the character is.</source>
        <extracomment>What a button does: %1 is the number of a user-defined character, %2 a code in hex.</extracomment>
        <translation>Guarda el patrón como carácter personalizado %1 en el código %2 y pone ese código en el mensaje allí donde esté el carácter.</translation>
    </message>
</context>
<context>
    <name>ShownMessage</name>
    <message>
        <source>user-defined character %1: %2</source>
        <extracomment>In show: %1 is the number of a user-defined character, %2 what it shows.</extracomment>
        <translation>carácter personalizado %1: %2</translation>
    </message>
    <message>
        <source>On the display: &quot;%1&quot;</source>
        <extracomment>In show, below a message&apos;s bytes: %1 is the message as the display shows it.</extracomment>
        <translation>En el visor: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>national characters of %1: %2</source>
        <extracomment>In show: %1 is a character type, such as GERMANY, %2 its letters in the message.</extracomment>
        <translation>caracteres nacionales de %1: %2</translation>
    </message>
</context>
<context>
    <name>vez::GlyphPicker</name>
    <message>
        <source>Character:</source>
        <translation>Carácter:</translation>
    </message>
    <message>
        <source>Character to fill the dots from</source>
        <translation>Carácter con el que rellenar los puntos</translation>
    </message>
    <message>
        <source>Type a character or pick one of the glyph library, then press Enter or Fill the dots.</source>
        <translation>Escriba un carácter o elija uno de la biblioteca de glifos y pulse Intro o «Rellenar los puntos».</translation>
    </message>
    <message>
        <source>Fill the dots</source>
        <translation>Rellenar los puntos</translation>
    </message>
    <message>
        <source>Sets the dots to the pattern of the character, and a free code when the code box is empty.</source>
        <translation>Pone los puntos según el patrón del carácter, y un código libre si el campo del código está vacío.</translation>
    </message>
    <message>
        <source>Type or pick a character first.</source>
        <translation>Escriba o elija primero un carácter.</translation>
    </message>
    <message>
        <source>There is no pattern for %1: draw it dot by dot.</source>
        <translation>No hay patrón para %1: dibújelo punto a punto.</translation>
    </message>
</context>
<context>
    <name>vez::ShopSuggestions</name>
    <message>
        <source>Characters the display will not show as typed</source>
        <translation>Caracteres que el visor no mostrará tal como se escribieron</translation>
    </message>
</context>
<context>
    <name>vez::WaitingCharacters</name>
    <message>
        <source>Not in the message character set: it waits for a user-defined character, see below the messages</source>
        <extracomment>The tooltip of a character box holding a character that the message character set lacks.</extracomment>
        <translation>No está en el juego de caracteres de los mensajes: está a la espera de un carácter personalizado; vea debajo de los mensajes</translation>
    </message>
</context>
<context>
    <name>SupportReport</name>
    <message>
        <source>%1: the report could not be written to %2 (%3).</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be written.</extracomment>
        <translation>%1: no se pudo escribir el informe en %2 (%3).</translation>
    </message>
    <message>
        <source>Wrote the report to %1. It holds the versions, the serial ports and what the port doctor finds on each, your serial-port groups, ModemManager and brltty, and the last trace; nothing else. Look it over, then attach it to your request for help.</source>
        <extracomment>%1 is the file. The report is in English, for whoever gives the help.</extracomment>
        <translation>Informe escrito en %1. Contiene las versiones, los puertos serie y lo que el diagnóstico de puertos encuentra en cada uno, sus grupos de acceso a los puertos serie, ModemManager y brltty, y la última traza; nada más. Revíselo y después adjúntelo a su solicitud de ayuda.</translation>
    </message>
</context>
</TS>
