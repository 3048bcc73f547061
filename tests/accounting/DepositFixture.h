#pragma once

#include "accounting/AccountingFixture.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

class qevClsAccountDeposit;
class qevClsCashedCheck;

// The accounts deposits book on (a bank, Undeposited Funds, the Clearing
// Account, a card-fee account, a cash surplus account), one payer and one
// sold car, and helpers that store received payments and cashed checks.
class DepositTest : public AccountingTest {
protected:
    void SetUp() override;

    // A payment group of one payment taken at the location by the
    // administrator; returns the payment id.
    qint32 payment(qint32 wayPaid, double amount, const QString& location = QStringLiteral("01"),
                   const QDate& date = QDate(2024, 3, 1));
    // An undeposited cashed check stored through its own save.
    qint32 cashedCheck(double amount, qint32 payingAccount,
                       const QString& location = QStringLiteral("01"),
                       const QDateTime& when = QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    std::unique_ptr<qevClsCashedCheck> newCashedCheck(double amount, qint32 payingAccount,
                                                      const QString& location,
                                                      const QDateTime& when);
    // The undeposited payments of the location (cash/check/money order, or
    // cards) with its cashed checks.
    std::unique_ptr<qevClsAccountDeposit> undeposited(const QString& location, bool cards);
    // Inserts into the table fail from now on (a fault in the middle of a save).
    void failInsertsInto(const QString& table);

    qint32 bank = -1;
    qint32 undepositedFunds = -1;
    qint32 clearing = -1;
    qint32 cardFees = -1;
    qint32 cashSurplus = -1;
    qint32 payer = 5;
    qint32 stock = 100;

private:
    qint32 m_nextGroup = 1;
    qint32 m_nextPayment = 1;
};
