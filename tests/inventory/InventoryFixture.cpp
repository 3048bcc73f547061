#include "InventoryFixture.h"

#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

void InventoryTest::SetUp()
{
    db = std::make_unique<TestDatabase>();
    addReferenceRows();
}

namespace {
qint64 addColor(const QString& name)
{
    qevClsErrorMsgs errors;
    qevClsColor color(name, -1);
    EXPECT_TRUE(color.addToDB(errors)) << errors.Display().toStdString();
    return color.id();
}
qint64 addFeature(const QString& name)
{
    qevClsErrorMsgs errors;
    qevClsVehicleFeature feature(name, -1);
    EXPECT_TRUE(feature.addToDB(errors)) << errors.Display().toStdString();
    return feature.id();
}
} // namespace

void InventoryTest::addReferenceRows()
{
    qevClsErrorMsgs errors;
    const auto pair = [&](const QString& make, const QString& model, qint64& makeId,
                          qint64& modelId) {
        qevClsCar car;
        car.setMake(make);
        car.setModel(model);
        car.setMakeid(makeId);
        ASSERT_TRUE(car.addMaketodb(errors)) << errors.Display().toStdString();
        ASSERT_TRUE(car.addModeltodb(errors)) << errors.Display().toStdString();
        car.setMakemodelid(-1);
        ASSERT_TRUE(car.addMakeModelCombo(errors)) << errors.Display().toStdString();
        makeId = car.makeid();
        modelId = car.modelid();
    };
    pair(u"Alpha Motors"_s, u"Road Star"_s, makeAlpha, modelRoadStar);
    pair(u"Alpha Motors"_s, u"Trail"_s, makeAlpha, modelTrail);
    pair(u"Beta"_s, u"Cruiser"_s, makeBeta, modelCruiser);
    qevClsCar body;
    body.setBody(u"Sedan"_s);
    ASSERT_TRUE(body.addbodytoDB(errors));
    bodySedan = body.bodyid();
    red = addColor(u"Red"_s);
    blue = addColor(u"Blue"_s);
    darkRed = addColor(u"Dark Red"_s);
    sunroof = addFeature(u"Sunroof"_s);
    towHitch = addFeature(u"Tow Hitch"_s);
}

std::unique_ptr<qevClsCar> InventoryTest::validCar(const QString& vin) const
{
    auto car = std::make_unique<qevClsCar>();
    car->setVin(vin);
    car->setYear(2003);
    car->setMake(u"Alpha Motors"_s);
    car->setMakeid(makeAlpha);
    car->setModel(u"Road Star"_s);
    car->setModelid(modelRoadStar);
    car->setBody(u"Sedan"_s);
    car->setBodyid(bodySedan);
    car->setLocation(u"01"_s);
    car->setMileage(123456);
    car->setBuyDate(QDate(2024, 3, 15));
    car->setBuyAmount(2500.5);
    car->setDealerSourceId(2);
    car->color().Add(u"Red"_s, red);
    car->Features().Add(u"Sunroof"_s, sunroof);
    qevClsTitle& title = car->Title();
    title.setDateEntered(QDate(2024, 3, 15));
    title.setTitleCompleteDate(QDate(2024, 4, 15));
    title.setTitle_ID(2);
    title.setTitleType(u"Clear Title"_s);
    title.setTransactionID(1);
    title.setTransaction(u"Title In"_s);
    return car;
}

qint64 InventoryTest::addCar(qevClsCar& car)
{
    qevClsErrorMsgs errors;
    EXPECT_TRUE(car.addToDB(errors, false, QString())) << errors.Display().toStdString();
    return car.stocknum();
}

qint64 InventoryTest::addCar(const QString& vin)
{
    return addCar(*validCar(vin));
}

void InventoryTest::setStatus(qint64 stockNumber, int statusId)
{
    const qint64 id = count(u"tblStatusChange"_s) + 1;
    db->connect()->execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                           u"Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, ?)"_s,
                           {id, stockNumber, QDate(2024, 5, 1), statusId});
}

void InventoryTest::setSaleType(qint64 stockNumber, int saleType)
{
    db->connect()->execute(u"UPDATE tblDeal SET Sale_Type = ? WHERE Stock_Number = ?"_s,
                           {saleType, stockNumber});
}

qint64 InventoryTest::count(const QString& table, const QString& condition,
                            const QVariantList& values) const
{
    QString statement = u"SELECT COUNT(*) FROM "_s + table;
    if (!condition.isEmpty())
        statement += u" WHERE "_s + condition;
    return DbValue::toLong(db->connect()->scalar(statement, values));
}

QVariant InventoryTest::value(const QString& statement, const QVariantList& values) const
{
    return db->connect()->scalar(statement, values);
}

QStringList InventoryTest::messages(const qevClsErrorMsgs& errors)
{
    QStringList texts;
    for (const auto& message : errors.NewEnum())
        texts.append(message->ErrorMsg());
    return texts;
}

void writeManufacturerPrefixFile(const QString& file,
                                 const QList<std::pair<QString, QString>>& rows)
{
    const QString name = u"prefixes-"_s + QUuid::createUuid().toString();
    {
        QSqlDatabase prefixes = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        prefixes.setDatabaseName(file);
        ASSERT_TRUE(prefixes.open());
        QSqlQuery query(prefixes);
        ASSERT_TRUE(query.exec(u"CREATE TABLE tblMake (WMI TEXT, Make TEXT)"_s));
        for (const auto& [wmi, make] : rows) {
            ASSERT_TRUE(query.prepare(u"INSERT INTO tblMake (WMI, Make) VALUES (?, ?)"_s));
            query.addBindValue(wmi);
            query.addBindValue(make);
            ASSERT_TRUE(query.exec());
        }
        query.finish();
        prefixes.close();
    }
    QSqlDatabase::removeDatabase(name);
}
