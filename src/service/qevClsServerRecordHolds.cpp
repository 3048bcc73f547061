#include "service/qevClsServerRecordHolds.h"

#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"

#include <map>

namespace qevClsServerRecordHoldsParts {

const QString kInvestment = QStringLiteral("investment");
const QString kCheck = QStringLiteral("check");
const QString kJournalEntry = QStringLiteral("journal entry");
const QString kBankDeposit = QStringLiteral("bank deposit");
const QString kLastPayment = QStringLiteral("last payment");

// How a request names its record: by an id in an argument, or by the id
// of the record whose text an argument carries.
enum class Named { Id, InvestmentText, TransactionText, JournalEntryText };

struct Naming {
    const QString* kind;
    qint32 argument;
    Named how;
};

// The loads for change, by operation; the record of a check next to
// another is the one the reply carries.
const std::map<QString, Naming>& loads()
{
    static const std::map<QString, Naming> table{
        {QStringLiteral("loadInvestment"), {&kInvestment, 1, Named::Id}},
        {QStringLiteral("loadCheck"), {&kCheck, 1, Named::Id}},
        {QStringLiteral("LoadNextCheck"), {&kCheck, 2, Named::TransactionText}},
        {QStringLiteral("loadPrevCheck"), {&kCheck, 2, Named::TransactionText}},
        {QStringLiteral("loadJE"), {&kJournalEntry, 1, Named::Id}},
        {QStringLiteral("loadBankDeposit"), {&kBankDeposit, 1, Named::Id}},
        {QStringLiteral("loadLastPayment"), {&kLastPayment, 1, Named::Id}},
    };
    return table;
}

// The changes of a held record, by operation.
const std::map<QString, Naming>& changes()
{
    static const std::map<QString, Naming> table{
        {QStringLiteral("addInvestment"), {&kInvestment, 1, Named::InvestmentText}},
        {QStringLiteral("removeInvestment"), {&kInvestment, 1, Named::Id}},
        {QStringLiteral("addTransaction"), {&kCheck, 1, Named::TransactionText}},
        {QStringLiteral("voidTransaction"), {&kCheck, 1, Named::TransactionText}},
        {QStringLiteral("deleteTransaction"), {&kCheck, 1, Named::TransactionText}},
        {QStringLiteral("addJournalEntry"), {&kJournalEntry, 1, Named::JournalEntryText}},
        {QStringLiteral("deleteJE"), {&kJournalEntry, 1, Named::Id}},
        {QStringLiteral("removeBankDeposit"), {&kBankDeposit, 1, Named::Id}},
        {QStringLiteral("removepayment"), {&kLastPayment, 1, Named::Id}},
    };
    return table;
}

std::optional<qevClsServerRecordHolds::Record> recordOf(const Naming& naming, const QString& text)
{
    qint64 id = -1;
    switch (naming.how) {
    case Named::Id:
        id = ValueText::toLong(text);
        break;
    case Named::InvestmentText: {
        qevClsBuisnessInvestment investment;
        investment.FromString(text);
        id = investment.id;
        break;
    }
    case Named::TransactionText: {
        // A text that is no whole transaction names no record; the
        // request's own reading refuses it with the argument named, and a
        // reply the desk cannot read hands nothing out.
        try {
            qevClsTransaction transaction;
            transaction.FromString(text);
            id = transaction.id;
        } catch (const RaisedError&) {
            id = -1;
        }
        break;
    }
    case Named::JournalEntryText: {
        qevClsJournalEntry entry;
        entry.FromString(text);
        id = entry.id;
        break;
    }
    }
    // A new record (no id yet) is nobody's.
    if (id <= 0)
        return std::nullopt;
    return qevClsServerRecordHolds::Record{*naming.kind, id};
}

std::optional<qevClsServerRecordHolds::Record> named(const std::map<QString, Naming>& table,
                                                     const qevClsInternetMsg& msg)
{
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(msg.Command());
    if (!row)
        return std::nullopt;
    const auto found = table.find(row->operation);
    if (found == table.end() || found->second.argument > msg.args.Count())
        return std::nullopt;
    return recordOf(found->second, msg.args.item(found->second.argument).arg());
}

} // namespace qevClsServerRecordHoldsParts

const QString qevClsServerRecordHolds::kRefusal = QStringLiteral("Record is locked");

std::optional<qevClsServerRecordHolds::Record>
qevClsServerRecordHolds::loadedBy(const qevClsInternetMsg& request, const qevClsInternetMsg& reply)
{
    using namespace qevClsServerRecordHoldsParts;
    const qevClsRequestTable::Row* row = qevClsRequestTable::byCommand(request.Command());
    if (!row || !row->has(qevClsRequestTable::KeepsLock) || reply.args.Count() < 1 ||
        reply.args.item(1).arg() != QStringLiteral("True"))
        return std::nullopt;
    const auto found = loads().find(row->operation);
    if (found == loads().end())
        return std::nullopt;
    // The checks next to another come in the reply, after its verdict.
    const bool inReply = found->second.how == Named::TransactionText;
    return named(loads(), inReply ? reply : request);
}

std::optional<qevClsServerRecordHolds::Record>
qevClsServerRecordHolds::changedBy(const qevClsInternetMsg& request)
{
    return qevClsServerRecordHoldsParts::named(qevClsServerRecordHoldsParts::changes(), request);
}

void qevClsServerRecordHolds::hold(const Record& record, const QString& deskKey, qint32 session,
                                   qint64 nowMs)
{
    m_holds.removeIf([&](const auto& entry) { return entry.value().deskKey == deskKey; });
    // A desk that loads what another holds may look at it, not take it.
    if (!m_holds.contains(record.key()))
        m_holds.insert(record.key(), {deskKey, session, nowMs});
}

bool qevClsServerRecordHolds::heldByAnother(const Record& record, const QString& deskKey) const
{
    const auto found = m_holds.constFind(record.key());
    return found != m_holds.cend() && found->deskKey != deskKey;
}

void qevClsServerRecordHolds::release(const Record& record, const QString& deskKey)
{
    const auto found = m_holds.find(record.key());
    if (found != m_holds.end() && found->deskKey == deskKey)
        m_holds.erase(found);
}

void qevClsServerRecordHolds::releaseSession(qint32 session)
{
    m_holds.removeIf([&](const auto& entry) { return entry.value().session == session; });
}

void qevClsServerRecordHolds::expire(qint64 nowMs, qint64 idleMs)
{
    m_holds.removeIf([&](const auto& entry) { return nowMs - entry.value().sinceMs >= idleMs; });
}
