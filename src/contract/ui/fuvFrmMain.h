#pragma once

#include "contract/fuvClsContractWizHost.h"
#include "contract/fuvClsFacadeTradePayoff.h"
#include "contract/ui/fuvFrmContractWizPages.h"
#include "service/qevClsVoreClient.h"

#include <QMainWindow>
#include <memory>

class QPlainTextEdit;

// A host of the contract wizard that needs nothing else of the program: it
// opens the wizard at once, stores nothing when asked to, and exchanges the
// wizard's contract through "Contract.xml" in the current directory. The
// trade-in page still confirms a reopened contract's payoffs with the data
// service.
class fuvFrmMain : public QMainWindow, public fuvClsContractWizHost {
    Q_OBJECT
public:
    // Opens the wizard at once; its controller loads the dealership's
    // settings from the database and the registry.
    explicit fuvFrmMain(QString dataFolder, QWidget* parent = nullptr);
    ~fuvFrmMain() override;

    fuvClsContractWizDb* wizard() const { return m_wizard.get(); }
    QString contractFile() const;
    void exportXml();
    void importXml();

    qint32 submitContract(fuvClsContractWizDb& wizard, qevClsDeal& deal) override;
    qint32 removeContract(fuvClsContractWizDb& wizard, qint32 stockNumber) override;
    bool queryUnload(fuvClsContractWizDb& wizard) override;
    void unload(fuvClsContractWizDb& wizard) override;

private:
    QString m_dataFolder;
    qevClsVoreClient m_client;
    fuvClsFacadeTradePayoff m_payoff{m_client, 0};
    fuvFrmContractWizPages m_pages;
    std::unique_ptr<fuvClsContractWizDb> m_wizard;
    QPlainTextEdit* m_txtText = nullptr;
};
