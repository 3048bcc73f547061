#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The lines #2 to #10 of the seller-financed sales tax return, as shown and
// printed. Each line is worked from the shown text of the lines it uses, so
// every step works on amounts already rounded to cents.
class SellerFinancedReturnLines {
public:
    QString totalTaxable;   // #2
    QString taxRate;        // #3
    QString totalTax;       // #4
    QString prepayments;    // #5
    QString netTax;         // #6
    QString onTimeDiscount; // #7
    QString totalTaxDue;    // #8
    QString penalty;        // #9
    QString amountDue;      // #10

    // The lines from the shown taxable total and the rate; the on-time
    // discount of half a percent applies when today is before the 20th.
    static SellerFinancedReturnLines compute(const QString& totalTaxable, double rate,
                                             const QDate& today);

    // The "Standard" form: grouped thousands, two decimals, halves rounded
    // away from zero (0.61725 gives 0.62).
    static QString standard(double value);
    // A shown amount read back as a number; an unreadable text reads 0.
    static double shown(const QString& text);
    // The total of shown amounts, in the "Standard" form: the sum of what
    // is seen, not of the unrounded figures.
    static QString totalOfShown(const QStringList& texts);
};
