// libFuzzer target for the puzzle file readers and the load on what they return.
//
// Checked for every input, besides the sanitizers' own checks:
//   - a refused input leaves the numbers untouched and gives a non-empty one-line message;
//   - the text and the stream reader agree, for the whole numbers and for the reader that falls
//     back to the puzzle text, which takes all the whole-number reader takes and, refusing,
//     gives its message;
//   - a load of the numbers writes exactly the captions and colours of a load, with and
//     without the candidate display, clears every exclusion and leaves the board's kept model
//     as a rebuild makes it;
//   - the board written back to a file reads again, as its digits and 0 for every other cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "files/puzzledatei.h"
#include "model/formular.h"

using namespace zahlino;

namespace {

void Prüfen(bool gut) {
    if (!gut) std::abort();
}

void Laden(const Zahlenfeld& z, i16 Anzeige) {
    Formular f;
    f.Form_Load();
    for (int i = 1; i <= 81; ++i) f.AusschlussSetzen(i, 0x3FE);
    f.SucheAktiv = 1;
    f.chkHinweise = Anzeige;
    f.Übernehmen(z);
    Prüfen(f.SucheAktiv == 0);
    Prüfen(f.Modell().Stimmig());
    for (int i = 1; i <= 81; ++i) {
        const Zelle c = f.lblFeld(i);
        Prüfen(f.Ausschluss(i) == 0);
        if (z[i] != 0 && (Anzeige == 0 || (z[i] >= 1 && z[i] <= 9))) {
            const std::string t = std::to_string(z[i]);
            Prüfen(c.Caption == std::u16string(t.begin(), t.end()));
            Prüfen(c.BackColor == Palette::cmdHellBlau && c.ForeColor == Palette::Schwarz);
        } else if (Anzeige == 0) {
            Prüfen(c.Caption.leer() && c.BackColor == Palette::cmdGrau);
        } else {
            Prüfen(c.Caption.Länge() == 18 && c.BackColor == Palette::cmdHellGrün);
        }
    }

    Zahlenfeld zurück{};
    Prüfen(ZahlenLesen(std::string_view(DateiText(ZiffernAus(f.Modell()))), zurück).empty());
    for (int i = 1; i <= 81; ++i) Prüfen(zurück[i] == ((z[i] >= 1 && z[i] <= 9) ? z[i] : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Größe) {
    const std::string_view Text(reinterpret_cast<const char*>(Daten), Größe);
    Zahlenfeld z;
    z.fill(7);
    const Zahlenfeld vorher = z;
    const std::string m = ZahlenLesen(Text, z);

    std::istringstream ein{std::string(Text)};
    Zahlenfeld z2;
    z2.fill(7);
    Prüfen(ZahlenLesen(ein, z2) == m);

    // The reader of the load and the tool: the whole numbers, or else the puzzle text.
    Zahlenfeld r = vorher, r2 = vorher;
    const std::string rm = RätselDateiLesen(Text, r);
    std::istringstream ein2{std::string(Text)};
    Prüfen(RätselDateiLesen(ein2, r2) == rm);
    Prüfen(r == r2);
    if (m.empty()) Prüfen(rm.empty() && r == z);
    if (!rm.empty()) Prüfen(rm == m && r == vorher);

    if (!m.empty()) {
        Prüfen(z == vorher && z2 == vorher);
        Prüfen(m.find_first_of("\r\n") == std::string::npos);
        if (!rm.empty()) return 0;
        // A puzzle text: digits and empty cells only.
        for (int i = 1; i <= 81; ++i) Prüfen(r[i] >= 0 && r[i] <= 9);
        z = r;
    }
    Prüfen(z[0] == 0);
    if (m.empty()) Prüfen(z == z2);
    Laden(z, 0);
    Laden(z, 1);
    return 0;
}
