#include "DealPartsFixture.h"

#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QDate>

void DealPartsTest::SetUp()
{
    db = std::make_unique<TestDatabase>();
    // The make, model and body the cars below are of.
    qevClsErrorMsgs errors;
    qevClsCar reference;
    reference.setMake(QStringLiteral("Gamma"));
    reference.setModel(QStringLiteral("Wagon"));
    reference.setBody(QStringLiteral("Coupe"));
    ASSERT_TRUE(reference.addMaketodb(errors)) << errors.Display().toStdString();
    ASSERT_TRUE(reference.addModeltodb(errors)) << errors.Display().toStdString();
    reference.setMakemodelid(-1);
    ASSERT_TRUE(reference.addMakeModelCombo(errors)) << errors.Display().toStdString();
    ASSERT_TRUE(reference.addbodytoDB(errors)) << errors.Display().toStdString();
    makeId = reference.makeid();
    modelId = reference.modelid();
    bodyId = reference.bodyid();
}

qint64 DealPartsTest::count(const QString& table, const QString& condition,
                            const QVariantList& values) const
{
    QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!condition.isEmpty())
        statement += QStringLiteral(" WHERE ") + condition;
    return DbValue::toLong(db->connect()->scalar(statement, values));
}

QVariant DealPartsTest::value(const QString& statement, const QVariantList& values) const
{
    return db->connect()->scalar(statement, values);
}

void DealPartsTest::execute(const QString& statement, const QVariantList& values) const
{
    db->connect()->execute(statement, values);
}

std::shared_ptr<qevClsCar> DealPartsTest::newCar(const QString& vin) const
{
    auto car = std::make_shared<qevClsCar>();
    car->setVin(vin);
    car->setYear(2004);
    car->setMake(QStringLiteral("Gamma"));
    car->setMakeid(makeId);
    car->setModel(QStringLiteral("Wagon"));
    car->setModelid(modelId);
    car->setBody(QStringLiteral("Coupe"));
    car->setBodyid(bodyId);
    car->setLocation(QStringLiteral("01"));
    car->setMileage(98765);
    car->setBuyDate(QDate(2024, 6, 3));
    car->setDealerSourceId(2);
    return car;
}

void DealPartsTest::addStatus(qint64 stockNumber, int statusId, const QDate& date) const
{
    const qint64 id = count(QStringLiteral("tblStatusChange")) + 1;
    execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                           "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, ?)"),
            {id, stockNumber, date, statusId});
}
