// The undo history: the entries and their comparison.
#include "view/verlauf.h"

#include <utility>

namespace zahlino {

namespace {

constexpr Darstellung Anzeigestil{Palette::cmdHellGrün, Palette::cmdBlau, SchriftMöglich};

// A candidate display is drawn from the board; as state of record it is an empty caption.
constexpr Beschriftung OhneAnzeige(Beschriftung b) {
    return b.art() == Beschriftung::Art::Anzeige ? Beschriftung{} : b;
}

}  // namespace

void Befehlsverlauf::Kästchenwirkung(Aufnahme& s, i16 Wert) {
    s.chkHinweise = Wert;
    for (int i = 1; i <= 81; ++i) {
        if (Wert == 1) {
            // zeigen: the candidates are the kept model's, which is what a rebuild gives
            if (s.brett.Ziffer(i) != 0) continue;
            s.brett.Beschriften(i, Beschriftung::Anzeige(s.brett.Kandidaten(i)));
            s.stil[i] = Anzeigestil;
        } else if (s.brett.Caption(i).Länge() > 1) {
            s.brett.Beschriften(i, {});
            s.stil[i].BackColor = Palette::cmdGrau;
        }
    }
}

bool Befehlsverlauf::GleicherInhalt(const Aufnahme& a, const Aufnahme& b) {
    if (a.chkHinweise != b.chkHinweise) {
        Aufnahme c = a;
        Kästchenwirkung(c, b.chkHinweise);
        return GleicherInhalt(c, b);
    }
    for (int i = 1; i <= 81; ++i) {
        if (OhneAnzeige(a.brett.Caption(i)) != OhneAnzeige(b.brett.Caption(i))) return false;
        if (a.brett.Ausschluss(i) != b.brett.Ausschluss(i)) return false;
        if (a.stil[i] != b.stil[i]) return false;
    }
    return true;
}

// ---- the history -------------------------------------------------------------------------------

Befehlsverlauf::Befehlsverlauf(std::size_t Grenze) : grenze_(Grenze < 1 ? 1 : Grenze) {}

void Befehlsverlauf::Ablegen(const Posten& s) {
    if (ring_.size() < grenze_) {
        if (anzahl_ == ring_.size()) ring_.push_back(s);
        else ring_[anzahl_] = s;
        ++anzahl_;
        return;
    }
    const std::size_t n = ring_.size();
    if (anzahl_ == n) {  // full: the oldest entry's slot takes the new one
        ring_[erster_] = s;
        erster_ = (erster_ + 1) % n;
    } else {
        ring_[(erster_ + anzahl_) % n] = s;
        ++anzahl_;
    }
}

void Befehlsverlauf::Eintragen(const Aufnahme& Vorher, bool Anfang, Zugfolge Pfad) {
    Posten e{Vorher, Anfang, std::move(Pfad)};
    Ablegen(e);
    vor_.clear();
}

void Befehlsverlauf::Eintragen(const Posten& Vorher) {
    Ablegen(Vorher);
    vor_.clear();
}

bool Befehlsverlauf::Zurück(Posten& Zustand) {
    if (anzahl_ == 0) return false;
    --anzahl_;
    Posten& e = ring_[(erster_ + anzahl_) % ring_.size()];
    Zustand.Anfang = e.Anfang;  // the mark of the undone command goes with it
    vor_.push_back(Zustand);
    Zustand = e;
    Zustand.Anfang = false;
    return true;
}

bool Befehlsverlauf::Vor(Posten& Zustand) {
    if (vor_.empty()) return false;
    Zustand.Anfang = vor_.back().Anfang;
    Zustand.StatusDanach = vor_.back().Status;  // what the redone command leaves
    Ablegen(Zustand);
    Zustand = vor_.back();
    Zustand.Anfang = false;
    vor_.pop_back();
    return true;
}

void Befehlsverlauf::Leeren() {
    ring_.clear();
    erster_ = 0;
    anzahl_ = 0;
    vor_.clear();
}

void Befehlsverlauf::Übernehmen(const std::vector<Posten>& Zurück, const std::vector<Posten>& Vor) {
    Leeren();
    const std::size_t ab = Zurück.size() > grenze_ ? Zurück.size() - grenze_ : 0;
    ring_.assign(Zurück.begin() + static_cast<std::ptrdiff_t>(ab), Zurück.end());
    anzahl_ = ring_.size();
    vor_.assign(Vor.rbegin(), Vor.rend());
}

}  // namespace zahlino
