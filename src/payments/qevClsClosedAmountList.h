#pragma once

#include <QList>
#include <QString>

// The amounts still open on an account when it was closed, one per kind
// (principal, interest, tax, misc ...).
class qevClsClosedAmountList {
public:
    struct Amount {
        QString description;
        double amount = 0;
    };

    void Add(const QString& description, double amount);
    qint32 Count() const { return qint32(m_amounts.size()); }
    // 1-based.
    const Amount& item(qint32 position) const { return m_amounts.at(position - 1); }
    double total() const;
    void Clear() { m_amounts.clear(); }
    void copy(const qevClsClosedAmountList& other) { m_amounts = other.m_amounts; }

private:
    QList<Amount> m_amounts;
};
