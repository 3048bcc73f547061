#pragma once

#include "accounting/ui/qevFrmFindChecks.h"
#include "common/EmptyDates.h"
#include "controls/MouseClick.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class AccountingServices;
class CheckServices;
class FindChecksServices;
class JournalPartyChooser;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class fuvCtlNumberBox;
class qevClsOtherName;
class qevClsDeal;
class qevClsPendingCheckList;
class qevClsPreferences;
class qevClsTransaction;
class qevClsTransactionList;
class qevCtrlAcctListCombo;
class qevCtrlCheckGrid;
class qevFrmConfirmRemove;
class qevclsAccountDetailList;

// The Write Check window (and, in card mode, Credit Card Transaction): the
// face of a paper check over the split grid. It records checks and charges,
// voids, reverts and deletes them and pages through an account's checks,
// all through the facade.
class qevFrmTransaction : public QDialog {
    Q_OBJECT
public:
    // The journal services and the party chooser may be absent: a negative
    // check then offers no journal entry, and the payee box opens nothing.
    qevFrmTransaction(CheckServices& checks, AccountingServices* journal,
                      JournalPartyChooser* chooser, qevClsPreferences* prefs,
                      QWidget* parent = nullptr);
    ~qevFrmTransaction() override;

    // 1 = card mode; any other value is check mode (2 after loading).
    int action() const { return m_action; }
    void setAction(int value);

    std::shared_ptr<qevClsTransaction> Transaction;
    std::shared_ptr<qevClsTransaction> savedTransaction;
    std::shared_ptr<qevClsPendingCheckList> pendingChecks;
    std::shared_ptr<qevClsTransactionList> unPrintedChecks;
    bool confirmed = false;
    // Set by the removal confirmation: whenever this window records its
    // transaction it tells that window's hasDeal whether a line still names
    // the stock number.
    bool passHasDealToRemoveConfirm = false;
    qint32 stocknum = -1;
    qevFrmConfirmRemove* removeConfirm = nullptr;

    // The last search of the find window, put back when it opens again for
    // the same account (unset: -1, 1/1/1900, empty).
    std::shared_ptr<qevclsAccountDetailList> foundChecks;
    QDate minDate = EmptyDates::noDate();
    QDate maxDate = EmptyDates::noDate();
    QString minCheckNum;
    QString maxchecknum;
    QString Payee;
    qint32 custID = -1;
    qint32 vendID = -1;
    qint32 OtherId = -1;
    qint32 acctid = -1;
    qint32 intoID = -1;
    std::shared_ptr<qevClsDeal> deal;
    double minAmount = -1;
    double maxAmount = -1;

    void fromTransaction();
    void clearForm();
    bool saveTransaction(bool ask);
    void saveNew();
    void saveClose();
    void voidClicked();
    void clearClicked();
    void clearSplits();
    void deleteClicked();
    void nextClicked();
    void previousClicked();
    void choosePayee();
    void pendingClicked();
    void printClicked();
    void findClicked();
    // Find searches through these; without them Find stays disabled.
    void setFindChecks(FindChecksServices* services, qevFrmFindChecks::Choosers choosers);
    // Opens the other-name chooser on the given other name; true when the
    // user chose one (then held in it). Without it Other Name opens nothing.
    std::function<bool(QWidget*, std::shared_ptr<qevClsOtherName>&)> otherNameChooser;
    // Hands the checks to print to something other than the check preview.
    std::function<void(const std::vector<std::shared_ptr<qevClsTransaction>>&)> printer;
    void reject() override;

    qevCtrlAcctListCombo* accountBox() const { return m_account; }
    qevCtrlCheckGrid* grid() const { return m_grid; }
    fuvCtlNumberBox* totalBox() const { return m_total; }
    QLabel* wordsLabel() const { return m_words; }
    QLabel* warningLabel() const { return m_warning; }
    QLabel* pendingLabel() const { return m_pendingCount; }
    QLabel* voidStamp() const { return m_voidStamp; }
    QLineEdit* payeeBox() const { return m_payee; }
    QLineEdit* checkNumberBox() const { return m_checkNumber; }
    QLineEdit* memoBox() const { return m_memo; }
    QDateEdit* dateBox() const { return m_date; }
    QCheckBox* toBePrinted() const { return m_toBePrinted; }
    QRadioButton* vendorOption() const { return m_vendor; }
    QRadioButton* customerOption() const { return m_customer; }
    QPushButton* button(const QString& name) const;

    // The amount in words, padded with "*" to 74 characters.
    static QString wordsOf(double amount);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFace();
    void buildButtons();
    // The to-be-printed checks of the account and the pending count.
    void loadCheckInfo(qint32 accountId, bool loading);
    bool readForm(int& answer, bool ask);
    bool record();
    void reportHasDeal();
    bool offerJournalEntry(const QString& messages);
    void showSoldWarning();
    void roomForWarning(bool warning);
    // The payee box: a click opens the chooser unless one ran and chose
    // since the box was last left; a typed character opens it at once.
    bool payeeEvent(QEvent* event);
    void showPendingCount(qint32 count);
    void totalLeft();
    void selectTotal();
    void page(bool next);
    void writePreferences();

    CheckServices& m_checks;
    AccountingServices* m_journal;
    JournalPartyChooser* m_chooser;
    bool m_choosingPayee = false;
    MouseClick m_payeeClick;
    // A refused amount is selected once the box has the focus back.
    bool m_selectTotalOnFocus = false;
    QString m_typedKey;
    qevClsPreferences* m_prefs;
    FindChecksServices* m_find = nullptr;
    qevFrmFindChecks::Choosers m_findChoosers;
    int m_action = 2;
    bool m_checkInfoLoaded = false;
    int m_ownHeight = 0;
    bool m_atLastCheck = false;
    bool m_atFirstCheck = false;
    bool m_handedToJournal = false;
    bool m_saveOnClose = false;
    bool m_savingNew = false;

    qevCtrlAcctListCombo* m_account = nullptr;
    QRadioButton* m_vendor = nullptr;
    QRadioButton* m_customer = nullptr;
    QRadioButton* m_other = nullptr;
    QLineEdit* m_payee = nullptr;
    QLineEdit* m_lines[5] = {};
    fuvCtlNumberBox* m_total = nullptr;
    QLabel* m_words = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_checkNumber = nullptr;
    QLabel* m_checkNumberLabel = nullptr;
    QLabel* m_toPrintFrame = nullptr;
    QLineEdit* m_memo = nullptr;
    QLabel* m_voidStamp = nullptr;
    QCheckBox* m_toBePrinted = nullptr;
    QCheckBox* m_noQB = nullptr;
    qevCtrlCheckGrid* m_grid = nullptr;
    QLabel* m_warning = nullptr;
    QLabel* m_pendingCount = nullptr;
};
