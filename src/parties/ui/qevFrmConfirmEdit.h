#pragma once

#include "parties/ChangeReviewRows.h"

#include <QDialog>
#include <functional>
#include <memory>

class QGroupBox;
class QRadioButton;
class QTableWidget;
class qevClsCar;
class qevClsCounty;
class qevClsDeal;
class qevClsErrorMsgs;
class qevClsDealer;
class qevClsEmployee;
class qevClsOtherName;
class qevClsPerson;

// Shows an edit of a stored deal, customer, other name, location, county or
// employee field by field (old and new value) before it is saved. OK sets
// the opener's confirmed flag; Cancel and the close box leave it alone.
//
// The opener checks the option button of its kind, points that kind's pair
// at the stored and the edited record, and calls FillGrid.
class qevFrmConfirmEdit : public QDialog {
    Q_OBJECT
public:
    // The opener's confirmed flag, set through the reference.
    explicit qevFrmConfirmEdit(bool& confirmed, QWidget* parent = nullptr);
    // The opener's confirmed flag, set through the opener's own setter.
    explicit qevFrmConfirmEdit(std::function<void(bool)> setConfirmed,
                               QWidget* parent = nullptr);
    ~qevFrmConfirmEdit() override;

    // The record pairs, one per kind. Each starts as a new, empty record of
    // the window's own, so a builder always has two records to compare.
    const qevClsDeal& oldDeal() const { return *m_oldDeal; }
    void setOldDeal(const qevClsDeal& deal) { m_oldDeal = &deal; }
    // The edited deal: the review may complete its car's title entry.
    qevClsDeal& newDeal() const { return *m_newDeal; }
    void setNewDeal(qevClsDeal& deal) { m_newDeal = &deal; }
    const qevClsCar& oldCar() const { return *m_oldCar; }
    void setOldCar(const qevClsCar& car) { m_oldCar = &car; }
    qevClsCar& newCar() const { return *m_newCar; }
    void setNewCar(qevClsCar& car) { m_newCar = &car; }
    const qevClsEmployee& oldEmployee() const { return *m_oldEmployee; }
    void setOldEmployee(const qevClsEmployee& employee) { m_oldEmployee = &employee; }
    const qevClsEmployee& newEmployee() const { return *m_newEmployee; }
    void setNewEmployee(const qevClsEmployee& employee) { m_newEmployee = &employee; }
    const qevClsCounty& oldCounty() const { return *m_oldCounty; }
    void setOldCounty(const qevClsCounty& county) { m_oldCounty = &county; }
    const qevClsCounty& newCounty() const { return *m_newCounty; }
    void setNewCounty(const qevClsCounty& county) { m_newCounty = &county; }
    const qevClsDealer& oldlocation() const { return *m_oldlocation; }
    void setOldlocation(const qevClsDealer& location) { m_oldlocation = &location; }
    const qevClsDealer& newLocation() const { return *m_newLocation; }
    void setNewLocation(const qevClsDealer& location) { m_newLocation = &location; }
    const qevClsPerson& oldCust() const { return *m_oldCust; }
    void setOldCust(const qevClsPerson& person) { m_oldCust = &person; }
    const qevClsPerson& newCust() const { return *m_newCust; }
    void setNewCust(const qevClsPerson& person) { m_newCust = &person; }
    const qevClsOtherName& oldOther() const { return *m_oldOther; }
    void setOldOther(const qevClsOtherName& other) { m_oldOther = &other; }
    const qevClsOtherName& newOther() const { return *m_newOther; }
    void setNewOther(const qevClsOtherName& other) { m_newOther = &other; }

    // The record kind: hidden option buttons of one group, the opener
    // checks exactly one.
    QRadioButton* optCar() const { return m_optCar; }
    QRadioButton* optDeal() const { return m_optDeal; }
    QRadioButton* optEmployee() const { return m_optEmployee; }
    QRadioButton* optCounty() const { return m_optCounty; }
    QRadioButton* optLocation() const { return m_optLocation; }
    QRadioButton* optCustomer() const { return m_optCustomer; }
    QRadioButton* optOther() const { return m_optOther; }

    // Fills the grid for the selected kind; false when no kind is selected,
    // for a location or county without any change (after saying so), and
    // for a deal edit with problems (a note deal's incomplete customers or
    // insurance, a missing title-in date, nothing changed), shown in one
    // box. A deal, location, county or employee with something to review
    // sets the confirmed flag, which the opener clears again before showing
    // the window.
    bool FillGrid();

    const QList<ChangeReviewRows::Row>& rows() const { return m_rows; }

private:
    struct EmptyRecords;

    void build();
    bool fillDealGrid();
    bool fillEmployeeGrid();
    bool fillCountyGrid();
    bool fillLocationGrid();
    bool fillCustomerGrid();
    bool fillCompanyGrid();
    // Appends the rows, each after raising the row counter.
    void addRows(qint16& counter, const QList<ChangeReviewRows::Row>& rows);
    // Makes the grid as many rows as the counter says (its heading row
    // included) and writes the label and the two values into the last.
    void addGridRow(qint16 counter, const QString& label, const QString& oldText,
                    const QString& newText);
    // The end step of the location and county builders.
    bool needsChange(qint16 counter);
    void okClicked();
    void cancelClicked();

    std::function<void(bool)> m_setConfirmed;
    std::unique_ptr<EmptyRecords> m_empty;
    const qevClsDeal* m_oldDeal = nullptr;
    qevClsDeal* m_newDeal = nullptr;
    const qevClsCar* m_oldCar = nullptr;
    qevClsCar* m_newCar = nullptr;
    const qevClsEmployee* m_oldEmployee = nullptr;
    const qevClsEmployee* m_newEmployee = nullptr;
    const qevClsCounty* m_oldCounty = nullptr;
    const qevClsCounty* m_newCounty = nullptr;
    const qevClsDealer* m_oldlocation = nullptr;
    const qevClsDealer* m_newLocation = nullptr;
    const qevClsPerson* m_oldCust = nullptr;
    const qevClsPerson* m_newCust = nullptr;
    const qevClsOtherName* m_oldOther = nullptr;
    const qevClsOtherName* m_newOther = nullptr;
    QList<ChangeReviewRows::Row> m_rows;
    QTableWidget* m_grdReview = nullptr;
    QGroupBox* m_fmeEditing = nullptr;
    QRadioButton* m_optCar = nullptr;
    QRadioButton* m_optDeal = nullptr;
    QRadioButton* m_optEmployee = nullptr;
    QRadioButton* m_optCounty = nullptr;
    QRadioButton* m_optLocation = nullptr;
    QRadioButton* m_optCustomer = nullptr;
    QRadioButton* m_optOther = nullptr;
};
