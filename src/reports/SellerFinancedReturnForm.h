#pragma once

#include <QList>
#include <QString>

class ScannedFormBlank;
class ScannedFormPainter;

// The one-page seller-financed sales tax return as printed: the owner data,
// the month, one line per county and the return lines, written at fixed
// points of the form image (3400 x 4400 pixels), over the dealer's scan of
// the form or the program's own blank.
class SellerFinancedReturnForm {
public:
    struct CountyLine {
        QString name;
        QString gross;
        QString taxable;
    };
    struct Values {
        QString taxPayerNum;
        QString month; // "mm/yyyy"
        QString ownerName;
        QString ownerStreet;
        QString ownerCityStZip;
        QString busPhone;
        QString printedOn;
        QList<CountyLine> counties;
        QString totalTaxable;   // #2
        QString totalTax;       // #4
        QString prepayments;    // #5
        QString netTax;         // #6
        QString onTimeDiscount; // #7
        QString totalTaxDue;    // #8
        QString penalty;        // #9
        QString amountDue;      // #10
    };

    static constexpr int fontHeight = 60;
    // The county lines above line #2; a tenth would write over it.
    static constexpr int maxCounties = 9;

    static QString imageFile() { return QStringLiteral("sftr1.bmp"); }
    static const ScannedFormBlank& blank();
    // The y of county line k, from 1.
    static int countyLineY(int k);
    static void draw(ScannedFormPainter& painter, const Values& values);
};
