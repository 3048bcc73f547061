#pragma once

#include <QString>
#include <QStringList>

class ScannedFormBlank;
class ScannedFormPainter;
class qevClsCar;
class qevClsDealer;

// The buyers guide of a vehicle offered for sale: the front names the
// vehicle and whether it is sold as is or with a warranty (for a limited
// one the dealer's shares, the systems covered and their durations), the
// back names the selling location. English and Spanish forms differ in
// their images and positions.
class BuyersGuideForm {
public:
    // What the warranty input last gave; kept for the rest of the run.
    struct Warranty {
        bool AsIs = true;
        bool Limited = false;
        double LaborPercent = 0;
        double PartsPercent = 0;
        QString SystemsCovered;
        QString Duration;
    };

    static constexpr int fontA = 20;
    static constexpr int fontB = 40;
    static constexpr int fontC = 90;

    static QString frontImage(bool spanish);
    static QString backImage(bool spanish);
    static const ScannedFormBlank& frontBlank(bool spanish);
    static const ScannedFormBlank& backBlank(bool spanish);

    // A list text holds each entry followed by the character 255.
    static QStringList entries(const QString& listText);
    static QString listText(const QStringList& entries);
    // A share as a plain number of percent: 0.5 gives 50, 0.125 12.5.
    static QString percent(double fraction);

    // Rows of the lists that would fall below the page height are left out.
    static void drawFront(ScannedFormPainter& painter, const qevClsCar& car,
                          const Warranty& warranty, bool spanish, int pageHeight);
    static void drawBack(ScannedFormPainter& painter, const qevClsDealer& dealer, bool spanish);
};
