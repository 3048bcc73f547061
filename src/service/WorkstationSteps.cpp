#include "service/WorkstationSteps.h"

#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModDebug.h"
#include "common/fuvModMath.h"
#include "common/fuvModRegistry.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsContractWizCfg.h"
#include "db/Module1.h"
#include "deal/CashSalePrintouts.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "deal/qevClsItemizedCharges.h"
#include "inventory/qevClsCar.h"
#include "letters/LatePaymentLetter.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsRefund.h"
#include "platform/Clipboard.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "records/qevClsDoc.h"
#include "service/DealLetters.h"
#include "service/ReceiptNotice.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"

#include <QDomElement>
#include <QFile>
#include <cmath>

namespace WorkstationStepsParts {

constexpr qint32 repossessedStatus = 7;
constexpr qint32 inactiveStatus = 2;

qint64 cents(double amount)
{
    return std::llround(fuvModMath::roundTo(amount, 2) * 100.0);
}

// An amount as the deposit message writes it: no thousands separator, no
// trailing zeros.
QString plainAmount(double amount)
{
    QString text = QString::number(fuvModMath::roundTo(amount, 2), 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

using DepositHistory = WorkstationSteps::SaleDeposits;

// The deposits taken on the car: each group's total is what its lines took,
// not what was tendered (change given back is no deposit).
DepositHistory depositHistory(qint32 stockNumber)
{
    DepositHistory history;
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT id FROM tblPaymentGroup WHERE stocknum = ? AND "
                                  "payType = ? AND (removed IS NULL OR removed = ?) ORDER BY id"),
                   {stockNumber, qevClsPaymentType::deposit, false}, Recordset::Access::ReadOnly);
    double total = 0;
    for (; !rows.eof(); rows.moveNext()) {
        qevClsPaymentGroup group;
        group.id = rows.toInt(QStringLiteral("id"));
        group.fromID();
        ++history.count;
        total += group.total();
    }
    history.total = fuvModMath::roundTo(total, 2);
    return history;
}

SalePaymentTaker::Request paymentRequest(const qevClsDeal& deal, qint32 user)
{
    SalePaymentTaker::Request request;
    request.user = user;
    request.stockNumber = deal.stocknum();
    request.customer = deal.buyer().Buyer1().FullName(false);
    request.car = deal.car().carInfo();
    request.paymentDate = deal.SellDate();
    return request;
}

// What the receipt of a stored sale shows that the sale's own objects may
// lack: the stock id the dealer gave the car (a deal made from a contract
// does not copy it, since saving the deal does not rewrite the car) and who
// paid (the payment window of a sale has no payer of its own, so the group
// it prepared names none): the buyers, as the payment desk names them.
void completeSaleReceipt(qevClsDeal& deal)
{
    if (deal.car().StockId().trimmed().isEmpty() && deal.stocknum() > 0)
        deal.car().setStockId(DbValue::toText(Module1::getDatabase()->scalar(
            QStringLiteral("SELECT Old_System_ID FROM tblDeal WHERE Stock_Number = ?"),
            {deal.stocknum()})));
    qevClsPaymentGroup& paid = deal.dealPayment();
    if (paid.payerDisplay.trimmed().isEmpty())
        paid.payerDisplay = deal.buyer().Buyer1().id() != -1 ? deal.buyer().FullBuyer()
                                                             : paid.cust->FullName(false);
}

std::shared_ptr<qevClsPerson> copyOfBuyer1(const qevClsDeal& deal)
{
    auto person = std::make_shared<qevClsPerson>();
    person->copy(deal.buyer().Buyer1());
    return person;
}

// The first free name of the numbered backups of a document: the path
// without its extension, a number counted from 0 and ".bmp".
QString freeBackupPath(const QString& path)
{
    const QString stem = path.left(path.size() - 4);
    for (int number = 0;; ++number) {
        const QString candidate = stem + QString::number(number) + QStringLiteral(".bmp");
        if (!QFile::exists(candidate))
            return candidate;
    }
}

// A copy of the group with every part a receipt prints (its XML form, and
// the payer's name as the desk showed it, which that form does not carry).
std::shared_ptr<qevClsPaymentGroup> receiptCopyOf(const qevClsPaymentGroup& group)
{
    auto copy = std::make_shared<qevClsPaymentGroup>();
    copy->ImportElement(group.ExportElement(QStringLiteral("qevClsPaymentGroup")));
    copy->payerDisplay = group.payerDisplay;
    return copy;
}

} // namespace WorkstationStepsParts

bool WorkstationSteps::takeSalePayment(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                                       SalePaymentTaker& payments, bool& Result)
{
    SaleDeposits deposits;
    try {
        deposits = WorkstationStepsParts::depositHistory(deal.stocknum());
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return takeSalePayment(deal, dealAdder, errmsgs, payments, Result, deposits);
}

bool WorkstationSteps::takeSalePayment(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                                       SalePaymentTaker& payments, bool& Result,
                                       const SaleDeposits& deposits)
{
    using namespace WorkstationStepsParts;
    deal.setClientInfoOnly(false);
    // The payment is taken straight into the sale's own group (a group's
    // copy does not carry its payments); a new attempt starts it empty.
    qevClsPaymentGroup& taken = deal.dealPayment();
    taken.paymentList->Clear();
    if (deal.DealType() == QStringLiteral("Note")) {
        // Counted in cents: a down payment one cent above the deposits is
        // taken like any other rest of a down payment.
        const qint64 rest = cents(deal.itemized().DownPayment()) - cents(deal.totalDeposits());
        if (rest > 0) {
            SalePaymentTaker::Request request = paymentRequest(deal, dealAdder);
            request.passTo = SalePaymentTaker::PassTo::DownPayment;
            request.amount = double(rest) / 100.0;
            request.option = QStringLiteral("Down");
            request.withoutSpecialCredit = true;
            if (!payments.takePayment(request, taken)) {
                errmsgs.Add(QStringLiteral("Error with down payment, please try again."));
                Result = true;
                return false;
            }
        } else if (rest < 0 && deposits.count > 0) {
            errmsgs.Add(QStringLiteral("Down payment must be at least ") +
                        plainAmount(deposits.total) +
                        QStringLiteral(" due to an outstanding deposit."));
            Result = true;
            return false;
        }
    }
    const double cashOnDelivery = deal.calcCOD();
    if (cents(cashOnDelivery) > 0 && deal.DealTypeID() != 3) {
        SalePaymentTaker::Request request = paymentRequest(deal, dealAdder);
        request.passTo = SalePaymentTaker::PassTo::CashOnDelivery;
        request.amount = fuvModMath::roundTo(cashOnDelivery, 2);
        request.option =
            deal.DealTypeID() == 1 ? QStringLiteral("Retail") : QStringLiteral("Wholesale");
        if (!payments.takePayment(request, taken)) {
            errmsgs.Add(QStringLiteral("Error with cash deal payment, Please try again."));
            Result = true;
            return false;
        }
    }
    return true;
}

void WorkstationSteps::printSalePapers(qevClsDeal& deal, CashSalePrintouts* printouts)
{
    // The sale is stored: what follows only prints, and a receipt that
    // cannot be saved or printed is told as such, never as a failed sale.
    const bool paid = deal.dealPayment().total() > 0;
    if (paid)
        deal.dealPayment().cust.set(WorkstationStepsParts::copyOfBuyer1(deal));
    qevClsErrorMsgs receiptProblems;
    const bool note = deal.DealType() == QStringLiteral("Note");
    if (!note && deal.isOutOfStateSale() && printouts)
        printouts->printOutOfStateTitleRelease(deal);
    if (paid) {
        try {
            WorkstationStepsParts::completeSaleReceipt(deal);
            deal.printRecipt(note ? QStringLiteral("down") : QStringLiteral("Cash deal Payment"),
                             note, deal.sharedDealPayment(), receiptProblems);
        } catch (const DbException& failure) {
            receiptProblems.Add(failure.description());
        }
        ReceiptNotice::show(QStringLiteral("The sale is stored."), receiptProblems);
    }
    if (note)
        return;
    // The bill-of-sale window shows the bill over itself; without one it
    // opens on its own.
    if (printouts)
        printouts->printBillOfSale(deal);
    else
        deal.PrintBillOfSale2();
}

std::unique_ptr<qevClsPaymentGroup> WorkstationSteps::refundReceiptGroup(qevClsRefund& refund,
                                                                       RefundLines lines)
{
    auto group = std::make_unique<qevClsPaymentGroup>();
    group->paymentDate = refund.tDate;
    // The payer is the refund's own customer: a company's name and address
    // put on it show on the refund's customer too.
    group->cust.set(refund.cust);
    if (refund.Company->companyid != -1) {
        refund.cust->setAddress(refund.Company->address());
        refund.cust->setCompanyName(refund.Company->companyName);
    }
    const bool keyed = lines == RefundLines::KeyedPayments;
    const auto shared = std::make_shared<qevClsInvoice>();
    for (const double amount : {refund.totalCash(), refund.totalCheck(), refund.totalCreditCard(),
                                refund.totalMoneyOrder()}) {
        if (amount <= 0)
            continue;
        qevClsPayment payment;
        payment.list->Add(-1, amount, keyed ? std::make_shared<qevClsInvoice>() : shared, false);
        group->paymentList->addPayment(payment, !keyed);
    }
    return group;
}

void WorkstationSteps::showRefundReceipt(qevClsRefund& refund, RefundLines lines)
{
    // The refund is printed on a deal of its own that holds no vehicle.
    qevClsErrorMsgs receiptProblems;
    try {
        const std::shared_ptr<qevClsPaymentGroup> group = refundReceiptGroup(refund, lines);
        qevClsDeal unloaded;
        unloaded.printRecipt(QStringLiteral("Refund"), false, group, receiptProblems);
    } catch (const DbException& failure) {
        receiptProblems.Add(failure.description());
    } catch (const RaisedError& failure) {
        // The refund is stored: a receipt that cannot be made is told, not
        // raised past the stored refund.
        receiptProblems.Add(failure.description());
    }
    ReceiptNotice::show(QStringLiteral("The refund is stored."), receiptProblems);
}

void WorkstationSteps::showRepairReceipt(const std::shared_ptr<qevClsPaymentGroup>& payment)
{
    // The bill is stored: a receipt that cannot be made is told, not raised.
    qevClsErrorMsgs receiptProblems;
    const std::shared_ptr<qevClsDeal> deal = payment->deal.ptr();
    try {
        deal->printRecipt(QStringLiteral("Repair Bill"), false, payment, receiptProblems);
    } catch (const DbException& failure) {
        receiptProblems.Add(failure.description());
    }
    // The receipt is shown modally and is closed by now, so nothing repaints
    // it: the deal, which the group itself holds, lets go of the group, so
    // that neither keeps the other alive.
    deal->printouts().receiptGroup.reset();
    ReceiptNotice::show(QStringLiteral("The repair bill is stored."), receiptProblems);
}

void WorkstationSteps::printStatusLetters(qint32 stockNumber, qint32 newStatus, double payoff,
                                          double repoFee)
{
    if (newStatus == WorkstationStepsParts::repossessedStatus) {
        DealLetters::print({QStringLiteral("10dayrepo.ltr"), stockNumber,
                            qevClsVoreClient::repoLetterOptions(payoff, repoFee)});
    } else if (newStatus == WorkstationStepsParts::inactiveStatus) {
        MessageBox::show(QStringLiteral("When you are finished printing, close the form with "
                                        "the repo authorization information"),
                         QString());
        DealLetters::print({QStringLiteral("repoauthorization.ltr"), stockNumber, {}});
        DealLetters::print({QStringLiteral("repoinvoice.ltr"), stockNumber, {}});
    }
}

bool WorkstationSteps::saveContractSettings(const fuvClsContractWizCfg& settings,
                                            qevClsErrorMsgs& errmsgs)
{
    const auto root = fuvModRegistry::RootKey::ClassesRoot;
    const QString key = fuvModRegistry::contractSettingsKey();
    const QString name = fuvClsContractWizCfg::registryValueName();
    // Every stored local field is read, also while the stored switch is
    // off, so that the fields this window does not edit are written back
    // as they were.
    fuvClsContractWizCfg local;
    local.LoadReg(root, key, name, true, false, true);
    const bool override = settings.OverRideGlobalSettings();
    if (override == local.OverRideGlobalSettings() && !override)
        return true;
    local.setOverRideGlobalSettings(override);
    if (override) {
        local.setContractPrinter(settings.ContractPrinter());
        local.setContractPrinterType(settings.ContractPrinterType());
        local.setContractPrinterXOffset(settings.ContractPrinterXOffset());
        local.setContractPrinterYOffset(settings.ContractPrinterYOffset());
        local.setContractType(settings.ContractType());
        local.setContractCopies(settings.ContractCopies());
    }
    if (local.SaveReg(root, key, name, true))
        return true;
    errmsgs.Add(QStringLiteral("This workstation's contract settings could not be "
                               "written; nothing was saved."));
    return false;
}

bool WorkstationSteps::scanDocument(const qevClsDoc& document, qevClsErrorMsgs& errmsgs)
{
    const QString path = document.filePath();
    // The scanning program is told where to put the file by pasting the path.
    Clipboard::putText(path);

    if (QFile::exists(path)) {
        if (MessageBox::show(QStringLiteral("This document already exists, are you sure you wish "
                                            "to erase it?"),
                             QStringLiteral("Confirmation Required."),
                             MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
            MessageBox::show(QStringLiteral("Scan Aborted. Please try again."),
                             QStringLiteral("Aborted."));
            return false;
        }
        // The old scan is only erased once its copy is safely in place.
        if (!QFile::copy(path, WorkstationStepsParts::freeBackupPath(path))) {
            errmsgs.Add(QStringLiteral("The existing document could not be kept as a backup, so "
                                       "it was not erased."));
            return false;
        }
        QFile::remove(path);
    }

    MessageBox::show(QStringLiteral("Please click OK when scan is completed, you can use Ctrl+V "
                                    "to paste the correct path into the scanner."),
                     QString());
    if (!QFile::exists(path)) {
        errmsgs.Add(QStringLiteral("An error occurred while scanning, the document does not "
                                   "exist, please try again."));
        return false;
    }
    if (MessageBox::show(QStringLiteral("The file is of size ") + document.retFileSize() +
                             QStringLiteral(". Is this OK?"),
                         QStringLiteral("Confirmation Required."),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
        errmsgs.Add(QStringLiteral("Add file aborted at user request."));
        return false;
    }
    return true;
}

bool WorkstationSteps::documentOfType(const QString& docType, qint32 stockNumber,
                                      qevClsDoc& document, qevClsErrorMsgs& errmsgs)
{
    document.stocknum = stockNumber;
    if (document.StrToType(docType) && document.docType != qevClsDoc::noDoc)
        return true;
    errmsgs.Add(QStringLiteral("\"%1\" is not a document type.").arg(docType));
    return false;
}

void WorkstationSteps::printPaymentPapers(qevClsDeal& deal, const qevClsPaymentGroup& group,
                                          const NoteReceiptFigures& figures, double lateFee,
                                          const QDate& letterDate,
                                          const DealLetters::CommentStore& noteLetter)
{
    if (LatePaymentLetter::isDue(lateFee)) {
        DealLetters::Request letter =
            LatePaymentLetter::request(deal.stocknum(), lateFee, letterDate);
        letter.storeComment = noteLetter;
        DealLetters::print(letter);
    }
    printPaymentReceipt(deal, group, figures);
}

void WorkstationSteps::printDeskPaymentPapers(qevClsDeal& deal, const qevClsPaymentGroup& group,
                                              const NoteReceiptFigures& figures, double lateFee,
                                              const QDate& lateDate, bool answered)
{
    // The letter names the late date as the server sent it: the desk's own
    // database does not hold the note.
    if (answered && fuvModMath::roundTo(lateFee, 2) < 0)
        DealLetters::print(
            {LatePaymentLetter::fileName(),
             deal.stocknum(),
             {QString::number(fuvModMath::roundTo(-lateFee, 2), 'f', 2),
              lateDate.isValid() && lateDate != EmptyDates::noDate() ? ValueText::fromDate(lateDate)
                                                                     : QString()}});
    printPaymentReceipt(deal, group, figures, !answered);
}

void WorkstationSteps::printPaymentReceipt(qevClsDeal& deal, const qevClsPaymentGroup& group,
                                           const NoteReceiptFigures& figures, bool evenInDebug)
{
    if (fuvModDebug::isDebug() && !evenInDebug)
        return;
    qevClsErrorMsgs problems;
    try {
        // The desk's group is not this call's to keep, and the deal may
        // repaint its receipt later: the receipt is given a group of its own.
        const std::shared_ptr<qevClsPaymentGroup> printed =
            WorkstationStepsParts::receiptCopyOf(group);
        const qint32 type = group.paymentType->id();
        if (type == qevClsPaymentType::deposit || type == qevClsPaymentType::other) {
            const bool deposit = type == qevClsPaymentType::deposit;
            deal.printRecipt(deposit ? QStringLiteral("Deposit")
                                     : QStringLiteral("Misc. Recieved Payment"),
                             deposit, printed, problems, std::nullopt, std::nullopt, nullptr, true);
        } else {
            deal.printNoteRecipt(printed, figures, problems, std::nullopt, std::nullopt, nullptr,
                                 true);
        }
    } catch (const DbException& failure) {
        problems.Add(failure.description());
    }
    ReceiptNotice::show(QStringLiteral("The payment is posted."), problems);
}
