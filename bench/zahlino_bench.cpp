// Timings of the step engine and the trial search.
//
//   Einzelschritt/R<n>   one click on "Einzelschritt" on a position where rule n is the first
//                        that fires; Einzelschritt/keine on a stuck position, where all 19 rules
//                        run and none fires. The positions are found by tracing the puzzles of
//                        the sample collection, so every rule that fires there is covered.
//   Trace/<collection>   a whole trace per puzzle: steps until one changes nothing (at most 2000)
//   Suche/<collection>   one click on "rekursiv suchen" per puzzle
//
// The collections come from ZAHLINO_PUZZLES (a folder) when set, else from ../shared/puzzles
// beside the project, else from the samples in bench/data. Medians:
//   zahlino_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/formular.h"

using namespace zahlino;
namespace fs = std::filesystem;

namespace {

using Zahlen = std::array<i16, 82>;

bool RätselZeichen(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// One puzzle per line: the first run of exactly 81 characters from "0-9.".
std::vector<Zahlen> SammlungLesen(const fs::path& Datei) {
    std::vector<Zahlen> Liste;
    std::ifstream ein(Datei);
    for (std::string z; std::getline(ein, z);) {
        for (std::size_t p = 0; p < z.size();) {
            while (p < z.size() && !RätselZeichen(z[p])) ++p;
            const std::size_t a = p;
            while (p < z.size() && RätselZeichen(z[p])) ++p;
            if (p - a != 81) continue;
            Zahlen n{};
            for (int i = 1; i <= 81; ++i) {
                const char c = z[a + static_cast<std::size_t>(i) - 1];
                n[i] = c == '.' ? i16{0} : static_cast<i16>(c - '0');
            }
            Liste.push_back(n);
            break;
        }
    }
    return Liste;
}

fs::path Sammlungsdatei(const std::string& Name) {
    if (const char* e = std::getenv("ZAHLINO_PUZZLES"); e && fs::exists(fs::path(e) / Name))
        return fs::path(e) / Name;
    if (fs::exists(fs::path(ZAHLINO_SAMMLUNGEN) / Name)) return fs::path(ZAHLINO_SAMMLUNGEN) / Name;
    return fs::path(ZAHLINO_PROBEN) / Name;
}

// A board position: the captions and the exclusion masks.
struct Stellung {
    std::array<Zelle, 82> Felder;
    std::array<i16, 82> Ausschluss;
};

Stellung Merken(const Formular& f) { return {f.lblFeld, f.Ausschluss}; }
void Herstellen(Formular& f, const Stellung& s) {
    f.lblFeld = s.Felder;
    f.Ausschluss = s.Ausschluss;
}

void Laden(Formular& f, const Zahlen& z) {
    f.zähler = {};
    f.Übernehmen(z);
}

// For each rule, the first position of the traces over these puzzles on which it fires, and
// (key 0) a position on which no rule fires although cells are empty.
std::map<int, Stellung> StellungenSuchen(const std::vector<Zahlen>& Liste) {
    std::map<int, Stellung> m;
    auto f = std::make_unique<Formular>();
    f->Form_Load();
    for (const Zahlen& z : Liste) {
        Laden(*f, z);
        for (int n = 0; n < 2000; ++n) {
            const Stellung vor = Merken(*f);
            const Schritt s = f->cmdLösen_Click();
            if (s.Art == Wirkung::Keine) {
                if (!m.count(0) && !f->gelöst()) m.emplace(0, vor);
                break;
            }
            m.emplace(s.Regel, vor);
            if (s.Art == Wirkung::Abgelehnt) break;
        }
        if (m.size() == 20) break;
    }
    return m;
}

void Einzelschritt(benchmark::State& st, Stellung Start) {
    auto f = std::make_unique<Formular>();
    f->Form_Load();
    Herstellen(*f, Start);
    for (auto _ : st) {
        const Schritt s = f->cmdLösen_Click();
        benchmark::DoNotOptimize(s);
        // A step changes one cell; give it back so that every iteration runs the same step.
        if (s.Ziel != 0) {
            f->lblFeld[s.Ziel] = Start.Felder[s.Ziel];
            f->Ausschluss[s.Ziel] = Start.Ausschluss[s.Ziel];
        }
    }
}

void Trace(benchmark::State& st, const std::vector<Zahlen>* Liste) {
    auto f = std::make_unique<Formular>();
    f->Form_Load();
    std::size_t k = 0;
    long Schritte = 0;
    for (auto _ : st) {
        Laden(*f, (*Liste)[k]);
        k = k + 1 == Liste->size() ? 0 : k + 1;
        for (int n = 0; n < 2000; ++n) {
            const Schritt s = f->cmdLösen_Click();
            ++Schritte;
            if (s.Art == Wirkung::Keine || s.Art == Wirkung::Abgelehnt) break;
        }
        benchmark::ClobberMemory();
    }
    st.counters["Schritte/Trace"] =
        benchmark::Counter(static_cast<double>(Schritte), benchmark::Counter::kAvgIterations);
    st.SetItemsProcessed(st.iterations());
}

void Suche(benchmark::State& st, const std::vector<Zahlen>* Liste) {
    auto f = std::make_unique<Formular>();
    f->Form_Load();
    std::size_t k = 0, Gelöst = 0;
    for (auto _ : st) {
        Laden(*f, (*Liste)[k]);
        k = k + 1 == Liste->size() ? 0 : k + 1;
        f->cmdRekursiv_Click();
        Gelöst += f->gelöst();
    }
    st.counters["gelöst"] = benchmark::Counter(static_cast<double>(Gelöst), benchmark::Counter::kAvgIterations);
    st.SetItemsProcessed(st.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    static const char* const Namen[] = {"sudoku17", "qqwing-simple", "qqwing-easy", "qqwing-intermediate",
                                        "qqwing-expert"};
    static std::map<std::string, std::vector<Zahlen>> Sammlungen;
    for (const char* n : Namen) {
        const fs::path p = Sammlungsdatei(std::string(n) + ".txt");
        auto l = SammlungLesen(p);
        if (l.empty()) {
            std::fprintf(stderr, "zahlino_bench: keine Rätsel in %s\n", p.c_str());
            continue;
        }
        std::fprintf(stderr, "%s: %zu Rätsel aus %s\n", n, l.size(), p.c_str());
        Sammlungen.emplace(n, std::move(l));
    }

    // Positions from the samples shipped with the project, so the set does not depend on
    // which collections are present.
    std::vector<Zahlen> Probe;
    for (const char* n : Namen) {
        auto l = SammlungLesen(fs::path(ZAHLINO_PROBEN) / (std::string(n) + ".txt"));
        Probe.insert(Probe.end(), l.begin(), l.end());
    }
    for (auto& [Regel, s] : StellungenSuchen(Probe)) {
        const std::string Name = Regel == 0 ? "Einzelschritt/keine" : "Einzelschritt/R" + std::to_string(Regel);
        benchmark::RegisterBenchmark(Name.c_str(), Einzelschritt, s);
    }
    for (auto& [n, l] : Sammlungen) benchmark::RegisterBenchmark(("Trace/" + n).c_str(), Trace, &l);
    for (auto& [n, l] : Sammlungen)
        benchmark::RegisterBenchmark(("Suche/" + n).c_str(), Suche, &l)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
