#include "deal/DirectNoteReceipt.h"

#include "accounting/qevClsTransaction.h"
#include "common/ValueText.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentStamp.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "printing/Module1Printing.h"

#include <QtGlobal>
#include <cmath>
#include <stdexcept>

namespace DirectNoteReceiptParts {

const QString kFalse = QStringLiteral("False");
const QString kBreakDownComplete = QStringLiteral("Break down complete");
const QString kFalse2 = QStringLiteral("False2");
const QString kFinMisc = QStringLiteral("FinMisc");
const QString kTahoma = QStringLiteral("Tahoma");
const QString kCourier = QStringLiteral("Courier New");

// Where the items of the full summary stand, in their log order (item 24,
// on row 26, is logged between 23 and 25).
struct Place {
    double x;
    double y;
};
constexpr Place kSummaryTail[] = {{0.5, 23},   {2.5, 23},   {2.5, 26}, {4.5, 23}, {6.5, 23},
                                  {0.5, 24.5}, {2.5, 24.5}, {0.5, 26}, {4.5, 26}, {6, 26}};
constexpr double kBreakDownRow = 29;
constexpr double kAddressRow = 57;

// What the payment paid for, read from the misc charges open before and
// after it.
QString paidFor(double total, double before, double after, const QString& car)
{
    const double settled = before - after;
    if (settled == before && total <= before)
        return QStringLiteral("Misc Fees on ") + car;
    if (settled != 0)
        return car + QStringLiteral(" and Misc fees");
    return car;
}

// The log read line by line; running out of lines ends the reprint.
class LogReader {
public:
    explicit LogReader(const QStringList& lines) : m_lines(lines) {}
    const QString& next()
    {
        if (m_at >= m_lines.size())
            throw std::out_of_range("receipt log ended early");
        return m_lines.at(m_at++);
    }
    bool atEnd() const { return m_at >= m_lines.size(); }

private:
    const QStringList& m_lines;
    qsizetype m_at = 0;
};

// The heading of the page (items 1 to 15) as logged texts at their places.
constexpr Place kHeading[] = {{0.5, 2}, {4.5, 2}, {0.5, 3.5}, {4.5, 3.5}, {0.5, 5},
                              {4.5, 5}, {5, 5},   {0.5, 7},   {3, 7}};
constexpr Place kMiscFee[] = {{4.5, 7}, {5.5, 7}};
constexpr Place kFrom[] = {{0.5, 8.5}, {0.5, 10}, {3, 10}};
constexpr Place kToPayOn = {0.5, 12.5};
constexpr Place kPaidFor = {3, 12.5};

} // namespace DirectNoteReceiptParts

QString DirectNoteReceipt::amount(double value)
{
    const QString text = ValueText::fromDouble(value);
    return (value < 0 ? text : QLatin1Char(' ') + text) + QLatin1Char(' ');
}

QString DirectNoteReceipt::miscItem(const QString& description, double value)
{
    return description.leftJustified(20, QLatin1Char(' '), true) + QLatin1Char(' ') +
           QString::number(value, 'f', 2);
}

double DirectNoteReceipt::changeRow(double firstMiscRow, bool miscPart, qsizetype items)
{
    // The misc total stands beside its label on the first row, so the
    // change goes below the listed items and never onto the total.
    return miscPart ? firstMiscRow + double(qMax<qsizetype>(items, 1)) : firstMiscRow;
}

DirectReceiptPage DirectNoteReceipt::compose(const qevClsPaymentGroup& payment,
                                             const NoteReceiptFigures& figures, const Facts& facts)
{
    using namespace DirectNoteReceiptParts;
    DirectReceiptPage page;
    page.face(kTahoma);
    const double total = payment.total();
    const qevClsPerson& payer = *payment.cust;
    // A payment taken at a time of day prints it; one dated today without
    // one prints the time of this first print.
    QString paidOn = PaymentStamp::text(payment.paymentDate, payment.paymentTime);
    if (paidOn == ValueText::fromDate(payment.paymentDate) &&
        payment.paymentDate == facts.now.date())
        paidOn += QLatin1Char(' ') + ValueText::fromTime(facts.now.time());
    const QString heading[] = {facts.dealership, facts.phoneLine,
                               facts.street,     QStringLiteral("CHECK VEHICLE FLUIDS OFTEN"),
                               facts.cityLine,   QStringLiteral("On"),
                               paidOn,           QStringLiteral("Received "),
                               amount(total)};
    for (int i = 0; i < 9; ++i)
        page.text(heading[i], kHeading[i].x, kHeading[i].y);
    if (figures.skipBallInfo) {
        page.marker(kFalse);
    } else {
        page.text(QStringLiteral("Misc Fee"), kMiscFee[0].x, kMiscFee[0].y);
        page.text(amount(figures.paidOnMisc), kMiscFee[1].x, kMiscFee[1].y);
    }
    page.text(Module1::amountInWords(total, false), kFrom[0].x, kFrom[0].y);
    page.text(QStringLiteral("from"), kFrom[1].x, kFrom[1].y);
    page.text(payer.FullName(false), kFrom[2].x, kFrom[2].y);
    if (facts.stocknum == 0)
        page.marker(kFalse);
    else
        page.text(QStringLiteral("to pay on"), kToPayOn.x, kToPayOn.y);

    const bool fullSummary =
        payment.paymentType->id() != qevClsPaymentType::other && !figures.skipBallInfo;
    if (fullSummary) {
        const double before = figures.miscListBeforePayment->total();
        const double after = figures.misclistAfterPayment->total();
        page.text(paidFor(total, before, after, facts.carInfo), kPaidFor.x, kPaidFor.y);
        if (total > before) {
            page.text(QStringLiteral("for payments into "), 0.5, 14);
            page.text(ValueText::fromDate(figures.LastPaymentDate), 3, 14);
        } else {
            page.marker(kFalse);
        }
        page.text(QStringLiteral("Payment balance after this payment is "), 0.5, 15.5);
        page.text(amount(figures.intTaxCar), 5, 15.5);
        page.text(QStringLiteral("by "), 0.5, 18);
        page.pen(12);
        page.rule(2, 19, 5.5);
        const double noteDue = figures.NoteDueAfterPayment;
        const double behindAhead = figures.amtbehindahead;
        const bool caseA = !(noteDue > facts.paymentPT) || after == 0 || behindAhead <= 0;
        const QString tail[] = {QStringLiteral("NEXT PAYMENT OF "),
                                amount(caseA ? noteDue : facts.paymentPT),
                                amount(caseA ? after + noteDue - behindAhead : after),
                                behindAhead >= 0 ? QStringLiteral("LESS PREPAID OF ")
                                                 : QStringLiteral("PLUS PASTDUE OF "),
                                amount(std::fabs(behindAhead)),
                                QStringLiteral("PLUS MISC FEES OF"),
                                amount(after),
                                QStringLiteral("EQUALS "),
                                QStringLiteral("DUE ON "),
                                ValueText::fromDate(figures.nextpaymentdate)};
        for (int i = 0; i < 10; ++i)
            page.text(tail[i], kSummaryTail[i].x, kSummaryTail[i].y);
    } else {
        page.marker(kFalse);
        if (facts.stocknum == 0)
            page.marker(kFalse);
        else
            page.text(facts.carInfo, kPaidFor.x, kPaidFor.y);
    }

    page.text(QStringLiteral("Break down of payment:"), 0.5, 27.5, 10);
    page.text(payment.wayPaid() + QStringLiteral(": "), 0.5, kBreakDownRow, 10);
    page.text(amount(total), 2.5, kBreakDownRow, 10);
    page.marker(kBreakDownComplete);
    double y = kBreakDownRow + 1;

    if (figures.skipBallInfo) {
        page.marker(kFalse2);
    } else {
        y += 1;
        if (total > figures.paidOnMisc) {
            page.text(QStringLiteral("Paid on car: "), 0.5, y);
            page.text(amount(total - figures.paidOnMisc), 2.5, y);
            y += 1;
        } else {
            page.marker(kFalse);
        }
        const double firstMiscRow = y;
        const bool miscPart = figures.paidOnMisc != 0;
        qsizetype items = 0;
        if (miscPart) {
            page.text(QStringLiteral("Paid on misc fees: "), 0.5, firstMiscRow);
            page.face(kCourier);
            for (const auto& item : figures.miscPaidList->NewEnum()) {
                page.text(miscItem(item->description, item->amount), 4.5, y);
                y += 1;
                ++items;
            }
            page.face(kTahoma);
            page.marker(kFinMisc);
            page.text(amount(figures.paidOnMisc), 2.5, firstMiscRow);
        } else {
            page.marker(kFalse);
        }
        const auto first =
            payment.paymentList->Count() > 0 ? payment.paymentList->item(1) : nullptr;
        const double change = first ? first->Change->total() : 0;
        if (change > 0) {
            const double row = changeRow(firstMiscRow, miscPart, items);
            page.text(QStringLiteral("Change : "), 0.5, row);
            page.text(amount(change), 2.5, row);
        } else {
            page.marker(kFalse);
        }
    }

    page.rule(1.2, 42, 3);
    const qevClsAddress& home = *payer.address();
    page.text(payer.FullName(false), 1.3, kAddressRow);
    page.text(home.Street(), 1.3, kAddressRow + 1.5);
    page.text(home.City() + QStringLiteral(", ") + home.State() + QLatin1Char(' ') + home.zip(),
              1.3, kAddressRow + 3);
    return page;
}

std::optional<DirectReceiptPage> DirectNoteReceipt::read(const QStringList& lines)
{
    using namespace DirectNoteReceiptParts;
    DirectReceiptPage page;
    LogReader log(lines);
    try {
        page.face(kTahoma);
        for (const Place& place : kHeading)
            page.text(log.next(), place.x, place.y);
        if (const QString& line = log.next(); line != kFalse) {
            page.text(line, kMiscFee[0].x, kMiscFee[0].y);
            page.text(log.next(), kMiscFee[1].x, kMiscFee[1].y);
        }
        for (const Place& place : kFrom)
            page.text(log.next(), place.x, place.y);
        if (const QString& line = log.next(); line != kFalse)
            page.text(line, kToPayOn.x, kToPayOn.y);

        if (const QString& first = log.next(); first == kFalse) {
            if (const QString& car = log.next(); car != kFalse)
                page.text(car, kPaidFor.x, kPaidFor.y);
        } else {
            page.text(first, kPaidFor.x, kPaidFor.y);
            if (const QString& line = log.next(); line != kFalse) {
                page.text(line, 0.5, 14);
                page.text(log.next(), 3, 14);
            }
            page.text(log.next(), 0.5, 15.5);
            page.text(log.next(), 5, 15.5);
            page.text(log.next(), 0.5, 18);
            page.pen(12);
            page.rule(2, 19, 5.5);
            for (const Place& place : kSummaryTail)
                page.text(log.next(), place.x, place.y);
        }

        page.text(log.next(), 0.5, 27.5, 10);
        double y = kBreakDownRow;
        for (QString line = log.next(); line != kBreakDownComplete; line = log.next()) {
            page.text(line, 0.5, y, 10);
            page.text(log.next(), 2.5, y, 10);
            y += 1;
        }

        if (const QString& split = log.next(); split != kFalse2) {
            y += 1;
            if (split != kFalse) {
                page.text(split, 0.5, y);
                page.text(log.next(), 2.5, y);
                y += 1;
            }
            const double firstMiscRow = y;
            const QString& misc = log.next();
            const bool miscPart = misc != kFalse;
            qsizetype items = 0;
            if (miscPart) {
                page.text(misc, 0.5, firstMiscRow);
                page.face(kCourier);
                for (QString line = log.next(); line != kFinMisc; line = log.next()) {
                    page.text(line, 4.5, y);
                    y += 1;
                    ++items;
                }
                page.face(kTahoma);
                page.text(log.next(), 2.5, firstMiscRow);
            }
            if (const QString& change = log.next(); change != kFalse) {
                const double row = changeRow(firstMiscRow, miscPart, items);
                page.text(change, 0.5, row);
                page.text(log.next(), 2.5, row);
            }
        }
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    page.rule(1.2, 42, 3);
    for (double row = kAddressRow; !log.atEnd(); row += 1.5)
        page.text(log.next(), 1.3, row);
    return page;
}
