<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Apply</name>
    <message>
        <source>What %1 would change on %2 (before -&gt; after):</source>
        <extracomment>Above the fields that apply --check found: %1 is the command apply, %2 the port.</extracomment>
        <translation>Ce que changerait %1 sur %2 (avant -&gt; après) :</translation>
    </message>
    <message>
        <source>Changes on %1 (before -&gt; after):</source>
        <extracomment>Above the fields that apply changed: %1 is the port.</extracomment>
        <translation>Changements sur %1 (avant -&gt; après) :</translation>
    </message>
    <message>
        <source>%1: the settings could not be saved to %2 (%3). Any file that was there is unchanged; choose another folder or name.</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be saved.</extracomment>
        <translation>%1: impossible d'enregistrer les paramètres dans %2 (%3). Le fichier qui s'y trouvait éventuellement est inchangé ; choisissez un autre dossier ou un autre nom.</translation>
    </message>
    <message>
        <source>Wrote the settings to %1.</source>
        <translation>Paramètres écrits dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unchanged: %n port(s) (%1).</source>
        <extracomment>After apply: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Port inchangé : %n (%1).</numerusform>
            <numerusform>Ports inchangés : %n (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changed: %n port(s) (%1).</source>
        <extracomment>After apply: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Port modifié : %n (%1).</numerusform>
            <numerusform>Ports modifiés : %n (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would change: %n port(s) (%1).</source>
        <extracomment>After apply --check: %n is the number of ports, %1 the ports.</extracomment>
        <translation>
            <numerusform>Port à modifier : %n (%1).</numerusform>
            <numerusform>Ports à modifier : %n (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterSlot</name>
    <message>
        <source>Row %1: no dot on.</source>
        <extracomment>A row of a user-defined character&apos;s dots, for a screen reader; %1 is the row.</extracomment>
        <translation>Ligne %1 : aucun point allumé.</translation>
    </message>
    <message>
        <source>Row %1: all dots on.</source>
        <translation>Ligne %1 : tous les points allumés.</translation>
    </message>
    <message numerus="yes">
        <source>Row %1: dot(s) %2 on.</source>
        <extracomment>%1 is the row, %2 the dots of the row that are on, counted from the left (&quot;1, 5&quot;).</extracomment>
        <translation>
            <numerusform>Ligne %1 : point %2 allumé.</numerusform>
            <numerusform>Ligne %1 : points %2 allumés.</numerusform>
        </translation>
    </message>
    <message>
        <source>No dot is on.</source>
        <translation>Aucun point n'est allumé.</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>cannot keep backups in %1: it is no folder.</source>
        <extracomment>%1 is the folder the user gave for backups.</extracomment>
        <translation>impossible de conserver des sauvegardes dans %1 : ce n'est pas un dossier.</translation>
    </message>
    <message>
        <source>cannot keep backups in %1: the folder cannot be made there.</source>
        <extracomment>%1 is the folder the user gave for backups.</extracomment>
        <translation>impossible de conserver des sauvegardes dans %1 : le dossier ne peut pas y être créé.</translation>
    </message>
    <message>
        <source>cannot keep backups in %1: %2.</source>
        <extracomment>%1 is the folder the user gave for backups, %2 why a file cannot be written there.</extracomment>
        <translation>impossible de conserver des sauvegardes dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>List the serial ports that the system has, each with
what tells one adapter from another.</source>
        <extracomment>The commands&apos; texts in the help keep their lines at most 54 characters.</extracomment>
        <translation>Lister les ports série du système, chacun avec ce
qui distingue un adaptateur d'un autre.</translation>
    </message>
    <message>
        <source>Print the settings file %1 in plain words; with
%2 as a settings description.</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax, %2 the option --json.</extracomment>
        <translation>Afficher le fichier de paramètres %1 en clair ;
avec %2, comme description de paramètres.</translation>
    </message>
    <message>
        <source>Download the settings file %1 into the display on
each port; with %2 read each one back and
compare all 126 bytes.</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax, %2 the option --verify.</extracomment>
        <translation>Envoyer le fichier de paramètres %1 à l'afficheur
de chaque port ; avec %2, relire chaque
afficheur et comparer les 126 octets.</translation>
    </message>
    <message>
        <source>Read the settings that the display holds: print them,
or save them into a settings file with %1.</source>
        <extracomment>%1 is the option --output.</extracomment>
        <translation>Lire les paramètres que contient l'afficheur : les
afficher, ou les enregistrer dans un fichier de
paramètres avec %1.</translation>
    </message>
    <message>
        <source>Read back the display on each port and compare it with
%1 (for displays that must be restarted first).</source>
        <extracomment>%1 is the word FILE of the command&apos;s syntax.</extracomment>
        <translation>Relire l'afficheur de chaque port et le comparer à
%1 (pour les afficheurs à redémarrer d'abord).</translation>
    </message>
    <message>
        <source>Write the settings that %1 gives, a settings
description or a settings file, into the settings
file %2.</source>
        <extracomment>%1 and %2 are the words SOURCE and FILE of the command&apos;s syntax.</extracomment>
        <translation>Écrire les paramètres que donne %1 (description de
paramètres ou fichier de paramètres) dans le
fichier de paramètres %2.</translation>
    </message>
    <message>
        <source>Make the display on each port hold the settings that
%1 gives: read it back; only when it holds
something else download them, pause a second, read
it back and compare. With %2 only report what
would change.</source>
        <extracomment>%1 is the word SOURCE of the command&apos;s syntax, %2 the option --check.</extracomment>
        <translation>Faire que l'afficheur de chaque port contienne les
paramètres que donne %1 : le relire ; seulement
s'il contient autre chose, les envoyer, attendre une
seconde, le relire et comparer. Avec %2,
indiquer seulement ce qui changerait.</translation>
    </message>
    <message>
        <source>Find the display: send the read request, which
changes nothing in a display, at %1 and then
%2, and tell for each port whether a display
answered and at which line settings. %3 tries
every port the system lists, after asking on the
terminal (%4: without asking).</source>
        <extracomment>%1 and %2 are the two line settings that find tries (9600,n,8,1 and 19200,n,8,1), %3 and %4 the options --all and --yes.</extracomment>
        <translation>Trouver l'afficheur : envoyer la requête de lecture,
qui ne change rien dans un afficheur, à %1
puis à %2, et indiquer pour chaque port si un
afficheur a répondu et avec quels paramètres de
liaison. %3 essaie tous les ports du système,
après confirmation sur le terminal (%4 : sans
confirmation).</translation>
    </message>
    <message>
        <source>Several %1 options run their ports at the same time, each on its own.</source>
        <extracomment>%1 is the option --port.</extracomment>
        <translation>Plusieurs options %1 traitent leurs ports en même temps, chacun séparément.</translation>
    </message>
    <message>
        <source>A port is &quot;%1&quot; to &quot;%2&quot;, a COM port such as %3 (Device Manager
lists them under Ports (COM &amp; LPT)), or a name that &quot;%4&quot; lists.</source>
        <extracomment>On Windows. %1 and %2 are the names &quot;Com 1&quot; and &quot;Com 8&quot; of the window&apos;s list, %3 a COM port such as COM3, %4 the command &quot;vez470 ports&quot;. Device Manager and Ports (COM &amp; LPT) are what Windows shows in the user&apos;s language.</extracomment>
        <translation>Un port est "%1" à "%2", un port COM tel que %3 (le Gestionnaire
de périphériques les liste sous Ports (COM et LPT)), ou un nom
que liste "%4".</translation>
    </message>
    <message>
        <source>A port is &quot;%1&quot; to &quot;%2&quot;, a device such as %3 or a
%4 name, or a name that &quot;%5&quot; lists.</source>
        <extracomment>%1 and %2 are the names &quot;Com 1&quot; and &quot;Com 8&quot; of the window&apos;s list, %3 a device such as /dev/ttyUSB0, %4 the folder /dev/serial/by-id/, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>Un port est "%1" à "%2", un périphérique tel que %3 ou un
nom de %4, ou un nom que liste "%5".</translation>
    </message>
    <message>
        <source>A %1 whose name ends in %2 is a settings file; any other is a settings
description: a JSON object with any of these fields, the others taken from the
factory settings (or from the settings file that %3 gives):</source>
        <extracomment>%1 is the word SOURCE of the command&apos;s syntax, %2 the file name ending .vfd, %3 the option --from. Lines of at most 80 characters.</extracomment>
        <translation>Une %1 dont le nom se termine par %2 est un fichier de paramètres ; sinon,
c'est une description de paramètres : un objet JSON avec certains de ces
champs, les autres étant pris des paramètres d'usine (ou du fichier de
paramètres que donne %3) :</translation>
    </message>
    <message>
        <source>an entry of the list, with or without &quot;%1&quot;, in any case, such
as &quot;%2&quot;, or its position, 0 for the first entry</source>
        <extracomment>%1 is the &quot;(Default)&quot; at the end of a list entry, %2 the list entry GERMANY. The texts of the description&apos;s fields keep their lines at most 74 characters.</extracomment>
        <translation>une entrée de la liste, avec ou sans "%1", en majuscules ou en
minuscules, telle que "%2", ou sa position, 0 pour la première entrée</translation>
    </message>
    <message>
        <source>the text, at most 20 and 40 characters of Latin-1, control codes as
%1; or %2, %3 as hex bytes</source>
        <extracomment>%1 is how JSON writes a control code (a backslash, u00 and two hex digits), %2 and %3 the names of the description&apos;s hex fields.</extracomment>
        <translation>le texte, au plus 20 et 40 caractères Latin-1, codes de contrôle en
%1 ; ou %2, %3 en hexadécimal</translation>
    </message>
    <message>
        <source>seven rows of five %1 or %2</source>
        <extracomment>Inside the JSON of a user-defined character: %1 and %2 are the signs of a dot that is lit and one that is not.</extracomment>
        <translation>sept lignes de cinq %1 ou %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the first and last of the description&apos;s fields of the user-defined characters.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1, code
%2 to %3; or %4 for none</source>
        <extracomment>%1 is a user-defined character in JSON around the words &quot;seven rows of five ...&quot;, %2 and %3 the first and last code it can have (hex), %4 the JSON value null.</extracomment>
        <translation>%1, code
de %2 à %3 ; ou %4 pour aucun</translation>
    </message>
    <message>
        <source>%1, for reserved bytes that are not zero</source>
        <extracomment>%1 is the JSON of the reserved field, {&quot;FILE OFFSET&quot;: &quot;XX&quot;}.</extracomment>
        <translation>%1, pour les octets réservés non nuls</translation>
    </message>
    <message>
        <source>&quot;%1&quot; prints a file&apos;s description. %2
sets one field over the source: the text of a list entry, message or hex
field, JSON for a user-defined character and for %3.</source>
        <extracomment>%1 is the command &quot;vez470 show FILE.vfd --json&quot;, %2 the option &quot;--set FIELD=VALUE&quot;, %3 the description&apos;s field &quot;reserved&quot;. Lines of at most 80 characters.</extracomment>
        <translation>"%1" affiche la description d'un fichier.
%2 définit un champ par-dessus la source : le texte d'une
entrée de liste, d'un message ou d'un champ hexadécimal, du JSON pour un
caractère personnalisé et pour %3.</translation>
    </message>
    <message>
        <source>every port succeeded (and matched the file, when compared)</source>
        <extracomment>The texts of the exit statuses keep their lines at most 75 characters.</extracomment>
        <translation>chaque port a réussi (et concorde avec le fichier s'il y a eu comparaison)</translation>
    </message>
    <message>
        <source>at least one port failed or its display differs from the file (%1:
a display that does not end holding the settings, or would change with
%2; %3: %4 when a display was found, %5 when none was)</source>
        <extracomment>%1 and %3 are the commands apply and find, %2 the option --check, %4 and %5 the exit statuses 0 and 1.</extracomment>
        <translation>au moins un port a échoué ou son afficheur diffère du fichier (%1 :
un afficheur qui ne finit pas avec les paramètres, ou qui changerait avec
%2 ; %3 : %4 si un afficheur a été trouvé, %5 sinon)</translation>
    </message>
    <message>
        <source>usage error: unknown command or option, a missing argument, bad line
settings, or a port that is not a port; %1 with no terminal to ask
on and without %2</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 is the command &quot;find --all&quot;, %2 the option --yes.</extracomment>
        <translation>erreur d'utilisation : commande ou option inconnue, argument
manquant, paramètres de liaison incorrects, ou port qui n'est pas
un port ; %1 sans terminal où poser la question et sans %2</translation>
    </message>
    <message>
        <source>a settings file or description that cannot be read or used (the
message names the description&apos;s field at fault), or an output file
or a %1 file that cannot be written</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 is the option --trace.</extracomment>
        <translation>fichier de paramètres ou description illisible ou inutilisable (le
message nomme le champ fautif de la description), ou fichier de sortie
ou fichier de %1 impossible à écrire</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Codes de sortie :</translation>
    </message>
    <message>
        <source>%1: %2 Run &quot;%3&quot; for the commands and options.</source>
        <extracomment>After a usage error: %1 is the program, %2 what is wrong, %3 the command &quot;vez470 --help&quot;.</extracomment>
        <translation>%1: %2 Lancez "%3" pour voir les commandes et les options.</translation>
    </message>
    <message>
        <source>%1 needs a settings file.</source>
        <extracomment>%1 is a command such as show, or the option --from.</extracomment>
        <translation>%1 demande un fichier de paramètres.</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3, not both.</source>
        <extracomment>%1 is the command find, %2 and %3 its options --port and --all.</extracomment>
        <translation>%1 accepte %2 ou %3, mais pas les deux.</translation>
    </message>
    <message>
        <source>%1 confirms %2: give them together.</source>
        <extracomment>%1 and %2 are the options --yes and --all.</extracomment>
        <translation>%1 confirme %2 : donnez-les ensemble.</translation>
    </message>
    <message>
        <source>%1 needs the ports to try: %2, or %3 for every port the system lists.</source>
        <extracomment>%1 is the command find, %2 its option &quot;--port P&quot;, %3 its option --all.</extracomment>
        <translation>%1 demande les ports à essayer : %2, ou %3 pour tous les ports du système.</translation>
    </message>
    <message>
        <source>%1 needs the display&apos;s port: %2.</source>
        <extracomment>%1 is a command such as download, %2 its option &quot;--port P&quot;.</extracomment>
        <translation>%1 demande le port de l'afficheur : %2.</translation>
    </message>
    <message>
        <source>%1 reads one display: give one %2.</source>
        <extracomment>%1 is the command read-back, %2 its option --port.</extracomment>
        <translation>%1 lit un seul afficheur : donnez une seule option %2.</translation>
    </message>
    <message>
        <source>%1 is not a serial port: give %2 to %3, a COM port such as %4, or a name that &quot;%5&quot; lists.</source>
        <extracomment>On Windows. %1 is what the user gave, %2 and %3 the names Com 1 and Com 8 of the window&apos;s list, %4 a COM port such as COM3, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>%1 n'est pas un port série : donnez %2 à %3, un port COM tel que %4, ou un nom que liste "%5".</translation>
    </message>
    <message>
        <source>%1 is not a serial port: give %2 to %3, a device such as %4, or a name that &quot;%5&quot; lists.</source>
        <extracomment>%1 is what the user gave, %2 and %3 the names Com 1 and Com 8 of the window&apos;s list, %4 a device such as /dev/ttyUSB0, %5 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>%1 n'est pas un port série : donnez %2 à %3, un périphérique tel que %4, ou un nom que liste "%5".</translation>
    </message>
    <message>
        <source>the ports %1 and %2 are the same device %3.</source>
        <extracomment>%1 and %2 are two ports the user gave, %3 the device both name.</extracomment>
        <translation>les ports %1 et %2 désignent le même périphérique %3.</translation>
    </message>
    <message>
        <source>%1 gives the settings that a description changes, but %2 is a settings file.</source>
        <extracomment>%1 is the option --from, %2 the file the user gave.</extracomment>
        <translation>%1 donne les paramètres que modifie une description, mais %2 est un fichier de paramètres.</translation>
    </message>
    <message>
        <source>%1 wants %2, such as %3; not %4.</source>
        <extracomment>%1 is the option --set, %2 its value&apos;s form FIELD=VALUE, %3 an example of it, %4 what the user gave.</extracomment>
        <translation>%1 attend %2, par exemple %3 ; pas %4.</translation>
    </message>
    <message>
        <source>%1 needs the settings file to write: %2.</source>
        <extracomment>%1 is the command make, %2 its option &quot;--output FILE&quot;.</extracomment>
        <translation>%1 demande le fichier de paramètres à écrire : %2.</translation>
    </message>
    <message>
        <source>cannot save to %1: the name %2 is reserved, as the window&apos;s Save refuses it too; give another name.</source>
        <extracomment>%1 is the file the user gave, %2 the reserved file name. Save is the window&apos;s button.</extracomment>
        <translation>impossible d'enregistrer dans %1 : le nom %2 est réservé, le bouton Enregistrer de la fenêtre le refuse aussi ; donnez un autre nom.</translation>
    </message>
    <message>
        <source>cannot save to %1: it is a folder; give a file name.</source>
        <translation>impossible d'enregistrer dans %1 : c'est un dossier ; donnez un nom de fichier.</translation>
    </message>
    <message>
        <source>cannot save to %1: the folder %2 does not exist.</source>
        <translation>impossible d'enregistrer dans %1 : le dossier %2 n'existe pas.</translation>
    </message>
    <message>
        <source>cannot save to %1: %2.</source>
        <extracomment>%1 is the file the user gave, %2 why it cannot be written.</extracomment>
        <translation>impossible d'enregistrer dans %1 : %2.</translation>
    </message>
    <message>
        <source>there is no translation into %1; the languages are %2.</source>
        <extracomment>%1 is the language the user asked for, %2 the codes of the languages there are.</extracomment>
        <translation>il n'y a pas de traduction pour %1 ; les langues disponibles sont %2.</translation>
    </message>
    <message>
        <source>Sets up VEZ-470 customer displays without the window: finds them on the
serial ports, shows settings files (%1), downloads them into one or many
displays at once with a pass or fail for each, reads displays back and
verifies that they hold what a file holds. Makes settings files from
settings descriptions (JSON), and applies settings only to the displays
that hold others.</source>
        <extracomment>The help&apos;s first lines, of at most 80 characters. %1 is the file name ending .vfd.</extracomment>
        <translation>Configure les afficheurs clients VEZ-470 sans la fenêtre : les trouve sur les
ports série, affiche les fichiers de paramètres (%1), les envoie à un ou
plusieurs afficheurs à la fois avec un succès ou un échec pour chacun, relit
les afficheurs et vérifie qu'ils contiennent ce que contient un fichier. Crée
des fichiers de paramètres à partir de descriptions de paramètres (JSON), et
n'applique des paramètres qu'aux afficheurs qui en contiennent d'autres.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>The line settings of the display&apos;s current rate: baud rate, parity, data bits and stop bits (default %1); or %2 to try the display&apos;s rates as %3 does and use the one it answers at.</source>
        <extracomment>%1 is the line settings 9600,n,8,1, %2 the word auto, %3 the command find.</extracomment>
        <translation>Les paramètres de liaison du débit actuel de l'afficheur : débit en bauds, parité, bits de données et bits d'arrêt (par défaut %1) ; ou %2 pour essayer les débits de l'afficheur comme le fait %3 et utiliser celui auquel il répond.</translation>
    </message>
    <message>
        <source>The display&apos;s serial port; repeat it for several displays, which are set up at the same time (%1 reads one).</source>
        <extracomment>%1 is the command read-back.</extracomment>
        <translation>Le port série de l'afficheur ; à répéter pour plusieurs afficheurs, qui sont configurés en même temps (%1 en lit un seul).</translation>
    </message>
    <message>
        <source>After a successful download, read the display back and compare all 126 bytes.</source>
        <translation>Après un envoi réussi, relire l'afficheur et comparer les 126 octets.</translation>
    </message>
    <message>
        <source>Save the settings read back (%1) or made (%2) into the settings file %3; write the %4 into %3.</source>
        <extracomment>%1 and %2 are the commands read-back and make, %3 the word FILE of the syntax, %4 the command report.</extracomment>
        <translation>Enregistrer les paramètres relus (%1) ou créés (%2) dans le fichier de paramètres %3 ; écrire le rapport de %4 dans %3.</translation>
    </message>
    <message>
        <source>Print one JSON object per port (per listed port for %1; for %2 the settings description), for scripts.</source>
        <extracomment>%1 and %2 are the commands ports and show.</extracomment>
        <translation>Afficher un objet JSON par port (par port listé pour %1 ; pour %2, la description de paramètres), pour les scripts.</translation>
    </message>
    <message>
        <source>Set one field of the settings over those of the source (%1, %2); repeat it for more fields.</source>
        <extracomment>%1 and %2 are the commands make and apply.</extracomment>
        <translation>Définir un champ des paramètres par-dessus ceux de la source (%1, %2) ; à répéter pour d'autres champs.</translation>
    </message>
    <message>
        <source>The settings file whose settings a description changes (%1; by default the factory settings).</source>
        <extracomment>%1 is the command make.</extracomment>
        <translation>Le fichier de paramètres dont une description modifie les paramètres (%1 ; par défaut, les paramètres d'usine).</translation>
    </message>
    <message>
        <source>Read each display back and report what %1 would change; send nothing.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>Relire chaque afficheur et indiquer ce que changerait %1 ; ne rien envoyer.</translation>
    </message>
    <message>
        <source>Print each field that %1 changes (or would change), before and after.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>Afficher chaque champ que %1 modifie (ou modifierait), avant et après.</translation>
    </message>
    <message>
        <source>%1: try every serial port the system lists (asks first on a terminal).</source>
        <extracomment>%1 is the command find.</extracomment>
        <translation>%1 : essayer tous les ports série du système (demande d'abord confirmation sur un terminal).</translation>
    </message>
    <message>
        <source>%1: try the ports without asking, for scripts.</source>
        <extracomment>%1 is the command &quot;find --all&quot;.</extracomment>
        <translation>%1 : essayer les ports sans demander, pour les scripts.</translation>
    </message>
    <message>
        <source>Speak %1 (%2, %3, %4 or %5) instead of the language of the system; JSON keys and outcome names stay as they are.</source>
        <extracomment>%1 is the word LANG of the syntax, %2 to %5 the codes of the languages.</extracomment>
        <translation>Utiliser la langue %1 (%2, %3, %4 ou %5) au lieu de celle du système ; les clés JSON et les noms des résultats restent tels quels.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [%3] [options]</source>
        <extracomment>The help&apos;s usage line: %1 is the program, %2 and %3 the words COMMAND and FILE of the syntax; options are the options the help lists.</extracomment>
        <translation>Utilisation : %1 %2 [%3] [options]</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>aucune commande donnée.</translation>
    </message>
    <message>
        <source>unknown command %1.</source>
        <translation>commande %1 inconnue.</translation>
    </message>
    <message>
        <source>%1 takes no argument %2.</source>
        <extracomment>%1 is the command, %2 the argument it does not take.</extracomment>
        <translation>%1 ne prend pas d'argument %2.</translation>
    </message>
    <message>
        <source>%1 has no option %2.</source>
        <extracomment>%1 is the command, %2 the option it does not take, such as --output.</extracomment>
        <translation>%1 n'a pas d'option %2.</translation>
    </message>
    <message>
        <source>%1 needs a file name.</source>
        <extracomment>%1 is the option --output.</extracomment>
        <translation>%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>the line settings %1 are not understood: give the baud rate, parity, data bits and stop bits separated by commas, such as %2.</source>
        <extracomment>%1 is what the user gave, %2 an example of line settings, 9600,n,8,1.</extracomment>
        <translation>les paramètres de liaison %1 ne sont pas compris : donnez le débit en bauds, la parité, les bits de données et les bits d'arrêt séparés par des virgules, par exemple %2.</translation>
    </message>
    <message>
        <source>List the glyph library: the patterns that a
user-defined character can take for a letter or sign
(%1: as JSON).</source>
        <extracomment>%1 is the option --json.</extracomment>
        <translation>Lister la bibliothèque de glyphes : les motifs qu&apos;un
caractère personnalisé peut prendre pour une lettre ou
un signe (%1 : en JSON).</translation>
    </message>
    <message>
        <source>or %1: any characters, each shown
with a code of the character type or of a user-defined character</source>
        <extracomment>Continues the help of the two message fields. %1 is the JSON of a message in any characters, such as {&quot;text&quot;: &quot;Grüße aus Köln&quot;}.</extracomment>
        <translation>ou %1 : n&apos;importe quels caractères, chacun affiché
avec un code du jeu de caractères ou d&apos;un caractère personnalisé</translation>
    </message>
    <message>
        <source>or %1 (%2: a code neither message
uses), the pattern from &quot;%3&quot;</source>
        <extracomment>Continues the help of the user-defined characters: %1 is the JSON of one given by its glyph, %2 the code auto, %3 the command that lists the glyphs.</extracomment>
        <translation>ou %1 (%2 : un code qu&apos;aucun message
n&apos;utilise), le motif de &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT, %1) or SIGTERM (%2) stopped the work: every port was
closed and its lock file removed; what had not begun was not sent</source>
        <extracomment>An exit status; lines of at most 75 characters. %1 and %2 are the statuses 130 and 143.</extracomment>
        <translation>Ctrl+C (SIGINT, %1) ou SIGTERM (%2) a arrêté le travail : chaque port a
été fermé et son fichier de verrou supprimé ; ce qui n'avait pas
commencé n'a pas été envoyé</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a file (vez470 show FILE). In capitals.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a settings file or a settings description (vez470 make SOURCE --output FILE). In capitals.</extracomment>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a port (--port P). In capitals.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>FIELD=VALUE</source>
        <extracomment>In the help&apos;s syntax, what the user gives to --set: the name of a field of a settings description and its value (--set FIELD=VALUE). In capitals, keep the = sign.</extracomment>
        <translation>CHAMP=VALEUR</translation>
    </message>
    <message>
        <source>LANG</source>
        <extracomment>In the help&apos;s syntax, what the user gives: a language code (--language LANG). In capitals.</extracomment>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>FILE OFFSET</source>
        <translation>DÉCALAGE</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A command inside a sentence that holds quotation marks itself (--port &quot;Com 1&quot;): the quotation marks of the language around it, other than the &quot; that the command keeps.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <extracomment>In the help&apos;s syntax, what the user gives: line settings (--line SETTINGS, such as 9600,n,8,1). In capitals.</extracomment>
        <translation>PARAMÈTRES</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMMANDE</translation>
    </message>
    <message>
        <source>Tell for each port what find tells, what the display
holds, as a settings description, and the port&apos;s
stable name and USB identity; %1 for scripts. Only
reads.</source>
        <extracomment>%1 is the option --json.</extracomment>
        <translation>Indiquer pour chaque port ce qu'indique find, ce que
contient l'afficheur, en description de paramètres,
et le nom stable et l'identité USB du port ;
%1 pour les scripts. Ne fait que lire.</translation>
    </message>
    <message>
        <source>%1 keeps what a display holds in the fields that a description leaves out, but %2 is a settings file, which gives them all.</source>
        <extracomment>%1 is the option --merge, %2 the settings file the user gave.</extracomment>
        <translation>%1 garde ce que contient un afficheur dans les champs qu'une description omet, mais %2 est un fichier de paramètres, qui les donne tous.</translation>
    </message>
    <message>
        <source>%1 needs a folder.</source>
        <extracomment>%1 is the option --backup.</extracomment>
        <translation>%1 demande un dossier.</translation>
    </message>
    <message>
        <source>cannot save to %1: %2 reads its settings from there; give another name.</source>
        <extracomment>%1 is the file the user gave to write, %2 the command make.</extracomment>
        <translation>impossible d'enregistrer dans %1 : %2 y lit ses paramètres ; donnez un autre nom.</translation>
    </message>
    <message>
        <source>%1: the fields that the description leaves out keep what each display holds, instead of the factory settings.</source>
        <extracomment>%1 is the command apply.</extracomment>
        <translation>%1 : les champs que la description omet gardent ce que contient chaque afficheur, au lieu des paramètres d'usine.</translation>
    </message>
    <message>
        <source>%1: before a display is changed, keep the settings it held as a settings file in the folder %2, named after the port and the time.</source>
        <extracomment>%1 is the command apply, %2 the word DIR of the syntax.</extracomment>
        <translation>%1 : avant de modifier un afficheur, conserver les paramètres qu'il contenait dans un fichier de paramètres du dossier %2, nommé d'après le port et l'heure.</translation>
    </message>
    <message>
        <source>Write a report to attach to a request for help:
versions, the serial ports and what the port
doctor finds on each, serial-port groups,
ModemManager and brltty, and the last trace; into
%2, or the file that %1 names.</source>
        <extracomment>%1 is the option --output, %2 the file it writes by default.</extracomment>
        <translation>Écrire un rapport à joindre à une demande d'aide :
versions, ports série et ce que le diagnostic des
ports trouve sur chacun, groupes d'accès aux
ports série, ModemManager et brltty, et la dernière
trace ; dans %2, ou dans le fichier
que nomme %1.</translation>
    </message>
    <message>
        <source>Write every byte sent to and received from each display, with its time in milliseconds, each port&apos;s line settings and each transaction&apos;s outcome into %1 (JSON lines), to send with a request for help; %2 attaches the last one.</source>
        <extracomment>%1 is the word FILE of the syntax, %2 the command report.</extracomment>
        <translation>Enregistrer dans %1 (lignes JSON) chaque octet envoyé à chaque afficheur ou reçu de lui, horodaté à la milliseconde, ainsi que les paramètres de liaison de chaque port et le résultat de chaque opération, à joindre à une demande d'aide ; %2 joint la dernière trace.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Settings file %1</source>
        <extracomment>The first line of show, above the settings in plain words; %1 is the file.</extracomment>
        <translation>Fichier de paramètres %1</translation>
    </message>
    <message>
        <source>%1: the settings read back could not be saved to %2 (%3). Any file that was there is unchanged; choose another folder or name and read back again.</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be saved.</extracomment>
        <translation>%1: impossible d'enregistrer les paramètres relus dans %2 (%3). Le fichier qui s'y trouvait éventuellement est inchangé ; choisissez un autre dossier ou un autre nom et relisez l'afficheur.</translation>
    </message>
    <message>
        <source>Saved the display&apos;s settings to %1.</source>
        <translation>Paramètres de l'afficheur enregistrés dans %1.</translation>
    </message>
    <message>
        <source>No serial adapter is listed by the system.</source>
        <translation>Le système ne liste aucun adaptateur série.</translation>
    </message>
    <message>
        <source>%1 to %2 name the computer&apos;s built-in ports %3 to %4.</source>
        <extracomment>%1 and %2 are the names Com 1 and Com 8 of the window&apos;s list, %3 and %4 the system&apos;s names of the same ports, such as /dev/ttyS0 and /dev/ttyS7.</extracomment>
        <translation>%1 à %2 désignent les ports intégrés de l'ordinateur, %3 à %4.</translation>
    </message>
    <message>
        <source>%1: cannot write the trace to %2: %3. Nothing was sent.</source>
        <extracomment>%1 is the program, %2 the file given with --trace, %3 why it cannot be written.</extracomment>
        <translation>%1: impossible d'écrire la trace dans %2 : %3. Rien n'a été envoyé.</translation>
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
        <translation>n° de série %1</translation>
    </message>
</context>
<context>
    <name>DisplayInfo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Above the facts of one port: %1 is the port, %2 what tells it from others, such as &quot;FT232R USB UART (FTDI), USB 0403:6001, serial A50285BI, /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>at %1 a settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought in the search for the display.</extracomment>
        <translation>à %1, un enregistrement de paramètres</translation>
    </message>
    <message>
        <source>at %1 no answer</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought in the search for the display.</extracomment>
        <translation>à %1, pas de réponse</translation>
    </message>
    <message>
        <source>at %1 bytes without end, as no display sends them</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: bytes that kept coming.</extracomment>
        <translation>à %1, des octets sans fin, comme aucun afficheur n'en envoie</translation>
    </message>
    <message>
        <source>at %1 the port does not take this rate</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: the port refused that rate.</extracomment>
        <translation>à %1, le port n'accepte pas ce débit</translation>
    </message>
    <message>
        <source>found</source>
        <extracomment>The verdict of the search for the display on one port: a display answered.</extracomment>
        <translation>trouvé</translation>
    </message>
    <message>
        <source>no display</source>
        <extracomment>The verdict of the search for the display on one port: no display answered.</extracomment>
        <translation>pas d'afficheur</translation>
    </message>
    <message>
        <source>busy</source>
        <extracomment>The verdict of the search for the display on one port: another program holds it.</extracomment>
        <translation>occupé</translation>
    </message>
    <message>
        <source>cannot open</source>
        <extracomment>The verdict of the search for the display on one port: it would not open.</extracomment>
        <translation>ouverture impossible</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>The verdict of the search for the display on one port: it failed during the search.</extracomment>
        <translation>échec</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The verdict of the search for the display on one port: the user stopped the search.</extracomment>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>a display at %1, welcome message 1 &quot;%2&quot;</source>
        <extracomment>%1 is the line rate the display answered at (9600,n,8,1), %2 the text of its first welcome message.</extracomment>
        <translation>un afficheur à %1, message d'accueil 1 "%2"</translation>
    </message>
    <message>
        <source>The search was stopped before a display answered.</source>
        <translation>La recherche a été arrêtée avant qu'un afficheur ne réponde.</translation>
    </message>
    <message>
        <source>%1: opening the port</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).</extracomment>
        <translation>%1 : ouverture du port</translation>
    </message>
    <message>
        <source>%1: read request sent, waiting for an answer</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).</extracomment>
        <translation>%1 : requête de lecture envoyée, attente d'une réponse</translation>
    </message>
    <message>
        <source>%1: answer coming in (%2 of %3 bytes)</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1), %2 the bytes received so far of the %3 of a settings record.</extracomment>
        <translation>%1 : réception de la réponse (%2 sur %3 octets)</translation>
    </message>
    <message numerus="yes">
        <source>at %1 %n byte(s), fewer than the %2 of a settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: %n bytes where a settings record has %2 (127).</extracomment>
        <translation>
            <numerusform>à %1, %n octet, moins que les %2 d'un enregistrement de paramètres</numerusform>
            <numerusform>à %1, %n octets, moins que les %2 d'un enregistrement de paramètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at %1 %n byte(s) that are no settings record</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: %n bytes that are no settings record.</extracomment>
        <translation>
            <numerusform>à %1, %n octet qui n'est pas un enregistrement de paramètres</numerusform>
            <numerusform>à %1, %n octets qui ne forment pas un enregistrement de paramètres</numerusform>
        </translation>
    </message>
    <message>
        <source>at %1 a settings record, but not again when asked a second time</source>
        <extracomment>What one line rate (%1, such as 9600,n,8,1) brought: a settings record, but the same request sent again at once did not bring it again as promptly, as a display would.</extracomment>
        <translation>à %1, un enregistrement de paramètres, mais plus à la seconde requête</translation>
    </message>
    <message>
        <source>%1: waiting for a quiet line before the request</source>
        <extracomment>How far the search on one port has come; %1 is the line rate tried (9600,n,8,1). The line must be quiet before the read request is sent.</extracomment>
        <translation>%1 : attente d'une ligne silencieuse avant la requête</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <source>%1 sends the read request (the two bytes %2, which change nothing in a display) to these ports:</source>
        <extracomment>%1 is the command &quot;vez470 find --all&quot;, %2 the two bytes of the read request, &quot;27 238&quot;. The ports follow, one a line.</extracomment>
        <translation>%1 envoie la requête de lecture (les deux octets %2, qui ne changent rien dans un afficheur) à ces ports :</translation>
    </message>
    <message>
        <source>A device there that is no display (a receipt printer, a scanner, a modem) gets them too. Try these ports? %1</source>
        <extracomment>%1 is the answers, [y/N]: the user types y or yes (in every language) to try the ports.</extracomment>
        <translation>Un appareil qui n'est pas un afficheur (imprimante de tickets, scanner, modem) les reçoit aussi. Essayer ces ports ? %1</translation>
    </message>
    <message>
        <source>Talk to it with its port and line settings, for example: %1</source>
        <extracomment>%1 is a command such as &quot;vez470 read-back --port /dev/ttyUSB0 --line 19200,n,8,1&quot;.</extracomment>
        <translation>Pour communiquer avec un afficheur, donnez son port et ses paramètres de liaison, par exemple : %1</translation>
    </message>
    <message>
        <source>%1: %2 tries every serial port the system lists, and a device there that is no display may take the read request amiss, so it asks first; here is no terminal to ask on. Add %3 to try them all, or name the ports with %4.</source>
        <extracomment>%1 is the program, %2, %3 and %4 the options --all, --yes and --port.</extracomment>
        <translation>%1: %2 essaie tous les ports série du système, et un appareil qui n'est pas un afficheur peut mal réagir à la requête de lecture ; une confirmation est donc demandée d'abord, mais il n'y a pas ici de terminal pour la demander. Ajoutez %3 pour tous les essayer, ou nommez les ports avec %4.</translation>
    </message>
    <message>
        <source>The system lists no serial port: nothing to try. Plug the USB serial adapter in, or name the port with %1.</source>
        <extracomment>%1 is the option --port.</extracomment>
        <translation>Le système ne liste aucun port série : rien à essayer. Branchez l'adaptateur série USB, ou nommez le port avec %1.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Rien n'a été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>No display found on %n port(s). Check that the display is connected and switched on.</source>
        <extracomment>%n is the number of ports tried.</extracomment>
        <translation>
            <numerusform>Aucun afficheur trouvé sur %n port. Vérifiez que l'afficheur est branché et allumé.</numerusform>
            <numerusform>Aucun afficheur trouvé sur %n ports. Vérifiez que l'afficheur est branché et allumé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n display(s) on %1:</source>
        <extracomment>%n is the number of displays found, %1 the number of ports tried (&quot;3 ports&quot;). The displays follow, one a line.</extracomment>
        <translation>
            <numerusform>%n afficheur trouvé sur %1 :</numerusform>
            <numerusform>%n afficheurs trouvés sur %1 :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageCharset</name>
    <message>
        <source>a space</source>
        <translation>un espace</translation>
    </message>
    <message>
        <source>the letter %1</source>
        <translation>la lettre %1</translation>
    </message>
    <message>
        <source>the digit %1</source>
        <translation>le chiffre %1</translation>
    </message>
    <message>
        <source>the sign %1</source>
        <translation>le signe %1</translation>
    </message>
    <message>
        <source>code 00, no character</source>
        <translation>code 00, aucun caractère</translation>
    </message>
    <message>
        <source>control code %1</source>
        <translation>code de contrôle %1</translation>
    </message>
    <message>
        <source>%1, code %2</source>
        <translation>%1, code %2</translation>
    </message>
</context>
<context>
    <name>OutcomeMessages</name>
    <message>
        <source>Download O.K ! Please restart !</source>
        <extracomment>The display took the new settings and must be restarted to use them. The tool&apos;s long-standing terse wording, as customers know it: keep it as short.</extracomment>
        <translation>Envoi réussi ! Redémarrez l'afficheur !</translation>
    </message>
    <message>
        <source>IRC check error ! Please retry again !</source>
        <extracomment>The display answered the download&apos;s request wrongly (IRC: the check of its answer), so nothing was sent. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>Erreur de contrôle IRC ! Réessayez !</translation>
    </message>
    <message>
        <source>Download Fail ! Please retry again !</source>
        <extracomment>The display did not answer the download. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>L'afficheur ne répond pas ! Recommencez l'envoi !</translation>
    </message>
    <message>
        <source>Upload O.K!</source>
        <extracomment>The settings were read back from the display (&quot;upload&quot;: from the display to the computer). The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>Relecture réussie !</translation>
    </message>
    <message>
        <source>%1 can&apos;t be open !!</source>
        <extracomment>The display did not answer the read-back; %1 is the port as the user chose it (Com 1). The tool&apos;s long-standing terse wording: it says &quot;open&quot; where no answer came.</extracomment>
        <translation>L'afficheur sur %1 ne répond pas !</translation>
    </message>
    <message>
        <source>Receive Check bit Error !!</source>
        <extracomment>The display&apos;s answer to the read-back was short or wrong. The tool&apos;s long-standing terse wording: keep it as short.</extracomment>
        <translation>Erreur de contrôle à la réception !</translation>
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
        <translation>Le port s'est ouvert, mais aucun afficheur n'a répondu à la requête d'envoi à %1 dans les %2.</translation>
    </message>
    <message>
        <source>The port opened and something answered the download&apos;s request at %1, but not as the display does: the settings were not sent.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>Le port s'est ouvert et quelque chose a répondu à la requête d'envoi à %1, mais pas comme le fait l'afficheur : les paramètres n'ont pas été envoyés.</translation>
    </message>
    <message>
        <source>The port opened, but no display answered the read request at %1 within %2.</source>
        <extracomment>%1 is the line settings (9600,n,8,1), %2 a time (&quot;2 s&quot;).</extracomment>
        <translation>Le port s'est ouvert, mais aucun afficheur n'a répondu à la requête de lecture à %1 dans les %2.</translation>
    </message>
    <message>
        <source>The port opened, but the reply to the read request at %1 was too short for a settings record; nothing was changed.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>Le port s'est ouvert, mais la réponse à la requête de lecture à %1 était trop courte pour un enregistrement de paramètres ; rien n'a été modifié.</translation>
    </message>
    <message>
        <source>The port opened, but the reply to the read request at %1 did not begin as a settings record does; nothing was changed.</source>
        <extracomment>%1 is the line settings (9600,n,8,1).</extracomment>
        <translation>Le port s'est ouvert, mais la réponse à la requête de lecture à %1 ne commençait pas comme un enregistrement de paramètres ; rien n'a été modifié.</translation>
    </message>
    <message>
        <source>A display set to another line rate does not understand this one: try %1.</source>
        <extracomment>%1 is the option &quot;--line auto&quot;.</extracomment>
        <translation>Un afficheur réglé sur un autre débit ne comprend pas celui-ci : essayez %1.</translation>
    </message>
    <message>
        <source>The display answered at %1.</source>
        <extracomment>With --line auto: %1 is the line settings the display answered at (19200,n,8,1).</extracomment>
        <translation>L'afficheur a répondu à %1.</translation>
    </message>
    <message>
        <source>The port opened, but no display answered at any of its line rates.</source>
        <extracomment>With --line auto, when no rate brought an answer; what each rate brought follows.</extracomment>
        <translation>Le port s'est ouvert, mais aucun afficheur n'a répondu, quel que soit le débit essayé.</translation>
    </message>
    <message>
        <source>Check that the display is connected, switched on and on this port.</source>
        <translation>Vérifiez que l'afficheur est branché, allumé et sur ce port.</translation>
    </message>
</context>
<context>
    <name>PortBoard</name>
    <message>
        <source>%1 of %2 bytes</source>
        <extracomment>A port&apos;s live line: how far a download or read-back is (&quot;40 of 126 bytes&quot;).</extracomment>
        <translation>%1 sur %2 octets</translation>
    </message>
    <message>
        <source>opening the port</source>
        <extracomment>A port&apos;s live line.</extracomment>
        <translation>ouverture du port</translation>
    </message>
    <message>
        <source>download: waiting for the answer (%1)</source>
        <extracomment>A port&apos;s live line while the display answers a download&apos;s handshake: %1 is how far it is (&quot;10 of 10 bytes&quot;). download names the work, not the command.</extracomment>
        <translation>envoi : attente de la réponse (%1)</translation>
    </message>
    <message>
        <source>download: %1</source>
        <extracomment>A port&apos;s live line: %1 is how far the download is.</extracomment>
        <translation>envoi : %1</translation>
    </message>
    <message>
        <source>downloaded; a second&apos;s pause before the read-back</source>
        <extracomment>A port&apos;s live line.</extracomment>
        <translation>envoyé ; une seconde de pause avant la relecture</translation>
    </message>
    <message>
        <source>read-back: waiting for the answer (%1)</source>
        <extracomment>A port&apos;s live line while the display answers a read request: %1 is how far it is (&quot;2 of 2 bytes&quot;). read-back names the work, not the command.</extracomment>
        <translation>relecture : attente de la réponse (%1)</translation>
    </message>
    <message>
        <source>read-back: %1</source>
        <extracomment>A port&apos;s live line: %1 is how far the read-back is.</extracomment>
        <translation>relecture : %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <extracomment>A port&apos;s verdict, before its message: apply found the settings already there.</extracomment>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>changed</source>
        <extracomment>A port&apos;s verdict, before its message: apply wrote the settings.</extracomment>
        <translation>modifié</translation>
    </message>
    <message>
        <source>would change</source>
        <extracomment>A port&apos;s verdict, before its message: apply --check found other settings.</extracomment>
        <translation>à modifier</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <extracomment>A port&apos;s verdict, before its message: the display holds other bytes than the file.</extracomment>
        <translation>DIFFÉRENT</translation>
    </message>
    <message>
        <source>ok</source>
        <extracomment>A port&apos;s verdict, before its message. A port&apos;s verdict, before its message.</extracomment>
        <translation>ok</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A port&apos;s verdict, before its message.</extracomment>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>waiting to start</source>
        <extracomment>A port&apos;s live line before its work begins.</extracomment>
        <translation>en attente de démarrage</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>A port&apos;s verdict, before its message: Ctrl-C stopped the run first.</extracomment>
        <translation>arrêté</translation>
    </message>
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
            <numerusform>Résumé sur %n port : %1 succès.</numerusform>
            <numerusform>Résumé sur %n ports : %1 succès.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary: %1 of %n port(s) succeeded, %2 failed:</source>
        <extracomment>%n is the number of ports, %1 how many of them succeeded, %2 how many failed. The ports that failed follow.</extracomment>
        <translation>
            <numerusform>Résumé sur %n port : %1 succès, %2 en échec :</numerusform>
            <numerusform>Résumé sur %n ports : %1 succès, %2 en échec :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 more: %2 done, %3 running</source>
        <extracomment>The live board&apos;s last line when the terminal has no rows for every port: %1 ports more, of which %2 have ended and %3 are at work.</extracomment>
        <translation>encore %1 (terminés : %2, en cours : %3)</translation>
    </message>
    <message>
        <source>finding the line rate: %1</source>
        <extracomment>A port&apos;s live line while --line auto tries the display&apos;s line rates: %1 is how far it has come, such as &quot;9600,n,8,1: read request sent, waiting for an answer&quot;.</extracomment>
        <translation>recherche du débit : %1</translation>
    </message>
    <message>
        <source>%1 more: %2 done, %3 running, %4 waiting</source>
        <extracomment>The live board&apos;s last line when the terminal has no rows for every port: %1 ports more, of which %2 have ended, %3 are at work and %4 have not begun yet.</extracomment>
        <translation>encore %1 (terminés : %2, en cours : %3, en attente : %4)</translation>
    </message>
</context>
<context>
    <name>PortError</name>
    <message>
        <source>Check the port given with %1: &quot;%2&quot; lists the serial ports there are, or give the COM port of your USB serial adapter, such as %3 (%4).</source>
        <extracomment>%1 is the option --port, %2 the command &quot;vez470 ports&quot;, %3 a COM port such as COM3, %4 where Windows shows it.</extracomment>
        <translation>Vérifiez le port donné avec %1 : "%2" liste les ports série présents ; ou donnez le port COM de votre adaptateur série USB, par exemple %3 (%4).</translation>
    </message>
    <message>
        <source>Check the port given with %1: &quot;%2&quot; lists the serial ports there are, or give the device name of your USB serial adapter, such as %3.</source>
        <extracomment>%1 is the option --port, %2 the command &quot;vez470 ports&quot;, %3 a device such as /dev/ttyUSB0.</extracomment>
        <translation>Vérifiez le port donné avec %1 : "%2" liste les ports série présents ; ou donnez le nom de périphérique de votre adaptateur série USB, par exemple %3.</translation>
    </message>
    <message>
        <source>Check the port chosen in the Com Port Select box, or type the COM port of your USB serial adapter there, such as %1 (%2).</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list. %1 is a COM port such as COM3, %2 where Windows shows it.</extracomment>
        <translation>Vérifiez le port choisi dans la liste Port COM, ou tapez-y le port COM de votre adaptateur série USB, par exemple %1 (%2).</translation>
    </message>
    <message>
        <source>Check the port chosen in the Com Port Select box, or type the device name of your USB serial adapter there, such as %1.</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list. %1 is a device such as /dev/ttyUSB0.</extracomment>
        <translation>Vérifiez le port choisi dans la liste Port COM, ou tapez-y le nom de périphérique de votre adaptateur série USB, par exemple %1.</translation>
    </message>
    <message>
        <source>(The system reported: %1.)</source>
        <extracomment>%1 is the serial driver&apos;s own description of the error.</extracomment>
        <translation>(Le système a signalé : %1.)</translation>
    </message>
    <message>
        <source>No USB serial adapter is plugged in now.</source>
        <translation>Aucun adaptateur série USB n'est branché pour le moment.</translation>
    </message>
    <message>
        <source>Serial ports there are now: %1.</source>
        <extracomment>%1 lists the devices, separated by commas.</extracomment>
        <translation>Ports série présents : %1.</translation>
    </message>
    <message>
        <source>The serial port %1 is held by %2 (process %3), which probes USB serial adapters for modems.</source>
        <extracomment>%2 is ModemManager, %3 its process id.</extracomment>
        <translation>Le port série %1 est occupé par %2 (processus %3), qui sonde les adaptateurs série USB à la recherche de modems.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use, most likely by %2, which is running and probes USB serial adapters for modems for some seconds after they are plugged in.</source>
        <extracomment>%2 is ModemManager.</extracomment>
        <translation>Le port série %1 est occupé, très probablement par %2, qui est en cours d'exécution et sonde les adaptateurs série USB à la recherche de modems pendant quelques secondes après leur branchement.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is not there: it seems to be unplugged. Plug it in, or give another port with %2 (&quot;%3&quot; lists them).</source>
        <extracomment>%2 is the option --port, %3 the command &quot;vez470 ports&quot;.</extracomment>
        <translation>L'adaptateur série USB %1 est absent : il semble débranché. Branchez-le, ou donnez un autre port avec %2 ("%3" les liste).</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is not there: it seems to be unplugged. Plug it in, or choose another port in the Com Port Select box.</source>
        <extracomment>&quot;Com Port Select&quot; is the caption of the window&apos;s port list.</extracomment>
        <translation>L'adaptateur série USB %1 est absent : il semble débranché. Branchez-le, ou choisissez un autre port dans la liste Port COM.</translation>
    </message>
    <message>
        <source>&lt;application id&gt;</source>
        <extracomment>Stands in for the Flatpak application id in a command to run.</extracomment>
        <translation>&lt;identifiant de l'application&gt;</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be used from inside the %2 sandbox this program runs in. Allow it to use devices: run &quot;%3&quot;, then start the program again.</source>
        <extracomment>%2 is Flatpak, %3 a command to run.</extracomment>
        <translation>Le port série %1 n'est pas utilisable depuis le bac à sable %2 dans lequel ce programme s'exécute. Autorisez-le à utiliser les périphériques : lancez "%3", puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be used from inside the %2 sandbox this program runs in. Allow it to use USB serial adapters: run &quot;%3&quot;, then start the program again.</source>
        <extracomment>%2 is Snap, %3 a command to run.</extracomment>
        <translation>Le port série %1 n'est pas utilisable depuis le bac à sable %2 dans lequel ce programme s'exécute. Autorisez-le à utiliser les adaptateurs série USB : lancez "%3", puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>The serial port %1 is not there. This program runs in a container, which sees only the devices passed in to it: plug the adapter in, and start the container with &quot;%2&quot;.</source>
        <extracomment>%2 is an option of the container&apos;s start command, such as --device=/dev/ttyUSB0.</extracomment>
        <translation>Le port série %1 est absent. Ce programme s'exécute dans un conteneur, qui ne voit que les périphériques qui lui sont transmis : branchez l'adaptateur et démarrez le conteneur avec "%2".</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1: it belongs to the group %2 (%3), and your user %4 is not a member of it. Run &quot;%5&quot;, then log out and in again.</source>
        <extracomment>%2 is the device&apos;s group, %3 its access rights as ls shows them (crw-rw----), %4 the user&apos;s login name, %5 a command to run.</extracomment>
        <translation>Vous n'avez pas le droit d'utiliser le port série %1 : il appartient au groupe %2 (%3), et votre utilisateur %4 n'en est pas membre. Lancez "%5", puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1 yet: your user %2 was added to its group %3 after this login session began. Log out and in again (or restart the computer), then try again.</source>
        <extracomment>%2 is the user&apos;s login name, %3 the device&apos;s group.</extracomment>
        <translation>Vous n'avez pas encore le droit d'utiliser le port série %1 : votre utilisateur %2 a été ajouté à son groupe %3 après l'ouverture de cette session. Fermez la session et rouvrez-la (ou redémarrez l'ordinateur), puis réessayez.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1: it belongs to %2:%3 (%4), which gives no group the right to use it. Ask the administrator for a udev rule such as %5 in %6, then plug the adapter in again.</source>
        <extracomment>%2:%3 are the device&apos;s owning user and group, %4 its access rights as ls shows them (crw-------), %5 a udev rule, %6 the folder of udev rules.</extracomment>
        <translation>Vous n'avez pas le droit d'utiliser le port série %1 : il appartient à %2:%3 (%4), ce qui ne donne ce droit à aucun groupe. Demandez à l'administrateur une règle udev telle que %5 dans %6, puis rebranchez l'adaptateur.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1, although your user %2 is a member of its group %3 (%4): something else refuses it, such as an access control list or a security module.</source>
        <extracomment>%2 is the user&apos;s login name, %3 the device&apos;s group, %4 its access rights as ls shows them (crw-rw----).</extracomment>
        <translation>Vous n'avez pas le droit d'utiliser le port série %1, bien que votre utilisateur %2 soit membre de son groupe %3 (%4) : autre chose le refuse, par exemple une liste de contrôle d'accès ou un module de sécurité.</translation>
    </message>
    <message>
        <source>Ask the computer&apos;s administrator for access to the port.</source>
        <translation>Demandez l'accès au port à l'administrateur de l'ordinateur.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program: %2 (process %3) holds it. Close that program and try again.</source>
        <extracomment>%2 is the name of the program, %3 its process id.</extracomment>
        <translation>Le port série %1 est utilisé par un autre programme : %2 (processus %3) l'occupe. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>To make it leave this adapter alone, put the line %1 into %2, run &quot;%3&quot;, then plug the adapter in again.</source>
        <extracomment>%1 is a udev rule, %2 the file for it, %3 a command to run.</extracomment>
        <translation>Pour qu'il laisse cet adaptateur tranquille, mettez la ligne %1 dans %2, lancez "%3", puis rebranchez l'adaptateur.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1%2 is claimed by %3, the braille display service, which takes adapters of this kind for itself. If no braille display is used on this computer, run &quot;%4&quot; and &quot;%5&quot; (or remove the %6 package), then plug the adapter in again.</source>
        <extracomment>%2 is empty or the adapter&apos;s USB ids in brackets, with a blank before them: &quot; (USB 1a86:7523)&quot;. %3 is brltty, %4 and %5 commands to run, %6 the package.</extracomment>
        <translation>L'adaptateur série USB %1%2 est accaparé par %3, le service des plages braille, qui s'approprie les adaptateurs de ce type. Si aucune plage braille n'est utilisée sur cet ordinateur, lancez "%4" et "%5" (ou supprimez le paquet %6), puis rebranchez l'adaptateur.</translation>
    </message>
    <message>
        <source>No serial port is chosen.</source>
        <translation>Aucun port série n'est choisi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port.</source>
        <extracomment>%1 is the port as the user gave it.</extracomment>
        <translation>"%1" n'est pas un port série.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port. Choose %2 to %3 in the Com Port Select box, or type the COM port of your USB serial adapter there, such as %4 (%5).</source>
        <extracomment>%1 is the port as the user typed it; %2 and %3 are entries of the window&apos;s port list (Com 1, Com 8); &quot;Com Port Select&quot; is the caption of that list. %4 is a COM port such as COM3, %5 where Windows shows it.</extracomment>
        <translation>"%1" n'est pas un port série. Choisissez %2 à %3 dans la liste Port COM, ou tapez-y le port COM de votre adaptateur série USB, par exemple %4 (%5).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a serial port. Choose %2 to %3 in the Com Port Select box, or type the device name of your USB serial adapter there, such as %4.</source>
        <extracomment>%1 is the port as the user typed it; %2 and %3 are entries of the window&apos;s port list (Com 1, Com 8); &quot;Com Port Select&quot; is the caption of that list. %4 is a device such as /dev/ttyUSB0.</extracomment>
        <translation>"%1" n'est pas un port série. Choisissez %2 à %3 dans la liste Port COM, ou tapez-y le nom de périphérique de votre adaptateur série USB, par exemple %4.</translation>
    </message>
    <message>
        <source>The line settings &quot;%1&quot; are not understood. Type the baud rate, parity, data bits and stop bits separated by commas, for example &quot;%2&quot;.</source>
        <extracomment>%1 is the line settings as the user typed them, %2 an example of them.</extracomment>
        <translation>Les paramètres de liaison "%1" ne sont pas compris. Tapez le débit en bauds, la parité, les bits de données et les bits d'arrêt séparés par des virgules, par exemple "%2".</translation>
    </message>
    <message>
        <source>The serial port %1 does not exist on this computer.</source>
        <translation>Le port série %1 n'existe pas sur cet ordinateur.</translation>
    </message>
    <message>
        <source>If it is a USB adapter, it must be plugged in.</source>
        <translation>S'il s'agit d'un adaptateur USB, il doit être branché.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program. Close the other program, for example a terminal program, and try again.</source>
        <translation>Le port série %1 est utilisé par un autre programme. Fermez l'autre programme, par exemple un programme de terminal, et réessayez.</translation>
    </message>
    <message>
        <source>%1 may also hold a USB serial adapter: stop it, or tell it to leave the adapter alone.</source>
        <extracomment>%1 is ModemManager.</extracomment>
        <translation>%1 peut aussi occuper un adaptateur série USB : arrêtez-le, ou indiquez-lui de laisser l'adaptateur tranquille.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1. Your user must be a member of the %2 group: run &quot;%3&quot;, then log out and in again.</source>
        <extracomment>%2 is the group of serial devices (dialout), %3 a command to run.</extracomment>
        <translation>Vous n'avez pas le droit d'utiliser le port série %1. Votre utilisateur doit être membre du groupe %2 : lancez "%3", puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>You are not allowed to use the serial port %1. Ask the computer&apos;s administrator for access to it.</source>
        <translation>Vous n'avez pas le droit d'utiliser le port série %1. Demandez-en l'accès à l'administrateur de l'ordinateur.</translation>
    </message>
    <message>
        <source>The serial port %1 does not accept the line settings &quot;%2&quot;. Choose settings that the port supports, such as &quot;%3&quot;.</source>
        <extracomment>%2 is the line settings as the user chose them, %3 an example of them.</extracomment>
        <translation>Le port série %1 n'accepte pas les paramètres de liaison "%2". Choisissez des paramètres que le port prend en charge, par exemple "%3".</translation>
    </message>
    <message>
        <source>The serial port %1 could not be opened.</source>
        <translation>Impossible d'ouvrir le port série %1.</translation>
    </message>
    <message>
        <source>Check the port and the adapter, and try again.</source>
        <translation>Vérifiez le port et l'adaptateur, puis réessayez.</translation>
    </message>
    <message>
        <source>The serial port %1 could not send within a second, so the transfer was stopped. Check the cable and that the display is switched on, then try again.</source>
        <translation>Le port série %1 n'a pas pu envoyer en une seconde, le transfert a donc été arrêté. Vérifiez le câble et que l'afficheur est allumé, puis réessayez.</translation>
    </message>
    <message>
        <source>The connection on the serial port %1 was lost during the transfer. Check the cable, the USB adapter and the display&apos;s power, then try again.</source>
        <translation>La connexion sur le port série %1 a été perdue pendant le transfert. Vérifiez le câble, l'adaptateur USB et l'alimentation de l'afficheur, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 is no device but a file or a folder: it is not a serial port.</source>
        <extracomment>%1 is the device the user chose.</extracomment>
        <translation>%1 n'est pas un périphérique mais un fichier ou un dossier : ce n'est pas un port série.</translation>
    </message>
    <message>
        <source>%1 is a device of another kind, not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/null.</extracomment>
        <translation>%1 est un périphérique d'un autre type, pas un port série.</translation>
    </message>
    <message>
        <source>%1 is the computer&apos;s console, not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/console or /dev/tty1.</extracomment>
        <translation>%1 est la console de l'ordinateur, pas un port série.</translation>
    </message>
    <message>
        <source>%1 stands for the terminal of whichever program opens it, not for a serial port.</source>
        <extracomment>%1 is the device /dev/tty.</extracomment>
        <translation>%1 désigne le terminal du programme qui l'ouvre, pas un port série.</translation>
    </message>
    <message>
        <source>%1 makes and controls pseudo-terminals; it is not a serial port.</source>
        <extracomment>%1 is the device the user chose, such as /dev/ptmx.</extracomment>
        <translation>%1 crée et contrôle les pseudo-terminaux ; ce n'est pas un port série.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a named pipe (FIFO), which would have made this program wait for ever.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Le port série %1 n'a pas été ouvert : à l'emplacement de son fichier de verrou, %2, se trouve un tube nommé (FIFO), qui aurait fait attendre ce programme indéfiniment.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a symbolic link, which may lead to something that never ends.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Le port série %1 n'a pas été ouvert : à l'emplacement de son fichier de verrou, %2, se trouve un lien symbolique, qui peut mener à quelque chose qui ne finit jamais.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a folder.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Le port série %1 n'a pas été ouvert : à l'emplacement de son fichier de verrou, %2, se trouve un dossier.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a device or a socket.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Le port série %1 n'a pas été ouvert : à l'emplacement de son fichier de verrou, %2, se trouve un périphérique ou un socket.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a file far larger than any lock file.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Le port série %1 n'a pas été ouvert : à l'emplacement de son fichier de verrou, %2, se trouve un fichier bien plus grand que tout fichier de verrou.</translation>
    </message>
    <message>
        <source>The serial port %1 was not opened: where its lock file belongs, %2, there is a file that you may not read.</source>
        <extracomment>%1 is the serial port, %2 the path of its lock file.</extracomment>
        <translation>Le port série %1 n'a pas été ouvert : à l'emplacement de son fichier de verrou, %2, se trouve un fichier que vous n'avez pas le droit de lire.</translation>
    </message>
    <message>
        <source>It may have been put there to block serial programs: remove it with &quot;%1&quot;, then try again.</source>
        <extracomment>%1 is a command to run.</extracomment>
        <translation>Il a peut-être été placé là pour bloquer les programmes de communication série : supprimez-le avec "%1", puis réessayez.</translation>
    </message>
    <message>
        <source>The serial port %1 was not used: the work was stopped first.</source>
        <extracomment>The user stopped the work (Ctrl-C) while the port was being opened.</extracomment>
        <translation>Le port série %1 n'a pas été utilisé : le travail a été arrêté avant.</translation>
    </message>
</context>
<context>
    <name>PortName</name>
    <message>
        <source>Device Manager lists it under Ports (COM &amp; LPT)</source>
        <extracomment>Where Windows shows a USB serial adapter&apos;s COM port. &quot;Device Manager&quot; and &quot;Ports (COM &amp; LPT)&quot; are Windows&apos;s own names: use the names that Windows shows in this language.</extracomment>
        <translation>le Gestionnaire de périphériques l'affiche sous Ports (COM et LPT)</translation>
    </message>
</context>
<context>
    <name>PortRun</name>
    <message>
        <source>The read-back to verify it failed: %1</source>
        <extracomment>After the download&apos;s message: %1 is why the read-back failed.</extracomment>
        <translation>La relecture de vérification a échoué : %1</translation>
    </message>
    <message>
        <source>The display holds the file&apos;s %1 bytes exactly.</source>
        <extracomment>After the window&apos;s message for a read-back: %1 is the number of bytes, 126.</extracomment>
        <translation>L'afficheur contient exactement les %1 octets du fichier.</translation>
    </message>
    <message>
        <source>%1 The display holds the file&apos;s %2 bytes already; nothing was sent.</source>
        <extracomment>%1 is the window&apos;s message after a read-back, Upload O.K!; %2 the number of bytes, 126.</extracomment>
        <translation>%1 L'afficheur contient déjà les %2 octets du fichier ; rien n'a été envoyé.</translation>
    </message>
    <message>
        <source>%1 The display holds other settings; %2 would change %3. Nothing was sent.</source>
        <extracomment>%1 is the window&apos;s message after a read-back, Upload O.K!; %2 the command apply, %3 the names of the settings description&apos;s fields, such as character-type.</extracomment>
        <translation>%1 L'afficheur contient d'autres paramètres ; %2 changerait %3. Rien n'a été envoyé.</translation>
    </message>
    <message>
        <source>Changed: %1.</source>
        <extracomment>At the end of apply&apos;s message: %1 is the names of the settings description&apos;s fields that apply changed, such as character-type.</extracomment>
        <translation>Champs modifiés : %1.</translation>
    </message>
    <message>
        <source>Stopped before this port was done; nothing more was sent to it.</source>
        <extracomment>A port&apos;s outcome when Ctrl-C (or SIGTERM) stopped the run.</extracomment>
        <translation>Arrêté avant la fin sur ce port ; rien de plus ne lui a été envoyé.</translation>
    </message>
    <message>
        <source>%1 also tries the display&apos;s other line rate.</source>
        <extracomment>After a message that the display did not answer: %1 is a command in quotation marks, such as &quot;vez470 find --port /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 essaie aussi l'autre débit de l'afficheur.</translation>
    </message>
    <message numerus="yes">
        <source>The display differs from the file in %n byte(s).</source>
        <extracomment>After the window&apos;s message for a read-back: %n is the number of bytes that differ.</extracomment>
        <translation>
            <numerusform>L'afficheur diffère du fichier sur %n octet.</numerusform>
            <numerusform>L'afficheur diffère du fichier sur %n octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings that the display holds could not be kept in %1 (%2), so nothing was sent.</source>
        <extracomment>%1 is the folder of the backups, %2 why the file could not be written there.</extracomment>
        <translation>Les paramètres que contient l'afficheur n'ont pas pu être sauvegardés dans %1 (%2) ; rien n'a donc été envoyé.</translation>
    </message>
    <message>
        <source>What it held before is kept in %1; %2 puts it back.</source>
        <extracomment>At the end of apply&apos;s message: %1 is the settings file that keeps what the display held before, %2 the command that puts it back. %2 comes with its quotation marks.</extracomment>
        <translation>Ses paramètres précédents sont conservés dans %1 ; %2 les rétablit.</translation>
    </message>
</context>
<context>
    <name>PreviewCells</name>
    <message>
        <source>User Defined Character %1</source>
        <translation>Caractère personnalisé %1</translation>
    </message>
    <message>
        <source>Position %1 (line %2, column %3)</source>
        <translation>Position %1 (ligne %2, colonne %3)</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>, code %1: </source>
        <translation>, code %1 : </translation>
    </message>
    <message>
        <source>%1 chooses a whole code page; codes 20 to 7E are assumed to look as in USA/Europe.</source>
        <translation>%1 choisit une page de codes entière ; les codes 20 à 7E sont supposés identiques à USA/Europe.</translation>
    </message>
    <message>
        <source>%1, a national character of %2 (USA/Europe shows %3 here)</source>
        <translation>%1, caractère national de %2 (USA/Europe affiche %3 ici)</translation>
    </message>
    <message>
        <source>not shown: what the display draws for this code depends on its character table</source>
        <translation>non affiché : ce que l'afficheur dessine pour ce code dépend de sa table de caractères</translation>
    </message>
    <message>
        <source>[not shown: %1]</source>
        <translation>[non affiché : %1]</translation>
    </message>
    <message>
        <source>type its code, then press %1</source>
        <translation>tapez son code, puis appuyez sur %1</translation>
    </message>
    <message>
        <source>press %1</source>
        <translation>appuyez sur %1</translation>
    </message>
    <message>
        <source>%1 is not stored yet: %2</source>
        <translation>%1 n'est pas encore mémorisé : %2</translation>
    </message>
    <message>
        <source>%1, which shows %2</source>
        <extracomment>A user-defined character whose dots draw a known character: %1 is the slot&apos;s caption (&quot;User Defined Character 2&quot;), %2 the character.</extracomment>
        <translation>%1, qui affiche %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1 and %2 are the buttons &lt;&lt; and &gt;&gt;, or their names for a screen reader.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>RecordReport</name>
    <message>
        <source>display baud rate</source>
        <extracomment>The name of a setting, as show and the differences of a read-back write it; show writes it with a capital letter.</extracomment>
        <translation>débit de l'afficheur</translation>
    </message>
    <message>
        <source>character type</source>
        <extracomment>The name of a setting (the display&apos;s character set).</extracomment>
        <translation>jeu de caractères</translation>
    </message>
    <message>
        <source>command mode</source>
        <extracomment>The name of a setting (the commands the display understands).</extracomment>
        <translation>mode de commande</translation>
    </message>
    <message>
        <source>passthru mode</source>
        <extracomment>The name of a setting (what the display passes on to a device behind it).</extracomment>
        <translation>mode passthru</translation>
    </message>
    <message>
        <source>welcome message 1</source>
        <extracomment>The name of the display&apos;s first welcome text, as show and the differences write it.</extracomment>
        <translation>message d'accueil 1</translation>
    </message>
    <message>
        <source>welcome message 2</source>
        <extracomment>The name of the display&apos;s second welcome text, as show and the differences write it.</extracomment>
        <translation>message d'accueil 2</translation>
    </message>
    <message>
        <source>%1 (no entry of its list)</source>
        <extracomment>A setting&apos;s value that is no entry of the setting&apos;s list: %1 is the number.</extracomment>
        <translation>%1 (hors de sa liste)</translation>
    </message>
    <message>
        <source>%1, position %2</source>
        <extracomment>A byte of a welcome message: %1 is the message (&quot;welcome message 1&quot;), %2 the position of the character in it, from 1.</extracomment>
        <translation>%1, position %2</translation>
    </message>
    <message>
        <source>user-defined character %1, code</source>
        <extracomment>The byte that holds the code of user-defined character %1 (1 to 9).</extracomment>
        <translation>caractère personnalisé %1, code</translation>
    </message>
    <message>
        <source>user-defined character %1, column %2</source>
        <extracomment>A byte of the picture of user-defined character %1 (1 to 9): its column %2 of dots.</extracomment>
        <translation>caractère personnalisé %1, colonne %2</translation>
    </message>
    <message>
        <source>reserved byte at file offset %1</source>
        <extracomment>A byte that the display does not use: %1 is its place in a settings file, from 0.</extracomment>
        <translation>octet réservé au décalage %1 du fichier</translation>
    </message>
    <message>
        <source>User-defined characters: none has a code.</source>
        <translation>Caractères personnalisés : aucun n'a de code.</translation>
    </message>
    <message>
        <source>User-defined characters (slot: code):</source>
        <extracomment>Above the pictures of the user-defined characters, each headed &quot;3: 41 &apos;A&apos;&quot;.</extracomment>
        <translation>Caractères personnalisés (emplacement : code) :</translation>
    </message>
    <message>
        <source>offset %1: %2</source>
        <extracomment>A reserved byte that is not zero: %1 is its place in a settings file, %2 its value in hex.</extracomment>
        <translation>décalage %1 : %2</translation>
    </message>
    <message>
        <source>Reserved bytes: all zero.</source>
        <translation>Octets réservés : tous nuls.</translation>
    </message>
    <message>
        <source>Reserved bytes that are not zero (file offset: value): %1</source>
        <extracomment>%1 is the reserved bytes, such as &quot;offset 125: 7F, offset 126: 01&quot;.</extracomment>
        <translation>Octets réservés non nuls (décalage dans le fichier : valeur) : %1</translation>
    </message>
    <message>
        <source>%1: file %2, display %3</source>
        <extracomment>A byte in which the display differs from the file: %1 is where it is (&quot;welcome message 1, position 5&quot;), %2 the file&apos;s value and %3 the display&apos;s (&quot;41 &apos;A&apos;&quot;).</extracomment>
        <translation>%1 : fichier %2, afficheur %3</translation>
    </message>
    <message>
        <source>its %1 is %2, which is no entry of its list (0 to %3)</source>
        <extracomment>Why a file is no settings file: %1 is a setting (&quot;character type&quot;), %2 its value, %3 the last position of its list.</extracomment>
        <translation>le paramètre « %1 » vaut %2, hors de sa liste (0 à %3)</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>the port is not open</source>
        <extracomment>Stands in for the serial driver&apos;s own words about a failure, where the driver gave none: a byte was to be sent on a port that is not open.</extracomment>
        <translation>le port n'est pas ouvert</translation>
    </message>
</context>
<context>
    <name>SettingsDescription</name>
    <message>
        <source>it holds %1 characters, but its line holds 20</source>
        <extracomment>Why welcome message 1 is refused: it is longer than the display&apos;s line.</extracomment>
        <translation>il contient %1 caractères, mais sa ligne en contient 20</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but its line holds 20</source>
        <extracomment>Why welcome message 1, given as hex, is refused: it is longer than the display&apos;s line.</extracomment>
        <translation>il contient %1 octets, mais sa ligne en contient 20</translation>
    </message>
    <message>
        <source>it holds %1 characters, but its two lines hold 40</source>
        <extracomment>Why welcome message 2 is refused: it is longer than the display&apos;s two lines.</extracomment>
        <translation>il contient %1 caractères, mais ses deux lignes en contiennent 40</translation>
    </message>
    <message>
        <source>it holds %1 bytes, but its two lines hold 40</source>
        <extracomment>Why welcome message 2, given as hex, is refused: it is longer than the display&apos;s two lines.</extracomment>
        <translation>il contient %1 octets, mais ses deux lignes en contiennent 40</translation>
    </message>
    <message>
        <source>wants text, such as %1</source>
        <extracomment>Why a field is refused: it must be a JSON string. %1 is an example value.</extracomment>
        <translation>attend du texte, par exemple %1</translation>
    </message>
    <message>
        <source>wants an entry of its list as text, such as &quot;%1&quot;, or its position, 0 to %2</source>
        <extracomment>Why a list field is refused: %1 is an entry of its list (kept in English), %2 the last position.</extracomment>
        <translation>attend une entrée de sa liste sous forme de texte, par exemple "%1", ou sa position, de 0 à %2</translation>
    </message>
    <message>
        <source>%1 is no entry of its list; give one of %2, or a position, 0 to %3</source>
        <extracomment>Why a list field is refused: %1 is the value given, %2 the list&apos;s entries (kept in English), %3 the last position.</extracomment>
        <translation>%1 n'est pas une entrée de sa liste ; donnez l'une des entrées %2, ou une position, de 0 à %3</translation>
    </message>
    <message>
        <source>the character %1 at position %2 is not in the message character set, Latin-1 (control codes as \u00XX)</source>
        <extracomment>Why a welcome message is refused: %1 is the character, such as &quot;€&quot; (U+20AC), %2 its position in the message. The escape after &quot;control codes as&quot; is how a description writes a control code: keep it as it is.</extracomment>
        <translation>le caractère %1 à la position %2 n'est pas dans le jeu de caractères des messages, Latin-1 (codes de contrôle en \u00XX)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not hex: give each byte as two hex digits, 00 to FF</source>
        <extracomment>Why a welcome message given as hex is refused; %1 is the value given.</extracomment>
        <translation>"%1" n'est pas de l'hexadécimal : donnez chaque octet en deux chiffres hexadécimaux, de 00 à FF</translation>
    </message>
    <message>
        <source>it has an odd number of hex digits (%1): give two for each byte</source>
        <extracomment>Why a welcome message given as hex is refused; %1 is the number of hex digits.</extracomment>
        <translation>il a un nombre impair de chiffres hexadécimaux (%1) : donnez-en deux par octet</translation>
    </message>
    <message>
        <source>wants the character code as two hex digits, 20 to 7E, such as &quot;41&quot;</source>
        <extracomment>Why the code of a user-defined character is refused: it must be a JSON string of two hex digits.</extracomment>
        <translation>attend le code du caractère en deux chiffres hexadécimaux, de 20 à 7E, par exemple "41"</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not hex: give two hex digits, 20 to 7E</source>
        <extracomment>Why the code of a user-defined character is refused; %1 is the value given.</extracomment>
        <translation>"%1" n'est pas de l'hexadécimal : donnez deux chiffres hexadécimaux, de 20 à 7E</translation>
    </message>
    <message>
        <source>%1 is outside 20 to 7E, the codes that a user-defined character can have</source>
        <extracomment>Why the code of a user-defined character is refused; %1 is the code given, in hex.</extracomment>
        <translation>%1 est hors de la plage 20 à 7E, les codes que peut avoir un caractère personnalisé</translation>
    </message>
    <message>
        <source>wants seven rows, top to bottom, each five of &quot;%1&quot; (lit) and &quot;%2&quot; (unlit), such as %3</source>
        <extracomment>Why the dots of a user-defined character are refused. %1 and %2 are the characters for a lit and an unlit dot (# and .), %3 an example in JSON.</extracomment>
        <translation>attend sept lignes, de haut en bas, de cinq "%1" (allumé) ou "%2" (éteint) chacune, par exemple %3</translation>
    </message>
    <message>
        <source>row %1, %2, is not five of &quot;%3&quot; (lit) and &quot;%4&quot; (unlit)</source>
        <extracomment>Why the dots of a user-defined character are refused: %1 is the row&apos;s number, %2 the row as given, %3 and %4 the characters for a lit and an unlit dot (# and .).</extracomment>
        <translation>la ligne %1, %2, n'est pas faite de cinq "%3" (allumé) ou "%4" (éteint)</translation>
    </message>
    <message>
        <source>wants {&quot;%1&quot;: &quot;41&quot;, &quot;%2&quot;: [seven rows of five dots]}, or %3 for none</source>
        <extracomment>Why a user-defined character is refused. %1 and %2 are the JSON keys code and rows, %3 the JSON null.</extracomment>
        <translation>attend {"%1": "41", "%2": [sept lignes de cinq points]}, ou %3 pour aucun</translation>
    </message>
    <message>
        <source>no such part of a user-defined character; give %1 and %2</source>
        <extracomment>Why a part of a user-defined character is refused. %1 and %2 are the JSON keys code and rows.</extracomment>
        <translation>cette partie n'existe pas dans un caractère personnalisé ; donnez %1 et %2</translation>
    </message>
    <message>
        <source>give either %1 or %2 and %3, not both</source>
        <extracomment>Why a user-defined character is refused. %1, %2 and %3 are the JSON keys hex, code and rows.</extracomment>
        <translation>donnez soit %1, soit %2 et %3, pas les deux</translation>
    </message>
    <message>
        <source>wants the six bytes as stored, the code and five columns, as hex: &quot;41 7E 09 09 09 7E&quot;</source>
        <extracomment>Why the bytes of a user-defined character are refused: they must be the character code and the five columns of dots, as hex.</extracomment>
        <translation>attend les six octets tels que stockés, le code et cinq colonnes, en hexadécimal : "41 7E 09 09 09 7E"</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>After the name of a part of a user-defined character: it is not given.</extracomment>
        <translation>manquant</translation>
    </message>
    <message>
        <source>wants the reserved bytes by file offset, such as {&quot;122&quot;: &quot;FF&quot;}</source>
        <extracomment>Why the reserved bytes are refused: they are given as a JSON object of the file offsets and the bytes in hex.</extracomment>
        <translation>attend les octets réservés par décalage dans le fichier, par exemple {"122": "FF"}</translation>
    </message>
    <message>
        <source>no reserved byte has this file offset; those are %1</source>
        <extracomment>%1 lists the file offsets of the reserved bytes.</extracomment>
        <translation>aucun octet réservé n'a ce décalage dans le fichier ; ce sont %1</translation>
    </message>
    <message>
        <source>wants the byte as two hex digits, such as &quot;FF&quot;</source>
        <extracomment>Why a reserved byte is refused.</extracomment>
        <translation>attend l'octet en deux chiffres hexadécimaux, par exemple "FF"</translation>
    </message>
    <message>
        <source>no such field in a settings description; the fields are %1, %2 to %3, the hex forms %4 and %5, and %6</source>
        <extracomment>%1 lists field names; %2 to %3 name the fields of the user-defined characters (user-defined-character-1 to -9); %4 and %5 are the hex forms of the messages, %6 the field of the reserved bytes. The names stay as they are.</extracomment>
        <translation>ce champ n'existe pas dans une description de paramètres ; les champs sont %1, %2 à %3, les formes hexadécimales %4 et %5, et %6</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of a field of a settings description, %2 what is wrong with it.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>give either %1 or %2, not both</source>
        <extracomment>%1 and %2 are the names of the two forms of a welcome message.</extracomment>
        <translation>donnez soit %1, soit %2, pas les deux</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <extracomment>%1 is the JSON reader&apos;s own words, %2 where it stopped.</extracomment>
        <translation>ce n'est pas du JSON : %1 à l'octet %2</translation>
    </message>
    <message>
        <source>a settings description is a JSON object, { ... }, of fields</source>
        <translation>une description de paramètres est un objet JSON, { ... }, de champs</translation>
    </message>
    <message>
        <source>the value %1 is not JSON</source>
        <extracomment>%1 is the value given on the command line.</extracomment>
        <translation>la valeur %1 n'est pas du JSON</translation>
    </message>
    <message>
        <source>given twice; give each field once</source>
        <extracomment>Why a field of a settings description is refused: its name stands twice in one JSON object, and a JSON reader would keep only the last.</extracomment>
        <translation>donné deux fois ; donnez chaque champ une seule fois</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the file holds %1 bytes, a settings file holds %2</source>
        <extracomment>Why a file was refused as a settings file: it is too short. %2 is 126.</extracomment>
        <translation>le fichier contient %1 octets, un fichier de paramètres en contient %2</translation>
    </message>
</context>
<context>
    <name>SettingsSource</name>
    <message>
        <source>cannot use the settings description %1: %2.</source>
        <extracomment>%1 is the file of the settings description, %2 why it cannot be used.</extracomment>
        <translation>impossible d'utiliser la description de paramètres %1 : %2.</translation>
    </message>
    <message>
        <source>%1 is no settings description: it is larger than 1 MiB.</source>
        <extracomment>%1 is the file the user gave as a settings description.</extracomment>
        <translation>%1 n'est pas une description de paramètres : le fichier dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>cannot use the settings file %1: %2.</source>
        <extracomment>%1 is the settings file, %2 why it cannot be read.</extracomment>
        <translation>impossible d'utiliser le fichier de paramètres %1 : %2.</translation>
    </message>
    <message>
        <source>%1 is not a settings file: %2.</source>
        <extracomment>%1 is the file, %2 why its bytes are no settings, such as &quot;its character type is 16, which is no entry of its list (0 to 15)&quot;.</extracomment>
        <translation>%1 n'est pas un fichier de paramètres : %2.</translation>
    </message>
</context>
<context>
    <name>StopOnSignals</name>
    <message>
        <source>%1: stopped by %2: every port was closed and its lock file removed; what had not begun was not sent.</source>
        <extracomment>%1 is the program, %2 the signal, such as SIGINT (Ctrl-C).</extracomment>
        <translation>%1: arrêté par %2 : chaque port a été fermé et son fichier de verrou supprimé ; ce qui n'avait pas commencé n'a pas été envoyé.</translation>
    </message>
</context>
<context>
    <name>WindowFont</name>
    <message>
        <source>Neither %1 nor %2 is installed, so captions use %3 and may be wider; install the package %4.</source>
        <translation>Les polices %1 et %2 sont absentes : les libellés utilisent donc %3 et peuvent être plus larges ; installez le paquet %4.</translation>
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
        <translation>Utilisation : vez470-setup [options]
Ouvre la fenêtre de l'outil de configuration de l'afficheur client VEZ-470 :
choisir son jeu de caractères, son mode de commande, son débit et son mode
passthru, modifier ses deux messages d'accueil et jusqu'à neuf caractères
personnalisés, les envoyer à l'afficheur par un port série, les relire, ou
les conserver dans des fichiers de paramètres .vfd.

Options :
  -h, --help         Afficher cette aide et quitter.
  -v, --version      Afficher la version et quitter.
  --language LANGUE  Utiliser la langue LANGUE (de, en, es ou fr) au lieu
                     de celle du bureau.
  --trace FICHIER    Enregistrer dans FICHIER (lignes JSON) chaque octet
                     envoyé à l'afficheur ou reçu de lui, horodaté, à joindre
                     à une demande d'aide.

La fenêtre a besoin d'une session de bureau (DISPLAY ou WAYLAND_DISPLAY
défini) ; les options propres à Qt, comme -platform et -style, sont aussi
acceptées. Pour configurer de nombreux afficheurs depuis un script, sans la
fenêtre, utilisez vez470.
</translation>
    </message>
    <message>
        <source>vez470-setup: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.
</source>
        <translation>vez470-setup: aucun écran sur lequel ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n'est défini) ; lancez-le depuis une session de bureau.
</translation>
    </message>
    <message>
        <source>vez470-setup: there is no translation into &quot;%1&quot;; the languages are %2.
</source>
        <translation>vez470-setup: il n'y a pas de traduction pour "%1" ; les langues disponibles sont %2.
</translation>
    </message>
    <message>
        <source>vez470-setup: --trace needs a file name.
</source>
        <translation>vez470-setup: --trace demande un nom de fichier.
</translation>
    </message>
    <message>
        <source>vez470-setup: cannot write the trace to &quot;%1&quot;: %2.
</source>
        <translation>vez470-setup: impossible d'écrire la trace dans "%1" : %2.
</translation>
    </message>
</context>
<context>
    <name>vez::CharacterEditor</name>
    <message>
        <source>User Defined Character  1</source>
        <translation>Caractère personnalisé  1</translation>
    </message>
    <message>
        <source>Store this character, show the previous one</source>
        <translation>Mémoriser ce caractère, afficher le précédent</translation>
    </message>
    <message>
        <source>Character code in hex, 20 to 7E</source>
        <translation>Code du caractère en hexadécimal, de 20 à 7E</translation>
    </message>
    <message>
        <source>(Hex)</source>
        <translation>(Hex)</translation>
    </message>
    <message>
        <source>Store this character, show the next one</source>
        <translation>Mémoriser ce caractère, afficher le suivant</translation>
    </message>
    <message>
        <source>Dot, column %1, row %2</source>
        <translation>Point, colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>éteint</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Range : 0x20~0x7E</source>
        <translation>Plage : 0x20~0x7E</translation>
    </message>
    <message>
        <source>Max Characters = 9</source>
        <translation>Caractères max. = 9</translation>
    </message>
    <message>
        <source>on</source>
        <translation>allumé</translation>
    </message>
    <message>
        <source>Now on user-defined character %1 of %2</source>
        <extracomment>Said after &quot;&lt;&lt;&quot; or &quot;&gt;&gt;&quot; by a screen reader: %1 is the slot now shown (1 to 9), %2 is 9.</extracomment>
        <translation>Affiché : caractère personnalisé %1 sur %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A button&apos;s name inside a sentence, in the language&apos;s quotation marks.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Dots of the character</source>
        <translation>Points du caractère</translation>
    </message>
</context>
<context>
    <name>vez::DisplayPreview</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>vez::FindDisplayDialog</name>
    <message>
        <source>The search sends the read request, which changes nothing in a display, to each ticked port at %1, and shows what answers. A device that is no display (a receipt printer, a scanner, a modem) gets these two bytes too: tick only the ports where the display may be.</source>
        <translation>La recherche envoie la requête de lecture, qui ne change rien dans un afficheur, à chaque port coché à %1, et affiche ce qui répond. Un appareil qui n'est pas un afficheur (imprimante de tickets, scanner, modem) reçoit aussi ces deux octets : ne cochez que les ports où l'afficheur peut se trouver.</translation>
    </message>
    <message>
        <source>Ports to search</source>
        <translation>Ports où chercher</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Chosen port</source>
        <translation>Port choisi</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>The system lists no serial port. Plug the USB serial adapter in, or type the device into Com Port Select.</source>
        <translation>Le système ne liste aucun port série. Branchez l'adaptateur série USB, ou tapez le périphérique dans Port COM.</translation>
    </message>
    <message>
        <source>Tick the ports to search and press Search.</source>
        <translation>Cochez les ports où chercher et appuyez sur Rechercher.</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>Not searched</source>
        <translation>Non recherché</translation>
    </message>
    <message>
        <source>Waiting to start</source>
        <translation>En attente de démarrage</translation>
    </message>
    <message>
        <source>No port is ticked: tick the ports to search.</source>
        <translation>Aucun port n'est coché : cochez les ports où chercher.</translation>
    </message>
    <message>
        <source>No display answered. Check that it is connected and switched on, and tick the port it is on.</source>
        <translation>Aucun afficheur n'a répondu. Vérifiez qu'il est branché et allumé, et cochez le port auquel il est relié.</translation>
    </message>
    <message>
        <source>Found at %1: &quot;%2&quot;</source>
        <extracomment>In the result column: the line settings and welcome message 1 of the display found</extracomment>
        <translation>Trouvé à %1 : "%2"</translation>
    </message>
    <message>
        <source>Find the display</source>
        <translation>Trouver l'afficheur</translation>
    </message>
    <message>
        <source> and then at </source>
        <extracomment>Between two line settings: &quot;9600,n,8,1 and then at 19200,n,8,1&quot;</extracomment>
        <translation> puis à </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A port where a display was found, and its line settings</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1: %2. Choose one and press Use to take its port and line settings.</source>
        <extracomment>%1 &quot;Found 2 displays&quot;, %2 the ports with their line settings</extracomment>
        <translation>%1 : %2. Choisissez-en un et appuyez sur Utiliser pour reprendre son port et ses paramètres de liaison.</translation>
    </message>
    <message>
        <source>Other programs use the ticked ports: none was searched.</source>
        <translation>D'autres programmes utilisent les ports cochés : aucun n'a été recherché.</translation>
    </message>
    <message>
        <source>Busy: not searched</source>
        <extracomment>In the result column, for a port that another program uses and that the user ticked</extracomment>
        <translation>Occupé : non recherché</translation>
    </message>
    <message>
        <source>The search leaves a port that another program uses alone, even when it is ticked.</source>
        <translation>La recherche laisse de côté un port qu'un autre programme utilise, même s'il est coché.</translation>
    </message>
    <message numerus="yes">
        <source>Searching %n port(s)…</source>
        <translation>
            <numerusform>Recherche sur %n port…</numerusform>
            <numerusform>Recherche sur %n ports…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n display(s)</source>
        <translation>
            <numerusform>%n afficheur trouvé</numerusform>
            <numerusform>%n afficheurs trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vez::Form1</name>
    <message>
        <source>Command Setting</source>
        <translation>Paramètres de commande</translation>
    </message>
    <message>
        <source>Welcome Msg</source>
        <translation>Message d'accueil</translation>
    </message>
    <message>
        <source>User Defined Character</source>
        <translation>Caractères personnalisés</translation>
    </message>
    <message>
        <source>Interface Setting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Com Port Select :</source>
        <translation>Port COM :</translation>
    </message>
    <message>
        <source>Buad Rate :</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>Get Setting From VFD</source>
        <translation>Relire l'afficheur</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Set All Default</source>
        <translation>Tout par défaut</translation>
    </message>
    <message>
        <source>Download Setting To VFD</source>
        <translation>Envoyer à l'afficheur</translation>
    </message>
    <message>
        <source> Character Type :</source>
        <translation> Jeu de caractères :</translation>
    </message>
    <message>
        <source>Command Mode :</source>
        <translation>Mode de commande :</translation>
    </message>
    <message>
        <source>BaudRate Select :</source>
        <translation>Débit de l'afficheur :</translation>
    </message>
    <message>
        <source> Passthru Mode :</source>
        <translation> Mode passthru :</translation>
    </message>
    <message>
        <source>Welcome Msg 1</source>
        <translation>Message d'accueil 1</translation>
    </message>
    <message>
        <source>Welcome Msg 2 </source>
        <translation>Message d'accueil 2 </translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2). Any file that was there is unchanged; choose another folder or name and save again.</source>
        <translation>Impossible d'enregistrer les paramètres dans %1 (%2). Le fichier qui s'y trouvait éventuellement est inchangé ; choisissez un autre dossier ou un autre nom et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>User Defined Character  1</source>
        <extracomment>The slot caption at start-up and after Set All Default or Load: two blanks before the 1</extracomment>
        <translation>Caractère personnalisé  1</translation>
    </message>
    <message>
        <source>Hex Value Error !!</source>
        <translation>Valeur hexadécimale invalide !</translation>
    </message>
    <message>
        <source>Error !! Range is 0x20~0x7E !!</source>
        <translation>Erreur ! Plage autorisée : 0x20~0x7E !</translation>
    </message>
    <message>
        <source>User Defined Character %1</source>
        <translation>Caractère personnalisé %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be saved</source>
        <translation>Impossible d'enregistrer %1</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Are you sure to Load ?</source>
        <translation>Voulez-vous vraiment charger ce fichier ?</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The whole message when a settings file could not be loaded</extracomment>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>vez::MessageGrid</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, not two hex digits</source>
        <translation>%1, pas deux chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>Code %1 (hex)</source>
        <translation>Code %1 (hex)</translation>
    </message>
    <message>
        <source>%1, %2, position %3 of %4</source>
        <translation>%1, %2, position %3 sur %4</translation>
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
        <translation>Afficheur</translation>
    </message>
    <message>
        <source>%1 as the display shows it</source>
        <translation>%1 tel que l'afficheur le montre</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>vez::PortBox</name>
    <message>
        <source>Tries the ports for a display at 9600,n,8,1 and 19200,n,8,1 and fills in both boxes</source>
        <translation>Cherche l'afficheur sur les ports à 9600,n,8,1 et 19200,n,8,1 et remplit les deux zones</translation>
    </message>
    <message>
        <source>Find the display…</source>
        <translation>Trouver l'afficheur…</translation>
    </message>
</context>
<context>
    <name>GlyphsCommand</name>
    <message numerus="yes">
        <source>The glyph library has %n patterns for user-defined characters.</source>
        <extracomment>The first line of vez470 glyphs; %n is how many patterns there are.</extracomment>
        <translation>
            <numerusform>La bibliothèque de glyphes contient %n motif pour les caractères personnalisés.</numerusform>
            <numerusform>La bibliothèque de glyphes contient %n motifs pour les caractères personnalisés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShopDescription</name>
    <message>
        <source>no such part of a user-defined character given by its glyph; give %1 and %2</source>
        <extracomment>Why a part of a user-defined character is refused. %1 and %2 are the JSON keys glyph and code.</extracomment>
        <translation>cette partie n&apos;existe pas dans un caractère personnalisé donné par son glyphe ; donnez %1 et %2</translation>
    </message>
    <message>
        <source>wants one character, such as &quot;€&quot;</source>
        <extracomment>Why the glyph of a user-defined character is refused.</extracomment>
        <translation>attend un seul caractère, par exemple &quot;€&quot;</translation>
    </message>
    <message>
        <source>the glyph library has no pattern for %1 (&quot;%2&quot; lists it); give its %3 instead</source>
        <extracomment>%1 is a character, such as &quot;€&quot; (U+20AC); %2 the command that lists the library, %3 the JSON key rows.</extracomment>
        <translation>la bibliothèque de glyphes n&apos;a pas de motif pour %1 (&quot;%2&quot; la liste) ; donnez plutôt ses %3</translation>
    </message>
    <message>
        <source>%1 at position %2 is not shown: %3 has it at a code that %4 takes</source>
        <translation>%1 à la position %2 n&apos;est pas affiché : %3 l&apos;a sur un code qu&apos;occupe %4</translation>
    </message>
    <message>
        <source>%1 at position %2 is not in %3</source>
        <extracomment>%1 is a character, such as &quot;ü&quot; (U+00FC), %2 its position, %3 the character type, such as USA/Europe.</extracomment>
        <translation>%1 à la position %2 n&apos;est pas dans %3</translation>
    </message>
    <message>
        <source>%1 has it</source>
        <extracomment>A remedy: %1 is a character type that has the character.</extracomment>
        <translation>%1 l&apos;a</translation>
    </message>
    <message>
        <source>%1 have it</source>
        <extracomment>A remedy: %1 lists character types that have the character, such as &quot;GERMANY, SWEDEN&quot;.</extracomment>
        <translation>%1 l&apos;ont</translation>
    </message>
    <message>
        <source>%1 in %2 at position %3</source>
        <extracomment>A character that another type would not show: %1 the character, %2 the field of its message, %3 its position.</extracomment>
        <translation>%1 dans %2 à la position %3</translation>
    </message>
    <message>
        <source>%1 has it (but not %2)</source>
        <extracomment>A remedy: %1 is a character type that has the character, %2 lists characters of the messages that it does not have.</extracomment>
        <translation>%1 l&apos;a (mais pas %2)</translation>
    </message>
    <message>
        <source>give it a user-defined character: %1</source>
        <extracomment>A remedy: %1 is a user-defined character in JSON, such as &quot;user-defined-character-1&quot;: {&quot;glyph&quot;: &quot;€&quot;, &quot;code&quot;: &quot;auto&quot;}.</extracomment>
        <translation>donnez-lui un caractère personnalisé : %1</translation>
    </message>
    <message>
        <source>a user-defined character would show it, but all nine are taken</source>
        <extracomment>A remedy that cannot be had.</extracomment>
        <translation>un caractère personnalisé l&apos;afficherait, mais les neuf sont occupés</translation>
    </message>
    <message>
        <source>: no character type has it and the glyph library has no pattern for it; give a user-defined character with its %1</source>
        <extracomment>After &quot;... is not in USA/Europe&quot;: neither a character type nor the glyph library has the character. %1 is the JSON key rows.</extracomment>
        <translation> : aucun jeu de caractères ne l&apos;a et la bibliothèque de glyphes n&apos;a pas de motif pour lui ; donnez un caractère personnalisé avec ses %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A character that cannot be shown and the remedies: %1 is &quot;&quot;ü&quot; (U+00FC) at position 3 is not in USA/Europe&quot;, %2 the remedies, such as &quot;GERMANY has it&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, or </source>
        <extracomment>Joins the remedies for a character: &quot;GERMANY has it, or give it a user-defined ...&quot;.</extracomment>
        <translation>, ou </translation>
    </message>
    <message>
        <source>no such part of a message; give %1</source>
        <extracomment>Why a part of a welcome message is refused; %1 is the JSON key text.</extracomment>
        <translation>cette partie n&apos;existe pas dans un message ; donnez %1</translation>
    </message>
    <message>
        <source>wants text, such as &quot;Grüße aus Köln&quot;</source>
        <extracomment>Why a welcome message&apos;s text is refused: it must be a JSON string.</extracomment>
        <translation>attend du texte, par exemple &quot;Grüße aus Köln&quot;</translation>
    </message>
    <message>
        <source>no code is free: the messages use every code that a user-defined character could take</source>
        <extracomment>Why &quot;code&quot;: &quot;auto&quot; of a user-defined character cannot be had.</extracomment>
        <translation>aucun code n&apos;est libre : les messages utilisent tous les codes qu&apos;un caractère personnalisé pourrait prendre</translation>
    </message>
</context>
<context>
    <name>ShopText</name>
    <message>
        <source>%1 at %2, position %3</source>
        <extracomment>Where a character is: %1 the character, %2 the message (&quot;Welcome Msg 1&quot;), %3 its position from 1.</extracomment>
        <translation>%1 dans %2, position %3</translation>
    </message>
    <message>
        <source>%1 is not shown as typed: User Defined Character %2 shows it at code %3</source>
        <extracomment>%1 is where a character is (&quot;€ at Welcome Msg 1, position 7&quot;), %2 a user-defined character&apos;s number, %3 its code in hex.</extracomment>
        <translation>%1 n&apos;est pas affiché tel que saisi : le caractère personnalisé %2 l&apos;affiche sur le code %3</translation>
    </message>
    <message>
        <source>%1 is not shown as typed: %2 shows it at code %3</source>
        <extracomment>%1 is where a character is (&quot;ü at Welcome Msg 1, position 3&quot;), %2 a character type such as GERMANY, %3 the code in hex at which that type shows it.</extracomment>
        <translation>%1 n&apos;est pas affiché tel que saisi : %2 l&apos;affiche sur le code %3</translation>
    </message>
    <message>
        <source>%1 is not shown: %2 has it at a code that User Defined Character %3 takes</source>
        <extracomment>%1 is where a character is, %2 a character type, %3 the number of the user-defined character that takes the code at which that type has it.</extracomment>
        <translation>%1 n&apos;est pas affiché : %2 l&apos;a sur un code qu&apos;occupe le caractère personnalisé %3</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <extracomment>%1 is where a character is, %2 the character type in use, such as USA/Europe.</extracomment>
        <translation>%1 n&apos;est pas dans %2</translation>
    </message>
    <message>
        <source>: %1 have it</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe&quot;. %1 lists character types, such as &quot;GERMANY, SWEDEN&quot;.</extracomment>
        <translation> : %1 l&apos;ont</translation>
    </message>
    <message>
        <source>: %1 has it</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe&quot;. %1 is a character type, such as GERMANY.</extracomment>
        <translation> : %1 l&apos;a</translation>
    </message>
    <message>
        <source>, or use a user-defined character</source>
        <extracomment>After &quot;ü at Welcome Msg 1, position 3 is not in USA/Europe: GERMANY has it&quot;.</extracomment>
        <translation>, ou utilisez un caractère personnalisé</translation>
    </message>
    <message>
        <source>: no character type has it; use a user-defined character</source>
        <extracomment>After &quot;€ at Welcome Msg 1, position 7 is not in USA/Europe&quot;.</extracomment>
        <translation> : aucun jeu de caractères ne l&apos;a ; utilisez un caractère personnalisé</translation>
    </message>
    <message>
        <source>: no character type has it and there is no pattern for it; draw it on the tab User Defined Character</source>
        <extracomment>After &quot;€ at Welcome Msg 1, position 7 is not in USA/Europe&quot;: neither a character type nor the glyph library has it. User Defined Character is the window&apos;s tab.</extracomment>
        <translation> : aucun jeu de caractères ne l&apos;a et il n&apos;y a pas de motif pour lui ; dessinez-le dans l&apos;onglet Caractères personnalisés</translation>
    </message>
    <message>
        <source> (but all nine user-defined characters are taken)</source>
        <extracomment>After a suggestion to use a user-defined character.</extracomment>
        <translation> (mais les neuf caractères personnalisés sont occupés)</translation>
    </message>
    <message>
        <source> (but the messages use every code that one could take)</source>
        <extracomment>After a suggestion to use a user-defined character.</extracomment>
        <translation> (mais les messages utilisent tous les codes qu&apos;il pourrait prendre)</translation>
    </message>
    <message>
        <source>Use code %1</source>
        <extracomment>A button that puts the code %1 (hex) into the message.</extracomment>
        <translation>Utiliser le code %1</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <extracomment>A button that chooses the character type %1, such as GERMANY.</extracomment>
        <translation>Passer à %1</translation>
    </message>
    <message>
        <source>Use a user-defined character</source>
        <extracomment>A button that stores the character&apos;s pattern as a user-defined character.</extracomment>
        <translation>Utiliser un caractère personnalisé</translation>
    </message>
    <message>
        <source>Puts the code %1 into the message wherever the character is.</source>
        <extracomment>What a button does: %1 is a code in hex.</extracomment>
        <translation>Met le code %1 dans le message partout où se trouve le caractère.</translation>
    </message>
    <message>
        <source>Chooses the character type %1 and puts its codes into the messages.</source>
        <extracomment>What a button does: %1 is a character type, such as GERMANY.</extracomment>
        <translation>Choisit le jeu de caractères %1 et met ses codes dans les messages.</translation>
    </message>
    <message>
        <source>%1 does not show %2.</source>
        <extracomment>%1 is a character type, %2 lists places (&quot;@ at Welcome Msg 2, position 5&quot;).</extracomment>
        <translation>%1 n&apos;affiche pas %2.</translation>
    </message>
    <message>
        <source>No user-defined character or code is free.</source>
        <extracomment>Why a button does nothing.</extracomment>
        <translation>Il ne reste aucun caractère personnalisé ou aucun code libre.</translation>
    </message>
    <message>
        <source>Stores the pattern as User Defined Character %1 on code %2 and puts that code into the message wherever the character is.</source>
        <extracomment>What a button does: %1 is the number of a user-defined character, %2 a code in hex.</extracomment>
        <translation>Mémorise le motif comme caractère personnalisé %1 sur le code %2 et met ce code dans le message partout où se trouve le caractère.</translation>
    </message>
</context>
<context>
    <name>ShownMessage</name>
    <message>
        <source>user-defined character %1: %2</source>
        <extracomment>In show: %1 is the number of a user-defined character, %2 what it shows.</extracomment>
        <translation>caractère personnalisé %1 : %2</translation>
    </message>
    <message>
        <source>On the display: &quot;%1&quot;</source>
        <extracomment>In show, below a message&apos;s bytes: %1 is the message as the display shows it.</extracomment>
        <translation>Sur l&apos;afficheur : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>national characters of %1: %2</source>
        <extracomment>In show: %1 is a character type, such as GERMANY, %2 its letters in the message.</extracomment>
        <translation>caractères nationaux de %1 : %2</translation>
    </message>
</context>
<context>
    <name>vez::GlyphPicker</name>
    <message>
        <source>Character:</source>
        <translation>Caractère :</translation>
    </message>
    <message>
        <source>Character to fill the dots from</source>
        <translation>Caractère à partir duquel remplir les points</translation>
    </message>
    <message>
        <source>Type a character or pick one of the glyph library, then press Enter or Fill the dots.</source>
        <translation>Saisissez un caractère ou choisissez-en un dans la bibliothèque de glyphes, puis appuyez sur Entrée ou sur « Remplir les points ».</translation>
    </message>
    <message>
        <source>Fill the dots</source>
        <translation>Remplir les points</translation>
    </message>
    <message>
        <source>Sets the dots to the pattern of the character, and a free code when the code box is empty.</source>
        <translation>Règle les points sur le motif du caractère, et un code libre si la case du code est vide.</translation>
    </message>
    <message>
        <source>Type or pick a character first.</source>
        <translation>Saisissez ou choisissez d&apos;abord un caractère.</translation>
    </message>
    <message>
        <source>There is no pattern for %1: draw it dot by dot.</source>
        <translation>Il n&apos;y a pas de motif pour %1 : dessinez-le point par point.</translation>
    </message>
</context>
<context>
    <name>vez::ShopSuggestions</name>
    <message>
        <source>Characters the display will not show as typed</source>
        <translation>Caractères que l&apos;afficheur n&apos;affichera pas tels que saisis</translation>
    </message>
</context>
<context>
    <name>vez::WaitingCharacters</name>
    <message>
        <source>Not in the message character set: it waits for a user-defined character, see below the messages</source>
        <extracomment>The tooltip of a character box holding a character that the message character set lacks.</extracomment>
        <translation>Absent du jeu de caractères des messages : il attend un caractère personnalisé, voir sous les messages</translation>
    </message>
</context>
<context>
    <name>SupportReport</name>
    <message>
        <source>%1: the report could not be written to %2 (%3).</source>
        <extracomment>%1 is the program, %2 the file, %3 why it could not be written.</extracomment>
        <translation>%1: impossible d'écrire le rapport dans %2 (%3).</translation>
    </message>
    <message>
        <source>Wrote the report to %1. It holds the versions, the serial ports and what the port doctor finds on each, your serial-port groups, ModemManager and brltty, and the last trace; nothing else. Look it over, then attach it to your request for help.</source>
        <extracomment>%1 is the file. The report is in English, for whoever gives the help.</extracomment>
        <translation>Rapport écrit dans %1. Il contient les versions, les ports série et ce que le diagnostic des ports trouve sur chacun, vos groupes d'accès aux ports série, ModemManager et brltty, et la dernière trace ; rien d'autre. Relisez-le, puis joignez-le à votre demande d'aide.</translation>
    </message>
</context>
</TS>
