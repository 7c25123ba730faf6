// The open and save panels, and loading and saving the board.
//
// A load is read first and applied only when the whole file was good, so a refused file leaves
// the board, the exclusions and SucheAktiv exactly as they were. A save writes a temporary file
// beside the target and renames it over the target, so a failed save never leaves a
// half-written file in place of a good one.
#include <cerrno>
#include <cstdio>
#include <memory>
#include <atomic>
#include <chrono>
#include <system_error>

#include "files/puzzledatei.h"
#include "files/systemfehler.h"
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

const std::string* Gewählt(const Dateiliste& l) {
    if (l.ListIndex < 0 || static_cast<std::size_t>(l.ListIndex) >= l.Einträge.size()) return nullptr;
    return &l.Einträge[static_cast<std::size_t>(l.ListIndex)];
}

struct DateiSchließen {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::error_code Letzter(int Ersatz = EIO) {
    return {errno != 0 ? errno : Ersatz, std::generic_category()};
}

// A name of blanks alone is no name: it would make a file nobody can tell from nothing.
bool NurLeerzeichen(const std::string& Name) { return Name.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The first folder on the way to Ordner that does not exist (Ordner itself when only it is
// missing), or an empty path when each of them exists.
fs::path ErsterFehlenderOrdner(const fs::path& Ordner) {
    fs::path Fehlt;
    for (fs::path p = Ordner; !p.empty(); p = p.parent_path()) {
        std::error_code ec;
        if (fs::status(p, ec).type() != fs::file_type::not_found) break;
        Fehlt = p;
        if (p == p.parent_path()) break;
    }
    return Fehlt;
}

// A folder for a message, quoted: as the user named it, beneath the working directory when it
// lies there; control characters shown as '?'.
std::string OrdnerFürMeldung(const fs::path& Ordner, const fs::path& Arbeitsverzeichnis) {
    fs::path Zeigen = Ordner;
    if (!Arbeitsverzeichnis.empty()) {
        const fs::path r = Ordner.lexically_relative(Arbeitsverzeichnis);
        if (!r.empty() && *r.begin() != "..") Zeigen = r;
    }
    std::string s = Zeigen.string();
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = '?';
    }
    return "„" + s + "“";
}

}  // namespace

// ---- load and save -------------------------------------------------------------------------

void Formular::Übernehmen(const Zahlenfeld& Zahlen) {
    if (befehlstiefe_ > 0) rätselBegonnen_ = true;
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
std::string Formular::Laden(const fs::path& Datei) {
    Zahlenfeld Zahlen{};
    std::string Meldung = RätselDateiLesen(Datei, Zahlen);
    if (!Meldung.empty()) return Meldung;
    Übernehmen(Zahlen);
    return {};
}

std::string Formular::Speichern(const fs::path& Datei) const {
    if (Datei.filename().empty() || NurLeerzeichen(Datei.filename().string())) return "Kein Dateiname angegeben.";
    const std::string Name = DateinameFürMeldung(Datei);
    const auto Meldung = [&](const std::string& Grund) {
        return "Datei " + Name + " lässt sich nicht speichern: " + Grund + ".";
    };
    const auto Fehler = [&](const std::error_code& ec) { return Meldung(Systemgrund(ec)); };

    // A symlink keeps pointing where it did: the file it points to is replaced.
    fs::path Ziel = Datei;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(Datei, ec))) {
        fs::path echt = fs::canonical(Datei, ec);
        if (!ec) Ziel = std::move(echt);
    }
    // A folder (".." too) is never replaced; it is refused before a temporary file is made.
    if (fs::is_directory(fs::status(Ziel, ec))) return Fehler(std::make_error_code(std::errc::is_a_directory));

    // The temporary file: a fresh name in the target's directory, created exclusively.
    static std::atomic<unsigned> Nummer{0};
    const auto Zeit = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    fs::path Temp;
    std::unique_ptr<std::FILE, DateiSchließen> f;
    for (int Versuch = 0; Versuch < 20 && !f; ++Versuch) {
        char Endung[32];
        std::snprintf(Endung, sizeof Endung, ".zahlino-%08x.tmp", (Zeit ^ (Nummer++ * 2654435761u)) & 0xFFFFFFFFu);
        Temp = Ziel.parent_path() / Endung;
        errno = 0;
        f.reset(std::fopen(Temp.c_str(), "wbx"));
        if (f) break;
        const std::error_code Grund = Letzter();
        if (Grund == std::errc::no_such_file_or_directory) {
            // The file's folder is missing: say which one, not that the file was not found.
            const fs::path Fehlt = ErsterFehlenderOrdner(Ziel.parent_path());
            if (!Fehlt.empty())
                return Meldung("das Verzeichnis " + OrdnerFürMeldung(Fehlt, Arbeitsverzeichnis) + " gibt es nicht");
        }
        if (Grund != std::errc::file_exists) return Fehler(Grund);
    }
    if (!f) return Fehler(std::make_error_code(std::errc::file_exists));

    const std::string Text = DateiText(*this);
    errno = 0;
    bool gut = std::fwrite(Text.data(), 1, Text.size(), f.get()) == Text.size();
    gut = std::fflush(f.get()) == 0 && gut;
    std::error_code Grund = gut ? std::error_code{} : Letzter();
    errno = 0;
    const bool zu = std::fclose(f.release()) == 0;
    if (gut && !zu) Grund = Letzter();
    if (!gut || !zu) {
        fs::remove(Temp, ec);
        return Fehler(Grund);
    }

    // A replaced file keeps its permissions.
    const fs::file_status alt = fs::status(Ziel, ec);
    if (!ec && fs::is_regular_file(alt)) fs::permissions(Temp, alt.permissions(), ec);

    fs::rename(Temp, Ziel, ec);
    if (ec) {
        std::error_code egal;
        fs::remove(Temp, egal);
        return Fehler(ec);
    }
    return {};
}

// ---- the open panel ------------------------------------------------------------------------

void Formular::mnuÖffnen_Click() {
    fraÖffnen_Visible = true;
    Neu(filOpen, Arbeitsverzeichnis);
    if (!filOpen.Einträge.empty() && filOpen.ListIndex < 0) filOpen.ListIndex = 0;
    Abbrechen = Abbruchknopf::cmdAbbrechen;
}

void Formular::cmdÖffnen_Click() {
    const std::string* Name = Gewählt(filOpen);
    if (Name == nullptr) return;
    const std::string m = Laden(Arbeitsverzeichnis / *Name);
    if (m.empty()) {
        fraÖffnen_Visible = false;
        Dateimeldung.clear();
    } else {
        Dateimeldung = m;
        Zusatztext = m;
    }
}

void Formular::cmdAbbrechen_Click() { fraÖffnen_Visible = false; }

// ---- the save panel ------------------------------------------------------------------------

void Formular::mnuSpeichern_Click() {
    Neu(filListe, Arbeitsverzeichnis);
    fraSpeichern_Visible = true;
    Abbrechen = Abbruchknopf::cmdAbbrechen2;
}

void Formular::filListe_Click() {
    if (const std::string* Name = Gewählt(filListe)) txtSpeichern = *Name;
}

void Formular::cmdSpeichern_Click() {
    std::string m;
    if (txtSpeichern.empty()) {
        m = "Bitte einen Dateinamen eingeben.";
    } else {
        const fs::path p(txtSpeichern);
        m = Speichern(p.is_absolute() ? p : Arbeitsverzeichnis / p);
    }
    if (m.empty()) {
        fraSpeichern_Visible = false;
        Dateimeldung.clear();
    } else {
        Dateimeldung = m;
        Zusatztext = m;
    }
}

void Formular::cmdAbbrechen2_Click() { fraSpeichern_Visible = false; }

void Formular::Abbruchtaste() {
    if (Abbrechen == Abbruchknopf::cmdAbbrechen)
        cmdAbbrechen_Click();
    else
        cmdAbbrechen2_Click();
}

}  // namespace zahlino
