#include "common/ReceiptSwitches.h"
#include "common/fuvModMath.h"
#include "db/Module1.h"
#include "deal/DirectFormPrinter.h"
#include "deal/DirectNoteReceipt.h"
#include "deal/DirectReceiptPage.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/ReceiptLogFile.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/PaymentStamp.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsDirectPrintPort.h"
#include "printing/fuvClsPrintSurface.h"

#include <QDateTime>
#include <exception>
#include <stdexcept>

namespace qevClsDealDirectReceipts {

const QString kCopiesTitle = QStringLiteral("Data Required.");
const QString kNoteCopiesPrompt = QStringLiteral("How many copies of the receipt would you like?");
const QString kNotePaper =
    QStringLiteral("Please put in a regular sized piece of paper for receipt");
const QString kPrinterTrouble =
    QStringLiteral("Cannot print receipt, please check printer. receipt saved in account receipt "
                   "log: ");
const QString kReprintPrinterTrouble =
    QStringLiteral("Cannot print receipt, please check printer. receipt saved in account receipt "
                   "log :");

// A print job that the port could not start or finish: the printer's fault.
class PrinterFailure : public std::runtime_error {
public:
    explicit PrinterFailure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString reason() const { return QString::fromStdString(what()); }
};

// The current location. Where a failure to load it is borne, an empty one:
// the receipt is still printed, with the location's items empty; otherwise
// the failure reaches the caller.
std::unique_ptr<qevClsDealer> currentLocation(bool bearFailure = true)
{
    auto lot = std::make_unique<qevClsDealer>();
    try {
        const QString id = Module1::getCurrentLocationId();
        if (!id.isEmpty())
            lot->fromID(id);
    } catch (const DbException&) {
        if (!bearFailure)
            throw;
        lot = std::make_unique<qevClsDealer>();
    }
    return lot;
}

// One copy: one print job of its own, under the receipt's kind.
void printCopy(const DirectReceiptPage& page, const QString& documentName, bool boldOff = false)
{
    fuvClsDirectPrintPort& port = fuvClsDirectPrintPort::current();
    QString failure;
    const std::unique_ptr<fuvClsPrintSurface> job = port.startDocument(1, documentName, failure);
    if (!job)
        throw PrinterFailure(failure);
    DirectFormPrinter printer(*job);
    if (boldOff)
        printer.bold(false);
    page.print(printer);
    if (!port.endJob(*job, failure))
        throw PrinterFailure(failure);
}

QString cityStateZip(const qevClsAddress& address, const QString& afterComma)
{
    return address.City() + QLatin1Char(',') + afterComma + address.State() + QLatin1Char(' ') +
           address.zip();
}

// The payment receipt's page.
DirectReceiptPage paymentPage(const QString& purpose, bool nonRefund,
                              const qevClsPaymentGroup& payment, const qevClsDealer& lot,
                              const QString& carInfo)
{
    DirectReceiptPage page;
    // The printer's current face stands for "no face set": this layer has
    // none of its own, so the receipt says which.
    page.face(QStringLiteral("Tahoma"));
    const double total = payment.total();
    const qevClsPerson& payer = *payment.cust;
    page.text(lot.locationName(), 0.5, 5);
    page.text(QStringLiteral("Phone     ") + lot.Phone1().Number(), 4.5, 5);
    page.text(lot.address().Street(), 0.5, 6.5);
    page.text(cityStateZip(lot.address(), QString()), 0.5, 8);
    page.text(QStringLiteral("Recived On: ") +
                  PaymentStamp::text(payment.paymentDate, payment.paymentTime),
              4.5, 8);
    page.text(QStringLiteral("Received"), 0.5, 10);
    page.text(QString::number(fuvModMath::roundTo(total, 2), 'f', 2), 3, 10);
    if (nonRefund)
        page.text(QStringLiteral("Nonrefundable"), 4.15, 10);
    page.text(Module1::amountInWords(total, false), 0.5, 11);
    page.text(QStringLiteral("from"), 0.5, 12.5);
    if (!payer.SSN().isEmpty())
        page.text(payer.LastName() + QStringLiteral(", ") + payer.FirstName(), 2.25, 12.5);
    else
        page.text(payer.companyName(), 2.5, 12.5);
    page.text(QStringLiteral("vehicle"), 0.5, 14);
    page.text(carInfo, 2.25, 14);
    page.text(purpose, 5.5, 15);
    page.text(QStringLiteral("By: ") + QString(43, QLatin1Char('_')), 2.5, 19);
    if (nonRefund)
        page.text(QStringLiteral("All deposits are transferable but not refundable."), 0.5, 22);
    page.pen(3);
    page.rule(0.5, 26, 3);
    return page;
}

DirectNoteReceipt::Facts noteFacts(const qevClsDeal& deal)
{
    const std::unique_ptr<qevClsDealer> location = currentLocation();
    const qevClsDealer& lot = *location;
    DirectNoteReceipt::Facts facts;
    facts.dealership = lot.companyName();
    facts.phoneLine = QStringLiteral("Phone ") + lot.Phone1().Number() + QStringLiteral("  Fax ") +
                      lot.Fax().Number();
    facts.street = lot.address().Street();
    facts.cityLine = cityStateZip(lot.address(), QStringLiteral(" "));
    facts.carInfo = deal.car().carInfo();
    facts.stocknum = deal.stocknum();
    facts.paymentPT = deal.acctTable().paymentPT();
    facts.now = QDateTime::currentDateTime();
    return facts;
}

// The copies answer of the note receipts; nothing when it is not a number.
std::optional<qint16> askNoteCopies()
{
    return DirectFormPrinter::copiesOf(fuvClsDirectPrintPort::current().inputBox(
        kNoteCopiesPrompt, kCopiesTitle, QString::number(ReceiptSwitches::receiptCopies())));
}

// Removes the stock number's last log and starts this receipt's, empty.
// While the old one cannot be removed the user may try again, or go on
// without a log (false); so does a log that cannot be made for another
// reason.
bool startLog(qint32 stocknum)
{
    while (!ReceiptLogFile::remove(stocknum)) {
        const QString text = QStringLiteral("The file ") + ReceiptLogFile::path(stocknum) +
                             QStringLiteral(" is open.\r\nPlease close the file and click OK to "
                                            "try again, click Cancel to continue printing the "
                                            "receipt without creating a back-up copy.");
        if (MessageBox::show(text, MessageBox::programTitle(), MessageBox::Buttons::OkCancel) !=
            MessageBox::Answer::Ok)
            return false;
    }
    QString reason;
    return ReceiptLogFile::write(stocknum, {}, reason);
}

} // namespace qevClsDealDirectReceipts

void qevClsDeal::printRecpt(const QString& purpose, bool nonRefund,
                            const qevClsPaymentGroup& Payment) const
{
    using namespace qevClsDealDirectReceipts;
    if (!ReceiptSwitches::printReceipts())
        return;
    if (fuvModMath::roundTo(Payment.total(), 2) == 0)
        return;
    fuvClsDirectPrintPort& port = fuvClsDirectPrintPort::current();
    qint16 copies =
        DirectFormPrinter::copiesOf(
            port.inputBox(QStringLiteral("How many copies of the receipt do you wish "
                                         "to print?"),
                          kCopiesTitle, QString::number(ReceiptSwitches::receiptCopies())))
            .value_or(0);
    if (copies < 1)
        return;
    try {
        bool firstCopy = true;
        while (copies > 0) {
            MessageBox::show(QStringLiteral("Please put in a regular sized blank sheet of paper to "
                                            "print payment  receipt"),
                             QStringLiteral("Printer"));
            // Only the first copy prints without its location; a later
            // copy whose location fails to load ends the receipt.
            const std::unique_ptr<qevClsDealer> lot = currentLocation(firstCopy);
            firstCopy = false;
            // Bold stays off on the printer for every copy.
            printCopy(paymentPage(purpose, nonRefund, Payment, *lot, car().carInfo()),
                      QStringLiteral("Receipt"), true);
            if (--copies == 0 &&
                MessageBox::show(QStringLiteral("Do you wish to print another copy of the "
                                                "receipt?"),
                                 QStringLiteral("Confirmation Required."),
                                 MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes)
                copies = 1;
        }
    } catch (const std::exception&) {
        MessageBox::show(QStringLiteral("Error printing receipt."), QStringLiteral("Error."));
    }
}

void qevClsDeal::printNoteRecipt2(const qevClsPaymentGroup& Payment,
                                  NoteReceiptFigures& figures) const
{
    using namespace qevClsDealDirectReceipts;
    if (!ReceiptSwitches::printReceipts())
        return;
    // The last receipt's log goes first: a receipt that yields no copy
    // leaves its empty log in its place.
    const bool logging = startLog(stocknum());
    const qint16 copies = askNoteCopies().value_or(0);
    if (copies < 1)
        return;
    if (figures.nextpaymentdate == QDate(1900, 1, 1))
        figures.nextpaymentdate = QDate::currentDate();
    const DirectReceiptPage page = DirectNoteReceipt::compose(Payment, figures, noteFacts(*this));
    // The log holds the whole receipt before anything is printed, so a
    // printer failure can point to it.
    QString reason;
    if (logging)
        ReceiptLogFile::write(stocknum(), page.logLines(), reason);
    try {
        for (qint16 copy = 0; copy < copies; ++copy) {
            MessageBox::show(kNotePaper, QString());
            printCopy(page, QStringLiteral("Note Receipt"));
        }
    } catch (const PrinterFailure& failure) {
        MessageBox::show(kPrinterTrouble + failure.reason(), QStringLiteral("Error."));
    } catch (const std::exception& failure) {
        MessageBox::show(QStringLiteral("Unknown printing error: ") +
                             QString::fromLocal8Bit(failure.what()),
                         QStringLiteral("Error."));
    }
}

void qevClsDeal::PrintRecieptFromFile2() const
{
    using namespace qevClsDealDirectReceipts;
    if (!ReceiptSwitches::printReceipts())
        return;
    const std::optional<QStringList> lines = ReceiptLogFile::read(stocknum());
    if (!lines) {
        MessageBox::show(QStringLiteral("receipt log not found."), QString());
        return;
    }
    const qint16 copies =
        qMax<qint16>(askNoteCopies().value_or(ReceiptSwitches::receiptCopies()), 1);
    try {
        std::optional<DirectReceiptPage> page;
        for (qint16 copy = 0; copy < copies; ++copy) {
            MessageBox::show(kNotePaper, QString());
            if (!page)
                page = DirectNoteReceipt::read(*lines);
            // A log that ends early ends the reprint without a word.
            if (!page)
                return;
            printCopy(*page, QStringLiteral("Note Receipt"));
        }
    } catch (const PrinterFailure& failure) {
        MessageBox::show(kReprintPrinterTrouble + failure.reason(), QStringLiteral("Error."));
    } catch (const std::exception&) {
        // Any other trouble ends the reprint without a message.
    }
}
