#pragma once

#include "parties/ChangeReviewRows.h"

#include <QDialog>

class QTableWidget;
class qevClsOtherName;
class qevClsPerson;

// Shows an edit of a stored customer or other name field by field (old and
// new value) before it is saved. OK sets the opener's confirmed flag; Cancel
// and the close box leave it alone.
class qevFrmConfirmEdit : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmConfirmEdit(bool& confirmed, QWidget* parent = nullptr);

    // Selects the kind of record and its old and new forms.
    void setCustomers(const qevClsPerson& oldCust, const qevClsPerson& newCust);
    void setOtherNames(const qevClsOtherName& oldOther, const qevClsOtherName& newOther);
    // Fills the grid for the selected kind; false when no kind is selected.
    bool FillGrid();

    const QList<ChangeReviewRows::Row>& rows() const { return m_rows; }

private:
    void okClicked();
    void cancelClicked();

    bool& m_confirmed;
    const qevClsPerson* m_oldCust = nullptr;
    const qevClsPerson* m_newCust = nullptr;
    const qevClsOtherName* m_oldOther = nullptr;
    const qevClsOtherName* m_newOther = nullptr;
    QList<ChangeReviewRows::Row> m_rows;
    QTableWidget* m_grdReview = nullptr;
};
