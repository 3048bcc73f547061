#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

class qevClsErrorMsgs;

// Stores a deal's amounts by charge code in one of the two tables that hold
// one row per stock number and code (the itemized and the deferred charges):
// an amount above zero is written; a stored deferred amount is replaced by a
// changed one, a stored itemized row is left as it is. An amount of zero or
// below is not stored and leaves its row as it was. All codes in one
// transaction, so a refused or failed save stores nothing.
class ContractChargeRows {
public:
    // The two tables; their names are the only ones the statements are built with.
    enum class Kind { Itemized, Deferred };

    // The deal's stored (code, amount) pairs in the order they were written.
    static QList<std::pair<qint32, double>> load(Kind kind, qint32 stockNumber);
    // newRowValues are written only into rows this save adds.
    static bool store(Kind kind, qint32 stockNumber,
                      const QList<std::pair<qint32, double>>& amounts,
                      const QVariantMap& newRowValues, qevClsErrorMsgs& errors);
    // Runs work (rows stored with storeRow) as one transaction: work's false
    // or a failure of the database stores nothing, the latter with the
    // table's message.
    static bool inOneUnit(Kind kind, const std::function<bool()>& work, qevClsErrorMsgs& errors);
    // Stores one code's amount (see the class); newRowValues only into a row
    // it adds.
    static bool storeRow(Kind kind, qint32 stockNumber, qint32 code, double amount,
                         const QVariantMap& newRowValues, qevClsErrorMsgs& errors);

private:
    struct Table {
        QString name;
        QString codeColumn;
        QString amountColumn;
        QString openMessage;         // when the table or its next id cannot be read
        QString duplicateKeyMessage; // when another workstation took the id
        QString badDataMessage;      // any other failure of the database
        bool replacesStoredAmount;   // a code's stored row takes the new amount
    };
    static const Table& tableOf(Kind kind);
};
