// batch: the search, the check, the rating or the rating on the common scale over a
// collection, one puzzle per line, on N worker threads.
//
// The input streams: a line reader (cli/zeilenleser.h) holds at most two MiB of it, whatever
// its size, and a pipe or a FIFO is read as it comes. With one worker the main thread reads, solves and writes. With
// more, a reader thread copies the puzzles into blocks of a ring, the workers take blocks in
// order and write each result line into the block's slot, and the main thread writes the blocks
// out in input order as they complete; a slot is filled again only after it was written out, so
// the memory stays bounded. Each worker keeps one board (for the search and the rating) and one
// set of buffers for all of its puzzles.
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <new>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/befehle.h"
#include "cli/eingabe.h"
#include "cli/einstufung.h"
#include "cli/zeilenleser.h"
#include "files/systemfehler.h"

namespace zahlino::cli {

namespace {

constexpr std::size_t Blockgröße = 64;       // puzzles per block
constexpr std::size_t Ausgänge = 7;          // outcomes counted: solved and not; the three of a
                                             // check; the seven of a rating; the four of a
                                             // rating on the common scale

std::string Systemtext(int e) { return Systemgrund(std::error_code(e != 0 ? e : EIO, std::generic_category())); }

struct Auftrag {
    Stapelart Art = Stapelart::Probiersuche;
    Format Aus = Format::Text;
    std::size_t Zeilenplatz = 192;  // bytes per result line, its end included
    std::size_t Ring = 0;           // blocks in the ring

    std::vector<char> Rätsel;                  // Ring * Blockgröße * 81
    std::vector<std::uint64_t> Zeilennummern;  // Ring * Blockgröße
    std::vector<std::size_t> Anzahl;           // per ring slot: puzzles in it
    std::vector<char> Zeilen;                  // Ring * Blockgröße * Zeilenplatz
    std::vector<std::uint16_t> Längen;         // Ring * Blockgröße
    std::vector<std::uint8_t> Ergebnisse;      // Ring * Blockgröße: the outcome of each puzzle
    std::vector<std::size_t> Übersprungenbis;  // Ring * Blockgröße: lines skipped before it
    std::vector<std::size_t> Fertig;           // per ring slot: number of the block in it + 1
    std::mutex m;
    std::condition_variable Gefüllt_;          // a block was filled, or the input ended
    std::condition_variable fertigGemeldet;    // a block is complete
    std::condition_variable Platz;             // a ring slot was written out
    std::size_t Gefüllt = 0;                   // blocks filled by the reader
    std::size_t Nächster = 0;                  // next block to take
    std::size_t Geschrieben = 0;               // blocks written out
    bool Eingabeende = false;
    std::atomic<bool> Abbruch{false};
    std::string Grund;                         // why the run stopped, guarded by m
    std::atomic<std::size_t> Erledigt{0};      // puzzles done, for the progress line
    std::atomic<std::size_t> Gelesen{0};       // puzzles read
    std::size_t Übersprungene = 0;             // lines skipped, written by the reader

    // Stops the run for this reason (the first one counts) and wakes every thread.
    void Abbrechen(const std::string& Warum) {
        {
            std::lock_guard l(m);
            if (Grund.empty()) Grund = Warum;
            Abbruch = true;
        }
        Gefüllt_.notify_all();
        fertigGemeldet.notify_all();
        Platz.notify_all();
    }
};

// The reason of an exception that a thread caught, in German.
std::string Ausnahmegrund(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        return "nicht genug Arbeitsspeicher.";
    } catch (const std::system_error& s) {
        return Systemgrund(s.code()) + ".";
    } catch (...) {
        return "unerwarteter Fehler.";
    }
}

// What one worker keeps for all of its puzzles.
struct Werkbank {
    std::unique_ptr<Formular> f;
    std::unique_ptr<Bewerter> b;

    explicit Werkbank(Stapelart Art) {
        if (Art == Stapelart::Probiersuche) f = std::make_unique<Formular>();
        if (Art == Stapelart::Bewerten) b = std::make_unique<Bewerter>();
    }
};

// What the summary counts: the puzzles written, per outcome, and the lines skipped.
struct Zählung {
    std::size_t Rätsel = 0;
    std::array<std::size_t, Ausgänge> Ausgang{};
    std::size_t Übersprungene = 0;
};

// One puzzle of the collection: its result line, appended to p. Returns its outcome: a solve
// solved (0) or unsolved (1); a check its Prüfergebnis; a rating its Stufe; a rating on the
// common scale its Einstufung.
std::size_t Ergebniszeile(Werkbank& w, Stapelart Art, Format Aus, const char* Rätsel, std::uint64_t Zeile, Puffer& p) {
    // JSON: the line and the puzzle as given lead the object.
    char v[128];
    std::string_view Vorspann;
    if (Aus == Format::Json) {
        const int n = std::snprintf(v, sizeof v, "\"line\":%llu,\"puzzle\":\"%.81s\",",
                                    static_cast<unsigned long long>(Zeile), Rätsel);
        Vorspann = std::string_view(v, static_cast<std::size_t>(std::max(n, 0)));
    }
    std::size_t k;
    if (Art == Stapelart::Probiersuche) {
        Formular& f = *w.f;
        Zahlenfeld z{};
        ZeichenketteLesen(std::string_view(Rätsel, 81), z);
        f.Starten(z);
        f.cmdRekursiv_Click();
        const bool g = f.gelöst();
        if (Aus == Format::Json) LösungJson(p, f, g, Vorspann);
        else Lösungszeile(p, f, g);
        k = g ? 0 : 1;
    } else if (Art == Stapelart::Prüfen) {
        k = static_cast<std::size_t>(Prüfzeile(p, ZiffernAus(Rätsel), Aus, Vorspann));
    } else if (Art == Stapelart::Bewerten) {
        const Bewertung b = w.b->Bewerten(ZiffernAus(Rätsel));
        Bewertungszeile(p, b, Aus, Vorspann);
        k = static_cast<std::size_t>(b.stufe);
    } else {
        const Einstufungsbefund b = Untersuchen(ZiffernAus(Rätsel), false);
        Einstufungszeile(p, b, Aus, Vorspann);
        k = static_cast<std::size_t>(b.Ergebnis);
    }
    p << '\n';
    return k;
}

void Arbeiten(Auftrag& a) {
    try {
        Werkbank w(a.Art);
        Puffer p(a.Zeilenplatz);
        for (;;) {
            std::size_t k;
            {
                std::unique_lock l(a.m);
                a.Gefüllt_.wait(l, [&] { return a.Nächster < a.Gefüllt || a.Eingabeende || a.Abbruch; });
                if (a.Abbruch || a.Nächster >= a.Gefüllt) return;
                k = a.Nächster++;
            }
            const std::size_t Slot = k % a.Ring;
            for (std::size_t r = 0; r < a.Anzahl[Slot]; ++r) {
                const std::size_t Stelle = Slot * Blockgröße + r;
                p.Leeren();
                a.Ergebnisse[Stelle] = static_cast<std::uint8_t>(
                    Ergebniszeile(w, a.Art, a.Aus, a.Rätsel.data() + Stelle * 81, a.Zeilennummern[Stelle], p));
                const std::size_t n = std::min(p.Größe(), a.Zeilenplatz);
                std::copy_n(p.Inhalt().data(), n, a.Zeilen.data() + Stelle * a.Zeilenplatz);
                a.Längen[Stelle] = static_cast<std::uint16_t>(n);
                a.Erledigt.fetch_add(1, std::memory_order_relaxed);
            }
            {
                std::lock_guard l(a.m);
                a.Fertig[Slot] = k + 1;
            }
            a.fertigGemeldet.notify_one();
        }
    } catch (...) {
        a.Abbrechen(Ausnahmegrund(std::current_exception()));
    }
}

// Warns of a line that is too long, on its own line of stderr.
void Überlangmelden(std::uint64_t Zeile) {
    Fehler(0, "Zeile " + std::to_string(Zeile) + " ist länger als 1 MiB und wird übersprungen.");
}

// The reader thread of a run with workers: fills the ring block by block. A block is handed on
// when it is full and also whenever the reader has to wait for input, so that the lines of a
// pipe are solved as they come.
void Einlesen(Auftrag& a, int fd, const std::string& Quelle) {
    try {
        Zeilenleser z(fd, &a.Abbruch);
        std::size_t k = 0, n = 0;  // the block being filled and the puzzles in it
        bool SlotFrei = false;
        const auto Übergeben = [&] {
            {
                std::lock_guard l(a.m);
                a.Anzahl[k % a.Ring] = n;
                a.Gefüllt = k + 1;
            }
            a.Gefüllt_.notify_one();
            ++k;
            n = 0;
            SlotFrei = false;
        };
        for (;;) {
            const char* Anfang = nullptr;
            std::size_t Länge = 0;
            const auto s = z.Nächste(Anfang, Länge);
            if (s == Zeilenleser::Zeilenart::Zeile) {
                const char* r = RätselInZeile(Anfang, Anfang + Länge);
                if (!r) {
                    if (Übersprungen(Anfang, Länge)) ++a.Übersprungene;
                    continue;
                }
                if (!SlotFrei) {
                    std::unique_lock l(a.m);
                    a.Platz.wait(l, [&] { return k < a.Geschrieben + a.Ring || a.Abbruch; });
                    if (a.Abbruch) break;
                    SlotFrei = true;
                }
                const std::size_t Stelle = (k % a.Ring) * Blockgröße + n;
                std::memcpy(a.Rätsel.data() + Stelle * 81, r, 81);
                a.Zeilennummern[Stelle] = z.Zeilennummer();
                a.Übersprungenbis[Stelle] = a.Übersprungene;
                a.Gelesen.fetch_add(1, std::memory_order_relaxed);
                if (++n == Blockgröße) Übergeben();
            } else if (s == Zeilenleser::Zeilenart::Überlang) {
                Überlangmelden(z.Zeilennummer());
                ++a.Übersprungene;
            } else if (s == Zeilenleser::Zeilenart::Nachlesen) {
                if (n > 0) Übergeben();
                if (const std::string Grund = z.Nachlesen(); !Grund.empty()) {
                    a.Abbrechen(Quelle + ": Lesefehler: " + Grund + ".");
                    break;
                }
            } else {
                if (n > 0) Übergeben();
                break;
            }
        }
    } catch (...) {
        a.Abbrechen(Ausnahmegrund(std::current_exception()));
    }
    {
        std::lock_guard l(a.m);
        a.Eingabeende = true;
    }
    a.Gefüllt_.notify_all();
    a.fertigGemeldet.notify_all();
}

void Fortschritt(const Auftrag& a, bool Ende) {
    char z[96];
    int n;
    if (Ende)
        n = std::snprintf(z, sizeof z, "\r\x1b[K");
    else
        n = std::snprintf(z, sizeof z, "\r%zu/%zu Rätsel", a.Erledigt.load(std::memory_order_relaxed),
                          a.Gelesen.load(std::memory_order_relaxed));
    if (n > 0) (void)AllesSchreiben(2, std::string_view(z, static_cast<std::size_t>(n)));
}

// The summary: the count of puzzles, per outcome, the skipped lines, the time and the rate.
std::string Übersicht(const Zählung& c, Stapelart Art, double Sekunden) {
    const std::size_t Alle = c.Rätsel;
    const auto& n = c.Ausgang;
    std::string z = std::to_string(Alle) + " Rätsel";
    if (Art == Stapelart::Probiersuche) {
        z += ", " + std::to_string(n[0]) + " gelöst, " + std::to_string(n[1]) + " ungelöst";
    } else if (Art == Stapelart::Prüfen) {
        z += ", " + std::to_string(n[0]) + " eindeutig, " + std::to_string(n[1]) + " mehrdeutig, " +
             std::to_string(n[2]) + " unlösbar";
    } else if (Art == Stapelart::Einstufen) {
        z += ", " + std::to_string(n[0]) + " bewertet, " + std::to_string(n[1]) + " ohne logischen Weg, " +
             std::to_string(n[2]) + " mehrdeutig, " + std::to_string(n[3]) + " unlösbar";
    } else {
        for (std::size_t k = 0; k < Ausgänge; ++k)
            z.append(", ").append(std::to_string(n[k])).append(" ").append(Stufenname(static_cast<Stufe>(k)));
    }
    if (c.Übersprungene > 0)
        z += ", " + std::to_string(c.Übersprungene) +
             (c.Übersprungene == 1 ? " Zeile ohne Rätsel übersprungen" : " Zeilen ohne Rätsel übersprungen");
    char t[64];
    std::snprintf(t, sizeof t, ", %.3f s, %.0f Rätsel/s\n", Sekunden,
                  Sekunden > 0 ? static_cast<double>(Alle) / Sekunden : 0.0);
    return z + t;
}

struct Deskriptor {
    int fd = -1;
    ~Deskriptor() {
        if (fd > 0) ::close(fd);
    }
};

// Opens the collection; "-" is standard input. Returns "" or the message, in the words of the
// puzzle files. A FIFO is opened as it is, and read as its writer writes.
std::string Öffnen(const std::string& Datei, Deskriptor& d, std::string& Quelle) {
    if (Datei == "-") {
        d.fd = 0;
        Quelle = "Standardeingabe";
        return {};
    }
    const std::string Name = DateinameFürMeldung(std::filesystem::path(Datei));
    Quelle = "Datei " + Name;
    int fd;
    do fd = ::open(Datei.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT) return "Datei " + Name + " nicht gefunden.";
        return "Datei " + Name + " lässt sich nicht öffnen: " + Systemtext(e) + ".";
    }
    d.fd = fd;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return Name + " ist ein Verzeichnis, keine Datei.";
    return {};
}

// Stops the threads of a run on every way out, a thrown exception included.
struct Fädenhüter {
    Auftrag& a;
    std::vector<std::thread> Fäden;
    ~Fädenhüter() { Beenden(); }
    void Beenden() {
        if (Fäden.empty()) return;
        {
            std::lock_guard l(a.m);
            a.Abbruch = true;
        }
        a.Gefüllt_.notify_all();
        a.fertigGemeldet.notify_all();
        a.Platz.notify_all();
        for (auto& t : Fäden)
            if (t.joinable()) t.join();
        Fäden.clear();
    }
};

// The signal that stops a run, SIGINT or SIGTERM (0 while none came), and the flag that the
// readers and the writer look at. A handler may store to them: they are free of locks.
std::atomic<int> Signalnummer{0};
std::atomic<bool> Signalhalt{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void Anhalten(int Signal) {
    Signalnummer.store(Signal);
    Signalhalt.store(true);
}

// SIGINT and SIGTERM stop a run of batch after its last whole line, for as long as it runs.
// The handler interrupts a wait (no SA_RESTART) and is taken away once it ran, so that a second
// signal ends the tool at once.
struct Signalwache {
    struct sigaction Alt[2] {};
    Signalwache() {
        struct sigaction s {};
        s.sa_handler = Anhalten;
        sigemptyset(&s.sa_mask);
        s.sa_flags = SA_RESETHAND;
        ::sigaction(SIGINT, &s, &Alt[0]);
        ::sigaction(SIGTERM, &s, &Alt[1]);
    }
    ~Signalwache() {
        ::sigaction(SIGINT, &Alt[0], nullptr);
        ::sigaction(SIGTERM, &Alt[1], nullptr);
    }
    Signalwache(const Signalwache&) = delete;
    Signalwache& operator=(const Signalwache&) = delete;
};

// The most workers that a run can use. Each worker keeps a board and 8 blocks of the ring (the
// puzzles and their result lines, about 18 KB, or 38 KB in JSON): the workers are capped at
// the processor cores, beyond which they only take turns, and for a regular file at the
// blocks it can hold; so the memory stays bounded whatever -j says.
unsigned Fädenobergrenze(int fd) {
    const unsigned Kerne = std::thread::hardware_concurrency();
    std::size_t n = Kerne == 0 ? 1 : Kerne;
    struct stat st {};
    // A puzzle line takes 82 bytes with its line end; /proc gives its files the size 0.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        n = std::min(n, static_cast<std::size_t>(st.st_size) / (82 * Blockgröße) + 1);
    return static_cast<unsigned>(n);
}

}  // namespace

int Stapel(const std::string& Datei, unsigned Arbeiter, Stapelart Art, Format Ausgabe) {
    const auto Beginn = std::chrono::steady_clock::now();
    Deskriptor d;
    std::string Quelle;
    if (const std::string Grund = Öffnen(Datei, d, Quelle); !Grund.empty()) return Fehler(Unlesbar, Grund);
    Arbeiter = std::min(Arbeiter, Fädenobergrenze(d.fd));
    const Signalwache Wache;

    Auftrag a;
    a.Art = Art;
    a.Aus = Ausgabe;
    a.Zeilenplatz = Ausgabe == Format::Json ? 512 : 192;
    const bool Terminal = ::isatty(2) == 1;
    Puffer aus(1 << 20);
    auto Zuletzt = std::chrono::steady_clock::now();
    const auto Zeigen = [&] {
        if (!Terminal) return;
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt - Zuletzt > std::chrono::milliseconds(200)) {
            Zuletzt = jetzt;
            Fortschritt(a, false);
        }
    };
    std::string Grund;
    Zählung c;  // what has gone into the output buffer

    // The workers are started first and the reader last, so that a system that starts fewer
    // threads than asked (a limit of processes or of memory) gets the run with the workers it
    // started, or, with none of them or no reader, the run of one worker on this thread.
    Fädenhüter h{a, {}};
    bool Parallel = false;
    if (Arbeiter > 1) {
        a.Ring = std::max<std::size_t>(16, 8 * static_cast<std::size_t>(Arbeiter));
        a.Rätsel.resize(a.Ring * Blockgröße * 81);
        a.Zeilennummern.resize(a.Ring * Blockgröße);
        a.Anzahl.assign(a.Ring, 0);
        a.Zeilen.resize(a.Ring * Blockgröße * a.Zeilenplatz);
        a.Längen.resize(a.Ring * Blockgröße);
        a.Ergebnisse.resize(a.Ring * Blockgröße);
        a.Übersprungenbis.resize(a.Ring * Blockgröße);
        a.Fertig.assign(a.Ring, 0);
        h.Fäden.reserve(Arbeiter + 1);
        try {
            for (unsigned t = 0; t < Arbeiter; ++t) h.Fäden.emplace_back(Arbeiten, std::ref(a));
        } catch (const std::system_error&) {
        }
        if (!h.Fäden.empty()) {
            try {
                h.Fäden.emplace_back(Einlesen, std::ref(a), d.fd, std::cref(Quelle));
                Parallel = true;
            } catch (const std::system_error&) {
            }
        }
        if (!Parallel) {
            h.Beenden();
            a.Abbruch = false;
        }
    }

    if (!Parallel) {
        // One worker: the main thread reads, solves and writes, with no ring and no thread. A
        // signal ends the input: the reader looks at it between waits for a slow pipe.
        Werkbank w(Art);
        Zeilenleser z(d.fd, &Signalhalt);
        for (bool weiter = true; weiter && Grund.empty() && !Signalhalt.load(std::memory_order_relaxed);) {
            const char* Anfang = nullptr;
            std::size_t Länge = 0;
            switch (z.Nächste(Anfang, Länge)) {
            case Zeilenleser::Zeilenart::Zeile:
                if (const char* r = RätselInZeile(Anfang, Anfang + Länge)) {
                    ++c.Ausgang[Ergebniszeile(w, Art, Ausgabe, r, z.Zeilennummer(), aus)];
                    ++c.Rätsel;
                    if (aus.Größe() >= (1 << 20) && !aus.Schreiben(1)) Grund = Schreibfehlertext(aus.Fehlernummer());
                    if (c.Rätsel % Blockgröße == 0) {
                        a.Erledigt.store(c.Rätsel, std::memory_order_relaxed);
                        a.Gelesen.store(c.Rätsel, std::memory_order_relaxed);
                        Zeigen();
                    }
                } else if (Übersprungen(Anfang, Länge)) {
                    ++c.Übersprungene;
                }
                break;
            case Zeilenleser::Zeilenart::Überlang:
                Überlangmelden(z.Zeilennummer());
                ++c.Übersprungene;
                break;
            case Zeilenleser::Zeilenart::Nachlesen:
                // What is done goes out before the wait for more input.
                if (aus.Größe() > 0 && !aus.Schreiben(1)) {
                    Grund = Schreibfehlertext(aus.Fehlernummer());
                    break;
                }
                if (const std::string g = z.Nachlesen(); !g.empty()) Grund = Quelle + ": Lesefehler: " + g + ".";
                break;
            case Zeilenleser::Zeilenart::Ende: weiter = false; break;
            }
        }
    } else {
        // The blocks go out in their order as they complete; a signal stops the run after the
        // last block that is out.
        for (std::size_t k = 0; !Signalhalt.load(std::memory_order_relaxed); ++k) {
            const std::size_t Slot = k % a.Ring;
            bool Da = false;
            {
                std::unique_lock l(a.m);
                for (;;) {
                    if (a.Abbruch || Signalhalt.load(std::memory_order_relaxed)) break;
                    if (a.Fertig[Slot] == k + 1) {
                        Da = true;
                        break;
                    }
                    if (a.Eingabeende && k >= a.Gefüllt) break;
                    if (aus.Größe() > 0) {  // write what is there before waiting
                        l.unlock();
                        if (!aus.Schreiben(1)) {
                            l.lock();
                            if (a.Grund.empty()) a.Grund = Schreibfehlertext(aus.Fehlernummer());
                            a.Abbruch = true;
                            break;
                        }
                        l.lock();
                        continue;
                    }
                    a.fertigGemeldet.wait_for(l, std::chrono::milliseconds(100));
                    if (Terminal) {
                        l.unlock();
                        Zeigen();
                        l.lock();
                    }
                }
            }
            if (!Da) break;
            for (std::size_t r = 0; r < a.Anzahl[Slot]; ++r) {
                const std::size_t Stelle = Slot * Blockgröße + r;
                aus << std::string_view(a.Zeilen.data() + Stelle * a.Zeilenplatz, a.Längen[Stelle]);
                ++c.Ausgang[a.Ergebnisse[Stelle]];
                c.Übersprungene = a.Übersprungenbis[Stelle];
            }
            c.Rätsel += a.Anzahl[Slot];
            {
                std::lock_guard l(a.m);
                a.Geschrieben = k + 1;
            }
            a.Platz.notify_all();
            if (aus.Größe() >= (1 << 20) && !aus.Schreiben(1)) {
                a.Abbrechen(Schreibfehlertext(aus.Fehlernummer()));
                break;
            }
        }
        a.Abbrechen({});  // wakes the reader, should it still wait for input or a slot
        h.Beenden();
        Grund = a.Grund;
        // After the last puzzle, the reader may have skipped more lines; not so once stopped.
        if (!Signalhalt.load()) c.Übersprungene = a.Übersprungene;
    }
    // Only whole lines are in the buffer: a stopped run ends with the last of them.
    if (Grund.empty() && !aus.Schreiben(1)) Grund = Schreibfehlertext(aus.Fehlernummer());
    if (Terminal) Fortschritt(a, true);
    if (!Grund.empty()) return Fehler(Unlesbar, Grund);

    const double Sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - Beginn).count();
    if (const int Signal = Signalnummer.load(); Signal != 0) {
        std::string z = Übersicht(c, Art, Sekunden);
        z.pop_back();
        Fehler(0, std::string("abgebrochen durch ") + (Signal == SIGINT ? "SIGINT" : "SIGTERM") + ": " + z);
        return 128 + Signal;
    }
    if (c.Rätsel == 0) return Fehler(Unlesbar, Quelle + ": kein Rätsel gefunden (keine Zeile mit 81 Zeichen aus 1-9 und 0 . * _).");
    // A rating that a puzzle lacks fails the run, after every line of it.
    if (Art == Stapelart::Einstufen && c.Ausgang[static_cast<std::size_t>(Einstufung::OhneWeg)] > 0) {
        std::string z = Übersicht(c, Art, Sekunden);
        z.pop_back();
        return Fehler(Unlesbar, "nicht jedes Rätsel hat einen logischen Weg bis zur Lösung: " + z);
    }
    (void)AllesSchreiben(2, Übersicht(c, Art, Sekunden));
    return Erfolg;
}

}  // namespace zahlino::cli
