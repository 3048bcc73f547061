#pragma once

#include "accounting/qevclsAccountDetailList.h"
#include "parties/ui/CheckEditor.h"

#include <QDialog>

class CheckEditor;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// Lists the checks that still name an unsold car and lets the user open each
// in the check-writing window until none does; only then is the opener's
// confirmed flag set and the car may be removed.
class qevFrmConfirmRemove : public QDialog {
    Q_OBJECT
public:
    qevFrmConfirmRemove(bool& confirmed, CheckEditor& checks, QWidget* parent = nullptr);

    // The checks naming the car (one entry per check), the car's stock
    // number and the opener's explanation above the list.
    void setChecks(const qevclsAccountDetailList& adl, qint64 stocknum, const QString& message);
    const qevclsAccountDetailList& checks() const { return m_adl; }

    void updateCheck();

    // Whether the check last opened still has a line naming the car: true
    // while it is open, then what the check window left.
    bool hasDeal = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillGrid();
    void refreshEntry(qint32 position, const CheckEditor::Outcome& check);

    bool& m_confirmed;
    CheckEditor& m_editor;
    qevclsAccountDetailList m_adl;
    qint64 m_stocknum = -1;
    QLabel* m_lblMsg = nullptr;
    QTableWidget* m_grdChecks = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdUpdateCheck = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
