#pragma once

#include "contract/fuvClsUnsubmittedContracts.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class qevFrmMainForm;

// "Unsubmitted Contracts": the contracts and cash sales saved but never
// stored, to reopen or delete.
class fuvFrmSubmitContracts : public QDialog {
    Q_OBJECT
public:
    fuvFrmSubmitContracts(qevFrmMainForm& form, const fuvClsMainFormWizardHost::Services& services,
                          QWidget* parent = nullptr);

    // The folder searched, kept ending in exactly one separator; empty until
    // the opener sets it.
    void setUnsubmittedContractPath(const QString& folder);
    QString UnsubmittedContractPath() const { return m_files.folder(); }
    // Scans the folder again (after a reopened contract's wizard closed).
    void Reload();
    // The wizard opened from here has closed: show this window again.
    void contractWizardClosed();

    QTableWidget* grid() const { return m_grid; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { close(); }

private:
    void loadList();
    void fillGrid();
    void currentRowChanged();
    bool currentRowHoldsFile() const;
    void deleteContract();
    void openContract();
    // While a file is opened nothing here can be pressed.
    void setOpening(bool opening);

    qevFrmMainForm& m_form;
    fuvClsMainFormWizardHost::Services m_services;
    fuvClsUnsubmittedContracts m_files;
    bool m_loading = false;
    bool m_loaded = false;
    QLabel* m_lblInstructions = nullptr;
    QListWidget* m_lstContractFiles = nullptr;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_cmdRemoveContract = nullptr;
    QPushButton* m_cmdNext = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
