// Printing from "Extras": "Drucken …" and "Als PDF speichern …" (drucken.cpp). The choice of
// what to print in a small dialog, and the painting of the pages the core lays out
// (view/druckbild.h) on a printer or a PDF writer.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <vector>

#include "view/druckbild.h"

class QCheckBox;
class QComboBox;
class QPagedPaintDevice;
class QRadioButton;

namespace zahlino::shell {

// What to print: the board as it stands (with its candidates or without), or a sheet of new
// puzzles of a level with their solutions.
struct Druckwahl {
    bool Bogen = false;
    bool Kandidaten = false;
    int Anzahl = 4;  // 2, 4 or 6
    Stufe stufe = Stufe::Mittel;
};

// The dialog "dlgDruckauswahl": "dieses Rätsel" (optDiesesRätsel) with "mit Möglichkeiten"
// (chkKandidaten), or "ein Bogen neuer Rätsel" (optBogen) with the count (cboAnzahl: 2, 4, 6)
// and the level (cboStufe, the five of "Neues Rätsel"); "OK" and "Abbrechen". Each control is
// available only with its choice. The window offers the choice made last again.
class Druckauswahl : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Druckauswahl)

public:
    Druckauswahl(const QString& titel, QWidget* eltern);
    Druckwahl wahl() const;
    void setWahl(const Druckwahl& w);

private:
    void abgleichen();

    QRadioButton* optRätsel = nullptr;
    QRadioButton* optBogen = nullptr;
    QCheckBox* chkKandidaten = nullptr;
    QComboBox* cboAnzahl = nullptr;
    QComboBox* cboStufe = nullptr;
};

// Paints the pages on the device, one page each, in the fonts of the window: the titles in its
// dialog font, the digits in its cell font, givens bold and black, other digits regular and
// grey, candidates small in their 3x3 places. False when the device cannot be painted on.
bool SeitenMalen(QPagedPaintDevice& gerät, std::vector<Druckseite> seiten);

}  // namespace zahlino::shell
