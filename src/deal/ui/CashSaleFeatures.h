#pragma once

#include "app/ui/MainFormFeatures.h"

#include <memory>

class CashSalePrintouts;
class SalePaymentTaker;
class QWidget;
class qevClsDeal;

// The main window's ways into the cash sale and account windows: Cash Deal,
// Drive Out, Calculate Payoff and the four status buttons.
class CashSaleFeatures {
public:
    // What the sale windows need beyond the facade; the payment desk and
    // the printouts hand theirs in as they become part of the program.
    struct Services {
        SalePaymentTaker* payments = nullptr;
        CashSalePrintouts* printouts = nullptr;
    };

    static MainFormFeatures::Opener cashDeal(Services services);
    static MainFormFeatures::Opener driveOut(Services services);
    static MainFormFeatures::Opener calculatePayoff();
    // The status buttons: the status selected once a deal is chosen (none
    // for the plain Status Change), and whether the car goes back to its
    // customer.
    static MainFormFeatures::Opener changeStatus(const QString& presetStatus, bool returnToCust);

    // Until the record pickers can find a sold deal, a deal is named by its
    // stock number; none when the user cancels or names no such deal.
    static std::shared_ptr<qevClsDeal> chooseDealByStock(QWidget* parent, const QString& caption,
                                                         bool sold);
};
