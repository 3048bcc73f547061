#include "accounting/ui/PartyWindowsFundsChoosers.h"

#include "accounting/ui/RegisterPickers.h"
#include "inventory/DealSearchPort.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/CompanyChooserMode.h"
#include "parties/CompanyReceiver.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"

#include <memory>

namespace PartyWindowsFundsChoosersParts {

// Takes what the customer and company windows hand back to their opener.
class Taken final : public PersonReceiver, public CompanyReceiver {
public:
    void receivePerson(qint32, std::shared_ptr<qevClsPerson> chosen) override
    {
        person = std::move(chosen);
    }
    void receiveCompany(CompanyChooserMode::Mode, std::shared_ptr<qevClsCompany> chosen) override
    {
        company = std::move(chosen);
    }
    std::shared_ptr<qevClsPerson> person;
    std::shared_ptr<qevClsCompany> company;
};

constexpr qint32 fundsSelectAction = 1;
// The vehicle search's code for the accounting search.
constexpr qint32 accountingVehicleFind = 11;

} // namespace PartyWindowsFundsChoosersParts

bool PartyWindowsFundsChoosers::choosePerson(QWidget* parent, bool allowNew, qint32 passTo,
                                             qevClsPerson& person)
{
    using namespace PartyWindowsFundsChoosersParts;
    Taken taken;
    qevFrmEnterCustomerInfo window(m_client, m_user, parent);
    window.setAction(fundsSelectAction);
    window.setAllowNew(allowNew);
    window.setPassTo(passTo);
    window.setReceiver(&taken);
    window.exec();
    if (!taken.person || taken.person->id() == -1)
        return false;
    person.copy(*taken.person);
    return true;
}

bool PartyWindowsFundsChoosers::chooseCompany(QWidget* parent, CompanyKind kind,
                                              qevClsCompany& company)
{
    using namespace PartyWindowsFundsChoosersParts;
    Taken taken;
    qevFrmChooseCompany window(m_client, m_user, parent);
    const bool investor = kind != CompanyKind::Payee;
    window.setMode(kind == CompanyKind::NewInvestor ? CompanyChooserMode::optAddInvestment
                   : investor                       ? CompanyChooserMode::optEditInvestment
                                                    : CompanyChooserMode::optEditTransaction);
    const QString role = investor ? QStringLiteral("Investor") : QStringLiteral("Payee");
    window.renameCompany(role);
    window.setRoleCode(role);
    window.setReceiver(&taken);
    window.loadUpDB();
    window.exec();
    if (!taken.company || taken.company->companyid == -1)
        return false;
    company.copy(*taken.company);
    return true;
}

void PartyWindowsFundsChoosers::chooseVehicle(QWidget* parent)
{
    using namespace PartyWindowsFundsChoosersParts;
    const auto search = DealSearchPort::overFacade(m_client);
    RecordPickerServices services(m_client);
    qevFrmQueriesFindVehicle find(*search, services, parent);
    find.setAction(accountingVehicleFind);
    find.numUser = m_user;
    find.chooseServer();
    find.exec();
}

void PartyWindowsFundsChoosers::chooseRecord(QWidget* parent, qint32 resultsAction,
                                             const Found& found)
{
    RecordPickerServices services(m_client);
    qevFrmQueryResults results(services, parent);
    results.numUser = m_user;
    if (found.transactions)
        results.setTransactionList(found.transactions);
    if (found.fees)
        results.setFeeList(found.fees);
    if (found.investments)
        results.setInvestmentList(found.investments);
    results.setAction(resultsAction);
    results.pickfirstInGrid();
    results.exec();
}

std::shared_ptr<qevClsDeal> PartyWindowsFundsChoosers::chooseLineVehicle()
{
    return RegisterPickers::splitLineVehicle(m_client, m_user)();
}

bool PartyWindowsFundsChoosers::chooseCheckOtherName(QWidget* parent,
                                                     std::shared_ptr<qevClsOtherName>& other)
{
    return RegisterPickers::checkOtherName(m_client, m_user)(parent, other);
}
