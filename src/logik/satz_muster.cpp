// Why the patterns of one digit and the wings hold, in words: the wings by what the pivot
// leaves its pincers, the short chains of one digit by their two strong links and the unit
// that joins them, colouring and remote pairs by their chain, the finned fish as the fish it
// would be without its fins.
#include <string>

#include "engine/erklaerung.h"
#include "logik/satzteile.h"
#include "logik/techniken.h"
#include "model/bits.h"

namespace zahlino::logik {

using namespace satzteile;

namespace {

std::string Ziffer(int d) { return Zahl(d); }

// Where a node lies in unit u: a cell by what tells it apart there, a group of a box by its
// row or column.
std::string Ort(const Knoten& k, int u, Sprache sp) {
    // In a row or column, or for a single cell, naming the cells is enough. A group in a box must
    // lie on one line: only its first and last cells are compared, and if their rows differ it is
    // taken to be a column.
    if (k.Felder.size() == 1 || ArtVon(u) != Einheitsart::Block) return FelderIn(k.Felder, u, sp);
    const bool Zeile = ZeileVon(k.Felder.front()) == ZeileVon(k.Felder.back());
    return Zeile ? Wahl(sp, "Zeile ", "row ") + Zahl(ZeileVon(k.Felder.front()))
                 : Wahl(sp, "Spalte ", "column ") + Zahl(SpalteVon(k.Felder.front()));
}

// The two ends of a strong link in unit u, in the order of their cells.
std::string Paar(const Knoten& a, const Knoten& b, int u, Sprache sp) {
    // A link can run in either direction along its chain; comparing the first cells makes the text
    // name the lower cell first. Both nodes need at least one cell, as front() is taken unchecked.
    const bool vorn = a.Felder.front() < b.Felder.front();
    return Aufzählung({Ort(vorn ? a : b, u, sp), Ort(vorn ? b : a, u, sp)}, sp);
}

// "Zeile 1, Spalte 1 = Zeile 1, Spalte 5 = …" or with "–" between the cells.
std::string Kettenfelder(const std::vector<Knoten>& k, std::size_t Schritt, const char* Zeichen, Sprache sp) {
    // A step of 1 names every node. A step of 2 suits chains in which each cell takes two nodes in
    // a row, one for each digit: eight nodes then name the four cells at 0, 2, 4 and 6.
    std::string s;
    for (std::size_t i = 0; i < k.size(); i += Schritt) {
        if (i > 0) s += Zeichen;
        s += Felder(k[i].Felder, sp);
    }
    return s;
}

// Skyscraper, kite, empty rectangle: nodes a = b – c = e, Einheiten the two strong links' units
// and the weak link's.
std::string Vierer(const Beleg& b, Sprache sp) {
    const std::string d = Ziffer(b.Kette[0].Ziffer);
    // Nodes 0 and 1 share U1, nodes 2 and 3 share U2, and nodes 1 and 2 meet in W. As 1 and 2
    // cannot both hold the digit, at least one of the links puts it at its outer end, node 0 or
    // node 3. Exactly this order of nodes and units is needed, and nothing checks it.
    const int U1 = b.Einheiten[0], U2 = b.Einheiten[1], W = b.Einheiten[2];
    const std::string a = Felder(b.Kette[0].Felder, sp), e = Felder(b.Kette[3].Felder, sp);
    if (sp == Sprache::Deutsch)
        return "die " + d + " in " + Einheitsname(U1, sp) + " nur in " + Paar(b.Kette[0], b.Kette[1], U1, sp) +
               " stehen kann und in " + Einheitsname(U2, sp) + " nur in " + Paar(b.Kette[2], b.Kette[3], U2, sp) +
               ", aber nicht zweimal in " + Einheitsname(W, sp) + ": so steht sie in " + a + " oder in " + e +
               ", und jedes gestrichene Feld sieht beide";
    return "in " + Einheitsname(U1, sp) + " the " + d + " can go only in " + Paar(b.Kette[0], b.Kette[1], U1, sp) +
           " and in " + Einheitsname(U2, sp) + " only in " + Paar(b.Kette[2], b.Kette[3], U2, sp) + ", but not twice in " +
           Einheitsname(W, sp) + ": so it is in " + a + " or in " + e + ", and every cell struck sees both";
}

std::string Färbung(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    const std::string d = Ziffer(b.Kette[0].Ziffer);
    const std::string Kette = Kettenfelder(b.Kette, 1, " = ", sp);
    const std::string a = Felder(b.Kette.front().Felder, sp), e = Felder(b.Kette.back().Felder, sp);
    const bool de = sp == Sprache::Deutsch;
    const std::string Wechsel =
        de ? "in der Kette " + Kette + " sind je zwei Nachbarn die einzigen Plätze der " + d +
                 " in einer Einheit, so steht sie in jedem zweiten Feld, vom ersten oder vom zweiten an"
           : "in the chain " + Kette + " each two neighbours are the only places of the " + d +
                 " in a unit, so it is in every other cell, from the first or from the second on";
    // A wrap: the chain's ends are of one colour, an odd number of nodes.
    if (b.Kette.size() % 2 == 1) {
        // The unit in which the two ends meet stands last in Einheiten. With five nodes, starting
        // from the first puts the digit in nodes 0, 2 and 4; nodes 0 and 4 would then both hold it
        // in this unit, so that whole colour is false.
        const std::string u = Einheitsname(b.Einheiten.back(), sp);
        return de ? "die " + d + " nicht zweimal in " + u + " stehen kann: " + Wechsel + "; vom ersten an stünde sie in " + a +
                        " und in " + e + ", beide in " + u + ", also steht sie in keinem Feld der Farbe von " + a
                  : "the " + d + " cannot be twice in " + u + ": " + Wechsel + "; from the first on it would be in " + a +
                        " and in " + e + ", both in " + u + ", so it is in no cell of the colour of " + a;
    }
    // With an even number the ends have different colours: of four nodes either 0 and 2 or 1 and 3
    // hold the digit, so one end always has it.
    return de ? "die " + d + " in " + a + " oder in " + e + " steht: " + Wechsel + "; jedes gestrichene Feld sieht beide Enden"
              : "the " + d + " is in " + a + " or in " + e + ": " + Wechsel + "; every cell struck sees both ends";
}

std::string Fisch(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    // Einheiten lists the base lines first and then as many cover lines: six units give n = 3,
    // bases 0..2 and covers 3..5.
    const std::size_t n = b.Einheiten.size() / 2;
    const std::string d = Ziffer(NiedrigstesBit(b.Ziffern));
    const bool eine = b.Flossen.size() == 1;
    // The names come from the table of techniques, while the articles "an" and "eine" are chosen
    // by n. A changed name in the table may therefore need another article here.
    const Technik Ohne = n == 2 ? Technik::XWing : n == 3 ? Technik::Schwertfisch : Technik::Qualle;
    if (sp == Sprache::Deutsch)
        return "die " + d + " in " + Einheiten(b.Einheiten, 0, n, sp) + " nur in " + Einheiten(b.Einheiten, n, 2 * n, sp) +
               " stehen kann oder in " + (eine ? "der Flosse " : "den Flossen ") + Felder(b.Flossen, sp) + ": ohne sie wäre es " + (n == 4 ? "eine " : "ein ") + Eintrag(Ohne).Name +
               ", und die gestrichenen Felder sehen " + (eine ? "die Flosse" : "alle Flossen");
    return "in " + Einheiten(b.Einheiten, 0, n, sp) + " the " + d + " can go only in " + Einheiten(b.Einheiten, n, 2 * n, sp) +
           " or in the " + (eine ? "fin " : "fins ") + Felder(b.Flossen, sp) + ": without " + (eine ? "it" : "them") +
           " it would be " + (n == 2 ? "an " : "a ") + Eintrag(Ohne).Englisch + ", and the cells struck see " +
           (eine ? "the fin" : "every fin");
}

}  // namespace

std::optional<std::string> SatzMuster(const Zug& z, Sprache sp) {
    const Beleg& b = z.Grund;
    const bool de = sp == Sprache::Deutsch;
    switch (z.technik) {
    case Technik::XYWing: {
        // A (z) = A (x) – P (x) = P (y) – B (y) = B (z)
        const std::string A = Felder(b.Kette[0].Felder, sp), P = Felder(b.Kette[2].Felder, sp), B = Felder(b.Kette[4].Felder, sp);
        // Each cell takes two nodes, hence the cells at 0, 2 and 4. With P of 1 and 2, A of 1 and
        // 3 and B of 2 and 3: x = 1, y = 2, w = 3. P as 1 forces A to 3, P as 2 forces B to 3, so
        // cells that see both A and B lose the 3.
        const int x = b.Kette[1].Ziffer, y = b.Kette[3].Ziffer, w = b.Kette[0].Ziffer;
        const auto Zwei = [&](int p, int q) { return Ziffern(static_cast<Maske>(ZifferBit(p) | ZifferBit(q)), sp); };
        return de ? "entweder " + A + " die " + Ziffer(w) + " ist oder " + B + ": " + P + " lässt nur " + Zwei(x, y) + " zu, " + A +
                        " nur " + Zwei(x, w) + ", " + B + " nur " + Zwei(y, w) + ", und " + P + " sieht beide; ist " + P + " die " +
                        Ziffer(x) + ", so ist " + A + " die " + Ziffer(w) + ", sonst " + B
                  : "either " + A + " or " + B + " is the " + Ziffer(w) + ": " + P + " allows only " + Zwei(x, y) + ", " + A +
                        " only " + Zwei(x, w) + ", " + B + " only " + Zwei(y, w) + ", and " + P + " sees both; if " + P +
                        " is the " + Ziffer(x) + ", " + A + " is the " + Ziffer(w) + ", else " + B;
    }
    case Technik::XYZWing: {
        // This evidence has cells and digits but no chain, so w is taken from the first strike.
        // With w = 3, a pivot of 1, 2 and 3 and pincers of 1, 3 and 2, 3: if neither pincer is the
        // 3, they are 1 and 2 and leave the pivot only the 3.
        const std::string w = Ziffer(z.Streichungen.front().Ziffer), f = Felder(b.Felder, sp), alle = Ziffern(b.Ziffern, sp);
        return de ? "die " + w + " in einem der Felder " + f + " steht: sie lassen zusammen nur " + alle +
                        " zu, eines alle drei, und die beiden anderen, die es sehen, je nur die " + w + " und eine andere"
                  : "the " + w + " is in one of the cells " + f + ": together they allow only " + alle +
                        ", one of them all three, and the two others, which see it, only the " + w + " and one other each";
    }
    case Technik::WWing: {
        // P (y) = P (x) – a (x) = b (x) – Q (x) = Q (y)
        const std::string P = Felder(b.Kette[0].Felder, sp), a = Felder(b.Kette[2].Felder, sp);
        // The second end of the strong link is called c because b is already the evidence. That
        // link joins nodes 2 and 3, and its unit is Einheiten[1]. With P and Q both of 1 and 2 and
        // x = 1, either a is the 1 and P the 2, or c is the 1 and Q the 2.
        const std::string c = Felder(b.Kette[3].Felder, sp), Q = Felder(b.Kette[5].Felder, sp);
        const std::string x = Ziffer(b.Kette[1].Ziffer), y = Ziffer(b.Kette[0].Ziffer), U = Einheitsname(b.Einheiten[1], sp);
        return de ? "entweder " + a + " die " + x + " ist oder " + c + ", die einzigen Plätze der " + x + " in " + U +
                        "; im ersten Fall kann " + P + " nur die " + y + " sein, im zweiten " + Q + ", denn beide lassen nur " +
                        Ziffern(b.Ziffern, sp) + " zu und sehen je ihren Platz der " + x
                  : "either " + a + " or " + c + " is the " + x + ", its only places in " + U + "; in the first case " + P +
                        " can only be the " + y + ", in the second " + Q + ", as both allow only " + Ziffern(b.Ziffern, sp) +
                        " and each sees its place of the " + x;
    }
    case Technik::EntferntePaare: {
        // Each cell has two nodes, so every second one is named. Four cells of 1 and 2 read 1, 2,
        // 1, 2 or 2, 1, 2, 1: the ends differ either way and hold both digits between them, so
        // both go from a cell that sees the two ends.
        const std::string Kette = Kettenfelder(b.Kette, 2, " – ", sp), p = Ziffern(b.Ziffern, sp);
        const std::string a = Felder(b.Kette.front().Felder, sp), e = Felder(b.Kette.back().Felder, sp);
        return de ? a + " und " + e + " verschiedene der Ziffern " + p + " sind: in der Kette " + Kette +
                        " lässt jedes Feld nur " + p + " zu und sieht das nächste, so wechseln sie sich ab; jedes gestrichene "
                        "Feld sieht beide Enden"
                  : a + " and " + e + " hold different ones of " + p + ": in the chain " + Kette + " each cell allows only " + p +
                        " and sees the next, so they alternate; every cell struck sees both ends";
    }
    case Technik::Wolkenkratzer:
    case Technik::Drachen:
    case Technik::LeeresRechteck: return Vierer(b, sp);
    case Technik::Färbung: return Färbung(z, sp);
    case Technik::FlossenXWing:
    case Technik::FlossenSchwertfisch:
    case Technik::FlossenQualle: return Fisch(z, sp);
    // The fish without fins end here too and get no sentence from this function.
    default: return std::nullopt;
    }
}

}  // namespace zahlino::logik
