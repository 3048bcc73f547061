#pragma once

#include "inventory/PickerReceivers.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class fuvCtlNumberBox;
class qevClsDeal;
class qevClsMiscRecord;
class qevClsMiscRecords;
class qevClsRepair;
class qevClsRepairList;
class qevClsVoreClient;

// Removes a stored repair bill: the user picks the account, one of its
// bills and, for a bill charged to the account, the misc charge carrying
// it; the facade removes the bill with its charge. The pickers are reached
// through hooks; the record chosen in them comes back through the receive
// members.
class qevfrmRemoveREpair : public QDialog, public RepairRemovalReceiver {
    Q_OBJECT
public:
    static constexpr qint32 kFindAccount = 17;
    static constexpr qint32 kDealAction = 21;
    // The results window's codes for the account's bills and misc rows.
    static constexpr qint32 kRepairAction = 20;
    static constexpr qint32 kMiscChargeAction = 13;
    // Opens the find-vehicle window under the action; the chosen deal comes
    // back through receiveDeal.
    using FindVehicle = std::function<void(qint32 action)>;
    // Lists the account's bills (or misc rows) in the results window; the
    // chosen one comes back through receiveRepair (or receiveMiscCharge).
    using ListRepairs = std::function<void(std::shared_ptr<qevClsRepairList> bills)>;
    using ListMiscRows = std::function<void(std::shared_ptr<qevClsMiscRecords> rows)>;

    explicit qevfrmRemoveREpair(qevClsVoreClient& client, QWidget* parent = nullptr);
    ~qevfrmRemoveREpair() override;

    // The logged-in employee's id, set by the repair menu; never shown.
    void setNumUser(qint32 user);
    qint32 numUser() const;
    void setFindVehicle(FindVehicle find) { m_findVehicle = std::move(find); }
    void setListRepairs(ListRepairs list) { m_listRepairs = std::move(list); }
    void setListMiscRows(ListMiscRows list) { m_listMiscRows = std::move(list); }
    void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal);
    void receiveRepair(std::shared_ptr<qevClsRepair> repair) override;
    void receiveMiscCharge(std::shared_ptr<qevClsMiscRecord> charge) override;

    qevClsDeal& deal() const { return *m_deal; }
    qevClsRepair& repair() const { return *m_repair; }
    qevClsMiscRecord& miscCharge() const { return *m_miscCharge; }
    bool disabled() const;
    bool accountLocked() const { return m_accountLocked; }

    void clearFields(bool release);
    void cmdGetAccount_Click();
    void cmdGetRepair_Click();
    void cmdGetMiscCharge_Click();
    void cmdRemoveRepair_Click();

    QPushButton* cmdGetAccount() const { return m_cmdGetAccount; }
    QPushButton* cmdGetRepair() const { return m_cmdGetRepair; }
    QLineEdit* txtDealInfo() const { return m_txtDealInfo; }
    QLineEdit* txtRepairInfo() const { return m_txtRepairInfo; }
    QLineEdit* txtMiscCharge() const { return m_txtMiscCharge; }
    QPushButton* cmdGetMiscCharge() const { return m_cmdGetMiscCharge; }
    QPushButton* cmdRemoveRepair() const { return m_cmdRemoveRepair; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window without a close event: it releases the
    // account all the same.
    void done(int result) override;

private:
    void setBusy(bool busy);
    void release();
    double chargedAmount() const;

    qevClsVoreClient& m_client;
    FindVehicle m_findVehicle;
    ListRepairs m_listRepairs;
    ListMiscRows m_listMiscRows;
    fuvCtlNumberBox* m_numUser = nullptr;
    std::shared_ptr<qevClsDeal> m_deal;
    std::shared_ptr<qevClsRepair> m_repair;
    std::shared_ptr<qevClsMiscRecord> m_miscCharge;
    std::shared_ptr<qevClsMiscRecords> m_miscTable;
    bool m_accountLocked = false;

    QPushButton* m_cmdGetAccount = nullptr;
    QLineEdit* m_txtDealInfo = nullptr;
    QPushButton* m_cmdGetRepair = nullptr;
    QLineEdit* m_txtRepairInfo = nullptr;
    QPushButton* m_cmdGetMiscCharge = nullptr;
    QLineEdit* m_txtMiscCharge = nullptr;
    QPushButton* m_cmdRemoveRepair = nullptr;
    QProgressBar* m_progress = nullptr;
};
