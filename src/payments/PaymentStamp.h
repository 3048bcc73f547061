#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// A payment's date and, for a payment taken on the day it is dated, the time
// of day it was taken. A payment without a time of day is a plain date
// everywhere: stored as a date, written as date text, compared by its day.
namespace PaymentStamp {

// The time of day a payment dated today is stamped with: the clock to the
// whole second, the finest step every stored and written form keeps.
QTime timeOf(const QDateTime& now);
// The date at the time of day, or at midnight without one.
QDateTime moment(const QDate& date, const QTime& time);
// The value stored in tblPaymentGroup.paymentDate: the date alone without a
// time of day, so that a day compares equal to its own bound on either
// engine, else the date and time.
QVariant stored(const QDate& date, const QTime& time);
// Reads a stored value back; midnight and a plain date give no time of day.
void read(const QVariant& value, QDate& date, QTime& time);
// The regional short date text, followed by the time of day when there is one.
QString text(const QDate& date, const QTime& time);
// Reads either text form back.
void fromText(const QString& text, QDate& date, QTime& time);

} // namespace PaymentStamp
