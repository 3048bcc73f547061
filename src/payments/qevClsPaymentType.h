#pragma once

#include <QString>

class ComboSink;

// What a payment group pays for: 1 Down, 2 Misc, 3 Account, 4 Wholesale,
// 5 Retail, 6 Deferred Cash Payment, 7 Deposit, 12 Other, 13 Repair; 14
// (no name) marks the over-payment adjustment of a note sale. -1 in a new
// object.
class qevClsPaymentType {
public:
    static constexpr qint32 down = 1;
    static constexpr qint32 misc = 2;
    static constexpr qint32 account = 3;
    static constexpr qint32 wholesale = 4;
    static constexpr qint32 retail = 5;
    static constexpr qint32 deferredCash = 6;
    static constexpr qint32 deposit = 7;
    static constexpr qint32 other = 12;
    static constexpr qint32 repair = 13;
    static constexpr qint32 noteSale = 14;

    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }

    static QString nameOf(qint32 code);
    QString description() const { return nameOf(m_id); }
    // The nine names in alphabetical order, each entry's data its code; the
    // id is left at the last code added.
    void fillCombo(ComboSink& cbo);

private:
    qint32 m_id = -1;
};
