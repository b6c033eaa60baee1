<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Cli</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>The word list on standard input is too large: Glimmerset reads at most %1 MB</source>
        <translation>Die Wortliste auf der Standardeingabe ist zu groß: Glimmerset liest höchstens %1 MB</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: glimmerset [FILE.glm]
Find, play, make and print hidden-word letter-grid puzzles.

  FILE.glm   open this grid file after start-up, together with the answer
             file of the same name (FILE.ans) when one lies beside it
  --help     show this help and exit
  --version  show the version and exit

Without a file it starts as usual, with the last puzzle when Load Last Glimmerset
is ticked in the Options menu.
</source>
        <translation>Aufruf: glimmerset [DATEI.glm]
Suchsel-Rätsel finden, spielen, erstellen und drucken.

  DATEI.glm  diese Gitterdatei nach dem Start öffnen, zusammen mit der
             gleichnamigen Antwortdatei (DATEI.ans), wenn sie daneben liegt
  --help     diese Hilfe zeigen und beenden
  --version  die Version zeigen und beenden

Ohne Datei startet das Programm wie gewohnt, mit dem letzten Rätsel, wenn
„Letztes Glimmerset laden“ im Menü Optionen angehakt ist.
</translation>
    </message>
    <message>
        <source>Usage: glimmerset [FILE.glm]
       glimmerset --help | --version
</source>
        <translation>Aufruf: glimmerset [DATEI.glm]
        glimmerset --help | --version
</translation>
    </message>
    <message>
        <source>no display is set (DISPLAY and WAYLAND_DISPLAY are empty)</source>
        <translation>keine Anzeige ist gesetzt (DISPLAY und WAYLAND_DISPLAY sind leer)</translation>
    </message>
    <message>
        <source>Glimmerset cannot show its window: %1.</source>
        <translation>Glimmerset kann sein Fenster nicht zeigen: %1.</translation>
    </message>
    <message>
        <source>Glimmerset cannot open %1: it needs a window, and %2.</source>
        <translation>Glimmerset kann %1 nicht öffnen: Es braucht ein Fenster, und %2.</translation>
    </message>
    <message>
        <source>Start it on the desktop, or use glimmerset-cli to solve, print or export puzzles without a window.</source>
        <translation>Starten Sie es auf dem Desktop, oder lösen, drucken oder exportieren Sie Rätsel ohne Fenster mit glimmerset-cli.</translation>
    </message>
    <message>
        <source>the display %1 cannot be reached</source>
        <translation>die Anzeige %1 ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Spaces are not allowed in answers</source>
        <translation>Leerzeichen sind in Antworten nicht erlaubt</translation>
    </message>
    <message>
        <source>Answers must contain at least two characters</source>
        <translation>Antworten müssen mindestens zwei Zeichen haben</translation>
    </message>
    <message>
        <source>You already have that word</source>
        <translation>Dieses Wort gibt es schon</translation>
    </message>
    <message>
        <source>Maximum 40 Answers Allowed</source>
        <translation>Höchstens 40 Antworten erlaubt</translation>
    </message>
    <message>
        <source>%1 Words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>%1 Answers</source>
        <translation>%1 Antworten</translation>
    </message>
    <message>
        <source>%1 Rows:  %2 Cols:</source>
        <translation>%1 Zeilen:  %2 Spalten:</translation>
    </message>
    <message>
        <source>I think you made a mistake, Not enough Letters %1 required</source>
        <translation>Da stimmt wohl etwas nicht: zu wenige Buchstaben, %1 nötig</translation>
    </message>
    <message>
        <source>I think you made a mistake, Too many Letters, Truncated %1 required</source>
        <translation>Da stimmt wohl etwas nicht: zu viele Buchstaben, gekürzt, %1 nötig</translation>
    </message>
    <message>
        <source>Glimmerset is limited to a grid of 40 by 40 Letters</source>
        <translation>Glimmerset erlaubt Gitter bis 40 mal 40 Buchstaben</translation>
    </message>
    <message>
        <source>Glimmerset is limited to grids of 20 * 20 letters<byte value="xd"/> No changes made</source>
        <translation>Glimmerset erlaubt hier Gitter bis 20 * 20 Buchstaben<byte value="xd"/> Nichts wurde geändert</translation>
    </message>
    <message>
        <source>You can only delete the final Row</source>
        <translation>Nur die letzte Zeile kann gelöscht werden</translation>
    </message>
    <message>
        <source>You need to enter at least 3 answers before a new game can be constructed</source>
        <translation>Für ein neues Rätsel braucht es mindestens 3 Antworten</translation>
    </message>
    <message>
        <source>An answer is longer than %1 letters and cannot be placed in a grid. Shorten it before constructing a new game</source>
        <translation>Eine Antwort ist länger als %1 Buchstaben und passt in kein Gitter. Kürzen Sie sie, bevor Sie ein neues Rätsel erstellen</translation>
    </message>
    <message>
        <source> ROWS: %1 COLS: %2</source>
        <translation> ZEILEN: %1 SPALTEN: %2</translation>
    </message>
    <message>
        <source>Not every answer could be placed in the grid. A larger grid may help: press Make again and choose a bigger size</source>
        <translation>Nicht jede Antwort ließ sich ins Gitter setzen. Ein größeres Gitter kann helfen: Drücken Sie noch einmal „Erstellen“ und wählen Sie eine größere Größe</translation>
    </message>
    <message>
        <source>No valid word selected</source>
        <translation>Kein gültiges Wort gewählt</translation>
    </message>
    <message>
        <source>Found %1</source>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <source>Glimmerset Failed</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Can&apos;t Solve. Check Answer list and Grid</source>
        <translation>Lösen nicht möglich. Prüfen Sie Antwortliste und Gitter</translation>
    </message>
    <message>
        <source>Found All %1 words</source>
        <translation>Alle %1 Wörter gefunden</translation>
    </message>
    <message>
        <source>Glimmerset Failed, Found %1 words</source>
        <translation>Nicht alles gefunden, %1 Wörter gefunden</translation>
    </message>
    <message>
        <source>No Answer list present</source>
        <translation>Keine Antwortliste vorhanden</translation>
    </message>
    <message>
        <source>No Grid Present</source>
        <translation>Kein Gitter vorhanden</translation>
    </message>
    <message>
        <source>All %1 words are present</source>
        <translation>Alle %1 Wörter sind im Gitter</translation>
    </message>
    <message>
        <source>All Answers are Missing</source>
        <translation>Alle Antworten fehlen</translation>
    </message>
    <message>
        <source>None of the listed answers are present in the Grid</source>
        <translation>Keine der Antworten steht im Gitter</translation>
    </message>
    <message>
        <source>Some Answers are Missing</source>
        <translation>Einige Antworten fehlen</translation>
    </message>
    <message>
        <source>Found %1 out of %2  %3 To Find</source>
        <translation>%1 von %2 gefunden  %3 zu finden</translation>
    </message>
    <message>
        <source>Found %1 out of %2  %3 To Find  %4 Errors</source>
        <translation>%1 von %2 gefunden  %3 zu finden  %4 Fehler</translation>
    </message>
    <message>
        <source>Press &quot;Play&quot; to start the game</source>
        <translation>Drücken Sie „Spielen“, um das Spiel zu beginnen</translation>
    </message>
    <message>
        <source>You made %1 Errors, GAME OVER</source>
        <translation>Sie haben %1 Fehler gemacht, SPIEL VORBEI</translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed </source>
        <translation>%1 gefunden. Glimmerset gelöst </translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed (1 hint used)</source>
        <translation>%1 gefunden. Glimmerset gelöst (1 Tipp benutzt)</translation>
    </message>
    <message>
        <source>Found %1 Glimmerset Completed (%2 hints used)</source>
        <translation>%1 gefunden. Glimmerset gelöst (%2 Tipps benutzt)</translation>
    </message>
    <message>
        <source>Col %1,Row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>Game started: %1 answers to find. First: %2</source>
        <translation>Spiel begonnen: %1 Antworten zu finden. Die erste: %2</translation>
    </message>
    <message>
        <source>Game over after %1 errors</source>
        <translation>Spiel vorbei nach %1 Fehlern</translation>
    </message>
    <message>
        <source>Wrong press, %1 of %2 errors allowed</source>
        <translation>Falsch gedrückt, %1 von %2 erlaubten Fehlern</translation>
    </message>
    <message>
        <source>Found %1. Glimmerset completed: all %2 answers found with %3 errors and %4 hints</source>
        <translation>%1 gefunden. Glimmerset gelöst: alle %2 Antworten gefunden, mit %3 Fehlern und %4 Tipps</translation>
    </message>
    <message>
        <source>Found %1, %2 of %3. Next: %4</source>
        <translation>%1 gefunden, %2 von %3. Nächste: %4</translation>
    </message>
    <message>
        <source>Found %1, %2 of %3</source>
        <translation>%1 gefunden, %2 von %3</translation>
    </message>
    <message>
        <source>Trace stopped</source>
        <translation>Nachzeichnen abgebrochen</translation>
    </message>
    <message>
        <source>Hint: %1 starts at row %2, column %3</source>
        <translation>Tipp: %1 beginnt in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Rows 0  Cols 0:</source>
        <translation>Zeilen 0  Spalten 0:</translation>
    </message>
    <message>
        <source>Sound Enabled</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound Disabled</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>No sound file present, sound disabled</source>
        <translation>Keine Tondatei vorhanden, Ton ausgeschaltet</translation>
    </message>
    <message>
        <source>No Sound device present or other audio error<byte value="xd"/> sounds disabled</source>
        <translation>Kein Tongerät vorhanden oder anderer Audiofehler<byte value="xd"/> Ton ausgeschaltet</translation>
    </message>
    <message>
        <source>No Grid to save</source>
        <translation>Kein Gitter zum Speichern</translation>
    </message>
    <message>
        <source>Unable to load Answer file %1</source>
        <translation>Antwortdatei %1 lässt sich nicht laden</translation>
    </message>
    <message>
        <source>Unable to load Glimmerset %1</source>
        <translation>Glimmerset %1 lässt sich nicht laden</translation>
    </message>
    <message>
        <source>Glimmerset will load the demonstration Glimmerset
City&apos;s, The glimmerset will then be solved</source>
        <translation>Glimmerset lädt jetzt das Beispiel-Glimmerset
„Städte“ und löst es anschließend</translation>
    </message>
    <message>
        <source>Now you can Clear the answers and try to solve it yourself !</source>
        <translation>Jetzt können Sie die Antworten mit „Leeren“ löschen und es selbst lösen!</translation>
    </message>
    <message>
        <source>Unable to load Demo Answers</source>
        <translation>Die Beispielantworten lassen sich nicht laden</translation>
    </message>
    <message>
        <source>Unable to load Demo Glimmerset </source>
        <translation>Das Beispiel-Glimmerset lässt sich nicht laden </translation>
    </message>
    <message>
        <source>Unable to load Demo Answer List %1</source>
        <translation>Die Beispiel-Antwortliste %1 lässt sich nicht laden</translation>
    </message>
    <message>
        <source>Unable to load Demo Grid %1</source>
        <translation>Das Beispielgitter %1 lässt sich nicht laden</translation>
    </message>
    <message>
        <source>The Glimmerset contains Numeric characters which cannot be
 interpereted. Clich OK to Accept anyway, Abort to Re-Scan</source>
        <translation>Das Glimmerset enthält Ziffern, die sich nicht deuten
 lassen. OK übernimmt sie trotzdem, Abbrechen scannt neu</translation>
    </message>
    <message>
        <source>The scanned grid is too large: %1 rows by %2 columns</source>
        <translation>Das gescannte Gitter ist zu groß: %1 Zeilen mal %2 Spalten</translation>
    </message>
    <message>
        <source>All about the films of Audrey Hepburn</source>
        <translation>Alles über die Filme von Audrey Hepburn</translation>
    </message>
    <message>
        <source>The films of Humphrey Bogart</source>
        <translation>Die Filme von Humphrey Bogart</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb der Grenzen (%1)</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ lassen sich nicht setzen</translation>
    </message>
    <message>
        <source>File %1 is too large for a %2: Glimmerset reads at most %3 MB</source>
        <translation>Die Datei %1 ist zu groß (%2): Glimmerset liest höchstens %3 MB</translation>
    </message>
    <message>
        <source>grid file</source>
        <translation>Gitterdatei</translation>
    </message>
    <message>
        <source>word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>scanned grid</source>
        <translation>Gitter-Scan</translation>
    </message>
    <message>
        <source>Not enough memory to finish this command</source>
        <translation>Nicht genug Speicher, um diesen Befehl zu beenden</translation>
    </message>
    <message>
        <source>Load Glimmerset</source>
        <translation>Glimmerset laden</translation>
    </message>
    <message>
        <source>Save Glimmerset</source>
        <translation>Glimmerset speichern</translation>
    </message>
    <message>
        <source>Load Answer List</source>
        <translation>Antwortliste laden</translation>
    </message>
    <message>
        <source>Load Answer Scan</source>
        <translation>Antwort-Scan laden</translation>
    </message>
    <message>
        <source>Optical Character Recognition </source>
        <translation>Texterkennung (OCR) </translation>
    </message>
    <message>
        <source>Glimmerset files</source>
        <translation>Glimmerset-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>All Files [*.*]</source>
        <translation>Alle Dateien [*.*]</translation>
    </message>
    <message>
        <source>ASCII [*.txt]</source>
        <translation>Text [*.txt]</translation>
    </message>
    <message>
        <source>Answer Files [*.ans]</source>
        <translation>Antwortdateien [*.ans]</translation>
    </message>
    <message>
        <source>Scanned Grid File [*.txt]</source>
        <translation>Gitter-Scan [*.txt]</translation>
    </message>
    <message>
        <source>OCR Applications [*.exe]</source>
        <translation>OCR-Programme [*.exe]</translation>
    </message>
    <message>
        <source>OCR Applications</source>
        <translation>OCR-Programme</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds &quot;%3&quot;, a letter of an alphabet without capital letters: Glimmerset takes words in alphabets with capitals, such as Latin, Greek and Cyrillic</source>
        <translation>Zeile %1 von %2 enthält „%3“, einen Buchstaben eines Alphabets ohne Großbuchstaben: Glimmerset nimmt Wörter in Alphabeten mit Großbuchstaben, etwa Lateinisch, Griechisch und Kyrillisch</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds an accent that stands on no letter</source>
        <translation>Zeile %1 von %2 enthält einen Akzent ohne Buchstaben</translation>
    </message>
    <message>
        <source>Find stopped</source>
        <translation>Suche abgebrochen</translation>
    </message>
    <message>
        <source>Solve stopped, Found %1 words</source>
        <translation>Lösen abgebrochen, %1 Wörter gefunden</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>Spiel abgebrochen</translation>
    </message>
    <message>
        <source>Make stopped</source>
        <translation>Erstellen abgebrochen</translation>
    </message>
    <message>
        <source>Reading stopped</source>
        <translation>Lesen abgebrochen</translation>
    </message>
    <message>
        <source>Export stopped</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Cannot save the settings in %1: %2</source>
        <translation>Die Einstellungen lassen sich nicht in %1 speichern: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the new settings could not be written</source>
        <translation>die neuen Einstellungen ließen sich nicht schreiben</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es ist ein Verweis ins Leere</translation>
    </message>
    <message>
        <source>the name of its folder is not UTF-8</source>
        <translation>der Name seines Ordners ist kein UTF-8</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>sie ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 ends after line %2, before the counts of rows and columns that begin a grid file</source>
        <translation>%1 endet nach Zeile %2, vor der Zeilen- und Spaltenzahl, mit der eine Gitterdatei beginnt</translation>
    </message>
    <message>
        <source>line 1 of %1 is to hold the grid&apos;s count of rows</source>
        <translation>Zeile 1 von %1 soll die Zahl der Zeilen des Gitters enthalten</translation>
    </message>
    <message>
        <source>line 2 of %1 is to hold the grid&apos;s count of columns</source>
        <translation>Zeile 2 von %1 soll die Zahl der Spalten des Gitters enthalten</translation>
    </message>
    <message>
        <source>line %1 of %2 gives a count of %3: a grid has at least 1 row and 1 column</source>
        <translation>Zeile %1 von %2 nennt die Zahl %3: ein Gitter hat mindestens 1 Zeile und 1 Spalte</translation>
    </message>
    <message>
        <source>%1 ends after line %2, before the last cells of its %3 by %4 grid</source>
        <translation>%1 endet nach Zeile %2, vor den letzten Feldern seines Gitters von %3 mal %4</translation>
    </message>
</context>
<context>
    <name>GridViewAccessible</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>, found: %1</source>
        <translation>, gefunden: %1</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Rätselgitter</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load Glimmerset Grid </source>
        <translation>Glimmerset-&amp;Gitter laden</translation>
    </message>
    <message>
        <source>L&amp;oad Answer List</source>
        <translation>&amp;Antwortliste laden</translation>
    </message>
    <message>
        <source>Load Gli&amp;mmerset</source>
        <translation>Glimmerset &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Word Grid</source>
        <translation>&amp;Wortgitter speichern</translation>
    </message>
    <message>
        <source>Save &amp;Answer List</source>
        <translation>Antwortliste s&amp;peichern</translation>
    </message>
    <message>
        <source>Save &amp;Glimmerset</source>
        <translation>Glimmerset spei&amp;chern</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Scannen</translation>
    </message>
    <message>
        <source>Load &amp;Grid Scan</source>
        <translation>Gitter-Sca&amp;n laden</translation>
    </message>
    <message>
        <source>Load Answer &amp;Scan</source>
        <translation>An&amp;twort-Scan laden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>PDF e&amp;xportieren …</translation>
    </message>
    <message>
        <source>Export &amp;Web Page…</source>
        <translation>Webse&amp;ite exportieren …</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Glimmerset</source>
        <translation>&amp;Glimmerset</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Von &amp;Hand eingeben</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Scan Grid</source>
        <translation>Gitter &amp;scannen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>Answer Font</source>
        <translation>&amp;Antwortschrift</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <translation>&amp;Gitterschrift</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>&amp;Rechteckig</translation>
    </message>
    <message>
        <source>OCR Software</source>
        <translation>&amp;OCR-Programm</translation>
    </message>
    <message>
        <source>Locate Files</source>
        <translation>Dateien &amp;suchen</translation>
    </message>
    <message>
        <source>Load Last Glimmerset</source>
        <translation>&amp;Letztes Glimmerset laden</translation>
    </message>
    <message>
        <source>Allowed Errors</source>
        <translation>&amp;Erlaubte Fehler</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>&amp;Maximieren</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <source>Scan Answers</source>
        <translation>Antworten &amp;scannen</translation>
    </message>
    <message>
        <source>Search Words Help</source>
        <translation>&amp;Wortsuche-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Glimmerset Help</source>
        <translation>&amp;Glimmerset-Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Email Marlock</source>
        <translation>E-&amp;Mail an Marlock</translation>
    </message>
    <message>
        <source>Visit our Website</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Read Puzzle &amp;Picture…</source>
        <translation>&amp;Rätsel aus einem Bild lesen …</translation>
    </message>
    <message>
        <source>Puzzle &amp;Maker…</source>
        <translation>&amp;Rätselmacher …</translation>
    </message>
    <message>
        <source>Print C&amp;hoices…</source>
        <translation>Druck&amp;optionen …</translation>
    </message>
    <message>
        <source>&amp;Book…</source>
        <translation>B&amp;uch …</translation>
    </message>
</context>
<context>
    <name>MakerOptions</name>
    <message>
        <source>Lays the puzzle out in a shape: circle, heart, star, diamond, triangle, cross or tree, or FILE, a picture (its dark part is the shape) or a text of # (inside) and . (outside).</source>
        <translation>Legt das Rätsel in einer Form an: circle, heart, star, diamond, triangle, cross oder tree, oder DATEI, ein Bild (sein dunkler Teil ist die Form) oder ein Text aus # (innen) und . (außen).</translation>
    </message>
    <message>
        <source>Hides TEXT in the cells no answer uses: read in order, they spell its letters.</source>
        <translation>Versteckt TEXT in den Feldern, die keine Antwort belegt: der Reihe nach gelesen, ergeben sie seine Buchstaben.</translation>
    </message>
    <message>
        <source>Never spells the words of this list, as the program&apos;s own list of offensive words is never spelled.</source>
        <translation>Bildet nie die Wörter dieser Liste, so wie die programmeigene Liste anstößiger Wörter nie gebildet wird.</translation>
    </message>
    <message>
        <source>keep (the default) places the words as they are; strip takes the accents off their letters first, so CAFÉ is placed and listed as CAFE.</source>
        <translation>keep (die Vorgabe) setzt die Wörter, wie sie sind; strip nimmt zuerst die Akzente von ihren Buchstaben, sodass CAFÉ als CAFE gesetzt und aufgeführt wird.</translation>
    </message>
    <message>
        <source>upper (the default) shows the puzzle in capitals; lower prints, shows and exports its grid and list in small letters, for young readers (the files keep capitals).</source>
        <translation>upper (Voreinstellung) zeigt das Rätsel in Großbuchstaben; lower druckt, zeigt und exportiert sein Gitter und seine Liste in Kleinbuchstaben, für junge Leser (die Dateien behalten die Großbuchstaben).</translation>
    </message>
</context>
<context>
    <name>MakerTexts</name>
    <message>
        <source>%1 is listed more than once: it is placed once</source>
        <translation>%1 steht mehr als einmal in der Liste: es wird einmal gesetzt</translation>
    </message>
    <message>
        <source>%1 lies inside %2: it is placed only there, so it is read once</source>
        <translation>%1 liegt in %2: es wird nur dort gesetzt und so einmal gelesen</translation>
    </message>
    <message>
        <source>%1 lies more than once inside %2: it can be read in more than one place</source>
        <translation>%1 liegt mehr als einmal in %2: es lässt sich an mehr als einer Stelle lesen</translation>
    </message>
    <message>
        <source>%1 lies inside %2: it can be read in more than one place</source>
        <translation>%1 liegt in %2: es lässt sich an mehr als einer Stelle lesen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 is a word to avoid: it is placed all the same</source>
        <translation>%1 ist ein zu vermeidendes Wort: es wird trotzdem gesetzt</translation>
    </message>
    <message>
        <source>The bonus word %1 found no place in the grid and is left out</source>
        <translation>Das Bonuswort %1 fand keinen Platz im Gitter und bleibt weg</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; gives no answer</source>
        <translation>Zeile %1: „%2“ ergibt keine Antwort</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is read as %3</source>
        <translation>Zeile %1: „%2“ wird als %3 gelesen</translation>
    </message>
    <message>
        <source>not placed: %1</source>
        <translation>nicht gesetzt: %1</translation>
    </message>
    <message>
        <source>The message has %1 letters, but the puzzle leaves only %2 cells free: shorten the message or make the grid larger</source>
        <translation>Die Botschaft hat %1 Buchstaben, das Rätsel lässt aber nur %2 Felder frei: Kürzen Sie die Botschaft oder vergrößern Sie das Gitter</translation>
    </message>
    <message>
        <source>The message could not be hidden without spelling an answer a second time or a word to avoid: change the message or the size of the grid</source>
        <translation>Die Botschaft ließ sich nicht verstecken, ohne eine Antwort ein zweites Mal oder ein zu vermeidendes Wort zu bilden: Ändern Sie die Botschaft oder die Größe des Gitters</translation>
    </message>
    <message>
        <source>Some letters could not be chosen without spelling an answer a second time or a word to avoid</source>
        <translation>Einige Buchstaben ließen sich nicht wählen, ohne eine Antwort ein zweites Mal oder ein zu vermeidendes Wort zu bilden</translation>
    </message>
    <message>
        <source>%1 lies backwards inside %2, and no direction of this puzzle reads it there; anywhere else it would be read twice, so it is not placed: allow a direction and its opposite (such as right and left), or leave one of the two out</source>
        <translation>%1 steht rückwärts in %2, und keine Richtung dieses Rätsels liest es dort; anderswo wäre es zweimal zu lesen, darum wird es nicht gesetzt: Erlauben Sie eine Richtung und ihre Gegenrichtung (etwa rechts und links), oder lassen Sie eines der beiden weg</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is read as one answer with its words joined: %3</source>
        <translation>Zeile %1: „%2“ wird als eine Antwort gelesen, ihre Wörter zusammengezogen: %3</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>Glimmerset by Marlock-Solutions</source>
        <translation>Glimmerset von Marlock-Solutions</translation>
    </message>
    <message>
        <source>Glimmerset Created </source>
        <translation>Glimmerset erstellt am </translation>
    </message>
    <message>
        <source>Find every word hidden in the grid</source>
        <translation>Finde alle versteckten Wörter</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Every answer ringed in its colour</source>
        <translation>Jede Antwort in ihrer Farbe eingekreist</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (fehlt)</translation>
    </message>
    <message>
        <source> (bonus)</source>
        <translation> (Bonus)</translation>
    </message>
    <message>
        <source>Hidden message: </source>
        <translation>Versteckte Botschaft: </translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Answer Keys</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Puzzle %1: %2</source>
        <translation>Rätsel %1: %2</translation>
    </message>
    <message>
        <source>1 puzzle with its answers</source>
        <translation>1 Rätsel mit seiner Lösung</translation>
    </message>
    <message>
        <source>%1 puzzles with their answers</source>
        <translation>%1 Rätsel mit ihren Lösungen</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture Glimmerset can read</source>
        <translation>%1 ist kein Bild, das Glimmerset lesen kann</translation>
    </message>
    <message>
        <source>No letter grid found in %1</source>
        <translation>In %1 ist kein Buchstabengitter zu finden</translation>
    </message>
    <message>
        <source>%1 has no page %2</source>
        <translation>%1 hat keine Seite %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>The %1 recognition data of Tesseract is missing: install %2</source>
        <translation>Die Tesseract-Erkennungsdaten für %1 fehlen: installieren Sie %2</translation>
    </message>
    <message>
        <source>%1 is not a language Glimmerset reads (it reads %2)</source>
        <translation>%1 ist keine Sprache, die Glimmerset liest (es liest %2)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 × %3 pixels; the most is %4 pixels a side)</source>
        <translation>%1 ist zu groß zum Lesen (%2 × %3 Pixel; höchstens %4 Pixel je Seite)</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 × %3 pixels; the most is %4 megapixels)</source>
        <translation>%1 ist zu groß zum Lesen (%2 × %3 Pixel; höchstens %4 Megapixel)</translation>
    </message>
    <message>
        <source>%1 is too large to read (%2 MB; the most is %3 MB)</source>
        <translation>%1 ist zu groß zum Lesen (%2 MB; höchstens %3 MB)</translation>
    </message>
    <message>
        <source>%1 is too small to hold a puzzle</source>
        <translation>%1 ist zu klein für ein Rätsel</translation>
    </message>
    <message>
        <source>%1 could not be read within %2 seconds</source>
        <translation>%1 ließ sich nicht innerhalb von %2 Sekunden lesen</translation>
    </message>
    <message>
        <source>PDF pages cannot be read: %1 could not be started</source>
        <translation>PDF-Seiten lassen sich nicht lesen: %1 ließ sich nicht starten</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is protected by a password</source>
        <translation>%1 ist durch ein Passwort geschützt</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Programmtitel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAllowed</name>
    <message>
        <source>Allowed Errors</source>
        <translation>Erlaubte Fehler</translation>
    </message>
    <message>
        <source>Enter the number of wrongs selections allowed in Game mode </source>
        <translation>Wie viele falsche Klicks im Spiel erlaubt sind: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAnswersEntry</name>
    <message>
        <source>AnswersEntry</source>
        <translation>Antworten eingeben</translation>
    </message>
    <message>
        <source>Hit &lt;RETURN&gt; to Accept Word</source>
        <translation>&lt;EINGABE&gt; übernimmt das Wort</translation>
    </message>
    <message>
        <source>0 Words</source>
        <translation>0 Wörter</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TConstructWiz</name>
    <message>
        <source>Choose the method required</source>
        <translation>Vorgehen wählen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Choose Auto to have Glimmerset </source>
        <translation>Mit „Auto“ baut Glimmerset </translation>
    </message>
    <message>
        <source>construct a grid to fit your Answerlist.</source>
        <translation>ein Gitter passend zu Ihrer Antwortliste.</translation>
    </message>
    <message>
        <source>Choose Size to enter the dimensions </source>
        <translation>Mit „Größe“ geben Sie die Maße </translation>
    </message>
    <message>
        <source>of the grid you require.</source>
        <translation>des gewünschten Gitters ein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Glimmerset will Automaticaly Construct </source>
        <translation>Glimmerset baut automatisch </translation>
    </message>
    <message>
        <source>a Grid which will just fit your longest answer word </source>
        <translation>ein Gitter, in das Ihr längstes Antwortwort </translation>
    </message>
    <message>
        <source>in a Horizontal or Verical direction.</source>
        <translation>waagrecht oder senkrecht gerade hineinpasst.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue...</source>
        <translation>Weiter …</translation>
    </message>
    <message>
        <source>Enter the Horizontal and Vertical dimensions </source>
        <translation>Geben Sie die waagrechten und senkrechten Maße </translation>
    </message>
    <message>
        <source>required for your grid.</source>
        <translation>Ihres Gitters ein.</translation>
    </message>
    <message>
        <source>The minimum sizes are set for you.</source>
        <translation>Die Mindestgrößen sind schon eingestellt.</translation>
    </message>
    <message>
        <source>You will not be able to reduce these sizes.</source>
        <translation>Kleiner geht es nicht.</translation>
    </message>
    <message>
        <source>Horizontal Size</source>
        <translation>Waagrecht</translation>
    </message>
    <message>
        <source>Vertical Size</source>
        <translation>Senkrecht</translation>
    </message>
</context>
<context>
    <name>TDemoForm</name>
    <message>
        <source>The Glimmerset Demos</source>
        <translation>Die Glimmerset-Beispiele</translation>
    </message>
    <message>
        <source>Citys</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>Actress</source>
        <translation>Schauspielerin</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Find capital citys across theworld</source>
        <translation>Finde Hauptstädte aus aller Welt</translation>
    </message>
    <message>
        <source>Who is in your family</source>
        <translation>Wer gehört zu deiner Familie</translation>
    </message>
    <message>
        <source>As easy as it gets</source>
        <translation>Einfacher geht es nicht</translation>
    </message>
    <message>
        <source>Return to Glimmerset</source>
        <translation>Zurück zu Glimmerset</translation>
    </message>
</context>
<context>
    <name>TGridEdit</name>
    <message>
        <source>Grid Edit</source>
        <translation>Gitter bearbeiten</translation>
    </message>
    <message>
        <source>Select the Row you want to Edit</source>
        <translation>Wählen Sie die Zeile, die Sie ändern möchten</translation>
    </message>
    <message>
        <source>Hit &lt;RETURN&gt; to Apply Changes</source>
        <translation>&lt;EINGABE&gt; übernimmt die Änderung</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Cols</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TGridEntryForm</name>
    <message>
        <source>Grid Entry</source>
        <translation>Gitter eingeben</translation>
    </message>
    <message>
        <source>Enter row and Press RETURN</source>
        <translation>Zeile eingeben und EINGABE drücken</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>New Grid</source>
        <translation>Neues Gitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TKURL2</name>
    <message>
        <source>Put here the Hint for your site link!</source>
        <translation>Hier den Hinweis für den Link eintragen!</translation>
    </message>
</context>
<context>
    <name>TMarlockAboutBox</name>
    <message>
        <source>Written by Marlock</source>
        <translation>Geschrieben von Marlock</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Alle Rechte vorbehalten</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TQRForm</name>
    <message>
        <source>No printer is set up on this computer, so the puzzle cannot be printed.
Add a printer in the desktop&apos;s printer settings, or choose File &gt; Printer Setup and select &quot;Print to File (PDF)&quot; to print the page into a PDF file.</source>
        <translation>Auf diesem Rechner ist kein Drucker eingerichtet, daher kann das Rätsel nicht gedruckt werden.
Richten Sie in den Druckereinstellungen des Desktops einen Drucker ein, oder wählen Sie Datei &gt; Druckereinrichtung und „In Datei drucken (PDF)“, um die Seite in eine PDF-Datei zu drucken.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be found, so the puzzle was not printed.
Choose another printer in File &gt; Printer Setup.</source>
        <translation>Der Drucker „%1“ ist nicht zu finden, daher wurde das Rätsel nicht gedruckt.
Wählen Sie unter Datei &gt; Druckereinrichtung einen anderen Drucker.</translation>
    </message>
    <message>
        <source>The puzzle page could not be sent to %1, so nothing was printed.
Check the printer and try again, or choose File &gt; Printer Setup and print to a PDF file.</source>
        <translation>Die Rätselseite ließ sich nicht an %1 senden, daher wurde nichts gedruckt.
Prüfen Sie den Drucker und versuchen Sie es erneut, oder wählen Sie Datei &gt; Druckereinrichtung und drucken Sie in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>Printing the puzzle page...</source>
        <translation>Die Rätselseite wird gedruckt …</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>den Drucker „%1“</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>die Datei „%1“</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>TWordForm</name>
    <message>
        <source>Glimmerset by MARLOCK</source>
        <translation>Glimmerset von MARLOCK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave Glimmerset</source>
        <translation>Glimmerset beenden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Scan for Word</source>
        <translation>Nach dem Wort suchen</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Find All Answers</source>
        <translation>Alle Antworten finden</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Play the  Glimmerset Game</source>
        <translation>Das Glimmerset-Spiel spielen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Answers</source>
        <translation>Antworten löschen</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Play Demo Game</source>
        <translation>Ein Beispiel spielen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Glimmerset Options</source>
        <translation>Glimmerset-Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Glimmerset Help</source>
        <translation>Glimmerset-Hilfe</translation>
    </message>
    <message>
        <source>List of Words to Find</source>
        <translation>Liste der zu findenden Wörter</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>The word to find; during a game, the answer to trace</source>
        <translation>Das gesuchte Wort; im Spiel die nachzuzeichnende Antwort</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Rätselgitter</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End, Page Up and Page Down move the cursor; Space or Return presses a letter, Escape stops tracing, H gives a hint</source>
        <translation>Pfeiltasten, Pos1, Ende, Bild auf und Bild ab bewegen die Markierung; Leertaste oder Eingabe drückt einen Buchstaben, Esc bricht das Nachzeichnen ab, H gibt einen Tipp</translation>
    </message>
    <message>
        <source>Aquire</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Scan Glimmerset</source>
        <translation>Glimmerset scannen</translation>
    </message>
    <message>
        <source>Enter or Edit an Answer List</source>
        <translation>Antwortliste eingeben oder ändern</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <source>Edit the existing Grid</source>
        <translation>Das vorhandene Gitter ändern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Enter a New Grid</source>
        <translation>Ein neues Gitter eingeben</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Make a Glimmerset Game</source>
        <translation>Ein Glimmerset-Rätsel erstellen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>      Sound effects</source>
        <translation>      Klangeffekte</translation>
    </message>
    <message>
        <source>Turn sound effects On or Off</source>
        <translation>Klangeffekte ein- oder ausschalten</translation>
    </message>
    <message>
        <source>      Show Windows Menu</source>
        <translation>      Menü zeigen</translation>
    </message>
    <message>
        <source>Click to access a wide range of extra functions</source>
        <translation>Anklicken für viele weitere Funktionen</translation>
    </message>
    <message>
        <source>      Show Windows Status Bar</source>
        <translation>      Statusleiste zeigen</translation>
    </message>
    <message>
        <source>Display a Windows style status bar</source>
        <translation>Eine Statusleiste zeigen</translation>
    </message>
    <message>
        <source>Return to GlimmerSet</source>
        <translation>Zurück zu Glimmerset</translation>
    </message>
    <message>
        <source>Browse our website</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>email Marlock</source>
        <translation>E-Mail an Marlock</translation>
    </message>
    <message>
        <source>Copyright © 2026 Marlock</source>
        <translation>Copyright © 2026 Marlock</translation>
    </message>
    <message>
        <source>%1 Version %2  by Marlock</source>
        <translation>%1 Version %2  von Marlock</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Locate Sound Files</source>
        <translation>Tondateien suchen</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Web Page</source>
        <translation>Webseite exportieren</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Webseiten (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Read Puzzle Picture</source>
        <translation>Rätsel aus einem Bild lesen</translation>
    </message>
    <message>
        <source>Pictures and PDF files</source>
        <translation>Bilder und PDF-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Choose a Shape</source>
        <translation>Form wählen</translation>
    </message>
    <message>
        <source>Pictures and shape texts (*.png *.jpg *.jpeg *.bmp *.gif *.svg *.txt);;All files (*)</source>
        <translation>Bilder und Formtexte (*.png *.jpg *.jpeg *.bmp *.gif *.svg *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not every answer could be placed in the grid. A larger grid may help: open the Puzzle Maker again and choose a bigger size</source>
        <translation>Nicht jede Antwort ließ sich ins Gitter setzen. Ein größeres Gitter kann helfen: Öffnen Sie den Rätselmacher noch einmal und wählen Sie eine größere Größe</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Add Puzzles</source>
        <translation>Rätsel hinzufügen</translation>
    </message>
    <message>
        <source>Grid files (*.glm);;All files (*)</source>
        <translation>Gitterdateien (*.glm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Make Book</source>
        <translation>Buch erstellen</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Colour</source>
        <translation>Schriftfarbe</translation>
    </message>
</context>
<context>
    <name>glimmerset::cli::Cli</name>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Writes the web page into this file.</source>
        <translation>Schreibt die Webseite in diese Datei.</translation>
    </message>
    <message>
        <source>Leaves out where the answers lie and the &quot;Show answers&quot; button.</source>
        <translation>Lässt weg, wo die Antworten liegen, und die Schaltfläche „Show answers“.</translation>
    </message>
    <message>
        <source>Writes puzzle pairs as one web page to play in any browser.</source>
        <translation>Schreibt Rätselpaare als eine Webseite, die sich in jedem Browser spielen lässt.</translation>
    </message>
    <message>
        <source>export takes at least one puzzle pair (see --help)</source>
        <translation>export braucht mindestens ein Rätselpaar (siehe --help)</translation>
    </message>
    <message>
        <source>export takes --html OUT.html</source>
        <translation>export braucht --html AUSGABE.html</translation>
    </message>
    <message>
        <source>%1: %2 is not in the grid</source>
        <translation>%1: %2 steht nicht im Gitter</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>A square grid of N by N cells (2 to 40).</source>
        <translation>Ein quadratisches Gitter aus N mal N Feldern (2 bis 40).</translation>
    </message>
    <message>
        <source>The grid&apos;s rows (2 to 40), with --cols.</source>
        <translation>Die Zeilen des Gitters (2 bis 40), mit --cols.</translation>
    </message>
    <message>
        <source>Makes K puzzles, NAME-001 to NAME-K.</source>
        <translation>Erstellt K Rätsel, NAME-001 bis NAME-K.</translation>
    </message>
    <message>
        <source>make takes one word list (see --help)</source>
        <translation>make braucht genau eine Wortliste (siehe --help)</translation>
    </message>
    <message>
        <source>make needs --out NAME for the pairs it writes</source>
        <translation>make braucht --out NAME für die Paare, die es schreibt</translation>
    </message>
    <message>
        <source>give either --size or --rows and --cols, not both</source>
        <translation>entweder --size oder --rows und --cols angeben, nicht beides</translation>
    </message>
    <message>
        <source>--rows and --cols go together</source>
        <translation>--rows und --cols gehören zusammen</translation>
    </message>
    <message>
        <source>The word list %1 holds %2 words: at least %3 are needed to make a puzzle</source>
        <translation>Die Wortliste %1 enthält %2 Wörter: für ein Rätsel braucht es mindestens %3</translation>
    </message>
    <message>
        <source>Prints the pages on this print queue.</source>
        <translation>Druckt die Seiten auf dieser Warteschlange.</translation>
    </message>
    <message>
        <source>Prints the page of each puzzle pair as the window prints it.</source>
        <translation>Druckt die Seite jedes Rätselpaars so, wie das Fenster sie druckt.</translation>
    </message>
    <message>
        <source>print takes at least one puzzle pair (see --help)</source>
        <translation>print braucht mindestens ein Rätselpaar (siehe --help)</translation>
    </message>
    <message>
        <source>Reports in JSON.</source>
        <translation>Berichtet in JSON.</translation>
    </message>
    <message>
        <source>Grid: %1 rows, %2 columns</source>
        <translation>Gitter: %1 Zeilen, %2 Spalten</translation>
    </message>
    <message>
        <source>Answers found in the grid: %1 of %2</source>
        <translation>Im Gitter gefundene Antworten: %1 von %2</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Fehlt: %1</translation>
    </message>
    <message>
        <source>Repaired: row %1, column %2: %3 taken for %4 (completes %5)</source>
        <translation>Ausgebessert: Zeile %1, Spalte %2: %3 als %4 gelesen (ergänzt %5)</translation>
    </message>
    <message>
        <source>Uncertain: row %1, column %2: %3, runner-up %4</source>
        <translation>Unsicher: Zeile %1, Spalte %2: %3, sonst %4</translation>
    </message>
    <message>
        <source>A picture (PNG, JPEG, TIFF, BMP, WebP, GIF) or a PDF file.</source>
        <translation>Ein Bild (PNG, JPEG, TIFF, BMP, WebP, GIF) oder eine PDF-Datei.</translation>
    </message>
    <message>
        <source>The page of a PDF file to read (from 1; the first by default).</source>
        <translation>Die zu lesende Seite einer PDF-Datei (ab 1; vorgegeben die erste).</translation>
    </message>
    <message>
        <source>read takes one picture (see --help)</source>
        <translation>read braucht genau ein Bild (siehe --help)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1 %2 holds an empty name: separate the names by single commas</source>
        <translation>%1 %2 enthält einen leeren Namen: Trennen Sie die Namen durch einzelne Kommas</translation>
    </message>
    <message>
        <source>%1 takes one preset, not both %2 and %3</source>
        <translation>%1 nimmt eine Vorgabe, nicht %2 und %3 zugleich</translation>
    </message>
    <message>
        <source>Unknown direction %1: use right, down-right, down, down-left, left, up-left, up, up-right, or one of the presets easy, medium and hard</source>
        <translation>Unbekannte Richtung %1: Verwenden Sie right, down-right, down, down-left, left, up-left, up, up-right oder eine der Vorgaben easy, medium und hard</translation>
    </message>
    <message>
        <source>Puzzle pairs: NAME, NAME.glm or NAME.ans (each once), or a grid file followed by its answer file.</source>
        <translation>Rätselpaare: NAME, NAME.glm oder NAME.ans (jedes einmal), oder eine Gitterdatei, gefolgt von ihrer Antwortdatei.</translation>
    </message>
    <message>
        <source>Shows no progress bar and no summary; warnings and errors still show.</source>
        <translation>Zeigt keinen Fortschrittsbalken und keine Zusammenfassung; Warnungen und Fehler erscheinen weiterhin.</translation>
    </message>
    <message>
        <source>wrote 1 puzzle (%1) into %2</source>
        <translation>1 Rätsel (%1) nach %2 geschrieben</translation>
    </message>
    <message>
        <source>wrote %1 puzzles (%2) into %3</source>
        <translation>%1 Rätsel (%2) nach %3 geschrieben</translation>
    </message>
    <message>
        <source>Unknown command %1.</source>
        <translation>Unbekannter Befehl %1.</translation>
    </message>
    <message>
        <source>The grid&apos;s columns (2 to 40), with --rows.</source>
        <translation>Die Spalten des Gitters (2 bis 40), mit --rows.</translation>
    </message>
    <message>
        <source>The first seed: the batch takes one seed a try, in order, so the same seed makes the same puzzles.</source>
        <translation>Der erste Startwert: Der Stapel nimmt einen Startwert je Versuch, der Reihe nach, sodass derselbe Startwert dieselben Rätsel ergibt.</translation>
    </message>
    <message>
        <source>The directions answers may run in: right, down-right, down, down-left, left, up-left, up, up-right, or one preset: easy (right and down), medium (the four forward ones), hard (all eight, the default).</source>
        <translation>Die Richtungen, in denen Antworten laufen dürfen: right, down-right, down, down-left, left, up-left, up, up-right, oder eine Vorgabe: easy (rechts und abwärts), medium (die vier vorwärts), hard (alle acht, die Vorgabe).</translation>
    </message>
    <message>
        <source>Writes NAME.glm and NAME.ans (a .glm or .ans given is taken off).</source>
        <translation>Schreibt NAME.glm und NAME.ans (ein angegebenes .glm oder .ans wird entfernt).</translation>
    </message>
    <message>
        <source>Replaces pairs that exist already.</source>
        <translation>Ersetzt bereits vorhandene Paare.</translation>
    </message>
    <message>
        <source>made none of %1 puzzles</source>
        <translation>keines von %1 Rätseln erstellt</translation>
    </message>
    <message>
        <source>made 1 puzzle: %1</source>
        <translation>1 Rätsel erstellt: %1</translation>
    </message>
    <message>
        <source>made %1 puzzles: %2</source>
        <translation>%1 Rätsel erstellt: %2</translation>
    </message>
    <message>
        <source>made %1 of %2 puzzles: %3; not made: %4</source>
        <translation>%1 von %2 Rätseln erstellt: %3; nicht erstellt: %4</translation>
    </message>
    <message>
        <source>%1: not made, as %2; not placed: %3</source>
        <translation>%1: nicht erstellt, da %2; nicht gesetzt: %3</translation>
    </message>
    <message>
        <source>%1: not made: %2 tries (seeds %3 to %4) could not place every answer; not placed: %5</source>
        <translation>%1: nicht erstellt: %2 Versuche (Startwerte %3 bis %4) konnten nicht jede Antwort setzen; nicht gesetzt: %5</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>auf der Standardeingabe</translation>
    </message>
    <message>
        <source>Making</source>
        <translation>Erstelle</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>Unknown options %1 (see --help)</source>
        <translation>Unbekannte Optionen %1 (siehe --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not %4</source>
        <translation>%1 nimmt eine ganze Zahl von %2 bis %3, nicht %4</translation>
    </message>
    <message>
        <source>%1 is a word list, not a puzzle pair: name it right after its grid file (GRID.glm %1)</source>
        <translation>%1 ist eine Wortliste, kein Rätselpaar: Nennen Sie sie direkt nach ihrer Gitterdatei (GITTER.glm %1)</translation>
    </message>
    <message>
        <source>%1 %2 gives the files no name: give one, such as %1 puzzle</source>
        <translation>%1 %2 gibt den Dateien keinen Namen: Geben Sie einen an, etwa %1 puzzle</translation>
    </message>
    <message>
        <source>%1 %2 names a folder: give a name for the files in it, such as %1 %3</source>
        <translation>%1 %2 nennt einen Ordner: Geben Sie einen Namen für die Dateien darin an, etwa %1 %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The PDF could not be written to standard output</source>
        <translation>Das PDF ließ sich nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>Puzzle pairs: NAME, NAME.glm or NAME.ans (each printed once), or a grid file followed by its answer file (Citys.glm CityAns.ans).</source>
        <translation>Rätselpaare: NAME, NAME.glm oder NAME.ans (jedes einmal gedruckt), oder eine Gitterdatei, gefolgt von ihrer Antwortdatei (Citys.glm CityAns.ans).</translation>
    </message>
    <message>
        <source>Writes the pages into this PDF file; - writes them to standard output.</source>
        <translation>Schreibt die Seiten in diese PDF-Datei; - schreibt sie auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>Shows no progress bar and no summary; errors still show.</source>
        <translation>Zeigt keinen Fortschrittsbalken und keine Zusammenfassung; Fehler erscheinen weiterhin.</translation>
    </message>
    <message>
        <source>--pdf - writes the PDF to standard output, which is a terminal: send it to a file or a program (&gt; booklet.pdf, | lp)</source>
        <translation>--pdf - schreibt das PDF auf die Standardausgabe, und die ist ein Terminal: Leiten Sie es in eine Datei oder ein Programm (&gt; heft.pdf, | lp)</translation>
    </message>
    <message>
        <source>The printer %1 cannot be found: name one of the print system&apos;s queues (lpstat -p lists them)</source>
        <translation>Der Drucker %1 ist nicht zu finden: Nennen Sie eine der Warteschlangen des Drucksystems (lpstat -p listet sie auf)</translation>
    </message>
    <message>
        <source>Drawing pages</source>
        <translation>Zeichne Seiten</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>auf die Standardausgabe</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>on the print queue %1</source>
        <translation>auf der Druckwarteschlange %1</translation>
    </message>
    <message>
        <source>printed %1 (%2) on %3 %4</source>
        <translation>%1 (%2) auf %3 %4 gedruckt</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 Rätsel</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>%1 is longer than a %2 by %3 grid allows</source>
        <translation>%1 ist länger, als ein Gitter von %2 mal %3 erlaubt</translation>
    </message>
    <message>
        <source>%1 answers are more than a %2 by %3 grid has room for</source>
        <translation>%1 Antworten sind mehr, als ein Gitter von %2 mal %3 Platz bietet</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>The puzzle pair: NAME, NAME.glm or NAME.ans; or a grid file followed by its answer file or word list (.ans, .txt, or - for standard input).</source>
        <translation>Das Rätselpaar: NAME, NAME.glm oder NAME.ans; oder eine Gitterdatei, gefolgt von ihrer Antwortdatei oder Wortliste (.ans, .txt oder - für die Standardeingabe).</translation>
    </message>
    <message>
        <source>Reports in JSON (see the manual page).</source>
        <translation>Berichtet in JSON (siehe Handbuchseite).</translation>
    </message>
    <message>
        <source>solve takes one puzzle pair: NAME, or a grid file and its answer file (see --help)</source>
        <translation>solve nimmt ein Rätselpaar: NAME, oder eine Gitterdatei und ihre Antwortdatei (siehe --help)</translation>
    </message>
    <message>
        <source>(row %1, column %2)</source>
        <translation>(Zeile %1, Spalte %2)</translation>
    </message>
    <message>
        <source>%1 to %2, running %3</source>
        <translation>%1 bis %2, Richtung %3</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: fehlt</translation>
    </message>
    <message>
        <source>%1: found at %2</source>
        <translation>%1: gefunden bei %2</translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation>; auch bei %1</translation>
    </message>
    <message>
        <source>Makes new puzzles from a word list and saves each as a grid and answer file pair. A puzzle whose answers cannot all be placed is tried again with the following seeds, up to 100 tries; if it still fails nothing is written for it and the exit status is 1.</source>
        <translation>Erstellt neue Rätsel aus einer Wortliste und speichert jedes als Paar aus Gitter- und Antwortdatei. Ein Rätsel, dessen Antworten sich nicht alle setzen lassen, wird mit den folgenden Startwerten erneut versucht, bis zu 100 Versuche; gelingt es dann noch nicht, wird nichts dafür geschrieben und der Rückgabewert ist 1.</translation>
    </message>
    <message>
        <source>Hides the words of this list too, without printing them in the list.</source>
        <translation>Versteckt auch die Wörter dieser Liste, ohne sie in der Liste zu drucken.</translation>
    </message>
    <message>
        <source>--shape takes circle, heart, star, diamond, triangle, cross, tree or a file, not &quot;%1&quot;</source>
        <translation>--shape nimmt circle, heart, star, diamond, triangle, cross, tree oder eine Datei, nicht „%1“</translation>
    </message>
    <message>
        <source>The paper the pages are laid out on: a4 (the default) or letter.</source>
        <translation>Das Papier, auf dem die Seiten angelegt werden: a4 (die Vorgabe) oder letter.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper nimmt a4 oder letter, nicht „%1“</translation>
    </message>
    <message>
        <source>--message holds &quot;%1&quot;, a letter of an alphabet without capital letters</source>
        <translation>--message enthält „%1“, einen Buchstaben eines Alphabets ohne Großbuchstaben</translation>
    </message>
    <message>
        <source>--message holds an accent that stands on no letter</source>
        <translation>--message enthält einen Akzent, der auf keinem Buchstaben steht</translation>
    </message>
    <message>
        <source>--message takes a text with letters in it</source>
        <translation>--message nimmt einen Text, in dem Buchstaben stehen</translation>
    </message>
    <message>
        <source>--accents takes keep or strip, not &quot;%1&quot;</source>
        <translation>--accents nimmt keep oder strip, nicht „%1“</translation>
    </message>
    <message>
        <source>Reads a puzzle&apos;s grid and word list from a photo, scan, screenshot or PDF page and saves them as a grid and answer file pair. Reports the grid&apos;s size, the answers found in it and every uncertain cell (row and column from 1; the letter taken and the runner-up). Exit status 0 when every answer is found and no cell is uncertain, 1 otherwise.</source>
        <translation>Liest Gitter und Wortliste eines Rätsels aus einem Foto, Scan, Bildschirmfoto oder einer PDF-Seite und speichert sie als Paar aus Gitter- und Antwortdatei. Nennt die Größe des Gitters, die darin gefundenen Antworten und jedes unsichere Feld (Zeile und Spalte ab 1 gezählt; der gelesene Buchstabe und der nächstbeste). Rückgabewert 0, wenn jede Antwort gefunden und kein Feld unsicher ist, sonst 1.</translation>
    </message>
    <message>
        <source>Solves a puzzle as Solve does and names every place of each answer: its first and last cell (row and column, counted from 1) and the direction it runs in, or reports it missing. Exit status 0 when every answer is present, 1 when some are missing.</source>
        <translation>Löst ein Rätsel wie „Lösen“ und nennt jede Stelle jeder Antwort: ihr erstes und letztes Feld (Zeile und Spalte, ab 1 gezählt) und die Richtung, in die sie läuft, oder meldet sie als fehlend. Rückgabewert 0, wenn jede Antwort vorhanden ist, 1, wenn welche fehlen.</translation>
    </message>
    <message>
        <source>Also writes the picture with every answer found ringed on it (PNG, JPEG, BMP, TIFF or WebP, by the name&apos;s ending).</source>
        <translation>Schreibt außerdem das Bild mit jeder gefundenen Antwort eingekreist (PNG, JPEG, BMP, TIFF oder WebP, nach der Endung des Namens).</translation>
    </message>
    <message>
        <source>Replaces a pair or picture that exists already.</source>
        <translation>Ersetzt ein Paar oder Bild, das schon existiert.</translation>
    </message>
    <message>
        <source>--solve needs a picture name ending in .png, .jpg, .bmp, .tif or .webp</source>
        <translation>--solve braucht einen Bildnamen, der auf .png, .jpg, .bmp, .tif oder .webp endet</translation>
    </message>
    <message>
        <source>Sets the grid and the list in this typeface, for example OpenDyslexic; the page carries it, so it shows where it is not installed.</source>
        <translation>Setzt Gitter und Liste in diese Schriftart, zum Beispiel OpenDyslexic; die Seite trägt sie in sich, so dass sie auch dort erscheint, wo sie nicht installiert ist.</translation>
    </message>
    <message>
        <source>Shows what the picture libraries (Leptonica, libpng, libtiff, Qt PDF) say on standard error.</source>
        <translation>Zeigt auf der Standardfehlerausgabe, was die Bildbibliotheken (Leptonica, libpng, libtiff, Qt PDF) melden.</translation>
    </message>
    <message>
        <source>--case takes upper or lower, not &quot;%1&quot;</source>
        <translation>--case nimmt upper oder lower, nicht „%1“</translation>
    </message>
    <message>
        <source>%1: a grid of %2 by %3 is too large for 16 mm cells on this paper: its cells are %4 mm</source>
        <translation>%1: ein Gitter von %2 mal %3 ist für Zellen von 16 mm auf diesem Papier zu groß: seine Zellen sind %4 mm groß</translation>
    </message>
    <message>
        <source>print takes one of --pdf OUT.pdf, --printer QUEUE and --book OUT.pdf</source>
        <translation>print braucht eines von --pdf AUSGABE.pdf, --printer WARTESCHLANGE und --book AUSGABE.pdf</translation>
    </message>
    <message>
        <source>%1 goes with --book</source>
        <translation>%1 gehört zu --book</translation>
    </message>
    <message>
        <source>--keys-per-page takes 4 or 6, not %1</source>
        <translation>--keys-per-page nimmt 4 oder 6, nicht %1</translation>
    </message>
    <message>
        <source>--key takes answers-only or nothing, not %1</source>
        <translation>--key nimmt answers-only oder nichts, nicht %1</translation>
    </message>
    <message>
        <source>The typeface %1 is not installed: fc-list : family lists the installed ones (OpenDyslexic comes with the package fonts-opendyslexic)</source>
        <translation>Die Schriftart %1 ist nicht installiert: fc-list : family nennt die installierten (OpenDyslexic kommt mit dem Paket fonts-opendyslexic)</translation>
    </message>
    <message>
        <source>Writes the puzzles as a book into this PDF file (- for standard output): every puzzle page in the order given, then the answer keys at the back, several to a page; page numbers, and a contents page for more than 10 puzzles.</source>
        <translation>Schreibt die Rätsel als Buch in diese PDF-Datei (- für die Standardausgabe): jede Rätselseite in der angegebenen Reihenfolge, dann hinten die Lösungen, mehrere auf einer Seite; Seitenzahlen und bei mehr als 10 Rätseln ein Inhaltsverzeichnis.</translation>
    </message>
    <message>
        <source>Gives the book a title page with this title.</source>
        <translation>Gibt dem Buch eine Titelseite mit diesem Titel.</translation>
    </message>
    <message>
        <source>Sets 4 answer keys on a page of the book (the default) or 6.</source>
        <translation>Setzt 4 Lösungen auf eine Seite des Buchs (Voreinstellung) oder 6.</translation>
    </message>
    <message>
        <source>Adds each puzzle&apos;s answer key, after all the puzzles. --key answers-only shows only the answers&apos; letters, the filler cells left blank (in a book too).</source>
        <translation>Fügt nach allen Rätseln die Lösung jedes Rätsels an. --key answers-only zeigt nur die Buchstaben der Antworten, die Füllfelder bleiben leer (auch in einem Buch).</translation>
    </message>
    <message>
        <source>Large print: the grid in cells of 16 mm or more, filling its page; the list at 14 pt, going on on the next page.</source>
        <translation>Großdruck: das Gitter in Zellen von 16 mm oder mehr, seine Seite füllend; die Liste in 14 pt, auf der nächsten Seite fortgesetzt.</translation>
    </message>
    <message>
        <source>Sets the grid and the list in this typeface, for example OpenDyslexic.</source>
        <translation>Setzt Gitter und Liste in diese Schriftart, zum Beispiel OpenDyslexic.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s language: %1 (guessed from the word list when not given).</source>
        <translation>Die Sprache des Rätsels: %1 (ohne Angabe aus der Wortliste erraten).</translation>
    </message>
    <message>
        <source>%1 %2 names a puzzle file (.glm, .ans or .hidden) and would write over it: give %1 a file of its own, such as %1 %3</source>
        <translation>%1 %2 nennt eine Rätseldatei (.glm, .ans oder .hidden) und würde sie überschreiben: Geben Sie %1 eine eigene Datei, etwa %1 %3</translation>
    </message>
    <message>
        <source>%1 %2 is a file of a puzzle it is given and would write over it: give %1 a file of its own, such as %1 %3</source>
        <translation>%1 %2 ist eine Datei eines übergebenen Rätsels und würde sie überschreiben: Geben Sie %1 eine eigene Datei, etwa %1 %3</translation>
    </message>
    <message>
        <source>Replaces a web page that exists already.</source>
        <translation>Ersetzt eine schon vorhandene Webseite.</translation>
    </message>
    <message>
        <source>Usage: glimmerset-cli COMMAND [OPTIONS]

Commands:
  make WORDLIST --out NAME [--size N | --rows R --cols C] [--seed S] [--count K] [--directions LIST]
       [--shape NAME|FILE] [--message TEXT] [--bonus LIST] [--avoid FILE] [--accents keep|strip]
       [--case upper|lower] [--force] [--quiet]
                 make puzzles from a word list, one answer a line (- for standard input), and save them as
                 NAME.glm and NAME.ans
  solve PAIR [--json]
                 solve a puzzle and name every place of every answer
  print PAIR... (--pdf OUT.pdf | --printer QUEUE) [--key [answers-only]] [--large] [--font NAME]
       [--paper a4|letter] [--force] [--quiet]
                 print puzzle pages, with their answer keys after them (--pdf - writes to standard output)
  print PAIR... --book OUT.pdf [--title TEXT] [--keys-per-page 4|6] [--key answers-only] [--large]
       [--font NAME] [--paper a4|letter] [--force] [--quiet]
                 print puzzles as a book: keys at the back, page numbers, a title page and contents
  export PAIR... --html OUT.html [--no-answers] [--font NAME] [--force] [--quiet]
                 write puzzles as one web page to play in any browser
  read PICTURE [--out NAME] [--page N] [--language CODE] [--solve SOLVED.png] [--force] [--json] [--verbose]
                 read a puzzle from a photo, scan, screenshot or PDF page and save it as NAME.glm and NAME.ans
                 (without --out, show what it holds)

A PAIR is NAME, NAME.glm or NAME.ans, or a grid file followed by its answer file (Citys.glm CityAns.ans).
Each command answers --help. Exit status: 0 done, 1 some answers not placed or missing, 2 bad input.
</source>
        <translation>Aufruf: glimmerset-cli BEFEHL [OPTIONEN]

Befehle:
  make WORDLIST --out NAME [--size N | --rows R --cols C] [--seed S] [--count K] [--directions LIST]
       [--shape NAME|FILE] [--message TEXT] [--bonus LIST] [--avoid FILE] [--accents keep|strip]
       [--case upper|lower] [--force] [--quiet]
                 Rätsel aus einer Wortliste erstellen, eine Antwort je Zeile (- für die Standardeingabe), und als
                 NAME.glm und NAME.ans speichern
  solve PAIR [--json]
                 ein Rätsel lösen und jede Stelle jeder Antwort nennen
  print PAIR... (--pdf OUT.pdf | --printer QUEUE) [--key [answers-only]] [--large] [--font NAME]
       [--paper a4|letter] [--force] [--quiet]
                 Rätselseiten drucken, mit ihren Lösungsschlüsseln danach (--pdf - schreibt auf die Standardausgabe)
  print PAIR... --book OUT.pdf [--title TEXT] [--keys-per-page 4|6] [--key answers-only] [--large]
       [--font NAME] [--paper a4|letter] [--force] [--quiet]
                 Rätsel als Buch drucken: Lösungen hinten, Seitenzahlen, eine Titelseite und ein Inhaltsverzeichnis
  export PAIR... --html OUT.html [--no-answers] [--font NAME] [--force] [--quiet]
                 Rätsel als eine Webseite schreiben, die sich in jedem Browser spielen lässt
  read PICTURE [--out NAME] [--page N] [--language CODE] [--solve SOLVED.png] [--force] [--json] [--verbose]
                 ein Rätsel aus einem Foto, Scan, Bildschirmfoto oder einer PDF-Seite lesen und als NAME.glm und NAME.ans
                 speichern (ohne --out nur zeigen, was es enthält)

Ein PAIR ist NAME, NAME.glm oder NAME.ans, oder eine Gitterdatei, gefolgt von ihrer Antwortdatei (Citys.glm CityAns.ans).
Jeder Befehl antwortet auf --help. Rückgabewert: 0 erledigt, 1 einige Antworten nicht gesetzt oder fehlend, 2 fehlerhafte Eingabe.
</translation>
    </message>
    <message>
        <source>A word list (.txt) or answer file (.ans), one answer a line (NEW YORK is hidden as NEWYORK); - reads it from standard input.</source>
        <translation>Eine Wortliste (.txt) oder Antwortdatei (.ans), eine Antwort je Zeile (NEW YORK wird als NEWYORK versteckt); - liest sie von der Standardeingabe.</translation>
    </message>
    <message>
        <source>%1 exists already: give --force to replace it, or another %2</source>
        <translation>%1 ist bereits vorhanden: Geben Sie --force an, um es zu ersetzen, oder ein anderes %2</translation>
    </message>
    <message>
        <source>Replaces a PDF file that exists already.</source>
        <translation>Ersetzt eine schon vorhandene PDF-Datei.</translation>
    </message>
    <message>
        <source>the answers hold %1 letters, but a %2 by %3 grid has room for %4 even with every cell shared by %5 answers: %6 letters too many</source>
        <translation>die Antworten haben %1 Buchstaben, doch ein Gitter von %2 mal %3 hat Platz für %4, selbst wenn jedes Feld von %5 Antworten geteilt wird: %6 Buchstaben zu viel</translation>
    </message>
    <message>
        <source>%1 lies backwards inside %2, and no direction of this puzzle reads it there (allow a direction and its opposite, such as --directions right,left, or leave one of the two out)</source>
        <translation>%1 steht rückwärts in %2, und keine Richtung dieses Rätsels liest es dort (erlauben Sie eine Richtung und ihre Gegenrichtung, etwa --directions right,left, oder lassen Sie eines der beiden weg)</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Liste: %1</translation>
    </message>
    <message>
        <source>Writes NAME.glm and NAME.ans; without it the grid and the list are shown and nothing is written.</source>
        <translation>Schreibt NAME.glm und NAME.ans; ohne diese Option werden Gitter und Liste gezeigt und nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Die Standardausgabe lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>Pictures cannot be read: %1 could not be started (%2)</source>
        <translation>Bilder lassen sich nicht lesen: %1 ließ sich nicht starten (%2)</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::AnswerLinesModel</name>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>not in the grid</source>
        <translation>nicht im Gitter</translation>
    </message>
    <message>
        <source>in the grid</source>
        <translation>im Gitter</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::HelpWindow</name>
    <message>
        <source>Glimmerset Help</source>
        <translation>Glimmerset-Hilfe</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::PictureReviewDialog</name>
    <message>
        <source>Read Puzzle Picture</source>
        <translation>Rätsel aus einem Bild lesen</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Das Bild wird gelesen …</translation>
    </message>
    <message>
        <source>Letters read (uncertain cells marked; type a letter to correct the selected cell):</source>
        <translation>Gelesene Buchstaben (unsichere Felder markiert; einen Buchstaben tippen, um das gewählte Feld zu berichtigen):</translation>
    </message>
    <message>
        <source>Letters read</source>
        <translation>Gelesene Buchstaben</translation>
    </message>
    <message>
        <source>Word list read (one answer a line):</source>
        <translation>Gelesene Wortliste (eine Antwort je Zeile):</translation>
    </message>
    <message>
        <source>Word list read</source>
        <translation>Gelesene Wortliste</translation>
    </message>
    <message>
        <source>Uncertain; runner-up %1</source>
        <translation>Unsicher; nächstbester Buchstabe %1</translation>
    </message>
    <message>
        <source>Uncertain</source>
        <translation>Unsicher</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in (or turn the mouse wheel over the picture; drag to move it)</source>
        <translation>Vergrößern (oder das Mausrad über dem Bild drehen; ziehen, um es zu verschieben)</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Shows the whole picture</source>
        <translation>Zeigt das ganze Bild</translation>
    </message>
    <message>
        <source>Show answers</source>
        <translation>Antworten zeigen</translation>
    </message>
    <message>
        <source>Rings on the picture every answer of the list that the grid holds as it now stands</source>
        <translation>Kreist auf dem Bild jede Antwort der Liste ein, die das Gitter in seinem jetzigen Stand enthält</translation>
    </message>
    <message>
        <source>No word list was found in the picture. Type the answers here, one a line:</source>
        <translation>Im Bild wurde keine Wortliste gefunden. Tippen Sie die Antworten hier ein, eine pro Zeile:</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, uncertain, runner-up %4</source>
        <translation>Zeile %1, Spalte %2: %3, unsicher, zweite Wahl %4</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, uncertain</source>
        <translation>Zeile %1, Spalte %2: %3, unsicher</translation>
    </message>
    <message>
        <source>Puzzle language</source>
        <translation>Sprache des Rätsels</translation>
    </message>
    <message>
        <source>The puzzle&apos;s language; choosing another reads the picture again in it</source>
        <translation>Die Sprache des Rätsels; wird eine andere gewählt, wird das Bild in ihr noch einmal gelesen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Reading the picture again in %1…</source>
        <translation>Das Bild wird noch einmal auf %1 gelesen …</translation>
    </message>
    <message>
        <source>Read the picture again in %1? The corrections made to the letters and the list are lost.</source>
        <translation>Das Bild noch einmal auf %1 lesen? Die Korrekturen an den Buchstaben und der Liste gehen verloren.</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::PictureView</name>
    <message>
        <source>Picture read</source>
        <translation>Gelesenes Bild</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TBookForm</name>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>&amp;Add Puzzles…</source>
        <translation>Rätsel &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>no title page when empty</source>
        <translation>leer: keine Titelseite</translation>
    </message>
    <message>
        <source>4 (two by two)</source>
        <translation>4 (zwei mal zwei)</translation>
    </message>
    <message>
        <source>6 (two by three)</source>
        <translation>6 (zwei mal drei)</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>&amp;Puzzles, in the book&apos;s order:</source>
        <translation>&amp;Rätsel, in der Reihenfolge des Buchs:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Keys on a page:</source>
        <translation>&amp;Lösungen je Seite:</translation>
    </message>
    <message>
        <source>Pap&amp;er:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>The answer keys come at the back, every page is numbered, and a book of more than 10 puzzles gets a contents page. Large print, the typeface and the key&apos;s letters are those of File &gt; Print Choices.</source>
        <translation>Die Lösungen stehen hinten, jede Seite erhält ihre Nummer, und ein Buch mit mehr als 10 Rätseln bekommt ein Inhaltsverzeichnis. Großdruck, Schriftart und die Buchstaben der Lösung sind die aus Datei &gt; Druckoptionen.</translation>
    </message>
    <message>
        <source>&amp;Make Book…</source>
        <translation>Buch er&amp;stellen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (on screen)</source>
        <translation>%1 (auf dem Bildschirm)</translation>
    </message>
    <message>
        <source>The puzzle on screen, as it stands</source>
        <translation>Das Rätsel auf dem Bildschirm, so wie es ist</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TMakerForm</name>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down and right</source>
        <translation>Abwärts und rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Down and left</source>
        <translation>Abwärts und links</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up and left</source>
        <translation>Aufwärts und links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Up and right</source>
        <translation>Aufwärts und rechts</translation>
    </message>
    <message>
        <source>Puzzle Maker</source>
        <translation>Rätselmacher</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Answers (%1):</source>
        <translation>Antworten (%1):</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Easy (right and down)</source>
        <translation>Leicht (rechts und abwärts)</translation>
    </message>
    <message>
        <source>Medium (the four forward ones)</source>
        <translation>Mittel (die vier vorwärts)</translation>
    </message>
    <message>
        <source>Hard (all eight)</source>
        <translation>Schwer (alle acht)</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Richtungen</translation>
    </message>
    <message>
        <source>&amp;Directions:</source>
        <translation>&amp;Richtungen:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>Aus einer Datei …</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Form:</translation>
    </message>
    <message>
        <source>Hidden message</source>
        <translation>Versteckte Botschaft</translation>
    </message>
    <message>
        <source>spelled by the letters no answer uses</source>
        <translation>gebildet aus den Buchstaben, die keine Antwort belegt</translation>
    </message>
    <message>
        <source>Hidden m&amp;essage:</source>
        <translation>Versteckte &amp;Botschaft:</translation>
    </message>
    <message>
        <source>Bonus words</source>
        <translation>Bonuswörter</translation>
    </message>
    <message>
        <source>hidden in the grid, but not listed</source>
        <translation>im Gitter versteckt, aber nicht aufgeführt</translation>
    </message>
    <message>
        <source>&amp;Bonus words:</source>
        <translation>Bon&amp;uswörter:</translation>
    </message>
    <message>
        <source>Words to avoid</source>
        <translation>Zu vermeidende Wörter</translation>
    </message>
    <message>
        <source>never spelled in the grid</source>
        <translation>nie im Gitter gebildet</translation>
    </message>
    <message>
        <source>Avoid the offensive words of the program&apos;s list too</source>
        <translation>Auch die anstößigen Wörter der Programmliste vermeiden</translation>
    </message>
    <message>
        <source>Words to a&amp;void:</source>
        <translation>Zu &amp;vermeidende Wörter:</translation>
    </message>
    <message>
        <source>The same puzzle every time, from &amp;seed</source>
        <translation>Jedes Mal dasselbe Rätsel, aus dem &amp;Startwert</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bonus words, %1</source>
        <translation>Bonuswörter, %1</translation>
    </message>
    <message>
        <source>&amp;Take the accents off the words first (É as E, Ü as U)</source>
        <translation>Akzen&amp;te zuerst von den Wörtern nehmen (É als E, Ü als U)</translation>
    </message>
    <message>
        <source>Accents:</source>
        <translation>Akzente:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a letter of an alphabet without capital letters: the maker takes words in alphabets with capitals, such as Latin, Greek and Cyrillic</source>
        <translation>„%1“ ist ein Buchstabe eines Alphabets ohne Großbuchstaben: Der Rätselmacher nimmt Wörter in Alphabeten mit Großbuchstaben, etwa Lateinisch, Griechisch und Kyrillisch</translation>
    </message>
    <message>
        <source>An accent stands on no letter: type it after its letter</source>
        <translation>Ein Akzent steht auf keinem Buchstaben: Tippen Sie ihn nach seinem Buchstaben</translation>
    </message>
    <message>
        <source>The list holds %1 answers, more than a %2 by %3 grid has room for: load a shorter list</source>
        <translation>Die Liste enthält %1 Antworten, mehr als ein Gitter von %2 mal %3 Platz bietet: Laden Sie eine kürzere Liste</translation>
    </message>
    <message>
        <source>Smal&amp;l letters, for young readers</source>
        <translation>K&amp;leinbuchstaben, für junge Leser</translation>
    </message>
    <message>
        <source>The grid and the list are shown, printed and exported in small letters; the files keep capitals.</source>
        <translation>Gitter und Liste werden in Kleinbuchstaben gezeigt, gedruckt und exportiert; die Dateien behalten die Großbuchstaben.</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>Buchstaben:</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TPrintChoicesForm</name>
    <message>
        <source>Print Choices</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>&amp;Large print: cells of 16 mm or more, the list at 14 pt</source>
        <translation>&amp;Großdruck: Zellen ab 16 mm, die Liste in 14 pt</translation>
    </message>
    <message>
        <source>Typeface</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>The page&apos;s own faces</source>
        <translation>Die Schriften der Seite</translation>
    </message>
    <message>
        <source>&amp;Every letter, the filler lighter</source>
        <translation>&amp;Jeder Buchstabe, die Füllbuchstaben heller</translation>
    </message>
    <message>
        <source>&amp;Only the answers&apos; letters, the filler left blank</source>
        <translation>Nur die Buchstaben der &amp;Antworten, die Füllfelder leer</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>&amp;Typeface:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>glimmerset::ui::TShapePreview</name>
    <message>
        <source>Shape preview</source>
        <translation>Formvorschau</translation>
    </message>
</context>
</TS>
