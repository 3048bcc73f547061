#include "FiguresFixture.h"
#include "deal/QXVmodReports.h"
#include "platform/DbConnection.h"

class MonthPaymentFigures : public FiguresTest {
protected:
    // Contract date 15 January 2024, finance charge 1,200.00, installment 1
    // due on the given day with ideal cumulative interest 100.00, unpaid.
    void addIdealExample(const QDate& firstDue)
    {
        addDeal(Deal{});
        addNoteRow(1, {.number = 0,
                       .due = QDate(2024, 1, 15),
                       .paid = QDate(2024, 1, 15),
                       .pmtAmt = 250.0,
                       .principal = 5000.0,
                       .fcr = 1200.0});
        addNoteRow(1, {.number = 1, .due = firstDue, .ideal = 100.0});
        addNoteRow(1, {.number = 2, .due = firstDue.addMonths(1), .ideal = 190.0});
    }
};

TEST_F(MonthPaymentFigures, RealTimeVersusIdealWorkedExamples)
{
    addIdealExample(QDate(2024, 2, 15));
    const auto c = connection();
    const QDate january(2024, 1, 20), february(2024, 2, 3);
    EXPECT_NEAR(QXVmodReports::getRTvsIdealBalZ(1, c, january), 1200.0 - (1100.0 + 1400.0 / 31),
                1e-9);
    EXPECT_MONEY(QXVmodReports::getRTvsIdealBalZ(1, c, january), 54.84);
    EXPECT_MONEY(QXVmodReports::getRTvsIdealBalS(1, c, january), 54.84);
    EXPECT_MONEY(QXVmodReports::getRTvsIdealBalA(1, c, january), 0.0);
    EXPECT_MONEY(QXVmodReports::getRTvsIdealBalA(1, c, february), 54.84);

    freshDatabase();
    addIdealExample(QDate(2024, 3, 1));
    const auto d = connection();
    EXPECT_MONEY(QXVmodReports::getRTvsIdealBalS(1, d, january), 1200.0);
    EXPECT_MONEY(QXVmodReports::getRTvsIdealBalZ(1, d, january), 36.96);
}

TEST_F(MonthPaymentFigures, ExtraPaymentRowUsesItsInstallment)
{
    addDeal(Deal{});
    addNoteRow(1,
               {.number = 0, .due = QDate(2024, 1, 1), .paid = QDate(2024, 1, 1), .fcr = 1000.0});
    addNoteRow(1, {.number = 1,
                   .due = QDate(2024, 2, 1),
                   .paid = QDate(2024, 2, 1),
                   .fcr = 900.0,
                   .ideal = 100.0});
    addNoteRow(
        1, {.number = 1.1, .due = QDate(2024, 2, 10), .paid = QDate(2024, 2, 10), .fcr = 880.0});
    addNoteRow(1, {.number = 2, .due = QDate(2024, 3, 15), .ideal = 190.0});
    // February: F is 1.1 (due 10 February), P installment 1 (due 1 February,
    // ideal 100), N installment 2. Ideal at 1 March: 810 + 90 × 14 / 43 =
    // 839.30; real-time 880. Were P the extra row itself (no ideal, due 10
    // February), the ideal part would be 810 + 190 × 14 / 34 = 888.24.
    EXPECT_NEAR(QXVmodReports::getRTvsIdealBalZ(1, connection(), QDate(2024, 2, 5)),
                880.0 - (810.0 + 90.0 * 14 / 43), 1e-9);
    EXPECT_MONEY(QXVmodReports::getRTvsIdealBalZ(1, connection(), QDate(2024, 2, 5)), 40.70);
    // After the last installment's due date there is no ideal part.
    EXPECT_MONEY(QXVmodReports::getRTvsIdealBalZ(1, connection(), QDate(2024, 4, 5)), 880.0);
}

TEST_F(MonthPaymentFigures, PrincipalSplitItemizedFirst)
{
    struct Case {
        double itemized, paidBefore, principal, itemPmt, carPmt;
    };
    const Case cases[] = {{500.0, 0.0, 300.0, 300.0, 0.0},
                          {500.0, 300.0, 300.0, 200.0, 100.0},
                          {500.0, 800.0, 300.0, 0.0, 300.0}};
    for (const Case& t : cases) {
        freshDatabase();
        addDeal(Deal{});
        addItemized(1, 4, t.itemized);
        addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15), .pmtAmt = 999.0});
        addNoteRow(1, {.number = 1, .paid = QDate(2024, 2, 15), .pmtAmt = t.paidBefore});
        addNoteRow(1, {.number = 2,
                       .paid = QDate(2024, 3, 1),
                       .pmtAmt = 400.0,
                       .intPmt = 60.0,
                       .princPmt = t.principal,
                       .taxPmt = 40.0});
        const auto c = connection();
        const QDate march(2024, 3, 31);
        EXPECT_MONEY(QXVmodReports::getItemPrincPmt(1, c, march), t.itemPmt) << t.paidBefore;
        EXPECT_MONEY(QXVmodReports::getCarPrincPmt(1, c, march), t.carPmt) << t.paidBefore;
        EXPECT_MONEY(QXVmodReports::getIntPmt(1, c, march), 60.0);
        EXPECT_MONEY(QXVmodReports::getTaxPmt(1, c, march), 40.0);
    }
}

TEST_F(MonthPaymentFigures, MoneyReceivedAndNoteBalances)
{
    addDeal(Deal{});
    addNoteRow(1, {.number = 0, .paid = QDate(2024, 1, 15), .pmtAmt = 250.0, .intTaxCar = 6000.0});
    addNoteRow(1, {.number = 1, .paid = QDate(2024, 1, 31), .pmtAmt = 250.0, .intTaxCar = 5750.0});
    addMiscRow(1, {.forId = 4, .amount = -100.0, .posted = QDate(2024, 1, 15)});
    addMiscRow(1, {.forId = 4, .amount = 30.0, .paid = QDate(2024, 1, 20)});
    addMiscRow(1, {.forId = 21, .amount = 10.0, .paid = QDate(2024, 1, 1)});
    addMiscRow(1, {.forId = QVariant(), .amount = 500.0, .paid = QDate(2024, 1, 2)});
    const auto c = connection();
    const QDate january(2024, 1, 9);
    EXPECT_MONEY(QXVmodReports::getMiscPmt(1, c, january), 30.0);
    EXPECT_MONEY(QXVmodReports::getLateFeePmt(1, c, january), 10.0);
    // The opening row's scheduled payment is not money received.
    EXPECT_MONEY(QXVmodReports::getNotePmt(1, c, january), 290.0);
    EXPECT_MONEY(QXVmodReports::getNoteBalA(1, c, january), 0.0);
    EXPECT_MONEY(QXVmodReports::getNoteBalS(1, c, january), 6100.0);
    EXPECT_MONEY(QXVmodReports::getNoteBalZ(1, c, january), 5750.0 + 70.0 - 10.0);
    EXPECT_MONEY(QXVmodReports::getNoteBalA(1, c, QDate(2024, 2, 1)), 5750.0 + 70.0 - 10.0);
    EXPECT_MONEY(QXVmodReports::getNoteBalS(1, c, QDate(2024, 2, 1)), 0.0);
    EXPECT_MONEY(QXVmodReports::getNotePmt(1, c, QDate(2024, 2, 1)), 0.0);
}
