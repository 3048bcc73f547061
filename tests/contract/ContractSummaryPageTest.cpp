#include "ContractFixture.h"
#include "WizardPageShots.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/ui/fuvFrmContractSummary.h"
#include "support/ScriptedMessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString summaryText(fuvFrmContractSummary& page, const char* name)
{
    const auto* label = page.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

TEST(ContractSummaryPage, ReadsTheContractBackAndTakesSellerCorrections)
{
    ScriptedMessageBox boxes;
    ContractTerms terms = usedCar;
    terms.contractDate = QDate::currentDate();
    const auto contract = makeContract(terms);
    contract->Buyer1()->setFirstName(QStringLiteral("Ann"));
    contract->Buyer1()->setLastName(QStringLiteral("Lee"));
    contract->Buyer2()->setFirstName(QStringLiteral("Bob"));
    contract->Buyer2()->setLastName(QStringLiteral("Lee"));
    contract->Seller()->setName(QStringLiteral("Prairie Motors"));
    contract->Seller()->address()->setCity(QStringLiteral("Springfield"));
    contract->Seller()->address()->setState(QStringLiteral("IL"));
    contract->Seller()->address()->setZipCode(QStringLiteral("62701"));
    auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
    tradeIn->vehicle()->setVin(QStringLiteral("1HGCM82633A004352"));
    tradeIn->setCredit(1000);
    tradeIn->setPayoff(2500);
    ASSERT_TRUE(contract->TradeInList()->Append(tradeIn));
    contract->Figure();
    ASSERT_TRUE(contract->Figured());

    fuvFrmContractSummary page;
    page.setContract(contract);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    EXPECT_TRUE(summaryText(page, "lblPaymentPeriod")
                    .startsWith(QStringLiteral(" 24 Monthly Payments of $")));
    EXPECT_EQ(summaryText(page, "lblContractDate"), QStringLiteral("Today"));
    EXPECT_EQ(summaryText(page, "lblBuyerName"), QStringLiteral(" Ann & Bob Lee"));
    // The amounts are boxes of 0 to 999,999: a negative net trade-in shows
    // at the nearer bound.
    EXPECT_EQ(summaryText(page, "numNetTradeInCredit"), QStringLiteral("$0.00"));
    // Amounts stand right-aligned on the window colour; the payments line is
    // a heading of its row.
    for (const char* amount : {"numCashDownpayment", "numDeferredDownpayment", "numCashPrice"}) {
        const auto* label = page.findChild<QLabel*>(QString::fromLatin1(amount));
        ASSERT_NE(label, nullptr) << amount;
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << amount;
        EXPECT_TRUE(label->autoFillBackground()) << amount;
        EXPECT_EQ(label->palette().color(QPalette::Window),
                  page.palette().color(QPalette::Base)) << amount;
    }
    const auto* period = page.findChild<QLabel*>(QStringLiteral("lblPaymentPeriod"));
    EXPECT_EQ(period->palette().color(QPalette::Window), page.palette().color(QPalette::Highlight));
    EXPECT_EQ(period->palette().color(QPalette::WindowText),
              page.palette().color(QPalette::HighlightedText));
    auto* city = page.findChild<QLineEdit*>(QStringLiteral("lblSellerCityState"));
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->text(), QStringLiteral(" Springfield, IL 62701"));
    EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("cmdNext"))->text(),
              QStringLiteral("&Submit"));
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page7-summary.png")));

    city->setFocus();
    city->selectAll();
    QTest::keyClicks(city, QStringLiteral("Des Moines, IA 50309"));
    QTest::keyClick(city, Qt::Key_Tab);
    const auto address = contract->Seller()->address();
    EXPECT_EQ(address->City(), QStringLiteral("Des Moines"));
    EXPECT_EQ(address->State(), QStringLiteral("IA"));
    EXPECT_EQ(address->ZipCode(), QStringLiteral("50309"));
    EXPECT_EQ(city->text(), QStringLiteral(" Des Moines, IA 50309"));
}

TEST(ContractSummaryPage, ShowingTheSellerWritesItBackAndOnlyLeavingABoxRebuilds)
{
    ScriptedMessageBox boxes;
    const auto contract = makeContract(usedCar);
    contract->Seller()->setName(QStringLiteral("  Prairie Motors  "));
    contract->Seller()->address()->setStreet(QStringLiteral(" 12 Main St "));
    contract->Seller()->address()->setCity(QStringLiteral("Springfield"));
    contract->Seller()->address()->setState(QStringLiteral("IL"));
    contract->Seller()->address()->setZipCode(QStringLiteral("62701"));

    fuvFrmContractSummary page;
    page.setContract(contract);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // Each seller box writes what it shows back into the seller, trimmed.
    EXPECT_EQ(contract->Seller()->Name(), QStringLiteral("Prairie Motors"));
    EXPECT_EQ(contract->Seller()->address()->Street(), QStringLiteral("12 Main St"));
    EXPECT_EQ(contract->Seller()->address()->City(), QStringLiteral("Springfield"));

    // Return in a box is not leaving it: the typed text stays as typed.
    auto* name = page.findChild<QLineEdit*>(QStringLiteral("lblSellerName"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Lone Star Motors  "));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(contract->Seller()->Name(), QStringLiteral("Lone Star Motors"));
    EXPECT_EQ(name->text(), QStringLiteral("Lone Star Motors  "));
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(name->text(), QStringLiteral(" Lone Star Motors"));
}
