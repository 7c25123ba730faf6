// How long bringing back a remembered session takes, with a long history: a puzzle worked on
// for 550 commands (logical and rule steps, digits placed and cleared, candidates struck,
// colours), the last 50 undone,
// so the session holds 500 entries on the undo side and 50 on the redo side. It prints figures
// and checks nothing but that the session came back.
//
//   text        the session as its file's text (SitzungText)
//   lesen       the text read back (SitzungLesen)
//   einsetzen   the session put in place in a fresh application layer (SitzungEinsetzen)
//   fortsetzen  the whole "Gemerkte Sitzung fortsetzen": the file read, checked and put in place
//   merken      the whole write on ending: text, temporary file, sync, rename
//
// Each figure is the best of the runs (default 30; the first argument sets it), in milliseconds.
// Pinned to one core:   taskset -c 2 zahlino_sitzung_bench 50
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "view/anwendung.h"
#include "view/sitzung.h"

using namespace zahlino;
namespace fs = std::filesystem;

namespace {

using Uhr = std::chrono::steady_clock;

constexpr const char* Rätsel = "..1...8..7851.....9.6..4...41.5....8.....691...84....7....7..3.....3.1.....9.8...";

double Bestzeit(int Läufe, const std::function<void()>& Arbeit) {
    double best = 1e300;
    for (int k = 0; k < Läufe; ++k) {
        const auto t0 = Uhr::now();
        Arbeit();
        best = std::min(best, std::chrono::duration<double, std::milli>(Uhr::now() - t0).count());
    }
    return best;
}

// Commands until the undo side holds Einträge entries (a command that changes nothing makes none).
void Arbeiten(Anwendung& a, std::size_t Einträge) {
    Formular& f = a.Form();
    f.Form_Load();
    Zahlenfeld z{};
    for (int i = 1; i <= 81; ++i) z[i] = Rätsel[i - 1] == '.' ? 0 : static_cast<i16>(Rätsel[i - 1] - '0');
    a.Befehl([&] { f.Übernehmen(z); });
    for (int k = 0; k < 5; ++k) {  // the way and the logical path hold moves too
        a.Befehl([&] { a.LogischerSchritt(); });
        a.Befehl([&] { a.Einzelschritt(); });
    }
    unsigned x = 12345;
    while (a.Verlauf().Rückschritte() < Einträge) {
        x = x * 1103515245u + 12345u;
        const i16 i = static_cast<i16>(1 + (x >> 8) % 81);
        a.Befehl([&] {
            const int d = f.Modell().Ziffer(i);
            const i16 k = f.Modell().Kandidaten(i);
            if (d == 0 && k != 0 && (x >> 20) % 3 != 0) {
                f.Farbe = (x >> 24) % 2 ? Palette::cmdGrün : Palette::cmdRot;
                for (int c = 1; c <= 9; ++c)
                    if (k & Bit[c]) {
                        f.Ziffer = static_cast<i16>(c);
                        break;
                    }
                f.lblFeld_Click(i);
            } else if (d == 0 && k != 0) {
                f.PopupFeld = i;
                for (int c = 9; c >= 1; --c)
                    if (k & Bit[c]) {
                        f.mnuAusschließen_Click(static_cast<i16>(c));
                        break;
                    }
            } else if (f.Stil(i).BackColor != Palette::cmdHellBlau) {
                f.FeldLeeren(i);  // the givens stay
            }
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int Läufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    Plattform p;
    Anwendung a{p};
    Arbeiten(a, 550);
    for (int k = 0; k < 50; ++k) a.Rückgängig();
    std::printf("history: %zu undo entries, %zu redo entries\n", a.Verlauf().Rückschritte(), a.Verlauf().Vorschritte());

    const fs::path Ordner = fs::temp_directory_path() / ("zahlino-sitzung-bench-" + std::to_string(::getpid()));
    const fs::path Datei = Ordner / "sitzung.txt";
    if (const std::string m = SitzungMerken(a, Datei); !m.empty()) {
        std::fprintf(stderr, "%s\n", m.c_str());
        return 1;
    }
    const std::string Text = SitzungText(a.SitzungAufnehmen());
    std::printf("file: %zu bytes, %zu lines\n", Text.size(), static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n')));

    Sitzung s;
    std::string t;
    const double tText = Bestzeit(Läufe, [&] { t = SitzungText(a.SitzungAufnehmen()); });
    const double tLesen = Bestzeit(Läufe, [&] {
        if (!SitzungLesen(Text, s).empty()) std::abort();
    });
    const double tEinsetzen = Bestzeit(Läufe, [&] {
        Anwendung b{p};
        b.SitzungEinsetzen(s);
    });
    const double tFortsetzen = Bestzeit(Läufe, [&] {
        Anwendung b{p};
        if (!SitzungFortsetzen(b, Datei).empty() || b.Verlauf().Rückschritte() != a.Verlauf().Rückschritte()) std::abort();
    });
    const double tMerken = Bestzeit(Läufe, [&] {
        if (!SitzungMerken(a, Datei).empty()) std::abort();
    });
    std::printf("best of %d runs, milliseconds:\n", Läufe);
    std::printf("  text        %8.3f\n  lesen       %8.3f\n  einsetzen   %8.3f\n  fortsetzen  %8.3f\n  merken      %8.3f\n",
                tText, tLesen, tEinsetzen, tFortsetzen, tMerken);
    std::error_code ec;
    fs::remove_all(Ordner, ec);
    return 0;
}
