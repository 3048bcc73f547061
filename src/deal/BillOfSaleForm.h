#pragma once

class DealPaperForm;

// The blank bill of sale: buyer and seller, the vehicle, the trade-in, the
// three columns of amounts, the due date and the documentary-fee notice.
class BillOfSaleForm {
public:
    static const DealPaperForm& sheet();
};
