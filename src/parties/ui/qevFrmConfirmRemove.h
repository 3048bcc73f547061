#pragma once

#include "accounting/qevclsAccountDetailList.h"

#include <QDialog>
#include <memory>

class CheckEditor;
class ConfirmRemoveCaller;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class qevClsTransaction;

// Lists the checks that still name an unsold car and lets the user open each
// in the check-writing window until none does; only then is the opener's
// confirmed flag set and the car may be removed. The window changes nothing
// stored itself: it loads the chosen check, hands that very object to the
// check window and reads back what the check window reported.
class qevFrmConfirmRemove : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmConfirmRemove(CheckEditor& checks, QWidget* parent = nullptr);

    // Takes the checks naming the car (one entry per check), the car's stock
    // number and the opener's explanation above the list, and lists them.
    void setChecks(const qevclsAccountDetailList& checks, qint64 stockNumber,
                   const QString& message);

    // The checks that still name the car, in the order the opener found
    // them; an entry's id is its check's id.
    qevclsAccountDetailList adl;
    // The stock number of the car to be removed.
    qint64 stocknum = -1;

    void updateCheck();

    // Whether the check last opened still has a line naming the car: true
    // while it is open; the check window sets the real answer whenever it
    // records the check, including the recording that runs as it closes.
    bool hasDeal = false;
    // The window whose confirmed flag this one reads and sets.
    ConfirmRemoveCaller* passForm = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillGrid();
    void refreshEntry(qint32 position);
    bool callerConfirmed() const;
    void setCallerConfirmed(bool confirmed);

    CheckEditor& m_editor;
    // The check being worked on, shared with the check window.
    std::shared_ptr<qevClsTransaction> m_transaction;
    QLabel* m_lblMsg = nullptr;
    QTableWidget* m_grdChecks = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdUpdateCheck = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
