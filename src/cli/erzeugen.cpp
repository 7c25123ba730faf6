// generate: puzzles at a level, or in a band of ratings on the common scale, on N worker
// threads, written in the order of their numbers.
//
// Puzzle k comes from its own random stream (seed, k), so the output is the same whatever the
// number of workers. Workers take the next number from a counter; the main thread writes each
// puzzle as soon as it and all before it are done. For a band, each draw of the stream is rated
// by the logical engine's path, and the first whose path reaches the solution with a rating in
// the band is puzzle k.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/befehle.h"
#include "cli/einstufung.h"
#include "files/systemfehler.h"
#include "solver/entfernen.h"

namespace zahlino::cli {

namespace {

constexpr std::uint8_t Gefunden = 1, Keines = 2;  // a puzzle's outcome in Lauf::Fertig

struct Lauf {
    const Erzeugungsauftrag* Auftrag = nullptr;
    std::vector<Ziffern81> Rätsel;
    std::vector<std::uint8_t> Fertig;  // per puzzle, guarded by m: 0 not yet, else Fertig or Keines
    std::mutex m;
    std::condition_variable Gemeldet;
    std::atomic<std::size_t> Nächster{0};
    std::atomic<long> Versuche{0};
    std::atomic<bool> Abbruch{false};
};

// The highest rating the path can give a puzzle of this class of the step rules (Regelklasse),
// in tenths. The path takes the lowest rated move there is, and as long as the puzzle is not
// solved, one of the rules of its class has a move (they solve it from every point the path
// reaches, a point with fewer candidates than the puzzle's): the singles, rated up to 2.3 (a
// naked single); with them pointing, claiming, naked pairs and triples and the X-wing, up to 3.6
// (a naked triple). So a draw whose class caps its rating below the band's bottom is passed over
// without its path, the costly part: the same draws are kept as without the look.
int Höchstens(int Klasse) { return Klasse == 0 ? 23 : Klasse <= 2 ? 36 : 1 << 30; }

// Puzzle Nummer of a run for a band: the first draw of its stream whose path reaches the
// solution with a rating from Von to Bis tenths. Each draw is counted in Versuche at once, for
// the progress line of a band that takes long. Gefunden false with Versuche 0: stopped.
Erzeugnis BandErzeugen(const Erzeugungsauftrag& a, std::uint64_t Nummer, Lauf& l) {
    Zufall z(Rätselkeim(a.Keim, Nummer));
    Erzeugnis e;
    while (e.Versuche < a.Höchstzüge) {
        if (l.Abbruch.load(std::memory_order_relaxed)) return Erzeugnis{};
        const Ziffern81 r = Ziehen(z, a.Form);
        ++e.Versuche;
        l.Versuche.fetch_add(1, std::memory_order_relaxed);
        if (a.Von > Höchstens(Regelklasse(r))) continue;  // below the band for sure
        // A draw has exactly one solution; its path stops where its rating passes the band.
        const logik::Pfad p = Logikpfad(r, false, a.Bis);
        if (p.Gelöst && p.Zehntel >= a.Von && p.Zehntel <= a.Bis) {
            e.Rätsel = r;
            e.Gefunden = true;
            return e;
        }
    }
    Erzeugnis Keines;
    Keines.Versuche = e.Versuche;
    return Keines;
}

void Arbeiten(Lauf& l) {
    const Erzeugungsauftrag& a = *l.Auftrag;
    std::unique_ptr<Bewerter> b;
    if (!a.Band) b = std::make_unique<Bewerter>();
    for (;;) {
        const std::size_t k = l.Nächster.fetch_add(1, std::memory_order_relaxed);
        if (k >= l.Rätsel.size() || l.Abbruch.load(std::memory_order_relaxed)) return;
        const Erzeugnis e =
            a.Band ? BandErzeugen(a, k, l) : Erzeugen(*b, a.Ziel, a.Form, a.Keim, k, &l.Abbruch, a.Höchstzüge);
        if (!e.Gefunden && e.Versuche == 0) return;  // stopped
        if (!a.Band) l.Versuche.fetch_add(e.Versuche, std::memory_order_relaxed);
        {
            std::lock_guard g(l.m);
            l.Rätsel[k] = e.Rätsel;
            l.Fertig[k] = e.Gefunden ? Gefunden : Keines;
        }
        l.Gemeldet.notify_one();
    }
}

void Melden(const std::string& z) { (void)!::write(2, z.data(), z.size()); }

// What the puzzles are: in the message of a failure "der Stufe mittel" or "mit einer
// Bewertung von 6.5 bis 7.5", in the summary "mittel" or "Bewertung 6.5-7.5".
std::string Ziel(const Erzeugungsauftrag& a, bool Meldung) {
    if (!a.Band) return (Meldung ? "der Stufe " : "") + std::string(Stufenname(a.Ziel));
    Puffer p(48);
    p << (Meldung ? std::string_view("mit einer Bewertung von ") : std::string_view("Bewertung "));
    ZehntelSchreiben(p, a.Von);
    p << (Meldung ? std::string_view(" bis ") : std::string_view("-"));
    ZehntelSchreiben(p, a.Bis);
    return p.Inhalt();
}

std::uint64_t Zufallskeim() {
    std::random_device r;
    const auto t = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return ((static_cast<std::uint64_t>(r()) << 32) ^ r() ^ t) % 1000000000000ull;
}

}  // namespace

int Generieren(const Erzeugungsauftrag& Vorgabe) {
    const auto Beginn = std::chrono::steady_clock::now();
    Erzeugungsauftrag a = Vorgabe;
    if (!a.KeimGegeben) {
        a.Keim = Zufallskeim();
        Melden("Keim " + std::to_string(a.Keim) + " (--seed " + std::to_string(a.Keim) +
               " erzeugt dieselben Rätsel)\n");
    }
    Lauf l;
    l.Auftrag = &a;
    l.Rätsel.resize(static_cast<std::size_t>(a.Anzahl));
    l.Fertig.assign(l.Rätsel.size(), 0);
    const unsigned n = static_cast<unsigned>(std::max<long>(1, std::min<long>(a.Arbeiter, a.Anzahl)));
    // The threads are stopped and joined on every way out, a thrown exception included; a
    // system that starts fewer of them than asked gets the run with those it started.
    struct Hüter {
        Lauf& l;
        std::vector<std::thread> Fäden;
        ~Hüter() {
            l.Abbruch = true;
            for (auto& t : Fäden)
                if (t.joinable()) t.join();
        }
    } h{l, {}};
    std::vector<std::thread>& Fäden = h.Fäden;
    try {
        for (unsigned t = 0; t < n; ++t) Fäden.emplace_back(Arbeiten, std::ref(l));
    } catch (const std::system_error& e) {
        if (Fäden.empty())
            return Fehler(Unlesbar, "Arbeitsfäden lassen sich nicht starten: " +
                                        (e.code() == std::errc::resource_unavailable_try_again
                                             ? std::string("nicht genug Arbeitsspeicher oder zu viele Prozesse")
                                             : Systemgrund(e.code())) +
                                        ".");
    }

    const bool Terminal = ::isatty(2) == 1;
    Puffer aus(1 << 16);
    bool Schreibfehler = false;
    auto Zuletzt = std::chrono::steady_clock::now();
    char z[82];
    z[81] = '\n';
    for (std::size_t k = 0; k < l.Rätsel.size(); ++k) {
        {
            std::unique_lock g(l.m);
            while (!l.Fertig[k]) {
                if (aus.Größe() > 0) {  // write what is there before waiting
                    g.unlock();
                    Schreibfehler = !aus.Schreiben(1);
                    g.lock();
                    if (Schreibfehler) break;
                    continue;
                }
                l.Gemeldet.wait_for(g, std::chrono::milliseconds(100));
                if (Terminal) {
                    const auto jetzt = std::chrono::steady_clock::now();
                    if (jetzt - Zuletzt > std::chrono::milliseconds(200)) {
                        Zuletzt = jetzt;
                        Melden("\r" + std::to_string(k) + "/" + std::to_string(l.Rätsel.size()) + " Rätsel, " +
                               std::to_string(l.Versuche.load()) + " Versuche");
                    }
                }
            }
        }
        if (Schreibfehler) {
            l.Abbruch = true;
            break;
        }
        if (l.Fertig[k] == Keines) {
            // The puzzles before it are out, the same with any number of workers.
            l.Abbruch = true;
            for (auto& t : Fäden) t.join();
            Fäden.clear();
            if (Terminal) Melden("\r\x1b[K");
            if (!aus.Schreiben(1)) return Fehler(Unlesbar, Schreibfehlertext(aus.Fehlernummer()));
            return Fehler(Unlesbar, "nach " + std::to_string(a.Höchstzüge) + " Versuchen kein Rätsel " + Ziel(a, true) +
                                        " gefunden (Rätsel " + std::to_string(k + 1) + ", Keim " +
                                        std::to_string(a.Keim) + ").");
        }
        ZiffernSchreiben(l.Rätsel[k], z);
        aus << std::string_view(z, 82);
        if (aus.Größe() >= (1 << 16)) Schreibfehler = !aus.Schreiben(1);
        if (Schreibfehler) {
            l.Abbruch = true;
            break;
        }
    }
    for (auto& t : Fäden) t.join();
    if (!Schreibfehler) Schreibfehler = !aus.Schreiben(1);
    if (Terminal) Melden("\r\x1b[K");
    if (Schreibfehler) return Fehler(Unlesbar, Schreibfehlertext(aus.Fehlernummer()));

    const double Sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - Beginn).count();
    char t[96];
    std::snprintf(t, sizeof t, ", %.3f s, %.1f Rätsel/s\n", Sekunden,
                  Sekunden > 0 ? static_cast<double>(a.Anzahl) / Sekunden : 0.0);
    Melden(std::to_string(a.Anzahl) + " Rätsel, " + Ziel(a, false) + ", Symmetrie " +
           std::string(Symmetriename(a.Form)) + ", Keim " + std::to_string(a.Keim) + ", " +
           std::to_string(l.Versuche.load()) + " Versuche" + t);
    return Erfolg;
}

}  // namespace zahlino::cli
