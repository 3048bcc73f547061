#pragma once

#include "FiguresFixture.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

// Note accounts for the credit reports, written straight into a fresh
// database: a deal with its note terms, status, buyers and a schedule of
// installments.
class CreditBook : public FiguresTest {
public:
    struct Account {
        qint64 stock = 1;
        QDate sold = QDate(2005, 1, 15);
        QString location = QStringLiteral("01");
        int status = 1; // tblCodes: 1 Active Account
        QDate statusDate = {};
        std::optional<QDate> closed = std::nullopt;
        QString last = QStringLiteral("Adams");
        QString first = QStringLiteral("Ann");
        QString ssn = QStringLiteral("111-22-3333");
        QString last2 = {};
        QString first2 = {};
        QString ssn2 = {};
        int frequencyId = 1; // 12 a year
        int contracted = 36;
        double payment = 100;
    };

protected:
    void SetUp() override;
    void TearDown() override;

    void addAccount(const Account& account);
    // The opening row (due and paid on the sale day, the total of payments
    // in IntTaxCar), then one row per installment, monthly from a month
    // after the sale; paid[i] is the payment day of installment i + 1, an
    // invalid date for unpaid ones.
    void addSchedule(const Account& account, const QList<QDate>& paid, int installments = 3);

private:
    QLocale m_locale;
};
