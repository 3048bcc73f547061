#pragma once

#include <QString>

class QDomElement;
class qevClsDeal;
class qevClsErrorMsgs;

// One of the 14 item types the program posts to QuickBooks, with the name
// of the QuickBooks item the dealership mapped it to (tblQBItems).
class qevClsQBItem {
public:
    qint32 itemType = 0;
    QString qbName;

    QString description() const;
    // The text posted with the item for the deal: the car for Vehicle, the
    // deferred charges for Itemized, the first trade-in's car for the two
    // trade-in types; empty otherwise and for every type without a deal.
    QString QBDescription(const qevClsDeal* deal) const;
    QDomElement ExportElement(const QString& ElementName = QStringLiteral("qevClsQBItem")) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    // Stores qbName as the mapping of the item type.
    bool addToDB(qevClsErrorMsgs& errmsgs);

    static QString descriptionOf(qint32 type);
};
