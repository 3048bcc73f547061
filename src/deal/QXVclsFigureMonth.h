#pragma once

#include <QDate>

// The report month of the account figures: a report date stands for its
// whole calendar month.
class QXVclsFigureMonth {
public:
    explicit QXVclsFigureMonth(const QDate& reportDate)
        : m_first(reportDate.year(), reportDate.month(), 1),
          m_last(m_first.addMonths(1).addDays(-1))
    {}

    const QDate& first() const { return m_first; }
    const QDate& last() const { return m_last; }
    QDate nextFirst() const { return m_last.addDays(1); }
    bool contains(const QDate& day) const { return day >= m_first && day <= m_last; }

private:
    QDate m_first;
    QDate m_last;
};
