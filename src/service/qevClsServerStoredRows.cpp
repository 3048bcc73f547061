#include "service/qevClsServerStoredRows.h"

#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsRefund.h"
#include "platform/DbConnection.h"
#include "records/qevClsAlert.h"
#include "records/qevClsComment.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsRepair.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"

#include <QHash>

namespace {

using Kind = qevClsServerStoredRows::Kind;
using Row = qevClsServerStoredRows::Row;

// How an argument names its row: by the id itself, or by the id inside
// the record text it carries.
enum class Carried {
    Id,
    Transaction,
    TransactionList,
    JournalEntry,
    Refund,
    AccountDeposit,
    PaymentGroup,
    Repair,
    Comment,
    Alert,
    LaborEntry,
    CashedCheck,
};

struct Naming {
    qint32 argument; // 1-based
    Carried carried;
    Kind kind;
};

// The requests that name stored rows, by operation.
const QHash<QString, QList<Naming>>& namings()
{
    static const QHash<QString, QList<Naming>> table{
        {QStringLiteral("loadCheck"), {{1, Carried::Id, Kind::Transaction}}},
        {QStringLiteral("LoadNextCheck"), {{3, Carried::Id, Kind::Transaction}}},
        {QStringLiteral("loadPrevCheck"), {{3, Carried::Id, Kind::Transaction}}},
        {QStringLiteral("addTransaction"), {{1, Carried::Transaction, Kind::Transaction}}},
        {QStringLiteral("voidTransaction"), {{1, Carried::Transaction, Kind::Transaction}}},
        {QStringLiteral("deleteTransaction"), {{1, Carried::Transaction, Kind::Transaction}}},
        {QStringLiteral("updateChecks"), {{1, Carried::TransactionList, Kind::Transaction}}},
        {QStringLiteral("loadJE"), {{1, Carried::Id, Kind::JournalEntry}}},
        {QStringLiteral("deleteJE"), {{1, Carried::Id, Kind::JournalEntry}}},
        {QStringLiteral("addJournalEntry"), {{1, Carried::JournalEntry, Kind::JournalEntry}}},
        {QStringLiteral("addRefund"), {{1, Carried::Refund, Kind::Refund}}},
        {QStringLiteral("deleteRefund"), {{1, Carried::Refund, Kind::Refund}}},
        {QStringLiteral("loadExistingDeposit"), {{1, Carried::Id, Kind::AccountDeposit}}},
        {QStringLiteral("addaccountDeposit"), {{1, Carried::AccountDeposit, Kind::AccountDeposit}}},
        {QStringLiteral("removeAccountDeposit"),
         {{1, Carried::AccountDeposit, Kind::AccountDeposit}}},
        {QStringLiteral("transferDeposit"), {{2, Carried::PaymentGroup, Kind::PaymentGroup}}},
        {QStringLiteral("removepayment"), {{2, Carried::Id, Kind::PaymentGroup}}},
        {QStringLiteral("addRepair"), {{1, Carried::Repair, Kind::Repair}}},
        {QStringLiteral("removeRepair"), {{1, Carried::Repair, Kind::Repair}}},
        {QStringLiteral("addComment"), {{2, Carried::Comment, Kind::Comment}}},
        {QStringLiteral("addComments"), {{2, Carried::Comment, Kind::Comment}}},
        {QStringLiteral("addAlert"), {{2, Carried::Alert, Kind::Alert}}},
        {QStringLiteral("addLabor"), {{1, Carried::LaborEntry, Kind::LaborEntry}}},
        {QStringLiteral("addCashedCheck"), {{1, Carried::CashedCheck, Kind::CashedCheck}}},
        {QStringLiteral("deletePendingCheck"), {{1, Carried::Id, Kind::PendingCheck}}},
    };
    return table;
}

void addRow(Kind kind, qint64 id, std::vector<Row>& rows)
{
    if (id > 0)
        rows.push_back({kind, id});
}

// The id inside a record's text.
template <typename Record, typename Id>
qint64 idIn(const QString& text, Id id)
{
    Record record;
    record.FromString(text);
    return id(record);
}

void readCarried(const Naming& naming, const QString& text, std::vector<Row>& rows)
{
    switch (naming.carried) {
    case Carried::Id:
        addRow(naming.kind, ValueText::toLong(text), rows);
        return;
    case Carried::Transaction:
        addRow(naming.kind, idIn<qevClsTransaction>(text, [](const auto& r) { return r.id; }),
               rows);
        return;
    case Carried::TransactionList: {
        qevClsTransactionList checks;
        checks.FromString(text);
        for (const auto& check : checks) {
            if (check)
                addRow(naming.kind, check->id, rows);
        }
        return;
    }
    case Carried::JournalEntry:
        addRow(naming.kind, idIn<qevClsJournalEntry>(text, [](const auto& r) { return r.id; }),
               rows);
        return;
    case Carried::Refund: {
        qevClsRefund refund;
        refund.FromString(text);
        addRow(naming.kind, refund.id, rows);
        // The register transaction it was paid out with.
        if (refund.Transaction)
            addRow(Kind::Transaction, refund.Transaction->id, rows);
        return;
    }
    case Carried::AccountDeposit: {
        qevClsAccountDeposit deposit;
        deposit.FromString(text);
        addRow(naming.kind, deposit.DepositNumber, rows);
        return;
    }
    case Carried::PaymentGroup: {
        qevClsPaymentGroup group;
        group.FromString(text);
        addRow(naming.kind, group.id, rows);
        return;
    }
    case Carried::Repair: {
        qevClsRepair bill;
        bill.FromString(text);
        addRow(naming.kind, bill.id, rows);
        return;
    }
    case Carried::Comment:
        addRow(naming.kind, idIn<qevClsComment>(text, [](const auto& r) { return r.commentID(); }),
               rows);
        return;
    case Carried::Alert:
        addRow(naming.kind, idIn<qevClsAlert>(text, [](const auto& r) { return r.AlertID(); }),
               rows);
        return;
    case Carried::LaborEntry: {
        qevClsLaborTrackingEntry entry;
        entry.FromString(text);
        addRow(naming.kind, entry.id, rows);
        return;
    }
    case Carried::CashedCheck: {
        qevClsCashedCheck check;
        check.FromString(text);
        addRow(naming.kind, check.id, rows);
        return;
    }
    }
}

// Where a row of the kind stands, as statements giving Location_ID
// values; each takes the row's id for every "?".
const QHash<Kind, QStringList>& locationStatements()
{
    static const QString ofStock =
        QStringLiteral("SELECT Location_ID FROM tblDeal WHERE Stock_Number IN (%1)");
    static const QString ofLines = QStringLiteral("SELECT stockNum FROM tblTransactionLines WHERE "
                                                  "transactionID = ?");
    static const QHash<Kind, QStringList> statements{
        {Kind::Transaction,
         {ofStock.arg(ofLines),
          QStringLiteral("SELECT locationID FROM tblCashedChecks WHERE transactionID = ?")}},
        {Kind::AccountDeposit,
         {QStringLiteral("SELECT Location_ID FROM tblDeposit WHERE Deposit_Number = ?")}},
        {Kind::JournalEntry,
         {QStringLiteral("SELECT Location_ID FROM tblDeal WHERE cogsjeid = ? OR depositjeid = ? "
                         "OR closedjenoteid = ? OR closedjearid = ?"),
          ofStock.arg(QStringLiteral("SELECT g.stocknum FROM tblPayment p JOIN tblPaymentGroup g "
                                     "ON g.id = p.paymentGroupID WHERE p.journalID = ?"))}},
        {Kind::PaymentGroup,
         {ofStock.arg(QStringLiteral("SELECT stocknum FROM tblPaymentGroup WHERE id = ?"))}},
        {Kind::Repair,
         {ofStock.arg(
             QStringLiteral("SELECT Stock_Number FROM tblRepairs WHERE Transaction_Number = ?"))}},
        {Kind::Comment,
         {ofStock.arg(QStringLiteral("SELECT Stock_Number FROM tblComments WHERE ID = ?"))}},
        {Kind::Alert,
         {ofStock.arg(QStringLiteral("SELECT Stock_Number FROM tblAlerts WHERE ID = ?"))}},
        {Kind::LaborEntry,
         {ofStock.arg(QStringLiteral("SELECT Stock_Number FROM tblLaborLog WHERE ID = ?"))}},
        {Kind::CashedCheck,
         {QStringLiteral("SELECT locationID FROM tblCashedChecks WHERE id = ?")}},
        {Kind::Refund,
         {ofStock.arg(QStringLiteral("SELECT l.stockNum FROM tblRefund r JOIN tblTransactionLines "
                                     "l ON l.transactionID = r.transactionID WHERE r.id = ?"))}},
    };
    return statements;
}

void addStockLocations(const std::vector<qint32>& stockNumbers, QStringList& locations)
{
    const auto db = Module1::getDatabase();
    for (const qint32 stock : stockNumbers) {
        const QVariant stands = db->scalar(
            QStringLiteral("SELECT Location_ID FROM tblDeal WHERE Stock_Number = ?"), {stock});
        if (!stands.isNull())
            locations.append(stands.toString().trimmed());
    }
}

// A pending check keeps its whole text: it stands where its lines' cars
// stand.
QStringList pendingCheckLocations(qint64 id)
{
    const QVariant text = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT \"check\" FROM tblPendingchecks WHERE id = ?"), {id});
    if (text.isNull())
        return {};
    qevClsTransaction check;
    check.FromString(text.toString());
    std::vector<qint32> stockNumbers;
    for (const auto& line : check.list()) {
        if (line)
            stockNumbers.push_back(line->stockNum());
    }
    QStringList locations;
    addStockLocations(stockNumbers, locations);
    return locations;
}

} // namespace

std::vector<Row> qevClsServerStoredRows::namedBy(const qevClsInternetMsg& request)
{
    std::vector<Row> rows;
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(request.Command());
    if (!row)
        return rows;
    const auto found = namings().constFind(row->operation);
    if (found == namings().cend())
        return rows;
    for (const Naming& naming : *found) {
        if (naming.argument > request.args.Count())
            continue;
        try {
            readCarried(naming, request.args.item(naming.argument).arg(), rows);
        } catch (const RaisedError&) {
            // A text that does not parse names no row; the request's own
            // reading refuses it with the argument named.
        }
    }
    return rows;
}

std::vector<Row> qevClsServerStoredRows::handedOutBy(const qevClsInternetMsg& request,
                                                     const qevClsInternetMsg& reply)
{
    std::vector<Row> rows;
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(request.Command());
    if (!row ||
        (row->operation != QStringLiteral("LoadNextCheck") &&
         row->operation != QStringLiteral("loadPrevCheck")) ||
        reply.args.Count() < 2 || reply.args.item(1).arg() != QStringLiteral("True"))
        return rows;
    try {
        readCarried({2, Carried::Transaction, Kind::Transaction}, reply.args.item(2).arg(), rows);
    } catch (const RaisedError&) {
        // The server's own text: it parses. Should it not, it hands out
        // no stored row the desk could change.
    }
    return rows;
}

bool qevClsServerStoredRows::namesRows(const QString& operation)
{
    return namings().contains(operation);
}

QStringList qevClsServerStoredRows::locationsOf(const Row& row)
{
    if (row.kind == Kind::PendingCheck)
        return pendingCheckLocations(row.id);
    QStringList locations;
    const auto db = Module1::getDatabase();
    for (const QString& statement : locationStatements().value(row.kind)) {
        const QVariantList ids(statement.count(QLatin1Char('?')), QVariant(row.id));
        for (const QVariantList& found : db->readRows(statement, ids)) {
            if (!found.isEmpty() && !found.at(0).isNull())
                locations.append(found.at(0).toString().trimmed());
        }
    }
    return locations;
}

bool qevClsServerStoredRows::standAt(const std::vector<Row>& rows, const QString& location)
{
    for (const Row& row : rows) {
        for (const QString& stands : locationsOf(row)) {
            if (stands != location.trimmed())
                return false;
        }
    }
    return true;
}
