#include "parties/ui/qevFrmConfirmEdit.h"

#include "common/ui/modMainForm.h"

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
    m_oldOther = m_newOther = nullptr;
    m_oldCust = &oldCust;
    m_newCust = &newCust;
}

void qevFrmConfirmEdit::setOtherNames(const qevClsOtherName& oldOther,
                                      const qevClsOtherName& newOther)
{
    m_oldCust = m_newCust = nullptr;
    m_oldOther = &oldOther;
    m_newOther = &newOther;
}

bool qevFrmConfirmEdit::FillGrid()
{
    if (m_oldCust)
        m_rows = ChangeReviewRows::customerRows(*m_oldCust, *m_newCust);
    else if (m_oldOther)
        m_rows = ChangeReviewRows::otherNameRows(*m_oldOther, *m_newOther);
    else
        return false;
    m_grdReview->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const ChangeReviewRows::Row& row = m_rows.at(r);
        const QStringList cells{row.label, row.oldText, row.newText};
        for (int c = 0; c < 3; ++c)
            m_grdReview->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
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
