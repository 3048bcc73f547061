#include "repairs/ui/RepairFeatures.h"

#include "app/ui/qevFrmMainForm.h"
#include "deal/qevClsDeal.h"
#include "inventory/DealSearchPort.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/CompanyReceiver.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "repairs/ui/qevFrmRepairBill.h"
#include "repairs/ui/qevfrmRemoveREpair.h"
#include "service/SalePaymentTaker.h"

#include <QGroupBox>

namespace RepairFeaturesParts {

// The customer chooser's code for the repair bill's payer.
constexpr qint32 payerPassTo = 5;
// The chooser's select mode and the checks of a payer: a full name, and a
// phone number or an address.
constexpr qint32 selectCustomer = 1;
constexpr int fullNameCheck = 1;
constexpr int reachableCheck = 7;

// Takes what the results window hands on while a repair window's pick runs
// and passes it to that window.
class RepairPick : public DealReceiver, public CarReceiver {
public:
    using Deals = std::function<void(qint32, std::shared_ptr<qevClsDeal>)>;
    using Cars = std::function<void(qint32, std::shared_ptr<qevClsCar>)>;

    RepairPick(Deals deals, Cars cars) : m_deals(std::move(deals)), m_cars(std::move(cars)) {}
    void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal) override
    {
        if (m_deals)
            m_deals(action, std::move(deal));
    }
    void receiveCar(qint32 action, std::shared_ptr<qevClsCar> car) override
    {
        if (m_cars)
            m_cars(action, std::move(car));
    }

private:
    Deals m_deals;
    Cars m_cars;
};

// Registers a pick for results codes while it runs and puts back whatever
// was registered before.
class RepairPickSpan {
public:
    RepairPickSpan(RepairPick& pick, QList<qint32> dealCodes, QList<qint32> carCodes)
        : m_dealCodes(std::move(dealCodes)), m_carCodes(std::move(carCodes))
    {
        RecordPickerTargets& targets = RecordPickerTargets::program();
        for (const qint32 code : m_dealCodes) {
            m_dealsBefore.insert(code, targets.deals.value(code));
            targets.deals.insert(code, &pick);
        }
        for (const qint32 code : m_carCodes) {
            m_carsBefore.insert(code, targets.cars.value(code));
            targets.cars.insert(code, &pick);
        }
    }
    ~RepairPickSpan()
    {
        RecordPickerTargets& targets = RecordPickerTargets::program();
        for (const qint32 code : m_dealCodes) {
            if (DealReceiver* before = m_dealsBefore.value(code))
                targets.deals.insert(code, before);
            else
                targets.deals.remove(code);
        }
        for (const qint32 code : m_carCodes) {
            if (CarReceiver* before = m_carsBefore.value(code))
                targets.cars.insert(code, before);
            else
                targets.cars.remove(code);
        }
    }
    RepairPickSpan(const RepairPickSpan&) = delete;
    RepairPickSpan& operator=(const RepairPickSpan&) = delete;

private:
    QList<qint32> m_dealCodes;
    QList<qint32> m_carCodes;
    QHash<qint32, DealReceiver*> m_dealsBefore;
    QHash<qint32, CarReceiver*> m_carsBefore;
};

// Makes the removal window the results window's receiver of bills and misc
// rows while a pick runs, and puts back whatever was there before.
class RemovalPickSpan {
public:
    explicit RemovalPickSpan(qevfrmRemoveREpair& removal)
        : m_before(RecordPickerTargets::program().repairRemoval)
    {
        RecordPickerTargets::program().repairRemoval = &removal;
    }
    ~RemovalPickSpan() { RecordPickerTargets::program().repairRemoval = m_before; }
    RemovalPickSpan(const RemovalPickSpan&) = delete;
    RemovalPickSpan& operator=(const RemovalPickSpan&) = delete;

private:
    RepairRemovalReceiver* m_before;
};

// Runs the results window modally over the list the fill gives it, first row
// selected; the row chosen there goes to the removal window.
void runResults(qevFrmMainForm& form, qevfrmRemoveREpair& removal,
                const std::function<void(qevFrmQueryResults&)>& fill)
{
    const RemovalPickSpan span(removal);
    RecordPickerServices services(form.client());
    qevFrmQueryResults results(services, &removal);
    results.numUser = form.numUserID();
    fill(results);
    results.pickfirstInGrid();
    results.exec();
}

// How one button opens the find-vehicle window.
struct FinderSetup {
    qint32 action = 0;
    QString purpose;
    bool ignoreZero = false;
    bool showCurrent = true;
    bool hideConnect = false;
};

// Runs the find-vehicle window modally on the local database.
void runFinder(qevFrmMainForm& form, QWidget* parent, const FinderSetup& setup)
{
    const std::unique_ptr<DealSearchPort> search = DealSearchPort::overFacade(form.client());
    RecordPickerServices services(form.client());
    qevFrmQueriesFindVehicle finder(*search, services, parent);
    finder.setAction(setup.action);
    finder.numUser = form.numUserID();
    finder.hidePrices = form.hidePrices();
    finder.options.optIngnore0 = setup.ignoreZero;
    finder.options.optShowCurrent = setup.showCurrent;
    finder.chooseLocal();
    if (setup.hideConnect)
        finder.fmeConnect()->hide();
    finder.setWindowTitle(QStringLiteral("Find Using Vehicle Description - ") + setup.purpose);
    finder.exec();
}

// Hands the company chooser's repairman to the bill.
class RepairmanHandOff : public CompanyReceiver {
public:
    explicit RepairmanHandOff(qevFrmRepairBill& bill) : m_bill(bill) {}
    void receiveCompany(CompanyChooserMode::Mode mode,
                        std::shared_ptr<qevClsCompany> company) override
    {
        if (mode == CompanyChooserMode::optRepair)
            m_bill.receiveCompany(std::move(company));
    }

private:
    qevFrmRepairBill& m_bill;
};

// Hands the customer chooser's payer to the bill.
class PayerHandOff : public PersonReceiver {
public:
    explicit PayerHandOff(qevFrmRepairBill& bill) : m_bill(bill) {}
    void receivePerson(qint32 passTo, std::shared_ptr<qevClsPerson> person) override
    {
        if (passTo == payerPassTo)
            m_bill.receivePayer(std::move(person));
    }

private:
    qevFrmRepairBill& m_bill;
};

void prepareBill(qevFrmMainForm& form, qevFrmRepairBill& bill)
{
    bill.setCompanyChooser([&form](qevFrmRepairBill& window) {
        RepairmanHandOff handOff(window);
        qevFrmChooseCompany chooser(form.client(), form.numUserID(), &window);
        chooser.setMode(CompanyChooserMode::optRepair);
        chooser.setReceiver(&handOff);
        chooser.loadUpDB();
        chooser.exec();
    });
    bill.setPayerChooser([&form](qevFrmRepairBill& window) {
        PayerHandOff handOff(window);
        qevFrmEnterCustomerInfo chooser(form.client(), form.numUserID(), &window);
        chooser.setPassTo(payerPassTo);
        chooser.setAllowNew(true);
        chooser.setAction(selectCustomer);
        chooser.setValidation(fullNameCheck, true);
        chooser.setValidation(reachableCheck, true);
        chooser.setReceiver(&handOff);
        chooser.exec();
    });
    bill.setReprint([](qevClsDeal& deal) { deal.printReciptFromFile(); });
    bill.setPaymentTaker(PaymentDeskWindows::salePayments(form.client()));
}

void findBillVehicle(qevFrmMainForm& form, qevFrmRepairBill& bill)
{
    RepairPick pick(
        [&bill](qint32 action, std::shared_ptr<qevClsDeal> deal) {
            bill.receiveDeal(action, std::move(deal));
        },
        {});
    const RepairPickSpan span(pick, {qevFrmRepairBill::kDealAction}, {});
    runFinder(form, &form, {qevFrmRepair::kFindVehicle, QStringLiteral("Add Repair")});
}

void prepareRemoval(qevFrmMainForm& form, qevfrmRemoveREpair& removal)
{
    removal.setFindVehicle([&form, &removal](qint32 action) {
        RepairPick pick(
            [&removal](qint32 code, std::shared_ptr<qevClsDeal> deal) {
                removal.receiveDeal(code, std::move(deal));
            },
            {});
        const RepairPickSpan span(pick, {qevfrmRemoveREpair::kDealAction}, {});
        runFinder(form, &removal, {action, QStringLiteral("Remove Repair")});
    });
    removal.setListRepairs([&form, &removal](std::shared_ptr<qevClsRepairList> bills) {
        runResults(form, removal, [&bills](qevFrmQueryResults& results) {
            results.setRepairlist(std::move(bills));
            results.setAction(qevfrmRemoveREpair::kRepairAction);
        });
    });
    removal.setListMiscRows([&form, &removal](std::shared_ptr<qevClsMiscRecords> rows) {
        runResults(form, removal, [&rows](qevFrmQueryResults& results) {
            results.setMiscList(std::move(rows));
            results.setAction(qevfrmRemoveREpair::kMiscChargeAction);
        });
    });
}

} // namespace RepairFeaturesParts

qevFrmRepair::Pickers RepairFeatures::pickers(qevFrmMainForm& form)
{
    using namespace RepairFeaturesParts;
    qevFrmRepair::Pickers pickers;
    pickers.prepareBill = [&form](qevFrmRepairBill& bill) {
        prepareBill(form, bill);
    };
    pickers.findVehicle = [&form](qevFrmRepairBill& bill) {
        findBillVehicle(form, bill);
    };
    pickers.prepareRemoval = [&form](qevfrmRemoveREpair& removal) {
        prepareRemoval(form, removal);
    };
    return pickers;
}

qevFrmInsideLaborTrackingSheet::FindVehicle
RepairFeatures::labourFinder(qevFrmMainForm& form, qevFrmInsideLaborTrackingSheet& sheet)
{
    return [&form, &sheet](qint32 action) {
        using namespace RepairFeaturesParts;
        using Sheet = qevFrmInsideLaborTrackingSheet;
        RepairPick pick(
            [&sheet](qint32 code, std::shared_ptr<qevClsDeal> deal) {
                sheet.receiveDeal(code, std::move(deal));
            },
            [&sheet](qint32 code, std::shared_ptr<qevClsCar> car) {
                sheet.receiveCar(code, std::move(car));
            });
        const RepairPickSpan span(pick, {Sheet::kDealAction},
                                  {Sheet::kEditCarAction, Sheet::kSearchCarAction});
        FinderSetup setup{action, QStringLiteral("Track Labor"), true};
        // Searching and editing look at every vehicle, not only the current.
        setup.showCurrent = action == Sheet::kFindEntryVehicle;
        setup.hideConnect = action == Sheet::kFindEditVehicle;
        QWidget* parent = sheet.isVisible() ? static_cast<QWidget*>(&sheet) : &form;
        runFinder(form, parent, setup);
    };
}

MainFormFeatures::Opener RepairFeatures::repairMenu()
{
    return qevFrmRepair::opener(&RepairFeatures::pickers);
}

MainFormFeatures::Opener RepairFeatures::trackLabor()
{
    return qevFrmInsideLaborTrackingSheet::opener(&RepairFeatures::labourFinder);
}
