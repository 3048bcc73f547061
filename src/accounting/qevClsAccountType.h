#pragma once

#include <QString>

class ComboSink;
class QDomElement;
class qevClsErrorMsgs;

// The type of an account of the chart: a code from a closed table that knows
// its name, its place in the chart order and which parts of an account page
// it shows. -1 means no type chosen yet.
class qevClsAccountType {
public:
    qint32 EditSequence = 0;
    QString qbid;
    qint32 accountType = -1;

    QString description() const;
    // The chart order of the code; 0 for -1 and any code outside the table.
    qint16 compareID() const;
    // -1 when this type comes first in chart order, 0 for the same code, else 1.
    qint16 compare(const qevClsAccountType& other) const;
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // The 15 types a user may pick, in pick order, "Bank" selected.
    static void fillCombo(ComboSink& combo);
    void copy(const qevClsAccountType& source);

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    static QString descriptionOf(qint32 code);
    static qint16 chartOrderOf(qint32 code);
};
