// The board: the state of record (the 81 captions and the exclusion masks Ausschluss) together
// with a compact model of the grid that every write keeps up to date, so that no reader has to
// rebuild it from the captions.
//
// The model holds, for the current captions and exclusions:
//   - the digit of each cell (the caption's digit by the one rule: "1".."9", else 0);
//   - each cell's candidate mask: the digits 1..9 that stand in none of its units and are not
//     excluded; 0 for a filled cell. This is exactly the Moeglich that a rebuild computes;
//   - each unit's mask (1 OR the bits of its digits): a placement adds its bit, and a cleared
//     or changed digit has its units' masks worked out anew from their cells, so that clearing
//     one of two clashing copies of a digit keeps its bit;
//   - each unit's empty cells, as a position mask (bit p for position p of the unit);
//   - the candidates laid out position by position with the nine units of a kind side by
//     side, so that one pass over the nine positions answers a question for all nine units at
//     once (the digits with one place or two, the cells with two or three candidates): for the
//     columns that is the candidate table itself, read in rows of nine, for the rows the same
//     table kept column by column; the boxes have a view;
//   - the units that miss exactly one digit and have an empty cell, as a 27-bit set;
//   - the set of empty cells (81 bits).
// The captions and Ausschluss can be written only through Beschriften, AusschlussSetzen and
// Übernehmen, which keep all of it. Stimmig() (equal to a rebuild from the captions and the
// exclusions) is the invariant the tests and the fuzzer check.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "model/bits.h"
#include "model/tabellen.h"
#include "model/zelle.h"

namespace zahlino {

// A set of cells 1..81: cell i is bit i-1 of two 64-bit words.
struct Feldmenge {
    std::uint64_t w[2] = {0, 0};
    constexpr void setzen(int i, bool an) {
        const std::uint64_t b = std::uint64_t{1} << ((i - 1) & 63);
        if (an) w[(i - 1) >> 6] |= b;
        else w[(i - 1) >> 6] &= ~b;
    }
    constexpr bool hat(int i) const { return (w[(i - 1) >> 6] >> ((i - 1) & 63)) & 1u; }
    constexpr bool leer() const { return (w[0] | w[1]) == 0; }
    // The lowest cell of the set, 0 when it is empty.
    constexpr int erstes() const {
        if (w[0]) return std::countr_zero(w[0]) + 1;
        if (w[1]) return std::countr_zero(w[1]) + 65;
        return 0;
    }
    constexpr bool operator==(const Feldmenge&) const = default;
};

class Brett {
public:
    Brett();  // the empty board

    // ---- the state of record
    Beschriftung Caption(int i) const { return caption_[i]; }
    i16 Ausschluss(int i) const { return aus_[i]; }

    // Writes a caption. Only a change of the cell's digit touches the model.
    void Beschriften(int i, Beschriftung b);
    // Writes an exclusion mask; bits outside 1..9 are dropped (also by Übernehmen).
    void AusschlussSetzen(int i, i16 Maske);
    // Writes all 81 captions and exclusions at once and builds the model anew.
    void Übernehmen(const std::array<Beschriftung, 82>& Captions, const std::array<i16, 82>& Ausschlüsse);

    // ---- the kept model
    int Ziffer(int i) const { return ziffer_[i]; }
    i16 Kandidaten(int i) const { return kand_[i]; }
    // Every cell's candidates at once, by cell number, in whole rows of 16 (entry 0 and the
    // entries past 81 are 0).
    using Kandidatentafel = std::array<i16, 96>;
    // A plain copy, inline: it runs at every rebuild of Moeglich, that is at every placement.
    void KandidatenKopieren(Kandidatentafel& Ziel) const { Ziel = kand_; }
    // FeldBit as a rebuild computes it: Bit(d) for digit d, 1 for an empty cell.
    i16 FeldBit(int i) const { return ziffer_[i] ? Bit[ziffer_[i]] : i16{1}; }
    // Unit mask: 1 OR the bits of the digits standing in unit u (0..26).
    i16 Maske(int u) const { return maske_[u]; }
    i16 Zeile(int r) const { return maske_[EinheitVon(Einheitsart::Zeile, r)]; }
    i16 Spalte(int c) const { return maske_[EinheitVon(Einheitsart::Spalte, c)]; }
    i16 Block(int b) const { return maske_[EinheitVon(Einheitsart::Block, b)]; }
    // Positions of the empty cells of unit u.
    std::uint16_t Leer(int u) const { return leer_[u]; }
    // Positions of the cells of unit u that hold digit d as a candidate.
    std::uint16_t Orte(int u, int d) const {
        unsigned o = 0;
        for (int p = 0; p < 9; ++p) o |= ((static_cast<unsigned>(kand_[Einheit[u][p]]) >> d) & 1u) << p;
        return static_cast<std::uint16_t>(o);
    }
    // The same for the nine units of one kind, by unit number 1..9 at index 0..8.
    std::array<std::uint16_t, 16> OrteAller(Einheitsart Art, int d) const;
    // The digits (bits 1..9) that are a candidate in exactly one cell of unit u.
    i16 EinzigeOrte(int u) const { return EinzigeOrteAller(ArtVon(u))[static_cast<std::size_t>(NummerVon(u) - 1)]; }
    // The same for the nine units of one kind, by unit number 1..9 at index 0..8.
    std::array<i16, 16> EinzigeOrteAller(Einheitsart Art) const;
    // The first cell, in the order of the units of one kind and then of the cells in a unit,
    // that is the place of exactly one of the digits with a single place in its unit: the unit's
    // number 1..9 (0 when there is none), the cell's position in it and the digit's bit.
    // (Packed into one word, so that it comes back in a register.)
    struct Einzelplatz {
        std::uint32_t w = 0;  // the number in bits 0..3, the position in bits 4..7, the bit from 16 on
        constexpr Einzelplatz() = default;
        constexpr Einzelplatz(int Nummer, int Stelle, i16 Ziffer)
            : w(static_cast<std::uint32_t>(Nummer) | static_cast<std::uint32_t>(Stelle) << 4 |
                static_cast<std::uint32_t>(static_cast<std::uint16_t>(Ziffer)) << 16) {}
        constexpr int Nummer() const { return static_cast<int>(w & 15u); }
        constexpr int Stelle() const { return static_cast<int>((w >> 4) & 15u); }
        constexpr i16 Ziffer() const { return static_cast<i16>(w >> 16); }
    };
    Einzelplatz ErsterEinzelplatz(Einheitsart Art) const;
    // The digits with exactly two places, for the nine units of one kind.
    std::array<i16, 16> ZweiOrteAller(Einheitsart Art) const;
    // For the nine units of one kind (index 0..8): the positions of the cells with exactly two
    // candidates, and of those with two or three.
    std::array<std::uint16_t, 16> ZweierStellen(Einheitsart Art) const;
    std::array<std::uint16_t, 16> ZweiDreiStellen(Einheitsart Art) const;
    // The candidates of every mini-line (the three cells where a box meets a row or a column):
    // at 16 B + c - 1 those of column c in band B (0..2), at 48 + 16 S + r - 1 those of row r
    // in stack S (0..2). The other entries hold nothing of use.
    using Minilinientafel = std::array<i16, 96>;
    Minilinientafel Minilinien() const;
    // The units (bit u) that miss exactly one digit and still have an empty cell.
    std::uint32_t LetzteLücken() const { return letzte_; }
    const Feldmenge& LeereFelder() const { return leerfelder_; }
    // The cells with exactly one candidate, and the first of them in cell order (0 for none).
    Feldmenge EinzelneFelder() const;
    int ErstesEinzelnes() const;

    // The model built from nothing but the captions and the exclusions, the plain way.
    static Brett Neuaufbau(const std::array<Beschriftung, 82>& Captions, const std::array<i16, 82>& Ausschlüsse);
    // True when every part of the model and of the state of record is the same (the box view
    // brought up to date first).
    bool operator==(const Brett&) const;
    // True when the kept model is what a rebuild from this board's captions and exclusions makes.
    bool Stimmig() const;

    const std::array<Beschriftung, 82>& Captions() const { return caption_; }
    const std::array<i16, 82>& Ausschlüsse() const { return aus_; }

private:
    struct Roh {};
    explicit Brett(Roh) {}  // members as declared, model not yet built
    void Neuaufbau();                    // the model from caption_ and aus_
    i16 Berechnet(int i) const;          // a cell's candidates from the unit masks
    void KandidatenSetzen(int i, i16 neu);
    void EinheitNachtragen(int u);
    // Brings the view of the boxes up to date with kand_; cheap when it is. Every reader of
    // that view calls it first.
    void QuerNachtragen() const {
        if (querVeraltet_) QuerNachholen();
    }
    void QuerNachholen() const;
    template <bool Avx2>
    void Platzieren(int i, int neu);      // digit neu on the empty cell i
    [[gnu::noinline]] void PlatzierenEinfach(int i, int neu);  // the same, built for any processor
    void PlatzierenAvx2(int i, int neu);  // the same, built for AVX2 (x86-64 only)
    // Cell i held a digit and now holds neu (0 for none; ziffer_ already says so): its units,
    // the cell and its neighbours are worked out anew.
    [[gnu::noinline]] void Umschreiben(int i, int neu);

    std::array<Beschriftung, 82> caption_{};
    std::array<i16, 82> aus_{};

    std::array<std::uint8_t, 82> ziffer_{};
    // kand_[i] for cells 1..81; entry 0 and the padding up to a whole number of 16-lane rows
    // stay 0.
    alignas(32) std::array<i16, 96> kand_{};
    std::array<i16, 27> maske_{};
    std::array<std::uint16_t, 27> leer_{};
    // The rows read as the columns read kand_: zeilen_ holds the candidates column by column,
    // the cell of row r and column c at 9 (c - 1) + r - 1, so that from entry 0 on, in rows of
    // nine, it is the view of the rows (position p of row n at 9 p + n - 1). Every write keeps
    // it at once, as it keeps kand_; entries 81..95 stay 0.
    alignas(32) std::array<i16, 96> zeilen_{};
    // The view of the boxes: quer_[16 * p + n], the candidates of the cell at position p of
    // box n + 1; entries 9..15 of each row stay 0.
    //
    // The view follows kand_ with a delay: a placement takes its digit out of kand_ at once but
    // only marks the view as behind, and the view is copied anew from kand_ (QuerNachtragen)
    // before anything reads it or anything writes it otherwise, so that no reader ever sees the
    // delay. Steps that place digit after digit by the rules that read no box view (the last
    // cell of a unit, a naked single, a hidden single in a row or a column) then never pay for
    // it; the rules that read it are reached in few steps, and a copy, every place a constant,
    // costs little more than catching up with one placement. Copying in a const reader is why
    // these are mutable: a board is not to be read from two threads at once.
    // (operator== compares every member below by hand: a new member joins it there.)
    alignas(32) mutable std::array<i16, 144> quer_{};
    mutable bool querVeraltet_ = false;
    std::uint32_t letzte_ = 0;  // units missing exactly one digit that have an empty cell
    Feldmenge leerfelder_;
};

}  // namespace zahlino
