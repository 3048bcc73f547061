#include "parties/CompanyEntry.h"

#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

QString CompanyEntry::joinStreet(const QString& line1, const QString& line2)
{
    return QString(line1 + QLatin1Char(' ') + line2).trimmed();
}

std::shared_ptr<qevClsCompany> CompanyEntry::build() const
{
    auto company = std::make_shared<qevClsCompany>();
    company->companyid = companyId;
    company->companyName = name;
    company->address()->setStreet(joinStreet(street1, street2));
    company->address()->setCity(city);
    company->address()->setState(state);
    company->address()->setZip(zip);
    company->PhoneNumber()->setNumber(phone);
    company->Fax()->setNumber(fax);
    const auto ticked = [this](CompanyRole role) { return roles.contains(role); };
    company->isAuction = ticked(CompanyRole::Auction);
    company->isDealer = ticked(CompanyRole::Dealer);
    // A dealer is always also someone the dealership pays.
    company->isPayee = ticked(CompanyRole::Dealer) || ticked(CompanyRole::Payee);
    company->isRepairMan = ticked(CompanyRole::Repairman);
    company->isInvestor = ticked(CompanyRole::Investor);
    company->isBank = ticked(CompanyRole::Bank);
    company->isTransferCompany = ticked(CompanyRole::TransferCompany);
    company->isInsuranceCompany = ticked(CompanyRole::InsuranceCo);
    return company;
}

qint32 CompanyEntry::idOfOnlyCurrentNamed(const QString& name,
                                          std::shared_ptr<qevClsCompany>* found)
{
    qevClsCompanyList named;
    named.companyName = name;
    named.useExactName = true;
    named.fillcompanyList();
    if (named.Count() != 1)
        return -1;
    if (found)
        *found = named.item(1);
    return named.item(1)->companyid;
}

std::shared_ptr<qevClsCompany> CompanyEntry::save(qevClsVoreClient& client, qint32 user) const
{
    std::shared_ptr<qevClsCompany> company = prepare();
    return company ? store(client, user, std::move(company)) : nullptr;
}

std::shared_ptr<qevClsCompany> CompanyEntry::prepare() const
{
    std::shared_ptr<qevClsCompany> company = build();
    if (company->companyid == -1 && !company->companyName.isEmpty()) {
        std::shared_ptr<qevClsCompany> stored;
        if (idOfOnlyCurrentNamed(company->companyName, &stored) != -1) {
            company->companyid = stored->companyid;
            company->qbid = stored->qbid;
            company->EditSequence = stored->EditSequence;
        }
    }
    if (company->companyid != -1) {
        // Companies 0 to 2 are the program's own (no company, the internal
        // company, the fund transfers); the store would quietly skip them.
        if (company->companyid <= 2) {
            MessageBox::inform(QStringLiteral("This company cannot be edited"));
            return nullptr;
        }
        const qint32 sameName = idOfOnlyCurrentNamed(company->companyName, nullptr);
        if (sameName != -1 && sameName != company->companyid) {
            qevClsErrorMsgs errors;
            errors.Add(QStringLiteral("The company ") + company->companyName +
                       QStringLiteral(" already exists."));
            errors.Add(QStringLiteral("Please select an unique name."));
            MessageBox::error(errors.Display());
            return nullptr;
        }
        if (!useExisting &&
            MessageBox::show(
                QStringLiteral("This already exist in the database, do you wish to edit it?"),
                QStringLiteral("A Response Is Required."),
                MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
            return nullptr;
        // The window never shows the dealership mark; saving keeps it.
        qint32 storedId = company->companyid;
        qevClsCompany storedCompany;
        storedCompany.fromID(storedId);
        company->isDealership = storedCompany.isDealership;
    }
    qevClsErrorMsgs errors;
    if (!company->verifyClass(errors, roleCode, true)) {
        MessageBox::error(errors.Display());
        return nullptr;
    }
    return company;
}

std::shared_ptr<qevClsCompany> CompanyEntry::store(qevClsVoreClient& client, qint32 user,
                                                   std::shared_ptr<qevClsCompany> company) const
{
    qevClsErrorMsgs errors;
    if (!client.addcompany(user, *company, errors)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
        return nullptr;
    }
    if (useExisting)
        MessageBox::inform(QStringLiteral("Company Edited"));
    else
        MessageBox::success(qevModMessages::addedMessage(
            roleCode.isEmpty() ? QStringLiteral("Company") : roleCode));
    return company;
}
