#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Splits one misc charge into instalments, either into a number of equal
// payments (the last one takes the rounding difference) or into full
// payments of a maximum amount and a smaller last one. All amounts are
// worked out in whole cents, so a charge that divides evenly by the maximum
// never gets a last instalment of 0.00.
class MiscChargeSchedule {
public:
    struct Instalment {
        QDate due;
        double amount = 0;
        // The amount as the user typed it over an instalment; empty for a
        // worked-out one.
        QString typed;
    };

    static constexpr int maximumPayments = 100;
    static constexpr double maximumPaymentAmount = 10000;

    // The days between two instalments: a fractional step is rounded up.
    static qint64 stepDays(double daysApart);
    // Every instalment is at least 0.01: nothing (an empty schedule) when
    // the charge cannot carry that many payments.
    static QList<Instalment> byNumberOfPayments(double total, int payments, const QDate& start,
                                                double daysApart);
    // Whether the charge gives every one of the payments at least a cent.
    static bool canCarry(double total, int payments);
    static QList<Instalment> byMaximumAmount(double total, double maximum, const QDate& start,
                                             double daysApart);
    // The dates an instalment may move to: strictly between the one before
    // it (or the start date for the first) and the one after it (or one
    // month after its own date for the last).
    static QList<QDate> editableDates(const QList<Instalment>& schedule, int position,
                                      const QDate& start);
    // Whether the instalments add up to the charge, to the cent.
    static bool addsUpTo(const QList<Instalment>& schedule, double total);
    static double totalOf(const QList<Instalment>& schedule);
    // An amount as the schedule lists show it: no thousands separator and no
    // trailing zeros (100, 33.3, 33.34).
    static QString amountText(double amount);
    // An instalment's amount as the lists show it and the schedule passes it.
    static QString amountText(const Instalment& instalment);
    // A typed amount: false when the text is not a plain number.
    static bool readAmount(const QString& text, double& amount);
};
