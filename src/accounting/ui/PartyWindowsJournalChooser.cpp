#include "accounting/ui/PartyWindowsJournalChooser.h"

#include "parties/CompanyChooserMode.h"
#include "parties/CompanyReceiver.h"
#include "parties/SharedParties.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"

#include <QLineEdit>
#include <memory>

namespace {
// The customer window hands its choice to the shared slot under this code.
constexpr qint32 partyWindowsJournalPassTo = 6;
constexpr qint32 partyWindowsSelectAction = 1;
// A journal line's customer needs a full name and an address, phone or SSN.
constexpr int partyWindowsFullNameCheck = 1;
constexpr int partyWindowsReachableCheck = 7;

// Takes the company the chooser hands to the window that opened it.
class ChosenPayeeCompany final : public CompanyReceiver {
public:
    void receiveCompany(CompanyChooserMode::Mode, std::shared_ptr<qevClsCompany> company) override
    {
        chosen = std::move(company);
    }
    std::shared_ptr<qevClsCompany> chosen;
};
} // namespace

PartyWindowsJournalChooser::PartyWindowsJournalChooser(qevClsVoreClient& client,
                                                       std::function<qint32()> actingUser)
    : m_client(client), m_actingUser(std::move(actingUser))
{}

bool PartyWindowsJournalChooser::chooseCustomer(QWidget* parent, qevClsPerson& person)
{
    SharedParties& shared = SharedParties::program();
    shared.sharedPerson = std::make_shared<qevClsPerson>();
    qevFrmEnterCustomerInfo window(m_client, m_actingUser(), parent);
    window.setAction(partyWindowsSelectAction);
    window.setPassTo(partyWindowsJournalPassTo);
    window.setValidation(partyWindowsFullNameCheck, true);
    window.setValidation(partyWindowsReachableCheck, true);
    auto start = std::make_shared<qevClsPerson>();
    start->copy(person);
    window.setPerson(start);
    window.fromPerson();
    window.exec();
    const std::shared_ptr<qevClsPerson> chosen = shared.sharedPerson;
    if (!chosen || chosen->id() == -1)
        return false;
    person.copy(*chosen);
    return true;
}

bool PartyWindowsJournalChooser::chooseVendor(QWidget* parent, qevClsCompany& company)
{
    return pickVendor(parent, company, company.companyName, false);
}

// A check's payee is any company: the chooser lists them all and hands the
// chosen (or added) one to the check.
bool PartyWindowsJournalChooser::choosePayeeVendor(QWidget* parent, qevClsCompany& company,
                                                   const QString& typedKey)
{
    ChosenPayeeCompany taken;
    qevFrmChooseCompany window(m_client, m_actingUser(), parent);
    window.setMode(CompanyChooserMode::optTransaction);
    window.setReceiver(&taken);
    window.loadUpDB();
    startSearch(window, typedKey, true);
    window.exec();
    if (!taken.chosen || taken.chosen->companyid == -1)
        return false;
    company.copy(*taken.chosen);
    return true;
}

void PartyWindowsJournalChooser::startSearch(qevFrmChooseCompany& window,
                                             const QString& startText, bool typing)
{
    window.setSearchText(startText);
    // A typed letter goes on being typed: the cursor stands after it.
    if (auto* nameBox = window.findChild<QLineEdit*>(QStringLiteral("txtNameLike"));
        typing && nameBox && !startText.isEmpty())
        nameBox->setSelection(1, 1);
}

bool PartyWindowsJournalChooser::pickVendor(QWidget* parent, qevClsCompany& company,
                                            const QString& startText, bool typing)
{
    SharedParties& shared = SharedParties::program();
    shared.sharedCompany = std::make_shared<qevClsCompany>();
    qevFrmChooseCompany window(m_client, m_actingUser(), parent);
    window.setMode(CompanyChooserMode::optJE);
    // The chooser starts from the row's company (an empty one for a row
    // without a name).
    window.tcompany()->copy(company);
    window.loadUpDB();
    startSearch(window, startText, typing);
    window.exec();
    const std::shared_ptr<qevClsCompany> chosen = shared.sharedCompany;
    if (!chosen || chosen->companyid == -1)
        return false;
    company.copy(*chosen);
    return true;
}
