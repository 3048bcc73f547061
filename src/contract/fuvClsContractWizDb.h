#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class fuvClsAmountFinancedPage;
class fuvClsContract;
class fuvClsContractSummaryPage;
class fuvClsContractWizCfg;
class fuvClsContractWizHost;
class fuvClsContractWizPage;
class fuvClsContractWizPages;
class fuvClsPaymentSchedulePage;
class fuvClsPrintContractPage;
class fuvClsSelectVehiclePage;
class fuvClsWizard;
class qevClsDeal;

// The one object behind the contract wizard: it owns the settings, the
// contract being written and the eight pages, leads the user through them,
// hands a finished contract to its host to be stored as a deal and keeps an
// unfinished one as an unsubmitted contract file. It stores nothing in the
// database itself.
class fuvClsContractWizDb : public QObject {
    Q_OBJECT
public:
    // Page positions, counted from 1.
    enum Page : qint16 {
        SalespersonPage = 1,
        SelectBuyerPage,
        SelectVehiclePage,
        EnterTradeInPage,
        AmountFinancedPage,
        PaymentSchedulePage,
        ContractSummaryPage,
        PrintContractPage
    };

    // Creates its settings and loads them, the database first (its failure
    // shown), then this workstation's settings; the contract starts as a copy
    // of their template. unsubmittedFolder is where unsubmitted contract
    // files are kept.
    fuvClsContractWizDb(fuvClsContractWizPages& pageFactory, fuvClsContractWizHost& host,
                        QString unsubmittedFolder, QObject* parent = nullptr);
    // The same with settings the caller has already prepared (none gives
    // fresh default settings).
    fuvClsContractWizDb(std::unique_ptr<fuvClsContractWizCfg> settings,
                        fuvClsContractWizPages& pageFactory, fuvClsContractWizHost& host,
                        QString unsubmittedFolder, QObject* parent = nullptr);
    ~fuvClsContractWizDb() override;

    QSharedPointer<fuvClsContract> Contract() const { return m_contract; }
    void setContract(QSharedPointer<fuvClsContract> contract);
    bool Submitted() const { return m_submitted; }
    void setSubmitted(bool submitted);
    fuvClsContractWizCfg& settings() const { return *m_settings; }
    // None gives fresh default settings, as at creation.
    void setSettings(std::unique_ptr<fuvClsContractWizCfg> settings);
    bool Active() const;
    QString AppTitle() const { return m_appTitle; }
    void setAppTitle(const QString& title);
    // The deal built and stored at the last successful submission since the
    // wizard opened; none otherwise (also after it was removed again).
    std::shared_ptr<qevClsDeal> deal() const { return m_deal; }
    void setDeal(std::shared_ptr<qevClsDeal> deal) { m_deal = std::move(deal); }
    QString ImportedContractPath() const { return m_importedContractPath; }
    void setImportedContractPath(const QString& path) { m_importedContractPath = path; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // A sample of the contract's front on the contract printer, with the
    // print page's printer type and margins.
    void PrintSample();
    // The page shown (0 before Show and after closing).
    qint16 pageShown() const;
    const fuvClsWizard& wizard() const { return *m_wizard; }

    void Show();
    void ShowNext();
    void ShowPrev();
    // cancel (optional) is set to true when the close was refused.
    void Cancel(bool* cancel = nullptr);
    void Finish(bool* cancel = nullptr);
    qint32 SubmitContractResult();
    // False, with a message, when the file cannot be read.
    bool ImportContractFile(const QString& path);
    // An empty path becomes the contract's default unsubmitted-contract path,
    // which the caller gets back. False, with a message, when writing fails.
    bool ExportContractFile(QString& path) const;
    static void DeleteContractFile(const QString& path);
    // Where the contract is kept until it is stored.
    QString defaultContractPath() const;

private:
    static std::unique_ptr<fuvClsContractWizCfg> loadedSettings();
    void createPages(fuvClsContractWizPages& pageFactory);
    void preparePages();
    std::vector<fuvClsContractWizPage*> contractPages() const;
    qint32 removeSubmittedContract();
    bool askSaveBeforeClosing(bool* cancel);
    bool raiseQueryUnload();
    void savePrinterSettings();
    void onCancelled();
    void onFinished();
    void fillUnknownAgent() const;
    void clearUnknownAgent() const;

    std::unique_ptr<fuvClsContractWizCfg> m_settings;
    fuvClsContractWizHost& m_host;
    QString m_unsubmittedFolder;
    std::unique_ptr<fuvClsWizard> m_wizard;
    QSharedPointer<fuvClsContract> m_contract;
    std::unique_ptr<fuvClsContractWizPage> m_salesperson;
    std::unique_ptr<fuvClsContractWizPage> m_selectBuyer;
    std::unique_ptr<fuvClsSelectVehiclePage> m_selectVehicle;
    std::unique_ptr<fuvClsContractWizPage> m_enterTradeIn;
    std::unique_ptr<fuvClsAmountFinancedPage> m_amountFinanced;
    std::unique_ptr<fuvClsPaymentSchedulePage> m_paymentSchedule;
    std::unique_ptr<fuvClsContractSummaryPage> m_contractSummary;
    std::unique_ptr<fuvClsPrintContractPage> m_printContract;
    bool m_submitted = false;
    bool m_readOnly = false;
    QString m_appTitle;
    QString m_importedContractPath;
    std::shared_ptr<qevClsDeal> m_deal;
    bool m_cancelGuard = false;
};
