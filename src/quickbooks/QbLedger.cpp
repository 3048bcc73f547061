#include "quickbooks/QbLedger.h"

#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbRequestSet.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace QbLedgerText {

QString notFound()
{
    return u"A query request did not find a matching object in QuickBooks"_s;
}

QString nameInUse(const QString& name)
{
    return u"The name \"%1\" of the list element is already in use."_s.arg(name);
}

QString unknownId(const QString& id)
{
    return u"Object \"%1\" specified in the request cannot be found."_s.arg(id);
}

QString staleSequence(const QString& sequence)
{
    return u"The provided edit sequence \"%1\" is out-of-date."_s.arg(sequence);
}

QbResponse refusal(qint32 code, const QString& message)
{
    QbResponse response;
    response.statusCode = code;
    response.statusMessage = message;
    response.statusSeverity = code == 1 ? u"Info"_s : u"Error"_s;
    return response;
}

QbResponse success(const QbRecord& record)
{
    QbResponse response;
    response.statusMessage = u"Status OK"_s;
    response.statusSeverity = u"Info"_s;
    response.records.append(record);
    return response;
}

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Fields of a request that the record keeps: an empty value clears it.
void apply(QbRecord& record, const QMap<QString, QString>& fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (it.key() == QbField::editSequence || it.key() == QbField::listId)
            continue;
        if (it.value().isEmpty())
            record.fields.remove(it.key());
        else
            record.fields.insert(it.key(), it.value());
    }
}

bool inRange(const QString& name, const QbRequest& request)
{
    if (!request.fromName.isEmpty() && name.compare(request.fromName, Qt::CaseInsensitive) < 0)
        return false;
    return request.toName.isEmpty() || name.compare(request.toName, Qt::CaseInsensitive) <= 0;
}

bool selected(const QbRecord& record, const QbRequest& request)
{
    if (!request.listIds.isEmpty() && !request.listIds.contains(record.value(QbField::listId)))
        return false;
    if (!request.fullNames.isEmpty()) {
        bool any = false;
        for (const QString& name : request.fullNames)
            any = any || sameText(name, record.value(QbField::fullName));
        if (!any)
            return false;
    }
    return inRange(record.value(QbField::fullName), request);
}

QJsonObject fieldsToJson(const QMap<QString, QString>& fields)
{
    QJsonObject object;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// A transaction's lines are kept under this name beside its fields.
const QString kLines = u"lines"_s;

QJsonArray toJson(const QList<QbRecord>& list)
{
    QJsonArray array;
    for (const QbRecord& record : list) {
        QJsonObject object = fieldsToJson(record.fields);
        if (!record.lines.isEmpty()) {
            QJsonArray lines;
            for (const auto& line : record.lines)
                lines.append(fieldsToJson(line));
            object.insert(kLines, lines);
        }
        array.append(object);
    }
    return array;
}

QList<QbRecord> fromJson(const QJsonArray& array)
{
    QList<QbRecord> list;
    for (const QJsonValue& value : array) {
        QbRecord record;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.value().isArray()) {
                for (const QJsonValue& line : it.value().toArray()) {
                    QMap<QString, QString> fields;
                    const QJsonObject lineObject = line.toObject();
                    for (auto f = lineObject.begin(); f != lineObject.end(); ++f)
                        fields.insert(f.key(), f.value().toString());
                    record.lines.append(fields);
                }
                continue;
            }
            record.fields.insert(it.key(), it.value().toString());
        }
        list.append(record);
    }
    return list;
}

QString invalidReference(const QString& id)
{
    return u"Invalid reference to \"%1\" in the request."_s.arg(id);
}

QString openFailureText(const QString& path, const QString& why)
{
    return u"The QuickBooks ledger \"%1\" cannot be opened: %2 The file was left as it is; "
           u"restore it from a backup before working with QuickBooks."_s.arg(path, why);
}

// What a well-formed ledger file holds; the reason it is not one, or empty.
QString damageOf(const QJsonObject& root)
{
    const QJsonValue nextId = root.value(u"nextId"_s);
    if (!nextId.isDouble() || nextId.toInteger() < 1)
        return u"its next id is missing."_s;
    for (const QString& list : {u"customers"_s, u"otherNames"_s, u"vendors"_s, u"accounts"_s,
                                u"bills"_s, u"transactions"_s, u"items"_s}) {
        const QJsonValue value = root.value(list);
        if (value.isUndefined())
            continue;
        if (!value.isArray())
            return u"its list \"%1\" is damaged."_s.arg(list);
        for (const QJsonValue& record : value.toArray())
            if (!record.isObject())
                return u"its list \"%1\" is damaged."_s.arg(list);
    }
    return {};
}

} // namespace QbLedgerText

using namespace QbLedgerText;

QbLedger::QbLedger(const QString& filePath)
    : m_filePath(filePath), m_versions({u"1.0"_s, u"1.1"_s, u"2.0"_s, u"2.1"_s, u"3.0"_s})
{
    load();
}

QString QbLedger::companyFile() const
{
    return m_companyFile.isEmpty() ? m_filePath : m_companyFile;
}

void QbLedger::scriptStatus(QbRequest::Kind kind, qint32 code, const QString& message)
{
    m_statusScript[kind].append({code, message});
}

void QbLedger::scriptError(Call call, qint32 number, const QString& description)
{
    m_errorScript[call].append({number, description});
}

void QbLedger::raiseScripted(Call call)
{
    QList<RaisedScript>& script = m_errorScript[call];
    if (script.isEmpty())
        return;
    const RaisedScript raised = script.takeFirst();
    throw RaisedError(raised.number, raised.description, u"QuickBooks"_s);
}

void QbLedger::SentSets::append(const QbRequestSet& set)
{
    m_kept.append(set);
    if (m_kept.size() > kSetsKept) {
        m_kept.removeFirst();
        ++m_dropped;
    }
}

void QbLedger::requireOpen() const
{
    if (!m_openFailure.isEmpty())
        throw RaisedError(kCannotOpenFile, m_openFailure, u"QuickBooks"_s);
}

QString QbLedger::addItem(const QString& fullName)
{
    QbRecord item;
    item.fields.insert(QbField::name, fullName);
    item.fields.insert(QbField::fullName, fullName);
    const QString id = nextListId();
    item.fields.insert(QbField::listId, id);
    item.fields.insert(QbField::editSequence, nextEditSequence());
    appendRecord(m_items, item);
    save();
    return id;
}

bool QbLedger::holdsItem(const QString& fullName) const
{
    for (const QbRecord& item : m_items)
        if (sameText(item.value(QbField::fullName), fullName))
            return true;
    return false;
}

QList<QbResponse> QbLedger::process(const QbRequestSet& requests)
{
    requireOpen();
    raiseScripted(Call::Send);
    m_sent.append(requests);
    m_requestsSent += requests.count();
    QList<QbResponse> responses;
    bool changed = false;
    for (const QbRequest& request : requests.requests())
        responses.append(answer(request, changed));
    if (changed)
        save();
    return responses;
}

QbResponse QbLedger::answer(const QbRequest& request, bool& changed)
{
    QList<Scripted>& script = m_statusScript[request.kind];
    if (!script.isEmpty()) {
        const Scripted scripted = script.takeFirst();
        return refusal(scripted.code, scripted.message);
    }
    using Kind = QbRequest::Kind;
    QbResponse response;
    switch (request.kind) {
    case Kind::HostQuery: {
        QbRecord host;
        host.supportedVersions = m_versions;
        return success(host);
    }
    case Kind::CustomerQuery:
    case Kind::OtherNameQuery:
    case Kind::VendorQuery:
    case Kind::AccountQuery:
    case Kind::BillQuery:
    case Kind::TxnQuery:
    case Kind::InvoiceQuery:
    case Kind::ReceivePaymentQuery:
    case Kind::CheckQuery:
    case Kind::JournalEntryQuery:
        return query(request);
    case Kind::CustomerAdd:
    case Kind::OtherNameAdd:
    case Kind::VendorAdd:
        response = add(listOf(request.kind), request);
        break;
    case Kind::CustomerMod:
    case Kind::OtherNameMod:
    case Kind::VendorMod:
        response = modify(listOf(request.kind), request);
        break;
    case Kind::AccountAdd:
        response = addAccount(request);
        break;
    case Kind::ListDel:
        response = removeListItem(request);
        break;
    case Kind::TxnDel:
        response = removeTransaction(request);
        break;
    case Kind::InvoiceAdd:
    case Kind::JournalEntryAdd:
    case Kind::CheckAdd:
    case Kind::CreditCardChargeAdd:
    case Kind::DepositAdd:
    case Kind::ReceivePaymentAdd:
    case Kind::SalesReceiptAdd:
        response = addTransaction(request);
        break;
    case Kind::TxnVoid:
        response = voidTransaction(request);
        break;
    }
    changed = changed || response.statusCode == 0;
    return response;
}

QbResponse QbLedger::query(const QbRequest& request) const
{
    QbResponse response = success(QbRecord());
    response.records.clear();
    const QString type = queriedType(request.kind);
    if (type.isEmpty()) {
        for (const QbRecord& record : listOf(request.kind))
            if (selected(record, request))
                response.records.append(record);
    } else if (request.txnIds.isEmpty()) {
        for (const QbRecord& record : m_transactions)
            if (record.value(QbField::txnType) == type)
                response.records.append(described(record));
    } else {
        for (const QString& id : request.txnIds) {
            const qsizetype index = position(m_transactions, QbField::txnId, id);
            if (index >= 0 && m_transactions.at(index).value(QbField::txnType) == type)
                response.records.append(described(m_transactions.at(index)));
        }
    }
    return response.records.isEmpty() ? refusal(1, notFound()) : response;
}

QString QbLedger::queriedType(QbRequest::Kind kind)
{
    using Kind = QbRequest::Kind;
    switch (kind) {
    case Kind::InvoiceQuery:
        return u"13"_s;
    case Kind::ReceivePaymentQuery:
        return u"17"_s;
    case Kind::CheckQuery:
        return u"6"_s;
    case Kind::JournalEntryQuery:
        return u"15"_s;
    default:
        return {};
    }
}

QString QbLedger::fullNameOf(const QList<QbRecord>& list, const QString& listId) const
{
    const qsizetype index = position(list, QbField::listId, listId);
    return index < 0 ? QString() : list.at(index).value(QbField::fullName);
}

QbRecord QbLedger::described(const QbRecord& stored) const
{
    // What the package reports beside what it was sent: the names behind
    // the references, an invoice's subtotal and open balance, a check's
    // amount.
    QbRecord record = stored;
    if (record.has(QbField::customerListId))
        record.fields.insert(QbField::customerFullName,
                             fullNameOf(m_customers, record.value(QbField::customerListId)));
    if (record.has(QbField::accountListId))
        record.fields.insert(QbField::accountFullName,
                             fullNameOf(m_accounts, record.value(QbField::accountListId)));
    if (record.has(QbField::payeeListId)) {
        const QString payee = record.value(QbField::payeeListId);
        QString name = fullNameOf(m_customers, payee);
        if (name.isEmpty())
            name = fullNameOf(m_vendors, payee);
        if (name.isEmpty())
            name = fullNameOf(m_otherNames, payee);
        record.fields.insert(QbField::payeeFullName, name);
    }
    double total = 0;
    for (auto& line : record.lines) {
        if (line.contains(QbField::accountListId))
            line.insert(QbField::accountFullName,
                        fullNameOf(m_accounts, line.value(QbField::accountListId)));
        total += line.value(QbField::amount).toDouble() +
                 line.value(QbField::cost).toDouble() * line.value(QbField::quantity).toDouble();
    }
    const QString type = record.value(QbField::txnType);
    if (type == u"6"_s && !record.has(QbField::amount))
        record.fields.insert(QbField::amount, record.value(QbField::isVoid) == u"1"_s
                                                  ? u"0"_s
                                                  : QString::number(total, 'f', 2));
    if (type == u"13"_s) {
        if (!record.has(QbField::subtotal))
            record.fields.insert(QbField::subtotal, QString::number(total, 'f', 2));
        if (!record.has(QbField::balanceRemaining)) {
            double open = record.value(QbField::subtotal).toDouble();
            const QString id = record.value(QbField::txnId);
            for (const QbRecord& other : m_transactions)
                for (const auto& line : other.lines)
                    if (line.value(QbField::appliedTxnId) == id)
                        open -= line.value(QbField::amount).toDouble() +
                                line.value(QbField::discountAmount).toDouble() +
                                line.value(QbField::appliedAmount).toDouble();
            record.fields.insert(QbField::balanceRemaining, QString::number(open, 'f', 2));
        }
    }
    return record;
}

QbResponse QbLedger::add(QList<QbRecord>& list, const QbRequest& request)
{
    const QString name = request.fields.value(QbField::name);
    for (const QbRecord& record : list)
        if (sameText(record.value(QbField::name), name))
            return refusal(3100, nameInUse(name));
    QbRecord record;
    apply(record, request.fields);
    record.fields.insert(QbField::fullName, name);
    record.fields.insert(QbField::listId, nextListId());
    record.fields.insert(QbField::editSequence, nextEditSequence());
    appendRecord(list, record);
    return success(record);
}

QbResponse QbLedger::modify(QList<QbRecord>& list, const QbRequest& request)
{
    const QString id = request.fields.value(QbField::listId);
    const qsizetype index = position(list, QbField::listId, id);
    if (index < 0)
        return refusal(3120, unknownId(id));
    QbRecord& record = list[index];
    const QString sequence = request.fields.value(QbField::editSequence);
    if (sequence != record.value(QbField::editSequence)) {
        QbResponse stale = refusal(3200, staleSequence(sequence));
        stale.records.append(record);
        return stale;
    }
    const QString name = request.fields.value(QbField::name, record.value(QbField::name));
    for (const QbRecord& other : list)
        if (other.value(QbField::listId) != id && sameText(other.value(QbField::name), name))
            return refusal(3100, nameInUse(name));
    apply(record, request.fields);
    record.fields.insert(QbField::fullName, record.value(QbField::name));
    record.fields.insert(QbField::editSequence, nextEditSequence());
    return success(record);
}

QbResponse QbLedger::addAccount(const QbRequest& request)
{
    if (request.fields.value(QbField::name).trimmed().isEmpty())
        return refusal(kMissingElement, u"There is a missing element: \"Name\"."_s);
    const QString parentId = request.fields.value(QbField::parentListId);
    QString parentName;
    if (!parentId.isEmpty()) {
        const qsizetype parent = position(m_accounts, QbField::listId, parentId);
        if (parent < 0)
            return refusal(3140, unknownId(parentId));
        parentName = m_accounts.at(parent).value(QbField::fullName) + u':';
    }
    const QString fullName = parentName + request.fields.value(QbField::name);
    for (const QbRecord& record : m_accounts)
        if (sameText(record.value(QbField::fullName), fullName))
            return refusal(3100, nameInUse(fullName));
    QbRecord record;
    apply(record, request.fields);
    record.fields.insert(QbField::fullName, fullName);
    record.fields.insert(QbField::listId, nextListId());
    record.fields.insert(QbField::editSequence, nextEditSequence());
    appendRecord(m_accounts, record);
    return success(record);
}

QbResponse QbLedger::removeListItem(const QbRequest& request)
{
    const QString id = request.fields.value(QbField::listId);
    const qsizetype index = position(m_customers, QbField::listId, id);
    if (request.fields.value(QbField::listType) != u"4"_s || index < 0)
        return refusal(3120, unknownId(id));
    if (customerHasTransactions(id))
        return refusal(kCannotDelete,
                       u"There was an error when deleting the customer \"%1\": it has been used "
                       u"in a transaction."_s.arg(m_customers.at(index).value(QbField::fullName)));
    removeRecord(m_customers, index);
    return success(QbRecord());
}

QbResponse QbLedger::removeTransaction(const QbRequest& request)
{
    // The package's number for a bill is 1; the posted transactions carry
    // their own type number and are deleted only under it.
    const QString id = request.fields.value(QbField::txnId);
    const QString type = request.fields.value(QbField::txnType);
    if (type == u"1"_s) {
        const qsizetype index = position(m_bills, QbField::txnId, id);
        if (index < 0)
            return refusal(3120, unknownId(id));
        removeRecord(m_bills, index);
        return success(QbRecord());
    }
    const qsizetype index = position(m_transactions, QbField::txnId, id);
    if (id.isEmpty() || index < 0 || m_transactions.at(index).value(QbField::txnType) != type)
        return refusal(3120, unknownId(id));
    removeRecord(m_transactions, index);
    return success(QbRecord());
}

QbResponse QbLedger::addTransaction(const QbRequest& request)
{
    using Kind = QbRequest::Kind;
    struct Posted {
        Kind kind;
        const char16_t* txnType;
        QString objectType;
    };
    const Posted kinds[] = {
        {Kind::InvoiceAdd, u"13", kInvoiceObjectType},
        {Kind::JournalEntryAdd, u"15", kJournalObjectType},
        {Kind::CheckAdd, u"6", kCheckObjectType},
        {Kind::CreditCardChargeAdd, u"7", kChargeObjectType},
        {Kind::DepositAdd, u"10", kDepositObjectType},
        {Kind::ReceivePaymentAdd, u"17", kPaymentObjectType},
        {Kind::SalesReceiptAdd, u"19", kSalesReceiptObjectType},
    };
    const Posted* posted = &kinds[0];
    for (const Posted& entry : kinds)
        if (entry.kind == request.kind)
            posted = &entry;
    // Every reference must name a record the package holds, as the package
    // itself insists.
    QStringList customers;
    QStringList entities;
    QStringList accounts;
    if (request.fields.contains(QbField::customerListId))
        customers.append(request.fields.value(QbField::customerListId));
    if (request.fields.contains(QbField::accountListId))
        accounts.append(request.fields.value(QbField::accountListId));
    if (request.fields.contains(QbField::payeeListId))
        entities.append(request.fields.value(QbField::payeeListId));
    QStringList transactions;
    for (const auto& line : request.lines) {
        if (line.contains(QbField::accountListId))
            accounts.append(line.value(QbField::accountListId));
        if (line.contains(QbField::entityListId))
            entities.append(line.value(QbField::entityListId));
        for (const QString& field :
             {QbField::appliedTxnId, QbField::creditTxnId, QbField::paymentTxnId})
            if (line.contains(field))
                transactions.append(line.value(field));
    }
    for (const QString& id : std::as_const(transactions))
        if (position(m_transactions, QbField::txnId, id) < 0)
            return refusal(3120, unknownId(id));
    for (const QString& id : std::as_const(customers))
        if (position(m_customers, QbField::listId, id) < 0)
            return refusal(3140, invalidReference(id));
    for (const QString& id : std::as_const(entities))
        if (!holdsEntity(id))
            return refusal(3140, invalidReference(id));
    for (const QString& id : std::as_const(accounts))
        if (position(m_accounts, QbField::listId, id) < 0)
            return refusal(3140, invalidReference(id));
    if (const QbResponse lines = checkLines(request); lines.statusCode != 0)
        return lines;
    QbRecord record;
    apply(record, request.fields);
    record.lines = request.lines;
    record.fields.insert(QbField::txnNumber, QString::number(m_nextId));
    record.fields.insert(QbField::txnId, nextListId());
    record.fields.insert(QbField::txnType, QString::fromUtf16(posted->txnType));
    record.fields.insert(QbField::objectType, posted->objectType);
    record.fields.insert(QbField::editSequence, nextEditSequence());
    appendRecord(m_transactions, record);
    return success(record);
}

bool QbLedger::customerHasTransactions(const QString& listId) const
{
    for (const QbRecord& record : m_transactions) {
        if (record.value(QbField::customerListId) == listId ||
            record.value(QbField::payeeListId) == listId)
            return true;
        for (const auto& line : record.lines)
            if (line.value(QbField::entityListId) == listId ||
                line.value(QbField::customerListId) == listId)
                return true;
    }
    return false;
}

QbResponse QbLedger::checkLines(const QbRequest& request) const
{
    using Kind = QbRequest::Kind;
    if (request.kind == Kind::InvoiceAdd) {
        for (const auto& line : request.lines) {
            const QString item = line.value(QbField::itemFullName);
            if (line.contains(QbField::itemFullName) && !holdsItem(item))
                return refusal(kInvalidReference,
                               u"There is an invalid reference to QuickBooks Item \"%1\" in the "
                               u"Invoice line."_s.arg(item));
        }
    }
    if (request.kind == Kind::JournalEntryAdd) {
        double debits = 0;
        double credits = 0;
        for (const auto& line : request.lines) {
            const double amount = line.value(QbField::amount).toDouble();
            if (line.value(QbField::lineKind) == u"credit"_s)
                credits += amount;
            else
                debits += amount;
        }
        if (fuvModMath::roundTo(debits, 2) != fuvModMath::roundTo(credits, 2))
            return refusal(kErrorSaving, u"There was an error when saving a General Journals "
                                         u"transaction. QuickBooks error message: Transaction "
                                         u"not in balance."_s);
    }
    return success(QbRecord());
}

bool QbLedger::holdsEntity(const QString& listId) const
{
    return position(m_customers, QbField::listId, listId) >= 0 ||
           position(m_vendors, QbField::listId, listId) >= 0 ||
           position(m_otherNames, QbField::listId, listId) >= 0;
}

QbResponse QbLedger::voidTransaction(const QbRequest& request)
{
    // The void request numbers a check 5 and a card charge 6; the posted
    // transactions carry the delete numbers 6 and 7.
    const QString id = request.fields.value(QbField::txnId);
    const QString voidType = request.fields.value(QbField::txnType);
    const QString type = voidType == u"5"_s ? u"6"_s : voidType == u"6"_s ? u"7"_s : QString();
    const qsizetype index = position(m_transactions, QbField::txnId, id);
    if (id.isEmpty() || index < 0 || m_transactions.at(index).value(QbField::txnType) != type)
        return refusal(3120, unknownId(id));
    QbRecord& record = m_transactions[index];
    record.fields.insert(QbField::isVoid, u"1"_s);
    for (auto& line : record.lines)
        if (line.contains(QbField::amount))
            line.insert(QbField::amount, u"0.00"_s);
    record.fields.insert(QbField::editSequence, nextEditSequence());
    return success(record);
}

bool QbLedger::isTransaction(QbRequest::Kind kind)
{
    return kind == QbRequest::Kind::BillQuery || kind == QbRequest::Kind::TxnQuery;
}

QList<QbRecord>& QbLedger::listOf(QbRequest::Kind kind)
{
    return const_cast<QList<QbRecord>&>(std::as_const(*this).listOf(kind));
}

const QList<QbRecord>& QbLedger::listOf(QbRequest::Kind kind) const
{
    using Kind = QbRequest::Kind;
    switch (kind) {
    case Kind::CustomerQuery:
    case Kind::CustomerAdd:
    case Kind::CustomerMod:
        return m_customers;
    case Kind::OtherNameQuery:
    case Kind::OtherNameAdd:
    case Kind::OtherNameMod:
        return m_otherNames;
    case Kind::VendorQuery:
    case Kind::VendorAdd:
    case Kind::VendorMod:
        return m_vendors;
    case Kind::AccountQuery:
    case Kind::AccountAdd:
        return m_accounts;
    case Kind::InvoiceAdd:
    case Kind::JournalEntryAdd:
    case Kind::CheckAdd:
    case Kind::CreditCardChargeAdd:
    case Kind::DepositAdd:
    case Kind::ReceivePaymentAdd:
    case Kind::SalesReceiptAdd:
    case Kind::TxnVoid:
    case Kind::TxnQuery:
    case Kind::InvoiceQuery:
    case Kind::ReceivePaymentQuery:
    case Kind::CheckQuery:
    case Kind::JournalEntryQuery:
        return m_transactions;
    default:
        return m_bills;
    }
}

QList<QbRecord> QbLedger::records(QbRequest::Kind queryKind) const
{
    return listOf(queryKind);
}

std::optional<QbRecord> QbLedger::find(QbRequest::Kind queryKind, const QString& listId) const
{
    const QList<QbRecord>& list = listOf(queryKind);
    const QString field = isTransaction(queryKind) ? QbField::txnId : QbField::listId;
    const qsizetype index = position(list, field, listId);
    return index < 0 ? std::nullopt : std::optional<QbRecord>(list.at(index));
}

bool QbLedger::change(QbRequest::Kind queryKind, const QString& listId,
                      const QMap<QString, QString>& fields)
{
    QList<QbRecord>& list = listOf(queryKind);
    const qsizetype index = position(list, QbField::listId, listId);
    if (index < 0)
        return false;
    apply(list[index], fields);
    list[index].fields.insert(QbField::editSequence, nextEditSequence());
    save();
    return true;
}

bool QbLedger::remove(QbRequest::Kind queryKind, const QString& listId)
{
    QList<QbRecord>& list = listOf(queryKind);
    const QString field = isTransaction(queryKind) ? QbField::txnId : QbField::listId;
    const qsizetype index = position(list, field, listId);
    if (index < 0)
        return false;
    removeRecord(list, index);
    save();
    return true;
}

QString QbLedger::insert(QbRequest::Kind queryKind, const QMap<QString, QString>& fields,
                         const QList<QMap<QString, QString>>& lines)
{
    QbRecord record;
    apply(record, fields);
    record.lines = lines;
    if (isTransaction(queryKind) && !record.has(QbField::txnNumber))
        record.fields.insert(QbField::txnNumber, QString::number(m_nextId));
    const QString id = nextListId();
    if (isTransaction(queryKind)) {
        record.fields.insert(QbField::txnId, id);
    } else {
        record.fields.insert(QbField::listId, id);
        if (!record.has(QbField::fullName))
            record.fields.insert(QbField::fullName, record.value(QbField::name));
    }
    record.fields.insert(QbField::editSequence, nextEditSequence());
    appendRecord(listOf(queryKind), record);
    save();
    return id;
}

QString QbLedger::nextListId()
{
    return u"%1-1071500000"_s.arg(m_nextId++, 8, 16, QLatin1Char('0')).toUpper();
}

QString QbLedger::nextEditSequence()
{
    return QString::number(1071500000 + m_nextId++);
}

void QbLedger::load()
{
    if (m_filePath.isEmpty())
        return;
    QFile file(m_filePath);
    if (!file.exists())
        return; // a new company: the first change writes the file
    // Anything short of a whole ledger is refused, never taken for an empty
    // company whose next change would write over the dealer's books.
    if (!file.open(QIODevice::ReadOnly)) {
        m_openFailure =
            openFailureText(m_filePath, u"it cannot be read (%1)."_s.arg(file.errorString()));
        return;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        m_openFailure = openFailureText(m_filePath, u"it is damaged."_s);
        return;
    }
    const QJsonObject root = document.object();
    if (const QString damage = damageOf(root); !damage.isEmpty()) {
        m_openFailure = openFailureText(m_filePath, damage);
        return;
    }
    m_positions.clear();
    m_nextId = qMax<qint64>(1, root.value(u"nextId"_s).toInteger());
    m_customers = fromJson(root.value(u"customers"_s).toArray());
    m_otherNames = fromJson(root.value(u"otherNames"_s).toArray());
    m_vendors = fromJson(root.value(u"vendors"_s).toArray());
    m_accounts = fromJson(root.value(u"accounts"_s).toArray());
    m_bills = fromJson(root.value(u"bills"_s).toArray());
    m_transactions = fromJson(root.value(u"transactions"_s).toArray());
    m_items = fromJson(root.value(u"items"_s).toArray());
}

void QbLedger::save() const
{
    if (m_filePath.isEmpty())
        return;
    requireOpen();
    QJsonObject root;
    root.insert(u"nextId"_s, m_nextId);
    root.insert(u"customers"_s, toJson(m_customers));
    root.insert(u"otherNames"_s, toJson(m_otherNames));
    root.insert(u"vendors"_s, toJson(m_vendors));
    root.insert(u"accounts"_s, toJson(m_accounts));
    root.insert(u"bills"_s, toJson(m_bills));
    root.insert(u"transactions"_s, toJson(m_transactions));
    root.insert(u"items"_s, toJson(m_items));
    // Written beside the ledger and renamed over it: the old ledger stays
    // whole until the new one is complete on disk.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw RaisedError(75, u"The QuickBooks ledger could not be written: "_s + m_filePath);
    file.write(QJsonDocument(root).toJson());
    if (!file.commit())
        throw RaisedError(75, u"The QuickBooks ledger could not be written: "_s + m_filePath);
}

qsizetype QbLedger::position(const QList<QbRecord>& list, const QString& field,
                             const QString& id) const
{
    // Ids are looked up on every reference a request makes; a ledger of a
    // few thousand transactions must not be walked each time.
    const PositionKey key{&list, field};
    auto found = m_positions.find(key);
    if (found == m_positions.end()) {
        QHash<QString, qsizetype> positions;
        // The first record of an id is the one found, as a walk would.
        for (qsizetype i = list.size() - 1; i >= 0; --i)
            positions.insert(list.at(i).value(field), i);
        found = m_positions.insert(key, positions);
    }
    return found->value(id, -1);
}

void QbLedger::appendRecord(QList<QbRecord>& list, const QbRecord& record)
{
    list.append(record);
    for (auto it = m_positions.begin(); it != m_positions.end(); ++it) {
        if (it.key().first != &list)
            continue;
        const QString id = record.value(it.key().second);
        if (!it->contains(id))
            it->insert(id, list.size() - 1);
    }
}

void QbLedger::removeRecord(QList<QbRecord>& list, qsizetype index)
{
    list.removeAt(index);
    m_positions.clear();
}
