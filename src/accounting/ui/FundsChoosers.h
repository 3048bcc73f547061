#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class JournalPartyChooser;
class QWidget;
class qevClsDeal;
class qevClsBuisnessInvestmentList;
class qevClsCompany;
class qevClsFeeList;
class qevClsOtherName;
class qevClsPerson;
class qevClsTransactionList;

// The windows the funds windows open to pick a party, a vehicle or one of
// several records. A party chooser fills what was chosen and returns true,
// or returns false and leaves it as it was when the user closed it without
// a choice. The vehicle and record pickers hand their choice to the window
// registered for their action code (the record pickers' receivers).
class FundsChoosers {
public:
    enum class CompanyKind { NewInvestor, Investor, Payee };

    // The records of one search: the list of the kind searched.
    struct Found {
        std::shared_ptr<qevClsTransactionList> transactions;
        std::shared_ptr<qevClsFeeList> fees;
        std::shared_ptr<qevClsBuisnessInvestmentList> investments;
    };

    virtual ~FundsChoosers() = default;
    // The customer window in select mode; allowNew lets a new customer be
    // added; passTo is the code the window hands the person back under.
    virtual bool choosePerson(QWidget* parent, bool allowNew, qint32 passTo,
                              qevClsPerson& person) = 0;
    virtual bool chooseCompany(QWidget* parent, CompanyKind kind, qevClsCompany& company) = 0;
    // The vehicle search of the accounting search (its action 11); the
    // chosen deal goes to the receiver of action 59.
    virtual void chooseVehicle(QWidget* parent) = 0;
    // Lists the found records under the results action (29 or 53 register
    // transactions, 54 fees, 55 investments), the first row picked; the
    // chosen record goes to the receiver of the action.
    virtual void chooseRecord(QWidget* parent, qint32 resultsAction, const Found& found) = 0;
    // The check writer's choosers, for a register transaction that a search
    // opens there: its payee box's and its split lines' vehicle (null when
    // none was chosen).
    virtual JournalPartyChooser* checkPayees() = 0;
    virtual std::shared_ptr<qevClsDeal> chooseLineVehicle() = 0;
    // The other name the check is paid to, chosen or entered in the
    // other-name window; false when the window closed without one.
    virtual bool chooseCheckOtherName(QWidget* parent, std::shared_ptr<qevClsOtherName>& other) = 0;
};
