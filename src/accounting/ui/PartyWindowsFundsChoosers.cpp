#include "accounting/ui/PartyWindowsFundsChoosers.h"

#include "inventory/qevClsCar.h"
#include "parties/CompanyChooserMode.h"
#include "parties/CompanyReceiver.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/PartyResultsDialog.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"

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

// The customer window's code for the funds windows' own member.
constexpr qint32 fundsPassTo = 4;
constexpr qint32 fundsSelectAction = 1;

} // namespace PartyWindowsFundsChoosersParts

bool PartyWindowsFundsChoosers::choosePerson(QWidget* parent, bool allowNew, qevClsPerson& person)
{
    using namespace PartyWindowsFundsChoosersParts;
    Taken taken;
    qevFrmEnterCustomerInfo window(m_client, m_user, parent);
    window.setAction(fundsSelectAction);
    window.setAllowNew(allowNew);
    window.setPassTo(fundsPassTo);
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

bool PartyWindowsFundsChoosers::chooseVehicle(QWidget* parent, qint32& stockNumber,
                                              QString& description)
{
    PaymentDeskWindows windows(m_client);
    const qint32 found = windows.findDeal(parent, m_user);
    if (found == -1)
        return false;
    try {
        qevClsCar car;
        car.fromStock(found);
        description = car.carInfo();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return false;
    }
    stockNumber = found;
    return true;
}

int PartyWindowsFundsChoosers::chooseRow(QWidget* parent, const QString& caption,
                                         const GridFill& fill)
{
    PartyResultsDialog results(fill, parent);
    results.setWindowTitle(caption);
    results.pickfirstInGrid();
    if (results.exec() != QDialog::Accepted)
        return 0;
    return results.chosen();
}
