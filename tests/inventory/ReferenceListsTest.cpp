#include "InventoryFixture.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "support/FakeComboSink.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const QString referenceVin = u"1HGCM82633A004352"_s;
}

class ReferenceTest : public ::testing::Test {
protected:
    TestDatabase db;
};

TEST_F(ReferenceTest, AddRenameAndRefuseWithoutDuplicates)
{
    qevClsErrorMsgs errors;
    qevClsCar car;
    car.setMake(u"Ford"_s);
    ASSERT_TRUE(car.addMaketodb(errors));
    EXPECT_EQ(car.makeid(), 1);

    // The same name in another case takes over the row and its spelling.
    qevClsCar again;
    again.setMake(u"ford"_s);
    ASSERT_TRUE(again.addMaketodb(errors));
    EXPECT_EQ(again.makeid(), 1);

    qevClsCar other;
    other.setMake(u"Chevy"_s);
    ASSERT_TRUE(other.addMaketodb(errors));
    EXPECT_EQ(other.makeid(), 2);

    // Renaming make 2 to a name make 1 holds is refused; both rows stay.
    other.setMake(u"FORD"_s);
    EXPECT_FALSE(other.addMaketodb(errors));
    EXPECT_EQ(InventoryTest::messages(errors), QStringList{u"The make FORD already exists."_s});
    // A rename to a free name keeps the id.
    other.setMake(u"Chevrolet"_s);
    EXPECT_TRUE(other.addMaketodb(errors));
    // An id that names no row creates that row.
    qevClsCar twelve;
    twelve.setMakeid(12);
    twelve.setMake(u"O'Brien"_s);
    EXPECT_TRUE(twelve.addMaketodb(errors));

    FakeComboSink combo;
    qevClsCar::fillMakeCombo(combo);
    EXPECT_EQ(combo.texts(), (QStringList{u"Chevrolet"_s, u"ford"_s, u"O'Brien"_s}));
    EXPECT_EQ(combo.itemData(2).toLongLong(), 12);
}

// The database's own failure is the caller's to report: the add catches
// nothing and leaves nothing written.
TEST_F(ReferenceTest, BodyNameLongerThanItsColumnReachesTheCallerAsTheDatabasesFailure)
{
    qevClsErrorMsgs errors;
    qevClsCar car;
    car.setBody(u"Sedan2"_s); // one character more than the column keeps
    try {
        car.addbodytoDB(errors);
        ADD_FAILURE() << "the database's failure was caught";
    } catch (const DbException& failure) {
        EXPECT_EQ(failure.number(), DbException::FieldTooSmall);
        EXPECT_EQ(failure.description(), DbException::fieldTooSmallText());
    }
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(db.connect()
                  ->scalar(u"SELECT COUNT(*) FROM tblBodys WHERE Body_Type = ?"_s, {u"Sedan2"_s})
                  .toInt(),
              0);
    qevClsErrorMsgs none;
    car.setBody(u"Sedan"_s);
    EXPECT_TRUE(car.addbodytoDB(none));
}

TEST_F(ReferenceTest, MakeModelPairs)
{
    qevClsErrorMsgs errors;
    qevClsCar car;
    car.setMake(u"Ford"_s);
    car.setModel(u"F-150"_s);
    ASSERT_TRUE(car.addMaketodb(errors));
    ASSERT_TRUE(car.addModeltodb(errors));
    car.setMakemodelid(12); // names no row: the pair still gets the next id
    ASSERT_TRUE(car.addMakeModelCombo(errors));
    EXPECT_EQ(car.makemodelid(), 1);
    car.setMakemodelid(-1);
    ASSERT_TRUE(car.addMakeModelCombo(errors));
    EXPECT_EQ(car.makemodelid(), 1);
    car.setModel(u"Ranger"_s);
    car.setModelid(-1);
    ASSERT_TRUE(car.addModeltodb(errors));
    car.setMakemodelid(-1);
    ASSERT_TRUE(car.addMakeModelCombo(errors));
    EXPECT_EQ(car.makemodelid(), 2);
    // Pointing pair 2 at the pair that row 1 holds is refused.
    car.setModel(u"F-150"_s);
    car.setModelid(1);
    EXPECT_FALSE(car.addMakeModelCombo(errors));
    EXPECT_EQ(InventoryTest::messages(errors),
              QStringList{u"The make/Model combo Ford, F-150 already exists."_s});

    FakeComboSink models;
    car.setMake(u"ford"_s);
    car.fillModelComboFromMake(models);
    EXPECT_EQ(models.texts(), (QStringList{u"F-150"_s, u"Ranger"_s}));
    EXPECT_EQ(models.itemData(1).toLongLong(), 2);
    car.setMake(u"Fo*"_s);
    car.fillModelComboFromMake(models);
    EXPECT_EQ(models.count(), 2);
    car.setMake(u"Dodge"_s);
    car.fillModelComboFromMake(models);
    EXPECT_EQ(models.count(), 0);
}

TEST_F(ReferenceTest, ColourAndFeatureChecks)
{
    qevClsErrorMsgs errors;
    EXPECT_TRUE(qevClsColor(QString(50, QLatin1Char('x')), -1).verifyClass(errors));
    EXPECT_FALSE(qevClsColor(QString(51, QLatin1Char('x')), -1).verifyClass(errors));
    EXPECT_FALSE(qevClsColor(QString(), -1).verifyClass(errors));
    EXPECT_FALSE(qevClsVehicleFeature(QString(51, QLatin1Char('x')), -1).verifyClass(errors));
    EXPECT_FALSE(qevClsVehicleFeature(QString(), -1).verifyClass(errors));
    EXPECT_EQ(InventoryTest::messages(errors),
              (QStringList{u"Color must be 50 characters or less."_s, u"Color is missing."_s,
                           u"Feature must be 50 characters or less."_s, u"Feature is missing."_s}));
    errors.Clear();
    qevClsColorList empty;
    EXPECT_FALSE(empty.verifyClass(errors));
    EXPECT_EQ(InventoryTest::messages(errors), QStringList{u"At least one color is required."_s});
}

TEST_F(ReferenceTest, FeatureAddIsRefusedForATakenName)
{
    qevClsErrorMsgs errors;
    qevClsVehicleFeature first(u"Sunroof"_s, -1);
    qevClsVehicleFeature second(u"Radio"_s, -1);
    ASSERT_TRUE(first.addToDB(errors));
    ASSERT_TRUE(second.addToDB(errors));
    second.setFeature(u"SUNROOF"_s);
    EXPECT_FALSE(second.addToDB(errors));
    EXPECT_EQ(InventoryTest::messages(errors),
              QStringList{u"The Feature SUNROOF already exists."_s});
}

TEST(ColorListTest, ItemsDisplayTextAndXml)
{
    qevClsColorList colors;
    colors.loadColors();
    EXPECT_EQ(colors.Colors(), QString());
    EXPECT_TRUE(colors.Add(u"Red"_s, 1));
    EXPECT_FALSE(colors.Add(u"RED"_s, 9));
    EXPECT_TRUE(colors.Add(u"Blue"_s, 2));
    colors.loadColors();
    EXPECT_EQ(colors.Colors(), u"Red, Blue"_s);
    EXPECT_EQ(colors.ToString(),
              u"<qevClsColorList><qevClsColor><id>1</id><color>Red</color></qevClsColor>"
              u"<qevClsColor><id>2</id><color>Blue</color></qevClsColor>"
              u"<xcolor>Red, Blue</xcolor></qevClsColorList>"_s);
    qevClsColorList read;
    read.FromString(colors.ToString());
    EXPECT_EQ(read.ToString(), colors.ToString());
    read.FromString(u"<qevClsColorList><a><id>3</id><color>Tan</color></a></qevClsColorList>"_s);
    EXPECT_EQ(read.Count(), 1);
    EXPECT_EQ(read.Colors(), u"0"_s);
}

TEST(FeatureListTest, ItemsAreKeyedByIdAndWrittenAsFeatureList)
{
    qevClsVehicleFeatures features;
    EXPECT_TRUE(features.Add(u"Sunroof"_s, 1));
    EXPECT_FALSE(features.Add(u"Radio"_s, 1));
    EXPECT_TRUE(features.Add(u"Sunroof"_s, 2));
    EXPECT_EQ(features.item(u"2"_s)->Feature(), u"Sunroof"_s);
    features.loadFeatures();
    EXPECT_TRUE(features.ToString().startsWith(
        u"<qevClsVehicleFeatureList><qevClsVehicleFeature><id>1</id><feature>Sunroof"_s));
    EXPECT_TRUE(features.ToString().endsWith(
        u"<xfeature>Sunroof, Sunroof</xfeature></qevClsVehicleFeatureList>"_s));
}

using StoredListsTest = InventoryTest;

TEST_F(StoredListsTest, ColoursAndFeaturesAreSavedAndLoadedByVin)
{
    qevClsErrorMsgs errors;
    qevClsColorList colors;
    colors.Add(u"Red"_s, red);
    colors.Add(u"Blue"_s, blue);
    colors.Add(u"Dark Red"_s, darkRed);
    ASSERT_TRUE(colors.addToDB(referenceVin, errors));
    EXPECT_EQ(DbValue::toText(value(u"SELECT MIN(ID) || '-' || MAX(ID) FROM tblCarColor"_s)),
              u"1-3"_s);
    EXPECT_EQ(count(u"tblCarColor"_s, u"Locked_By IS NULL"_s), 3);

    qevClsColorList loaded;
    loaded.Add(u"Silver"_s, 99);
    loaded.fromVin(referenceVin);
    EXPECT_EQ(loaded.Count(), 4);
    EXPECT_EQ(loaded.item(2)->color(), u"Red"_s);
    loaded.fromVin(u"1HGCM82633A00435_"_s); // no pattern: finds nothing
    EXPECT_EQ(loaded.Count(), 4);
    // The VIN is compared without regard to case.
    qevClsColorList lowerCase;
    lowerCase.fromVin(referenceVin.toLower());
    EXPECT_EQ(lowerCase.Count(), 3);

    qevClsVehicleFeatures features;
    features.Add(u"Sunroof"_s, sunroof);
    features.Add(u"Tow Hitch"_s, towHitch);
    ASSERT_TRUE(features.addToDB(referenceVin, errors));
    qevClsVehicleFeatures loadedFeatures;
    loadedFeatures.Add(u"Other"_s, 99);
    loadedFeatures.fromVin(referenceVin);
    EXPECT_EQ(loadedFeatures.Count(), 2);
    EXPECT_EQ(loadedFeatures.item(2)->Feature(), u"Tow Hitch"_s);
    // The VIN is compared without regard to case.
    loadedFeatures.fromVin(referenceVin.toLower());
    EXPECT_EQ(loadedFeatures.Count(), 2);

    // An empty colour list removes what was stored; an empty feature list
    // leaves the stored features in place.
    ASSERT_TRUE(qevClsColorList().addToDB(referenceVin, errors));
    ASSERT_TRUE(qevClsVehicleFeatures().addToDB(referenceVin, errors));
    EXPECT_EQ(count(u"tblCarColor"_s), 0);
    EXPECT_EQ(count(u"tblCarFeature"_s), 2);
    EXPECT_EQ(errors.Count(), 0);
}

// A colour table that lacks a column makes one step of the save fail.
TEST_F(StoredListsTest, AColourSaveThatFailsNamesItsStep)
{
    struct Case {
        const char* name;
        const char* columns;
        QString message; // empty: the failure reaches the caller
    };
    const Case cases[] = {
        {"the old rows cannot be deleted", "ID INTEGER, Color_ID INTEGER", QString()},
        {"the highest id cannot be read", "Vin VARCHAR(17), Color_ID INTEGER",
         u"There is an error opening tblCarColor"_s},
        {"a row cannot be written", "ID INTEGER, Vin VARCHAR(17)",
         u"You have attempted to add bad values to tblCarColor"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto connection = db->connect();
        connection->execute(db->engine() == SqlEngine::Sqlite
                                ? u"DROP TABLE tblCarColor"_s
                                : u"DROP TABLE tblCarColor CASCADE"_s);
        connection->execute(u"CREATE TABLE tblCarColor ("_s + QString::fromLatin1(c.columns) +
                            u")"_s);
        qevClsColorList colors;
        colors.Add(u"Red"_s, red);
        qevClsErrorMsgs errors;
        if (c.message.isEmpty()) {
            EXPECT_THROW(colors.addToDB(referenceVin, errors), DbException);
            EXPECT_EQ(errors.Count(), 0);
        } else {
            EXPECT_FALSE(colors.addToDB(referenceVin, errors));
            ASSERT_EQ(errors.Count(), 1);
            EXPECT_EQ(errors.Display(), c.message);
        }
    }
}

TEST_F(StoredListsTest, RelatedColours)
{
    db->connect()->execute(u"INSERT INTO tblAutoColorAssign (Car_Color_ID, Auto_Assign_Color_ID) "
                           u"VALUES (?, ?), (?, ?)"_s,
                           {red, darkRed, red, blue});
    qevClsColorList list;
    const qevClsColorList related = list.getRelatedColors(u"red"_s);
    ASSERT_EQ(related.Count(), 2);
    EXPECT_EQ(related.item(1)->color(), u"Blue"_s);
    EXPECT_EQ(list.getRelatedColors(u"Plaid"_s).Count(), 0);
}

// The colour is named the way a search names it: case ignored, "*" and "?"
// standing for any run and any one character.
TEST_F(StoredListsTest, RelatedColoursOfAColourNamedByAPattern)
{
    db->connect()->execute(u"INSERT INTO tblAutoColorAssign (Car_Color_ID, Auto_Assign_Color_ID) "
                           u"VALUES (?, ?), (?, ?)"_s,
                           {darkRed, red, red, blue});
    const qevClsColorList list;
    const QList<std::pair<QString, QString>> cases{
        {u"dark*"_s, u"Red"_s}, {u"R?D"_s, u"Blue"_s}, {u"*k r*"_s, u"Red"_s}};
    for (const auto& [pattern, relative] : cases) {
        const qevClsColorList related = list.getRelatedColors(pattern);
        ASSERT_EQ(related.Count(), 1) << pattern.toStdString();
        EXPECT_EQ(related.item(1)->color(), relative) << pattern.toStdString();
    }
    EXPECT_EQ(list.getRelatedColors(u"Dark"_s).Count(), 0);
}

TEST_F(StoredListsTest, FillsInNameOrder)
{
    FakeComboSink combo;
    qevClsColor::fillColorCombo(combo);
    EXPECT_EQ(combo.texts(), (QStringList{u"Blue"_s, u"Dark Red"_s, u"Red"_s}));
    FakeComboSink names, ids;
    qevClsColor::fillColorList(names, ids);
    EXPECT_EQ(ids.itemData(2).toLongLong(), red);
    qevClsVehicleFeature::fillFeatureCombo(combo);
    EXPECT_EQ(combo.count(), 2);
    qevClsCar::fillBodyCombo(combo);
    EXPECT_EQ(combo.texts(), QStringList{u"Sedan"_s});
}

using TitleTest = InventoryTest;

TEST_F(TitleTest, HistoryIsAppendOnlyAndTheNewestEntryIsCurrent)
{
    qevClsErrorMsgs errors;
    qevClsTitle title;
    title.setDateEntered(QDate(2024, 1, 2));
    title.setTitle_ID(0);
    title.setTransactionID(0);
    ASSERT_TRUE(title.addToDB(5, errors));
    ASSERT_TRUE(title.addToDB(5, errors));
    EXPECT_EQ(DbValue::toText(value(u"SELECT MIN(ID) || '-' || MAX(ID) FROM tblTitleProgress"_s)),
              u"0-1"_s);
    EXPECT_EQ(count(u"tblTitleProgress"_s, u"Remarks IS NULL"_s), 2);

    title.setTransactionID(1);
    title.setRemarks(u"Received"_s);
    title.setTitle_ID(2);
    ASSERT_TRUE(title.addToDB(5, errors));
    qevClsTitle current;
    current.fromStock(5);
    EXPECT_EQ(current.Transaction(), u"Title In"_s);
    EXPECT_EQ(current.TitleType(), u"Clear Title"_s);
    EXPECT_EQ(current.Remarks(), u"Received"_s);
    EXPECT_EQ(current.DateEntered(), QDate(2024, 1, 2));
    EXPECT_EQ(count(u"tblTitleProgress"_s, u"Stock_Number = 5"_s), 3);

    // An entry without its type row is passed over.
    title.setTitle_ID(77);
    ASSERT_TRUE(title.addToDB(5, errors));
    current.fromStock(5);
    EXPECT_EQ(current.Title_ID(), 2);

    qevClsTitle clientSide;
    clientSide.setClientInfoOnly(true);
    EXPECT_TRUE(clientSide.removeFromDB(5, errors));
    EXPECT_EQ(count(u"tblTitleProgress"_s), 4);
    EXPECT_TRUE(title.removeFromDB(5, errors));
    EXPECT_EQ(count(u"tblTitleProgress"_s), 0);
}

TEST(TitleRecordTest, ValidationAndXml)
{
    qevClsTitle title;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(title.verifyClass(errors));
    EXPECT_EQ(errors.Count(), 4);
    title.setDateEntered(QDate(2024, 3, 15));
    title.setTitleCompleteDate(QDate(2024, 4, 1));
    title.setTitle_ID(1);
    title.setTransactionID(1);
    title.setRemarks(QString(255, QLatin1Char('r')));
    errors.Clear();
    EXPECT_TRUE(title.verifyClass(errors));
    title.setRemarks(QString(256, QLatin1Char('r')));
    EXPECT_FALSE(title.verifyClass(errors));
    EXPECT_EQ(InventoryTest::messages(errors),
              QStringList{u"Title Remarks must be 255 characters or less."_s});

    title.setRemarks(u"ok"_s);
    title.setClientInfoOnly(true);
    EXPECT_EQ(title.ToString(),
              u"<qevClsTitle><id>1</id><dateEntered>3/15/2024</dateEntered><remarks>ok</remarks>"
              u"<completeDate>4/1/2024</completeDate><transaction/><transactionID>1"
              u"</transactionID><title/></qevClsTitle>"_s);
    qevClsTitle read;
    read.FromString(title.ToString());
    EXPECT_EQ(read.ToString(), title.ToString());
    EXPECT_FALSE(read.clientInfoOnly());
}

TEST_F(ReferenceTest, FailedAddsKeepTheRowAndTheRecordsId)
{
    struct Case {
        const char* what;
        bool serverOnly;
        QString name;
        bool lockFirst;
        QString message; // empty: the database's own failure, thrown to the caller
    };
    const QList<Case> cases{
        {"held by another desk", false, u"Ford Motor"_s, true, u"Record is locked"_s},
        {"longer than the column", true, QString(60, QLatin1Char('x')), false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.serverOnly && db.engine() != SqlEngine::Postgres)
            continue;
        qevClsErrorMsgs errors;
        qevClsCar stored;
        stored.setMake(u"Ford"_s);
        ASSERT_TRUE(stored.addMaketodb(errors));
        const qint64 id = stored.makeid();
        if (c.lockFirst)
            db.connect()->execute(u"UPDATE tblMakes SET Locked_By = 'DESK-9' WHERE Make_ID = ?"_s,
                                  {id});

        qevClsCar renamed;
        renamed.setMakeid(c.lockFirst ? id : -1);
        renamed.setMake(c.name);
        if (c.message.isEmpty()) {
            EXPECT_THROW(renamed.addMaketodb(errors), DbException);
            EXPECT_EQ(errors.Count(), 0);
        } else {
            EXPECT_FALSE(renamed.addMaketodb(errors));
            ASSERT_EQ(errors.Count(), 1);
            EXPECT_EQ(errors.item(1)->ErrorMsg(), c.message);
        }
        EXPECT_EQ(renamed.makeid(), c.lockFirst ? id : -1);
        EXPECT_EQ(db.connect()->scalar(u"SELECT COUNT(*) FROM tblMakes"_s).toInt(), 1);
        EXPECT_EQ(db.connect()->scalar(u"SELECT Make_Type FROM tblMakes"_s).toString(), u"Ford"_s);
        db.connect()->execute(u"DELETE FROM tblMakes"_s);
    }
}
