<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Brettauflage</name>
    <message>
        <source>Spielfeld, Zeile %1, Spalte %2</source>
        <translation>Board, row %1, column %2</translation>
    </message>
</context>
<context>
    <name>Druckauswahl</name>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>sehr schwer</source>
        <translation>very hard</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>&amp;dieses Rätsel</source>
        <translation>&amp;this puzzle</translation>
    </message>
    <message>
        <source>mit &amp;Möglichkeiten</source>
        <translation>with &amp;candidates</translation>
    </message>
    <message>
        <source>ein &amp;Bogen neuer Rätsel mit ihren Lösungen</source>
        <translation>a &amp;sheet of new puzzles with their solutions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Anzahl:</source>
        <translation>&amp;Count:</translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>Erklaerungsfenster</name>
    <message>
        <source>Erklärung – Zahlino</source>
        <translation>Explanation – Zahlino</translation>
    </message>
    <message>
        <source>Der letzte Schritt</source>
        <translation>The latest step</translation>
    </message>
    <message>
        <source>Satz auf Deutsch</source>
        <translation>Sentence in German</translation>
    </message>
    <message>
        <source>Satz auf Englisch</source>
        <translation>Sentence in English</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Angebot</source>
        <translation>Offer</translation>
    </message>
    <message>
        <source>Logischer Schritt</source>
        <translation>Logical step</translation>
    </message>
    <message>
        <source>Der Weg seit Beginn des Rätsels</source>
        <translation>The way since the puzzle began</translation>
    </message>
</context>
<context>
    <name>Hauptfenster</name>
    <message>
        <source>Zahlenrätsel - ZAHLINO - Lösungsprogramm - V1.4</source>
        <translation>Number Puzzle - ZAHLINO - Solver - V1.4</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Öffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Rätsel &amp;kopieren</source>
        <translation>&amp;Copy Puzzle</translation>
    </message>
    <message>
        <source>Rätsel &amp;einfügen</source>
        <translation>&amp;Paste Puzzle</translation>
    </message>
    <message>
        <source>&amp;Rätsel</source>
        <translation>&amp;Puzzle</translation>
    </message>
    <message>
        <source>&amp;Eindeutigkeit prüfen</source>
        <translation>Check &amp;Uniqueness</translation>
    </message>
    <message>
        <source>&amp;Fehler suchen</source>
        <translation>Find &amp;Mistakes</translation>
    </message>
    <message>
        <source>&amp;Lösung zeigen</source>
        <translation>Show &amp;Solution</translation>
    </message>
    <message>
        <source>&amp;Schwierigkeit</source>
        <translation>&amp;Difficulty</translation>
    </message>
    <message>
        <source>&amp;Neues Rätsel</source>
        <translation>&amp;New Puzzle</translation>
    </message>
    <message>
        <source>&amp;leicht</source>
        <translation>&amp;easy</translation>
    </message>
    <message>
        <source>&amp;mittel</source>
        <translation>&amp;medium</translation>
    </message>
    <message>
        <source>&amp;schwer</source>
        <translation>&amp;hard</translation>
    </message>
    <message>
        <source>s&amp;ehr schwer</source>
        <translation>&amp;very hard</translation>
    </message>
    <message>
        <source>e&amp;xtrem</source>
        <translation>e&amp;xtreme</translation>
    </message>
    <message>
        <source>Neues Rätsel: die Arbeit lässt sich nicht starten.</source>
        <translation>New puzzle: the work cannot be started.</translation>
    </message>
    <message>
        <source>Ein Rätsel (%1) wird erzeugt …</source>
        <translation>Generating a puzzle (%1) …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Neues Rätsel</source>
        <translation>New Puzzle</translation>
    </message>
    <message>
        <source>Neues Rätsel abgebrochen.</source>
        <translation>New puzzle cancelled.</translation>
    </message>
    <message>
        <source>Neues Rätsel: nach %1 Versuchen keines (%2) gefunden; das Brett bleibt, wie es war.</source>
        <translation>New puzzle: none (%2) found after %1 attempts; the board stays as it was.</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Ziffer %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>ohne Funktion</source>
        <translation>no function</translation>
    </message>
    <message>
        <source>Farbe Hellgrün</source>
        <translation>Colour light green</translation>
    </message>
    <message>
        <source>Farbe Hellblau</source>
        <translation>Colour light blue</translation>
    </message>
    <message>
        <source>Farbe Weiß</source>
        <translation>Colour white</translation>
    </message>
    <message>
        <source>Farbe Orange</source>
        <translation>Colour orange</translation>
    </message>
    <message>
        <source>Farbe Grün</source>
        <translation>Colour green</translation>
    </message>
    <message>
        <source>Farbe Gelb</source>
        <translation>Colour yellow</translation>
    </message>
    <message>
        <source>Farbe Blau</source>
        <translation>Colour blue</translation>
    </message>
    <message>
        <source>Farbe Rot</source>
        <translation>Colour red</translation>
    </message>
    <message>
        <source>Farbe Rosa</source>
        <translation>Colour pink</translation>
    </message>
    <message>
        <source>Farbe Grau</source>
        <translation>Colour grey</translation>
    </message>
    <message>
        <source>Lösen</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>rekursiv suchen</source>
        <translation>recursive search</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Möglichkeiten zeigen</source>
        <translation>Show candidates</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Dateien zum Öffnen</source>
        <translation>Files to open</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Vorhandene Dateien</source>
        <translation>Existing files</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>&amp;Hinweis</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Einzelschri&amp;tt</source>
        <translation>Single St&amp;ep</translation>
    </message>
    <message>
        <source>re&amp;kursiv suchen</source>
        <translation>&amp;Recursive Search</translation>
    </message>
    <message>
        <source>&amp;Möglichkeiten zeigen</source>
        <translation>Show &amp;Candidates</translation>
    </message>
    <message>
        <source>Logischer Sch&amp;ritt</source>
        <translation>&amp;Logical Step</translation>
    </message>
    <message>
        <source>Logischer Hin&amp;weis</source>
        <translation>Logical Hin&amp;t</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Erklärung</source>
        <translation>&amp;Explanation</translation>
    </message>
    <message>
        <source>Ziffer &amp;hervorheben (Alt+1 … Alt+9, Alt+0 beendet)</source>
        <translation>&amp;Highlight a digit (Alt+1 … Alt+9, Alt+0 ends it)</translation>
    </message>
    <message>
        <source>Zeile, Spalte und Block unter dem &amp;Mauszeiger</source>
        <translation>Row, column and box under the &amp;mouse pointer</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Rätselbogen.pdf</source>
        <translation>Puzzle sheet.pdf</translation>
    </message>
    <message>
        <source>Rätsel.pdf</source>
        <translation>Puzzle.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>1 Seite</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 Seiten</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>Das PDF lässt sich nicht erzeugen.</source>
        <translation>The PDF cannot be made.</translation>
    </message>
    <message>
        <source>PDF gespeichert: „%1“ (%2).</source>
        <translation>PDF saved: “%1” (%2).</translation>
    </message>
    <message>
        <source>Gedruckt (%1).</source>
        <translation>Printed (%1).</translation>
    </message>
    <message>
        <source>Drucken nicht möglich: der Drucker lässt sich nicht öffnen.</source>
        <translation>Printing is not possible: the printer cannot be opened.</translation>
    </message>
    <message>
        <source>Rätselbogen: die Arbeit lässt sich nicht starten.</source>
        <translation>Puzzle sheet: the work cannot be started.</translation>
    </message>
    <message>
        <source>Rätsel (%1) für den Bogen werden erzeugt …</source>
        <translation>Generating puzzles (%1) for the sheet …</translation>
    </message>
    <message>
        <source>Rätselbogen</source>
        <translation>Puzzle sheet</translation>
    </message>
    <message>
        <source>Rätselbogen abgebrochen; nichts gedruckt.</source>
        <translation>Puzzle sheet cancelled; nothing printed.</translation>
    </message>
    <message>
        <source>Rätselbogen: nach %1 Versuchen keines (%2) gefunden; nichts gedruckt.</source>
        <translation>Puzzle sheet: none (%2) found after %1 attempts; nothing printed.</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Save as &amp;PDF …</translation>
    </message>
    <message>
        <source>&amp;Sitzung beim Beenden merken</source>
        <translation>Remember the &amp;session on exit</translation>
    </message>
    <message>
        <source>Gemerkte Sitzung &amp;fortsetzen</source>
        <translation>&amp;Resume the remembered session</translation>
    </message>
</context>
<context>
    <name>Infofenster</name>
    <message>
        <source>Kostenlose Denk- und Knobelspiele</source>
        <translation>Free thinking and puzzle games</translation>
    </message>
    <message>
        <source>Kostenlose Tools</source>
        <translation>Free tools</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© 2025 Die Zahlino-Entwickler</source>
        <translation>© 2025 The Zahlino developers</translation>
    </message>
</context>
<context>
    <name>Kerntext</name>
    <message>
        <source>Ausschluss möglich!</source>
        <translation>Exclusion possible!</translation>
    </message>
</context>
<context>
    <name>QtPlattform</name>
    <message>
        <source>%1 ausschließen</source>
        <translation>exclude %1</translation>
    </message>
    <message>
        <source>%1 einschließen</source>
        <translation>include %1</translation>
    </message>
    <message>
        <source>alle Ausschlüsse löschen</source>
        <translation>clear all exclusions</translation>
    </message>
</context>
<context>
    <name>Werkzeugleiste</name>
    <message>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <source>öffnen</source>
        <translation>open</translation>
    </message>
    <message>
        <source>speichern</source>
        <translation>save</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>delete</translation>
    </message>
</context>
<context>
    <name>Zellenfeld</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>leer, keine Ziffer möglich</source>
        <translation>empty, no digit possible</translation>
    </message>
    <message>
        <source>leer, möglich %1</source>
        <translation>empty, possible %1</translation>
    </message>
    <message>
        <source>%1, Hinweis</source>
        <translation>%1, hint</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
</context>
</TS>
