#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/qevClsErrorMsg.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "repairs/RepairFixture.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "support/EmployeeRows.h"
#include "support/FakeGridSink.h"

// The inside labour log: validation, storing and removing entries, the
// search and the text forms.

namespace {

class LaborTrackingTest : public RepairFixture {
protected:
    void SetUp() override
    {
        RepairFixture::SetUp();
        const auto connection = db.connect();
        m_mechanic = EmployeeRows::add(*connection, QStringLiteral("Mech"), QString(), {});
        m_painter = EmployeeRows::add(*connection, QStringLiteral("Paint"), QString(), {});
        for (const qint32 stock : {10, 11}) {
            const QString vin = QStringLiteral("1LABOR0000000%1").arg(stock);
            connection->execute(QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, "
                                               "Year_of_Vehicle) VALUES (?, 2004)"),
                                {vin});
            connection->execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                                               "Vehicle_Identification_Number) VALUES (?, ?)"),
                                {stock, vin});
        }
    }
    std::unique_ptr<qevClsLaborTrackingEntry> entry(qint32 employee, qint64 stock, double amount,
                                                    const QDateTime& when)
    {
        auto made = std::make_unique<qevClsLaborTrackingEntry>();
        made->employee()->setId(employee);
        made->car()->setStocknum(stock);
        made->amount = amount;
        made->LaborDate = when;
        made->info = QStringLiteral("Detail");
        return made;
    }
    qint32 m_mechanic = -1;
    qint32 m_painter = -1;
};

} // namespace

TEST_F(LaborTrackingTest, ValidationNamesEachProblemInOrder)
{
    const qevClsLaborTrackingEntry empty;
    EXPECT_FALSE(empty.verifyClass(errors, false));
    ASSERT_EQ(errors.Count(), 3);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Employee is missing from Labor Entry."));
    EXPECT_EQ(errors.item(2)->ErrorMsg(), QStringLiteral("Vehicle is missing from Labor Entry."));
    EXPECT_EQ(errors.item(3)->ErrorMsg(), QStringLiteral("Labor must be greater than 0."));
    errors.Clear();
    EXPECT_FALSE(empty.verifyClass(errors, true));
    EXPECT_EQ(errors.Count(), 2);

    auto fits = entry(m_mechanic, 10, 75, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    for (const auto& [length, good] : {std::pair{50, true}, std::pair{51, false}}) {
        errors.Clear();
        fits->info = QString(length, QLatin1Char('d'));
        EXPECT_EQ(fits->verifyClass(errors, false), good) << length;
    }
    EXPECT_EQ(errors.Display(), QStringLiteral("Labor Description must be 50 characters or less."));

    // The separators of the text forms would split the entry on its way.
    errors.Clear();
    fits->info = QStringLiteral("a") + qevClsLaborTrackingList::separator() + QStringLiteral("b");
    EXPECT_FALSE(fits->verifyClass(errors, false));
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(LaborTrackingTest, EntriesAreStoredChangedAndRemoved)
{
    auto first = entry(m_mechanic, 10, 77.4975, QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
    ASSERT_TRUE(first->addToDB(errors)) << shown();
    EXPECT_EQ(first->id, 1);
    auto second = entry(m_painter, 11, 20, QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    second->id = 55; // no such row: stored under the next free id
    ASSERT_TRUE(second->addToDB(errors)) << shown();
    EXPECT_EQ(second->id, 2);
    EXPECT_DOUBLE_EQ(
        DbValue::toDouble(value(QStringLiteral("SELECT Amount FROM tblLaborLog WHERE ID = 1"))),
        77.4975);

    first->amount = 80;
    ASSERT_TRUE(first->addToDB(errors)) << shown();
    EXPECT_EQ(count(QStringLiteral("tblLaborLog")), 2);
    EXPECT_TRUE(value(QStringLiteral("SELECT Locked_By FROM tblLaborLog WHERE ID = 1")).isNull());

    first->amount = 0;
    ASSERT_TRUE(first->addToDB(errors)) << shown();
    EXPECT_EQ(count(QStringLiteral("tblLaborLog")), 1);
    EXPECT_EQ(count(QStringLiteral("tblLaborLog"), QStringLiteral("ID = 2")), 1);
}

TEST_F(LaborTrackingTest, ARowAnotherWorkstationHoldsIsNotChangedButIsRemoved)
{
    auto held = entry(m_mechanic, 10, 30, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    ASSERT_TRUE(held->addToDB(errors)) << shown();
    db.connect()->execute(QStringLiteral("UPDATE tblLaborLog SET Locked_By = '7'"));
    held->amount = 45;
    EXPECT_FALSE(held->addToDB(errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Record is locked"));
    EXPECT_DOUBLE_EQ(DbValue::toDouble(value(QStringLiteral("SELECT Amount FROM tblLaborLog"))),
                     30);

    // Removing takes no lock: the row goes whoever marks it.
    errors.Clear();
    held->amount = 0;
    EXPECT_TRUE(held->addToDB(errors)) << shown();
    EXPECT_TRUE(errors.isEmpty()) << shown();
    EXPECT_EQ(count(QStringLiteral("tblLaborLog")), 0);
}

TEST_F(LaborTrackingTest, AnEntryIsStoredWhateverEmployeeAndStockNumberItNames)
{
    const struct {
        const char* name;
        qint32 employee;
        qint64 stock;
    } cases[] = {{"no such employee", 9999, 10}, {"no such stock number", -1, 777}};
    for (const auto& c : cases) {
        errors.Clear();
        auto made = entry(c.employee == -1 ? m_mechanic : c.employee, c.stock, 12.5,
                          QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        EXPECT_TRUE(made->addToDB(errors)) << c.name;
        EXPECT_TRUE(errors.isEmpty()) << c.name << ": " << shown();
        EXPECT_EQ(count(QStringLiteral("tblLaborLog"), QStringLiteral("ID = ?"), {made->id}), 1)
            << c.name;
        EXPECT_EQ(DbValue::toLong(value(QStringLiteral("SELECT Stock_Number FROM tblLaborLog "
                                                       "WHERE ID = ?"),
                                        {made->id})),
                  c.stock)
            << c.name;
    }
}

TEST_F(LaborTrackingTest, TheSearchAppliesEachFilterNewestFirst)
{
    const QDateTime midnight(QDate(2024, 3, 2), QTime(0, 0));
    for (auto* made :
         {entry(m_mechanic, 10, 50, QDateTime(QDate(2024, 3, 1), QTime(9, 0))).release(),
          entry(m_painter, 11, 150, midnight).release(),
          entry(m_mechanic, 11, 500, QDateTime(QDate(2024, 3, 2), QTime(15, 0))).release()}) {
        const std::unique_ptr<qevClsLaborTrackingEntry> owned(made);
        ASSERT_TRUE(owned->addToDB(errors)) << shown();
    }
    qevClsLaborTrackingList list;
    list.fillList();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.item(1)->id, 3);
    EXPECT_EQ(list.item(3)->id, 1);
    EXPECT_EQ(list.item(1)->employee()->Display_ID(), QStringLiteral("Mech"));

    struct Case {
        const char* name;
        std::function<void(qevClsLaborTrackingList&)> set;
        QList<qint32> ids;
    };
    const Case cases[] = {
        {"employee", [](auto& l) { l.employee = QStringLiteral("paint"); }, {2}},
        {"employee exact", [](auto& l) { l.employee = QStringLiteral("Paint"); }, {2}},
        {"same midnight",
         [&](auto& l) {
             l.minDate = midnight;
             l.maxDate = midnight;
         },
         {2}},
        {"amounts",
         [](auto& l) {
             l.minAmount = 100;
             l.maxAmount = 150;
         },
         {2}},
        {"vehicle", [](auto& l) { l.stocknum = 11; }, {3, 2}},
    };
    for (const Case& c : cases) {
        qevClsLaborTrackingList filtered;
        c.set(filtered);
        filtered.fillList();
        QList<qint32> ids;
        for (const auto& found : filtered.NewEnum())
            ids.append(found->id);
        EXPECT_EQ(ids, c.ids) << c.name;
    }

    FakeGridSink grid;
    list.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.columnWidth(0), 0);
    EXPECT_EQ(grid.columnWidth(3), 2500);
    EXPECT_EQ(grid.text(0, 5), QStringLiteral("Description"));
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("3"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("3/2/2024 3:00:00 PM"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("500"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("3/2/2024"));
}

TEST_F(LaborTrackingTest, TheTextFormsMarkBlanksAndRoundTrip)
{
    auto made = entry(m_mechanic, 10, 12.5, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    made->info = QStringLiteral("a b");
    made->id = 4;
    const QString text = made->ToString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("a") + TextForm::blankMarker() + QStringLiteral("b")));
    qevClsLaborTrackingEntry back;
    back.FromString(text);
    EXPECT_EQ(back.info, QStringLiteral("a b"));
    EXPECT_EQ(back.id, 4);
    EXPECT_NEAR(back.amount, 12.5, 0.005);
    EXPECT_EQ(back.LaborDate, made->LaborDate);
    EXPECT_EQ(back.employee()->id(), m_mechanic);
    EXPECT_EQ(back.car()->stocknum(), 10);
    EXPECT_THROW(back.FromString(QStringLiteral("1")), RaisedError);

    qevClsLaborTrackingList list;
    EXPECT_TRUE(list.ToString().isEmpty());
    list.FromString(QString());
    EXPECT_EQ(list.Count(), 0);
    list.addLaborTrackingEntry(*made);
    made->id = 5;
    list.addLaborTrackingEntry(*made);
    qevClsLaborTrackingList copy;
    copy.FromString(list.ToString());
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.item(QStringLiteral("5"))->info, QStringLiteral("a b"));
    EXPECT_THROW(copy.addLaborTrackingEntry(*made), RaisedError);
}

TEST_F(LaborTrackingTest, ANullColumnLeavesItsFieldAtTheDefault)
{
    // The fixture's cars have no make, model or body; this row has no date
    // and no description either.
    db.connect()->execute(QStringLiteral("INSERT INTO tblLaborLog (ID, Amount, Stock_Number, "
                                         "Employeeid) VALUES (4, 12.5, 10, ?)"),
                          {m_mechanic});
    qevClsLaborTrackingList list;
    list.fillList();
    ASSERT_EQ(list.Count(), 1);
    const auto found = list.item(1);
    EXPECT_EQ(found->car()->Make(), QStringLiteral("unknown"));
    EXPECT_EQ(found->car()->Model(), QStringLiteral("unknown"));
    EXPECT_EQ(found->car()->body(), QStringLiteral("N/A"));
    EXPECT_EQ(found->LaborDate, qevClsLaborTrackingEntry().LaborDate);
    EXPECT_EQ(found->info, QString());
    EXPECT_DOUBLE_EQ(found->amount, 12.5);
}
