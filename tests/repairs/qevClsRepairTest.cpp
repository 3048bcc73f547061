#include "repairs/qevClsRepair.h"

#include "accounting/qevClsInvoice.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsg.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsPaymentGroup.h"
#include "repairs/qevClsRepairParts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// The repair bill as a record: defaults, totals and its XML form.

TEST(qevClsRepairTest, ANewBillIsChargedUnstoredAndEmpty)
{
    const qevClsRepair bill;
    EXPECT_TRUE(bill.charge);
    EXPECT_FALSE(bill.salesReciept);
    EXPECT_EQ(bill.id, -1);
    EXPECT_EQ(bill.stocknum, 0);
    EXPECT_EQ(bill.tsalesTax()->TypeOfTax(), 2);
    EXPECT_EQ(bill.ourRepairMan()->id(), -1);
    EXPECT_EQ(bill.outsideRepairMan()->companyid, -1);
    EXPECT_EQ(bill.invoice()->id, -1);
    EXPECT_EQ(bill.Payment()->id, -1);
    EXPECT_EQ(bill.repairDate, ValueText::zeroDate());
    EXPECT_DOUBLE_EQ(bill.total(), 0);
}

TEST(qevClsRepairTest, TotalsFollowTheBillsFigures)
{
    struct Case {
        const char* name;
        double price;
        qint32 quantity;
        double labour, towing, outside, rate;
        bool charge;
        double tax, subtotal, total;
    };
    const Case cases[] = {
        // The worked example: 3 x 3.335 with labour 100 at 7 %.
        {"example", 3.335, 3, 100, 0, 0, 0.07, true, 0.70, 110.005, 110.71},
        {"not charged", 3.335, 3, 100, 0, 0, 0.07, false, 0, 110.005, 110.01},
        {"no parts", 0, 0, 50, 10, 20, 0.07, true, 0, 80, 80},
        {"quantity 0", 99, 0, 10, 0, 0, 0.07, true, 0, 10, 10},
        {"credit part", -10, 1, 100, 0, 0, 0.10, true, -1, 90, 89},
    };
    for (const Case& c : cases) {
        qevClsRepair bill;
        bill.parts()->Add(QString(), QStringLiteral("part"), c.price, c.quantity);
        bill.laborCost = c.labour;
        bill.towingCost = c.towing;
        bill.outSideCost = c.outside;
        bill.tsalesTax()->setTaxRate(c.rate);
        bill.charge = c.charge;
        EXPECT_NEAR(bill.totalTax(), c.tax, 0.0000001) << c.name;
        EXPECT_NEAR(bill.subtotal(), c.subtotal, 0.0000001) << c.name;
        EXPECT_NEAR(bill.total(), c.total, 0.0000001) << c.name;
    }
}

TEST(qevClsRepairTest, PartsAreCopiedKeyedAndReachedByPositionOrKey)
{
    qevClsRepairParts parts;
    qevClsRepairPart given;
    given.setPartName(QStringLiteral("Filter"));
    given.setPartprice(4.5);
    given.setQuantity(2);
    parts.addPart(given);
    given.setPartName(QStringLiteral("changed"));
    EXPECT_EQ(parts.item(1)->partName(), QStringLiteral("Filter"));

    ASSERT_FALSE(parts.Add(QStringLiteral("7"), QStringLiteral("Belt"), 10, 1, QStringLiteral("0"))
                     .isNull());
    EXPECT_TRUE(parts.Add(QStringLiteral("8"), QStringLiteral("Hose"), 10, 1, QStringLiteral("0"))
                    .isNull());
    EXPECT_EQ(parts.Count(), 2);
    EXPECT_EQ(parts.item(QStringLiteral("0"))->partName(), QStringLiteral("Belt"));
    EXPECT_NEAR(parts.total(), 19, 0.005);
    EXPECT_THROW(parts.item(3), RaisedError);
    EXPECT_THROW(parts.item(QStringLiteral("9")), RaisedError);
    parts.Remove(9);
    parts.Remove(QStringLiteral("nine"));
    EXPECT_EQ(parts.Count(), 2);
    parts.Remove(QStringLiteral("0"));
    EXPECT_EQ(parts.Count(), 1);
}

TEST(qevClsRepairTest, TheXmlFormCarriesEveryFieldAndRecord)
{
    qevClsRepair bill;
    bill.stocknum = 42;
    bill.id = 9;
    bill.repairDate = QDate(2024, 3, 15);
    bill.PickUpDate = QDate(2024, 3, 16);
    bill.laborCost = 100.25;
    bill.towingCost = 35;
    bill.outSideCost = 12.5;
    bill.description = QStringLiteral("Brakes & <rotors>");
    bill.remark = QStringLiteral("Customer waits");
    bill.charge = false;
    bill.salesReciept = true;
    bill.services()->Add(QStringLiteral("Bled the lines"), 1);
    bill.parts()->Add(QStringLiteral("P1"), QStringLiteral("Pad"), 3.335, 3);
    bill.tsalesTax()->setTaxID(7);
    bill.tsalesTax()->setTaxRate(0.07);
    bill.ourRepairMan()->setId(3);
    bill.outsideRepairMan()->companyid = 4;
    bill.outsideRepairMan()->companyName = QStringLiteral("Body Shop");
    bill.invoice()->id = 12;
    bill.Payment()->id = 8;

    qevClsRepair back;
    back.FromString(bill.ToString());
    EXPECT_EQ(back.stocknum, 42);
    EXPECT_EQ(back.id, 9);
    EXPECT_EQ(back.repairDate, QDate(2024, 3, 15));
    EXPECT_EQ(back.PickUpDate, QDate(2024, 3, 16));
    EXPECT_NEAR(back.laborCost, 100.25, 0.005);
    EXPECT_NEAR(back.towingCost, 35, 0.005);
    EXPECT_NEAR(back.outSideCost, 12.5, 0.005);
    EXPECT_EQ(back.description, bill.description);
    EXPECT_EQ(back.remark, bill.remark);
    EXPECT_FALSE(back.charge);
    EXPECT_TRUE(back.salesReciept);
    ASSERT_EQ(back.services()->Count(), 1);
    EXPECT_EQ(back.services()->item(1)->value(), QStringLiteral("Bled the lines"));
    ASSERT_EQ(back.parts()->Count(), 1);
    EXPECT_EQ(back.parts()->item(1)->partNumber(), QStringLiteral("P1"));
    EXPECT_EQ(back.parts()->item(1)->quantity(), 3);
    EXPECT_DOUBLE_EQ(back.parts()->item(1)->partprice(), 3.335);
    EXPECT_EQ(back.tsalesTax()->TaxID(), 7);
    EXPECT_DOUBLE_EQ(back.tsalesTax()->TaxRate(), 0.07);
    EXPECT_EQ(back.ourRepairMan()->id(), 3);
    EXPECT_EQ(back.outsideRepairMan()->companyName, QStringLiteral("Body Shop"));
    EXPECT_EQ(back.invoice()->id, 12);
    EXPECT_EQ(back.Payment()->id, 8);
}

TEST(qevClsRepairTest, ABillDocumentWithoutItsPartsIsRefused)
{
    const QString text = qevClsRepair().ToString();
    const QString withoutParts = QString(text).replace(
        QRegularExpression(QStringLiteral("<parts>.*</parts>|<parts/>")), QString());
    ASSERT_NE(withoutParts, text);
    qevClsRepair back;
    EXPECT_THROW(back.FromString(withoutParts), RaisedError);
    EXPECT_THROW(back.FromString(QStringLiteral("<qevClsRepair>")), RaisedError);
}

TEST(qevClsRepairTest, TextsHoldingASeparatorOfTheTextFormsAreRefused)
{
    qevClsRepair bill;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(bill.verifyTexts(errors));
    bill.description = QStringLiteral("Brakes ^^ rotors");
    bill.services()->Add(QStringLiteral("Tested") + TextForm::separator(140), 1);
    bill.parts()->Add(QString(), QStringLiteral("Pad"), 1, 1);
    EXPECT_FALSE(bill.verifyTexts(errors));
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Repair Made cannot contain ^^."));
}
