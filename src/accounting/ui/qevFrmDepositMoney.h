#pragma once

#include <QDialog>
#include <memory>

class QKeyEvent;
class DepositServices;
class GridCopyAnchor;
class DepositChoosers;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class fuvCtlNumberBox;
class qevClsAccountDeposit;
class qevClsAccountDeposits;
class qevClsAccountList;
class qevClsCashedCheck;
class qevClsPerson;
class qevClsPreferences;
class qevCtrlAcctListCombo;

// "Make a Deposit": the undeposited payments of one location and kind with
// its cashed checks are loaded, trimmed, counted and marked as deposited.
// Saved deposits come back to be corrected, appended to or removed, and the
// "Cashed Checks" tab records the customer checks the dealership cashed.
class qevFrmDepositMoney : public QDialog {
    Q_OBJECT
public:
    // The choosers pick a saved deposit, a cashed check or a customer; the
    // preferences keep the accounts chosen last. Either may be null.
    explicit qevFrmDepositMoney(DepositServices& services, QWidget* parent = nullptr,
                                DepositChoosers* choosers = nullptr,
                                qevClsPreferences* prefs = nullptr);
    ~qevFrmDepositMoney() override;

    // The deposit shown and stored; never null.
    std::shared_ptr<qevClsAccountDeposit> accountDeposit;
    // The saved deposit chosen to append to, and the undeposited payments
    // being appended to it; never null.
    std::shared_ptr<qevClsAccountDeposit> existingDeposit;
    std::shared_ptr<qevClsAccountDeposit> paymentsToAppend;
    // The saved deposits the "Existing Deposit" load offers, kept between
    // loads of the same kind.
    std::shared_ptr<qevClsAccountDeposits> existingDepositList;
    bool existingListLoaded = false;
    // The check being added or edited on the "Cashed Checks" tab and the
    // customer it is from; never null.
    std::shared_ptr<qevClsCashedCheck> cashedCheck;
    std::shared_ptr<qevClsPerson> cashedCheckFrom;
    // The customer of the cashed check last selected in the grid; never
    // null.
    std::shared_ptr<qevClsPerson> editCashedCheckFrom;
    // Close after one successful Mark As Deposited or removal.
    bool onceOnly = false;

    bool editCashedCheck() const { return m_editCashedCheck; }
    void setEditCashedCheck(bool edit);

    void resetForm();
    void loadUndepositedPayments();
    void selectInGrid();
    void removeRecieptNumber();
    void removeAfterDate();
    void markAsDeposited();
    void printDepositRecord();
    // Shows the saved deposit in accountDeposit (opened from the accounts
    // window).
    void fromAccountDeposit();
    // The accounts window's road: the loaded saved deposit shown, the window
    // closing after one update or removal, Load switched off.
    void openForSavedDeposit(std::shared_ptr<qevClsAccountDeposit> deposit);
    void chooseExistingDeposit();
    // The payments to append and the saved deposit joined; false, with the
    // failure shown and the window unchanged, when they cannot be joined.
    bool showTogether();
    void switchView();
    void removeThisDeposit();
    void selectCustomer();
    void addCashedCheck();
    void selectCashedCheck();

    QTableWidget* grid() const { return m_grid; }
    fuvCtlNumberBox* numberBox(const QString& name) const;

    // Every way of closing remembers the accounts chosen.
    void done(int result) override;

protected:
    // Ctrl+C copies the grid's selected cells from the cell last pressed,
    // Ctrl+A selects every cell of the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildCashedChecksTab();
    void loadExistingDeposit();
    void showSavedDeposit();
    void showActualAmounts();
    void showSide(const qevClsAccountDeposit& side);
    void clearTally();
    // The six bill counts to 0.
    void clearCounts();
    void forgetExistingList();
    void rememberAccounts();
    void redraw();
    void showTotals();
    void recomputeTally();
    void prepareSurplusBox();
    // Counted cash against the cash collected: the box and its caption.
    void applyCashSurplusRule();
    // A card amount below the card total needs the fee account.
    void applyCardSurplusRule();
    void checkCardAmount();
    void showRemoveFrame(bool shown);
    // The entry in the grid's current row becomes the selection.
    void takeSelection();
    // The notice covers the grid while nothing is loaded or a removal works.
    void showNotice(bool shown);
    // The selected entry's position is still one of the deposit's entries.
    bool selectionListed() const;
    bool cards() const;
    // The panel of the kind: the cash count greyed for cards, the card
    // amount greyed and closed for cash, checks and money orders.
    void enableActualCredit();
    void disableActualCredit();
    void colourForKind(bool cardDeposit);

    DepositServices& m_services;
    DepositChoosers* m_choosers = nullptr;
    qevClsPreferences* m_prefs = nullptr;
    std::shared_ptr<qevClsAccountList> m_bankAccountList;
    std::shared_ptr<qevClsAccountList> m_cardFeeAccountList;
    QTabWidget* m_tabs = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_notice = nullptr;
    QComboBox* m_location = nullptr;
    QRadioButton* m_creditCard = nullptr;
    QRadioButton* m_other = nullptr;
    QWidget* m_removeFrame = nullptr;
    QWidget* m_featureNotAvailable = nullptr;
    qevCtrlAcctListCombo* m_bankAccount = nullptr;
    qevCtrlAcctListCombo* m_surplusAccount = nullptr;
    QLabel* m_surplusLabel = nullptr;
    QDateEdit* m_depositDate = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_removeDeposit = nullptr;
    QPushButton* m_showTogether = nullptr;
    QPushButton* m_switchView = nullptr;
    QPushButton* m_addToExisting = nullptr;
    QLineEdit* m_existingText = nullptr;
    QRadioButton* m_existingView = nullptr;
    // The "Cashed Checks" tab.
    QWidget* m_checksTab = nullptr;
    qevCtrlAcctListCombo* m_cashAccount = nullptr;
    QLineEdit* m_checkNumber = nullptr;
    QLineEdit* m_checkFrom = nullptr;
    QComboBox* m_checkLocation = nullptr;
    QDateEdit* m_checkDate = nullptr;
    QCheckBox* m_deleteCashedCheck = nullptr;
    QPushButton* m_addCashedCheck = nullptr;
    QCheckBox* m_useDate = nullptr;
    QCheckBox* m_useAmount = nullptr;
    QDateEdit* m_minDate = nullptr;
    QDateEdit* m_maxDate = nullptr;
    bool m_editCashedCheck = false;
    qint32 m_selectedIndex = -1;
    // The grid cell where the mouse last went down.
    GridCopyAnchor* m_copyAnchor = nullptr;
    bool m_selectedIsCashedCheck = false;
    bool m_updating = false;
};
