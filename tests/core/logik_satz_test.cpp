// The sentences of chains, loops and forcing chains: a real move of each technique and of each
// shape of evidence in both languages, and over every such move of a few hard puzzles every
// node of the evidence named in the notation and nothing left dangling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logik/pfad.h"
#include "logik/satz.h"
#include "logik/satzteile.h"
#include "logik/techniken.h"
#include "logikhilfe.h"

using namespace zahlino;
using namespace zahlino::logik;
using pruefung::Finden;

namespace {

// The grid of a puzzle once the path has come to its first move of a chain's technique or later
// in the table: the simpler moves made.
Gitter VorDenKetten(const std::string& Rätsel) {
    // The puzzle is 81 characters, nine for each row from the top, with 0 for an empty cell.
    // "700002000304…" therefore has a 7 in row 1, column 1, a 2 in row 1, column 6 and a 3 in row
    // 2, column 1.
    Gitter g = Gitter::Aus(ZiffernAus(Rätsel.c_str()));
    // Set before the first search, so that every step of the path below is looked for under the
    // same setting. Moving it behind the loop could change which moves the path takes, and with
    // them the grid on which the expected sentences rest.
    g.EindeutigSetzen(true);
    // Three things end the loop: a full grid, a grid without a further move, and a first move from
    // XZyklus on. It relies on each applied move changing the grid, since otherwise Leichtester
    // would be asked the same question again without end.
    while (!g.Voll()) {
        const std::optional<Zug> z = Leichtester(g);
        // The order of the Technik enumerators carries meaning here: everything before XZyklus
        // counts as simpler and is played, everything from it on stops the path. A technique
        // inserted on the other side of XZyklus moves the stopping point. The test of z comes
        // first because an empty optional must not be dereferenced.
        if (!z || z->technik >= Technik::XZyklus) break;
        // Reached only after the break above, so the chain move that ended the path is not made.
        // Its candidates are still in the grid, and the finders can come upon it there.
        Anwenden(g, *z);
    }
    // Nothing marks how the loop ended. A puzzle that simpler moves solve completely comes back
    // full, and the callers notice that only by finding too few moves on it.
    return g;
}

// The shortest move of t there that places (or strikes), the first of equal ones.
Zug Kürzester(Technik t, const std::string& Rätsel, bool Setzt) {
    // The list needs a name of its own because b points into it until the return. Iterating over
    // the temporary result directly would leave b dangling after the loop.
    const std::vector<Zug> z = Finden(t, VorDenKetten(Rätsel));
    const Zug* b = nullptr;
    // The condition compares two booleans: with Setzt true a move needs a non-empty Setzungen,
    // with Setzt false an empty one. The strict less-than keeps the earlier of two equal moves, so
    // lengths 6, 4, 4 give the second move. The choice thus depends on the order in which the
    // finder delivers.
    for (const Zug& m : z)
        if (m.Setzungen.empty() != Setzt && (!b || m.Länge < b->Länge)) b = &m;
    // EXPECT rather than ASSERT, because googletest's fatal assertions return without a value and
    // do not compile in a function that returns a Zug.
    EXPECT_NE(b, nullptr);
    // The move is returned by value, as the list ends with this function. When nothing fitted, the
    // caller goes on with a default Zug instead of dereferencing null, and the failure above is
    // already recorded.
    return b ? *b : Zug{};
}

}  // namespace

// Each row fixes one whole sentence per language, character for character. The text depends on the
// wording in Satz and also on which move Kürzester picks: a finder that changes its order among
// equally short moves, or finds a shorter one, changes the expected text although the wording is
// the same. Rows sharing a puzzle show this: YZyklus strikes the same two candidates as Zyklus,
// but over eight nodes instead of six.
TEST(LogikSatz, EachChainKindSaysWhyInBothLanguages) {
    // The finder of the double kind without rules finds nothing on these puzzles: its shape
    // comes with the rules.
    const struct {
        // Serves only the failure trace, to tell the rows apart. Two rows have the technique Kette
        // and two DynWiderspruch, so the technique alone would not identify a row.
        const char* Name;
        // Used twice: it selects the finder to run, and the move found must carry it as its own
        // technique.
        Technik t;
        std::string Rätsel;
        // True picks a move that places a digit, false one that only strikes candidates. The
        // puzzle beginning 000000071 needs both: its XY-chain strikes a 9, its chain back to its
        // own candidate places a 2.
        bool Setzt;
        // The sentences can be checked by hand. In the X-cycle, the link row 3, column 8 = 6 → row
        // 3, column 1 ≠ 6 says that exactly one of these two cells holds the 6. Row 3, column 4
        // shares the row with both, so its 6 goes. In the XY-chain the struck cell row 7, column 2
        // shares row 7 with one end and the box with the other, row 8, column 1.
        std::string Deutsch, Englisch;
    } Fälle[] = {
        {"X-cycle", Technik::XZyklus,
         "700002000304908070010005408021709050080000000500000000200800304073000200000001500", false,
         "streicht die 6 aus Zeile 3, Spalte 4, weil die Schleife Zeile 1, Spalte 2 = 6 → Zeile 7, Spalte 2 "
         "≠ 6 → Zeile 9, Spalte 3 = 6 → Zeile 9, Spalte 8 ≠ 6 → Zeile 3, Spalte 8 = 6 → Zeile 3, "
         "Spalte 1 ≠ 6 → Zeile 1, Spalte 2 = 6 geschlossen ist: ihre Kandidaten sind abwechselnd wahr und "
         "falsch, so ist an jeder zweiten Verbindung (von = nach ≠) genau einer der beiden wahr, und jeder "
         "gestrichene Kandidat wird von beiden einer solchen Verbindung ausgeschlossen",
         "removes the 6 from row 3, column 4, because the loop row 1, column 2 = 6 → row 7, column 2 ≠ 6 "
         "→ row 9, column 3 = 6 → row 9, column 8 ≠ 6 → row 3, column 8 = 6 → row 3, column 1 ≠ 6 "
         "→ row 1, column 2 = 6 is closed: its candidates are alternately true and false, so at every second "
         "link (from = to ≠) exactly one of the two is true, and each candidate struck is ruled out by both "
         "ends of such a link"},
        {"Y-cycle", Technik::YZyklus,
         "010800623309200000000000400050000010180000309900010000090003047700500002000004506", false,
         "streicht die 4 aus Zeile 1, Spalte 3 und die 6 aus Zeile 3, Spalte 3, weil die Schleife Zeile 1, "
         "Spalte 1 = 4 → Zeile 2, Spalte 2 ≠ 4 → Zeile 2, Spalte 2 = 6 → Zeile 3, Spalte 1 ≠ 6 → "
         "Zeile 3, Spalte 1 = 8 → Zeile 7, Spalte 1 ≠ 8 → Zeile 7, Spalte 1 = 5 → Zeile 1, Spalte 1 "
         "≠ 5 → Zeile 1, Spalte 1 = 4 geschlossen ist: ihre Kandidaten sind abwechselnd wahr und falsch, "
         "so ist an jeder zweiten Verbindung (von = nach ≠) genau einer der beiden wahr, und jeder "
         "gestrichene Kandidat wird von beiden einer solchen Verbindung ausgeschlossen",
         "removes the 4 from row 1, column 3 and the 6 from row 3, column 3, because the loop row 1, column 1 "
         "= 4 → row 2, column 2 ≠ 4 → row 2, column 2 = 6 → row 3, column 1 ≠ 6 → row 3, column 1 "
         "= 8 → row 7, column 1 ≠ 8 → row 7, column 1 = 5 → row 1, column 1 ≠ 5 → row 1, column 1 "
         "= 4 is closed: its candidates are alternately true and false, so at every second link (from = to "
         "≠) exactly one of the two is true, and each candidate struck is ruled out by both ends of such a "
         "link"},
        {"cycle over several digits", Technik::Zyklus,
         "010800623309200000000000400050000010180000309900010000090003047700500002000004506", false,
         "streicht die 4 aus Zeile 1, Spalte 3 und die 6 aus Zeile 3, Spalte 3, weil die Schleife Zeile 1, "
         "Spalte 1 = 4 → Zeile 2, Spalte 2 ≠ 4 → Zeile 2, Spalte 2 = 6 → Zeile 3, Spalte 1 ≠ 6 → "
         "Zeile 4, Spalte 1 = 6 → Zeile 4, Spalte 1 ≠ 4 → Zeile 1, Spalte 1 = 4 geschlossen ist: ihre "
         "Kandidaten sind abwechselnd wahr und falsch, so ist an jeder zweiten Verbindung (von = nach ≠) "
         "genau einer der beiden wahr, und jeder gestrichene Kandidat wird von beiden einer solchen Verbindung "
         "ausgeschlossen",
         "removes the 4 from row 1, column 3 and the 6 from row 3, column 3, because the loop row 1, column 1 "
         "= 4 → row 2, column 2 ≠ 4 → row 2, column 2 = 6 → row 3, column 1 ≠ 6 → row 4, column 1 "
         "= 6 → row 4, column 1 ≠ 4 → row 1, column 1 = 4 is closed: its candidates are alternately true "
         "and false, so at every second link (from = to ≠) exactly one of the two is true, and each "
         "candidate struck is ruled out by both ends of such a link"},
        {"XY-chain, ends of one digit", Technik::XYKette,
         "000000071000006930010800065000000010800107003069240000700580000006034000005000000", false,
         "streicht die 9 aus Zeile 7, Spalte 2, weil entweder Zeile 7, Spalte 6 die 9 ist oder Zeile 8, Spalte "
         "1; in beiden Fällen ist Zeile 7, Spalte 2 nicht die 9 (Kette: Zeile 7, Spalte 6 ≠ 9 → Zeile 7, "
         "Spalte 6 = 2 → Zeile 3, Spalte 6 ≠ 2 → Zeile 3, Spalte 6 = 9 → Zeile 3, Spalte 1 ≠ 9 → "
         "Zeile 3, Spalte 1 = 2 → Zeile 8, Spalte 1 ≠ 2 → Zeile 8, Spalte 1 = 9)",
         "removes the 9 from row 7, column 2, because either row 7, column 6 or row 8, column 1 is the 9; "
         "either way row 7, column 2 is not the 9 (chain: row 7, column 6 ≠ 9 → row 7, column 6 = 2 → "
         "row 3, column 6 ≠ 2 → row 3, column 6 = 9 → row 3, column 1 ≠ 9 → row 3, column 1 = 2 → "
         "row 8, column 1 ≠ 2 → row 8, column 1 = 9)"},
        {"chain, ends of two digits", Technik::Kette,
         "307096000100000300020005000630840100004200000090000070002004007000000065000080030", false,
         "streicht die 8 aus Zeile 3, Spalte 8, weil entweder Zeile 3, Spalte 3 die 8 ist oder Zeile 3, Spalte "
         "8 die 9; in beiden Fällen ist Zeile 3, Spalte 8 nicht die 8 (Kette: Zeile 3, Spalte 3 ≠ 8 → "
         "Zeile 3, Spalte 3 = 6 → Zeile 2, Spalte 3 ≠ 6 → Zeile 2, Spalte 3 = 9 → Zeile 2, Spalte 9 "
         "≠ 9 → Zeile 3, Spalte 8 = 9)",
         "removes the 8 from row 3, column 8, because either row 3, column 3 is the 8 or row 3, column 8 is "
         "the 9; either way row 3, column 8 is not the 8 (chain: row 3, column 3 ≠ 8 → row 3, column 3 = 6 "
         "→ row 2, column 3 ≠ 6 → row 2, column 3 = 9 → row 2, column 9 ≠ 9 → row 3, column 8 = 9)"},
        {"chain back to its own candidate", Technik::Kette,
         "000000071000006930010800065000000010800107003069240000700580000006034000005000000", true,
         "setzt 2 in Zeile 1, Spalte 5, weil die Annahme, Zeile 1, Spalte 5 sei nicht die 2, dort doch die 2 "
         "ergibt (Kette: Zeile 1, Spalte 5 ≠ 2 → Zeile 1, Spalte 5 = 9 → Zeile 5, Spalte 5 ≠ 9 → "
         "Zeile 5, Spalte 8 = 9 → Zeile 9, Spalte 8 ≠ 9 → Zeile 9, Spalte 8 = 2 → Zeile 9, Spalte 5 "
         "≠ 2 → Zeile 1, Spalte 5 = 2)",
         "places 2 in row 1, column 5, because assuming row 1, column 5 is not the 2 makes it the 2 after all "
         "(chain: row 1, column 5 ≠ 2 → row 1, column 5 = 9 → row 5, column 5 ≠ 9 → row 5, column 8 "
         "= 9 → row 9, column 8 ≠ 9 → row 9, column 8 = 2 → row 9, column 5 ≠ 2 → row 1, column 5 "
         "= 2)"},
        {"Nishio, a unit without a place", Technik::Nishio,
         "400000000310207000052300400600004001030000070000900060029050008000010005000060000", false,
         "streicht die 8 aus Zeile 4, Spalte 3, weil die Annahme, Zeile 4, Spalte 3 sei die 8, zu einem "
         "Widerspruch führt, denn dann hätte die 8 in Spalte 8 keinen Platz: Zeile 4, Spalte 3 = 8 → Zeile "
         "2, Spalte 3 ≠ 8 → Zeile 2, Spalte 7 = 8 → Zeile 1, Spalte 8 ≠ 8; Zeile 4, Spalte 3 = 8 → "
         "Zeile 2, Spalte 3 ≠ 8 → Zeile 2, Spalte 7 = 8 → Zeile 3, Spalte 8 ≠ 8; Zeile 4, Spalte 3 = 8 "
         "→ Zeile 4, Spalte 8 ≠ 8",
         "removes the 8 from row 4, column 3, because assuming row 4, column 3 is the 8 leads to a "
         "contradiction, as then the 8 would have no place in column 8: row 4, column 3 = 8 → row 2, column "
         "3 ≠ 8 → row 2, column 7 = 8 → row 1, column 8 ≠ 8; row 4, column 3 = 8 → row 2, column 3 "
         "≠ 8 → row 2, column 7 = 8 → row 3, column 8 ≠ 8; row 4, column 3 = 8 → row 4, column 8 ≠ "
         "8"},
        {"contradiction, a candidate both ways", Technik::DynWiderspruch,
         "002090800960207500000005000045020700000800000001400008050000372790000000000000001", false,
         "streicht die 3 aus Zeile 4, Spalte 9, weil die Annahme, Zeile 4, Spalte 9 sei die 3, zu einem "
         "Widerspruch führt, denn dann wäre Zeile 1, Spalte 4 zugleich die 3 und nicht die 3: Zeile 4, "
         "Spalte 9 = 3 → Zeile 4, Spalte 4 ≠ 3 → Zeile 1, Spalte 4 = 3; Zeile 4, Spalte 9 = 3 → Zeile "
         "2, Spalte 9 ≠ 3 → Zeile 2, Spalte 5 = 3 → Zeile 1, Spalte 4 ≠ 3",
         "removes the 3 from row 4, column 9, because assuming row 4, column 9 is the 3 leads to a "
         "contradiction, as then row 1, column 4 would be both the 3 and not the 3: row 4, column 9 = 3 → "
         "row 4, column 4 ≠ 3 → row 1, column 4 = 3; row 4, column 9 = 3 → row 2, column 9 ≠ 3 → row "
         "2, column 5 = 3 → row 1, column 4 ≠ 3"},
        {"contradiction, a cell without a digit", Technik::DynWiderspruch,
         "037000094900006000000000570000004700602008900000150000750000040800000006020030000", false,
         "streicht die 9 aus Zeile 8, Spalte 4, weil die Annahme, Zeile 8, Spalte 4 sei die 9, zu einem "
         "Widerspruch führt, denn dann bliebe Zeile 9, Spalte 1 ohne Ziffer: Zeile 8, Spalte 4 = 9 → Zeile "
         "8, Spalte 2 ≠ 9 → Zeile 8, Spalte 2 = 1 → Zeile 9, Spalte 1 ≠ 1; Zeile 8, Spalte 4 = 9 → "
         "Zeile 8, Spalte 4 ≠ 4 → Zeile 8, Spalte 3 = 4 → Zeile 9, Spalte 1 ≠ 4",
         "removes the 9 from row 8, column 4, because assuming row 8, column 4 is the 9 leads to a "
         "contradiction, as then row 9, column 1 would be left without a digit: row 8, column 4 = 9 → row 8, "
         "column 2 ≠ 9 → row 8, column 2 = 1 → row 9, column 1 ≠ 1; row 8, column 4 = 9 → row 8, "
         "column 4 ≠ 4 → row 8, column 3 = 4 → row 9, column 1 ≠ 4"},
        {"cell forcing chain", Technik::Zellkette,
         "307096000100000300020005000630840100004200000090000070002004007000000065000080030", false,
         "streicht die 8 aus Zeile 3, Spalte 8, weil Zeile 2, Spalte 3 die 6 oder die 9 ist und in jedem Fall "
         "Zeile 3, Spalte 8 nicht die 8 ist: Zeile 2, Spalte 3 = 6 → Zeile 3, Spalte 3 ≠ 6 → Zeile 3, "
         "Spalte 3 = 8 → Zeile 3, Spalte 8 ≠ 8; Zeile 2, Spalte 3 = 9 → Zeile 2, Spalte 9 ≠ 9 → "
         "Zeile 3, Spalte 8 = 9 → Zeile 3, Spalte 8 ≠ 8",
         "removes the 8 from row 3, column 8, because row 2, column 3 is the 6 or the 9 and in every case row "
         "3, column 8 is not the 8: row 2, column 3 = 6 → row 3, column 3 ≠ 6 → row 3, column 3 = 8 → "
         "row 3, column 8 ≠ 8; row 2, column 3 = 9 → row 2, column 9 ≠ 9 → row 3, column 8 = 9 → row "
         "3, column 8 ≠ 8"},
        {"region forcing chain", Technik::Einheitskette,
         "002090800960207500000005000045020700000800000001400008050000372790000000000000001", false,
         "streicht die 3 aus Zeile 4, Spalte 9, weil die 3 in Zeile 2 in Spalte 5 oder 9 steht und in jedem "
         "Fall Zeile 4, Spalte 9 nicht die 3 ist: Zeile 2, Spalte 5 = 3 → Zeile 1, Spalte 4 ≠ 3 → Zeile "
         "4, Spalte 4 = 3 → Zeile 4, Spalte 9 ≠ 3; Zeile 2, Spalte 9 = 3 → Zeile 4, Spalte 9 ≠ 3",
         "removes the 3 from row 4, column 9, because in row 2 the 3 is in column 5 or 9 and in every case row "
         "4, column 9 is not the 3: row 2, column 5 = 3 → row 1, column 4 ≠ 3 → row 4, column 4 = 3 → "
         "row 4, column 9 ≠ 3; row 2, column 9 = 3 → row 4, column 9 ≠ 3"},
        {"dynamic cell forcing chain", Technik::DynZelle,
         "604000000000500040070006080250000001040020856068000000710054000090300470000007900", false,
         "streicht die 3 aus Zeile 5, Spalte 3, weil Zeile 4, Spalte 7 die 3 oder die 7 ist und in jedem Fall "
         "Zeile 5, Spalte 3 nicht die 3 ist: Zeile 4, Spalte 7 = 3 → Zeile 7, Spalte 7 ≠ 3 → Zeile 7, "
         "Spalte 3 = 3 → Zeile 5, Spalte 3 ≠ 3; Zeile 4, Spalte 7 = 7 → Zeile 4, Spalte 3 ≠ 7 → "
         "Zeile 5, Spalte 3 = 7 → Zeile 5, Spalte 3 ≠ 3",
         "removes the 3 from row 5, column 3, because row 4, column 7 is the 3 or the 7 and in every case row "
         "5, column 3 is not the 3: row 4, column 7 = 3 → row 7, column 7 ≠ 3 → row 7, column 3 = 3 → "
         "row 5, column 3 ≠ 3; row 4, column 7 = 7 → row 4, column 3 ≠ 7 → row 5, column 3 = 7 → row "
         "5, column 3 ≠ 3"},
        {"dynamic region forcing chain placing", Technik::DynEinheit,
         "010029700400000000000407803100000040070001020003080050091000000600000002004008070", true,
         "setzt 5 in Zeile 3, Spalte 5, weil die 5 in Zeile 5 in Spalte 1 oder 4 steht und in jedem Fall Zeile "
         "3, Spalte 5 die 5 ist: Zeile 5, Spalte 1 = 5 → Zeile 3, Spalte 1 ≠ 5 → Zeile 3, Spalte 5 = 5; "
         "Zeile 5, Spalte 4 = 5 → Zeile 1, Spalte 4 ≠ 5 → Zeile 3, Spalte 5 = 5",
         "places 5 in row 3, column 5, because in row 5 the 5 is in column 1 or 4 and in every case row 3, "
         "column 5 is the 5: row 5, column 1 = 5 → row 3, column 1 ≠ 5 → row 3, column 5 = 5; row 5, "
         "column 4 = 5 → row 1, column 4 ≠ 5 → row 3, column 5 = 5"},
        {"candidate both ways, with a rule", Technik::DynPlus,
         "307096000100000300020005000630840100004200000090000070002004007000000065000080030", false,
         "streicht die 8 aus Zeile 3, Spalte 8, weil Zeile 1, Spalte 4 die 1 ist oder nicht und in jedem Fall "
         "Zeile 3, Spalte 8 nicht die 8 ist: Zeile 1, Spalte 4 = 1 → Zeile 3, Spalte 8 ≠ 8 (durch eine "
         "einfachere Regel); Zeile 1, Spalte 4 ≠ 1 → Zeile 3, Spalte 8 ≠ 8 (durch eine einfachere Regel)",
         "removes the 8 from row 3, column 8, because row 1, column 4 is the 1 or not and in every case row 3, "
         "column 8 is not the 8: row 1, column 4 = 1 → row 3, column 8 ≠ 8 (by a simpler technique); row "
         "1, column 4 ≠ 1 → row 3, column 8 ≠ 8 (by a simpler technique)"},
        {"nested, a placement by contradiction", Technik::Verschachtelt,
         "000000080008004000700020069070690050051000070030010200003980000000000100200007000", true,
         "setzt 9 in Zeile 5, Spalte 7, weil die Annahme, Zeile 5, Spalte 7 sei nicht die 9, zu einem Widerspruch "
         "führt, denn dann hätte die 9 in Spalte 3 keinen Platz: Zeile 5, Spalte 7 ≠ 9 → Zeile 5, Spalte 1 = 9 → "
         "Zeile 6, Spalte 3 ≠ 9; Zeile 5, Spalte 7 ≠ 9 → Zeile 9, Spalte 7 = 9 → Zeile 9, Spalte 3 ≠ 9",
         "places 9 in row 5, column 7, because assuming row 5, column 7 is not the 9 leads to a contradiction, as "
         "then the 9 would have no place in column 3: row 5, column 7 ≠ 9 → row 5, column 1 = 9 → row 6, column 3 "
         "≠ 9; row 5, column 7 ≠ 9 → row 9, column 7 = 9 → row 9, column 3 ≠ 9"},
    };
    for (const auto& f : Fälle) {
        // Stands before the call of Kürzester, so that a failure recorded inside it also names the
        // row. The trace lasts to the end of the loop body.
        SCOPED_TRACE(f.Name);
        // The path is played anew for each row, even where rows share a puzzle, so no row depends
        // on what another did.
        const Zug z = Kürzester(f.t, f.Rätsel, f.Setzt);
        EXPECT_EQ(z.technik, f.t);
        // Called without a language, which pins the default: Satz(z) has to give the German
        // sentence.
        EXPECT_EQ(Satz(z), f.Deutsch);
        // The same move in the other language, so both sentences must tell of the same nodes in
        // the same order.
        EXPECT_EQ(Satz(z, Sprache::Englisch), f.Englisch);
    }
}

// Where the test above fixes whole sentences for chosen moves, this one checks rules that hold for
// any wording: the reason names the nodes of the evidence, and the punctuation leaves no gaps. It
// takes every move the finders return, not just the shortest, and so reaches shapes that no row
// above spells out.
TEST(LogikSatz, EveryChainSentenceNamesEachNodeAndEndsCleanly) {
    const char* const Rätsel[] = {
        "307096000100000300020005000630840100004200000090000070002004007000000065000080030",
        "037000094900006000000000570000004700602008900000150000750000040800000006020030000",
        "000000080008004000700020069070690050051000070030010200003980000000000100200007000",
    };
    // XKette and DynDoppelt have no row in the table above and are covered only here, as far as
    // their finders return moves. A new chain technique has to be added to this list by hand to be
    // checked.
    const Technik Arten[] = {Technik::XZyklus,   Technik::YZyklus,       Technik::Zyklus,         Technik::XKette,
                             Technik::XYKette,   Technik::Kette,         Technik::Nishio,         Technik::Zellkette,
                             Technik::Einheitskette, Technik::DynWiderspruch, Technik::DynDoppelt, Technik::DynZelle,
                             Technik::DynEinheit, Technik::DynPlus,      Technik::Verschachtelt};
    int Sätze = 0;
    for (const char* r : Rätsel) {
        // Computed once per puzzle and const, so that all techniques search the same position.
        const Gitter g = VorDenKetten(r);
        for (const Technik t : Arten)
            for (const Zug& z : Finden(t, g))
                for (const Sprache sp : {Sprache::Deutsch, Sprache::Englisch}) {
                    const std::string s = Satz(z, sp);
                    // Only the part from the reason on is searched below, so the cells named in
                    // the conclusion cannot stand in for a node. If the conjunction is absent,
                    // find gives npos and substr throws std::out_of_range, which ends the test as
                    // failed.
                    const std::string Grund = s.substr(s.find(sp == Sprache::Deutsch ? ", weil " : ", because "));
                    SCOPED_TRACE(s);
                    // Counts sentences, not moves: each move adds two, one per language.
                    ++Sätze;
                    // Each node in the notation, with its digit: a chain's nodes either way, a
                    // branch's as the branch takes them.
                    const auto Genannt = [&](const Knoten& k, bool wahr, bool beides) {
                        // The node's cells are worded by satzteile::Felder in the language of the
                        // sentence, so the search text follows any change in how cells are named.
                        // For a false node with digit 8 in row 3, column 8 the English text sought
                        // is "row 3, column 8 ≠ 8".
                        const std::string f = satzteile::Felder(k.Felder, sp), d = std::to_string(k.Ziffer);
                        const bool ja = Grund.find(f + " = " + d) != std::string::npos;
                        const bool nein = Grund.find(f + " ≠ " + d) != std::string::npos;
                        // Reads as a chain of choices: with beides either sign will do and wahr is
                        // ignored, otherwise wahr demands exactly the one sign.
                        return beides ? ja || nein : wahr ? ja : nein;
                    };
                    // The third argument accepts either sign, so the second has no effect here.
                    // Moves whose evidence lies in branches have an empty Kette and pass through
                    // this loop untouched.
                    for (const Knoten& k : z.Grund.Kette)
                        EXPECT_TRUE(Genannt(k, true, true)) << static_cast<int>(k.Felder.front());
                    // Here the sign matters, because branches can name one candidate both ways. In
                    // the contradiction row above, one branch ends in row 1, column 4 = 3 and the
                    // other in row 1, column 4 ≠ 3; accepting either sign would let one stand in
                    // for the other.
                    for (const Zweig& w : z.Grund.Zweige)
                        for (const Knoten& k : w.Kette) EXPECT_TRUE(Genannt(k, k.Wahr, false)) << static_cast<int>(k.Felder.front());
                    // Nothing dangling: no separator at the end, none right after another, the
                    // brackets closed.
                    for (const char* Ende : {" ", ",", ";", ":", "→", "(", "und", "and", "oder", "or"})
                        EXPECT_NE(s.substr(s.size() - std::string(Ende).size()), Ende);
                    // Each pattern is the trace of an empty part: "→ →" a skipped node, "→ ;" a
                    // branch that breaks off, "; ;" an empty branch, "()" a bracket without
                    // content, "→ (" a remark in brackets with no node before it.
                    for (const char* Leer : {"→ →", "→ ;", "; ;", ": ;", ", ,", ":  ", "()", "→ (", "; (", ": ("})
                        EXPECT_EQ(s.find(Leer), std::string::npos) << Leer;
                    // Two values are needed, as the final depth alone misses a wrong order: ")("
                    // ends at 0 but has been at -1 on the way.
                    int Tiefe = 0, Tiefste = 0;
                    // The depth is updated inside the call, and min then sees the new value. Going
                    // byte by byte is sound in UTF-8, since the bytes of →, ≠ and the umlauts are
                    // all outside ASCII and cannot equal a bracket.
                    for (const char c : s) Tiefste = std::min(Tiefste, Tiefe += c == '(' ? 1 : c == ')' ? -1 : 0);
                    // As many brackets close as open.
                    EXPECT_EQ(Tiefe, 0);
                    // Starting from 0 the minimum can only fall, so 0 means that no bracket closes
                    // before it was opened.
                    EXPECT_EQ(Tiefste, 0);
                }
    }
    // Without this bound the loops above would pass with no move at all. As each move counts
    // twice, more than 1000 sentences means at least 501 moves, taken over all puzzles and
    // techniques together; a single technique without a move does not fail here.
    EXPECT_GT(Sätze, 1000);  // the finders found their moves there
}
