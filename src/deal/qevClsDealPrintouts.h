#pragma once

#include "deal/NoteReceiptFigures.h"
#include "forms/DealerFormImage.h"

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

    std::unique_ptr<fuvClsPreviewWindow> frmBoSPrintPreview;
    std::unique_ptr<fuvClsPreviewWindow> frmReceiptPrintPreview;
    std::unique_ptr<fuvClsPreviewWindow> frmNoteReceiptPrintPreview;

    // What the receipts print: the payment group (both kinds), the payment
    // receipt's purpose and mark, the note receipt's figures.
    std::shared_ptr<qevClsPaymentGroup> receiptGroup;
    QString receiptPurpose;
    bool receiptNonRefund = false;
    NoteReceiptFigures note;

    // The dealer's form images the printouts are drawn over, each read on
    // its first paint and kept for the deal object's lifetime.
    DealerFormImage receiptImage{QStringLiteral("Receipt.jpg")};
    DealerFormImage noteReceiptImage{QStringLiteral("Note Receipt.jpg")};
    DealerFormImage billOfSaleImage{QStringLiteral("BoS.jpg")};

    // Where those images lie: the page from the interior's corner, 8 by 10.5
    // inches, in twips.
    static QRectF formPage() { return QRectF(0, 0, 11520, 15120); }
};
