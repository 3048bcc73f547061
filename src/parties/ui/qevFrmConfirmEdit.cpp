#include "parties/ui/qevFrmConfirmEdit.h"

#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "parties/DealChangeRows.h"
#include "platform/MessageBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

qevFrmConfirmEdit::qevFrmConfirmEdit(bool& confirmed, QWidget* parent)
    : QDialog(parent), m_confirmed(confirmed)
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

void qevFrmConfirmEdit::setCustomers(const qevClsPerson& oldCust, const qevClsPerson& newCust)
{
    m_build = [&oldCust, &newCust](qevClsErrorMsgs&) {
        return ChangeReviewRows::customerRows(oldCust, newCust);
    };
    m_endStep = EndStep::None;
}

void qevFrmConfirmEdit::setOtherNames(const qevClsOtherName& oldOther,
                                      const qevClsOtherName& newOther)
{
    m_build = [&oldOther, &newOther](qevClsErrorMsgs&) {
        return ChangeReviewRows::otherNameRows(oldOther, newOther);
    };
    m_endStep = EndStep::None;
}

void qevFrmConfirmEdit::setLocations(const qevClsDealer& oldLocation,
                                     const qevClsDealer& newLocation)
{
    m_build = [&oldLocation, &newLocation](qevClsErrorMsgs&) {
        return ChangeReviewRows::locationRows(oldLocation, newLocation);
    };
    m_endStep = EndStep::NeedsChange;
}

void qevFrmConfirmEdit::setCounties(const qevClsCounty& oldCounty, const qevClsCounty& newCounty)
{
    m_build = [&oldCounty, &newCounty](qevClsErrorMsgs&) {
        return ChangeReviewRows::countyRows(oldCounty, newCounty);
    };
    m_endStep = EndStep::NeedsChange;
}

void qevFrmConfirmEdit::setEmployees(const qevClsEmployee& oldEmployee,
                                     const qevClsEmployee& newEmployee)
{
    m_build = [&oldEmployee, &newEmployee](qevClsErrorMsgs&) {
        return ChangeReviewRows::employeeRows(oldEmployee, newEmployee);
    };
    m_endStep = EndStep::Always;
}

void qevFrmConfirmEdit::setDeals(const qevClsDeal& oldDeal, qevClsDeal& newDeal)
{
    m_build = [&oldDeal, &newDeal](qevClsErrorMsgs& errors) {
        return DealChangeRows::dealRows(oldDeal, newDeal, errors);
    };
    m_endStep = EndStep::NoProblems;
}

bool qevFrmConfirmEdit::FillGrid()
{
    if (!m_build)
        return false;
    qevClsErrorMsgs problems;
    m_rows = m_build(problems);
    m_grdReview->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const ChangeReviewRows::Row& row = m_rows.at(r);
        const QStringList cells{row.label, row.oldText, row.newText};
        for (int c = 0; c < 3; ++c)
            m_grdReview->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    if (m_endStep == EndStep::NeedsChange && m_rows.isEmpty())
        problems.Add(QStringLiteral("No Changes to be made."));
    if (problems.Count() > 0) {
        MessageBox::error(problems.Display());
        return false;
    }
    if (m_endStep != EndStep::None)
        m_confirmed = true;
    return true;
}

void qevFrmConfirmEdit::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    m_confirmed = true;
    accept();
}

void qevFrmConfirmEdit::cancelClicked()
{
    if (modMainForm::isBusy(this))
        return;
    reject();
}
