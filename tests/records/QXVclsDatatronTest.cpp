#include "records/QXVclsDatatron.h"

#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsTitle.h"
#include "platform/DbConnection.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The first vehicle of a Datatron lot.bax file read into a vehicle.

namespace {

class DatatronTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto c = db.connect();
        c->execute(QStringLiteral("INSERT INTO tblBodys (ID, Body_Type, description) VALUES "
                                  "(901, 'VN', 'CARGO'), (902, 'SD', 'SEDAN')"));
        c->execute(QStringLiteral("INSERT INTO tblMakes (Make_ID, Make_Type) VALUES "
                                  "(901, 'Ford'), (902, 'F_rd'), (903, 'Ford1')"));
        c->execute(QStringLiteral("INSERT INTO tblModels (ID, Model) VALUES (901, 'Econoline')"));
    }

    // One record with the fields at their columns; the rest blanks.
    static QString record(const QString& body, const QString& year, const QString& make,
                          const QString& amount)
    {
        QString line(160, QLatin1Char(' '));
        const auto put = [&line](int offset, const QString& text) {
            line.replace(offset, text.size(), text);
        };
        put(29, body);
        put(34, QStringLiteral("  45210"));
        put(41, QStringLiteral("03/15/05"));
        put(62, year);
        put(64, make);
        put(73, QStringLiteral("ECONOLINE"));
        put(85, QStringLiteral("1FTNE24L55HA12345"));
        put(103, QStringLiteral("ABC12 "));
        put(143, amount);
        return line;
    }

    void write(const QByteArray& contents)
    {
        QFile file(folder.filePath(QStringLiteral("lot.bax")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    TestDatabase db;
    QTemporaryDir folder;
    QXVclsDatatron importer;
    qevClsErrorMsgs errors;
};

TEST_F(DatatronTest, TheFirstRecordBecomesAVehicle)
{
    write((record(QStringLiteral("cargo"), QStringLiteral("05"), QStringLiteral("FORD"),
                  QStringLiteral("0012345")) +
           QStringLiteral("\r\n") +
           record(QStringLiteral("SD"), QStringLiteral("98"), QStringLiteral("X"),
                  QStringLiteral("0000001")) +
           QStringLiteral("\r\n"))
              .toLatin1());
    importer.PathToBax = folder.path();
    EXPECT_FALSE(importer.CalculateAll(errors));
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    ASSERT_TRUE(importer.car());
    const qevClsCar& car = *importer.car();
    EXPECT_DOUBLE_EQ(car.BuyAmount(), 123.45);
    EXPECT_EQ(car.Year(), 2005);
    EXPECT_EQ(car.Mileage(), 45210);
    EXPECT_EQ(car.buyDate(), QDate(2005, 3, 15));
    EXPECT_EQ(car.bodyid(), 901);
    EXPECT_EQ(car.makeid(), 901);
    EXPECT_EQ(car.modelid(), 901);
    EXPECT_EQ(car.Vin(), QStringLiteral("1FTNE24L55HA12345"));
    EXPECT_EQ(car.LicensePlateNumber(), QStringLiteral("ABC12 "));
    EXPECT_EQ(car.Title().Remarks(), QStringLiteral("Imported from Datatron"));
    EXPECT_EQ(car.Title().Title_ID(), 2);
}

// The year field is read as the plain two-digit number it holds ("98" is 98,
// "05" is 5, "00" is 0); the vehicle then completes it with its century the
// way every vehicle's year is completed, which leaves 0 as no year at all.
TEST_F(DatatronTest, TheYearFieldIsItsNumberCompletedByTheVehicle)
{
    const struct {
        const char* field;
        qint16 number;
        qint16 vehicleYear;
    } cases[] = {{"98", 98, 1998}, {"05", 5, 2005}, {" 7", 7, 2007}, {"49", 49, 2049},
                 {"50", 50, 1950}, {"00", 0, 0}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.field);
        write(record(QStringLiteral("VN"), QString::fromLatin1(example.field),
                     QStringLiteral("Ford"), QStringLiteral("0000100"))
                  .toLatin1());
        importer.PathToBax = folder.path();
        importer.CalculateAll(errors);
        ASSERT_TRUE(importer.car());
        qevClsCar completed;
        completed.setYear(example.number);
        EXPECT_EQ(importer.car()->Year(), completed.Year());
        EXPECT_EQ(importer.car()->Year(), example.vehicleYear);
    }
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
}

// A name from the file is a pattern: "*", "?", "#" and bracketed lists are
// wildcards, letter case does not matter, the engine's own wildcards match
// only themselves; the first row in id order wins.
TEST_F(DatatronTest, NamesAreMatchedAsPatternsWithoutRegardToCase)
{
    const struct {
        const char* make;
        qint64 id;
    } cases[] = {{"%", -1},      {"F_rd", 902},    {"F%", -1},      {"f*", 901},
                 {"f?rd", 901},   {"*RD", 901},     {"[e-g]ord", 901}, {"[!f]ord", -1},
                 {"F[_]rd", 902}, {"Ford#", 903},   {"Ford[#]", -1}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.make);
        write(record(QStringLiteral("VN"), QStringLiteral("98"), QString::fromLatin1(example.make),
                     QStringLiteral("0000100"))
                  .toLatin1());
        importer.PathToBax = folder.path();
        importer.CalculateAll(errors);
        ASSERT_TRUE(importer.car());
        EXPECT_EQ(importer.car()->makeid(), example.id);
        EXPECT_EQ(importer.car()->Year(), 1998);
    }
}

TEST_F(DatatronTest, BadFilesAreToldAndBuildNothing)
{
    importer.PathToBax.clear();
    EXPECT_TRUE(importer.CalculateAll(errors));
    EXPECT_FALSE(importer.car());

    importer.PathToBax = folder.path();
    EXPECT_FALSE(importer.CalculateAll(errors));
    write(QByteArray("too short\r\n"));
    EXPECT_FALSE(importer.CalculateAll(errors));
    write(record(QStringLiteral("VN"), QStringLiteral("xx"), QStringLiteral("Ford"),
                 QStringLiteral("0000100"))
              .toLatin1());
    EXPECT_FALSE(importer.CalculateAll(errors));
    EXPECT_FALSE(importer.car());
    EXPECT_EQ(errors.Count(), 3) << errors.Display().toStdString();
}

} // namespace
