// Timings of the step engine and the trial search. They print figures and check nothing.
//
//   Schrittkosten/<collection>  the mean cost of one click on "Einzelschritt" over whole traces:
//                               every puzzle of the collection once, started and then stepped
//                               until a step changes nothing (no rule fires, or the digit is
//                               refused; at most 2000). Only the steps are timed, the start is
//                               not. "Schritt" is the time per step, "Schritte" the steps per
//                               trace; the time column is per trace.
//   Trace/<collection>          the same traces with the start included, timed as a whole.
//   Einzelschritt/R<n>          one step on positions where rule n is the first that fires;
//   Einzelschritt/keine         on stuck positions, where all 19 rules run and none fires.
//                               Up to 32 positions per rule, taken from the traces of the sample
//                               collections in bench/data (so the set is the same everywhere);
//                               every step starts from a saved copy of its position.
//   Prüfung/R<n>                rule n's check alone, called directly on the stuck positions of
//                               Einzelschritt/keine, where it scans everything and finds nothing.
//   Suche/<collection>          one click on "rekursiv suchen" per puzzle, the start included;
//                               "gelöst" is the share of puzzles it fills, "Rateversuche" and
//                               "Schritte" the guesses and steps per puzzle.
//
// Every benchmark over a collection runs each of its puzzles exactly once per repetition, in
// file order, so the figures do not depend on how long the library decides to run.
//
// The collections come from ZAHLINO_PUZZLES (a folder) when set, else from ../shared/puzzles
// beside the project (qq-expert5000.txt also from ../baseline), else from the samples in
// bench/data. Pinned to one core, medians of five:
//   taskset -c 1 zahlino_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The whole 17-clue collection takes some seconds per repetition in Suche/sudoku17; leave it
// out with --benchmark_filter='-Suche/sudoku17' (or pick with a positive filter).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/regeln.h"
#include "model/formular.h"

using namespace zahlino;
namespace fs = std::filesystem;

namespace {

using Uhr = std::chrono::steady_clock;

bool RätselZeichen(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// One puzzle per line: the first run of exactly 81 characters from "0-9." (as batch reads them).
std::vector<Zahlenfeld> SammlungLesen(const fs::path& Datei) {
    std::vector<Zahlenfeld> Liste;
    std::ifstream ein(Datei);
    for (std::string z; std::getline(ein, z);) {
        for (std::size_t p = 0; p < z.size();) {
            while (p < z.size() && !RätselZeichen(z[p])) ++p;
            const std::size_t a = p;
            while (p < z.size() && RätselZeichen(z[p])) ++p;
            if (p - a != 81) continue;
            Zahlenfeld n{};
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

// Where a collection is read from; empty when it is nowhere.
fs::path Sammlungsdatei(const std::string& Name) {
    std::vector<fs::path> Orte;
    if (const char* e = std::getenv("ZAHLINO_PUZZLES")) Orte.emplace_back(e);
    Orte.emplace_back(ZAHLINO_SAMMLUNGEN);
    Orte.emplace_back(ZAHLINO_GRUNDLINIE);
    Orte.emplace_back(ZAHLINO_PROBEN);
    for (const fs::path& o : Orte)
        if (std::error_code f; fs::is_regular_file(o / Name, f)) return o / Name;
    return {};
}

// One trace: steps until one changes nothing, at most 2000. Returns the number of steps.
long Verfolgen(Formular& f) {
    long n = 0;
    while (n < 2000) {
        const Schritt s = f.cmdLösen_Click();
        ++n;
        if (s.Art == Wirkung::Keine || s.Art == Wirkung::Abgelehnt) break;
    }
    return n;
}

// Mean step cost over whole traces; only the steps are on the clock.
void Schrittkosten(benchmark::State& st, const std::vector<Zahlenfeld>* Liste) {
    auto f = std::make_unique<Formular>();
    std::size_t k = 0;
    long Schritte = 0;
    for (auto _ : st) {
        f->Starten((*Liste)[k]);
        k = k + 1 == Liste->size() ? 0 : k + 1;
        const auto a = Uhr::now();
        Schritte += Verfolgen(*f);
        const auto b = Uhr::now();
        benchmark::ClobberMemory();
        st.SetIterationTime(std::chrono::duration<double>(b - a).count());
    }
    const auto n = static_cast<double>(Schritte);
    st.counters["Schritte"] = benchmark::Counter(n, benchmark::Counter::kAvgIterations);
    st.counters["Schritt"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Whole traces with the start, timed as a whole.
void Trace(benchmark::State& st, const std::vector<Zahlenfeld>* Liste) {
    auto f = std::make_unique<Formular>();
    std::size_t k = 0;
    long Schritte = 0;
    for (auto _ : st) {
        f->Starten((*Liste)[k]);
        k = k + 1 == Liste->size() ? 0 : k + 1;
        Schritte += Verfolgen(*f);
        benchmark::ClobberMemory();
    }
    st.counters["Schritte"] = benchmark::Counter(static_cast<double>(Schritte), benchmark::Counter::kAvgIterations);
}

void Suche(benchmark::State& st, const std::vector<Zahlenfeld>* Liste) {
    auto f = std::make_unique<Formular>();
    std::size_t k = 0, Gelöst = 0;
    long Rateversuche = 0, Schritte = 0;
    for (auto _ : st) {
        f->Starten((*Liste)[k]);
        k = k + 1 == Liste->size() ? 0 : k + 1;
        f->cmdRekursiv_Click();
        Gelöst += f->gelöst();
        Rateversuche += f->zähler.Rateversuche;
        Schritte += f->zähler.Schritte;
    }
    using C = benchmark::Counter;
    st.counters["gelöst"] = C(static_cast<double>(Gelöst), C::kAvgIterations);
    st.counters["Rateversuche"] = C(static_cast<double>(Rateversuche), C::kAvgIterations);
    st.counters["Schritte"] = C(static_cast<double>(Schritte), C::kAvgIterations);
}

// ---- one step per rule -------------------------------------------------------------------------

constexpr std::size_t Stellungen = 32;  // positions kept per rule

// For each rule n, positions (whole saved forms) on which n is the first rule that fires, at most
// one per puzzle and Stellungen in all; under key 0 stuck positions, where no rule fires although
// cells are empty. Taken in the order of the traces.
std::map<int, std::vector<Formular>> StellungenSammeln(const std::vector<Zahlenfeld>& Liste) {
    std::map<int, std::vector<Formular>> m;
    auto f = std::make_unique<Formular>();
    auto vor = std::make_unique<Formular>();
    for (const Zahlenfeld& z : Liste) {
        f->Starten(z);
        std::array<bool, Regelzahl + 1> schon{};
        for (int n = 0; n < 2000; ++n) {
            *vor = *f;
            const Schritt s = f->cmdLösen_Click();
            const int r = s.Art == Wirkung::Keine ? 0 : s.Regel;
            if (r == 0 && f->gelöst()) break;
            auto& l = m[r];
            if (!schon[r] && l.size() < Stellungen) {
                l.push_back(*vor);
                schon[r] = true;
            }
            if (s.Art == Wirkung::Keine || s.Art == Wirkung::Abgelehnt) break;
        }
    }
    return m;
}

// Steps run in groups of Gruppe, each from a fresh copy of its position; the copies are made off
// the clock and the group is timed as a whole, which keeps the clock's own cost out of the
// figure. Each iteration of the loop is one step and carries its share of its group's time.
constexpr std::size_t Gruppe = 8;

void Einzelschritt(benchmark::State& st, const std::vector<Formular>* Positionen, int Regel) {
    std::vector<Formular> Arbeit(Gruppe);
    std::size_t p = 0, j = Gruppe;
    double Anteil = 0;
    bool Abweichung = false;
    for (auto _ : st) {
        if (j == Gruppe) {
            for (Formular& a : Arbeit) {
                a = (*Positionen)[p];
                p = p + 1 == Positionen->size() ? 0 : p + 1;
            }
            std::array<Schritt, Gruppe> s;
            const auto a = Uhr::now();
            for (std::size_t g = 0; g < Gruppe; ++g) s[g] = Arbeit[g].cmdLösen_Click();
            const auto b = Uhr::now();
            benchmark::DoNotOptimize(s);
            for (const Schritt& x : s) Abweichung |= x.Regel != Regel;
            Anteil = std::chrono::duration<double>(b - a).count() / Gruppe;
            j = 0;
        }
        ++j;
        st.SetIterationTime(Anteil);
    }
    if (Abweichung) st.SkipWithError("a saved position fired another rule");
    st.counters["Stellungen"] = static_cast<double>(Positionen->size());
}

// Rule n's check alone, on the stuck positions: no rule finds anything there, so each check
// scans all it scans. Nothing is written; the board is read in place.
void Prüfung(benchmark::State& st, const std::vector<Formular>* Positionen, int Regel) {
    const Regelfunktion prüfe = Regeln[Regel].prüfe;
    std::size_t p = 0;
    for (auto _ : st) {
        Fund fund;
        const bool gefunden = prüfe((*Positionen)[p].Modell(), fund);
        benchmark::DoNotOptimize(gefunden);
        benchmark::DoNotOptimize(fund);
        p = p + 1 == Positionen->size() ? 0 : p + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    static const char* const Namen[] = {"sudoku17",      "qqwing-simple", "qqwing-easy", "qqwing-intermediate",
                                        "qqwing-expert", "qq-expert5000"};
    static std::vector<std::pair<std::string, std::vector<Zahlenfeld>>> Sammlungen;
    for (const char* n : Namen) {
        const fs::path p = Sammlungsdatei(std::string(n) + ".txt");
        if (p.empty()) continue;
        auto l = SammlungLesen(p);
        if (l.empty()) {
            std::fprintf(stderr, "zahlino_bench: keine Rätsel in %s\n", p.c_str());
            continue;
        }
        std::fprintf(stderr, "%s: %zu Rätsel aus %s\n", n, l.size(), p.c_str());
        Sammlungen.emplace_back(n, std::move(l));
    }

    std::vector<Zahlenfeld> Probe;
    for (const char* n : Namen) {
        auto l = SammlungLesen(fs::path(ZAHLINO_PROBEN) / (std::string(n) + ".txt"));
        Probe.insert(Probe.end(), l.begin(), l.end());
    }
    static const std::map<int, std::vector<Formular>> Positionen = StellungenSammeln(Probe);
    for (int r = 1; r <= Regelzahl; ++r)
        if (!Positionen.count(r))
            std::fprintf(stderr, "zahlino_bench: Regel %d greift in keiner Probe zuerst\n", r);

    for (auto& [n, l] : Sammlungen)
        benchmark::RegisterBenchmark(("Schrittkosten/" + n).c_str(), Schrittkosten, &l)
            ->Iterations(static_cast<benchmark::IterationCount>(l.size()))
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    for (auto& [n, l] : Sammlungen)
        benchmark::RegisterBenchmark(("Trace/" + n).c_str(), Trace, &l)
            ->Iterations(static_cast<benchmark::IterationCount>(l.size()))
            ->Unit(benchmark::kMicrosecond);
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0}) {
        const auto l = Positionen.find(r);
        if (l == Positionen.end()) continue;
        const std::string Name = r == 0 ? "Einzelschritt/keine" : "Einzelschritt/R" + std::to_string(r);
        benchmark::RegisterBenchmark(Name.c_str(), Einzelschritt, &l->second, r)->UseManualTime();
    }
    if (const auto l = Positionen.find(0); l != Positionen.end())
        for (int r = 1; r <= Regelzahl; ++r)
            benchmark::RegisterBenchmark(("Prüfung/R" + std::to_string(r)).c_str(), Prüfung, &l->second, r);
    for (auto& [n, l] : Sammlungen)
        benchmark::RegisterBenchmark(("Suche/" + n).c_str(), Suche, &l)
            ->Iterations(static_cast<benchmark::IterationCount>(l.size()))
            ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
