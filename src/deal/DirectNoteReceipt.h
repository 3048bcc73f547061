#pragma once

#include "deal/DirectReceiptPage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class qevClsPaymentGroup;
struct NoteReceiptFigures;

// The note receipt printed straight to the printer: its page laid out from
// the payment and the figures around it, and the same page read back from
// the receipt log that holds its texts and markers. What is read back
// prints exactly as the first print did.
class DirectNoteReceipt {
public:
    // What the page needs besides the payment and its figures.
    struct Facts {
        QString dealership;
        QString phoneLine; // "Phone ... Fax ..."
        QString street;
        QString cityLine;
        QString carInfo;
        qint32 stocknum = -1;
        double paymentPT = 0;
        QDateTime now;
    };

    static DirectReceiptPage compose(const qevClsPaymentGroup& payment,
                                     const NoteReceiptFigures& figures, const Facts& facts);
    // Nothing when the log ends before the page does.
    static std::optional<DirectReceiptPage> read(const QStringList& lines);

    // An amount as the log and the page show it: its general form with a
    // blank before it unless negative, and one after it.
    static QString amount(double value);
    // A misc item's line: the description filled or cut to 20 characters,
    // a blank and the amount with two decimals.
    static QString miscItem(const QString& description, double value);
    // The row of the change line: below the misc part when there is one
    // (first row r, n item lines), on its first row otherwise.
    static double changeRow(double firstMiscRow, bool miscPart, qsizetype items);
};
