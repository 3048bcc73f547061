#pragma once

class DealPaperForm;

// The blank receipts: the payment receipt and the note receipt, with the
// header, the vehicle line, the amounts and the mailing address; the note
// receipt adds the misc items paid, the ways paid and the account's
// position.
class ReceiptForm {
public:
    static const DealPaperForm& payment();
    static const DealPaperForm& note();
};
