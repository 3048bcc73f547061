#include "SoldNoteFixture.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/ui/qevFrmSchedule.h"
#include "platform/Recordset.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// A misc charge split at the payment desk: the schedule window typed into
// and pressed from the keyboard, its schedule stored through the facade on
// the account's ledger.
class ScheduleMiscChargeRoadTest : public SoldNoteTest {
protected:
    // The charge row of the account's only charge, as the desk's list
    // hands it to the window.
    struct Charge {
        qint32 number = -1;
        qint32 id = -1;
        QDate due;
    };
    Charge chargeOf(qint32 stock) const
    {
        Recordset row(checks(),
                      u"SELECT Number, ID, \"date due\" FROM tblcustacctsmisc WHERE stocknum = ? "
                      u"AND \"amount paid or charged\" < 0"_s,
                      {stock}, Recordset::Access::ReadOnly);
        return {row.toInt(u"Number"_s), row.toInt(u"ID"_s), row.toDate(u"date due"_s)};
    }
    // The charge's instalments: due date and amount due, in ledger order.
    QStringList instalmentsOf(qint32 stock, qint32 id) const
    {
        QStringList found;
        Recordset rows(checks(),
                       u"SELECT \"date due\", \"misc due payment\" FROM tblcustacctsmisc WHERE "
                       u"stocknum = ? AND ID = ? AND \"amount paid or charged\" IS NULL ORDER BY "
                       u"Number"_s,
                       {stock, id}, Recordset::Access::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            found.append(rows.toDate(u"date due"_s).toString(Qt::ISODate) + u' ' +
                         QString::number(rows.toDouble(u"misc due payment"_s), 'f', 2));
        return found;
    }
    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    static void press(QPushButton* button)
    {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    static void doubleClickRow(QListWidget* list, int row)
    {
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QCoreApplication::processEvents();
    }
};

// 100.00 in two payments ten days apart; the first edited down to 0.00
// and the second up to 100.00, as the window lets them be. On a note deal
// and on a cash deal the schedule is stored with the window's dates.
TEST_F(ScheduleMiscChargeRoadTest, AChargeSplitAtTheDeskIsStoredWithTheWindowsDates)
{
    struct Case {
        const char* name;
        bool note;
        QDate due;
    };
    const QDate today = QDate::currentDate();
    const Case cases[] = {{"note deal", true, QDate(2026, 4, 1)},
                          {"cash deal", false, today.addDays(2)}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qint32 stock = -1;
        if (c.note) {
            Terms terms;
            terms.sold = QDate(2026, 3, 6);
            terms.price = 1696.41;
            terms.financed = 972.07;
            terms.count = 24;
            terms.payment = 42.21;
            terms.paymentPT = 42.21;
            terms.perYear = 12;
            terms.apr = 0.1736;
            terms.firstDue = QDate(2026, 4, 6);
            stock = sellNote(u"1FTFW1ET5DE0921%1"_s.arg(++made, 2, 10, QLatin1Char('0')), terms);
        } else {
            stock = stockCar(u"1FTFW1ET5DE0921%1"_s.arg(++made, 2, 10, QLatin1Char('0')));
            auto sale = saleOf(stock, 1);
            sale->setPrice(4000);
            qevClsErrorMsgs sold;
            ASSERT_EQ(sell(*sale, sold), 1) << sold.Display().toStdString();
        }
        qevClsErrorMsgs errors;
        ASSERT_TRUE(chargeOn(stock, c.due, 100, errors)) << errors.Display().toStdString();
        const Charge charge = chargeOf(stock);
        ASSERT_EQ(charge.due, c.due);

        ScriptedMessageBox boxes;
        qevClsVoreClient client;
        qevFrmSchedule window(
            qevFrmSchedule::facadeScheduler(client, 1, stock, charge.id, charge.number),
            {charge.due, u"Key copy"_s, 100.00});
        window.show();
        const auto box = [&window](const char* name) {
            return window.findChild<fuvCtlNumberBox*>(QString::fromLatin1(name))->textBox();
        };
        const auto button = [&window](const char* name) {
            return window.findChild<QPushButton*>(QString::fromLatin1(name));
        };
        auto* dates = window.findChild<QListWidget*>(u"lstScheduleDate"_s);
        typeInto(box("numNumberofDaysApart"), u"10"_s);
        typeInto(box("txtNumberofPayments"), u"2"_s);
        press(button("cmdCalculatePaymentSchedule"));
        ASSERT_EQ(dates->count(), 2);
        auto* amount = window.findChild<QLineEdit*>(u"txtAmount"_s);
        for (const auto& [row, typed] : {std::pair{0, u"0"_s}, std::pair{1, u"100"_s}}) {
            doubleClickRow(dates, row);
            ASSERT_TRUE(amount->isEnabled()) << row;
            amount->selectAll();
            QTest::keyClicks(amount, typed);
            press(button("cmdEditPayment"));
        }
        ASSERT_TRUE(button("cmdSetSchedule")->isEnabled());
        press(button("cmdSetSchedule"));
        ASSERT_FALSE(boxes.shown().isEmpty());
        EXPECT_EQ(boxes.shown().last().text, u"Misc charge updated!"_s)
            << boxes.take().join(u'\n').toStdString();
        EXPECT_EQ(instalmentsOf(stock, charge.id),
                  (QStringList{c.due.toString(Qt::ISODate) + u" 0.00"_s,
                               c.due.addDays(10).toString(Qt::ISODate) + u" 100.00"_s}));
        EXPECT_EQ(window.miscAccount().Count(), 3);
    }
}
