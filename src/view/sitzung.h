// The remembered session: the whole board with its undo history, written when the program ends
// (while the user has asked for it) and brought back on request, so that work can be taken up
// again where it was left.
//
// What it holds: the board as it stands (captions with the givens and the entered digits told
// apart by their colours, the colours and font sizes of every cell, Ausschluss with the struck
// and re-admitted candidates), the check box, the keyboard's cursor, the selected digit and
// paint colour with the toolbar's pressed digit buttons, the simple status text, the logical path
// and the explanation window's way, and every entry of the undo and the redo side with all that
// undo and redo bring back of it. Not in it: the overlay, the marks and the second status field,
// which go as after a load.
//
// The file is a small text of lines ending in LF, UTF-8, version 1:
//
//   zahlino-sitzung 1
//   wege <n>                        the ways that the state and the entries hold, each once
//   <n ways>
//   pfade <n>                       the logical paths, likewise
//   <n paths>
//   stand <chk> <cursor> <ziffer> <farbe> <toolbar> <pfad> <weg>
//   status <text>
//   <81 cell lines, cell 1 first>
//   zurueck <n>                     the undo side, oldest entry first
//   <n entries>
//   vor <n>                         the redo side, the next redo first
//   <n entries>
//   pruefsumme <sum>
//
// An entry is
//   posten <chk> <anfang> <statusmit> <pfad> <weg>
//   status <text>                   the simple status text when it was taken
//   danach <text>                   the one its command left (undo side)
//   <81 cell lines>
// and a cell line is
//   <caption> <ausschluss> <hintergrund> <schrift> <groesse>
// with the caption "." (empty), a digit "1".."9", "n<number>" (another whole number from a
// puzzle file, "n-1") or "a<mask>" (a candidate display drawn from that mask, in decimal); the
// exclusion mask in decimal (bits 1..9); background and text colour as eight hexadecimal digits
// (0x00BBGGRR, 8000000f the button face); the font size as the shortest decimal that reads back
// as the same number.
//
// Ways and paths are kept once each and referred to by their number in their table (0 the first,
// -1 for none). As each one mostly grows from the one before by a move, or is one before it cut
// short by undo, a table entry is
//   weg <basis> <behalten> <neu>    (or "pfad …")
//   <neu move lines>
// : the first <behalten> moves of the earlier entry <basis> (-1 and 0 for none), then <neu>
// moves of its own. A move of a way is a line "r <regel> <ziel> <wert> <wirkung> <e1..e4>
// <f1..f4> <ziffern>" for a step of the 19 rules (its units, 255 for none, and cells, 0 for
// none) or "l <zug>" for a logical move; a move of a path is always "l <zug>". <zug> is the
// move's numbers in one line: <technik> <zehntel> <laenge>, the placements and the strikes
// (each a count, then cell and digit pairs), then its evidence: units, cells, digits, region,
// the chain (a count, then per node its cells, digit and 0/1 for true), the links, the
// branches (a count, then per branch its chain and links), the second colour, the fins and the
// sets (a count, then per set its cells and digits); every list a count followed by its items.
// <technik> is the technique's number in logik::Technik and <wirkung> the step's in Wirkung:
// a change of either order takes a new version of the format.
//
// <chk> is 0 or 1, <cursor> 1..81, <ziffer> 0..9, <farbe> eight hexadecimal digits, <toolbar>
// sixteen "0"/"1", one per button 0..15, <anfang> and <statusmit> 0 or 1. A
// <text> is the rest of the line, with "\\" for a backslash, "\n" for LF and "\r" for CR. <sum>
// is the FNV-1a hash (64 bits) of every byte before the line "pruefsumme", as sixteen lower-case
// hexadecimal digits; nothing follows that line.
//
// A file that differs in any way from this (another first line, a later version, a line cut or
// changed, a value out of its range, a wrong sum) is refused whole; nothing is put in place.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/formular.h"
#include "model/sprache.h"
#include "view/verlauf.h"

namespace zahlino {

class Anwendung;

struct Sitzung {
    Aufnahme Stand;  // the board now, with the check box
    i16 Cursor = 1;
    i16 Ziffer = 0;
    Farbwert Farbe = Palette::cmdGrau;
    std::array<bool, 16> ToolbarGedrückt{};
    std::string StatusText;
    Zugfolge Pfad;  // the logical path
    Wegfolge Weg;   // the explanation window's way
    // The undo side, oldest entry first, and the redo side, the next redo first.
    std::vector<Befehlsverlauf::Posten> Zurück;
    std::vector<Befehlsverlauf::Posten> Vor;
};

// The session as its file's text, and back. SitzungLesen returns "" and fills Ziel when Text is
// a whole session; otherwise the reason in s (one clause, no full stop), and Ziel is untouched.
std::string SitzungText(const Sitzung& s);
std::string SitzungLesen(std::string_view Text, Sitzung& Ziel, Sprache s = Sprache::Deutsch);
// The sum of the line "pruefsumme" over Text.
std::uint64_t Sitzungsprüfsumme(std::string_view Text);

// Where the session is remembered: $XDG_STATE_HOME/zahlino/sitzung.txt, with ~/.local/state
// when XDG_STATE_HOME is unset, empty or not an absolute path. Empty when neither it nor HOME
// names a folder.
std::filesystem::path Sitzungsdatei();
// Whether a remembered session is there (a regular file, whatever it holds).
bool SitzungGemerkt(const std::filesystem::path& Datei);

// Writes the session of a to Datei, safely as a puzzle file is saved (files/sicherspeichern.h):
// the folder is made when it is missing; a failure leaves the old file as it was. "" on success,
// otherwise the message in s.
std::string SitzungMerken(const Anwendung& a, const std::filesystem::path& Datei, Sprache s = Sprache::Deutsch);
// Reads the session from Datei and puts it in place in a (Anwendung::SitzungEinsetzen), with
// "Die gemerkte Sitzung ist fortgesetzt." in the second field. A missing, unreadable, broken or
// foreign file is refused: "" on success, otherwise the whole message in s, which is also the
// second field's text; the board, the history and everything else stay exactly as they were.
std::string SitzungFortsetzen(Anwendung& a, const std::filesystem::path& Datei, Sprache s = Sprache::Deutsch);

}  // namespace zahlino
