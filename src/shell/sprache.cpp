#include "shell/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace zahlino::shell {

namespace {

// The fixed texts of the core that the window shows, for the translation tools; a text that
// is not here (a sentence with numbers or names in it) stays German.
[[maybe_unused]] constexpr const char* Kerntexte[] = {
    QT_TRANSLATE_NOOP("Kerntext", "Ausschluss möglich!"),
    QT_TRANSLATE_NOOP("Kerntext", "Suche: gelöst, ohne zu raten."),
    QT_TRANSLATE_NOOP("Kerntext", "Rätsel kopiert."),
    QT_TRANSLATE_NOOP("Kerntext", "Keine Regel greift – es ist kein Feld mehr frei."),
    QT_TRANSLATE_NOOP("Kerntext", "Keine Regel greift – „rekursiv suchen“ kann weiterhelfen."),
    QT_TRANSLATE_NOOP("Kerntext", "Eindeutig lösbar."),
    QT_TRANSLATE_NOOP("Kerntext", "Mehrere Lösungen – es fehlen Vorgaben."),
    QT_TRANSLATE_NOOP("Kerntext", "Bisher kein Fehler."),
    QT_TRANSLATE_NOOP("Kerntext", "Das Rätsel ist schon gelöst."),
    QT_TRANSLATE_NOOP("Kerntext", "Die Lösung ist eingetragen."),
    QT_TRANSLATE_NOOP("Kerntext", "Mehrere Lösungen – eine davon ist eingetragen."),
    QT_TRANSLATE_NOOP("Kerntext", "Keine Schwierigkeit – das Rätsel hat mehrere Lösungen."),
    QT_TRANSLATE_NOOP("Kerntext", "Bitte einen Dateinamen eingeben."),
    QT_TRANSLATE_NOOP("Kerntext", "Kein Dateiname angegeben."),
};

}  // namespace

Sprache spracheWählen(const QStringList& uiSprachen) {
    if (uiSprachen.isEmpty()) return Sprache::Deutsch;
    // "en", "en-GB", "en_US.UTF-8": the language is the part before the territory.
    const QString erste = uiSprachen.front();
    const qsizetype ende = erste.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    const QString sprache = erste.left(ende).toLower();
    return sprache == QLatin1String("en") ? Sprache::Englisch : Sprache::Deutsch;
}

Sprache systemSprache() { return spracheWählen(QLocale::system().uiLanguages()); }

Übersetzer::Übersetzer(Sprache s) : sprache_(s) {
    if (s == Sprache::Englisch) {
        programmGeladen_ = programm_.load(QStringLiteral(":/i18n/zahlino_en.qm"));
        if (programmGeladen_) QCoreApplication::installTranslator(&programm_);
    } else {
        qtGeladen_ = qt_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (qtGeladen_) QCoreApplication::installTranslator(&qt_);
    }
}

Übersetzer::~Übersetzer() {
    if (programmGeladen_) QCoreApplication::removeTranslator(&programm_);
    if (qtGeladen_) QCoreApplication::removeTranslator(&qt_);
}

QString kernText(const std::string& utf8) {
    // A text with a NUL in it is no fixed text, and the lookup would cut it short.
    if (utf8.empty() || utf8.find('\0') != std::string::npos) return QString::fromStdString(utf8);
    return QCoreApplication::translate("Kerntext", utf8.c_str());
}

}  // namespace zahlino::shell
