/*
 * Turns file names into quoted text for messages and lists a folder's ".dat" files, reporting no
 * file system errors to the caller.
 */
#include "files/dateinamen.h"

#include <algorithm>
#include <system_error>

namespace zahlino {

namespace fs = std::filesystem;

std::string FürMeldungZitiert(std::string Text, Sprache s) {
    for (char& c : Text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not negative where char is signed and
        // replaced by '?'.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = '?';
    }
    return Wahl(s, "„", "“") + Text + Wahl(s, "“", "”");
}

std::string DateinameFürMeldung(const fs::path& Datei, Sprache s) {
    std::string Name = Datei.filename().string();
    // A path ending in a separator, such as "ordner/", has no filename part, so the whole path is
    // shown.
    if (Name.empty()) Name = Datei.string();
    return FürMeldungZitiert(std::move(Name), s);
}

std::vector<std::string> DatDateien(const fs::path& Verzeichnis) {
    std::vector<std::string> Namen;
    std::error_code ec;
    fs::directory_iterator it(Verzeichnis.empty() ? fs::path(".") : Verzeichnis, ec);
    if (ec) return Namen;
    const auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // An error while advancing ends the listing; the names gathered so far are still sorted
        // and returned.
        if (ec) break;
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;  // follows symlinks; broken ones are skipped
        std::string Name = it->path().filename().string();
        // Keeps size() - 4 below from wrapping around; a file named just ".dat" passes.
        if (Name.size() < 4) continue;
        std::string Endung = Name.substr(Name.size() - 4);
        std::transform(Endung.begin(), Endung.end(), Endung.begin(), klein);
        if (Endung == ".dat") Namen.push_back(std::move(Name));
    }
    std::sort(Namen.begin(), Namen.end(), [&](const std::string& a, const std::string& b) {
        const bool kleiner = std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
                return static_cast<unsigned char>(klein(x)) < static_cast<unsigned char>(klein(y));
            });
        if (kleiner) return true;
        // Tells greater from equal: "B.dat" is bytewise less than "a.dat", so without this check
        // each would sort before the other.
        const bool größer = std::lexicographical_compare(
            b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
                return static_cast<unsigned char>(klein(x)) < static_cast<unsigned char>(klein(y));
            });
        return !größer && a < b;
    });
    return Namen;
}

}  // namespace zahlino
