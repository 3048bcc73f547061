#include "deal/qevClsMiscRecords.h"

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsArray.h"
#include "common/qevClsLongList.h"
#include "platform/GridSink.h"

#include <QDomElement>
#include <QDomNodeList>
#include <cmath>
#include <unordered_set>

using namespace Qt::Literals::StringLiterals;

namespace qevClsMiscRecordsSearch {

// An amount in whole cents after the program's rounding to two decimals.
// Rounding a sum of whole cents plus an amount equals whole cents plus the
// rounded amount (halves always go up), so the search can add cents.
qint64 cents(double amount)
{
    return qint64(std::llround(fuvModMath::roundTo(amount, 2) * 100));
}

} // namespace qevClsMiscRecordsSearch

bool qevClsMiscRecords::isPaid(qint32 id) const
{
    for (const Item& row : m_items.items()) {
        if (row->id == id && row->amount > 0)
            return true;
    }
    return false;
}

double qevClsMiscRecords::TotalDue(qint32 id) const
{
    for (const Item& row : m_items.items()) {
        if (row->id == id && row->amount < 0)
            return -row->amount;
    }
    return 0;
}

void qevClsMiscRecords::Clear()
{
    m_items.clear();
}

QDate qevClsMiscRecords::getFirstDueDate() const
{
    QDate first = EmptyDates::notSet();
    for (const Item& row : m_items.items()) {
        if (row->DateDue < first)
            first = row->DateDue;
    }
    return first;
}

qevClsMiscRecords::Item qevClsMiscRecords::Add(double amount, qint32 Number,
                                               const QString& description, const QDate& DateDue,
                                               const QDate& DatePosted, qint32 ForID, qint32 id,
                                               double miscDueSum, const QDate& paymentDate)
{
    const Item row = Item::create();
    row->amount = amount;
    row->Number = Number;
    row->description = description;
    row->DateDue = DateDue;
    row->DatePosted = DatePosted;
    row->ForID = ForID;
    row->id = id;
    row->miscDueSum = miscDueSum;
    row->paymentDate = paymentDate;
    if (!m_items.add(row, QString::number(Number)))
        throw RaisedError(RaisedError::DuplicateKey,
                          u"This key is already associated with an element of this collection"_s);
    return row;
}

double qevClsMiscRecords::total() const
{
    double sum = 0;
    for (const Item& row : m_items.items())
        sum += row->amount;
    return sum;
}

qevClsMiscRecords::Item qevClsMiscRecords::item(qint32 position) const
{
    const Item row = m_items.at(position);
    if (row.isNull())
        throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s);
    return row;
}

qevClsMiscRecords::Item qevClsMiscRecords::item(const QString& key) const
{
    const Item row = m_items.byKey(key);
    if (row.isNull())
        throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s);
    return row;
}

void qevClsMiscRecords::Remove(qint32 position)
{
    if (!m_items.removeAt(position))
        throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s);
}

void qevClsMiscRecords::Remove(const QString& key)
{
    if (!m_items.removeKey(key))
        throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s);
}

namespace qevClsMiscRecordsSearch {

// A new row with the values of the given one, appended under its Number.
void addCopy(qevClsMiscRecords& list, const qevClsMiscRecord& row)
{
    list.Add(row.amount, row.Number, row.description, row.DateDue, row.DatePosted, row.ForID,
             row.id, row.miscDueSum, row.paymentDate);
}

} // namespace qevClsMiscRecordsSearch

// The sorted list holds copies of the rows, so a row handed out before the
// sort no longer changes the list.
void qevClsMiscRecords::sortByAmount()
{
    qevClsMiscRecords working;
    for (const Item& row : m_items.items())
        qevClsMiscRecordsSearch::addCopy(working, *row);
    Clear();
    while (working.Count() > 0) {
        const qint32 big = working.getBigAmountIndex();
        qevClsMiscRecordsSearch::addCopy(*this, *working.item(big));
        working.Remove(big);
    }
}

qint32 qevClsMiscRecords::getBigAmountIndex() const
{
    qint32 best = -1;
    for (qint32 position = 1; position <= Count(); ++position) {
        if (best == -1 || m_items.at(position)->amount > m_items.at(best)->amount)
            best = position;
    }
    return best;
}

double qevClsMiscRecords::sumFromIndex(qint32 position) const
{
    double sum = 0;
    for (qint32 p = std::max(position, 1); p <= Count(); ++p)
        sum += m_items.at(p)->amount;
    return sum;
}

qevClsArray qevClsMiscRecords::numbersFromIndex(qint32 position) const
{
    qevClsArray numbers;
    for (qint32 p = std::max(position, 1); p <= Count(); ++p)
        numbers.AddItem(m_items.at(p)->Number);
    return numbers;
}

// The sets are tried, in effect, in counting order, but without visiting
// them one by one: a set comes earlier in that order exactly when its
// highest differing row is left out, so the rows are decided from the last
// to the first, leaving each out whenever the rows before it can still
// complete the target. A set qualifies when its running total, taken in list
// order, never passes the target and ends on it. What the rows before row k
// can reach is kept per k as the set of running totals that never passed
// the target, so the search stays within the distinct totals in cents.
std::unique_ptr<qevClsLongList> qevClsMiscRecords::getSumTo(double target) const
{
    const qint32 n = Count();
    QList<qint64> amounts;
    for (const Item& row : m_items.items())
        amounts.append(qevClsMiscRecordsSearch::cents(row->amount));
    const qint64 goal = -qevClsMiscRecordsSearch::cents(-target);

    QList<std::unordered_set<qint64>> reach(n + 1);
    reach[0].insert(0);
    for (qint32 k = 0; k < n; ++k) {
        reach[k + 1] = reach[k];
        for (const qint64 sum : reach[k]) {
            if (sum + amounts[k] <= goal)
                reach[k + 1].insert(sum + amounts[k]);
        }
    }

    // The rows already chosen (all after row k), in list order: their sum
    // and the highest partial sum they add on top of what comes before.
    const auto completes = [&](qint32 k, qint64 chosenSum, qint64 chosenPeak) {
        const qint64 needed = goal - chosenSum;
        return reach[k].contains(needed) && needed + chosenPeak <= goal;
    };
    if (!completes(n, 0, 0))
        return nullptr;
    QList<bool> chosen(n, false);
    qint64 chosenSum = 0;
    qint64 chosenPeak = 0;
    for (qint32 k = n - 1; k >= 0; --k) {
        if (completes(k, chosenSum, chosenPeak))
            continue;
        chosen[k] = true;
        chosenPeak = std::max(amounts[k], amounts[k] + chosenPeak);
        chosenSum += amounts[k];
    }

    auto numbers = std::make_unique<qevClsLongList>();
    for (qint32 k = 0; k < n; ++k) {
        if (chosen[k])
            numbers->Add(m_items.at(k + 1)->Number);
    }
    return numbers;
}

void qevClsMiscRecords::ImportElements(const QDomElement& element)
{
    Clear();
    const QDomNodeList children = element.childNodes();
    for (int i = 0; i < children.count(); ++i) {
        if (!children.at(i).isElement())
            continue;
        qevClsMiscRecord row;
        row.ImportElement(children.at(i).toElement());
        Add(row.amount, row.Number, row.description, row.DateDue, row.DatePosted, row.ForID, row.id,
            row.miscDueSum, row.paymentDate);
    }
}

QDomElement qevClsMiscRecords::ExportElements(const QString& elementName,
                                              const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_items.items());
}

QString qevClsMiscRecords::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsMiscRecords"_s, u"qevClsMiscRecord"_s));
}

void qevClsMiscRecords::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}

void qevClsMiscRecords::addToGrid(GridSink& grid) const
{
    constexpr int kColumns = 7;
    constexpr int kWidth = 1200;
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        grid.setColumnWidth(column, kWidth);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    const bool spanish = LanguageSwitch::isSpanish();
    const QStringList headings =
        spanish ? QStringList{u"Numero"_s,      u"Descripción"_s, u"Cantidad cargada o pagada"_s,
                              u"Recibido en"_s, u"Fecha de"_s,    u"Fecha de Pago"_s,
                              u"Misc Due Sum"_s}
                : QStringList{u"Number"_s,      u"Description"_s, u"Amount Charged or Paid"_s,
                              u"Date Posted"_s, u"Due Date"_s,    u"Payment date"_s,
                              u"Misc Due Sum"_s};
    for (int column = 0; column < kColumns; ++column)
        grid.setText(0, column, headings.at(column));
    const QDate none = ValueText::zeroDate();
    for (qint32 r = 1; r <= Count(); ++r) {
        const Item row = m_items.at(r);
        grid.setText(r, 0, QString::number(row->Number));
        grid.setText(r, 1, row->description);
        if (row->amount != 0)
            grid.setText(r, 2, ValueText::fromDouble(row->amount));
        if (row->DatePosted != none)
            grid.setText(r, 3, ValueText::fromDate(row->DatePosted));
        grid.setText(r, 4, ValueText::fromDate(row->DateDue));
        if (row->paymentDate != none)
            grid.setText(r, 5, ValueText::fromDate(row->paymentDate));
        grid.setText(r, 6, ValueText::fromDouble(row->miscDueSum));
    }
}
