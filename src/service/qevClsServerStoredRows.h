#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class qevClsInternetMsg;

// The stored rows a request names by their ids, and the locations they
// stand at. A desk's text may say anything about a row; where the row
// stands is read from the row as stored: through its deal (the stock
// numbers of a transaction's lines, a payment group's, a repair's, a
// comment's, an alert's, a labour entry's, a refund's transaction's, the
// deals and payments a journal entry was posted for), or from its own
// location column (an account deposit, a cashed check). Rows that belong
// to no location (the chart of accounts, the reference lists, the
// dealership's own investments, fees and bank deposits) are marked so in
// the request table and named here by none. A payment taken is a new
// group whatever id the desk's copy carries: its deal's stock number is
// what places it.
class qevClsServerStoredRows {
public:
    enum class Kind {
        Transaction,
        AccountDeposit,
        JournalEntry,
        PaymentGroup,
        Repair,
        Comment,
        Alert,
        LaborEntry,
        CashedCheck,
        PendingCheck,
        Refund,
    };
    struct Row {
        Kind kind;
        qint64 id = 0;
    };

    // The stored rows the request names; a new record (id 0 or less)
    // names none, and a text that does not parse names none: the
    // request's own reading refuses it.
    static std::vector<Row> namedBy(const qevClsInternetMsg& request);
    // The stored rows a reply hands out beyond those the request named:
    // the check next to another.
    static std::vector<Row> handedOutBy(const qevClsInternetMsg& request,
                                        const qevClsInternetMsg& reply);
    // Whether the operation names stored rows by id.
    static bool namesRows(const QString& operation);
    // The locations the stored row stands at; none when no such row is
    // stored or it stands at no deal of any location.
    static QStringList locationsOf(const Row& row);
    // Whether every row stands at the location.
    static bool standAt(const std::vector<Row>& rows, const QString& location);
};
