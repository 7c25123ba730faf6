// libFuzzer target for the remembered session's reader and for what it lets in.
//
// An input without a line "pruefsumme" gets the right one appended, so that the fuzzer gets past
// the sum to the lines themselves. Checked for every input, besides the sanitizers' own checks:
//   - a refused input gives a non-empty one-line reason and leaves the session it was to fill as
//     it was;
//   - an accepted one, written back, reads again and gives the same text once more;
//   - put in place in the application, it can be undone to its first entry and redone to its
//     last, each entry of its way shown, and a step and a logical step made, with the board's
//     kept model as a rebuild makes it all the time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "view/anwendung.h"
#include "view/sitzung.h"

using namespace zahlino;

namespace {

void Prüfen(bool gut) {
    if (!gut) std::abort();
}

std::string MitSumme(std::string_view Eingabe) {
    std::string t(Eingabe);
    if (t.find("pruefsumme") != std::string::npos) return t;
    if (!t.empty() && t.back() != '\n') t += '\n';
    char Hex[17];
    static constexpr char Ziffern[] = "0123456789abcdef";
    std::uint64_t s = Sitzungsprüfsumme(t);
    for (int k = 15; k >= 0; --k, s >>= 4) Hex[k] = Ziffern[s & 15u];
    Hex[16] = '\0';
    return t + "pruefsumme " + Hex + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Größe) {
    if (Größe > (1u << 16)) return 0;
    const std::string Text = MitSumme(std::string_view(reinterpret_cast<const char*>(Daten), Größe));

    Sitzung s;
    const std::string Leer = SitzungText(s);
    const std::string Grund = SitzungLesen(Text, s);
    if (!Grund.empty()) {
        Prüfen(Grund.find('\n') == std::string::npos);
        Prüfen(SitzungText(s) == Leer);
        return 0;
    }
    const std::string Einmal = SitzungText(s);
    Sitzung t;
    Prüfen(SitzungLesen(Einmal, t).empty());
    Prüfen(SitzungText(t) == Einmal);

    Anwendung a;
    a.Form().Form_Load();
    Prüfen(a.SitzungEinsetzen(s));
    Prüfen(a.Form().Modell().Stimmig());
    while (a.Rückgängig()) Prüfen(a.Form().Modell().Stimmig());
    while (a.Wiederholen()) Prüfen(a.Form().Modell().Stimmig());
    for (std::size_t k = 0; k < a.Weg().size(); ++k) a.Befehl([&] { a.WegZeigen(k); });
    a.Befehl([&] { a.Einzelschritt(); });
    a.Befehl([&] { a.LogischerSchritt(); });
    Prüfen(a.Form().Modell().Stimmig());
    return 0;
}
