// The open and save panels, and loading and saving the board.
//
// A load is read first and applied only when the whole file was good, so a refused file leaves
// the board, the exclusions and SucheAktiv exactly as they were. A save writes a temporary file
// beside the target and renames it over the target, so a failed save never leaves a
// half-written file in place of a good one.
#include "files/puzzledatei.h"
#include "model/formular.h"

namespace zahlino {

namespace fs = std::filesystem;

namespace {

// A list re-read from the directory starts with no selection, as a freshly filled file list
// does; the open panel then selects the first entry.
void Neu(Dateiliste& l, const fs::path& Verzeichnis) {
    l.Einträge = DatDateien(Verzeichnis);
    l.ListIndex = -1;
}

}  // namespace

// ---- load and save -------------------------------------------------------------------------

void Formular::Übernehmen(const Zahlenfeld& Zahlen) {
    ++anfänge_;
    SucheAktiv = 0;
    std::array<Beschriftung, 82> Captions{};
    for (int i = 1; i <= 81; ++i) {
        const i16 n = Zahlen[i];
        Captions[i] = Beschriftung::Zahl(n);
        if (n != 0) stil_[i] = {Palette::cmdHellBlau, Palette::Schwarz, SchriftZiffer};
        else stil_[i].BackColor = Palette::cmdGrau;
    }
    brett_.Übernehmen(Captions, {});
    if (chkHinweise == 1) zeigen();
}

// A file that is no list of whole numbers may still be a puzzle text (a line of 81 characters,
// a grid); the message of a file that is neither stays that of the whole-number reader.
std::string Formular::Laden(const fs::path& Datei, Sprache s) {
    Zahlenfeld Zahlen{};
    std::string Meldung = RätselDateiLesen(Datei, Zahlen, s);
    if (!Meldung.empty()) return Meldung;
    Übernehmen(Zahlen);
    return {};
}

// The save itself, safe against a crash and against replacing what is no puzzle file, is the
// puzzle file's (files/puzzledatei.h).
std::string Formular::Speichern(const fs::path& Datei, Sprache s) const {
    return DateiSpeichern(Datei, DateiText(ZiffernAus(brett_)), Arbeitsverzeichnis, nullptr, s);
}

// ---- the open panel ------------------------------------------------------------------------

void Formular::mnuÖffnen_Click() {
    fraÖffnen_Visible = true;
    Neu(filOpen, Arbeitsverzeichnis);
    if (!filOpen.Einträge.empty() && filOpen.ListIndex < 0) filOpen.ListIndex = 0;
    Abbrechen = Abbruchknopf::cmdAbbrechen;
}

std::string Formular::cmdÖffnen_Click(Sprache s) {
    const std::string* Name = filOpen.Gewählt();
    if (Name == nullptr) return {};
    std::string m = Laden(Arbeitsverzeichnis / *Name, s);
    if (m.empty()) fraÖffnen_Visible = false;
    return m;
}

void Formular::cmdAbbrechen_Click() { fraÖffnen_Visible = false; }

// ---- the save panel ------------------------------------------------------------------------

void Formular::mnuSpeichern_Click() {
    Neu(filListe, Arbeitsverzeichnis);
    fraSpeichern_Visible = true;
    Abbrechen = Abbruchknopf::cmdAbbrechen2;
}

void Formular::filListe_Click() {
    if (const std::string* Name = filListe.Gewählt()) txtSpeichern = *Name;
}

std::string Formular::cmdSpeichern_Click(Sprache s) {
    if (txtSpeichern.empty()) return Wahl(s, "Bitte einen Dateinamen eingeben.", "Please enter a file name.");
    const fs::path p(txtSpeichern);
    std::string m = Speichern(p.is_absolute() ? p : Arbeitsverzeichnis / p, s);
    if (m.empty()) fraSpeichern_Visible = false;
    return m;
}

void Formular::cmdAbbrechen2_Click() { fraSpeichern_Visible = false; }

void Formular::Abbruchtaste() {
    if (Abbrechen == Abbruchknopf::cmdAbbrechen)
        cmdAbbrechen_Click();
    else
        cmdAbbrechen2_Click();
}

}  // namespace zahlino
