#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class PickedRecords;
class ProgressSink;
class RecordPickerServices;
class RecordPickerTargets;
class qevClsCashedChecks;
class qevClsBuisnessInvestmentList;
class qevClsDeal;
class qevClsDealList;
class qevClsErrorMsgs;
class qevClsFeeList;
class qevClsPaymentGroupList;
class qevClsOtherNameList;
class qevClsPersonList;
class qevClsTransactionList;
class qevClsMiscRecords;
class qevClsRefundList;
class qevClsRepairList;

// The results window's OK: the selection checks, then the hand-off of the
// chosen record to the receiver its action code names. Messages go through
// the message-box port; the window only acts on the outcome.
class RecordPickerHandOff {
public:
    // What the window does afterwards.
    enum class Outcome {
        Close,         // the picker closes
        StayOpen,      // a check failed or the user declined: the picker stays, not busy
        ChooseDeposit, // the car holds several deposits: the picker lists them (action 8)
    };

    // What the window knows at the press of OK.
    struct Chosen {
        qint32 action = 0;
        qint32 toShow = 0;
        double stockNumber = -1; // numStockNum: the row the panel shows
        int row = 0;             // the grid's current row; 0 is the heading
        double user = 0;         // numUser
        bool hidePrices = false;
        QString txtCarDescription;     // the deposit panel
        QString txtDepositNumber;      // the bank-deposit panel
        QString txtAccountName;        // the investment panel
        QString txtFeeAccount;         // the fee panel
        QString txtCompanyName;        // the company panel
        QString txtRepairDate;         // the repair panel
        QString txtTransactionAccount; // the cashed-check panel
        std::shared_ptr<qevClsDealList> deals;
        std::shared_ptr<qevClsPaymentGroupList> deposits;
        std::shared_ptr<qevClsPersonList> persons;
        std::shared_ptr<qevClsOtherNameList> others;
        std::shared_ptr<qevClsCashedChecks> cashedChecks;
        std::shared_ptr<qevClsTransactionList> transactions;
        std::shared_ptr<qevClsFeeList> fees;
        std::shared_ptr<qevClsBuisnessInvestmentList> investments;
        std::shared_ptr<qevClsRepairList> repairs;
        std::shared_ptr<qevClsMiscRecords> miscs;
        std::shared_ptr<qevClsRefundList> refunds;
        // The results window's flags, handed in and back: whether a removal
        // may go ahead (kept after a No) and whether an edit was completed.
        bool confirmed = false;
        bool editSuccesful = false;
    };

    RecordPickerHandOff(RecordPickerServices& services, RecordPickerTargets& targets,
                        PickedRecords& picked);

    // The selection checks; shows their messages ("Error.") and answers
    // false when one failed.
    bool check(const Chosen& chosen) const;
    // The branch of the action code. After ChooseDeposit the chosen deposits
    // are in chosen.deposits and the action is 8.
    Outcome handOff(Chosen& chosen, ProgressSink* progress) const;

    // The deal the panel shows (by stock number) and the deal of a row (by
    // position), shared with the list that holds them; null when there is none.
    static std::shared_ptr<qevClsDeal> chosenDeal(const Chosen& chosen);
    static std::shared_ptr<qevClsDeal> rowDeal(const Chosen& chosen);

private:
    Outcome depositsOfCar(Chosen& chosen, ProgressSink* progress) const;
    Outcome bankDeposit(const Chosen& chosen, ProgressSink* progress) const;
    Outcome lastPayment(const Chosen& chosen, ProgressSink* progress) const;
    Outcome mainWindowDeal(const Chosen& chosen, ProgressSink* progress) const;
    Outcome removal(Chosen& chosen, ProgressSink* progress) const;
    Outcome edit(Chosen& chosen) const;
    void toAccountingSearch(const Chosen& chosen) const;
    Outcome repairMiscCharge(const Chosen& chosen) const;
    void toDealReceiver(const Chosen& chosen, const std::shared_ptr<qevClsDeal>& deal) const;

    RecordPickerServices& m_services;
    RecordPickerTargets& m_targets;
    PickedRecords& m_picked;
};
