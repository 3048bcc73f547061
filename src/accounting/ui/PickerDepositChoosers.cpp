#include "accounting/ui/PickerDepositChoosers.h"

#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "parties/ui/qevFrmSelectOtherCompanyPerson.h"

namespace PickerDepositChoosersParts {

constexpr qint32 cashedCheckAction = 58;
// The customer window selecting a customer for the deposit window.
constexpr qint32 selectCustomer = 1;
constexpr qint32 toCashedCheck = 1;
// The customer window's checks of a full name and of a way to reach them.
constexpr int fullNameCheck = 1;
constexpr int contactCheck = 7;

// Takes what the results list and the customer window hand back, while it
// stands in for the deposit window among the picker's targets.
class Taken final : public AccountDepositReceiver,
                    public CashedCheckReceiver,
                    public PersonReceiver {
public:
    Taken()
        : m_targets(RecordPickerTargets::program()), m_deposit(m_targets.accountDeposit),
          m_check(m_targets.cashedCheck)
    {
        m_targets.accountDeposit = this;
        m_targets.cashedCheck = this;
    }
    ~Taken() override
    {
        m_targets.accountDeposit = m_deposit;
        m_targets.cashedCheck = m_check;
    }
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;

    void receiveAccountDeposit(qint32, std::shared_ptr<qevClsAccountDeposit> chosen) override
    {
        deposit = std::move(chosen);
    }
    void receiveCashedCheck(std::shared_ptr<qevClsCashedCheck> chosen) override
    {
        check = std::move(chosen);
    }
    void receivePerson(qint32, std::shared_ptr<qevClsPerson> chosen) override
    {
        person = std::move(chosen);
    }

    std::shared_ptr<qevClsAccountDeposit> deposit;
    std::shared_ptr<qevClsCashedCheck> check;
    std::shared_ptr<qevClsPerson> person;

private:
    RecordPickerTargets& m_targets;
    AccountDepositReceiver* m_deposit;
    CashedCheckReceiver* m_check;
};

} // namespace PickerDepositChoosersParts

std::shared_ptr<qevClsAccountDeposit>
PickerDepositChoosers::chooseSavedDeposit(QWidget* parent, qint32 purpose,
                                          std::shared_ptr<qevClsAccountDeposits> deposits)
{
    PickerDepositChoosersParts::Taken taken;
    RecordPickerServices services(m_client);
    qevFrmQueryResults results(services, parent);
    results.numUser = m_user;
    results.setAction(purpose);
    results.setAccountDeposits(std::move(deposits));
    results.pickfirstInGrid();
    results.exec();
    return taken.deposit;
}

std::shared_ptr<qevClsCashedCheck>
PickerDepositChoosers::chooseCashedCheck(QWidget* parent,
                                         std::shared_ptr<qevClsCashedChecks> checks)
{
    PickerDepositChoosersParts::Taken taken;
    RecordPickerServices services(m_client);
    qevFrmQueryResults results(services, parent);
    results.numUser = m_user;
    results.setAction(PickerDepositChoosersParts::cashedCheckAction);
    results.setCashedCheckList(std::move(checks));
    results.pickfirstInGrid();
    results.exec();
    return taken.check;
}

bool PickerDepositChoosers::chooseCustomer(QWidget* parent, qevClsPerson& person)
{
    using namespace PickerDepositChoosersParts;
    Taken taken;
    qevFrmEnterCustomerInfo window(m_client, m_user, parent);
    window.setValidation(fullNameCheck, true);
    window.setValidation(contactCheck, true);
    window.setAction(selectCustomer);
    window.setAllowNew(true);
    window.setPassTo(toCashedCheck);
    window.setReceiver(&taken);
    window.exec();
    if (!taken.person || taken.person->id() == -1)
        return false;
    person.copy(*taken.person);
    return true;
}

void PickerDepositChoosers::choosePayer(QWidget* parent)
{
    qevFrmSelectOtherCompanyPerson chooser(m_client, m_user, parent);
    chooser.exec();
}
