#pragma once

#include <QString>

class QDomElement;
class qevClsErrorMsgs;

// One of the 14 item types the program posts to QuickBooks, with the name
// of the QuickBooks item the dealership mapped it to (tblQBItems).
class qevClsQBItem {
public:
    qint32 itemType = 0;
    QString qbName;

    QString description() const;
    QDomElement ExportElement(const QString& ElementName = QStringLiteral("qevClsQBItem")) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    // Stores qbName as the mapping of the item type.
    bool addToDB(qevClsErrorMsgs& errmsgs);

    static QString descriptionOf(qint32 type);
};
