#include "parties/ui/qevFrmConfirmRemove.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "parties/ui/CheckEditor.h"
#include "parties/ui/ConfirmRemoveCaller.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ConfirmRemoveText {
QString stillNamesCar()
{
    return QStringLiteral(
        "You did not completely remove this deal from the transaction. Please note: voiding the "
        "check is not enough, you must set all lines of the transaction using this vehicle to "
        "vehicle 0");
}

QLabel* label(const QString& text, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    result->setWordWrap(true);
    return result;
}
} // namespace ConfirmRemoveText

qevFrmConfirmRemove::qevFrmConfirmRemove(CheckEditor& checks, QWidget* parent)
    : QDialog(parent), m_editor(checks)
{
    using ConfirmRemoveText::label;
    setObjectName(QStringLiteral("qevFrmConfirmRemove"));
    setWindowTitle(QStringLiteral("Confirm Removal"));
    m_lblMsg = label(QString(), this);
    m_lblMsg->setObjectName(QStringLiteral("lblMsg"));
    m_grdChecks = new QTableWidget(0, 7, this);
    m_grdChecks->setObjectName(QStringLiteral("grdChecks"));
    m_grdChecks->horizontalHeader()->hide();
    m_grdChecks->verticalHeader()->hide();
    m_grdChecks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdChecks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdChecks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdUpdateCheck = new QPushButton(QStringLiteral("Update Check"), this);
    m_cmdUpdateCheck->setObjectName(QStringLiteral("cmdUpdateCheck"));
    for (QPushButton* button : {m_cmdCancel, m_cmdUpdateCheck}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        if (!modMainForm::isBusy(this))
            reject();
    });
    connect(m_cmdUpdateCheck, &QPushButton::clicked, this, &qevFrmConfirmRemove::updateCheck);
    connect(m_grdChecks, &QTableWidget::cellDoubleClicked, this,
            [this] { m_cmdUpdateCheck->click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdUpdateCheck);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblMsg);
    layout->addWidget(
        label(QStringLiteral("Please do one of the following for each transaction:"), this));
    layout->addWidget(label(QStringLiteral("* Remove the transaction"), this));
    layout->addWidget(label(QStringLiteral("* Void the transaction, changing the lines with this "
                                           "vehicle to the vehicle with vin 0000000000000"),
                            this));
    layout->addWidget(label(QStringLiteral("* Remove the line on the transaction with this "
                                           "vehicle, or change it to another vehicle"),
                            this));
    layout->addWidget(m_grdChecks);
    layout->addLayout(buttons);
    m_prgProgress = new QProgressBar(this);
    m_prgProgress->setObjectName(QStringLiteral("prgProgress"));
    m_prgProgress->setTextVisible(false);
    layout->addWidget(m_prgProgress);
    resize(640, 420);
}

void qevFrmConfirmRemove::setChecks(const qevclsAccountDetailList& checks, qint64 stockNumber,
                                    const QString& message)
{
    adl = checks;
    stocknum = stockNumber;
    m_lblMsg->setText(message);
    fillGrid();
}

void qevFrmConfirmRemove::fillGrid()
{
    m_grdChecks->clearContents();
    TableWidgetGridSink grid(m_grdChecks);
    adl.addToGrid(grid);
}

bool qevFrmConfirmRemove::callerConfirmed() const
{
    return passForm && passForm->confirmed;
}

void qevFrmConfirmRemove::setCallerConfirmed(bool confirmed)
{
    if (passForm)
        passForm->confirmed = confirmed;
}

void qevFrmConfirmRemove::updateCheck()
{
    if (modMainForm::isBusy(this))
        return;
    if (callerConfirmed()) {
        accept();
        return;
    }
    const int row = m_grdChecks->currentRow();
    if (row < 1 || row > adl.Count()) {
        MessageBox::show(QStringLiteral("Please choose a transaction to modify"),
                         QStringLiteral("Error"));
        return;
    }
    modMainForm::beginBusy(this);
    m_grdChecks->setEnabled(false);
    hasDeal = true;
    qevClsErrorMsgs errmsgs;
    m_transaction = m_editor.loadCheck(adl.item(row)->id, errmsgs);
    if (!m_transaction)
        m_transaction = std::make_shared<qevClsTransaction>();
    if (m_transaction->id == -1 && errmsgs.Count() > 0) {
        // A check that could not be read is never taken as cleared: it stays
        // listed and the car stays where it is. One no longer stored opens
        // as a new, blank check below.
        MessageBox::error(errmsgs.Display());
    } else {
        m_editor.editCheck(m_transaction, stocknum, *this);
        if (!hasDeal) {
            adl.Remove(row);
            fillGrid();
            setCallerConfirmed(adl.Count() == 0);
            if (callerConfirmed()) {
                m_cmdUpdateCheck->setText(QStringLiteral("Exit"));
                m_cmdCancel->hide();
            }
        } else {
            MessageBox::inform(ConfirmRemoveText::stillNamesCar());
            if (m_transaction->id != -1) {
                refreshEntry(row);
                fillGrid();
            }
        }
    }
    m_grdChecks->setEnabled(true);
    modMainForm::endBusy(this);
}

void qevFrmConfirmRemove::refreshEntry(qint32 position)
{
    const qevClsTransaction& check = *m_transaction;
    qevClsAccountDetail& entry = *adl.item(position);
    const qevClsTransactionLineList& lines = check.list();
    if (lines.Count() >= 2)
        entry.account = QStringLiteral("-Split-");
    else if (lines.Count() == 1)
        entry.account = lines.item(1)->account->acctName;
    entry.Number = check.CheckNumber;
    entry.Payee = check.Payee();
    entry.Payment = check.total();
    entry.tDate = check.transactiondate;
}

void qevFrmConfirmRemove::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button: a stray Escape closes nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
