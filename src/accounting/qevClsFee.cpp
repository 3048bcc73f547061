#include "accounting/qevClsFee.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int maxFeeDescription = 50;
}

qevClsFee::qevClsFee() = default;
qevClsFee::~qevClsFee() = default;

const std::shared_ptr<qevClsJournalEntry>& qevClsFee::journalEntry() const
{
    if (!m_journalEntry)
        m_journalEntry = std::make_shared<qevClsJournalEntry>();
    return m_journalEntry;
}

void qevClsFee::setJournalEntry(std::shared_ptr<qevClsJournalEntry> entry)
{
    m_journalEntry = std::move(entry);
}

std::shared_ptr<qevClsAccount> qevClsFee::firstAccount(bool subtracted) const
{
    for (const auto& line : journalEntry()->list()->NewEnum())
        if (line->subtracted == subtracted)
            return line->account();
    return std::make_shared<qevClsAccount>();
}

std::shared_ptr<qevClsAccount> qevClsFee::toAccount() const
{
    return firstAccount(false);
}

std::shared_ptr<qevClsAccount> qevClsFee::fromAccount() const
{
    return firstAccount(true);
}

double qevClsFee::amount() const
{
    const auto first = journalEntry()->list()->item(1);
    return first ? first->amount : 0;
}

bool qevClsFee::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    auto fail = [&](const QString& message) {
        errmsgs.Add(message);
        valid = false;
    };
    if (description.size() > maxFeeDescription)
        fail(qevModMessages::tooLongMessage(u"Fee"_s, QString::number(maxFeeDescription)));
    if (description.isEmpty())
        fail(qevModMessages::missingMessage(u"Fee description"_s, QString()));
    if (toAccount()->id == -1)
        fail(qevModMessages::missingMessage(u"Account Fee to be added to"_s, QString()));
    if (fromAccount()->id == -1)
        fail(qevModMessages::missingMessage(u"Account Fee is from"_s, QString()));
    if (!(amount() > 0))
        fail(qevModMessages::greaterThanMessage(u"Fee"_s, u"0"_s));
    if (journalEntry()->tDate == EmptyDates::noDate())
        fail(qevModMessages::missingMessage(u"Fee date"_s, QString()));
    return valid;
}

bool qevClsFee::addToDB(qevClsErrorMsgs& errmsgs, bool remove)
{
    if (remove)
        return removeFromDB(errmsgs);
    const qint32 oldFeeId = id;
    const qint32 oldEntryId = journalEntry()->id;
    try {
        // Entry and row go together: a refused lock or a failure on the way
        // rolls both back, and the ids are claimed inside the same unit.
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        if (id != -1 && journalEntry()->id == -1) {
            const QVariant stored =
                db.scalar(u"SELECT journalID FROM tblFees WHERE ID = ?"_s, {id});
            if (!stored.isNull())
                journalEntry()->id = stored.toInt();
        }
        // The entry is written again under its own id with exactly its
        // present lines, so any number of edits leaves two lines.
        if (!journalEntry()->addToDB(errmsgs)) {
            journalEntry()->id = oldEntryId;
            return false;
        }
        const qint32 target = id == -1 ? qint32(NextId::of(db, u"tblFees"_s, u"ID"_s)) : id;
        if (db.scalar(u"SELECT COUNT(*) FROM tblFees WHERE ID = ?"_s, {target}).toLongLong() == 0)
            db.execute(u"INSERT INTO tblFees (ID) VALUES (?)"_s, {target});
        Recordset row(tx.connection(),
                      u"SELECT ID, description, journalID, Locked_By FROM tblFees WHERE ID = ?"_s,
                      {target});
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs)) {
            journalEntry()->id = oldEntryId;
            return false;
        }
        row.edit();
        row.setValue(u"description"_s, description);
        row.setValue(u"journalID"_s, journalEntry()->id);
        row.update();
        locker.unLockCurrentRecord(row, errmsgs, true);
        tx.commit();
        id = target;
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.message());
        id = oldFeeId;
        journalEntry()->id = oldEntryId;
        return false;
    }
}

bool qevClsFee::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    const qint32 oldEntryId = journalEntry()->id;
    try {
        TransactionScope tx;
        removeStored();
        tx.commit();
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.description());
        journalEntry()->id = oldEntryId;
        return false;
    }
}

void qevClsFee::removeStored()
{
    // A fee object that knows only its id finds its entry through the row.
    // Removal takes no lock.
    const auto db = TransactionScope::ambientConnection();
    if (journalEntry()->id == -1) {
        const QVariant stored = db->scalar(u"SELECT journalID FROM tblFees WHERE ID = ?"_s, {id});
        if (stored.isValid() && !stored.isNull())
            journalEntry()->id = stored.toInt();
    }
    // A failure of the entry's removal reaches the caller's handler, which
    // tells its description.
    if (journalEntry()->id != -1)
        journalEntry()->removeFromDB(-1);
    db->execute(u"DELETE FROM tblFees WHERE ID = ?"_s, {id});
}

void qevClsFee::updateQBID() const
{
    // Written here rather than through the entry, which keeps its failures
    // to itself: a failure reaches the posting that asked.
    TransactionScope tx;
    // Written as it is: an empty id is the empty text.
    const QString& qbid = journalEntry()->qbid;
    tx.connection()->execute(u"UPDATE tblJournalEntry SET qbid = ? WHERE id = ?"_s,
                             {qbid.isNull() ? u""_s : qbid, journalEntry()->id});
    tx.commit();
}

QDomElement qevClsFee::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(journalEntry()->ExportElement(u"journalEntry"_s));
    element.appendChild(newTextElement(u"description"_s, description));
    element.appendChild(newTextElement(u"ID"_s, ValueText::fromLong(id)));
    return element;
}

void qevClsFee::ImportElement(const QDomElement& element)
{
    journalEntry()->ImportElement(element.firstChildElement(u"journalEntry"_s));
    description = fuvModXml::nodeText(element, u"description"_s);
    id = ValueText::toLong(fuvModXml::nodeText(element, u"ID"_s));
}

QString qevClsFee::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsFee"_s));
}

void qevClsFee::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
