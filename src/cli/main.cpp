// zahlino-cli: the step engine, the hints, the trial search and batch runs over collections,
// on the command line. Exit codes: 0 done, 1 a puzzle or file that cannot be read, 2 bad usage.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/befehle.h"

using namespace zahlino::cli;

namespace {

constexpr std::string_view HilfeTool =
    "Aufruf: zahlino-cli BEFEHL [OPTIONEN] RÄTSEL\n"
    "\n"
    "Der Zahlenrätsel-Helfer Zahlino auf der Kommandozeile: Einzelschritte mit Erklärung,\n"
    "Hinweise, der Verlauf aller Schritte, die Probiersuche (\"rekursiv suchen\") und ganze\n"
    "Rätselsammlungen.\n"
    "\n"
    "Befehle:\n"
    "  step [--hint] [-n N] RÄTSEL  N Einzelschritte (oder Hinweise) in Worten, dann das Gitter\n"
    "  trace RÄTSEL                 Einzelschritte bis zum Stillstand, maschinenlesbar\n"
    "  solve [--pretty] RÄTSEL      \"rekursiv suchen\", das Ergebnis in einer Zeile\n"
    "  batch [-j N] DATEI           solve für jedes Rätsel einer Sammlung, eines je Zeile\n"
    "\n"
    "RÄTSEL ist eines von:\n"
    "  eine Rätseldatei: ganze Zahlen, getrennt durch Leerzeichen, Kommas oder Zeilenenden;\n"
    "    die ersten 81 gelten, Feld für Feld zeilenweise, 0 für ein leeres Feld\n"
    "  81 Zeichen: die Ziffern Feld für Feld zeilenweise, 0 oder . für ein leeres Feld\n"
    "  -  liest das Rätsel (in einer der beiden Formen) von der Standardeingabe\n"
    "Ein Name, der eine vorhandene Datei ist, gilt als Datei.\n"
    "\n"
    "Jedes Rätsel beginnt ohne Ausschlüsse, ohne Anzeige der Möglichkeiten, mit Ziffer 1.\n"
    "\n"
    "  zahlino-cli BEFEHL --help   die Hilfe zu einem Befehl\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 Rätsel oder Datei nicht lesbar, 2 falscher Aufruf.\n"
    "\n"
    "Beispiele:\n"
    "  zahlino-cli step -n 3 ZAHLINO.dat\n"
    "  zahlino-cli step --hint 53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n"
    "  zahlino-cli solve --pretty - < raetsel.txt\n"
    "  zahlino-cli batch -j 4 sammlung.txt > ergebnisse.txt\n";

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

constexpr std::string_view HilfeSolve =
    "Aufruf: zahlino-cli solve [--pretty] RÄTSEL\n"
    "\n"
    "Tut, was ein Klick auf \"rekursiv suchen\" tut (ohne Anzeige der Möglichkeiten):\n"
    "Einzelschritte bis zum Stillstand, dann die Probiersuche mit höchstens drei Rateschritten.\n"
    "Schreibt eine Zeile:\n"
    "  <81 Zeichen, 0 für leer> <solved|unsolved> guesses=<n> steps=<n>\n"
    "solved: das Gitter ist voll. guesses: die gesetzten Rateziffern. steps: alle\n"
    "Einzelschritte, die der Klick ausgeführt hat.\n"
    "\n"
    "  --pretty   das Gitter in neun Zeilen (. für leer), dann <solved|unsolved> guesses=<n> steps=<n>\n";

constexpr std::string_view HilfeBatch =
    "Aufruf: zahlino-cli batch [-j N] DATEI\n"
    "\n"
    "Löst jedes Rätsel einer Sammlung wie solve und schreibt je Rätsel dessen Zeile, in der\n"
    "Reihenfolge der Datei. Ein Rätsel je Zeile: es ist der erste Lauf von genau 81 Zeichen\n"
    "aus 0-9 und . auf der Zeile; weitere Felder davor oder dahinter, getrennt durch\n"
    "Leerzeichen, Tabulatoren, Kommas oder Doppelpunkte, stören nicht. Zeilen ohne einen\n"
    "solchen Lauf werden übersprungen. - als DATEI liest die Standardeingabe.\n"
    "\n"
    "Auf der Fehlerausgabe: der Fortschritt (nur an einem Terminal) und am Ende eine Übersicht:\n"
    "Rätsel, gelöst, ungelöst, Laufzeit, Rätsel je Sekunde.\n"
    "\n"
    "  -j N   N Arbeitsfäden (Vorgabe: alle Prozessorkerne)\n";

int Hilfe(std::string_view Text) {
    std::fwrite(Text.data(), 1, Text.size(), stdout);
    return std::fflush(stdout) == 0 ? Erfolg : Unlesbar;
}

int Aufruf(const std::string& Grund, std::string_view Befehl = {}) {
    std::string z = Grund + " (zahlino-cli ";
    if (!Befehl.empty()) z.append(Befehl).append(" ");
    z += "--help zeigt die Hilfe)";
    return Fehler(Falsch, z);
}

bool Zahl(std::string_view s, long von, long bis, long& n) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && n >= von && n <= bis;
}

// The arguments of one command: its flags, its options with a number, and one operand.
struct Argumente {
    bool Hilfe = false;
    bool Schalter1 = false;  // the flag was given
    bool ZahlGegeben = false;
    long Zahlwert = 0;
    std::string Operand;
};

// Parses args[2..]. Returns "" or the reason of a usage error.
std::string Zerlegen(int argc, char** argv, std::string_view Flag, std::string_view Opt, long von,
                     long bis, std::string_view Operandname, Argumente& a) {
    bool OperandDa = false, NurOperanden = false;
    for (int k = 2; k < argc; ++k) {
        const std::string_view s = argv[k];
        if (s == "--") break;
        if (s == "--help" || s == "-h") {
            a.Hilfe = true;
            return {};
        }
    }
    for (int k = 2; k < argc; ++k) {
        const std::string_view s = argv[k];
        if (!NurOperanden && s == "--") {
            NurOperanden = true;
            continue;
        }
        if (!NurOperanden && s.size() > 1 && s[0] == '-') {
            if (!Flag.empty() && s == Flag) {
                a.Schalter1 = true;
                continue;
            }
            if (!Opt.empty() && s.substr(0, Opt.size()) == Opt) {
                std::string_view Wert = s.substr(Opt.size());
                if (Wert.empty()) {
                    if (k + 1 >= argc) return "Option " + std::string(Opt) + " ohne Zahl";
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
        if (OperandDa) return "mehr als ein " + std::string(Operandname) + " angegeben";
        a.Operand = std::string(s);
        OperandDa = true;
    }
    if (!OperandDa) return "kein " + std::string(Operandname) + " angegeben";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Aufruf("kein Befehl angegeben");
    const std::string_view Befehl = argv[1];
    if (Befehl == "--help" || Befehl == "-h") return Hilfe(HilfeTool);

    Argumente a;
    std::string Grund;
    if (Befehl == "step") {
        Grund = Zerlegen(argc, argv, "--hint", "-n", 0, 1000000, "RÄTSEL", a);
        if (a.Hilfe) return Hilfe(HilfeStep);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Schritte(a.Operand, a.Schalter1, a.ZahlGegeben ? a.Zahlwert : 1);
    }
    if (Befehl == "trace") {
        Grund = Zerlegen(argc, argv, {}, {}, 0, 0, "RÄTSEL", a);
        if (a.Hilfe) return Hilfe(HilfeTrace);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Verlauf(a.Operand);
    }
    if (Befehl == "solve") {
        Grund = Zerlegen(argc, argv, "--pretty", {}, 0, 0, "RÄTSEL", a);
        if (a.Hilfe) return Hilfe(HilfeSolve);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        return Lösen(a.Operand, a.Schalter1);
    }
    if (Befehl == "batch") {
        Grund = Zerlegen(argc, argv, {}, "-j", 1, 1024, "DATEI", a);
        if (a.Hilfe) return Hilfe(HilfeBatch);
        if (!Grund.empty()) return Aufruf(Grund, Befehl);
        unsigned n = a.ZahlGegeben ? static_cast<unsigned>(a.Zahlwert) : std::thread::hardware_concurrency();
        return Stapel(a.Operand, n == 0 ? 1 : n);
    }
    return Aufruf("unbekannter Befehl \"" + std::string(Befehl) + "\"");
}
