#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class CheckServices;
class QMenu;
class QTableWidget;
class qevClsPendingCheck;
class qevClsPendingCheckList;

// The queued checks: the user deletes entries or chooses one, which the
// opener then shows for writing. Works on the opener's own list.
class qevFrmPendingChecks : public QDialog {
    Q_OBJECT
public:
    // Receives the chosen queued check (its transaction already carries the
    // queued id and the accounts its vehicles stand on now).
    using Chosen = std::function<void(const qevClsPendingCheck&)>;

    qevFrmPendingChecks(CheckServices& checks, std::shared_ptr<qevClsPendingCheckList> list,
                        Chosen chosen, QWidget* parent = nullptr);
    ~qevFrmPendingChecks() override;
    // Cancel, Exit and Escape do nothing while the window is at work.
    void reject() override;

    void openPendingCheck();
    void deletePendingCheck();
    // Kept for the callers that size a grid's columns; the columns keep the
    // widths the list gives them.
    void AutosizeCols(QTableWidget* myGrid, int lFirstCol, int lLastCol, bool bCheckFont);
    QTableWidget* grid() const { return m_grid; }

private:
    void refill();
    void buildOptionsMenu();

    CheckServices& m_checks;
    std::shared_ptr<qevClsPendingCheckList> pendingChecks;
    Chosen m_chosen;
    QTableWidget* m_grid = nullptr;
    QMenu* m_options = nullptr;
};
