#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <memory>

class DbConnection;
class GridSink;
class QXVclsFigureAccountReader;

// The month figures of the note portfolio, of one account or summed over
// many: per component of the note the balance preceding the month (A),
// started in it (S), ending it (Z), closed in it and the money received in
// it, with the down-payment splits of the month. Amounts in dollars, as the
// account figures give them, never rounded.
struct NoteMonthFigures {
    double ShortIntBalA = 0, ShortIntBalS = 0, ShortIntBalZ = 0, ShortIntPmt = 0;
    double IntBalA = 0, IntBalS = 0, IntBalZ = 0, IntPmt = 0;
    double CarPrincBalA = 0, CarPrincBalS = 0, CarPrincBalZ = 0, CarPrincPmt = 0;
    double ItemPrincBalA = 0, ItemPrincBalS = 0, ItemPrincBalZ = 0, ItemPrincPmt = 0;
    double TaxBalA = 0, TaxBalS = 0, TaxBalZ = 0, TaxPmt = 0;
    double MiscBalA = 0, MiscBalS = 0, MiscBalZ = 0, MiscPmt = 0;
    double NoteBalA = 0, NoteBalS = 0, NoteBalZ = 0, NotePmt = 0;
    double LateFeeBalA = 0, LateFeeBalS = 0, LateFeeBalZ = 0, LateFeePmt = 0;
    double RTvsIdealBalA = 0, RTvsIdealBalS = 0, RTvsIdealBalZ = 0;
    double CarPrincDown = 0, ItemPrincDown = 0, TaxDown = 0;
    double CarPrincDDP = 0, ItemPrincDDP = 0, TaxDDP = 0;
    double CarPrincBalClosed = 0, IntBalClosed = 0, MiscBalClosed = 0, LateFeeClosed = 0;
    double ItemPrincBalClosed = 0, TaxClosed = 0, NoteClosed = 0, ShortIntClosed = 0;

    using Figure = double NoteMonthFigures::*;
    using Connection = std::shared_ptr<DbConnection>;

    // The 34 balance and payment figures of one account (all but the short
    // interest received, the closed and the down-payment figures), from one
    // reading of its rows; hasSchedule tells whether it has note rows. An
    // account with note rows also gives its six down-payment splits into
    // downPayments when asked, from the same reading.
    static NoteMonthFigures ofAccount(QXVclsFigureAccountReader& reader, qint64 stockNumber,
                                      const QDate& reportDate, bool* hasSchedule = nullptr,
                                      NoteMonthFigures* downPayments = nullptr);
    // The six down-payment and deferred-down-payment splits of one account.
    static NoteMonthFigures downPaymentsOf(qint64 stockNumber, const Connection& connection,
                                           const QDate& reportDate);

    // Every figure, for whoever goes through them all.
    static const std::array<Figure, 49>& allFigures();

    // Adds every figure of the other.
    NoteMonthFigures& operator+=(const NoteMonthFigures& other);
    // Sets the closed figures to the ending figures: an account closed in the
    // month closes with what it ends with.
    void closeAtEnd();
    // Adds the closed figures of the other.
    void addClosed(const NoteMonthFigures& other);

    // Five rows from startingRow (preceding, started, closed, ending less
    // closed, received) by seven columns from 1 (misc, late fees, interest,
    // car principal, itemized principal, sales tax, note), as money.
    void addToGrid(GridSink& grid, int startingRow) const;
    // The labels of the five rows of a block, each the name followed by
    // " -- Balance Preceding Month" and so on, in column 0 from firstRow on.
    static void addLabels(GridSink& grid, int firstRow, const QString& name, bool spanish);
    // The regional currency form of the report grids.
    static QString currency(double value);
};
