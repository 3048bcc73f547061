#pragma once

#include "service/DealLetters.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <memory>

class CashSalePrintouts;
class SalePaymentTaker;
class fuvClsContractWizCfg;
class qevClsDeal;
class qevClsDoc;
class qevClsErrorMsgs;
class qevClsPaymentGroup;
struct NoteReceiptFigures;
class qevClsRefund;

// The steps of a business operation that happen at the workstation where
// the user sits, around what the operation stores: the payment a sale
// takes in the payment window, the receipts, bill of sale and letters
// printed once a change is stored, the scan of a document and this
// workstation's own contract settings. The stand-alone facade runs them
// around its own storing and the networked client around its request; a
// facade answering networked desks leaves them to the desk that asked.
class WorkstationSteps {
public:
    // The deposits taken on a car and not removed: how many and their total.
    struct SaleDeposits {
        qint64 count = 0;
        double total = 0;
    };

    // The rest of a note's down payment, or a cash sale's cash on delivery,
    // taken through the payment taker into the sale's own payment group.
    // False, with the reason and Result set, when no payment came back or
    // the deposits on the car do not match the down payment. The deposits
    // are those of this database, the book of a stand-alone program.
    static bool takeSalePayment(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                                SalePaymentTaker& payments, bool& Result);
    // The same with the deposits the book holds, as a desk learns them from
    // the server: a desk's own database is not the book.
    static bool takeSalePayment(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                                SalePaymentTaker& payments, bool& Result,
                                const SaleDeposits& deposits);
    // The papers of a stored sale: an out-of-state cash sale's title-release
    // letter, the receipt of the payment taken (a receipt problem is told as
    // a notice of its own) and a cash sale's bill of sale, through the
    // printouts when given (the bill of sale opens on its own otherwise).
    static void printSalePapers(qevClsDeal& deal, CashSalePrintouts* printouts);
    // How the payments of a refund's receipt are added: one payment per way
    // the money came back, their lines sharing one invoice (the desk's own
    // book), or keyed, each line with an invoice of its own, so that lines
    // of one key share a payment (a desk answered by the server).
    enum class RefundLines { OnePaymentEach, KeyedPayments };
    // The receipt's group of a stored refund, kept in memory only: dated
    // with the refund, paid by the refund's customer (who takes a company's
    // name and address when the refund came from a company), with a line for
    // each total above 0, cash, check, credit card and money order in that
    // order.
    static std::unique_ptr<qevClsPaymentGroup> refundReceiptGroup(qevClsRefund& refund,
                                                                  RefundLines lines);
    // The customer's receipt of a stored refund.
    static void showRefundReceipt(qevClsRefund& refund, RefundLines lines);
    // The receipt of a repair bill paid on the spot, shown on its payment's
    // deal.
    static void showRepairReceipt(const std::shared_ptr<qevClsPaymentGroup>& payment);
    // The papers of a posted payment: the late-payment letter when the
    // payment booked a late fee, then (not under "/Debug") the receipt: a
    // deposit or other money gets the payment receipt, a payment on the
    // account the note receipt with the figures before and after it. A
    // receipt problem is told as a notice of its own.
    static void printPaymentPapers(qevClsDeal& deal, const qevClsPaymentGroup& group,
                                   const NoteReceiptFigures& figures, double lateFee,
                                   const QDate& letterDate,
                                   const DealLetters::CommentStore& noteLetter);
    // The same papers at a networked desk. The server's answer carries a
    // late fee charged as a figure below zero: the letter follows when it is
    // below zero to the cent, names the fee with its sign turned and the
    // late date the server sent. A payment the server was not reached for
    // prints its receipt at once, "/Debug" or not.
    static void printDeskPaymentPapers(qevClsDeal& deal, const qevClsPaymentGroup& group,
                                       const NoteReceiptFigures& figures, double lateFee,
                                       const QDate& lateDate, bool answered);
    // The letters of a stored status change: the ten-day repossession
    // letter for a repossession (with what is owed besides the fee), the
    // repossession authorization and invoice for an inactive account.
    static void printStatusLetters(qint32 stockNumber, qint32 newStatus, double payoff,
                                   double repoFee);
    // This workstation's part of the contract settings (the local switch
    // and, while it is on, the printer, its kind, margins, contract type and
    // copies); false, with the reason, when it could not be written.
    static bool saveContractSettings(const fuvClsContractWizCfg& settings,
                                     qevClsErrorMsgs& errmsgs);
    // Talks the user through scanning the document into its file in the
    // documents folder; an older file of that name is kept under a numbered
    // backup name first. False, with the reason where there is one, when
    // the user stopped or the scan made no file.
    static bool scanDocument(const qevClsDoc& document, qevClsErrorMsgs& errmsgs);
    // The document of a stock number with the type of that name; false,
    // with the reason, for a name that is no document type.
    static bool documentOfType(const QString& docType, qint32 stockNumber, qevClsDoc& document,
                               qevClsErrorMsgs& errmsgs);

private:
    // The receipt of a posted payment (none under "/Debug", unless told to
    // print it even then).
    static void printPaymentReceipt(qevClsDeal& deal, const qevClsPaymentGroup& group,
                                    const NoteReceiptFigures& figures, bool evenInDebug = false);
};
