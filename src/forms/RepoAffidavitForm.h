#pragma once

#include <QDate>
#include <QString>

class ScannedFormBlank;
class ScannedFormPainter;
class qevClsDeal;
class qevClsDealer;

// The affidavit of repossession of a sold vehicle: the vehicle, the
// repossessing dealer (the workstation's current location), the date, the
// kind of lien and, for a floor plan lien, the dealer on the lien line.
class RepoAffidavitForm {
public:
    enum class Lien { Terms, Sequestration, FloorPlan };
    struct Entries {
        Lien lien = Lien::Terms;
        QDate repossessed;
        // Typed into the window: a dealer's name replaces the location's on
        // the floor-plan line, and the certificate of title number.
        QString dealersName;
        QString titleNumber;
    };

    static constexpr int fontHeight = 60;

    static QString imageFile() { return QStringLiteral("VTR-264.08.2016.jpg"); }
    static const ScannedFormBlank& blank();
    static void draw(ScannedFormPainter& painter, const qevClsDeal& deal,
                     const qevClsDealer& dealer, const Entries& entries);
};
