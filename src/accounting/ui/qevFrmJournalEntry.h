#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QDialog>
#include <memory>

class AccountingServices;
class FindChecksServices;
class JournalPartyChooser;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class qevClsJournalEntry;
class qevClsJournalEntryList;
class qevCtlQBGrid;

// The journal-entry window: a date and the lines grid. Save and New stores a
// hand-written entry once it balances to the cent and every line is
// complete; Save and Close saves the same way, then closes. A stored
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
    // The last search of the find window, put back when Find is pressed
    // again: dates (1/1/1900 unset), amounts (-1 unset), the position of the
    // account chosen there (-1 none) and the entries found.
    QDate minDate = EmptyDates::noDate();
    QDate maxDate = EmptyDates::noDate();
    double minAmt = -1;
    double maxAmt = -1;
    qint32 acctid = -1;
    std::shared_ptr<qevClsJournalEntryList> jeList;

    void fromJE();
    // Save and New; true when the entry was stored.
    bool saveNew();
    void saveClose();
    void deleteEntry();
    void clearEntry();
    void findClicked();
    // Find searches through these; without them Find stays disabled.
    void setFindChecks(FindChecksServices* services);

    qevCtlQBGrid* grid() const { return m_grid; }
    QDateEdit* dateBox() const { return m_date; }
    QPushButton* cmdSaveNew() const { return m_cmdSaveNew; }
    QPushButton* cmdSaveClose() const { return m_cmdSaveClose; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdFind() const { return m_cmdFind; }
    QPushButton* cmdClear() const { return m_cmdClear; }

private:
    AccountingServices& m_services;
    FindChecksServices* m_find = nullptr;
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
