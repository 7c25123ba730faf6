// A second, deliberately literal model of one step: every rule written out the long way, with
// the shared counters Anzahl, AnzahlKopie and Gruppe, BitCount and BC, the logarithm test for a
// single digit, and the X-Wing's running sum. It is slow and plain on purpose; the tests compare
// the engine's fast rules with it, step by step, on many grids: the rule, its target and value,
// the evidence of the finding, the digits and exclusions it leaves, and the Moeglich table as
// the step leaves it (Setzen rebuilds it in full before its check, rule 4 fills it up to its
// target, a strike patches the target's entry).
//
// It knows nothing of the core: the units of the evidence are numbered here as the kept model
// numbers them, rows 1-9 as 0-8, columns 1-9 as 9-17, boxes 1-9 as 18-26.
#pragma once

#include <cmath>
#include <cstdint>

namespace referenz {

using i16 = std::int16_t;

// Why a rule fired: the units it looked at (-1 for none), the cells of its pattern in
// increasing order (0 for none), and the digits of the pattern.
struct Grund {
    // Entries fill from index 0, so the first -1 ends the list. Felder works the same way, with 0
    // as its end mark, since cells count from 1.
    int Einheiten[4] = {-1, -1, -1, -1};
    int Felder[4] = {0, 0, 0, 0};
    // A mask in the Bit encoding, not a digit: the pair 2 and 4 is stored as 4 + 16 = 20.
    int Ziffern = 0;
};

// Regel 0 means that no rule fired. Wert is a plain digit when the finding came through Setzen,
// but a mask of digits when it came through Streichen.
struct Ergebnis {
    int Regel = 0, Ziel = 0, Wert = 0;
    bool Gesetzt = false;  // Setzen wrote the digit
    Grund g;
};

inline int ZeilenEinheit(int r) { return r - 1; }
inline int SpaltenEinheit(int c) { return 9 + c - 1; }
inline int BlockEinheit(int b) { return 18 + b - 1; }

// Cells, digits and units count from 1, so entry 0 of the arrays is mostly a spare. Only Feld and
// Ausschluss carry the grid from one step to the next; the rules recompute the other tables as
// they need them.
struct Modell {
    int Feld[82] = {};        // digit of each cell, 0 empty
    // Mask of the digits struck from each cell. Streichen only adds bits here, and a strike
    // survives the rebuilding of Moeglich because both rebuilds take this mask into account.
    i16 Ausschluss[82] = {};
    // When set, Setzen and Streichen still record the finding in e but leave Feld, Ausschluss and
    // Moeglich as they are.
    bool Hinweis = false;

    // Digit d is the bit 2^d, so 1 to 9 are 2 to 512. Bit 0 stands for no digit: unit masks start
    // at 1, and a unit holding all nine digits reads 1023.
    i16 Bit[10] = {}, FeldBit[82] = {}, Zeile[10] = {}, Spalte[10] = {}, Block[10] = {};
    // A Moeglich entry of 0 means either a filled cell or an empty one with no candidate left.
    // Anzahl is a scratch tally shared by most rules, so its content lasts only until the next
    // AnzahlLeeren.
    i16 Moeglich[82] = {}, MoeglichAnzahl[82] = {}, Anzahl[10] = {}, AnzahlKopie[10] = {}, Gruppe[4] = {};
    int BlockFeld[10][10] = {};
    // Becomes -1 when a digit is written or rule 8 strikes. Strikes by the other rules leave it 0
    // although they change Ausschluss.
    int Gesetzt = 0;
    Ergebnis e;

    Modell() {
        Bit[1] = 2;
        for (int d = 2; d <= 9; d++) Bit[d] = static_cast<i16>(2 * Bit[d - 1]);
        // R and C are the offsets of the box, 0, 3 or 6. For R = 3 and C = 3 the box is 3 + 1 + 1
        // = 5, and its first cell is 3 * 9 + 3 + 1 = 31, row 4, column 4.
        for (int R = 0; R <= 6; R += 3)
            for (int C = 0; C <= 6; C += 3)
                for (int j = 0; j <= 2; j++)
                    for (int k = 1; k <= 3; k++) BlockFeld[R + C / 3 + 1][3 * j + k] = (R + j) * 9 + C + k;
    }

    // A mask with one bit has a whole-number logarithm, which is the digit: 32 gives 5, while 48
    // gives about 5.585 and fails. x must be above 0, as the logarithm of 0 is not finite; the
    // callers rule that out first.
    static bool Einzeln(int x, int& d) {
        const double q = std::log(static_cast<double>(x)) / std::log(2.0);
        const int n = static_cast<int>(std::lround(q));
        // The tolerance absorbs rounding in the quotient. It cannot let a wrong mask through: even
        // 1022, the closest case the rules can pass, lies about 0.003 from 10.
        if (std::fabs(n - q) < 0.0001) {
            d = n;
            return true;
        }
        return false;
    }
    void AnzahlLeeren() {
        for (int d = 0; d <= 9; d++) Anzahl[d] = 0;
    }
    // Adds to the tally instead of starting it, so several masks can be summed. Callers run
    // AnzahlLeeren first, or digits of the previous unit would be counted too.
    void BitCount(int Wert) {
        if (Wert == 1) return;
        int Maske = 512;
        for (int d = 9; d >= 1; d--) {
            if ((Wert & Maske) == Maske) Anzahl[d]++;
            Maske /= 2;
        }
    }
    // Mask of the digits tallied exactly once. If only 3 and 7 have a count of 1, the result is 8
    // + 128 = 136.
    int BC() {
        int s = 0;
        for (int d = 1; d <= 9; d++)
            if (Anzahl[d] == 1) s += Bit[d];
        return s;
    }
    // MatrixFüllen on the digits, for Setzen's check.
    i16 FrischMoeglich(int Pos) {
        // Starting at 1 puts bit 0 into the union, so subtracting from 1023 leaves digit bits
        // only.
        int Z = 1, S = 1, B = 1;
        // For Pos 31 this gives row 4, column 4 and box 1 * 3 + 1 + 1 = 5.
        const int r = (Pos - 1) / 9 + 1, c = (Pos - 1) % 9 + 1, b = ((Pos - 1) / 27) * 3 + ((Pos - 1) % 9) / 3 + 1;
        for (int i = 1; i <= 81; i++) {
            if (!Feld[i]) continue;
            const int fb = Bit[Feld[i]];
            if ((i - 1) / 9 + 1 == r) Z |= fb;
            if ((i - 1) % 9 + 1 == c) S |= fb;
            if (((i - 1) / 27) * 3 + ((i - 1) % 9) / 3 + 1 == b) B |= fb;
        }
        if (Feld[Pos]) return 0;
        // With 1 and 2 seen in the units the union is 7, leaving 1016. If 3 is excluded, the
        // second mask is 8 ^ 1023 = 1015, and 1008 remains: the digits 4 to 9.
        return static_cast<i16>((1023 - (B | S | Z)) & (Ausschluss[Pos] ^ 1023));
    }
    // Returns true even when the digit is refused, so the step ends at this finding either way.
    // e.Gesetzt tells the two outcomes apart.
    bool Setzen(int Regel, int Pos, int Wert, const Grund& g) {
        e = {Regel, Pos, Wert, false, g};
        if (Hinweis) return true;
        // Must come before Feld[Pos] is written: a filled cell has the mask 0, and the check below
        // would then refuse each digit.
        for (int i = 1; i <= 81; i++) Moeglich[i] = FrischMoeglich(i);
        // Rules 1 to 3 look at one unit alone. The last digit missing from a row may already stand
        // in the column or box of the target, or be excluded there, and this is where it is
        // refused.
        if ((Moeglich[Pos] & Bit[Wert]) == 0) return true;
        Feld[Pos] = Wert;
        e.Gesetzt = true;
        Gesetzt = -1;
        return true;
    }
    // Wert is a mask here, so one call can strike several digits from the cell.
    bool Streichen(int Regel, int Pos, int Wert, const Grund& g) {
        e = {Regel, Pos, Wert, false, g};
        if (Hinweis) return true;
        Ausschluss[Pos] = static_cast<i16>(Wert | Ausschluss[Pos]);
        // Only the target's entry changes. Candidates elsewhere keep the values rule 4 gave them,
        // and the next step starts again from the grid.
        Moeglich[Pos] = static_cast<i16>((Ausschluss[Pos] ^ 1023) & Moeglich[Pos]);
        if (Regel == 8) Gesetzt = -1;
        return true;
    }

    Ergebnis Schritt() {
        e = {};
        Gesetzt = 0;
        for (int i = 0; i <= 81; i++) FeldBit[i] = 0;
        // Block needs no clearing, since rule 3 has overwritten all nine entries by the time rule
        // 4 reads them.
        for (int i = 0; i <= 9; i++) Zeile[i] = Spalte[i] = 0;
        // An empty cell gets 1 rather than 0, which adds nothing to a unit mask that starts at 1
        // and serves the rules as the test for emptiness.
        for (int i = 1; i <= 81; i++) FeldBit[i] = Feld[i] ? Bit[Feld[i]] : 1;
        Regeln();
        return e;
    }

    // The first rule that fires ends the step, so the order decides which finding is reported. It
    // is also a chain of data: rules 1 to 3 leave the unit masks, rule 4 turns them into Moeglich,
    // and the rules after it read that table.
    bool Regeln() {
        int d;
        // 1: rows
        for (int r = 1; r <= 9; r++) {
            int m = 1, t = 0;
            for (int c = 1; c <= 9; c++) {
                const int i = (r - 1) * 9 + c;
                m |= FeldBit[i];
                if (FeldBit[i] == 1) t = i;
            }
            // Stored before the tests below, because rule 4 needs the mask of full rows as well.
            Zeile[r] = static_cast<i16>(m);
            // Either all digits are present, which would hand Einzeln a 0, or no cell is empty and
            // there is no target.
            if (m == 1023 || t == 0) continue;
            // With only 4 missing, m is 1007 and the difference 16, giving d = 4. Eight different
            // digits fill eight cells, so t is then the one empty cell.
            if (Einzeln(1023 - m, d)) return Setzen(1, t, d, Einheitsgrund(ZeilenEinheit(r), d));
        }
        // 2: columns
        for (int c = 1; c <= 9; c++) {
            int m = 1, t = 0;
            for (int r = 1; r <= 9; r++) {
                const int i = (r - 1) * 9 + c;
                m |= FeldBit[i];
                if (FeldBit[i] == 1) t = i;
            }
            Spalte[c] = static_cast<i16>(m);
            if (m == 1023 || t == 0) continue;
            if (Einzeln(1023 - m, d)) return Setzen(2, t, d, Einheitsgrund(SpaltenEinheit(c), d));
        }
        // 3: boxes
        for (int R = 0; R <= 6; R += 3)
            for (int C = 0; C <= 6; C += 3) {
                int m = 1, t = 0;
                for (int l = 0; l <= 2; l++)
                    for (int k = 1; k <= 3; k++) {
                        const int i = (R + l) * 9 + C + k;
                        m |= FeldBit[i];
                        if (FeldBit[i] == 1) t = i;
                    }
                Block[R + C / 3 + 1] = static_cast<i16>(m);
                if (m == 1023 || t == 0) continue;
                if (Einzeln(1023 - m, d)) return Setzen(3, t, d, Einheitsgrund(BlockEinheit(R + C / 3 + 1), d));
            }
        // 4: naked single
        for (int i = 0; i <= 81; i++) Moeglich[i] = 0;
        for (int r = 1; r <= 9; r++)
            for (int c = 1; c <= 9; c++) {
                const int i = (r - 1) * 9 + c;
                if (FeldBit[i] != 1) continue;
                const int b = ((i - 1) / 27) * 3 + ((i - 1) % 9) / 3 + 1;
                // The unit masks bring bit 0 with them, so 1023 - G holds digits only.
                const int G = Ausschluss[i] | Block[b] | Spalte[c] | Zeile[r];
                Moeglich[i] = static_cast<i16>(1023 - G);
                // No candidate is left. The cell keeps the mask 0 and is passed over, which also
                // keeps 0 away from Einzeln.
                if (G == 1023) continue;
                if (Einzeln(1023 - G, d)) {
                    Grund g;
                    g.Einheiten[0] = ZeilenEinheit(r);
                    g.Einheiten[1] = SpaltenEinheit(c);
                    g.Einheiten[2] = BlockEinheit(b);
                    g.Ziffern = Bit[d];
                    return Setzen(4, i, d, g);
                }
            }
        // 5-7: hidden singles
        for (int art = 5; art <= 7; art++)
            for (int u = 1; u <= 9; u++) {
                int zellen[10];
                for (int p = 1; p <= 9; p++) zellen[p] = Zelle(art, u, p);
                AnzahlLeeren();
                for (int p = 1; p <= 9; p++)
                    if (Moeglich[zellen[p]] != 0) BitCount(Moeglich[zellen[p]]);
                // h holds the digits that have just one possible cell in this unit.
                const int h = BC();
                if (h == 0) continue;
                for (int p = 1; p <= 9; p++) {
                    // A cell with candidates 3 and 5 has the mask 40; if h is 32, the overlap is
                    // 32 and the digit is 5. A cell holding two digits of h fails Einzeln and the
                    // scan moves on.
                    const int m = Moeglich[zellen[p]];
                    if (m != 0 && (m & h) != 0 && Einzeln(m & h, d))
                        return Setzen(art, zellen[p], d, Einheitsgrund(Einheitsnummer(art, u), d));
                }
            }
        // 8, 9
        if (Gesperrt(8)) return true;
        if (Gesperrt(9)) return true;
        // recount
        for (int i = 1; i <= 81; i++) {
            // Teilmenge picks its cells by these counts, so they have to be taken after rule 4 has
            // filled Moeglich for the whole grid.
            AnzahlLeeren();
            BitCount(Moeglich[i]);
            int n = 0;
            for (int k = 1; k <= 9; k++) n += Anzahl[k];
            MoeglichAnzahl[i] = static_cast<i16>(n);
        }
        for (int regel = 10; regel <= 15; regel++)
            if (Teilmenge(regel)) return true;
        if (Gesperrt(16)) return true;
        if (Gesperrt(17)) return true;
        if (XWing(true)) return true;
        if (XWing(false)) return true;
        // e still has Regel 0 at this point, which is how Schritt reports that nothing was found.
        return false;
    }

    // art 5/11/14 row, 6/10/13 column, 7/12/15 box
    int Einheitsnummer(int art, int u) {
        if (art == 5 || art == 11 || art == 14) return ZeilenEinheit(u);
        if (art == 6 || art == 10 || art == 13) return SpaltenEinheit(u);
        return BlockEinheit(u);
    }
    Grund Einheitsgrund(int Einheit, int d) {
        Grund g;
        g.Einheiten[0] = Einheit;
        g.Ziffern = Bit[d];
        return g;
    }
    // Cells come in increasing order of p for each kind of unit, so patterns collected by p are
    // already sorted. With u = 3 and p = 4 the row gives 22, the column 30 and the box 16.
    int Zelle(int art, int u, int p) {
        if (art == 5 || art == 11 || art == 14) return (u - 1) * 9 + p;
        if (art == 6 || art == 10 || art == 13) return (p - 1) * 9 + u;
        return BlockFeld[u][p];
    }

    // Splits a unit into three mini-lines of three cells. A digit whose candidates lie in just one
    // of them is struck from the rest of the unit crossing there: rule 8 goes from box to column,
    // 9 from box to row, 16 from column to box, 17 from row to box.
    bool Gesperrt(int regel) {
        // Rule 9 takes the boxes downwards, stack by stack, while rule 8 goes by number. The order
        // matters because only the first strike found is reported.
        const int Boxen9[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
        for (int n = 0; n < 9; n++) {
            int linie[4][3];
            // The second index has room to spare: nine cells less the three of the mini-line leave
            // six targets.
            int ziele[4][9];
            int zn[4] = {0, 0, 0, 0};
            int eigene = 0, kreuz[4] = {0, 0, 0, 0};  // the scanned unit; the crossing unit of mini-line k
            if (regel == 8 || regel == 9) {
                const int b = regel == 8 ? n + 1 : Boxen9[n];
                const int R = 3 * ((b - 1) / 3), C = 3 * ((b - 1) % 3);
                eigene = BlockEinheit(b);
                for (int k = 1; k <= 3; k++) kreuz[k] = regel == 8 ? SpaltenEinheit(C + k) : ZeilenEinheit(R + k);
                for (int k = 1; k <= 3; k++)
                    for (int j = 0; j < 3; j++)
                        linie[k][j] = regel == 8 ? (R + j) * 9 + C + k : (R + k - 1) * 9 + C + 1 + j;
                for (int k = 1; k <= 3; k++) {
                    if (regel == 8) {
                        for (int r = 1; r <= 9; r++)
                            if (r < R + 1 || r > R + 3) ziele[k][zn[k]++] = (r - 1) * 9 + C + k;
                    } else {
                        for (int c = 1; c <= 9; c++)
                            if (c < C + 1 || c > C + 3) ziele[k][zn[k]++] = (R + k - 1) * 9 + c;
                    }
                }
            } else {
                const int u = n + 1;
                eigene = regel == 16 ? SpaltenEinheit(u) : ZeilenEinheit(u);
                for (int k = 1; k <= 3; k++) {
                    for (int j = 0; j < 3; j++)
                        linie[k][j] = regel == 16 ? (3 * (k - 1) + j) * 9 + u : (u - 1) * 9 + 3 * (k - 1) + 1 + j;
                    // For u = 5 and k = 3, column 5 meets box 6 + 1 + 1 = 8, and row 5 meets box 3
                    // + 3 = 6.
                    const int b = regel == 16 ? 3 * (k - 1) + (u - 1) / 3 + 1 : 3 * ((u - 1) / 3) + k;
                    kreuz[k] = BlockEinheit(b);
                    for (int p = 1; p <= 9; p++) {
                        const int z = BlockFeld[b][p];
                        const bool drin = regel == 16 ? ((z - 1) % 9 + 1 == u) : ((z - 1) / 9 + 1 == u);
                        if (!drin) ziele[k][zn[k]++] = z;
                    }
                }
            }
            AnzahlLeeren();
            for (int k = 1; k <= 3; k++) {
                // The three masks are merged before counting, so a digit adds one per mini-line
                // however many of its cells allow it. A count of 1 therefore means one mini-line,
                // not one cell.
                Gruppe[k] = static_cast<i16>(Moeglich[linie[k][0]] | Moeglich[linie[k][1]] | Moeglich[linie[k][2]]);
                BitCount(Gruppe[k]);
            }
            for (int k = 1; k <= 3; k++)
                for (int d = 1; d <= 9; d++) {
                    if ((Gruppe[k] & Bit[d]) == 0 || Anzahl[d] != 1) continue;
                    for (int t = 0; t < zn[k]; t++)
                        if (Moeglich[ziele[k][t]] & Bit[d]) {
                            Grund g;
                            g.Einheiten[0] = eigene;
                            g.Einheiten[1] = kreuz[k];
                            int n = 0;
                            for (int j = 0; j < 3; j++)
                                if (Moeglich[linie[k][j]] & Bit[d]) g.Felder[n++] = linie[k][j];
                            g.Ziffern = Bit[d];
                            // Strikes a single target per step; further targets of the same
                            // pattern have to be found again in later steps.
                            return Streichen(regel, ziele[k][t], Bit[d], g);
                        }
                }
        }
        return false;
    }

    // Looks for two cells sharing the same two candidates, or three cells with three candidates
    // between them, and strikes those digits from another cell of the unit.
    bool Teilmenge(int regel) {
        const bool tripel = regel >= 13;
        for (int u = 1; u <= 9; u++) {
            int z[10];
            for (int p = 1; p <= 9; p++) z[p] = Zelle(regel, u, p);
            int maske;
            if (regel == 10 || regel == 13) maske = Spalte[u];
            else if (regel == 11 || regel == 14) maske = Zeile[u];
            else maske = Block[u];
            // Digits the unit still lacks. A pattern made of exactly these is skipped below, as it
            // leaves no other digit for the remaining cells.
            const int fehlend = 1023 - maske;
            if (!tripel) {
                for (int h = 1; h <= 8; h++)
                    for (int j = h + 1; j <= 9; j++) {
                        if (MoeglichAnzahl[z[h]] != 2 || MoeglichAnzahl[z[j]] != 2) continue;
                        if (Moeglich[z[h]] != Moeglich[z[j]]) continue;
                        const int S = Moeglich[z[h]];
                        if (S == fehlend) continue;
                        for (int p = 1; p <= 9; p++) {
                            if (p == h || p == j) continue;
                            if (Moeglich[z[p]] & S) {
                                Grund g;
                                g.Einheiten[0] = Einheitsnummer(regel, u);
                                g.Felder[0] = z[h];
                                g.Felder[1] = z[j];
                                g.Ziffern = S;
                                // The mask is cut to what the target holds: with S = 20 (2 and 4),
                                // a cell with 4 and 5, mask 48, loses only 16.
                                return Streichen(regel, z[p], S & Moeglich[z[p]], g);
                            }
                        }
                    }
            } else {
                for (int h = 1; h <= 7; h++)
                    for (int i = h + 1; i <= 8; i++)
                        for (int j = i + 1; j <= 9; j++) {
                            const int a = MoeglichAnzahl[z[h]], b = MoeglichAnzahl[z[i]], c = MoeglichAnzahl[z[j]];
                            if (a < 2 || a > 3 || b < 2 || b > 3 || c < 2 || c > 3) continue;
                            const int S = Moeglich[z[h]] | Moeglich[z[i]] | Moeglich[z[j]];
                            AnzahlLeeren();
                            BitCount(S);
                            int n = 0;
                            for (int k = 1; k <= 9; k++) n += Anzahl[k];
                            // Cells with 1 and 2, 2 and 3, 1 and 3 have the masks 6, 12 and 10.
                            // Their union is 14, three digits, although no cell holds all three.
                            if (n != 3 || S == fehlend) continue;
                            for (int p = 1; p <= 9; p++) {
                                if (p == h || p == i || p == j) continue;
                                if (Moeglich[z[p]] & S) {
                                    Grund g;
                                    g.Einheiten[0] = Einheitsnummer(regel, u);
                                    g.Felder[0] = z[h];
                                    g.Felder[1] = z[i];
                                    g.Felder[2] = z[j];
                                    g.Ziffern = S;
                                    return Streichen(regel, z[p], S & Moeglich[z[p]], g);
                                }
                            }
                        }
            }
        }
        return false;
    }

    // L is the line and x the place along it. Swapping their roles lets one XWing serve rows and
    // columns.
    int M(bool zeilen, int L, int x) { return zeilen ? Moeglich[(L - 1) * 9 + x] : Moeglich[(x - 1) * 9 + L]; }
    int Z(bool zeilen, int L, int x) { return zeilen ? (L - 1) * 9 + x : (x - 1) * 9 + L; }

    // The base lines, the cover lines, the four corners in increasing order.
    Grund XGrund(bool zeilen, int L1, int L2, int P1, int P2, int d) {
        Grund g;
        g.Einheiten[0] = zeilen ? ZeilenEinheit(L1) : SpaltenEinheit(L1);
        g.Einheiten[1] = zeilen ? ZeilenEinheit(L2) : SpaltenEinheit(L2);
        g.Einheiten[2] = zeilen ? SpaltenEinheit(P1) : ZeilenEinheit(P1);
        g.Einheiten[3] = zeilen ? SpaltenEinheit(P2) : ZeilenEinheit(P2);
        int f[4] = {Z(zeilen, L1, P1), Z(zeilen, L1, P2), Z(zeilen, L2, P1), Z(zeilen, L2, P2)};
        for (int a = 0; a < 4; a++)
            for (int b = a + 1; b < 4; b++)
                if (f[b] < f[a]) {
                    const int t = f[a];
                    f[a] = f[b];
                    f[b] = t;
                }
        for (int a = 0; a < 4; a++) g.Felder[a] = f[a];
        g.Ziffern = Bit[d];
        return g;
    }

    bool XWing(bool zeilen) {
        const int regel = zeilen ? 18 : 19;
        for (int L1 = 1; L1 <= 8; L1++) {
            AnzahlLeeren();
            for (int x = 1; x <= 9; x++) BitCount(M(zeilen, L1, x));
            // The copy keeps the counts of L1, because the tally for each L2 below overwrites
            // Anzahl.
            for (int d = 1; d <= 9; d++) AnzahlKopie[d] = Anzahl[d];
            for (int d = 1; d <= 9; d++) {
                if (AnzahlKopie[d] != 2) continue;
                for (int L2 = L1 + 1; L2 <= 9; L2++) {
                    AnzahlLeeren();
                    for (int x = 1; x <= 9; x++) BitCount(M(zeilen, L2, x));
                    if (Anzahl[d] != 2) continue;
                    int S = 0, P1 = 0, P2 = 0;
                    for (int x = 1; x <= 9; x++) {
                        // For d = 3, shared at places 2 and 7, S becomes 8 at 2 and sets P1, then
                        // 16 at 7 and sets P2. The quotient 16 / 8 = 2 confirms that both places
                        // match; with one shared place it is 1 and the pair of lines is dropped.
                        S += Bit[d] & M(zeilen, L2, x) & M(zeilen, L1, x);
                        if (P1 == 0 && S > 0) P1 = x;
                        if (S > Bit[d] && P2 == 0 && P1 > 0) P2 = x;
                    }
                    if (static_cast<double>(S) / Bit[d] != 2.0) continue;
                    for (int L = 1; L <= 9; L++) {
                        if (L == L1 || L == L2) continue;
                        if (M(zeilen, L, P1) & Bit[d]) return Streichen(regel, Z(zeilen, L, P1), Bit[d], XGrund(zeilen, L1, L2, P1, P2, d));
                        if (M(zeilen, L, P2) & Bit[d]) return Streichen(regel, Z(zeilen, L, P2), Bit[d], XGrund(zeilen, L1, L2, P1, P2, d));
                    }
                }
            }
        }
        return false;
    }
};

}  // namespace referenz
