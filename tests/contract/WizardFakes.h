#pragma once

#include "contract/fuvClsAmountFinancedPage.h"
#include "contract/fuvClsContractSummaryPage.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsContractWizHost.h"
#include "contract/fuvClsContractWizPages.h"
#include "contract/fuvClsPaymentSchedulePage.h"
#include "contract/fuvClsPrintContractPage.h"
#include "contract/fuvClsSelectVehiclePage.h"

#include <QStringList>
#include <functional>

// A page that records what is done to it, for the sequence and the
// controller tests.
template <class PageInterface>
class WizardFakePage : public PageInterface {
public:
    QString caption;
    bool backEnabled = true;
    QRect geometry{0, 0, 400, 300};
    bool shown = false;
    bool unloaded = false;
    bool readOnly = false;
    QSharedPointer<fuvClsContract> contract;
    fuvClsContractWizDb* wizard = nullptr;

    void setCaption(const QString& text) override { caption = text; }
    void setBackEnabled(bool enabled) override { backEnabled = enabled; }
    QRect pageGeometry() const override { return geometry; }
    QRect screenArea() const override { return {0, 0, 1000, 800}; }
    void movePage(const QPoint& topLeft) override { geometry.moveTopLeft(topLeft); }
    void showPage() override { shown = true; }
    void hidePage() override { shown = false; }
    void unloadPage() override
    {
        shown = false;
        unloaded = true;
    }
    void setContract(QSharedPointer<fuvClsContract> value) override { contract = value; }
    void setContractWizard(fuvClsContractWizDb* value) override { wizard = value; }
    void setReadOnly(bool value) override { readOnly = value; }
};

class WizardFakeAmountPage : public WizardFakePage<fuvClsAmountFinancedPage> {
public:
    double licenseFee = -1;
    void setDefaultLicenseFee(double fee) override { licenseFee = fee; }
    void setDefaultInventoryTaxRate(double) override {}
    void setDefaultSalesTaxRate(double) override {}
    void setShowDeferredOptions(bool) override {}
    void setShowDealersInventoryTaxRate(bool) override {}
    void setTradeInBoxesEnabled(bool) override {}
    void cboLicenseFee_Display() override {}
};

class WizardFakeSchedulePage : public WizardFakePage<fuvClsPaymentSchedulePage> {
public:
    qint32 contractType = -1;
    void selectContractType(qint32 type) override { contractType = type; }
    void setEnableContractType(bool) override {}
    void selectNumberOfPayments() override {}
};

class WizardFakeSummaryPage : public WizardFakePage<fuvClsContractSummaryPage> {
public:
    bool submittedLook = true;
    void setSubmitted(bool submitted) override { submittedLook = submitted; }
};

class WizardFakeVehiclePage : public WizardFakePage<fuvClsSelectVehiclePage> {
public:
    int searches = 0;
    void setDepositList(QSharedPointer<fuvClsDepositList>) override {}
    void cmdSearch_Click() override { ++searches; }
};

class WizardFakePrintPage : public WizardFakePage<fuvClsPrintContractPage> {
public:
    QString printer;
    qint32 type = 1;
    double x = 0;
    double y = 0;
    qint32 copies = 0;
    QString ContractPrinter() const override { return printer; }
    void setContractPrinter(const QString& name) override { printer = name; }
    qint32 ContractPrinterType() const override { return type; }
    void setContractPrinterType(qint32 value) override { type = value; }
    double ContractPrinterXOffset() const override { return x; }
    void setContractPrinterXOffset(double inches) override { x = inches; }
    double ContractPrinterYOffset() const override { return y; }
    void setContractPrinterYOffset(double inches) override { y = inches; }
    void setShowPrintSettings(bool) override {}
    bool ShowPrintSettings() const override { return true; }
    void setContractCopies(qint32 value) override { copies = value; }
    qint32 ContractCopies() const override { return copies; }
    int samples = 0;
    void PrintContractFront(Target, const fuvClsContract&, bool sample) override
    {
        samples += sample;
    }
};

// Makes fake pages and keeps pointers to them for the checks.
class WizardFakePages : public fuvClsContractWizPages {
public:
    WizardFakePage<fuvClsContractWizPage>* salesperson = nullptr;
    WizardFakePage<fuvClsContractWizPage>* buyer = nullptr;
    WizardFakeVehiclePage* vehicle = nullptr;
    WizardFakePage<fuvClsContractWizPage>* tradeIn = nullptr;
    WizardFakeAmountPage* amount = nullptr;
    WizardFakeSchedulePage* schedule = nullptr;
    WizardFakeSummaryPage* summary = nullptr;
    WizardFakePrintPage* print = nullptr;

    std::unique_ptr<fuvClsContractWizPage> createSalesperson() override
    {
        return keep(salesperson);
    }
    std::unique_ptr<fuvClsContractWizPage> createSelectBuyer() override { return keep(buyer); }
    std::unique_ptr<fuvClsSelectVehiclePage> createSelectVehicle() override
    {
        return keep(vehicle);
    }
    std::unique_ptr<fuvClsContractWizPage> createEnterTradeIn() override { return keep(tradeIn); }
    std::unique_ptr<fuvClsAmountFinancedPage> createAmountFinanced() override
    {
        return keep(amount);
    }
    std::unique_ptr<fuvClsPaymentSchedulePage> createPaymentSchedule() override
    {
        return keep(schedule);
    }
    std::unique_ptr<fuvClsContractSummaryPage> createContractSummary() override
    {
        return keep(summary);
    }
    std::unique_ptr<fuvClsPrintContractPage> createPrintContract() override { return keep(print); }

private:
    template <class Page>
    std::unique_ptr<Page> keep(Page*& slot)
    {
        auto page = std::make_unique<Page>();
        slot = page.get();
        return page;
    }
};

// A host that answers with scripted results and records the calls.
class WizardFakeHost : public fuvClsContractWizHost {
public:
    qint32 submitResult = 1;
    qint32 removeResult = 1;
    bool refuseUnload = false;
    QStringList calls;
    std::function<void(fuvClsContractWizDb&)> onSubmit;
    // The deal the last submission handed over to be filled and stored.
    qevClsDeal* submittedDeal = nullptr;

    qint32 submitContract(fuvClsContractWizDb& wizard, qevClsDeal& deal) override
    {
        calls << QStringLiteral("submit");
        submittedDeal = &deal;
        if (onSubmit)
            onSubmit(wizard);
        return submitResult;
    }
    qint32 removeContract(fuvClsContractWizDb&, qint32 stockNumber) override
    {
        calls << QStringLiteral("remove %1").arg(stockNumber);
        return removeResult;
    }
    bool queryUnload(fuvClsContractWizDb&) override
    {
        calls << QStringLiteral("queryUnload");
        return refuseUnload;
    }
    void unload(fuvClsContractWizDb&) override { calls << QStringLiteral("unload"); }
};
