#include "accounting/qevClsTransaction.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/DealPaperForm.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/ReceiptForm.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/PaymentStamp.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/MessageBox.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "printing/fuvModPrinting.h"

namespace qevClsDealReceipts {

const QString& crlf()
{
    static const QString text = QStringLiteral("\r\n");
    return text;
}

// A box meant for one line is never lower than the line the font measures
// (the stand-in for Courier New measures a twip or two more than 225).
void moveTo(fuvCtlPainter& painter, const DealPaperForm& form, const QString& field)
{
    const QRectF box = form.box(field);
    const double line = painter.TextHeight(QStringLiteral("Q"));
    painter.TextBounds()->Move(box.left(), box.top(), box.width(),
                               box.height() < line * 1.5 ? qMax(box.height(), line) : box.height());
}

void put(fuvCtlPainter& painter, const DealPaperForm& form, const QString& field, QString text)
{
    moveTo(painter, form, field);
    painter.DrawText(text);
}

void text(fuvCtlPainter& painter, QString value)
{
    painter.DrawText(value);
}

QString money(double value)
{
    return fuvModPrinting::currencyText(value);
}

// The payment's date as the receipt prints it: with the time of day the
// payment was taken at when it carries one.
QString paidOn(const qevClsPaymentGroup& group)
{
    return PaymentStamp::text(group.paymentDate, group.paymentTime);
}

// The header, the vehicle line and the font every receipt starts with.
void header(fuvCtlPainter& painter, const DealPaperForm& form, const qevClsPaymentGroup& group,
            qevClsCar& car, bool vehicleLine)
{
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    const qevClsPerson& payer = *group.cust;
    const qevClsAddress& home = *payer.address();
    put(painter, form, QStringLiteral("paymentDate"), paidOn(group));
    painter.setAlignment(0);
    painter.setSpacing(0.87);
    put(painter, form, QStringLiteral("payer"),
        payer.FullName(false) + crlf() + home.Street() + crlf() + home.City() + crlf() +
            payer.Phone()->Number());
    put(painter, form, QStringLiteral("payerState"), home.State());
    put(painter, form, QStringLiteral("payerZip"), home.zip());
    qevClsDealer lot;
    const QString locationId = Module1::getCurrentLocationId();
    if (!locationId.isEmpty())
        lot.fromID(locationId);
    put(painter, form, QStringLiteral("location"),
        lot.companyName() + crlf() + lot.address().Street() + crlf() + lot.address().City() +
            crlf() + lot.Phone1().Number());
    put(painter, form, QStringLiteral("locationState"), lot.address().State());
    put(painter, form, QStringLiteral("locationZip"), lot.address().zip());
    if (!vehicleLine)
        return;
    put(painter, form, QStringLiteral("stockId"), car.StockId().left(6));
    put(painter, form, QStringLiteral("year"), QString::number(car.Year()));
    put(painter, form, QStringLiteral("make"), car.Make());
    put(painter, form, QStringLiteral("model"), car.Model());
    put(painter, form, QStringLiteral("vin"), car.Vin());
    put(painter, form, QStringLiteral("plate"), car.LicensePlateNumber());
    car.color().fromVin(car.Vin());
    car.color().loadColors();
    put(painter, form, QStringLiteral("colors"), car.color().Colors());
    car.Features().fromVin(car.Vin());
    car.Features().loadFeatures();
    put(painter, form, QStringLiteral("features"), car.Features().Features());
}

double changeTotal(const qevClsPaymentGroup& group)
{
    double total = 0;
    for (const auto& payment : group.paymentList->NewEnum())
        total += payment->Change->total();
    return total;
}

// The first five lines of the amounts block, each ending in CR LF.
QString amountLines(const qevClsPaymentGroup& group)
{
    const double total = group.total();
    return money(total) + crlf() + Module1::amountInWords(total, false) + crlf() +
           money(changeTotal(group)) + crlf() + group.payerDisplay + crlf() + paidOn(group) +
           crlf();
}

void mailing(fuvCtlPainter& painter, const DealPaperForm& form, const qevClsPaymentGroup& group)
{
    const qevClsPerson& payer = *group.cust;
    const qevClsAddress& home = *payer.address();
    painter.FlushText();
    painter.setAlignment(0);
    painter.SetFont(QStringLiteral("Times New Roman"), 14, false, false, false, false);
    painter.setSpacing(1.0);
    moveTo(painter, form, QStringLiteral("mailing"));
    text(painter, payer.FullName(false) + crlf());
    text(painter, home.Street() + crlf());
    text(painter,
         home.City() + QStringLiteral(", ") + home.State() + QLatin1Char(' ') + home.zip());
}

// Shows the preview, or prints it at once (FastPrint); a preview already
// open is brought forward or shown. A print that fails has been told by the
// window itself (no printer, the file not chosen): the receipt adds nothing.
void present(std::unique_ptr<fuvClsPreviewWindow>& window, const QString& caption,
             const QString& stock, std::function<void(qint16, fuvCtlPainter&)> paint,
             std::optional<double> left, std::optional<double> top, bool fastPrint)
{
    fuvClsPreviewPort::Document document;
    document.caption = caption;
    document.stockId = stock;
    document.enableEdit = false;
    document.pageCount = 1;
    document.paintPage = std::move(paint);
    // A window of this deal still there (shown, or kept hidden after a
    // fast print) shows the new receipt: brought forward, or shown.
    if (window && window->isOpen()) {
        if (window->isVisible())
            window->setFocus();
        else
            window->display(left, top, nullptr, true);
        return;
    }
    window = fuvClsPreviewPort::current().create(document);
    // FastPrint prints at once; the window is kept hidden.
    if (fastPrint)
        window->printDocument();
    else
        window->display(left, top, nullptr, true);
}

const QString& reprintError()
{
    static const QString text =
        QStringLiteral("Error loading last reciept.  This reciept cannot be reprinted.");
    return text;
}

} // namespace qevClsDealReceipts

bool qevClsDeal::printRecipt(const QString& purpose, bool nonRefund,
                             const std::shared_ptr<qevClsPaymentGroup>& group,
                             qevClsErrorMsgs& errmsgs, std::optional<double> left,
                             std::optional<double> top, QObject* owner, bool FastPrint)
{
    // The preview is never shown over the caller's window.
    Q_UNUSED(owner)
    qevClsDealPrintouts& state = printouts();
    state.receiptPurpose = purpose;
    state.receiptNonRefund = nonRefund;
    // The receipt paints the caller's group whenever the preview repaints:
    // the deal shares it, so it lives as long as the receipt does.
    state.receiptGroup = group;
    if (!ExportRecDocument(*group, purpose, nonRefund, errmsgs))
        return false;
    qevClsDealReceipts::present(
        state.frmReceiptPrintPreview, QStringLiteral("Print Preview - Receipt"),
        qevClsDealPrintouts::stockShown(*this),
        [this](qint16, fuvCtlPainter& painter) { ReceiptPaint(painter); }, left, top, FastPrint);
    return true;
}

void qevClsDeal::ReceiptPaint(fuvCtlPainter& painter) const
{
    using qevClsDealReceipts::put;
    const qevClsDealPrintouts& state = printouts();
    if (!state.receiptGroup)
        return;
    const qevClsPaymentGroup& group = *state.receiptGroup;
    const DealPaperForm& form = ReceiptForm::payment();
    painter.setFillMode(1);
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    if (!state.receiptImage.draw(painter, qevClsDealPrintouts::formPage()))
        form.draw(painter, painter.TextHeight(QStringLiteral("Q")));
    // Unlike the note receipt, the payment receipt sets its alignment and
    // spacing before the date.
    painter.setAlignment(0);
    painter.setSpacing(0.87);
    qevClsDealReceipts::header(painter, form, group, car(), car().stocknum() > 0);
    painter.FlushText();
    painter.setAlignment(1);
    painter.setSpacing(0.825);
    put(painter, form, QStringLiteral("amounts"),
        qevClsDealReceipts::amountLines(group) + state.receiptPurpose);
    qevClsDealReceipts::mailing(painter, form, group);
    painter.FlushText();
    if (state.receiptNonRefund) {
        painter.setAlignment(2);
        put(painter, form, QStringLiteral("nonRefund"), QStringLiteral("Nonrefundable"));
    } else {
        painter.TextBounds()->Move(0, 0, 0, 0);
        fuvClsRectangle blank;
        blank.Move(2160, 3744, 7200, 720);
        painter.DrawBox(blank, 1, fuvCtlPainter::styleSolid, 16777215, 16777215);
    }
    painter.FlushText();
    painter.setAlignment(0);
}

bool qevClsDeal::printNoteRecipt(const std::shared_ptr<qevClsPaymentGroup>& group,
                                 const NoteReceiptFigures& figures, qevClsErrorMsgs& errmsgs,
                                 std::optional<double> left, std::optional<double> top,
                                 QObject* owner, bool FastPrint)
{
    // The preview is never shown over the caller's window.
    Q_UNUSED(owner)
    if (!ExportNoteRecDocument(*group, figures, errmsgs))
        return false;
    qevClsDealPrintouts& state = printouts();
    state.receiptGroup = group;
    state.note = figures;
    qevClsDealReceipts::present(
        state.frmNoteReceiptPrintPreview, QStringLiteral("Print Preview - Note Receipt"),
        qevClsDealPrintouts::stockShown(*this),
        [this](qint16, fuvCtlPainter& painter) { NoteReceiptPaint(painter); }, left, top,
        FastPrint);
    return true;
}

void qevClsDeal::NoteReceiptPaint(fuvCtlPainter& painter) const
{
    using qevClsDealReceipts::crlf;
    using qevClsDealReceipts::money;
    using qevClsDealReceipts::moveTo;
    using qevClsDealReceipts::text;
    qevClsDealPrintouts& state = printouts();
    if (!state.receiptGroup)
        return;
    const qevClsPaymentGroup& group = *state.receiptGroup;
    NoteReceiptFigures& note = state.note;
    const DealPaperForm& form = ReceiptForm::note();
    painter.setFillMode(1);
    painter.SetFont(QStringLiteral("Courier New"), 10, true, false, false, false);
    if (!state.noteReceiptImage.draw(painter, qevClsDealPrintouts::formPage()))
        form.draw(painter, painter.TextHeight(QStringLiteral("Q")));
    qevClsDealReceipts::header(painter, form, group, car(), true);

    // The first paint sums what was paid on misc charges when no sum came.
    if (note.paidOnMisc == 0 && note.miscPaidList->Count() > 0)
        for (const auto& item : note.miscPaidList->NewEnum())
            note.paidOnMisc += item->amount;
    const QString notAvailable = QStringLiteral("Not Available");

    painter.FlushText();
    painter.setAlignment(1);
    painter.setSpacing(0.825);
    moveTo(painter, form, QStringLiteral("amounts"));
    text(painter, qevClsDealReceipts::amountLines(group));
    text(painter, (note.skipBallInfo ? notAvailable : money(note.paidOnMisc)) + crlf());
    for (const auto& item : note.miscPaidList->NewEnum())
        text(painter, money(item->amount) + crlf());

    painter.FlushText();
    painter.setAlignment(0);
    painter.setSpacing(0.8);
    moveTo(painter, form, QStringLiteral("miscPaid"));
    for (const auto& item : note.miscPaidList->NewEnum())
        text(painter, item->description + crlf());

    painter.FlushText();
    painter.setSpacing(0.805);
    moveTo(painter, form, QStringLiteral("waysPaid"));
    for (const auto& payment : group.paymentList->NewEnum())
        text(painter, payment->wayPaid->description() + crlf());
    painter.FlushText();
    painter.setAlignment(1);
    moveTo(painter, form, QStringLiteral("handedOver"));
    for (const auto& payment : group.paymentList->NewEnum())
        text(painter, money(payment->total() + payment->Change->total()) + crlf());

    painter.FlushText();
    painter.setSpacing(0.825);
    moveTo(painter, form, QStringLiteral("position"));
    if (note.skipBallInfo) {
        for (int line = 0; line < 7; ++line)
            text(painter, notAvailable + crlf());
    } else {
        // The figure is positive when the account is ahead, as the deal
        // works it out: what is past due is the part below zero, what is
        // prepaid the part above.
        const double behindAhead = note.amtbehindahead;
        const double miscDue = note.misclistAfterPayment->total();
        text(painter, money(note.intTaxCar) + crlf() +
                          money(miscDue + note.NoteDueAfterPayment - behindAhead) + crlf() +
                          money(note.NoteDueAfterPayment) + crlf());
        text(painter, money(behindAhead < 0 ? -behindAhead : 0));
        text(painter, crlf() + money(miscDue) + crlf());
        text(painter, money(behindAhead > 0 ? behindAhead : 0));
        text(painter, crlf());
        text(painter,
             ValueText::fromDate(note.nextpaymentdate > QDate(1900, 1, 1) ? note.nextpaymentdate
                                                                          : QDate::currentDate()));
    }
    qevClsDealReceipts::mailing(painter, form, group);
    painter.FlushText();
    painter.setAlignment(0);
}

void qevClsDeal::printReciptFromFile()
{
    auto group = std::make_shared<qevClsPaymentGroup>();
    QString purpose;
    bool nonRefund = false;
    if (!ImportRecDocument(*group, purpose, nonRefund)) {
        MessageBox::inform(qevClsDealReceipts::reprintError());
        return;
    }
    qevClsDealPrintouts& state = printouts();
    state.receiptPurpose = purpose;
    state.receiptNonRefund = nonRefund;
    state.receiptGroup = group;
    qevClsDealReceipts::present(
        state.frmReceiptPrintPreview, QStringLiteral("Print Preview - Receipt"),
        qevClsDealPrintouts::stockShown(*this),
        [this](qint16, fuvCtlPainter& painter) { ReceiptPaint(painter); }, std::nullopt,
        std::nullopt, false);
}

void qevClsDeal::printNoteRecieptFromFile()
{
    auto group = std::make_shared<qevClsPaymentGroup>();
    NoteReceiptFigures figures;
    if (!ImportNoteRecDocument(*group, figures)) {
        MessageBox::inform(qevClsDealReceipts::reprintError());
        return;
    }
    qevClsDealPrintouts& state = printouts();
    state.receiptGroup = group;
    figures.skipBallInfo = false;
    figures.paidOnMisc = 0;
    state.note = figures;
    qevClsDealReceipts::present(
        state.frmNoteReceiptPrintPreview, QStringLiteral("Print Preview - Note Receipt"),
        qevClsDealPrintouts::stockShown(*this),
        [this](qint16, fuvCtlPainter& painter) { NoteReceiptPaint(painter); }, std::nullopt,
        std::nullopt, false);
}
