#include "PickerWindowsFixture.h"

#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/PickedRecords.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/VehicleDeposits.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "platform/DbConnection.h"

PickerWindowsTest::RecordingSearch::RecordingSearch(qevClsVoreClient& client)
    : m_facade(DealSearchPort::overFacade(client))
{}

std::shared_ptr<qevClsDealList> PickerWindowsTest::RecordingSearch::getDealList(
    qevClsErrorMsgs& errmsgs, const DealSearchArguments& arguments, ProgressSink* progress)
{
    calls.append(arguments);
    if (answer)
        return answer(errmsgs);
    return m_facade->getDealList(errmsgs, arguments, progress);
}

void PickerWindowsTest::SetUp()
{
    InventoryWindowsTest::SetUp();
    const auto connection = db->connect();
    for (qint32 role = 2; role <= 26; ++role)
        connection->execute(
            QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
            {100 + role, QStringLiteral("Role %1").arg(role), role});
    search = std::make_unique<RecordingSearch>(*client);
    services = std::make_unique<RecordPickerServices>(*client);
    RecordPickerTargets::program().clear();
    PickedRecords::program().reset();
}

void PickerWindowsTest::TearDown()
{
    RecordPickerTargets::program().clear();
    PickedRecords::program().reset();
    InventoryWindowsTest::TearDown();
}

void PickerWindowsTest::sell(qint64 stockNumber, qint32 type, const QString& first,
                             const QString& last, const QString& company)
{
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(qint32(stockNumber), errors, false);
    ASSERT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    const QStringList names{QString(), QStringLiteral("Retail"), QStringLiteral("Wholesale"),
                            QStringLiteral("Note")};
    deal.setDealType(names.at(type));
    deal.setDealTypeID(type);
    auto person = std::make_shared<qevClsPerson>();
    person->setFirstName(first);
    person->setLastName(last);
    person->setCompanyName(company);
    person->setSSN(QStringLiteral("123-45-%1").arg(stockNumber % 10000, 4, 10, QLatin1Char('0')));
    person->setBirthDate(QDate(1980, 4, 2));
    person->address()->setStreet(QStringLiteral("12 Elm St"));
    person->address()->setCity(QStringLiteral("Austin"));
    person->address()->setState(QStringLiteral("TX"));
    person->address()->setZip(QStringLiteral("78701"));
    person->HomePhone()->setNumber(QStringLiteral("(512) 555-0101"));
    deal.buyer().setBuyer1(person);
    deal.setSalespersonID(buyer);
    deal.setSellDate(QDate(2025, 2, 10));
    deal.setPrice(10000);
    deal.setSellPrice(10500);
    if (type == 3) {
        qevClsAccountTable& note = deal.acctTable();
        note.setAmountFinanced(5000);
        note.setPayment(290);
        note.setPaymentPT(300);
        note.setApr(0.2);
        note.setAprPT(0.2);
        note.setNumberOfPayments(24);
        note.setPaymentsPerYear(12);
        note.setFirstPaymentDate(QDate(2025, 3, 10));
    }
    qevClsDealList reopened;
    qevClsPaymentGroupList closing;
    ASSERT_EQ(deal.addToDB(reopened, errors, closing, false, QString(), -1, qevClsPaymentList()), 1)
        << errors.Display().toStdString();
}

void PickerWindowsTest::addDeposit(qint64 stockNumber, qint64 group, double amount)
{
    const auto connection = db->connect();
    const qint64 payer = 9000 + group;
    connection->execute(
        QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (?, ?, ?)"),
        {payer, QStringLiteral("Lee"), QStringLiteral("Park")});
    connection->execute(
        QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, cust, "
                       "removed) VALUES (?, ?, ?, ?, ?, ?)"),
        {group, QDate(2026, 3, 12), stockNumber, VehicleDeposits::depositPayType, payer, false});
    connection->execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, "
                                       "totalPayment) VALUES (?, ?, ?)"),
                        {group, group, amount});
    // A payment's amount is the sum of its lines.
    connection->execute(QStringLiteral("INSERT INTO tblPaymentLines (id, invoiceID, amount, "
                                       "paymentID) VALUES (?, ?, ?, ?)"),
                        {group, 0, amount, group});
}
