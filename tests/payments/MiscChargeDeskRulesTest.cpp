#include "payments/MiscChargeDeskRules.h"

#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"

#include <gtest/gtest.h>

// What the misc charges window refuses before it asks the facade.

TEST(MiscChargeDeskRules, ANewChargesDescriptionAmountAndAccountAreChecked)
{
    const QString number = QStringLiteral(
        "All Numbers are reserved as a Miscellaneous  payments. Please change your 'For' entry "
        "and try again.");
    const QString late = QStringLiteral("Late fees are applied automatically when the account is "
                                        "overdue, please change your charge and try again.");
    const QString tooLong =
        QStringLiteral("The description of the charge to the account is too long, it can be at "
                       "the most 64 characters in length.");
    const struct {
        QString text;
        double amount;
        bool chosen;
        QStringList messages;
    } cases[] = {
        {QStringLiteral("Towing"), 25.5, true, {}},
        {QString(), 25.5, true, {}},
        {QStringLiteral("123"), 25.5, true, {number}},
        {QStringLiteral("1.5"), 25.5, true, {number}},
        {QStringLiteral("LATE FEE"), 25.5, true, {late}},
        {QStringLiteral("Late fees"), 25.5, true, {}},
        {QStringLiteral("bos Payment"),
         25.5,
         true,
         {QStringLiteral("BOS payment is reserved, please change what your charge is for and "
                         "try again")}},
        {QStringLiteral("repo fee"),
         25.5,
         true,
         {QStringLiteral("Repo fees are applied automatically when an account is repossessed. "
                         "Please change your charge and try again.")}},
        {QString(64, u'x'), 25.5, true, {}},
        {QString(65, u'x'), 25.5, true, {tooLong}},
        {QStringLiteral("Late Fee"),
         0,
         false,
         {late, QStringLiteral("Charge must be greater than 0 "),
          QStringLiteral("Please choose an account")}},
    };
    for (const auto& c : cases) {
        qevClsErrorMsgs errors;
        MiscChargeDeskRules::checkNewCharge(c.text, c.amount, c.chosen, errors);
        EXPECT_EQ(errors.Display(), c.messages.join(QStringLiteral("\r\n")))
            << c.text.toStdString();
    }
}

TEST(MiscChargeDeskRules, OnlyUnpaidLateMiscAndRepoFeesAreRemovedAndOnlyOwedChargesScheduled)
{
    qevClsMiscRecords rows;
    const auto add = [&rows](qint32 id, qint32 number, qint32 forId, double amount) {
        return rows.Add(amount, number, QStringLiteral("charge"), QDate(2026, 4, 1),
                        QDate(2026, 3, 1), forId, id, 0, QDate());
    };
    const auto misc = add(1, 0, 23, -75);
    const auto repair = add(2, 1, 25, -120);
    const auto deferred = add(3, 2, 22, -50);
    const auto paid = add(4, 3, 21, -15);
    add(4, 4, 21, 15);
    const auto removal = [&rows](const qevClsMiscRecord* row) {
        qevClsErrorMsgs errors;
        MiscChargeDeskRules::checkRemoval(rows, row, errors);
        return errors.Display();
    };
    EXPECT_EQ(removal(misc.get()), QString());
    EXPECT_EQ(removal(repair.get()),
              QStringLiteral("This misc charge cannot be removed. \r\nRepairs must be removed "
                             "from the Remove Repair Screen."));
    EXPECT_EQ(removal(deferred.get()),
              QStringLiteral("This misc charge cannot be removed. \r\nThis misc charge is "
                             "associated with the contract."));
    EXPECT_EQ(removal(paid.get()),
              QStringLiteral("A payment has been applied to this misc charge."));
    EXPECT_EQ(removal(nullptr), QStringLiteral("Please choose a misc charge."));
    // An emptied list leaves the grid on its heading row: both messages.
    qevClsErrorMsgs empty;
    MiscChargeDeskRules::checkRemoval(qevClsMiscRecords(), nullptr, empty);
    EXPECT_EQ(empty.Display(), QStringLiteral("This account has no misc charges to remove.\r\n"
                                              "Please choose a misc charge."));

    const auto schedule = [](bool chosen, bool noChargesShown, const qevClsMiscRecord* row) {
        qevClsErrorMsgs errors;
        MiscChargeDeskRules::checkSchedule(chosen, noChargesShown, row, errors);
        return errors.Display();
    };
    EXPECT_EQ(schedule(true, false, misc.get()), QString());
    EXPECT_EQ(schedule(false, false, nullptr),
              QStringLiteral("Please choose an account\r\nPlease choose a misc charge"));
    // The notice shown: no row under it is selected either.
    EXPECT_EQ(schedule(true, true, nullptr),
              QStringLiteral("There are no misc charges on this account to schedule\r\n"
                             "Please choose a misc charge"));
    // The last charge removed: the notice is hidden, the grid shows only its
    // heading row.
    EXPECT_EQ(schedule(true, false, nullptr), QStringLiteral("Please choose a misc charge"));
    EXPECT_EQ(schedule(true, false, rows.item(5).get()),
              QStringLiteral("This payment has already been made, it cannot be scheduled."));
    misc->amount = 0;
    EXPECT_EQ(schedule(true, false, misc.get()),
              QStringLiteral("This payment has already been scheduled."));
    // A row of nothing owed that carries a payment date meets both checks.
    misc->paymentDate = QDate(2026, 4, 1);
    EXPECT_EQ(schedule(true, false, misc.get()),
              QStringLiteral("This payment has already been scheduled.\r\nThis payment has "
                             "already been made, it cannot be scheduled."));
}
