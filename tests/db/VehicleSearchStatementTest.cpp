#include "db/VehicleSearchStatement.h"

#include <gtest/gtest.h>

namespace {

const QStringList mainColumns{QStringLiteral("Stock_Number"),
                              QStringLiteral("Year_of_Vehicle"),
                              QStringLiteral("Make"),
                              QStringLiteral("Model"),
                              QStringLiteral("Vehicle_Identification_Number"),
                              QStringLiteral("tblBuyer1.Last_Name"),
                              QStringLiteral("Deal_Type")};

struct FilterCase {
    const char* name;
    std::function<void(VehicleSearchFilter&)> set;
    QString condition;
    QVariantList values;
};

} // namespace

TEST(VehicleSearchStatement, UnsetFilterSelectsEveryRowOfMain)
{
    const VehicleSearchStatement statement(VehicleSearchFilter{}, mainColumns);
    EXPECT_EQ(statement.text(), QStringLiteral("SELECT * FROM Main"));
    EXPECT_TRUE(statement.values().isEmpty());
}

TEST(VehicleSearchStatement, EachFilterBecomesOneBoundCondition)
{
    const QString esc = QStringLiteral(" ESCAPE '\\'");
    const std::vector<FilterCase> cases = {
        {"year",
         [](auto& f) { f.modelYear = 2019; },
         QStringLiteral("Year_of_Vehicle = ?"),
         {2019}},
        {"model",
         [](auto& f) { f.model = QStringLiteral("Ca*"); },
         QStringLiteral("Model ILIKE ?") + esc,
         {QStringLiteral("^Ca.*$")}},
        {"plate",
         [](auto& f) { f.licensePlate = QStringLiteral("AB_1"); },
         QStringLiteral("License_Plate_Number ILIKE ?") + esc,
         {QStringLiteral("^.*AB_1.*$")}},
        {"plate unset", [](auto& f) { f.licensePlate = QStringLiteral("??????"); }, QString(), {}},
        {"vin ending",
         [](auto& f) { f.vin = QStringLiteral("x1234"); },
         QStringLiteral("Vehicle_Identification_Number ILIKE ?") + esc,
         {QStringLiteral("^.*x1234$")}},
        {"vin ending without letters",
         [](auto& f) { f.vin = QStringLiteral("1234"); },
         QStringLiteral("Vehicle_Identification_Number ILIKE ?") + esc,
         {QStringLiteral("^.*1234$")}},
        {"stock -1",
         [](auto& f) { f.stockNumber = -1; },
         QStringLiteral("Stock_Number = ?"),
         {qint64(-1)}},
        {"sold", [](auto& f) { f.soldOnly = true; }, QStringLiteral("Deal_Type <> 'No Deal'"), {}},
        {"last name",
         [](auto& f) { f.buyerLastName = QStringLiteral("O'Neil"); },
         QStringLiteral("\"tblbuyer1.last_name\" ILIKE ?") + esc,
         {QStringLiteral("^.*O'Neil.*$")}},
        {"repossessed",
         [](auto& f) { f.repossessedOnly = true; },
         QStringLiteral("Note_Status ILIKE 'Repossessed'"),
         {}},
        {"no title",
         [](auto& f) { f.withoutTitleOnly = true; },
         QStringLiteral("Title_Type ILIKE 'No Title'"),
         {}},
    };
    for (const FilterCase& c : cases) {
        VehicleSearchFilter filter;
        c.set(filter);
        const VehicleSearchStatement statement(filter, mainColumns);
        const QString expected = c.condition.isEmpty()
                                     ? QStringLiteral("SELECT * FROM Main")
                                     : QStringLiteral("SELECT * FROM Main WHERE ") + c.condition;
        EXPECT_EQ(statement.text(), expected) << c.name;
        EXPECT_EQ(statement.values(), c.values) << c.name;
    }
}

TEST(VehicleSearchStatement, ColumnsAndSortAreCheckedAgainstMain)
{
    VehicleSearchFilter filter;
    filter.columnList = QStringLiteral("stock_number, tblBuyer1.Last_Name");
    filter.sortColumn = QStringLiteral("Make DESC");
    filter.make = QStringLiteral("Ford");
    filter.modelYear = 2010;
    const VehicleSearchStatement good(filter, mainColumns);
    ASSERT_TRUE(good.isValid());
    EXPECT_EQ(good.text(), QStringLiteral("SELECT Stock_Number, \"tblbuyer1.last_name\" FROM Main "
                                          "WHERE Year_of_Vehicle = ? AND Make ILIKE ? ESCAPE '\\' "
                                          "ORDER BY Make DESC"));

    for (const QString& bad : {QStringLiteral("Make; DROP TABLE tblCar"),
                               QStringLiteral("1) OR (1=1"), QStringLiteral("Make DESC, Model")}) {
        VehicleSearchFilter sorted;
        sorted.sortColumn = bad;
        EXPECT_FALSE(VehicleSearchStatement(sorted, mainColumns).isValid()) << bad.toStdString();
        VehicleSearchFilter listed;
        listed.columnList = bad;
        EXPECT_FALSE(VehicleSearchStatement(listed, mainColumns).isValid()) << bad.toStdString();
    }
}
