// The undo history: one snapshot of the board per user command that changed it.
//
// An entry (Befehlsverlauf::Posten) is the form's Aufnahme: the board value with its kept model
// (captions, Ausschluss) and how each label looks (colours, font size), together with the check
// box's value when it was taken, and the logical moves made on the puzzle up to then. The history
// keeps the entries from before each command on the undo side and those undone on the redo side;
// a new entry cuts the redo side. The undo side holds at most Grenze() entries and drops the
// oldest beyond that.
//
// The application layer brackets the user commands and puts the entries back (Anwendung::
// BefehlBeginnen, BefehlBeenden, Rückgängig, Wiederholen in view/anwendung.cpp); this class only
// keeps them.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <string>

#include "logik/zug.h"
#include "model/formular.h"
#include "view/lehrweg.h"

namespace zahlino {

// The logical moves made since the puzzle began, in order (Anwendung::Logikpfad). A path is never
// changed once made: a new move makes a new one, so the entries that hold the same path share it.
// Null for no move.
using Zugfolge = std::shared_ptr<const std::vector<logik::Zug>>;

class Befehlsverlauf {
public:
    struct Posten : Aufnahme {
        // On the undo side: the command that followed this snapshot began a new puzzle (a load,
        // a paste, "neu", a generated puzzle), so the snapshot belongs to the puzzle before. On
        // the redo side: the command that leads to this snapshot did. Undo and redo carry the
        // mark across with its command.
        bool Anfang = false;
        // The logical path as it was when the snapshot was taken; undo and redo bring it back
        // with the board.
        Zugfolge Pfad{};
        // The way of rule steps and logical moves (the explanation window's), likewise.
        Wegfolge Weg{};
        // The simple status text when the snapshot was taken, and on the undo side the one the
        // command left: undo takes it back when it still stands (the hint's "Ausschluss
        // möglich!" goes with the hint's mark).
        std::string Status{};
        std::string StatusDanach{};
        // On the redo side: the undo took the status text back, so the redo brings it again.
        bool StatusMit = false;
    };

    // The board of s as the check box's handler leaves it when the box is switched to Wert: with
    // 1 every cell without a digit shows its candidates in the display's colours; with 0 every
    // caption longer than one character is cleared and its cell turns grey.
    static void Kästchenwirkung(Aufnahme& s, i16 Wert);

    // True when a and b hold the same state of record: the captions (a candidate display counts
    // as an empty caption, as it only shows what the board already holds), Ausschluss, colours
    // and font sizes of all 81 cells. When the two were taken under different values of the
    // check box, a is first shown as the box says in b (Kästchenwirkung), so that switching the
    // box alone is no change.
    static bool GleicherInhalt(const Aufnahme& a, const Aufnahme& b);

    static constexpr std::size_t Standardgrenze = 1000;
    explicit Befehlsverlauf(std::size_t Grenze = Standardgrenze);

    // A new entry: the snapshot from before a command that changed the board, marked when the
    // command began a new puzzle, with the logical path from before it. Cuts the redo side;
    // beyond Grenze() entries the oldest goes.
    void Eintragen(const Aufnahme& Vorher, bool Anfang = false, Zugfolge Pfad = {});
    // The same with everything an entry carries beside the board (Weg, the status texts).
    void Eintragen(const Posten& Vorher);

    // Undo: when there is an entry, Zustand (the board now) goes to the redo side and the newest
    // entry comes back in its place. False, and Zustand untouched, when there is none.
    bool Zurück(Posten& Zustand);
    // Redo: the same the other way round. It does not cut the redo side.
    bool Vor(Posten& Zustand);

    // Entry k of the undo side, 0 the newest (the board before the latest command), k below
    // Rückschritte().
    const Posten& Eintrag(std::size_t k) const { return ring_[(erster_ + anzahl_ - 1 - k) % ring_.size()]; }
    std::size_t Rückschritte() const { return anzahl_; }   // entries on the undo side
    std::size_t Vorschritte() const { return vor_.size(); }  // entries on the redo side
    std::size_t Grenze() const { return grenze_; }
    // Entry k of the redo side, 0 the next redo, k below Vorschritte().
    const Posten& Vorschritt(std::size_t k) const { return vor_[vor_.size() - 1 - k]; }
    void Leeren();
    // Puts a whole history in place of this one (a remembered session, view/sitzung.h): Zurück
    // the undo side, oldest first, of which only the newest Grenze() entries are kept; Vor the
    // redo side, the next redo first.
    void Übernehmen(const std::vector<Posten>& Zurück, const std::vector<Posten>& Vor);

private:
    void Ablegen(const Posten& s);  // onto the undo side, without touching the redo side

    std::size_t grenze_;
    // The undo side as a ring: entry k (0 the oldest) sits at (erster_ + k) % ring_.size(). The
    // ring grows up to grenze_ slots; only a full ring wraps, so erster_ is 0 until then.
    std::vector<Posten> ring_;
    std::size_t erster_ = 0;
    std::size_t anzahl_ = 0;
    std::vector<Posten> vor_;  // the redo side, the next redo last
};

}  // namespace zahlino
