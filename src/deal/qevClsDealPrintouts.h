#pragma once

#include "deal/NoteReceiptFigures.h"

#include <QString>
#include <memory>

class fuvClsPreviewWindow;
class qevClsDeal;
class qevClsPaymentGroup;

// What a deal object keeps for its printouts: the preview window of each
// printout (empty until the first one is asked for) and what the receipts
// print.
class qevClsDealPrintouts {
public:
    qevClsDealPrintouts();
    ~qevClsDealPrintouts();
    qevClsDealPrintouts(const qevClsDealPrintouts&) = delete;
    qevClsDealPrintouts& operator=(const qevClsDealPrintouts&) = delete;

    // The stock the dealer knows the deal's car by (its own stock id, else
    // the stock number; the car a deposit was taken on when the deal has
    // none), empty when there is no car: printouts sent to a file are named
    // after it.
    static QString stockShown(const qevClsDeal& deal);

    std::unique_ptr<fuvClsPreviewWindow> billOfSalePreview;
    std::unique_ptr<fuvClsPreviewWindow> frmReceiptPrintPreview;
    std::unique_ptr<fuvClsPreviewWindow> frmNoteReceiptPrintPreview;

    // What the receipts print: the payment group (both kinds), the payment
    // receipt's purpose and mark, the note receipt's figures.
    std::shared_ptr<qevClsPaymentGroup> receiptGroup;
    QString receiptPurpose;
    bool receiptNonRefund = false;
    NoteReceiptFigures note;
};
