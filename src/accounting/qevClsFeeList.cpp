#include "accounting/qevClsFeeList.h"

#include "accounting/ListKey.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int feeColumnTwips = 3500;

// A position the list does not hold, and a key no fee has, reach the caller
// as the collection's errors.
[[noreturn]] void noSuchFeePosition()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s,
                      u"qevClsFeeList"_s);
}

[[noreturn]] void noSuchFeeKey()
{
    throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s,
                      u"qevClsFeeList"_s);
}
} // namespace

qevClsFeeList::qevClsFeeList() = default;
qevClsFeeList::~qevClsFeeList() = default;

qevClsFeeList::Item qevClsFeeList::addFee(const qevClsFee& fee)
{
    return Add(fee.id, fee.description, fee.journalEntry());
}

qevClsFeeList::Item qevClsFeeList::Add(qint32 id, const QString& description,
                                       std::shared_ptr<qevClsJournalEntry> entry)
{
    if (itemById(id))
        throw RaisedError(RaisedError::DuplicateKey,
                          u"This key is already associated with an element of this collection"_s,
                          u"qevClsFeeList"_s);
    auto fee = std::make_shared<qevClsFee>();
    fee->id = id;
    fee->description = description;
    fee->setJournalEntry(std::move(entry));
    m_items.append(fee);
    m_byId.insert(id, fee);
    return fee;
}

qevClsFeeList::Item qevClsFeeList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        noSuchFeePosition();
    return m_items.at(position - 1);
}

qevClsFeeList::Item qevClsFeeList::itemById(qint32 id) const
{
    return m_byId.value(id);
}

qevClsFeeList::Item qevClsFeeList::item(const QString& key) const
{
    const std::optional<qint32> id = ListKey::idOf(key);
    Item fee = id ? itemById(*id) : nullptr;
    if (!fee)
        noSuchFeeKey();
    return fee;
}

void qevClsFeeList::Remove(const QString& key)
{
    Remove(qint32(m_items.indexOf(item(key))) + 1);
}

void qevClsFeeList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        noSuchFeePosition();
    m_byId.remove(m_items.at(position - 1)->id);
    m_items.removeAt(position - 1);
}

void qevClsFeeList::fillList()
{
    QStringList terms;
    QVariantList values;
    if (!description.isEmpty()) {
        terms.append(u"f.description ILIKE ?"_s + LikePattern::escapeClause());
        values.append(LikePattern::startsWith(description));
    }
    if (acctid != -1) {
        terms.append(u"l.Accountid = ?"_s);
        values.append(acctid);
    }
    if (maxAmount != -1) {
        terms.append(u"l.amount <= ?"_s);
        values.append(maxAmount);
    }
    if (minAmount != -1) {
        terms.append(u"l.amount >= ?"_s);
        values.append(minAmount);
    }
    if (maxDate != EmptyDates::noDate()) {
        terms.append(u"je.date <= ?"_s);
        values.append(maxDate);
    }
    if (minDate != EmptyDates::noDate()) {
        terms.append(u"je.date >= ?"_s);
        values.append(minDate);
    }
    const QString where = terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
    // Emptied first: a read that fails leaves nothing of an earlier fill.
    Clear();
    // The rows of one fee must come together to be gathered into one fee;
    // the line order keeps the order the lines were written in.
    // Lower-case names throughout: every engine hands them back so, and a
    // column is then found by name at the first look.
    Recordset rows(Module1::getDatabase(),
                   u"SELECT f.ID AS feeid, f.description AS description, je.id AS journalid, "
                   u"l.amount AS feeamount, je.date AS feedate, a.ID AS accountid, "
                   u"a.Name AS accountname, a.AccountTypeID AS accounttypeid, je.qbid AS qbid, "
                   u"l.subtracted AS subtracted FROM tblFees f "
                   u"JOIN tblJournalEntry je ON je.id = f.journalID "
                   u"JOIN tblJournalEntryLines l ON l.journalid = je.id "
                   u"JOIN tblAccounts a ON a.ID = l.Accountid"_s +
                       where + u" ORDER BY je.id, l.id, f.ID"_s,
                   values, Recordset::Access::ReadForward);
    // The columns' positions, looked up once for the whole read.
    const int feeColumn = rows.fieldPosition(u"feeid"_s);
    const int entryColumn = rows.fieldPosition(u"journalid"_s);
    const int qbidColumn = rows.fieldPosition(u"qbid"_s);
    const int dateColumn = rows.fieldPosition(u"feedate"_s);
    const int descriptionColumn = rows.fieldPosition(u"description"_s);
    const int accountColumn = rows.fieldPosition(u"accountid"_s);
    const int accountNameColumn = rows.fieldPosition(u"accountname"_s);
    const int accountTypeColumn = rows.fieldPosition(u"accounttypeid"_s);
    const int amountColumn = rows.fieldPosition(u"feeamount"_s);
    const int subtractedColumn = rows.fieldPosition(u"subtracted"_s);
    auto text = [&rows](int column) {
        const QVariant value = rows.valueAt(column);
        return DbValue::isNull(value) ? QString() : DbValue::toText(value);
    };
    const auto whole = [&rows](int column) {
        return DbValue::toInt(rows.valueAt(column));
    };
    while (!rows.eof()) {
        auto entry = std::make_shared<qevClsJournalEntry>();
        entry->id = whole(entryColumn);
        entry->qbid = text(qbidColumn);
        entry->tDate = DbValue::toDate(rows.valueAt(dateColumn));
        const qint32 feeId = whole(feeColumn);
        const QString feeDescription = text(descriptionColumn);
        qint32 rowEntry = entry->id;
        while (rowEntry == entry->id) {
            // Two fee rows naming one entry would give each line twice; the
            // first fee takes the entry's lines once.
            if (whole(feeColumn) == feeId) {
                auto account = std::make_shared<qevClsAccount>();
                account->id = whole(accountColumn);
                account->acctName = text(accountNameColumn);
                const QVariant type = rows.valueAt(accountTypeColumn);
                if (!DbValue::isNull(type))
                    account->accountType()->accountType = DbValue::toInt(type);
                // A fee's lines name no customer or vendor: those objects
                // are made only when asked for.
                entry->list()->Add(-1, DbValue::toDouble(rows.valueAt(amountColumn)),
                                   DbValue::toBool(rows.valueAt(subtractedColumn)), account,
                                   nullptr, nullptr, QString());
            }
            rows.moveNext();
            rowEntry = rows.eof() ? -1 : whole(entryColumn);
        }
        if (!itemById(feeId))
            Add(feeId, feeDescription, entry);
    }
}

void qevClsFeeList::addToGrid(GridSink& grid) const
{
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(5);
    for (int column = 0; column < 5; ++column) {
        grid.setColumnWidth(column, feeColumnTwips);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    grid.setColumnWidth(0, 0);
    const QStringList headings{u"id"_s, u"Description"_s, u"Amount"_s, u"Date"_s, u"Account"_s};
    for (int column = 0; column < headings.size(); ++column)
        grid.setText(0, column, headings.at(column));
    int row = 1;
    for (const Item& fee : m_items) {
        const auto first = fee->journalEntry()->list()->item(1);
        grid.setText(row, 0, QString::number(fee->id));
        grid.setText(row, 1, fee->description);
        grid.setText(row, 2, ValueText::fromDouble(first ? first->amount : 0));
        grid.setText(row, 3, ValueText::fromDate(fee->journalEntry()->tDate));
        grid.setText(row, 4, first ? first->account()->acctName : QString());
        grid.setRowData(row, fee->id);
        ++row;
    }
}

void qevClsFeeList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsFee fee;
        fee.ImportElement(child);
        addFee(fee);
    }
}

QDomElement qevClsFeeList::ExportElements(const QString& listName, const QString& itemName) const
{
    return XmlListForm::listElement(listName, itemName, m_items);
}

QString qevClsFeeList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsFeeList"_s, u"qevClsFee"_s));
}

void qevClsFeeList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
