#include "db/SchemaCatalog.h"

#include "db/SchemaBuilder.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

bool hasColumn(const TableDefinition& table, const QString& name)
{
    for (const ColumnDefinition& column : table.columns) {
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

TEST(SchemaCatalog, DescribesEveryTableAndSavedQueryOnce)
{
    EXPECT_EQ(SchemaCatalog::tables().size(), 82);
    EXPECT_EQ(SchemaCatalog::views().size(), 17);

    QStringList names;
    for (const TableDefinition& table : SchemaCatalog::tables())
        names.append(table.name.toLower());
    for (const ViewDefinition& view : SchemaCatalog::views())
        names.append(view.name.toLower());
    const QSet<QString> distinct(names.cbegin(), names.cend());
    EXPECT_EQ(distinct.size(), names.size()) << "a table or view name occurs twice";
}

TEST(SchemaCatalog, KeysAndIndexesNameExistingColumns)
{
    QSet<QString> indexNames;
    for (const TableDefinition& table : SchemaCatalog::tables()) {
        const std::string tableName = table.name.toStdString();
        QSet<QString> columns;
        for (const ColumnDefinition& column : table.columns) {
            EXPECT_FALSE(columns.contains(column.name.toLower()))
                << tableName << "." << column.name.toStdString();
            columns.insert(column.name.toLower());
            if (column.type == ColumnType::AutoId) {
                EXPECT_EQ(table.primaryKey, QStringList{column.name}) << tableName;
            }
        }
        ASSERT_FALSE(table.primaryKey.isEmpty()) << tableName;
        for (const QString& key : table.primaryKey)
            EXPECT_TRUE(hasColumn(table, key)) << tableName << " key " << key.toStdString();
        for (const IndexDefinition& index : table.indexes) {
            EXPECT_FALSE(indexNames.contains(index.name.toLower())) << index.name.toStdString();
            indexNames.insert(index.name.toLower());
            EXPECT_FALSE(index.columns.isEmpty()) << index.name.toStdString();
            for (const QString& column : index.columns)
                EXPECT_TRUE(hasColumn(table, column))
                    << index.name.toStdString() << " " << column.toStdString();
        }
    }
}

TEST(SchemaCatalog, ReferenceRowsFitTheirTables)
{
    for (const ReferenceRows& rows : SchemaCatalog::referenceRows()) {
        const TableDefinition* table = SchemaCatalog::findTable(rows.table);
        ASSERT_NE(table, nullptr) << rows.table.toStdString();
        for (const QString& name : rows.columns) {
            const ColumnDefinition* column = SchemaCatalog::findColumn(rows.table, name);
            ASSERT_NE(column, nullptr) << rows.table.toStdString() << "." << name.toStdString();
            // Engine-assigned ids are never seeded: PostgreSQL would not move
            // its identity past them.
            EXPECT_NE(column->type, ColumnType::AutoId) << rows.table.toStdString();
        }
        for (const QVariantList& row : rows.rows)
            EXPECT_EQ(row.size(), rows.columns.size()) << rows.table.toStdString();
    }
}

TEST(SchemaCatalog, CarriesWhatTheStartUpUpgradesAdd)
{
    const ViewDefinition* view = SchemaCatalog::findView(u"mostrecentdealbyvin"_s);
    ASSERT_NE(view, nullptr);
    const QString statement =
        u"SELECT     MAX(Our_Sell_Day) AS SellDate,     Vehicle_Identification_Number AS VIN "
        u"FROM     Main WHERE     Our_Sell_Day IS NOT NULL GROUP BY     "
        u"Vehicle_Identification_Number "_s;
    EXPECT_EQ(view->select, statement);
    EXPECT_EQ(view->select.size(), 175);

    const ColumnDefinition* plate =
        SchemaCatalog::findColumn(u"tblDeal"_s, u"License_Plate_Number"_s);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->type, ColumnType::Text);
    EXPECT_EQ(plate->length, 7);
    EXPECT_NE(SchemaCatalog::findColumn(u"tblDeal"_s, u"OLD_Plate"_s), nullptr);

    const ColumnDefinition* surcharge = SchemaCatalog::findColumn(u"tblCar"_s, u"surcharge rate"_s);
    ASSERT_NE(surcharge, nullptr);
    EXPECT_EQ(surcharge->type, ColumnType::Double);

    const ColumnDefinition* password = SchemaCatalog::findColumn(u"tblEmployee"_s, u"Password"_s);
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->length, 0) << "a salted hash needs room";
}

TEST(SchemaCatalog, EmployeePrivilegesComeInTheRecordsOrder)
{
    const TableDefinition* employee = SchemaCatalog::findTable(u"tblEmployee"_s);
    ASSERT_NE(employee, nullptr);
    QStringList privileges;
    for (const ColumnDefinition& column : employee->columns) {
        if (column.name.startsWith(u"priv"_s, Qt::CaseInsensitive)) {
            EXPECT_EQ(column.type, ColumnType::Boolean) << column.name.toStdString();
            EXPECT_TRUE(column.defaultValue.isEmpty()) << column.name.toStdString();
            privileges.append(column.name);
        }
    }
    ASSERT_EQ(privileges.size(), 33);
    EXPECT_EQ(privileges.first(), u"privNoteDeal"_s);
    EXPECT_EQ(privileges[20], u"PrivPreprintContracts"_s);
    EXPECT_EQ(privileges[31], u"PrivAddNewDoc"_s);
    EXPECT_EQ(privileges.last(), u"PrivWindowSticker"_s);
}

TEST(SchemaBuilderStatements, QuotesOnlyNamesThatNeedIt)
{
    const QList<std::pair<QString, QString>> cases{
        {u"tblDeal"_s, u"tblDeal"_s},
        {u"Stock_Number"_s, u"Stock_Number"_s},
        {u"Surcharge Rate"_s, u"\"surcharge rate\""_s},
        {u"tblBuyer1.First_Name"_s, u"\"tblbuyer1.first_name\""_s},
        {u"check"_s, u"\"check\""_s},
        {u"For"_s, u"\"for\""_s},
        {u"Transaction"_s, u"\"transaction\""_s},
        {u"Date"_s, u"Date"_s},
    };
    for (const auto& [name, written] : cases)
        EXPECT_EQ(SchemaBuilder::identifier(name), written) << name.toStdString();
}

TEST(SchemaBuilderStatements, AddColumnForTheUpgrades)
{
    const ColumnDefinition* surcharge = SchemaCatalog::findColumn(u"tblCar"_s, u"Surcharge Rate"_s);
    ASSERT_NE(surcharge, nullptr);
    EXPECT_EQ(SchemaBuilder::addColumnStatement(u"tblCar"_s, *surcharge, SqlEngine::Postgres),
              u"ALTER TABLE tblCar ADD COLUMN \"surcharge rate\" DOUBLE PRECISION"_s);
    const ColumnDefinition* plate =
        SchemaCatalog::findColumn(u"tblDeal"_s, u"License_Plate_Number"_s);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(SchemaBuilder::addColumnStatement(u"tblDeal"_s, *plate, SqlEngine::Sqlite),
              u"ALTER TABLE tblDeal ADD COLUMN License_Plate_Number VARCHAR(7) "
              u"CHECK (length(License_Plate_Number) <= 7)"_s);
    EXPECT_EQ(SchemaBuilder::addColumnStatement(u"tblDeal"_s, *plate, SqlEngine::Postgres),
              u"ALTER TABLE tblDeal ADD COLUMN License_Plate_Number VARCHAR(7)"_s);

    EXPECT_EQ(SchemaBuilder::renameColumnStatement(u"tblDeal"_s, u"License_Plate_Number"_s,
                                                   u"OLD_Plate"_s),
              u"ALTER TABLE tblDeal RENAME COLUMN License_Plate_Number TO OLD_Plate"_s);

    ColumnDefinition id;
    id.name = u"ID"_s;
    id.type = ColumnType::AutoId;
    EXPECT_THROW(SchemaBuilder::addColumnStatement(u"tblCar"_s, id, SqlEngine::Sqlite),
                 std::invalid_argument);
}

TEST(SchemaBuilderStatements, EngineAssignedIdsAndCaseInsensitiveNames)
{
    const TableDefinition* car = SchemaCatalog::findTable(u"tblCar"_s);
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(SchemaBuilder::createTableStatement(*car, SqlEngine::Sqlite)
                    .startsWith(u"CREATE TABLE tblCar (ID INTEGER PRIMARY KEY, "_s));
    EXPECT_TRUE(SchemaBuilder::createTableStatement(*car, SqlEngine::Postgres)
                    .startsWith(u"CREATE TABLE tblCar (ID INTEGER GENERATED BY DEFAULT AS "
                                u"IDENTITY PRIMARY KEY, "_s));

    const IndexDefinition byName{u"ux_tblMakes_name"_s, {u"Make_Type"_s}, true, true};
    EXPECT_EQ(SchemaBuilder::createIndexStatement(u"tblMakes"_s, byName, SqlEngine::Sqlite),
              u"CREATE UNIQUE INDEX ux_tblMakes_name ON tblMakes (Make_Type COLLATE NOCASE)"_s);
    EXPECT_EQ(SchemaBuilder::createIndexStatement(u"tblMakes"_s, byName, SqlEngine::Postgres),
              u"CREATE UNIQUE INDEX ux_tblMakes_name ON tblMakes (lower(Make_Type))"_s);
}
