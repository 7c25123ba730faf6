#include "shell/uebersetzer.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace zahlino::shell {

namespace {

// The texts the core writes in German only and the window shows, for the translation tools:
// the simple status text. Every sentence of the second status field and of the file panels the
// core composes in the window's language itself (Formular::Textsprache).
[[maybe_unused]] constexpr const char* Kerntexte[] = {
    QT_TRANSLATE_NOOP("Kerntext", "Ausschluss möglich!"),
};

// The Übersetzer alive whose program translation (English) is installed.
int englischGeladen = 0;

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
        if (programmGeladen_) {
            QCoreApplication::installTranslator(&programm_);
            ++englischGeladen;
        }
    } else {
        qtGeladen_ = qt_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (qtGeladen_) QCoreApplication::installTranslator(&qt_);
    }
}

Übersetzer::~Übersetzer() {
    if (programmGeladen_) {
        QCoreApplication::removeTranslator(&programm_);
        --englischGeladen;
    }
    if (qtGeladen_) QCoreApplication::removeTranslator(&qt_);
}

Sprache textSprache() { return englischGeladen > 0 ? Sprache::Englisch : Sprache::Deutsch; }

QString kernText(const std::string& utf8) {
    // A text with a NUL in it is no fixed text, and the lookup would cut it short.
    if (utf8.empty() || utf8.find('\0') != std::string::npos) return QString::fromStdString(utf8);
    return QCoreApplication::translate("Kerntext", utf8.c_str());
}

}  // namespace zahlino::shell
