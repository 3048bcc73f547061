#pragma once

#include "parties/ChangeReviewRows.h"

#include <QDialog>
#include <functional>

class QTableWidget;
class qevClsCounty;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsDealer;
class qevClsEmployee;
class qevClsOtherName;
class qevClsPerson;

// Shows an edit of a stored customer, other name, location, county or
// employee field by field (old and new value) before it is saved. OK sets
// the opener's confirmed flag; Cancel and the close box leave it alone.
class qevFrmConfirmEdit : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmConfirmEdit(bool& confirmed, QWidget* parent = nullptr);

    // Selects the kind of record and its old and new forms.
    void setCustomers(const qevClsPerson& oldCust, const qevClsPerson& newCust);
    void setOtherNames(const qevClsOtherName& oldOther, const qevClsOtherName& newOther);
    void setLocations(const qevClsDealer& oldLocation, const qevClsDealer& newLocation);
    void setCounties(const qevClsCounty& oldCounty, const qevClsCounty& newCounty);
    void setEmployees(const qevClsEmployee& oldEmployee, const qevClsEmployee& newEmployee);
    // A deal edit: the review may complete the edited car's title entry.
    // Problems (a note deal's incomplete customers or insurance, a missing
    // title-in date, nothing changed) are shown in one box instead.
    void setDeals(const qevClsDeal& oldDeal, qevClsDeal& newDeal);
    // Fills the grid for the selected kind; false when no kind is selected,
    // and for a location or county without any change (after saying so).
    // A location, county or employee with something to review sets the
    // confirmed flag, which the opener clears again before showing the window.
    bool FillGrid();

    const QList<ChangeReviewRows::Row>& rows() const { return m_rows; }

private:
    void okClicked();
    void cancelClicked();

    bool& m_confirmed;
    enum class EndStep { None, NeedsChange, Always, NoProblems };
    std::function<QList<ChangeReviewRows::Row>(qevClsErrorMsgs&)> m_build;
    EndStep m_endStep = EndStep::None;
    QList<ChangeReviewRows::Row> m_rows;
    QTableWidget* m_grdReview = nullptr;
};
