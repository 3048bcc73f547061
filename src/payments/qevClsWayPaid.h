#pragma once

#include <QString>

class ComboSink;
class QDomElement;

// How an amount was paid: 1 cash, 2 check, 3 money order, 4 credit card,
// 5 credit, 6 special credit, 8 unknown; -1 in a new object.
class qevClsWayPaid {
public:
    static constexpr qint32 cash = 1;
    static constexpr qint32 check = 2;
    static constexpr qint32 moneyOrder = 3;
    static constexpr qint32 creditCard = 4;
    static constexpr qint32 credit = 5;
    static constexpr qint32 specialCredit = 6;
    static constexpr qint32 unknown = 8;

    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }

    // The English name of the code; empty text for a code without one.
    static QString nameOf(qint32 code);
    // A code other than -1 becomes the id first; the name of the id.
    QString description(qint32 code = -1);
    QString description() const { return nameOf(m_id); }

    // An element holding one child "id" with the code.
    QDomElement ExportElement(const QString& elementName) const;
    // A missing "id" reads as code 0.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    // Cash, Check, Credit, Credit Card, Money Order, then Special Credit
    // unless skipSC; each entry's data is its code. The id is left at the
    // last code added.
    void fillCombo(ComboSink& cbo, bool skipSC);

private:
    qint32 m_id = -1;
};
