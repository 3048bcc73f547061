#include "db/fuvModDatabase.h"

#include "common/fuvClsDataPairList.h"
#include "common/qevClsErrorMsgs.h"
#include "db/qevClsDBUpdater.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

QStringList valuesOf(const fuvClsDataPairList& list)
{
    QStringList values;
    for (const auto& pair : list.NewEnum())
        values.append(QString::number(pair->key()) + QLatin1Char('=') + pair->value().toString());
    return values;
}

void addClassification(DbConnection& db)
{
    db.execute(QStringLiteral(
        "INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (1, 'Ford'), (2, 'Buick')"));
    db.execute(
        QStringLiteral("INSERT INTO tblModels (ID, Model) VALUES (1, 'Taurus'), (2, 'Focus'), "
                       "(3, 'Regal'), (4, 'Orphan')"));
    db.execute(QStringLiteral("INSERT INTO tblMakeModel (ID, Make_ID, Model_ID) VALUES (1, 1, 1), "
                              "(2, 1, 2), (3, 2, 3)"));
}

} // namespace

TEST(fuvModDatabase, PickListsComeInTheStatementsOrder)
{
    TestDatabase db;
    EXPECT_EQ(fuvModDatabase::getMakeList()->Count(), 0);
    addClassification(*db.connect());
    EXPECT_EQ(valuesOf(*fuvModDatabase::getMakeList()),
              (QStringList{QStringLiteral("2=Buick"), QStringLiteral("1=Ford")}));
    EXPECT_EQ(valuesOf(*fuvModDatabase::getModelList(QStringLiteral("FORD"))),
              (QStringList{QStringLiteral("2=Focus"), QStringLiteral("1=Taurus")}));
    EXPECT_EQ(fuvModDatabase::getModelList(QString())->Count(), 4) << "every model, also orphans";
    EXPECT_EQ(fuvModDatabase::getModelList(QStringLiteral("Nash"))->Count(), 0);
}

TEST(fuvModDatabase, PickListsSortWithoutRegardToCase)
{
    TestDatabase db;
    auto connection = db.connect();
    connection->execute(QStringLiteral(
        "INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (1, 'Ford'), (2, 'acura'), (3, 'BMW')"));
    connection->execute(QStringLiteral(
        "INSERT INTO tblModels (ID, Model) VALUES (1, 'Taurus'), (2, 'edge'), (3, 'F150')"));
    connection->execute(QStringLiteral("INSERT INTO tblMakeModel (ID, Make_ID, Model_ID) VALUES "
                                       "(1, 1, 1), (2, 1, 2), (3, 1, 3)"));
    connection->execute(QStringLiteral(
        "INSERT INTO tblBodys (ID, Body_Type) VALUES (1, 'Van'), (2, 'coupe'), (3, 'SUV')"));
    connection->execute(QStringLiteral(
        "INSERT INTO tblCarFeatures (ID, Feature) VALUES (1, 'Tilt'), (2, 'cd'), (3, 'AC')"));
    connection->execute(QStringLiteral(
        "INSERT INTO tblCarColors (ID, Color) VALUES (1, 'Red'), (2, 'blue'), (3, 'Black')"));

    const QStringList models{QStringLiteral("2=edge"), QStringLiteral("3=F150"),
                             QStringLiteral("1=Taurus")};
    EXPECT_EQ(valuesOf(*fuvModDatabase::getMakeList()),
              (QStringList{QStringLiteral("2=acura"), QStringLiteral("3=BMW"),
                           QStringLiteral("1=Ford")}));
    EXPECT_EQ(valuesOf(*fuvModDatabase::getModelList(QStringLiteral("Ford"))), models);
    EXPECT_EQ(valuesOf(*fuvModDatabase::getModelList(QString())), models);
    EXPECT_EQ(
        valuesOf(*fuvModDatabase::getBodyList()),
        (QStringList{QStringLiteral("2=coupe"), QStringLiteral("3=SUV"), QStringLiteral("1=Van")}));
    EXPECT_EQ(
        valuesOf(*fuvModDatabase::getFeatureList()),
        (QStringList{QStringLiteral("3=AC"), QStringLiteral("2=cd"), QStringLiteral("1=Tilt")}));
    EXPECT_EQ(valuesOf(*fuvModDatabase::getColorList()),
              (QStringList{QStringLiteral("3=Black"), QStringLiteral("2=blue"),
                           QStringLiteral("1=Red")}));
}

TEST(qevClsDBUpdater, NewMakesGetConsecutiveIdsAndDuplicatesAreRefused)
{
    TestDatabase db;
    addClassification(*db.connect());
    fuvClsDataPairList makes;
    makes.Add(QStringLiteral("Dodge"), -1);
    makes.Add(QStringLiteral("ford"), -1); // another make's name in another case
    makes.Add(QStringLiteral("Buick"), 2); // its own name again
    makes.Add(QStringLiteral("Jeep"), -1);
    fuvClsDataPairList stored;
    qevClsErrorMsgs errors;

    EXPECT_TRUE(qevClsDBUpdater().addMakes(makes, errors, stored));
    EXPECT_EQ(valuesOf(stored), (QStringList{QStringLiteral("3=Dodge"), QStringLiteral("2=Buick"),
                                             QStringLiteral("4=Jeep")}));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(),
              QStringLiteral("The make ford already exists, please choose a unique name"));
    EXPECT_EQ(makes.DataPair(1)->key(), 3);
    EXPECT_EQ(
        db.connect()
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM tblMakes WHERE Locked_By IS NOT NULL"))
            .toInt(),
        0);
}

TEST(qevClsDBUpdater, ALockedMakeEndsTheListAndKeepsWhatWasStoredBefore)
{
    TestDatabase db;
    addClassification(*db.connect());
    db.connect()->execute(
        QStringLiteral("UPDATE tblMakes SET Locked_By = 'DESK-9' WHERE Make_ID = 1"));
    fuvClsDataPairList makes;
    makes.Add(QStringLiteral("Dodge"), -1);
    makes.Add(QStringLiteral("Ford Motor"), 1);
    makes.Add(QStringLiteral("Jeep"), -1);
    fuvClsDataPairList stored;
    qevClsErrorMsgs errors;

    EXPECT_TRUE(qevClsDBUpdater().addMakes(makes, errors, stored));
    EXPECT_EQ(valuesOf(stored), QStringList{QStringLiteral("3=Dodge")});
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Record is locked"));
    EXPECT_EQ(valuesOf(*fuvModDatabase::getMakeList()),
              (QStringList{QStringLiteral("2=Buick"), QStringLiteral("3=Dodge"),
                           QStringLiteral("1=Ford")}));
}

TEST(qevClsDBUpdater, AMakeTheServerRefusesLeavesTheListsKeysAsTheyWere)
{
    TestDatabase db;
    if (db.engine() != SqlEngine::Postgres)
        GTEST_SKIP() << "only a database server refuses an over-long text";
    addClassification(*db.connect());
    fuvClsDataPairList makes;
    makes.Add(QStringLiteral("Dodge"), -1);
    makes.Add(QString(60, QLatin1Char('x')), -1);
    fuvClsDataPairList stored;
    qevClsErrorMsgs errors;

    // Nothing of the list is stored, so no pair may carry an id that no row has.
    EXPECT_THROW(qevClsDBUpdater().addMakes(makes, errors, stored), DbException);
    EXPECT_EQ(makes.DataPair(1)->key(), -1);
    EXPECT_EQ(makes.DataPair(2)->key(), -1);
    EXPECT_EQ(stored.Count(), 0);
    EXPECT_EQ(fuvModDatabase::getMakeList()->Count(), 2);
}
