#pragma once

#include <QDialog>
#include <memory>

class AccountingServices;
class JournalPartyChooser;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class qevClsJournalEntry;
class qevCtlQBGrid;

// The journal-entry window: a date and the lines grid. Save and New stores a
// hand-written entry once it balances to the cent and every line is
// complete; Save and Close closes only after a successful save. A stored
// entry shown with fromJE can be deleted unless the system wrote it.
class qevFrmJournalEntry : public QDialog {
    Q_OBJECT
public:
    qevFrmJournalEntry(AccountingServices& services, JournalPartyChooser* chooser,
                       QWidget* parent = nullptr);
    ~qevFrmJournalEntry() override;

    // The entry shown or being written; a caller sets it, then calls fromJE.
    std::shared_ptr<qevClsJournalEntry> je;
    // Opened for one stored entry: a failed delete closes the window.
    bool onceOnly = false;

    void fromJE();
    // Save and New; true when the entry was stored.
    bool saveNew();
    void saveClose();
    void deleteEntry();
    void clearEntry();

    qevCtlQBGrid* grid() const { return m_grid; }
    QDateEdit* dateBox() const { return m_date; }
    QPushButton* cmdSaveNew() const { return m_cmdSaveNew; }
    QPushButton* cmdSaveClose() const { return m_cmdSaveClose; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdFind() const { return m_cmdFind; }
    QPushButton* cmdClear() const { return m_cmdClear; }

private:
    AccountingServices& m_services;
    qevCtlQBGrid* m_grid = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_txtDeal = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cmdSaveNew = nullptr;
    QPushButton* m_cmdSaveClose = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdFind = nullptr;
    QPushButton* m_cmdClear = nullptr;
};
