#pragma once

#include "reports/NoteMonthFigureProperties.h"
#include "reports/NoteMonthFigures.h"

#include <QDate>
#include <QString>
#include <memory>

class DbConnection;
class QXVclsFigureMonth;

// The month figures of one note account (one stock number) for the detailed
// summary: per component of the note the balances preceding, started in,
// ending and closed in the month and the money received in it, with the
// customer's name. The down-payment figures are kept as given; nothing
// computes them for a single account.
class QXVclsSNReport : public NoteMonthFigureProperties<QXVclsSNReport> {
public:
    // Computes the figures of stocknum in the month of RDate. Valid tells
    // whether the account has schedule rows; without them the figures stay
    // as they were. Database errors reach the caller.
    void CalculateAll();

    // "QXVclsSNReport", then 47 fields, each followed by "#" and the last by
    // "##"; a customer name holding "#" or "^^" is escaped.
    QString ToString() const;
    // Reads a text of ToString. A text of another class sets Valid false and
    // nothing else; a malformed text raises RaisedError at its first bad
    // field, the fields before it keeping what was read.
    void FromString(const QString& text);

    const QString& CustName() const { return m_custName; }
    void setCustName(const QString& value) { m_custName = value; }
    bool MainDB() const { return m_mainDB; }
    void setMainDB(bool value);
    const QDate& RDate() const { return m_rDate; }
    void setRDate(const QDate& value);
    qint32 stocknum() const { return m_stocknum; }
    void setstocknum(qint32 value);
    bool Valid() const { return m_valid; }

    const NoteMonthFigures& figures() const { return m_figures; }
    NoteMonthFigures& figures() { return m_figures; }

private:
    // Whether no location has the account in progress in the month after
    // the one starting on firstDay.
    bool ClosedThisMonth(const QDate& firstDay) const;
    void readCustName();
    // The balance and payment figures, each from its own query, in turn.
    void setEachFigure(const std::shared_ptr<DbConnection>& connection, const QDate& date);
    // The closed figures when the account closed in the month; then Valid.
    void closeIfClosedIn(const QXVclsFigureMonth& month);

    NoteMonthFigures m_figures;
    QString m_custName;
    QDate m_rDate;
    qint32 m_stocknum = 0;
    bool m_mainDB = false;
    bool m_valid = false;
};
