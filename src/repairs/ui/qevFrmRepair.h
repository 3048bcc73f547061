#pragma once

#include "app/ui/MainFormFeatures.h"

#include <QDialog>
#include <functional>
#include <memory>

class QPushButton;
class fuvCtlNumberBox;
class qevClsVoreClient;
class qevFrmRepairBill;
class qevfrmRemoveREpair;

// The repair menu: enter a new repair bill for a chosen vehicle, or remove
// a stored one.
class qevFrmRepair : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 kFindVehicle = 7;
    // How the windows it opens reach the pickers and choosers: the opener
    // fills these in; a window left without them simply finds nothing.
    struct Pickers {
        std::function<void(qevFrmRepairBill&)> findVehicle;
        std::function<void(qevFrmRepairBill&)> prepareBill;
        std::function<void(qevfrmRemoveREpair&)> prepareRemoval;
    };

    qevFrmRepair(qevClsVoreClient& client, QString locationId, QWidget* parent = nullptr);
    ~qevFrmRepair() override;

    // The main window's Repair button; the pickers are made for the main
    // window that opens the menu.
    static MainFormFeatures::Opener opener(std::function<Pickers(qevFrmMainForm&)> pickers = {});

    // The logged-in employee's id, set by the opener; never shown.
    void setNumUserID(qint32 user);
    qint32 numUserID() const;
    void setPickers(Pickers pickers) { m_pickers = std::move(pickers); }
    bool disabled() const;

    void cmdAddRepair_Click();
    void cmdRemoveRepair_Click();
    QPushButton* cmdAddRepair() const { return m_cmdAddRepair; }
    QPushButton* cmdRemoveRepair() const { return m_cmdRemoveRepair; }
    // The window a test drives while it is open (nullptr otherwise).
    qevFrmRepairBill* openBill() const { return m_openBill; }
    qevfrmRemoveREpair* openRemoval() const { return m_openRemoval; }

private:
    qevClsVoreClient& m_client;
    QString m_locationId;
    Pickers m_pickers;
    fuvCtlNumberBox* m_numUserID = nullptr;
    QPushButton* m_cmdAddRepair = nullptr;
    QPushButton* m_cmdRemoveRepair = nullptr;
    qevFrmRepairBill* m_openBill = nullptr;
    qevfrmRemoveREpair* m_openRemoval = nullptr;
};
