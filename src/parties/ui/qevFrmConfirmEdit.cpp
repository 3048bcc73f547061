#include "parties/ui/qevFrmConfirmEdit.h"

#include "admin/qevClsCounty.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "inventory/qevClsCar.h"
#include "parties/DealChangeRows.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The new, empty records every pair starts with.
struct qevFrmConfirmEdit::EmptyRecords {
    qevClsDeal oldDeal, newDeal;
    qevClsCar oldCar, newCar;
    qevClsEmployee oldEmployee, newEmployee;
    qevClsCounty oldCounty, newCounty;
    qevClsDealer oldlocation, newLocation;
    qevClsPerson oldCust, newCust;
    qevClsOtherName oldOther, newOther;
};

qevFrmConfirmEdit::qevFrmConfirmEdit(bool& confirmed, QWidget* parent)
    : qevFrmConfirmEdit([&confirmed](bool on) { confirmed = on; }, parent)
{}

qevFrmConfirmEdit::qevFrmConfirmEdit(std::function<void(bool)> setConfirmed, QWidget* parent)
    : QDialog(parent), m_setConfirmed(std::move(setConfirmed)),
      m_empty(std::make_unique<EmptyRecords>())
{
    EmptyRecords& e = *m_empty;
    m_oldDeal = &e.oldDeal;
    m_newDeal = &e.newDeal;
    m_oldCar = &e.oldCar;
    m_newCar = &e.newCar;
    m_oldEmployee = &e.oldEmployee;
    m_newEmployee = &e.newEmployee;
    m_oldCounty = &e.oldCounty;
    m_newCounty = &e.newCounty;
    m_oldlocation = &e.oldlocation;
    m_newLocation = &e.newLocation;
    m_oldCust = &e.oldCust;
    m_newCust = &e.newCust;
    m_oldOther = &e.oldOther;
    m_newOther = &e.newOther;
    build();
}

qevFrmConfirmEdit::~qevFrmConfirmEdit() = default;

void qevFrmConfirmEdit::build()
{
    setObjectName(QStringLiteral("qevFrmConfirmEdit"));
    setWindowTitle(QStringLiteral("ConfirmEdit"));
    auto* lblReview = new QLabel(
        QStringLiteral(
            "Please review changes.  Click OK to confirm edit, or CANCEL to abort changes"),
        this);
    lblReview->setObjectName(QStringLiteral("lblReview"));
    m_grdReview = new QTableWidget(0, 3, this);
    m_grdReview->setObjectName(QStringLiteral("grdReview"));
    m_grdReview->setHorizontalHeaderLabels({QStringLiteral("Field"),
                                            QStringLiteral("Old Information"),
                                            QStringLiteral("New Information")});
    m_grdReview->verticalHeader()->hide();
    m_grdReview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < 3; ++column)
        m_grdReview->setColumnWidth(column, 167); // 2500 twips
    // The kind of record: never shown, one group, so one kind at a time.
    m_fmeEditing = new QGroupBox(this);
    m_fmeEditing->setObjectName(QStringLiteral("fmeEditing"));
    m_fmeEditing->hide();
    const auto kind = [this](const char* name, const char* caption) {
        auto* option = new QRadioButton(QString::fromLatin1(caption), m_fmeEditing);
        option->setObjectName(QString::fromLatin1(name));
        return option;
    };
    m_optCar = kind("optCar", "car");
    m_optDeal = kind("optDeal", "Deal");
    m_optEmployee = kind("optEmployee", "Employee");
    m_optCounty = kind("optCounty", "County");
    m_optLocation = kind("optLocation", "Location");
    m_optCustomer = kind("optCustomer", "Customer");
    m_optOther = kind("optOther", "Other Name");
    auto* cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, &qevFrmConfirmEdit::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &qevFrmConfirmEdit::cancelClicked);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* body = new QHBoxLayout;
    body->addWidget(m_grdReview);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblReview);
    layout->addLayout(body);
    resize(640, 360);
}

bool qevFrmConfirmEdit::FillGrid()
{
    m_rows.clear();
    if (m_optCar->isChecked() || m_optDeal->isChecked())
        return fillDealGrid();
    if (m_optEmployee->isChecked())
        return fillEmployeeGrid();
    if (m_optCounty->isChecked())
        return fillCountyGrid();
    if (m_optLocation->isChecked())
        return fillLocationGrid();
    if (m_optCustomer->isChecked())
        return fillCustomerGrid();
    if (m_optOther->isChecked())
        return fillCompanyGrid();
    return false;
}

bool qevFrmConfirmEdit::fillDealGrid()
{
    qint16 counter = 1;
    qevClsErrorMsgs errors;
    for (;;) {
        if (m_optCar->isChecked()) {
            addRows(counter, DealChangeRows::vehicleRows(*m_oldCar, *m_newCar, errors));
            if (counter == 1)
                errors.Add(QStringLiteral("No Changes to be made."));
        }
        if (!m_optDeal->isChecked())
            break;
        addRows(counter, DealChangeRows::dealSectionRows(*m_oldDeal, *m_newDeal, errors));
        // The second pass compares the deals' own cars.
        m_oldCar = &m_oldDeal->car();
        m_newCar = &m_newDeal->car();
        m_optCar->setChecked(true);
    }
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return false;
    }
    m_setConfirmed(true);
    return true;
}

bool qevFrmConfirmEdit::fillEmployeeGrid()
{
    qint16 counter = 1;
    addRows(counter, ChangeReviewRows::employeeRows(*m_oldEmployee, *m_newEmployee));
    m_setConfirmed(true);
    return true;
}

bool qevFrmConfirmEdit::fillCountyGrid()
{
    qint16 counter = 1;
    addRows(counter, ChangeReviewRows::countyRows(*m_oldCounty, *m_newCounty));
    return needsChange(counter);
}

bool qevFrmConfirmEdit::fillLocationGrid()
{
    qint16 counter = 1;
    addRows(counter, ChangeReviewRows::locationRows(*m_oldlocation, *m_newLocation));
    return needsChange(counter);
}

bool qevFrmConfirmEdit::fillCustomerGrid()
{
    qint16 counter = 1;
    addRows(counter, ChangeReviewRows::customerRows(*m_oldCust, *m_newCust));
    return true;
}

bool qevFrmConfirmEdit::fillCompanyGrid()
{
    qint16 counter = 1;
    addRows(counter, ChangeReviewRows::otherNameRows(*m_oldOther, *m_newOther));
    return true;
}

bool qevFrmConfirmEdit::needsChange(qint16 counter)
{
    if (counter == 1) {
        qevClsErrorMsgs errors;
        errors.Add(QStringLiteral("No Changes to be made."));
        MessageBox::error(errors.Display());
        return false;
    }
    m_setConfirmed(true);
    return true;
}

void qevFrmConfirmEdit::addRows(qint16& counter, const QList<ChangeReviewRows::Row>& rows)
{
    for (const ChangeReviewRows::Row& row : rows) {
        ++counter;
        addGridRow(counter, row.label, row.oldText, row.newText);
    }
}

void qevFrmConfirmEdit::addGridRow(qint16 counter, const QString& label, const QString& oldText,
                                   const QString& newText)
{
    // The grid's heading row is its header: row n of the rows counted with
    // the heading is row n - 1 here.
    m_grdReview->setRowCount(counter - 1);
    const int row = counter - 2;
    const QStringList cells{label, oldText, newText};
    for (int column = 0; column < 3; ++column) {
        auto* cell = new QTableWidgetItem(cells.at(column));
        if (column > 0)
            cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_grdReview->setItem(row, column, cell);
    }
    m_rows.append({label, oldText, newText});
}

void qevFrmConfirmEdit::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    m_setConfirmed(true);
    accept();
}

void qevFrmConfirmEdit::cancelClicked()
{
    if (modMainForm::isBusy(this))
        return;
    reject();
}
