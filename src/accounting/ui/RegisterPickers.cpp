#include "accounting/ui/RegisterPickers.h"

#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/DealSearchPort.h"
#include "inventory/PickedRecords.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "parties/CompanyReceiver.h"
#include "parties/OtherNameReceiver.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "parties/ui/qevFrmEnterOtherName.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace RegisterPickersParts {

// The codes under which the choosers hand their choice to the find window.
constexpr qint32 customerPassTo = 8;
constexpr qint32 otherNamePassTo = 2;
constexpr qint32 selectAction = 1;
constexpr qint32 findCheckVehicle = 36;
constexpr qint32 findCheckVehicleResults = 61;
constexpr qint32 splitLineFind = 0;

class TakenPerson final : public PersonReceiver {
public:
    void receivePerson(qint32, std::shared_ptr<qevClsPerson> person) override
    {
        taken = std::move(person);
    }
    std::shared_ptr<qevClsPerson> taken;
};

class TakenCompany final : public CompanyReceiver {
public:
    void receiveCompany(CompanyChooserMode::Mode, std::shared_ptr<qevClsCompany> company) override
    {
        taken = std::move(company);
    }
    std::shared_ptr<qevClsCompany> taken;
};

class TakenOther final : public OtherNameReceiver {
public:
    void receiveOtherName(qint32, std::shared_ptr<qevClsOtherName> other) override
    {
        taken = std::move(other);
    }
    std::shared_ptr<qevClsOtherName> taken;
};

// Holds the results window's action-61 slot while the search is open.
class TakenDeal final : public DealReceiver {
public:
    TakenDeal()
    {
        auto& targets = RecordPickerTargets::program();
        m_before = targets.deals.value(findCheckVehicleResults);
        targets.deals.insert(findCheckVehicleResults, this);
    }
    ~TakenDeal() override
    {
        auto& targets = RecordPickerTargets::program();
        if (m_before)
            targets.deals.insert(findCheckVehicleResults, m_before);
        else
            targets.deals.remove(findCheckVehicleResults);
    }
    TakenDeal(const TakenDeal&) = delete;
    TakenDeal& operator=(const TakenDeal&) = delete;

    void receiveDeal(qint32, std::shared_ptr<qevClsDeal> deal) override { taken = std::move(deal); }
    std::shared_ptr<qevClsDeal> taken;

private:
    DealReceiver* m_before = nullptr;
};

} // namespace RegisterPickersParts

qevFrmFindChecks::Choosers RegisterPickers::findChecks(qevClsVoreClient& client, qint32 user)
{
    using namespace RegisterPickersParts;
    qevFrmFindChecks::Choosers choosers;
    choosers.customer = [&client, user](QWidget* parent, qevClsPerson& person) {
        TakenPerson taken;
        qevFrmEnterCustomerInfo window(client, user, parent);
        window.setAction(selectAction);
        window.setAllowNew(false);
        window.setPassTo(customerPassTo);
        window.setReceiver(&taken);
        window.exec();
        if (!taken.taken || taken.taken->id() == -1)
            return false;
        person.copy(*taken.taken);
        return true;
    };
    choosers.vendor = [&client, user](QWidget* parent, qevClsCompany& company) {
        TakenCompany taken;
        qevFrmChooseCompany window(client, user, parent);
        window.setMode(CompanyChooserMode::optFindCheck);
        window.setReceiver(&taken);
        window.loadUpDB();
        window.exec();
        if (!taken.taken || taken.taken->companyid == -1)
            return false;
        company.copy(*taken.taken);
        return true;
    };
    choosers.other = [&client, user](QWidget* parent, std::shared_ptr<qevClsOtherName>& other) {
        TakenOther taken;
        qevFrmEnterOtherName window(client, user, parent);
        window.setAction(selectAction);
        window.setAllowNew(false);
        window.setPassTo(otherNamePassTo);
        window.setReceiver(&taken);
        window.exec();
        if (!taken.taken || taken.taken->id() == -1)
            return false;
        other = taken.taken;
        return true;
    };
    choosers.vehicle = [&client, user](QWidget* parent) -> std::shared_ptr<qevClsDeal> {
        TakenDeal taken;
        {
            const auto search = DealSearchPort::overFacade(client);
            RecordPickerServices services(client);
            qevFrmQueriesFindVehicle find(*search, services, parent);
            find.setAction(findCheckVehicle);
            find.numUser = user;
            find.chooseLocal();
            find.options.optIngnore0 = false;
            find.showMenuBox();
            find.exec();
        }
        return taken.taken;
    };
    return choosers;
}

std::function<std::shared_ptr<qevClsDeal>()>
RegisterPickers::splitLineVehicle(qevClsVoreClient& client, qint32 user, QWidget* parent)
{
    return [&client, user, parent]() -> std::shared_ptr<qevClsDeal> {
        using namespace RegisterPickersParts;
        PickedRecords& picked = PickedRecords::program();
        picked.pickedSplitDeal = std::make_shared<qevClsDeal>();
        {
            const auto search = DealSearchPort::overFacade(client);
            RecordPickerServices services(client);
            qevFrmQueriesFindVehicle find(*search, services,
                                          parent ? parent : QApplication::activeWindow());
            find.setAction(splitLineFind);
            find.numUser = user;
            find.chooseLocal();
            find.exec();
        }
        const std::shared_ptr<qevClsDeal> chosen = picked.pickedSplitDeal;
        picked.pickedSplitDeal.reset();
        if (!chosen || chosen->stocknum() == -1)
            return nullptr;
        return chosen;
    };
}

std::function<bool(QWidget*, std::shared_ptr<qevClsOtherName>&)>
RegisterPickers::checkOtherName(qevClsVoreClient& client, qint32 user)
{
    return [&client, user](QWidget* parent, std::shared_ptr<qevClsOtherName>& other) {
        RegisterPickersParts::TakenOther taken;
        qevFrmEnterOtherName chooser(client, user, parent);
        chooser.setAction(1);
        chooser.setAllowNew(true);
        chooser.setOther(other);
        chooser.fromOther();
        chooser.setPassTo(1);
        chooser.setReceiver(&taken);
        chooser.exec();
        if (!taken.taken)
            return false;
        other = taken.taken;
        return true;
    };
}
