// zahlino-cli: the step engine, the hints, the trial search, the complete check, the rating, the
// logical engine's path and its rating on the common scale, the generator and batch runs over
// collections, on the command line. Exit codes: 0 done, 1 a puzzle or file that cannot be read,
// 2 bad usage; check, rate, explain and grade: 3 several solutions, 4 none; explain and grade 1
// for a puzzle whose logical path stops short of the solution.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/befehle.h"
#include "files/systemfehler.h"

using namespace zahlino::cli;

namespace {

// Written to standard output exactly as it stands, so it has to bring its own line ends. The exit
// codes restate the constants of befehle.h, and a new command needs a line here as well as a
// branch in Ausführen.
constexpr std::string_view HilfeTool =
    "Aufruf: zahlino-cli BEFEHL [OPTIONEN] RÄTSEL|DATEI\n"
    "\n"
    "Der Zahlenrätsel-Helfer Zahlino auf der Kommandozeile: Einzelschritte mit Erklärung,\n"
    "Hinweise, der Verlauf aller Schritte, die Probiersuche (\"rekursiv suchen\"), die\n"
    "vollständige Prüfung, die Bewertung, der logische Lösungsweg mit seiner Bewertung auf der\n"
    "üblichen Skala, neue Rätsel und ganze Rätselsammlungen.\n"
    "\n"
    "Befehle:\n"
    "  step [--hint] [-n N] RÄTSEL  N Einzelschritte (oder Hinweise) in Worten, dann das Gitter\n"
    "  trace RÄTSEL                 Einzelschritte bis zum Stillstand, maschinenlesbar\n"
    "  solve [--pretty] RÄTSEL      \"rekursiv suchen\", das Ergebnis in einer Zeile\n"
    "  check RÄTSEL                 eindeutig, mehrdeutig oder unlösbar, mit der Lösung\n"
    "  rate RÄTSEL                  die Stufe nach den eigenen Regeln des Programms\n"
    "  explain RÄTSEL               der logische Lösungsweg, ein Zug je Zeile, mit Bewertung\n"
    "  grade RÄTSEL                 die Bewertung auf der üblichen Skala (1.0 bis etwa 12), die\n"
    "                               schwerste Technik\n"
    "  batch [--check|--rate|--grade] [-j N] [--format json] DATEI\n"
    "                               solve (check, rate, grade) für jedes Rätsel einer Sammlung\n"
    "  generate [--level L|--grade MIN-MAX] [--count N] [--seed S] [--symmetry F] [-j N]\n"
    "                               N neue eindeutige, minimale Rätsel der Stufe L (der\n"
    "                               Bewertung MIN bis MAX)\n"
    "  save RÄTSEL DATEI            das Rätsel als Rätseldatei des Fensters speichern\n"
    "\n"
    "RÄTSEL ist eines von:\n"
    "  eine Rätseldatei: ganze Zahlen, getrennt durch Leerzeichen, Kommas oder Zeilenenden;\n"
    "    die ersten 81 gelten, Feld für Feld zeilenweise, 0 für ein leeres Feld\n"
    "  81 Zeichen: die Ziffern Feld für Feld zeilenweise, 0, ., * oder _ für ein leeres Feld\n"
    "  -  liest das Rätsel (in einer der beiden Formen) von der Standardeingabe\n"
    "Ein Name, der eine vorhandene Datei ist, gilt als Datei. Gelesen wird nur, was das Rätsel\n"
    "braucht: die ganzen Zahlen bis zur 81., eine Rätselzeile oder ein Gitter im ersten MiB.\n"
    "\n"
    "solve, check, rate, grade und batch schreiben mit --format json je Rätsel ein JSON-Objekt\n"
    "in einer Zeile, explain eines je Zug, mit englischen Schlüsseln (die Hilfe des Befehls\n"
    "nennt sie).\n"
    "\n"
    "Jedes Rätsel beginnt ohne Ausschlüsse, ohne Anzeige der Möglichkeiten, mit Ziffer 1.\n"
    "\n"
    "  zahlino-cli BEFEHL --help   die Hilfe zu einem Befehl\n"
    "  zahlino-cli --version       die Version\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 Rätsel oder Datei nicht lesbar, die Ausgabe nicht schreibbar\n"
    "oder ein anderer Fehler (eine Zeile auf der Fehlerausgabe), 2 falscher Aufruf;\n"
    "check, rate, explain und grade: 3 mehrdeutig, 4 unlösbar; explain, grade und batch --grade:\n"
    "1, wenn der logische Weg nicht bis zur Lösung kommt.\n"
    "\n"
    "Beispiele:\n"
    "  zahlino-cli step -n 3 ZAHLINO.dat\n"
    "  zahlino-cli step --hint 53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n"
    "  zahlino-cli solve --pretty - < raetsel.txt\n"
    "  zahlino-cli batch -j 4 sammlung.txt > ergebnisse.txt\n"
    "  zahlino-cli batch --check -j 1 sammlung.txt\n"
    "  zahlino-cli explain 53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n"
    "  zahlino-cli batch --grade sammlung.txt\n"
    "  zahlino-cli generate --level schwer --count 10 --seed 42\n"
    "  zahlino-cli generate --grade 6.5-7.5 --count 5\n";

// The default of 1 and the lower bound of 0 for -n are set in the step branch of Ausführen; a
// change there has to be repeated here.
constexpr std::string_view HilfeStep =
    "Aufruf: zahlino-cli step [--hint] [-n N] RÄTSEL\n"
    "\n"
    "Führt N Einzelschritte aus (ohne -n einen) und schreibt zu jedem, was er getan hat: die\n"
    "Regel mit Nummer und Namen, das Feld als Zeile und Spalte und die gesetzte Ziffer\n"
    "(\"setzt 5\"), die abgelehnte Ziffer (\"5 abgelehnt\") oder die gestrichenen Kandidaten\n"
    "(\"streicht 2, 7\"); \"keine Regel greift\", wenn keine Regel mehr etwas findet.\n"
    "Danach das Gitter in neun Zeilen zu neun Zeichen, . für ein leeres Feld.\n"
    "\n"
    "  --hint   Hinweise statt Einzelschritte: nichts wird gesetzt oder gestrichen, die Zeile\n"
    "           nennt, was der Schritt täte, und nach einem möglichen Streichen folgt die\n"
    "           Statuszeile \"Ausschluss möglich!\"\n"
    "  -n N     N Schritte (N ab 0; Vorgabe 1)\n";

// A worked mask: striking the digits 2 and 7 prints 2^2 + 2^7 = 4 + 128 = 132. Bit 0 stands for no
// digit. The cell number runs row by row, so row 6, column 5 is 5 * 9 + 5 = 50.
constexpr std::string_view HilfeTrace =
    "Aufruf: zahlino-cli trace RÄTSEL\n"
    "\n"
    "Führt Einzelschritte aus, bis ein Schritt nichts ändert (keine Regel greift, oder die\n"
    "Ziffer wird abgelehnt), höchstens 2000, und schreibt je Schritt eine Zeile:\n"
    "  <n> R<Regel> <Feld> place <Ziffer>    eine Setzregel (1-7) hat die Ziffer geschrieben\n"
    "  <n> R<Regel> <Feld> refuse <Ziffer>   eine Setzregel griff, die Ziffer wurde abgelehnt\n"
    "  <n> R<Regel> <Feld> strike <Maske>    eine Streichregel (8-19) strich diese Maske\n"
    "  <n> none                              keine Regel griff\n"
    "Danach einmal:\n"
    "  grid <81 Zeichen, 0 für leer>\n"
    "  excl <die 81 Ausschlussmasken, durch Kommas getrennt>\n"
    "Die Schritte zählen ab 1, das Feld ist die Feldnummer 1-81 (zeilenweise), eine Maske hat\n"
    "Bit d (Wert 2 hoch d) für die Ziffer d, dezimal geschrieben.\n";

// The usage line shows --pretty and --format json as alternatives because Ausführen refuses the
// two together; --pretty with --format text is accepted.
constexpr std::string_view HilfeSolve =
    "Aufruf: zahlino-cli solve [--pretty|--format json] RÄTSEL\n"
    "\n"
    "Tut, was ein Klick auf \"rekursiv suchen\" tut (ohne Anzeige der Möglichkeiten):\n"
    "Einzelschritte bis zum Stillstand, dann die Probiersuche mit höchstens drei Rateschritten.\n"
    "Schreibt eine Zeile:\n"
    "  <81 Zeichen, 0 für leer> <solved|unsolved> guesses=<n> steps=<n>\n"
    "solved: das Gitter ist voll. guesses: die gesetzten Rateziffern. steps: alle\n"
    "Einzelschritte, die der Klick ausgeführt hat.\n"
    "\n"
    "  --pretty        das Gitter in neun Zeilen (. für leer), dann <solved|unsolved> guesses=<n> steps=<n>\n"
    "  --format json   dasselbe als JSON-Objekt in einer Zeile:\n"
    "                  {\"grid\":\"<81 Zeichen>\",\"solved\":true|false,\"guesses\":<n>,\"steps\":<n>}\n";

// The bars between --check, --rate and --grade stand for the exclusions tested in the batch branch
// of Ausführen. Fädenzahl does not apply the cap on cores described under -j: it passes the given
// number on to Stapel unchanged.
constexpr std::string_view HilfeBatch =
    "Aufruf: zahlino-cli batch [--check|--rate|--grade] [-j N] [--format json] DATEI\n"
    "\n"
    "Löst jedes Rätsel einer Sammlung wie solve (mit --check: prüft es wie check, mit --rate:\n"
    "bewertet es wie rate, mit --grade: wie grade) und schreibt je Rätsel dessen Zeile, in der\n"
    "Reihenfolge der Datei.\n"
    "Ein Rätsel je Zeile: es ist der erste Lauf von genau 81 Zeichen aus 1-9 und 0 . * _ (für\n"
    "ein leeres Feld) auf der Zeile; weitere Felder davor oder dahinter, getrennt durch\n"
    "Leerzeichen, Tabulatoren, Kommas oder Doppelpunkte, stören nicht. Zeilen ohne einen\n"
    "solchen Lauf werden übersprungen, eine Zeile über 1 MiB mit einer Warnung. Zeilen enden\n"
    "mit LF, CR LF oder CR.\n"
    "- als DATEI liest die Standardeingabe. Die Sammlung wird gelesen, wie sie kommt (auch aus\n"
    "einer Pipe), mit gleich wenig Speicher bei jeder Größe.\n"
    "\n"
    "Auf der Fehlerausgabe: der Fortschritt (nur an einem Terminal) und am Ende eine Übersicht:\n"
    "Rätsel, die Zahl je Ergebnis (gelöst, ungelöst; eindeutig, mehrdeutig, unlösbar; je Stufe;\n"
    "bewertet, ohne logischen Weg, mehrdeutig, unlösbar), die übersprungenen Zeilen, die nicht\n"
    "leer sind (wenn es welche gibt), Laufzeit, Rätsel je Sekunde. Rückgabewert 0, wenn jede Zeile\n"
    "geschrieben wurde; mit --grade 1, wenn ein Rätsel keinen logischen Weg bis zur Lösung hat (die\n"
    "Übersicht folgt dann auf \"zahlino-cli: nicht jedes Rätsel hat einen logischen Weg bis zur\n"
    "Lösung: \"); 1 ohne Übersicht, wenn die Sammlung kein Rätsel enthält, nicht lesbar ist oder\n"
    "die Ausgabe nicht geschrieben werden kann; 130 (SIGINT) oder 143 (SIGTERM), wenn ein Signal\n"
    "den Lauf beendet hat: die Ausgabe endet mit der letzten ganzen Zeile, die Übersicht zählt,\n"
    "was geschrieben wurde.\n"
    "\n"
    "  --check   check statt solve\n"
    "  --rate    rate statt solve\n"
    "  --grade   grade statt solve: je Rätsel \"<Bewertung> <schwerste Technik>\", \"unsolved\"\n"
    "            ohne logischen Weg bis zur Lösung, die Zeile von check ohne genau eine Lösung\n"
    "  -j N      N Arbeitsfäden (Vorgabe: alle Prozessorkerne; nie mehr als Kerne, und nicht\n"
    "            mehr, als eine Datei Blöcke zu 64 Rätseln hat)\n"
    "  --format json\n"
    "            je Rätsel ein JSON-Objekt in einer Zeile: \"line\" (die Zeilennummer in der\n"
    "            Sammlung, ab 1), \"puzzle\" (die 81 Zeichen, wie sie dort stehen), dann die\n"
    "            Schlüssel von solve, check, rate oder grade --format json\n";

// explain and grade refer to this line and this object for a puzzle without exactly one solution,
// so a change of its wording or keys concerns their output and help too.
constexpr std::string_view HilfeCheck =
    "Aufruf: zahlino-cli check [--format json] RÄTSEL\n"
    "\n"
    "Zählt die Lösungen des Rätsels (bis zwei) mit der vollständigen Suche und schreibt eine\n"
    "Zeile:\n"
    "  eindeutig <Lösung>                     genau eine Lösung (Rückgabewert 0)\n"
    "  mehrdeutig <Lösung> <andere Lösung>    mehr als eine (Rückgabewert 3)\n"
    "  unlösbar[: <Grund>]                    keine (Rückgabewert 4); der Grund nennt, wenn es\n"
    "                                         einen gibt, eine doppelte Ziffer (\"Ziffer 5 doppelt\n"
    "                                         in Zeile 1\") oder ein Feld, in das keine Ziffer passt\n"
    "Eine Lösung sind 81 Ziffern, Feld für Feld zeilenweise. Gelesen werden nur die Ziffern\n"
    "1-9 des Rätsels, ohne Ausschlüsse.\n"
    "\n"
    "  --format json   dasselbe als JSON-Objekt in einer Zeile: \"result\" (\"unique\",\n"
    "                  \"multiple\" oder \"unsolvable\"), \"solutions\" (die Liste der gefundenen\n"
    "                  Lösungen, höchstens zwei) und bei unlösbar mit Grund \"reason\"\n";

// The five levels from leicht to extrem are also the values of generate's --level; mehrdeutig and
// unlösbar are outcomes only and cannot be asked for there.
constexpr std::string_view HilfeRate =
    "Aufruf: zahlino-cli rate [--format json] RÄTSEL\n"
    "\n"
    "Bewertet das Rätsel nach den eigenen Regeln des Programms: die Einzelschritte laufen wie\n"
    "bei trace auf dem Rätsel, und wenn sie nicht bis zum vollen Gitter kommen, die Probiersuche\n"
    "wie bei solve. Schreibt eine Zeile:\n"
    "  <Stufe> hardest=R<n> steps=<n>\n"
    "Die Stufen:\n"
    "  leicht        die Schritte füllen das Gitter, die schwerste Regel ist höchstens 7\n"
    "  mittel        die Schritte füllen es, die schwerste Regel ist 8 bis 17\n"
    "  schwer        die Schritte füllen es, die schwerste Regel ist 18 oder 19\n"
    "  sehr-schwer   die Schritte bleiben stehen, solve löst es\n"
    "  extrem        auch solve löst es nicht\n"
    "  mehrdeutig    mehr als eine Lösung (Rückgabewert 3)\n"
    "  unlösbar      keine Lösung (Rückgabewert 4)\n"
    "hardest: die höchste Regelnummer der place- und strike-Zeilen von trace (0, wenn es keine\n"
    "gibt); steps: die nummerierten Zeilen von trace.\n"
    "\n"
    "  --format json   dasselbe als JSON-Objekt in einer Zeile:\n"
    "                  {\"level\":\"<Stufe>\",\"hardest\":<n>,\"steps\":<n>}\n";

// The limits are enforced in ErzeugungZerlegen and BandLesen, the defaults come from
// Erzeugungsauftrag, and the largest seed is the largest value of std::uint64_t. Both symmetries
// have cells that are their own partner: cell 41 under rotate180, since 82 - 41 = 41, and column 5
// under mirror, since 10 - 5 = 5.
constexpr std::string_view HilfeGenerate =
    "Aufruf: zahlino-cli generate [--level L|--grade MIN-MAX] [--count N] [--seed S] [--symmetry F] [-j N]\n"
    "\n"
    "Erzeugt N Rätsel, je Zeile 81 Ziffern (0 für ein leeres Feld). Jedes hat genau eine\n"
    "Lösung, ist minimal (keine Vorgabe, mit --symmetry kein symmetrisches Paar von Vorgaben,\n"
    "lässt sich weglassen, ohne dass es mehrdeutig wird) und wird von rate mit L bewertet (mit\n"
    "--grade: von grade mit MIN bis MAX).\n"
    "Derselbe Keim mit denselben Optionen gibt dieselben Rätsel, bei jeder Zahl von\n"
    "Arbeitsfäden. Auf der Fehlerausgabe: ohne --seed der gewählte Keim, der Fortschritt (nur an\n"
    "einem Terminal) und am Ende eine Übersicht. Findet sich ein Rätsel nicht in 1000000\n"
    "Versuchen, endet der Lauf nach den Rätseln davor mit einer Meldung (Rückgabewert 1).\n"
    "\n"
    "  --level L      leicht, mittel, schwer, sehr-schwer oder extrem (Vorgabe: mittel)\n"
    "  --grade MIN-MAX\n"
    "                 statt einer Stufe: die Bewertung von grade liegt von MIN bis MAX (beide\n"
    "                 eingeschlossen), zwei Zahlen von 1.0 bis 12.0 mit höchstens einer\n"
    "                 Nachkommastelle, etwa 6.5-7.5; der logische Weg kommt bis zur Lösung\n"
    "  --count N      N Rätsel (1 bis 1000000; Vorgabe 1)\n"
    "  --seed S       der Keim, eine ganze Zahl von 0 bis 18446744073709551615 (Vorgabe: zufällig)\n"
    "  --symmetry F   none (Vorgabe), rotate180 (Feld i und Feld 82-i) oder mirror (Spalte c\n"
    "                 und Spalte 10-c)\n"
    "  -j N           N Arbeitsfäden (Vorgabe: alle Prozessorkerne)\n";

// The line and object forms are those that Erklärungszeilen in einstufung.cpp writes; text and
// code have to be changed together.
constexpr std::string_view HilfeExplain =
    "Aufruf: zahlino-cli explain [--format json] RÄTSEL\n"
    "\n"
    "Löst das Rätsel mit den Techniken der Logik, wie ein Mensch es löst: an jeder Stelle der\n"
    "leichteste Zug (der mit der niedrigsten Bewertung auf der üblichen Skala, 1.0 für das letzte\n"
    "freie Feld bis etwa 12 für verschachtelte Zwangsketten), bis das Gitter voll ist. Schreibt\n"
    "je Zug eine Zeile und dann die Bewertung des Rätsels, die des schwersten Zugs:\n"
    "  <n>. <Technik> (<Bewertung>): <was der Zug setzt oder streicht, und warum>\n"
    "  Bewertung <Bewertung> <schwerste Technik>\n"
    "Eine Bewertung hat eine Nachkommastelle (7.2). Die Techniken der Eindeutigkeit gelten, weil\n"
    "das Rätsel vorher mit der vollständigen Suche geprüft wird: hat es nicht genau eine Lösung,\n"
    "steht dort allein die Zeile von check, mit deren Rückgabewert (3 mehrdeutig, 4 unlösbar).\n"
    "Findet keine Technik mehr einen Zug, bevor das Gitter voll ist, endet die Ausgabe nach den\n"
    "Zügen bis dahin mit \"Bewertung – (kein logischer Weg bis zur Lösung)\" (Rückgabewert 1).\n"
    "\n"
    "  --format json   je Zug ein JSON-Objekt in einer Zeile:\n"
    "                  {\"move\":<n>,\"technique\":\"<englischer Name>\",\"rating\":4.2,\n"
    "                  \"place\":[[<Zeile>,<Spalte>,<Ziffer>],...],\"eliminate\":[[...],...],\n"
    "                  \"text\":\"<der Satz>\"}, dann {\"result\":\"unique\",\"rating\":7.2,\n"
    "                  \"hardest\":\"<englischer Name>\",\"moves\":<n>}, ohne Weg bis zur Lösung\n"
    "                  {\"result\":\"unsolved\",\"moves\":<n>}, ohne genau eine Lösung das\n"
    "                  Objekt von check --format json\n";

// The \"0.0 none\" of a full grid is what Einstufungszeile writes when the path has no move. In
// batch --grade a path that stops short gives the word unsolved in the output, since there each
// puzzle needs its line.
constexpr std::string_view HilfeGrade =
    "Aufruf: zahlino-cli grade [--format json] RÄTSEL\n"
    "\n"
    "Bewertet das Rätsel auf der üblichen Skala wie explain und schreibt eine Zeile:\n"
    "  <Bewertung> <schwerste Technik, englischer Name>\n"
    "etwa \"7.2 Alternating Inference Chain\" (für ein volles Gitter \"0.0 none\"). Hat das\n"
    "Rätsel nicht genau eine Lösung, steht dort die Zeile von check, mit deren Rückgabewert\n"
    "(3 mehrdeutig, 4 unlösbar); kommt der logische Weg nicht bis zur Lösung, steht nur die\n"
    "Meldung \"zahlino-cli: kein logischer Weg bis zur Lösung\" auf der Fehlerausgabe\n"
    "(Rückgabewert 1).\n"
    "\n"
    "  --format json   dasselbe als JSON-Objekt in einer Zeile:\n"
    "                  {\"rating\":7.2,\"hardest\":\"<englischer Name>\",\"moves\":<n>} (\"hardest\"\n"
    "                  null für ein volles Gitter), {\"result\":\"unsolved\",\"moves\":<n>} ohne\n"
    "                  Weg bis zur Lösung (Rückgabewert 1), ohne genau eine Lösung das Objekt\n"
    "                  von check --format json\n";

// A lone \"-\" also works as RÄTSEL here, because Zerlegen takes it as an operand; DATEI is the
// second operand.
constexpr std::string_view HilfeSave =
    "Aufruf: zahlino-cli save RÄTSEL DATEI\n"
    "\n"
    "Speichert das Rätsel als Rätseldatei, wie das Fenster sie schreibt: 81 Zeilen, je Feld\n"
    "die Ziffer oder \" 0 \" für ein leeres Feld. Eine vorhandene Datei wird ersetzt. Schreibt\n"
    "nichts auf die Standardausgabe; kann die Datei nicht gespeichert werden, steht die Meldung\n"
    "des Fensters auf der Fehlerausgabe (Rückgabewert 1).\n";

// Also prints the version line. errno is read directly after the failed write, and no other call
// may come between them, or the reason in the message could be a different one.
int Hilfe(std::string_view Text) {
    if (!AllesSchreiben(1, Text)) return Fehler(Unlesbar, Schreibfehlertext(errno));
    return Erfolg;
}

// Appends where help is found and returns exit code 2. With \"Option -n ohne Zahl\" and step the
// line ends in \"(zahlino-cli step --help zeigt die Hilfe)\". Without Befehl it points to the
// general help, which suits errors made before a command is known.
int Aufruf(const std::string& Grund, std::string_view Befehl = {}) {
    std::string z = Grund + " (zahlino-cli ";
    if (!Befehl.empty()) z.append(Befehl).append(" ");
    z += "--help zeigt die Hilfe)";
    return Fehler(Falsch, z);
}

// Accepts a number only if it takes up the whole text: \"12x\" stops at the x and fails, as do an
// empty text, a leading blank or plus sign, and a value too large for long. A number outside von
// to bis is already stored in n when false comes back, so callers must not use n then.
bool Zahl(std::string_view s, long von, long bis, long& n) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && n >= von && n <= bis;
}

// The arguments of one command: its flags, its options with a number, and its operands.
struct Argumente {
    // Set instead of a reason; the caller has to look at it before it touches Operanden, which is
    // then empty.
    bool Hilfe = false;
    Format Ausgabe = Format::Text;
    unsigned Schalter = 0;  // bit k: flag k of the list was given
    // Tells \"-n 0\" from no -n at all, since Zahlwert is 0 in both cases.
    bool ZahlGegeben = false;
    long Zahlwert = 0;
    // In the order given: save takes the first as the puzzle and the second as the file.
    std::vector<std::string> Operanden;
};

// Searches ahead of the real parsing, so help appears even next to a wrong option, as in \"step
// --foo --help\". It starts after the command name and stops at \"--\", behind which \"--help\" is
// an ordinary operand. It does not know which arguments are values, so \"-n --help\" shows the
// help too.
bool HilfeVerlangt(int argc, char** argv) {
    for (int k = 2; k < argc; ++k) {
        const std::string_view s = argv[k];
        if (s == "--") break;
        if (s == "--help" || s == "-h") return true;
    }
    return false;
}

// What a command takes besides its options, in the words of its usage errors: none of it
// given ("kein Rätsel"), and more of it than it takes ("mehr als ein Rätsel").
struct Operanden {
    // Zerlegen adds \" angegeben\" to either phrase, so they must read well before that word.
    // Being views, they have to point to text that outlives them, here literals.
    std::string_view Keiner, MehrAls;
};
constexpr Operanden EinRätsel{"kein Rätsel", "mehr als ein Rätsel"};
constexpr Operanden EineDatei{"keine Datei", "mehr als eine Datei"};
// Keiner is used only when both operands are absent. A single one passes Zerlegen, and the save
// branch then reports the absent file itself.
constexpr Operanden RätselUndDatei{"kein Rätsel und keine Datei", "mehr als ein Rätsel und eine Datei"};

// Parses args[2..]: the flags of the list, the option Opt with a number, at most Höchstens
// operands, and with MitFormat the option --format text|json (also --format=json). Returns ""
// or the reason of a usage error.
std::string Zerlegen(int argc, char** argv, std::initializer_list<std::string_view> Flags,
                     std::string_view Opt, long von, long bis, const Operanden& Worte,
                     Argumente& a, std::size_t Höchstens = 1, bool MitFormat = false) {
    // Turns true at the first \"--\"; from then on each argument is an operand, even one that
    // begins with a minus sign, such as a file named \"-n\".
    bool NurOperanden = false;
    if (HilfeVerlangt(argc, argv)) {
        // The empty reason here does not mean that the arguments were good: nothing has been
        // parsed, and only a.Hilfe says why.
        a.Hilfe = true;
        return {};
    }
    for (int k = 2; k < argc; ++k) {
        const std::string_view s = argv[k];
        // Only the first \"--\" is swallowed; a second one is kept as an operand.
        if (!NurOperanden && s == "--") {
            NurOperanden = true;
            continue;
        }
        // The length test lets a lone \"-\" through as an operand, the sign for standard input.
        if (!NurOperanden && s.size() > 1 && s[0] == '-') {
            // The place of a flag in the list decides its bit: for batch --check is 1, --rate 2
            // and --grade 4. Ausführen compares with these numbers, so reordering a list changes
            // their meaning. A flag given twice sets the same bit again.
            unsigned Bit = 1;
            bool Flag = false;
            for (const std::string_view f : Flags) {
                if (s == f) {
                    a.Schalter |= Bit;
                    Flag = true;
                }
                Bit <<= 1;
            }
            if (Flag) continue;
            // Tests for the exact name or the name with \"=\", so that something like
            // \"--formatx\" falls through to the unknown options. Commands that leave MitFormat
            // false refuse --format the same way.
            if (MitFormat && (s == "--format" || s.starts_with("--format="))) {
                std::string_view Wert;
                if (s == "--format") {
                    if (k + 1 >= argc) return "Option --format ohne Wert";
                    // The next argument is the value whatever it looks like, and is skipped as an
                    // argument of its own.
                    Wert = argv[++k];
                } else {
                    // 9 is the length of \"--format=\". An empty rest is refused below like any
                    // other unknown format.
                    Wert = s.substr(9);
                }
                // Each further --format overwrites the one before, so the last one counts.
                if (Wert == "json") a.Ausgabe = Format::Json;
                else if (Wert == "text") a.Ausgabe = Format::Text;
                else return "Option --format: \"" + std::string(Wert) + "\" ist kein Format (text, json)";
                continue;
            }
            // Matching by prefix allows both \"-n3\" and \"-n 3\". The test for an empty Opt is
            // needed because an empty prefix equals the start of any text, and a command without
            // such an option would then take every unknown option for it.
            if (!Opt.empty() && s.substr(0, Opt.size()) == Opt) {
                std::string_view Wert = s.substr(Opt.size());
                if (Wert.empty()) {
                    if (k + 1 >= argc) return "Option " + std::string(Opt) + " ohne Zahl";
                    // A value such as \"-3\" after \"-n\" is taken as the number and refused for
                    // its range, rather than reported as an unknown option.
                    Wert = argv[++k];
                }
                if (!Zahl(Wert, von, bis, a.Zahlwert))
                    return "Option " + std::string(Opt) + ": \"" + std::string(Wert) +
                           "\" ist keine ganze Zahl von " + std::to_string(von) + " bis " +
                           std::to_string(bis);
                a.ZahlGegeben = true;
                continue;
            }
            return "unbekannte Option \"" + std::string(s) + "\"";
        }
        // Looks before adding, so Operanden never grows beyond Höchstens and the surplus operand
        // itself is the error.
        if (a.Operanden.size() == Höchstens) return std::string(Worte.MehrAls) + " angegeben";
        a.Operanden.emplace_back(s);
    }
    // Reached only when every argument was understood, so a wrong option is reported ahead of an
    // absent operand.
    if (a.Operanden.empty()) return std::string(Worte.Keiner) + " angegeben";
    return {};
}

// hardware_concurrency may return 0 when the number of cores is not known; at least one worker is
// returned then. The cast loses nothing, because Zerlegen has limited -j to 1 to 1024.
unsigned Fädenzahl(const Argumente& a) {
    const unsigned n = a.ZahlGegeben ? static_cast<unsigned>(a.Zahlwert) : std::thread::hardware_concurrency();
    return n == 0 ? 1 : n;
}

// One bound of a band of ratings: a whole number with at most one decimal, "7" or "6.5", as
// tenths; false for anything else.
bool Grenze(std::string_view s, int& Zehntel) {
    // Worked through: \"6.5\" gives 6, times 10 is 60, plus 5 is 65; \"7\" gives 70. Zehntel may
    // hold a partial value after false.
    const auto p = s.find('.');
    // Without a point, p is npos and p + 1 wraps round to 0, which would make Teil the whole text;
    // hence the separate case.
    const std::string_view Ganz = s.substr(0, p), Teil = p == std::string_view::npos ? std::string_view{} : s.substr(p + 1);
    // Two digits at most keep the result at 999 or below, so it cannot overflow. A point needs one
    // digit behind it and at least one before it: \"7.\", \".5\" and \"6.55\" are refused.
    if (Ganz.empty() || Ganz.size() > 2 || (p != std::string_view::npos && Teil.size() != 1)) return false;
    Zehntel = 0;
    for (const char c : Ganz) {
        if (c < '0' || c > '9') return false;
        Zehntel = Zehntel * 10 + (c - '0');
    }
    Zehntel *= 10;
    if (!Teil.empty()) {
        if (Teil[0] < '0' || Teil[0] > '9') return false;
        Zehntel += Teil[0] - '0';
    }
    return true;
}

// The band of --grade, "MIN-MAX" with each from 1.0 to 12.0. Returns "" or the reason.
std::string BandLesen(std::string_view Wert, int& Von, int& Bis) {
    // Splits at the first minus sign. A second one stays in the right part, where Grenze refuses
    // it, so \"6-7-8\" fails; a leading one leaves the left part empty and fails as well.
    const auto m = Wert.find('-');
    // Grenze has to succeed for both parts before Von and Bis are compared. Testing only the
    // bottom of Von and the top of Bis is enough: a Von above 120 or a Bis below 10 that gets past
    // this is caught by the order test, as with \"13.0-12.0\", where 130 > 120.
    if (m == std::string_view::npos || !Grenze(Wert.substr(0, m), Von) || !Grenze(Wert.substr(m + 1), Bis) ||
        Von < 10 || Bis > 120)
        return "Option --grade: \"" + std::string(Wert) +
               "\" ist kein Bereich MIN-MAX (zwei Bewertungen von 1.0 bis 12.0 mit höchstens einer "
               "Nachkommastelle, etwa 6.5-7.5)";
    if (Von > Bis) return "Option --grade: \"" + std::string(Wert) + "\": MIN liegt über MAX";
    return {};
}

// generate's options: --level or --grade, --count, --seed, --symmetry (each also as
// --name=value) and -j; "--" ends them.
std::string ErzeugungZerlegen(int argc, char** argv, Erzeugungsauftrag& e) {
    // These remember what was given, because the values in e cannot tell a default from the same
    // value typed by the user. Separate from Zerlegen, as generate has several options with values
    // and no operands.
    bool FädenGegeben = false, NurOperanden = false, StufeGegeben = false;
    for (int k = 2; k < argc; ++k) {
        std::string_view s = argv[k];
        std::string_view Wert;
        // Keeps \"--count=\" apart from \"--count\": the first has an empty value, which is
        // refused, and must not take the next argument as its value.
        bool WertDa = false;
        // After "--" come operands only, as for every command; generate takes none.
        if (!NurOperanden && s == "--") {
            NurOperanden = true;
            continue;
        }
        if (NurOperanden) return "generate nimmt kein RÄTSEL und keine DATEI, nur Optionen (\"" + std::string(s) + "\")";
        if (s.substr(0, 2) == "--") {
            // Cuts at the first \"=\": \"--seed=42\" becomes the name \"--seed\" and the value
            // \"42\". Both remain views into argv[k].
            if (const auto g = s.find('='); g != std::string_view::npos) {
                Wert = s.substr(g + 1);
                s = s.substr(0, g);
                WertDa = true;
            }
        } else if (s.substr(0, 2) == "-j" && s.size() > 2) {
            // \"-j4\" becomes \"-j\" with the value \"4\". In \"-j=4\" the value is \"=4\", which
            // Zahl refuses.
            Wert = s.substr(2);
            s = "-j";
            WertDa = true;
        }
        // The name is checked before a value is fetched, so an unknown option at the end is called
        // unknown and not one without a value.
        if (s != "--level" && s != "--grade" && s != "--count" && s != "--seed" && s != "--symmetry" && s != "-j") {
            // Shows argv[k], since s may have lost its \"=value\" part by now. A lone \"-\" is not
            // an option and gets the message about operands.
            if (s.size() > 1 && s[0] == '-') return "unbekannte Option \"" + std::string(argv[k]) + "\"";
            return "generate nimmt kein RÄTSEL und keine DATEI, nur Optionen (\"" + std::string(s) + "\")";
        }
        if (!WertDa) {
            if (k + 1 >= argc) return "Option " + std::string(s) + " ohne Wert";
            // Moves k past the value, so from here on argv[k] is no longer the option's name; the
            // messages below use s or a fixed name.
            Wert = argv[++k];
        }
        long n = 0;
        if (s == "--level") {
            if (!StufeLesen(Wert, e.Ziel))
                return "Option --level: \"" + std::string(Wert) +
                       "\" ist keine Stufe (leicht, mittel, schwer, sehr-schwer, extrem)";
            StufeGegeben = true;
        } else if (s == "--grade") {
            // A wrong band ends the parsing at once, so the bounds that BandLesen may have half
            // filled are not used. Band is set only after both are good.
            if (std::string Grund = BandLesen(Wert, e.Von, e.Bis); !Grund.empty()) return Grund;
            e.Band = true;
        } else if (s == "--symmetry") {
            if (!SymmetrieLesen(Wert, e.Form))
                return "Option --symmetry: \"" + std::string(Wert) + "\" ist keine Symmetrie (none, rotate180, mirror)";
        } else if (s == "--count") {
            if (!Zahl(Wert, 1, 1000000, n))
                return "Option --count: \"" + std::string(Wert) + "\" ist keine ganze Zahl von 1 bis 1000000";
            e.Anzahl = n;
        } else if (s == "-j") {
            if (!Zahl(Wert, 1, 1024, n))
                return "Option -j: \"" + std::string(Wert) + "\" ist keine ganze Zahl von 1 bis 1024";
            e.Arbeiter = static_cast<unsigned>(n);
            FädenGegeben = true;
        } else {
            // Not read with Zahl, whose long cannot hold the upper half of the 64-bit unsigned
            // seeds. For an unsigned type from_chars takes no minus sign, so \"-1\" is refused
            // instead of wrapping round to a huge seed.
            const auto r = std::from_chars(Wert.data(), Wert.data() + Wert.size(), e.Keim);
            if (Wert.empty() || r.ec != std::errc{} || r.ptr != Wert.data() + Wert.size())
                return "Option --seed: \"" + std::string(Wert) +
                       "\" ist keine ganze Zahl von 0 bis 18446744073709551615";
            // 0 is a valid seed, so a flag and not the value tells Generieren whether to draw one.
            e.KeimGegeben = true;
        }
    }
    // Tested after the loop so that the order of the two options does not matter. --level with the
    // default mittel counts as given too.
    if (StufeGegeben && e.Band) return "--level und --grade schließen einander aus";
    // Generieren lowers this to the number of puzzles when fewer are asked for, so a single puzzle
    // runs on one worker.
    if (!FädenGegeben) {
        const unsigned h = std::thread::hardware_concurrency();
        e.Arbeiter = h == 0 ? 1 : h;
    }
    return {};
}

}  // namespace

// Picks the command and returns its exit code. The branches built on Zerlegen keep one order:
// parse, show help if asked, report a usage error, and only then read Operanden[0]. That order
// matters, because a request for help and a usage error can both leave Operanden empty.
static int Ausführen(int argc, char** argv) {
    if (argc < 2) return Aufruf("kein Befehl angegeben");
    const std::string_view Befehl = argv[1];
    // Anything after --help is ignored, whereas --version refuses further arguments.
    if (Befehl == "--help" || Befehl == "-h") return Hilfe(HilfeTool);
    if (Befehl == "--version" || Befehl == "-V") {
        if (argc > 2) return Aufruf("--version nimmt nichts weiter an");
        // The literals are joined at compile time, so ZAHLINO_VERSION has to be defined as a
        // string literal by the build.
        return Hilfe("zahlino-cli " ZAHLINO_VERSION "\n");
    }

    Argumente a;
    std::string Grund;
    if (Befehl == "step") {
        Grund = Zerlegen(argc, argv, {"--hint"}, "-n", 0, 1000000, EinRätsel, a);
        if (a.Hilfe) return Hilfe(HilfeStep);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        // The default of one step is chosen here; \"-n 0\" stays 0 because ZahlGegeben is true for
        // it.
        return Schritte(a.Operanden[0], a.Schalter & 1, a.ZahlGegeben ? a.Zahlwert : 1);
    }
    if (Befehl == "trace") {
        // With no flags, no number option and no MitFormat, any option other than help is an
        // unknown one for trace.
        Grund = Zerlegen(argc, argv, {}, {}, 0, 0, EinRätsel, a);
        if (a.Hilfe) return Hilfe(HilfeTrace);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Schrittfolge(a.Operanden[0]);
    }
    if (Befehl == "solve") {
        Grund = Zerlegen(argc, argv, {"--pretty"}, {}, 0, 0, EinRätsel, a, 1, true);
        if (a.Hilfe) return Hilfe(HilfeSolve);
        // Added to Grund only when it is still empty, so the first error found is the one
        // reported.
        if (Grund.empty() && (a.Schalter & 1) && a.Ausgabe == Format::Json)
            Grund = "--pretty und --format json schließen einander aus";
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Probiersuche(a.Operanden[0], a.Schalter & 1, a.Ausgabe);
    }
    if (Befehl == "check" || Befehl == "rate") {
        // check and rate share one syntax and differ only in help text and function; the same
        // holds for explain and grade below.
        Grund = Zerlegen(argc, argv, {}, {}, 0, 0, EinRätsel, a, 1, true);
        if (a.Hilfe) return Hilfe(Befehl == "check" ? HilfeCheck : HilfeRate);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Befehl == "check" ? Prüfen(a.Operanden[0], a.Ausgabe) : Bewerten(a.Operanden[0], a.Ausgabe);
    }
    if (Befehl == "explain" || Befehl == "grade") {
        Grund = Zerlegen(argc, argv, {}, {}, 0, 0, EinRätsel, a, 1, true);
        if (a.Hilfe) return Hilfe(Befehl == "explain" ? HilfeExplain : HilfeGrade);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Befehl == "explain" ? Erklären(a.Operanden[0], a.Ausgabe) : Einstufen(a.Operanden[0], a.Ausgabe);
    }
    if (Befehl == "batch") {
        Grund = Zerlegen(argc, argv, {"--check", "--rate", "--grade"}, "-j", 1, 1024, EineDatei, a, 1, true);
        if (a.Hilfe) return Hilfe(HilfeBatch);
        // 3 is the bits of --check and --rate together. With all three flags this message is set
        // first and the next test is skipped.
        if (Grund.empty() && (a.Schalter & 3) == 3) Grund = "--check und --rate schließen einander aus";
        // Bit 4 is --grade. At most one of the lower bits is set here, so naming --check or else
        // --rate names the right partner.
        if (Grund.empty() && (a.Schalter & 4) && (a.Schalter & 3))
            Grund = std::string("--grade und ") + (a.Schalter & 1 ? "--check" : "--rate") + " schließen einander aus";
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        // After the tests above at most one bit is set, leaving 0, 1, 2 or 4, so comparing the
        // whole value is enough; 0 means plain solving.
        const Stapelart Art = a.Schalter == 1   ? Stapelart::Prüfen
                              : a.Schalter == 2 ? Stapelart::Bewerten
                              : a.Schalter == 4 ? Stapelart::Einstufen
                                                : Stapelart::Probiersuche;
        return Stapel(a.Operanden[0], Fädenzahl(a), Art, a.Ausgabe);
    }
    if (Befehl == "generate") {
        // ErzeugungZerlegen does not know --help and would call it an unknown option, so help has
        // to be looked for first.
        if (HilfeVerlangt(argc, argv)) return Hilfe(HilfeGenerate);
        Erzeugungsauftrag e;
        Grund = ErzeugungZerlegen(argc, argv, e);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Generieren(e);
    }
    if (Befehl == "save") {
        Grund = Zerlegen(argc, argv, {}, {}, 0, 0, RätselUndDatei, a, 2);
        if (a.Hilfe) return Hilfe(HilfeSave);
        // Zerlegen only limits the operands to two and asks for at least one; without this test a
        // single operand would lead to reading Operanden[1] beyond the end.
        if (Grund.empty() && a.Operanden.size() < 2) Grund = "keine Datei angegeben";
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Speichern(a.Operanden[0], a.Operanden[1]);
    }
    // Befehl is left out of the hint, since an unknown command has no help of its own.
    return Aufruf("unbekannter Befehl \"" + std::string(Befehl) + "\"");
}

// Ausführen's return value becomes the exit code of the process.
int main(int argc, char** argv) {
    // No exception leaves the tool: each one is a German line and exit code 1.
    try {
        return Ausführen(argc, argv);
    } catch (const std::bad_alloc&) {
        return Fehler(Unlesbar, "nicht genug Arbeitsspeicher.");
    } catch (const std::system_error& e) {
        // Also catches std::filesystem::filesystem_error, which derives from std::system_error;
        // only the reason of its code is shown, not its what() text.
        return Fehler(Unlesbar, zahlino::Systemgrund(e.code()) + ".");
    } catch (...) {
        return Fehler(Unlesbar, "unerwarteter Fehler.");
    }
}
