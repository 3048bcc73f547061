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
    // Shows the bill of sale modally on a sale that is not new: one kept in
    // a file to be finished, or a stored one, read-only and removable, with
    // every employee listed as salesperson (whoever sold it may have left).
    // False, with a message, when the car's deposits cannot be read.
    static bool openSale(qevFrmMainForm& form, const Services& services,
                         std::shared_ptr<qevClsDeal> deal, bool stored);

    // The message of a car check that found errors (the posting-role
    // message included); the sale goes on after it. A cash deal's names the
    // check and the title too.
    static QString carCheckFailed(const QString& errors, bool cashDeal);

    // The find-vehicle action codes of the buttons and the results action
    // codes under which the chosen deal comes back.
    static constexpr qint32 cashDealFind = 19;
    static constexpr qint32 driveOutFind = 23;
    static constexpr qint32 driveOutResults = 12;
    static constexpr qint32 payoffFind = 9;
    static constexpr qint32 payoffResults = 27;
    static constexpr qint32 statusFind = 18;
    static constexpr qint32 statusResults = 26;
};
