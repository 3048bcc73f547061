#include "parties/ui/qevFrmConfirmRemove.h"

#include "accounting/qevClsAccountDetail.h"
#include "common/ui/modMainForm.h"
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

qevFrmConfirmRemove::qevFrmConfirmRemove(bool& confirmed, CheckEditor& checks, QWidget* parent)
    : QDialog(parent), m_confirmed(confirmed), m_editor(checks)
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

void qevFrmConfirmRemove::setChecks(const qevclsAccountDetailList& adl, qint64 stocknum,
                                    const QString& message)
{
    m_adl = adl;
    m_stocknum = stocknum;
    m_lblMsg->setText(message);
    fillGrid();
}

void qevFrmConfirmRemove::fillGrid()
{
    m_grdChecks->clearContents();
    TableWidgetGridSink grid(m_grdChecks);
    m_adl.addToGrid(grid);
}

void qevFrmConfirmRemove::updateCheck()
{
    if (modMainForm::isBusy(this))
        return;
    if (m_confirmed) {
        accept();
        return;
    }
    const int row = m_grdChecks->currentRow();
    if (row < 1 || row > m_adl.Count()) {
        MessageBox::show(QStringLiteral("Please choose a transaction to modify"),
                         QStringLiteral("Error"));
        return;
    }
    modMainForm::beginBusy(this);
    m_grdChecks->setEnabled(false);
    hasDeal = true;
    const CheckEditor::Outcome check = m_editor.editCheck(m_adl.item(row)->id, m_stocknum, this);
    // What the check, as the check window left it, says of the car.
    if (check.loaded)
        hasDeal = check.namesCar;
    if (!check.loaded) {
        // A check that cannot be loaded is never taken as cleared: it stays
        // listed and the car stays where it is.
        MessageBox::error(check.errorText);
    } else if (!hasDeal) {
        m_adl.Remove(row);
        fillGrid();
        m_confirmed = m_adl.Count() == 0;
        if (m_confirmed) {
            m_cmdUpdateCheck->setText(QStringLiteral("Exit"));
            m_cmdCancel->hide();
        }
    } else {
        MessageBox::inform(ConfirmRemoveText::stillNamesCar());
        if (check.id != -1) {
            refreshEntry(row, check);
            fillGrid();
        }
    }
    m_grdChecks->setEnabled(true);
    modMainForm::endBusy(this);
}

void qevFrmConfirmRemove::refreshEntry(qint32 position, const CheckEditor::Outcome& check)
{
    qevClsAccountDetail& entry = *m_adl.item(position);
    if (check.lineCount >= 2)
        entry.account = QStringLiteral("-Split-");
    else if (check.lineCount == 1)
        entry.account = check.lineAccount;
    entry.Number = check.number;
    entry.Payee = check.payee;
    entry.Payment = check.total;
    entry.tDate = check.date.startOfDay();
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
