#include "accounting/qevClsDetailedAccountEntry.h"

#include "accounting/qevClsDetailedAccountEntryList.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "platform/ProgressSink.h"

#include <QDomElement>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using EntryKind = qevClsDetailedAccountEntry::Kind;

qevClsDetailedAccountEntry sampleEntry()
{
    qevClsDetailedAccountEntry entry;
    entry.setAmount(-1234.567);
    entry.tDate = QDate(2024, 3, 9);
    entry.EntryType = EntryKind::Check;
    entry.split = u"1000 - Checking"_s;
    entry.tName = u"Ann Lee"_s;
    entry.setBalance(98.7651);
    entry.checkNum = u"1042"_s;
    return entry;
}

QStringList childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

void expectSameEntry(const qevClsDetailedAccountEntry& read, const qevClsDetailedAccountEntry& sent)
{
    EXPECT_DOUBLE_EQ(read.amount(), sent.amount());
    EXPECT_EQ(read.tDate, sent.tDate);
    EXPECT_EQ(read.EntryType, sent.EntryType);
    EXPECT_DOUBLE_EQ(read.Balance(), sent.Balance());
    EXPECT_EQ(read.checkNum, sent.checkNum);
    EXPECT_EQ(read.split, sent.split);
    EXPECT_EQ(read.tName, sent.tName);
}

// Every maximum and every visibility a sort sets, in order.
class ProgressTrace final : public ProgressSink {
public:
    void setMaximum(int maximum) override
    {
        maxima.append(maximum);
        steps.append(u"max "_s + QString::number(maximum));
    }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        steps.append(QString::number(value));
    }
    void setVisible(bool visible) override { shown.append(visible); }

    QList<int> maxima;
    QList<bool> shown;
    QStringList steps; // maxima and values in the order set

private:
    int m_value = -1;
};

} // namespace

TEST(DetailedAccountEntryTest, ANewEntryHoldsZerosAndEmptyTexts)
{
    const qevClsDetailedAccountEntry entry;
    EXPECT_EQ(entry.amount(), 0);
    EXPECT_EQ(entry.Balance(), 0);
    EXPECT_EQ(entry.EntryType, 0);
    EXPECT_EQ(entry.tDate, ValueText::zeroDate());
    EXPECT_TRUE(entry.checkNum.isEmpty() && entry.tName.isEmpty() && entry.split.isEmpty());
    EXPECT_EQ(entry.EntryTypeDescription(), QString());
}

TEST(DetailedAccountEntryTest, MoneyIsKeptAsGivenAndReadInCents)
{
    const qevClsDetailedAccountEntry entry = sampleEntry();
    EXPECT_DOUBLE_EQ(entry.amount(), -1234.57);
    EXPECT_DOUBLE_EQ(entry.Balance(), 98.77);
}

TEST(DetailedAccountEntryTest, ItsTextHoldsTheSevenFieldsInOrderAndReadsBack)
{
    const qevClsDetailedAccountEntry sent = sampleEntry();
    const QDomElement element = fuvModXml::elementFromString(sent.ToString());
    EXPECT_EQ(element.tagName(), u"qevClsDetailedAccountEntry"_s);
    EXPECT_EQ(childNames(element),
              (QStringList{u"Amount"_s, u"Date"_s, u"EntryType"_s, u"Balance"_s, u"CheckNum"_s,
                           u"split"_s, u"Name"_s}));
    EXPECT_EQ(element.firstChildElement(u"Amount"_s).text(), u"-1234.57"_s);
    EXPECT_EQ(element.firstChildElement(u"EntryType"_s).text(), u"4"_s);
    EXPECT_EQ(element.firstChildElement(u"Name"_s).text(), u"Ann Lee"_s);

    qevClsDetailedAccountEntry read;
    read.FromString(sent.ToString());
    expectSameEntry(read, sent);
}

TEST(DetailedAccountEntryTest, AMissingChildReadsAsZero)
{
    qevClsDetailedAccountEntry read = sampleEntry();
    read.FromString(u"<qevClsDetailedAccountEntry><Date>2/3/2024</Date>"
                    "</qevClsDetailedAccountEntry>"_s);
    EXPECT_EQ(read.tDate, QDate(2024, 2, 3));
    EXPECT_EQ(read.amount(), 0);
    EXPECT_EQ(read.Balance(), 0);
    EXPECT_EQ(read.EntryType, 0);
    EXPECT_EQ(read.tName, u"0"_s);
    EXPECT_EQ(read.split, u"0"_s);
    EXPECT_EQ(read.checkNum, u"0"_s);
}

TEST(DetailedAccountEntryListTest, AddingCopiesTheEntrySoTheCallerMayReuseIt)
{
    qevClsDetailedAccountEntryList list;
    qevClsDetailedAccountEntry reused = sampleEntry();
    list.addEntry(reused);
    reused.setAmount(5);
    reused.tName = u"Bob Ray"_s;
    list.addEntry(reused);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_DOUBLE_EQ(list.item(1)->amount(), -1234.57);
    EXPECT_EQ(list.item(1)->tName, u"Ann Lee"_s);
    EXPECT_EQ(list.item(1)->checkNum, u"1042"_s);
    EXPECT_DOUBLE_EQ(list.item(2)->amount(), 5);

    const auto added =
        list.Add(7.5, QDate(2024, 1, 2), EntryKind::Deposit, 12, u"9"_s, u"-SPLIT-"_s, u"Cy"_s);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.item(3), added);
    EXPECT_EQ(added->EntryTypeDescription(), u"Deposit"_s);
    EXPECT_DOUBLE_EQ(added->Balance(), 12);
    EXPECT_EQ(added->checkNum, u"9"_s);

    list.Remove(2);
    QStringList names;
    for (const auto& entry : list.NewEnum())
        names.append(entry->tName);
    EXPECT_EQ(names, (QStringList{u"Ann Lee"_s, u"Cy"_s}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// A position outside the list is the caller's error, for item and Remove
// alike; the list stays as it was.
TEST(DetailedAccountEntryListTest, APositionOutsideTheListRaisesSubscriptOutOfRange)
{
    qevClsDetailedAccountEntryList list;
    list.addEntry(sampleEntry());
    const auto raises = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const RaisedError& error) {
            return error.number() == RaisedError::SubscriptOutOfRange &&
                   error.description() == u"Subscript out of range"_s;
        }
        return false;
    };
    for (const qint32 position : {0, 2, -1}) {
        SCOPED_TRACE(position);
        EXPECT_TRUE(raises([&] { list.item(position); }));
        EXPECT_TRUE(raises([&] { list.Remove(position); }));
    }
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.item(1));
}

// On one date two journal entries answer -1 whichever asks, as every pair
// without a rank of its own answers 1.
TEST(DetailedAccountEntryTest, CompareOnOneDateFollowsTheKindsInOrder)
{
    const QDate day(2024, 5, 1);
    const auto entry = [&day](const QDate& date, qint32 kind) {
        qevClsDetailedAccountEntry made;
        made.tDate = date;
        made.EntryType = kind;
        return made;
    };
    const struct {
        qint32 mine;
        qint32 other;
        qint16 answer;
    } cases[] = {{EntryKind::GeneralJournal, EntryKind::GeneralJournal, -1},
                 {EntryKind::Deposit, EntryKind::Deposit, 1},
                 {EntryKind::Invoice, EntryKind::Invoice, -1},
                 {EntryKind::Deposit, EntryKind::GeneralJournal, 1},
                 {EntryKind::GeneralJournal, EntryKind::Deposit, -1},
                 {EntryKind::Check, EntryKind::Payment, 1}};
    for (const auto& pair : cases) {
        SCOPED_TRACE(QString(QString::number(pair.mine) + u' ' + QString::number(pair.other))
                         .toStdString());
        EXPECT_EQ(entry(day, pair.mine).compare(entry(day, pair.other)), pair.answer);
    }
    EXPECT_EQ(entry(day, EntryKind::Deposit).compare(entry(day.addDays(1), EntryKind::Invoice)),
              -1);
}

TEST(DetailedAccountEntryListTest, ItsTextHoldsEveryEntryInOrderAndReadsBack)
{
    qevClsDetailedAccountEntryList empty;
    const QDomElement none = fuvModXml::elementFromString(empty.ToString());
    EXPECT_EQ(none.tagName(), u"qevClsDetailedAccountEntryList"_s);
    EXPECT_TRUE(childNames(none).isEmpty());

    qevClsDetailedAccountEntryList list;
    list.addEntry(sampleEntry());
    list.Add(7.5, QDate(2024, 1, 2), EntryKind::Deposit, 12, {}, u"-SPLIT-"_s, {});
    const QDomElement element = fuvModXml::elementFromString(list.ToString());
    EXPECT_EQ(childNames(element),
              (QStringList{u"qevClsDetailedAccountEntry"_s, u"qevClsDetailedAccountEntry"_s}));
    qevClsDetailedAccountEntryList read;
    read.Add(1, QDate(2020, 1, 1), EntryKind::Invoice, 1, {}, {}, {});
    read.FromString(list.ToString());
    ASSERT_EQ(read.Count(), 2);
    expectSameEntry(*read.item(1), *list.item(1));
    expectSameEntry(*read.item(2), *list.item(2));
}

TEST(DetailedAccountEntryListTest, TheTotalAddsTheAmountsAsRead)
{
    qevClsDetailedAccountEntryList list;
    for (int i = 0; i < 3; ++i)
        list.Add(0.004, QDate(2024, 1, 1), EntryKind::Deposit, 0, {}, {}, {});
    // Each amount reads 0.00, so the sum is 0, not 0.01.
    EXPECT_EQ(list.total(), 0);
    list.Add(10.125, QDate(2024, 1, 1), EntryKind::Deposit, 0, {}, {}, {});
    EXPECT_DOUBLE_EQ(list.total(), 10.13);
}

TEST(DetailedAccountEntryListTest, ASortWithAProgressBarShowsItsThreeStepsAndHidesIt)
{
    qevClsDetailedAccountEntryList list;
    list.Add(-20, QDate(2024, 1, 2), EntryKind::Deposit, 0, {}, {}, {});
    list.Add(50, QDate(2024, 1, 1), EntryKind::Deposit, 0, {}, {}, {});
    list.Add(1, QDate(2024, 1, 3), EntryKind::Deposit, 0, {}, {}, {});
    ProgressTrace progress;
    list.Sort(100, &progress);
    EXPECT_EQ(progress.maxima, (QList<int>{3, 9, 3}));
    ASSERT_FALSE(progress.shown.isEmpty());
    EXPECT_TRUE(progress.shown.first());
    EXPECT_FALSE(progress.shown.last());
    EXPECT_EQ(progress.value(), 0);
    EXPECT_DOUBLE_EQ(list.item(1)->Balance(), 150);
    EXPECT_DOUBLE_EQ(list.item(3)->Balance(), 131);
    // The copy by position, one step for the one comparison of two children
    // the heap of three makes, the rebuilding by 0-based position.
    EXPECT_EQ(progress.steps,
              (QStringList{u"max 3"_s, u"1"_s, u"2"_s, u"3"_s, u"0"_s, u"max 9"_s, u"1"_s, u"0"_s,
                           u"max 3"_s, u"0"_s, u"1"_s, u"2"_s, u"0"_s}));

    ProgressTrace untouched;
    qevClsDetailedAccountEntryList empty;
    empty.Sort(0, &untouched);
    EXPECT_TRUE(untouched.maxima.isEmpty());
}
