// Saving a file safely: the window's save and the tool's save go through DateiSpeichern, which
// writes with the one write loop of files/schreiben.h.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/sprache.h"

namespace zahlino {

// Saves Inhalt as the file Datei, safely: the bytes go to a new temporary file beside the
// target, which is synced to the disk and then renamed over the target; the folder is synced
// after the rename. So the target holds either its old or its new content, never a part.
//   - A new file gets mode 0644 within the umask; a replaced file keeps its permission bits,
//     and, when run as root, its owner and group.
//   - A symbolic link to a regular file is followed: the file it points to is replaced, the
//     link stays. A dangling link and a loop of links are refused.
//   - Refused as well, with the target untouched: a target that exists but is not a regular
//     file (a folder, a pipe, a device, also through a link), and a file without its owner's
//     write bit ("schreibgeschützt"), whoever runs the program.
//   - The temporary file is written unnamed where the file system allows it and gets its name
//     only just before the rename; elsewhere it is named from the start. Its name is
//     ".zahlino-<pid>-<x>.tmp": hidden, with the writer's process id in decimal and eight
//     lower-case hexadecimal digits. A save that is killed may leave it behind; every save
//     removes such leftovers from the folder it writes to: regular files with exactly such a
//     name whose process no longer exists. A link or a folder of that name, and the file of a
//     writer still running (another user's too), stay.
// Returns "" on success, otherwise one line in s: "Kein Dateiname angegeben." for a name
// that is empty or blanks alone, else "Datei „name“ lässt sich nicht speichern: <reason>."
// with the reason from Systemgrund for a system error; no temporary file is left behind. A
// missing folder is named, relative to Arbeitsverzeichnis when it lies beneath it.
// Synchron is the call that makes a file's or a folder's data durable (fsync when null); a
// test may pass its own to watch it or make it fail.
std::string DateiSpeichern(const std::filesystem::path& Datei, std::string_view Inhalt,
                           const std::filesystem::path& Arbeitsverzeichnis = {}, int (*Synchron)(int) = nullptr,
                           Sprache s = Sprache::Deutsch);

}  // namespace zahlino
