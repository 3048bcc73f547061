#include "QtPrinters.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsDepositList.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPerson.h"

#include <QDomElement>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QSharedPointer<fuvClsDeposit> deposit(double amount, const QDate& date, const QString& ssn,
                                      bool selected = false)
{
    auto result = QSharedPointer<fuvClsDeposit>::create();
    result->setAmount(amount);
    result->setDepositDate(date);
    result->Depositor()->setSSN(ssn);
    result->setSelected(selected);
    return result;
}

const QString ssn = QStringLiteral("123-45-6789");

TEST(DepositTest, TotalCountsEveryDepositAndSelectedCopiesTheTicked)
{
    fuvClsDepositList list;
    EXPECT_EQ(list.total(), 0);
    list.Append(deposit(250.25, QDate(2024, 3, 1), ssn, true));
    list.Append(deposit(100, QDate(2024, 3, 2), ssn));
    EXPECT_DOUBLE_EQ(list.total(), 350.25);

    const auto selected = list.Selected();
    ASSERT_EQ(selected->Count(), 1);
    selected->Deposit(1)->setAmount(1);
    EXPECT_DOUBLE_EQ(list.Deposit(1)->amount(), 250.25);
    EXPECT_FALSE(list.Deposit(0));
    EXPECT_FALSE(list.Deposit(3));

    fuvClsDepositList none;
    none.Append(deposit(5, QDate(2024, 3, 2), ssn));
    EXPECT_EQ(none.Selected()->Count(), 0);
}

TEST(DepositTest, RemoveTakesOutTheFirstDepositOfTheSameAmountDayAndDepositor)
{
    fuvClsDepositList list;
    const auto first = deposit(200, QDate(2024, 3, 1), ssn);
    const auto second = deposit(200, QDate(2024, 3, 1), ssn);
    const auto other = deposit(150, QDate(2024, 3, 1), ssn);
    list.Append(first);
    list.Append(other);
    list.Append(second);
    QSignalSpy changes(&list, &fuvClsDepositList::Change);

    list.Remove(deposit(200, QDate(2024, 3, 2), ssn));
    list.Remove(deposit(200.01, QDate(2024, 3, 1), ssn));
    list.Remove(deposit(200, QDate(2024, 3, 1), QStringLiteral("987-65-4321")));
    EXPECT_EQ(list.Count(), 3) << "no deposit of that amount, day and depositor";
    EXPECT_EQ(changes.count(), 0);

    // A copy handed about by a window removes the first look-alike only.
    list.Remove(deposit(200, QDate(2024, 3, 1), ssn));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Deposit(1), other);
    EXPECT_EQ(list.Deposit(2), second);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_DOUBLE_EQ(list.total(), 350);
}

TEST(DepositTest, NegativeAmountIsDroppedButStillRaisesChange)
{
    fuvClsDeposit item;
    item.setAmount(80);
    QSignalSpy changes(&item, &fuvClsDeposit::Change);
    item.setAmount(-1);
    EXPECT_EQ(item.amount(), 80);
    EXPECT_EQ(changes.count(), 1);
    item.Depositor()->setLastName(QStringLiteral("Lee"));
    EXPECT_EQ(changes.count(), 2);
}

TEST(DepositTest, ListXmlRoundTrip)
{
    fuvClsDepositList list;
    list.Append(deposit(250.25, QDate(2024, 3, 9), ssn, true));
    list.Append(deposit(100, QDate(2024, 12, 25), QString()));
    const QDomElement element =
        list.ExportElements(QStringLiteral("DepositList"), QStringLiteral("Deposit"));
    EXPECT_EQ(element.firstChildElement().firstChildElement(QStringLiteral("DepositDate")).text(),
              QStringLiteral("3/9/2024"));
    fuvClsDepositList read;
    ASSERT_TRUE(read.ImportElements(element));
    ASSERT_EQ(read.Count(), 2);
    EXPECT_DOUBLE_EQ(read.Deposit(1)->amount(), 250.25);
    EXPECT_EQ(read.Deposit(1)->DepositDate(), QDate(2024, 3, 9));
    EXPECT_EQ(read.Deposit(1)->Depositor()->SSN(), ssn);
    EXPECT_TRUE(read.Deposit(1)->Selected());
    EXPECT_FALSE(read.Deposit(2)->Selected());
    EXPECT_FALSE(read.ImportElements(QDomElement()));
    EXPECT_EQ(read.Count(), 0);
}

TEST(InsuranceTest, ChecksAndAmounts)
{
    fuvClsInsurance insurance;
    EXPECT_FALSE(insurance.Valid());
    EXPECT_FALSE(insurance.ValidCoverage());
    insurance.Coverage()->pair(0, QStringLiteral("None"));
    EXPECT_TRUE(insurance.ValidCoverage());
    EXPECT_TRUE(insurance.ValidExpiration());
    EXPECT_FALSE(insurance.ValidExpiration(QDate::currentDate().addDays(-1)));

    insurance.setComprehensive(-5);
    insurance.setCollision(99.999);
    EXPECT_EQ(insurance.Comprehensive(), 0);
    EXPECT_DOUBLE_EQ(insurance.Collision(), 99.99);

    QSignalSpy changes(&insurance, &fuvClsInsurance::Change);
    insurance.setPolicyNumber(QStringLiteral("P-1"));
    insurance.setPolicyNumber(QStringLiteral("P-1"));
    insurance.Company()->setName(QStringLiteral("Mutual"));
    EXPECT_EQ(changes.count(), 2);
}

TEST(InsuranceTest, XmlReadsMissingTextsAsZero)
{
    fuvClsInsurance insurance;
    insurance.Coverage()->pair(2, QStringLiteral("Full"));
    insurance.setPolicyNumber(QStringLiteral("P-77"));
    insurance.setExpiration(QDate(2030, 1, 31));
    insurance.Agent()->setName(QStringLiteral("Pat Agent"));
    insurance.setLiability(50000);
    insurance.setComprehensive(500);
    QDomElement element = insurance.ExportElement(QStringLiteral("Insurance"));

    fuvClsInsurance read;
    ASSERT_TRUE(read.ImportElement(element));
    EXPECT_EQ(read.Coverage()->value().toString(), QStringLiteral("Full"));
    EXPECT_EQ(read.PolicyNumber(), QStringLiteral("P-77"));
    EXPECT_EQ(read.Expiration(), QDate(2030, 1, 31));
    EXPECT_EQ(read.Agent()->Name(), QStringLiteral("Pat Agent"));
    EXPECT_DOUBLE_EQ(read.Liability(), 50000);

    element.removeChild(element.firstChildElement(QStringLiteral("PolicyNumber")));
    element.removeChild(element.firstChildElement(QStringLiteral("Comprehensive")));
    ASSERT_TRUE(read.ImportElement(element));
    EXPECT_EQ(read.PolicyNumber(), QStringLiteral("0"));
    EXPECT_EQ(read.Comprehensive(), 0);
}

} // namespace
