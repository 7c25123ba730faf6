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
// hardest), and how often the hardest move is of the standard rater's family. With --zeiten it
// also walks every path again asking the finders as the path asks them (in the table's order,
// up to the best move found, with that bound) and prints each technique's calls and mean time.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <cstdlib>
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

bool Zeiten = false;  // --zeiten: the cost of each technique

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

// The family of a technique, by the standard rater's name or by ours: the same family means the
// hardest move is of the same kind.
std::string Familie(const std::string& n) {
    static const std::pair<const char*, const char*> Tafel[] = {
        {"Hidden Single", "single"}, {"Naked Single", "single"}, {"Full House", "single"},
        {"Direct Pointing", "direct"}, {"Direct Claiming", "direct"}, {"Direct Hidden", "direct"},
        {"Pointing", "locked"}, {"Claiming", "locked"},
        {"Naked Pair", "naked"}, {"Naked Tripl", "naked"}, {"Naked Quad", "naked"},
        {"Hidden Pair", "hidden"}, {"Hidden Tripl", "hidden"}, {"Hidden Quad", "hidden"},
        {"X-Wing", "fish"}, {"Swordfish", "fish"}, {"Jellyfish", "fish"},
        {"XY-Wing", "wing"}, {"XYZ-Wing", "wing"},
        {"Unique Rectangle", "uniqueness"}, {"Unique Loop", "uniqueness"}, {"BUG", "uniqueness"},
        {"Bivalue Universal Grave", "uniqueness"},
        {"Aligned", "exclusion"},
        {"Bidirectional X-Cycle", "x-cycle"}, {"X-Cycle", "x-cycle"},
        {"Bidirectional Y-Cycle", "y-cycle"}, {"Y-Cycle", "y-cycle"},
        {"Bidirectional Cycle", "cycle"}, {"Nice Loop", "cycle"},
        {"Turbot Fish", "x-chain"}, {"Forcing X-Chain", "x-chain"}, {"X-Chain", "x-chain"}, {"Skyscraper", "x-chain"},
        {"2-String Kite", "x-chain"}, {"Empty Rectangle", "x-chain"}, {"Simple Colouring", "x-chain"},
        {"Forcing Chain", "chain"}, {"XY-Chain", "chain"}, {"Alternating Inference Chain", "chain"}, {"W-Wing", "chain"},
        {"Remote Pairs", "chain"},
        {"Nishio", "nishio"}, {"Finned", "nishio"}, {"Grouped X-Chain", "nishio"}, {"Grouped Alternating", "nishio"}, {"ALS", "nishio"}, {"Sue de Coq", "nishio"},
        {"Cell Forcing Chains", "multiple"}, {"Region Forcing Chains", "multiple"},
        {"Dynamic Forcing Chains (+)", "dynamic+"}, {"Dynamic", "dynamic"}, {"Nested", "nested"},
    };
    for (const auto& [Anfang, f] : Tafel)
        if (n.starts_with(Anfang)) return f;
    return n;
}

// The cost of each technique: calls and seconds, asked as the path asks them.
struct Kosten {
    long Aufrufe = 0;
    double Sekunden = 0;
};
std::map<std::string, Kosten> Preise;

// The path again, timing every finder as the easiest move is looked for.
void Messen(logik::Gitter g) {
    std::vector<logik::Zug> Züge;
    for (int n = 0; n < 81 * 9 && !g.Voll(); ++n) {
        std::optional<logik::Zug> Bester;
        for (const logik::Technik tk : logik::Fragefolge()) {
            const logik::Technikeintrag& t = logik::Eintrag(tk);
            if (Bester && t.Zehntel > Bester->Zehntel) continue;
            Züge.clear();
            const auto t0 = std::chrono::steady_clock::now();
            logik::Zehntelgrenze() = Bester ? Bester->Zehntel : 1 << 30;
            logik::NurDerLeichteste() = true;
            t.finden(g, Züge, Bester || t.technik >= logik::Technik::Rechteck ? static_cast<std::size_t>(-1) : 1);
            logik::NurDerLeichteste() = false;
            logik::Zehntelgrenze() = 1 << 30;
            Kosten& k = Preise[t.Englisch];
            ++k.Aufrufe;
            k.Sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            for (logik::Zug& z : Züge)
                if (!Bester || logik::Leichter(z, *Bester)) Bester = std::move(z);
        }
        if (!Bester) return;
        logik::Anwenden(g, *Bester);
    }
}

void Prüfen(const fs::path& Datei) {
    const std::vector<Eintrag> Einträge = Lesen(Datei);
    long Eindeutig = 0, Gelöst = 0, Falsch = 0, Züge = 0, Gleich = 0, Nah = 0, Verglichen = 0, Art = 0;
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
        Art += Familie(logik::Eintrag(p.Schwerste).Englisch) == Familie(e.Schwerste);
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
        std::printf("  against the standard rater, of %ld solved: %ld equal (%.1f %%), %ld within 0.3 (%.1f %%), "
                    "%ld hardest of the same family (%.1f %%)\n",
                    Verglichen, Gleich, 100.0 * static_cast<double>(Gleich) / static_cast<double>(Verglichen), Nah,
                    100.0 * static_cast<double>(Nah) / static_cast<double>(Verglichen), Art,
                    100.0 * static_cast<double>(Art) / static_cast<double>(Verglichen));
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
    // The cost of each technique over all files, asked as the path asks them.
    if (!Zeiten) return 0;
    for (const fs::path& d : Dateien)
        for (const Eintrag& e : Lesen(d)) {
            const Ziffern81 z = ZiffernAus(e.Rätsel.c_str());
            if (LösungenSuchen(z, 2).Anzahl != 1) continue;
            logik::Gitter g = logik::Gitter::Aus(z);
            g.EindeutigSetzen(true);
            Messen(g);
        }
    std::printf("cost of each technique, asked as the path asks (calls, mean microseconds a call, seconds):\n");
    for (const logik::Technikeintrag& t : logik::Techniken) {
        const Kosten& k = Preise[t.Englisch];
        if (k.Aufrufe > 0)
            std::printf("  %-40s %9ld %10.1f %8.3f\n", t.Englisch, k.Aufrufe, 1e6 * k.Sekunden / static_cast<double>(k.Aufrufe),
                        k.Sekunden);
    }
}
