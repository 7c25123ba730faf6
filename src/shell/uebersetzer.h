// The window's language: English when the desktop's first UI language is English, German, the
// language the texts are written in, for every other one and for the C/POSIX locale. The
// translators are installed before the window is made; the window then has the core compose its
// sentences in the same language (textSprache).
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>

#include "model/sprache.h"

namespace zahlino::shell {

using zahlino::Sprache;

// The choice from the UI languages in the desktop's order, as QLocale::uiLanguages() lists
// them ("en-GB", "de", "C" …): English when the first one is English.
Sprache spracheWählen(const QStringList& uiSprachen);
// The choice for this process's environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as Qt reads
// them).
Sprache systemSprache();

// Installs the translators of a language for as long as it lives: the program's English from
// its resources (":/i18n/zahlino_en.qm"); for German, Qt's own German translations from Qt's
// translations folder, when they are there, so that the standard menus and dialogs speak
// German too.
class Übersetzer {
public:
    explicit Übersetzer(Sprache s);
    ~Übersetzer();
    Übersetzer(const Übersetzer&) = delete;
    Übersetzer& operator=(const Übersetzer&) = delete;

    Sprache sprache() const { return sprache_; }
    bool programmGeladen() const { return programmGeladen_; }  // the program's own translation
    bool qtGeladen() const { return qtGeladen_; }              // Qt's German

private:
    Sprache sprache_;
    QTranslator programm_;
    QTranslator qt_;
    bool programmGeladen_ = false;
    bool qtGeladen_ = false;
};

// The language the core composes the window's sentences in: English while an Übersetzer for
// English lives whose translation is loaded (so the widgets speak English too), else German.
// The window reads it once, when it is made.
Sprache textSprache();

// A fixed text of the core (UTF-8) that the core writes in German only, the simple status text,
// in the window's language: looked up in the context "Kerntext"; any other text stays as it is.
QString kernText(const std::string& utf8);

}  // namespace zahlino::shell
