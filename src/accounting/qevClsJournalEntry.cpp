#include "accounting/qevClsJournalEntry.h"

#include "accounting/NullableValue.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntryCheck.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

qevClsJournalEntry::qevClsJournalEntry() = default;
qevClsJournalEntry::~qevClsJournalEntry() = default;

const std::shared_ptr<qevClsJournalEntryLineList>& qevClsJournalEntry::list() const
{
    if (!m_list)
        m_list = std::make_shared<qevClsJournalEntryLineList>();
    return m_list;
}

void qevClsJournalEntry::setList(std::shared_ptr<qevClsJournalEntryLineList> lines)
{
    m_list = std::move(lines);
}

double qevClsJournalEntry::amtAdded() const
{
    double sum = 0;
    for (const auto& line : list()->NewEnum())
        if (!line->subtracted)
            sum += line->amount;
    return sum;
}

double qevClsJournalEntry::amtSubtracted() const
{
    double sum = 0;
    for (const auto& line : list()->NewEnum())
        if (line->subtracted)
            sum += line->amount;
    return sum;
}

double qevClsJournalEntry::AmountForAccount(qint32 accountId) const
{
    double sum = 0;
    for (const auto& line : list()->NewEnum())
        if (line->account()->id == accountId)
            sum += line->subtracted ? -line->amount : line->amount;
    return sum;
}

double qevClsJournalEntry::acctTotal(qint32 acctid) const
{
    return AmountForAccount(acctid);
}

bool qevClsJournalEntry::hasAcct(qint32 acctid) const
{
    for (const auto& line : list()->NewEnum())
        if (line->account()->id == acctid)
            return true;
    return false;
}

QString qevClsJournalEntry::getOtherAccount(qint32 accountId, bool subtracted) const
{
    int count = 0;
    QString name;
    for (const auto& line : list()->NewEnum()) {
        if (line->subtracted != subtracted && line->account()->id != accountId) {
            ++count;
            name = line->account()->acctName;
        }
    }
    return count == 1 ? name : u"-SPLIT-"_s;
}

void qevClsJournalEntry::copy(const qevClsJournalEntry& newje)
{
    groupID = newje.groupID;
    id = newje.id;
    qbid = newje.qbid;
    reOpen = newje.reOpen;
    tDate = newje.tDate;
    toClose = newje.toClose;
    internal = newje.internal;
    list()->copy(*newje.list());
}

bool qevClsJournalEntry::verifyLines(qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    qint32 position = 0;
    for (const auto& line : list()->NewEnum()) {
        ++position;
        if (!std::isfinite(line->amount)) {
            errmsgs.Add(u"The amount of line "_s + QString::number(position) +
                        u" is not a number."_s);
            valid = false;
        }
    }
    if (!valid)
        return false;
    // Debits and credits further apart than the journal window lets through
    // would stop the books balancing the moment the entry is stored.
    if (!qevClsJournalEntryCheck::balances(*this)) {
        errmsgs.Add(u"The journal entry does not balance: debits "_s +
                    ValueText::fromDouble(fuvModMath::roundTo(amtAdded(), 2)) + u", credits "_s +
                    ValueText::fromDouble(fuvModMath::roundTo(amtSubtracted(), 2)) + u"."_s);
        return false;
    }
    return true;
}

bool qevClsJournalEntry::addToDB(qevClsErrorMsgs& errmsgs)
{
    if (!verifyLines(errmsgs))
        return false;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        qint32 position = 0;
        for (const auto& line : list()->NewEnum()) {
            ++position;
            const qint32 accountId = line->account()->id;
            if (db.scalar(u"SELECT COUNT(*) FROM tblAccounts WHERE ID = ?"_s, {accountId})
                    .toLongLong() == 0) {
                errmsgs.Add(u"Line "_s + QString::number(position) +
                            u" names an account that does not exist (id "_s +
                            QString::number(accountId) + u")."_s);
                return false;
            }
        }
        const qint32 target = id == -1 ? qint32(NextId::of(db, u"tblJournalEntry"_s, u"id"_s)) : id;
        if (db.scalar(u"SELECT COUNT(*) FROM tblJournalEntry WHERE id = ?"_s, {target})
                .toLongLong() == 0)
            db.execute(u"INSERT INTO tblJournalEntry (id) VALUES (?)"_s, {target});
        Recordset row(tx.connection(), u"SELECT * FROM tblJournalEntry WHERE id = ?"_s, {target});
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs))
            return false;
        row.edit();
        row.setValue(u"date"_s, tDate);
        row.setValue(u"internal"_s, internal);
        if (groupID != -1)
            row.setValue(u"groupid"_s, groupID);
        row.update();
        locker.unLockCurrentRecord(row, errmsgs, true);

        // An entry stored again carries exactly its present lines.
        db.execute(u"DELETE FROM tblJournalEntryLines WHERE journalid = ?"_s, {target});
        qint32 nextLine = qint32(NextId::of(db, u"tblJournalEntryLines"_s, u"id"_s));
        QList<qint32> lineIds;
        for (const auto& line : list()->NewEnum()) {
            const qint32 custId = line->cust()->id();
            const qint32 vendId = line->vend()->companyid;
            db.execute(u"INSERT INTO tblJournalEntryLines (id, amount, Accountid, subtracted, "
                       u"journalid, custid, vendID) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                       {nextLine, line->amount, line->account()->id, line->subtracted, target,
                        NullableValue::id(custId), NullableValue::id(vendId)});
            lineIds.append(nextLine++);
        }
        tx.commit();
        id = target;
        for (qsizetype i = 0; i < lineIds.size(); ++i)
            list()->NewEnum().at(i)->id = lineIds.at(i);
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.message());
        return false;
    }
}

bool qevClsJournalEntry::removeFromDB(qint32 tid)
{
    if (tid != -1)
        id = tid;
    // A failure of the engine reaches the caller, which tells it in its own
    // error list; nothing was removed then.
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    const QVariant stored = db.scalar(u"SELECT qbid FROM tblJournalEntry WHERE id = ?"_s, {id});
    db.execute(u"DELETE FROM tblJournalEntryLines WHERE journalid = ?"_s, {id});
    db.execute(u"DELETE FROM tblJournalEntry WHERE id = ?"_s, {id});
    tx.commit();
    if (!stored.isNull())
        qbid = stored.toString();
    return true;
}

bool qevClsJournalEntry::updateQBID()
{
    try {
        TransactionScope tx;
        tx.connection()->execute(u"UPDATE tblJournalEntry SET qbid = ? WHERE id = ?"_s,
                                 {NullableValue::text(qbid), id});
        tx.commit();
        return true;
    } catch (const DbException&) {
        return false; // reported to the caller as the result
    }
}

void qevClsJournalEntry::fromID(qint32 tid)
{
    if (tid != -1)
        id = tid;
    if (id == -1)
        return;
    qevClsJournalEntryList entries;
    entries.id = id;
    entries.fillList();
    if (entries.Count() != 1)
        return;
    const auto found = entries.item(1);
    groupID = found->groupID;
    id = found->id;
    qbid = found->qbid;
    tDate = found->tDate;
    internal = found->internal;
    list()->Clear();
    for (const auto& line : found->list()->NewEnum())
        list()->AddItem(*line);
}

QDomElement qevClsJournalEntry::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(
        list()->ExportElements(u"qevClsJournalEntryLineList"_s, u"qevClsJournalEntryLine"_s));
    element.appendChild(newTextElement(u"date"_s, ValueText::fromDate(tDate)));
    element.appendChild(newTextElement(u"ID"_s, ValueText::fromLong(id)));
    element.appendChild(newTextElement(u"qbid"_s, qbid));
    element.appendChild(newTextElement(u"groupID"_s, ValueText::fromLong(groupID)));
    element.appendChild(newTextElement(u"toClose"_s, ValueText::fromBool(toClose)));
    element.appendChild(newTextElement(u"reOpen"_s, ValueText::fromBool(reOpen)));
    element.appendChild(newTextElement(u"internal"_s, ValueText::fromBool(internal)));
    return element;
}

void qevClsJournalEntry::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    list()->ImportElements(element.firstChildElement(u"qevClsJournalEntryLineList"_s));
    // A missing date reads as "0", day 0; an empty one is no date.
    const QString date = nodeText(element, u"date"_s);
    tDate = date.isEmpty() ? EmptyDates::noDate() : ValueText::toDate(date);
    id = ValueText::toLong(nodeText(element, u"ID"_s));
    qbid = nodeText(element, u"qbid"_s);
    groupID = ValueText::toLong(nodeText(element, u"groupID"_s));
    toClose = ValueText::toBool(nodeText(element, u"toClose"_s));
    reOpen = ValueText::toBool(nodeText(element, u"reOpen"_s));
    internal = ValueText::toBool(nodeText(element, u"internal"_s));
}

QString qevClsJournalEntry::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsJournalEntry"_s));
}

void qevClsJournalEntry::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
