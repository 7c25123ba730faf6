// zahlino_logik_pruefung [FILE...]: the logical engine over puzzle collections, move by move
// against the complete solver. Prints figures and asserts nothing.
//
// For every puzzle with exactly one solution it follows the path of easiest moves and counts
// the puzzles solved to the end, the wrong moves (a placement that is not the solution's digit,
// a strike of the solution's digit; any one is a defect), and the puzzles per second of the path
// alone. A file ending in ".tsv" is read as ratings of the standard rater (columns puzzle, er,
// …, hardest): then it also counts, over the puzzles the engine solves, how often its rating
// equals the file's and how often it lies within 0.3, and lists the largest differences.
// Without arguments it reads the collections of ../shared/puzzles and the standard rater's files
// of ../shared/rating-scale when they are there, the samples of bench/data otherwise.
//
// It names the techniques of the paths (in how many paths each is found, and how often as the
// hardest). With --zeiten it also asks every finder of the table at every point of every path
// for all its moves and prints the mean time of a call, once over all files: over all points,
// and over the points where the path asks it (where no easier technique finds a move).
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "logik/pfad.h"
#include "logik/zug.h"
#include "logik/techniken.h"
#include "model/ziffern.h"
#include "solver/loeser.h"

namespace fs = std::filesystem;
using namespace zahlino;

namespace {

bool Zeiten = false;
std::array<double, logik::Technikzahl> Zeit{}, ZeitGefragt{};  // seconds of all calls of each finder, of those the path makes
std::array<long, logik::Technikzahl> Gefragt{};              // points where the path asks each finder
long Aufrufe = 0;                                            // calls of each finder

// Every finder at this point, timed; the path asks those up to the rating of its move there.
void Messen(const logik::Gitter& g, int Zehntel) {
    std::vector<logik::Zug> z;
    for (const logik::Technikeintrag& t : logik::Techniken) {
        z.clear();
        const auto t0 = std::chrono::steady_clock::now();
        t.finden(g, z, static_cast<std::size_t>(-1));
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const auto k = static_cast<std::size_t>(t.technik);
        Zeit[k] += s;
        if (t.Zehntel <= Zehntel) ZeitGefragt[k] += s, ++Gefragt[k];
    }
    ++Aufrufe;
}

struct Eintrag {
    std::string Rätsel;
    double Wertung = -1;  // the standard rater's, -1 without
    std::string Schwerste;
};

std::vector<Eintrag> Lesen(const fs::path& Datei) {
    std::vector<Eintrag> e;
    std::ifstream ein(Datei);
    const bool Tabelle = Datei.extension() == ".tsv";
    for (std::string Zeile; std::getline(ein, Zeile);) {
        if (Tabelle) {
            std::istringstream z(Zeile);
            std::string p, er, ep, ed, hardest;
            std::getline(z, p, '\t');
            std::getline(z, er, '\t');
            std::getline(z, ep, '\t');
            std::getline(z, ed, '\t');
            std::getline(z, hardest, '\t');
            if (p.size() != 81 || er.empty() || !std::isdigit(static_cast<unsigned char>(er[0]))) continue;
            e.push_back({p, std::stod(er), hardest});
            continue;
        }
        for (std::size_t k = 0; k + 81 <= Zeile.size(); ++k) {
            std::size_t n = 0;
            while (k + n < Zeile.size() && IstZellzeichen(Zeile[k + n])) ++n;
            if (n == 81) {
                e.push_back({Zeile.substr(k, 81), -1, {}});
                break;
            }
            k += n;
        }
    }
    return e;
}

void Prüfen(const fs::path& Datei) {
    const std::vector<Eintrag> Einträge = Lesen(Datei);
    long Eindeutig = 0, Gelöst = 0, Falsch = 0, Züge = 0, Gleich = 0, Nah = 0, Verglichen = 0;
    long Unter7 = 0, Unter7Gleich = 0, Unter7Nah = 0;  // the same over the puzzles the standard rater rates below 7.0
    double Sekunden = 0;
    std::vector<std::pair<double, std::string>> Abstände;
    std::map<std::string, long> Stecken;  // the easiest technique missing: unsolved puzzles by their rating band
    std::array<long, logik::Technikzahl> Auf{}, Schwerste{};  // paths with each technique, and as the hardest
    for (const Eintrag& e : Einträge) {
        const Ziffern81 z = ZiffernAus(e.Rätsel.c_str());
        const Lösungen l = LösungenSuchen(z, 2);
        if (l.Anzahl != 1) continue;
        ++Eindeutig;
        logik::Gitter g = logik::Gitter::Aus(z);
        g.EindeutigSetzen(true);
        const auto t0 = std::chrono::steady_clock::now();
        const logik::Pfad p = logik::Gehen(g);
        Sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::array<bool, logik::Technikzahl> Dabei{};
        if (Zeiten) {
            logik::Gitter h = g;
            for (const logik::Zug& m : p.Züge) {
                Messen(h, m.Zehntel);
                logik::Anwenden(h, m);
            }
        }
        for (const logik::Zug& m : p.Züge) {
            Dabei[static_cast<std::size_t>(m.technik)] = true;
            ++Züge;
            for (const logik::Kandidat& k : m.Setzungen) Falsch += l.Gitter[0][k.Zelle - 1u] != k.Ziffer;
            for (const logik::Kandidat& k : m.Streichungen) Falsch += l.Gitter[0][k.Zelle - 1u] == k.Ziffer;
        }
        for (std::size_t k = 0; k < Dabei.size(); ++k) Auf[k] += Dabei[k];
        if (!p.Züge.empty()) ++Schwerste[static_cast<std::size_t>(p.Schwerste)];
        if (!p.Gelöst) {
            if (e.Wertung >= 0) {
                char b[16];
                std::snprintf(b, sizeof b, "%.0f", std::floor(e.Wertung));
                ++Stecken[std::string(b) + ".x"];
            }
            continue;
        }
        ++Gelöst;
        if (e.Wertung < 0) continue;
        ++Verglichen;
        const double Unsere = p.Zehntel / 10.0;
        const double d = std::fabs(Unsere - e.Wertung);
        Gleich += d < 0.05;
        Nah += d < 0.35;
        if (e.Wertung < 7.0) ++Unter7, Unter7Gleich += d < 0.05, Unter7Nah += d < 0.35;
        if (d >= 0.05) {
            char b[200];
            std::snprintf(b, sizeof b, "%s  %.1f %s  against %.1f %s", e.Rätsel.c_str(), Unsere,
                          logik::Eintrag(p.Schwerste).Englisch, e.Wertung, e.Schwerste.c_str());
            Abstände.emplace_back(d, b);
        }
    }
    std::printf("%s: %zu puzzles, %ld unique, %ld solved by the path, %ld wrong moves in %ld, %.0f puzzles/s\n",
                Datei.filename().c_str(), Einträge.size(), Eindeutig, Gelöst, Falsch, Züge,
                Sekunden > 0 ? static_cast<double>(Eindeutig) / Sekunden : 0.0);
    if (Verglichen > 0) {
        std::printf("  against the standard rater, of %ld solved: %ld equal (%.1f %%), %ld within 0.3 (%.1f %%)\n",
                    Verglichen, Gleich, 100.0 * static_cast<double>(Gleich) / static_cast<double>(Verglichen), Nah,
                    100.0 * static_cast<double>(Nah) / static_cast<double>(Verglichen));
        if (Unter7 > 0)
            std::printf("  of those rated below 7.0 by it, %ld: %ld equal (%.1f %%), %ld within 0.3 (%.1f %%)\n", Unter7, Unter7Gleich,
                        100.0 * static_cast<double>(Unter7Gleich) / static_cast<double>(Unter7), Unter7Nah,
                        100.0 * static_cast<double>(Unter7Nah) / static_cast<double>(Unter7));
        std::sort(Abstände.begin(), Abstände.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t k = 0; k < Abstände.size() && k < 10; ++k) std::printf("    %s\n", Abstände[k].second.c_str());
    }
    for (const auto& [Band, n] : Stecken) std::printf("  unsolved, rated %s by the standard rater: %ld\n", Band.c_str(), n);
    std::printf("  on the paths (paths, as the hardest):");
    for (const logik::Technikeintrag& t : logik::Techniken)
        if (const auto k = static_cast<std::size_t>(t.technik); Auf[k] > 0 && t.technik >= logik::Technik::XYWing)
            std::printf(" %s %ld/%ld;", t.Englisch, Auf[k], Schwerste[k]);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> Dateien;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--zeiten") Zeiten = true;
        else Dateien.emplace_back(argv[i]);
    }
    if (Dateien.empty()) {
        for (const char* Ordner : {ZAHLINO_SAMMLUNGEN, ZAHLINO_WERTUNGEN}) {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(Ordner, ec))
                if (e.path().extension() == ".txt" || e.path().filename().string().starts_with("se")) Dateien.push_back(e.path());
        }
        if (Dateien.empty())
            for (const auto& e : fs::directory_iterator(ZAHLINO_PROBEN)) Dateien.push_back(e.path());
        std::sort(Dateien.begin(), Dateien.end());
    }
    for (const fs::path& d : Dateien) Prüfen(d);
    if (Zeiten && Aufrufe > 0) {
        std::printf("mean time of a call of each finder in microseconds, over the %ld points of the paths, and over those where\n"
                    "the path asks it (their number):\n",
                    Aufrufe);
        for (const logik::Technikeintrag& t : logik::Techniken) {
            const auto k = static_cast<std::size_t>(t.technik);
            std::printf("  %-40s %9.1f %9.1f (%ld)\n", t.Englisch, 1e6 * Zeit[k] / static_cast<double>(Aufrufe),
                        Gefragt[k] > 0 ? 1e6 * ZeitGefragt[k] / static_cast<double>(Gefragt[k]) : 0.0, Gefragt[k]);
        }
    }
}
