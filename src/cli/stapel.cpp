// batch: the search, the check or the rating over a collection, one puzzle per line, on N
// worker threads.
//
// The input is read whole and the puzzles are found first (a pointer to each 81-character run).
// Workers take blocks of puzzles in order and write each result line into the block's slot of a
// ring; the main thread writes the blocks out in input order as they complete, so the output
// streams and its memory stays bounded whatever the size of the collection. Each worker keeps
// one board (for the search and the rating) and one set of buffers for all of its puzzles.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/befehle.h"
#include "cli/eingabe.h"

namespace zahlino::cli {

namespace {

constexpr std::size_t Blockgröße = 64;   // puzzles per block
constexpr std::size_t Zeilenplatz = 192;  // bytes per result line, its end included
constexpr std::size_t Ausgänge = 7;       // outcomes counted: solved and not; the three of a
                                          // check; the seven of a rating

struct Auftrag {
    Stapelart Art = Stapelart::Lösen;
    std::vector<const char*> Rätsel;
    std::size_t Blöcke = 0;
    std::size_t Ring = 0;  // blocks in the ring

    std::vector<char> Zeilen;                  // Ring * Blockgröße * Zeilenplatz
    std::vector<std::uint8_t> Längen;          // Ring * Blockgröße
    std::vector<std::size_t> Fertig;           // per ring slot: number of the block in it + 1
    std::mutex m;
    std::condition_variable fertigGemeldet;    // a block is complete
    std::condition_variable Platz;             // a ring slot was written out
    std::size_t Nächster = 0;                  // next block to take
    std::size_t Geschrieben = 0;               // blocks written out
    std::atomic<std::size_t> Erledigt{0};      // puzzles done, for the progress line
    std::array<std::atomic<std::size_t>, Ausgänge> Ausgang{};  // puzzles per outcome
};

// What one worker keeps for all of its puzzles.
struct Werkbank {
    std::unique_ptr<Formular> f;
    std::unique_ptr<Bewerter> b;
    std::array<std::size_t, Ausgänge> Ausgang{};

    explicit Werkbank(Stapelart Art) {
        if (Art == Stapelart::Lösen) f = std::make_unique<Formular>();
        if (Art == Stapelart::Bewerten) b = std::make_unique<Bewerter>();
    }
    void Melden(Auftrag& a) {
        for (std::size_t k = 0; k < Ausgänge; ++k) {
            a.Ausgang[k].fetch_add(Ausgang[k], std::memory_order_relaxed);
            Ausgang[k] = 0;
        }
    }
};

// One puzzle of the collection: its result line, appended to p, and its outcome counted. A
// solve counts solved (0) and unsolved (1); a check its Prüfergebnis; a rating its Stufe.
void Rätsellösen(Werkbank& w, Stapelart Art, const char* Rätsel, Puffer& p) {
    std::size_t k;
    if (Art == Stapelart::Lösen) {
        Formular& f = *w.f;
        Zahlenfeld z{};
        ZeichenketteLesen(std::string_view(Rätsel, 81), z);
        f.Starten(z);
        f.cmdRekursiv_Click();
        const bool g = f.gelöst();
        Lösungszeile(p, f, g);
        k = g ? 0 : 1;
    } else if (Art == Stapelart::Prüfen) {
        k = static_cast<std::size_t>(Prüfzeile(p, ZiffernAus(Rätsel)));
    } else {
        const Bewertung b = w.b->Bewerten(ZiffernAus(Rätsel));
        Bewertungszeile(p, b);
        k = static_cast<std::size_t>(b.stufe);
    }
    p << '\n';
    ++w.Ausgang[k];
}

void Arbeiten(Auftrag& a) {
    Werkbank w(a.Art);
    Puffer p(Zeilenplatz);
    for (;;) {
        std::size_t k;
        {
            std::unique_lock l(a.m);
            k = a.Nächster++;
            if (k >= a.Blöcke) return;
            a.Platz.wait(l, [&] { return k < a.Geschrieben + a.Ring; });
        }
        const std::size_t Slot = k % a.Ring;
        const std::size_t von = k * Blockgröße, bis = std::min(a.Rätsel.size(), von + Blockgröße);
        for (std::size_t r = von; r < bis; ++r) {
            p.Leeren();
            Rätsellösen(w, a.Art, a.Rätsel[r], p);
            const std::size_t n = std::min(p.Größe(), Zeilenplatz);
            const std::size_t Stelle = Slot * Blockgröße + (r - von);
            std::copy_n(p.Inhalt().data(), n, a.Zeilen.data() + Stelle * Zeilenplatz);
            a.Längen[Stelle] = static_cast<std::uint8_t>(n);
            a.Erledigt.fetch_add(1, std::memory_order_relaxed);
        }
        w.Melden(a);
        {
            std::lock_guard l(a.m);
            a.Fertig[Slot] = k + 1;
        }
        a.fertigGemeldet.notify_one();
    }
}

void Fortschritt(const Auftrag& a, bool Ende) {
    char z[96];
    int n;
    if (Ende)
        n = std::snprintf(z, sizeof z, "\r\x1b[K");
    else
        n = std::snprintf(z, sizeof z, "\r%zu/%zu Rätsel", a.Erledigt.load(std::memory_order_relaxed),
                          a.Rätsel.size());
    if (n > 0) (void)!::write(2, z, static_cast<std::size_t>(n));
}

// The summary: the count of puzzles, per outcome, the time and the rate.
std::string Übersicht(const Auftrag& a, double Sekunden) {
    const std::size_t Alle = a.Rätsel.size();
    std::array<std::size_t, Ausgänge> n{};
    for (std::size_t k = 0; k < Ausgänge; ++k) n[k] = a.Ausgang[k].load();
    std::string z = std::to_string(Alle) + " Rätsel";
    if (a.Art == Stapelart::Lösen) {
        z += ", " + std::to_string(n[0]) + " gelöst, " + std::to_string(n[1]) + " ungelöst";
    } else if (a.Art == Stapelart::Prüfen) {
        z += ", " + std::to_string(n[0]) + " eindeutig, " + std::to_string(n[1]) + " mehrdeutig, " +
             std::to_string(n[2]) + " unlösbar";
    } else {
        for (std::size_t k = 0; k < Ausgänge; ++k)
            z.append(", ").append(std::to_string(n[k])).append(" ").append(Stufenname(static_cast<Stufe>(k)));
    }
    char t[64];
    std::snprintf(t, sizeof t, ", %.3f s, %.0f Rätsel/s\n", Sekunden,
                  Sekunden > 0 ? static_cast<double>(Alle) / Sekunden : 0.0);
    return z + t;
}

}  // namespace

int Stapel(const std::string& Datei, unsigned Arbeiter, Stapelart Art) {
    const auto Beginn = std::chrono::steady_clock::now();
    std::string Inhalt;
    if (Datei == "-") {
        if (!StandardeingabeLesen(Inhalt)) return Fehler(Unlesbar, "Standardeingabe: Lesefehler.");
    } else if (const std::string Grund = DateiLesen(Datei, Inhalt, SIZE_MAX, false); !Grund.empty()) {
        return Fehler(Unlesbar, Grund);
    }

    Auftrag a;
    a.Art = Art;
    {
        const char* p = Inhalt.data();
        const char* const Ende = p + Inhalt.size();
        while (p < Ende) {
            const char* z = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(Ende - p)));
            if (!z) z = Ende;
            if (const char* r = RätselInZeile(p, z)) a.Rätsel.push_back(r);
            p = z + 1;
        }
    }
    a.Blöcke = (a.Rätsel.size() + Blockgröße - 1) / Blockgröße;
    Arbeiter = static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(Arbeiter, a.Blöcke)));
    const bool Terminal = ::isatty(2) == 1;
    Puffer aus(1 << 20);
    bool Schreibfehler = false;
    auto Zuletzt = std::chrono::steady_clock::now();

    if (Arbeiter == 1) {
        // One worker: the main thread solves and writes, with no ring and no thread.
        Werkbank w(Art);
        for (std::size_t r = 0; r < a.Rätsel.size(); ++r) {
            Rätsellösen(w, Art, a.Rätsel[r], aus);
            a.Erledigt.store(r + 1, std::memory_order_relaxed);
            if (aus.Größe() >= (1 << 20)) Schreibfehler |= !aus.Schreiben(1);
            if (Terminal && r % Blockgröße == 0) {
                const auto jetzt = std::chrono::steady_clock::now();
                if (jetzt - Zuletzt > std::chrono::milliseconds(200)) {
                    Zuletzt = jetzt;
                    Fortschritt(a, false);
                }
            }
        }
        w.Melden(a);
        a.Blöcke = 0;  // nothing left for the ring below
    }
    a.Ring = std::max<std::size_t>(16, 8 * static_cast<std::size_t>(Arbeiter));
    if (a.Blöcke > 0) {
        a.Zeilen.resize(a.Ring * Blockgröße * Zeilenplatz);
        a.Längen.resize(a.Ring * Blockgröße);
    }
    a.Fertig.assign(a.Ring, 0);

    std::vector<std::thread> Fäden;
    if (a.Blöcke > 0)
        for (unsigned t = 0; t < Arbeiter; ++t) Fäden.emplace_back(Arbeiten, std::ref(a));
    for (std::size_t k = 0; k < a.Blöcke; ++k) {
        const std::size_t Slot = k % a.Ring;
        {
            std::unique_lock l(a.m);
            while (a.Fertig[Slot] != k + 1) {
                if (aus.Größe() > 0) {  // write what is there before waiting
                    l.unlock();
                    Schreibfehler |= !aus.Schreiben(1);
                    l.lock();
                    continue;
                }
                a.fertigGemeldet.wait_for(l, std::chrono::milliseconds(100));
                if (Terminal) {
                    const auto jetzt = std::chrono::steady_clock::now();
                    if (jetzt - Zuletzt > std::chrono::milliseconds(200)) {
                        Zuletzt = jetzt;
                        Fortschritt(a, false);
                    }
                }
            }
        }
        const std::size_t von = k * Blockgröße, n = std::min(a.Rätsel.size() - von, Blockgröße);
        for (std::size_t r = 0; r < n; ++r) {
            const std::size_t Stelle = Slot * Blockgröße + r;
            aus << std::string_view(a.Zeilen.data() + Stelle * Zeilenplatz, a.Längen[Stelle]);
        }
        {
            std::lock_guard l(a.m);
            a.Geschrieben = k + 1;
        }
        a.Platz.notify_all();
        if (aus.Größe() >= (1 << 20)) Schreibfehler |= !aus.Schreiben(1);
    }
    for (auto& t : Fäden) t.join();
    Schreibfehler |= !aus.Schreiben(1);
    if (Terminal) Fortschritt(a, true);

    const double Sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Beginn).count();
    const std::string z = Übersicht(a, Sekunden);
    (void)!::write(2, z.data(), z.size());
    if (Schreibfehler) return Fehler(Unlesbar, "Ausgabe lässt sich nicht schreiben.");
    return Erfolg;
}

}  // namespace zahlino::cli
