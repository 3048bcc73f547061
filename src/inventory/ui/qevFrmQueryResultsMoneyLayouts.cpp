#include "inventory/ui/qevFrmQueryResults.h"

// The money-record layouts of the results window: bank deposits, cashed
// checks, receipts, fees and investments, their frames and detail panels.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/OtherPaymentRemoval.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRecieptList.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qevFrmQueryResultsMoneyParts {

QString number(double value)
{
    return ValueText::fromDouble(value);
}

} // namespace qevFrmQueryResultsMoneyParts

void qevFrmQueryResults::buildAccountDepositFrame()
{
    QGroupBox* frame = emptyFrame("fmeAccountDeposits", QStringLiteral("Account Deposits"));
    auto* form = new QFormLayout(frame);
    const auto addLabel = [this, frame, form](const char* name, const char* caption) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    };
    addLabel("txtDepositDate", "Deposit Date");
    m_txtDepositNumber = named(new QLineEdit(frame), "txtDepositNumber");
    m_txtDepositNumber->setReadOnly(true);
    form->addRow(QStringLiteral("Deposit Number"), m_txtDepositNumber);
    addLabel("txtDepositLocation", "Deposit Location");
    addLabel("txtActualCash", "Actual Cash Deposited");
}

void qevFrmQueryResults::buildCashedCheckFrame()
{
    QGroupBox* frame = emptyFrame("fmeTransaction", QStringLiteral("Cashed Check"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {{"txtTransactionCustomer", "Name"},
                                                          {"txtCheckNumber", "checkNum"},
                                                          {"txtCheckDate", "Date"},
                                                          {"txtCheckAmount", "Amount"},
                                                          {"txtTransactionAccount", "Account"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
}

void qevFrmQueryResults::setAccountDeposits(std::shared_ptr<qevClsAccountDeposits> deposits)
{
    m_accountDeposits = deposits ? std::move(deposits) : std::make_shared<qevClsAccountDeposits>();
    fillGrid();
}

void qevFrmQueryResults::setCashedCheckList(std::shared_ptr<qevClsCashedChecks> checks)
{
    m_cashedChecks = checks ? std::move(checks) : std::make_shared<qevClsCashedChecks>();
    fillGrid();
}

void qevFrmQueryResults::showAccountDeposit(int row)
{
    if (row < 1 || row > m_accountDeposits->Count())
        return;
    const auto deposit = m_accountDeposits->item(row);
    m_txtDepositNumber->setText(QString::number(deposit->DepositNumber));
    label("txtDepositDate", ValueText::fromDate(deposit->DepositDate));
    label("txtActualCash", qevFrmQueryResultsMoneyParts::number(deposit->ActualCashDeposited));
    label("txtDepositLocation", deposit->location);
}

void qevFrmQueryResults::showCashedCheck(int row)
{
    // The grid hands over whatever row was clicked, the heading included.
    if (!m_cashedChecks || row < 1 || row > m_cashedChecks->Count())
        return;
    const auto check = m_cashedChecks->item(row);
    label("txtTransactionCustomer", check->custCasher().FullName(false));
    label("txtCheckNumber", check->CheckNumber);
    label("txtCheckDate", ValueText::fromDate(check->CashedCheckDate().date()));
    label("txtCheckAmount", qevFrmQueryResultsMoneyParts::number(check->amount()));
    label("txtTransactionAccount", check->Transaction().account().acctName);
}

void qevFrmQueryResults::buildRecieptFrame()
{
    QGroupBox* frame = emptyFrame("fmeReciept", QStringLiteral("Reciept"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {
        {"txtPaymentBy", "Payment By"}, {"txtPaymentDate", "Payment Date"},
        {"txtDealInfo", "Info"},        {"txtPaymentFor", "Payment For"},
        {"txtRECAmt", "Amount"},        {"txtWayPaid", "Way Paid"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
    auto* print = named(new QPushButton(QStringLiteral("Print"), frame), "cmdPrintRecList");
    form->addRow(print);
    connect(print, &QPushButton::clicked, this, &qevFrmQueryResults::printReciepts);
}

void qevFrmQueryResults::buildFeeFrame()
{
    QGroupBox* frame = emptyFrame("fmeFee", QStringLiteral("Fee"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {{"txtFeedescription", "Description"},
                                                          {"txtFeeDate", "Date"},
                                                          {"txtfeeAmount", "Fee Amount"},
                                                          {"txtFeeAccount", "Account"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
}

void qevFrmQueryResults::buildInvestmentFrame()
{
    QGroupBox* frame = emptyFrame("fmeInvestment", QStringLiteral("Investment"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char*, const char*> fields[] = {{"txtAccountName", "Account Name"},
                                                          {"txtInvestor", "Investor"},
                                                          {"txtInvestmentDate", "Investment Date"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
    m_numInvestmentAmount = named(new fuvCtlNumberBox(frame), "numInvestmentAmount");
    m_numInvestmentAmount->setMax(99999999.99);
    m_numInvestmentAmount->setMin(0);
    m_numInvestmentAmount->setDataFormat(QStringLiteral("#,##0.00"));
    m_numInvestmentAmount->setMaximumWidth(140);
    m_numInvestmentAmount->setMinimumHeight(m_numInvestmentAmount->textBox()->sizeHint().height());
    form->addRow(QStringLiteral("Investment Amount"), m_numInvestmentAmount);
}

void qevFrmQueryResults::setTransactionList(std::shared_ptr<qevClsTransactionList> transactions)
{
    m_transactions =
        transactions ? std::move(transactions) : std::make_shared<qevClsTransactionList>();
    fillGrid();
}

void qevFrmQueryResults::setFeeList(std::shared_ptr<qevClsFeeList> fees)
{
    m_fees = fees ? std::move(fees) : std::make_shared<qevClsFeeList>();
    fillGrid();
}

void qevFrmQueryResults::setInvestmentList(
    std::shared_ptr<qevClsBuisnessInvestmentList> investments)
{
    m_investments =
        investments ? std::move(investments) : std::make_shared<qevClsBuisnessInvestmentList>();
    fillGrid();
}

void qevFrmQueryResults::setReciepts(std::shared_ptr<qevClsRecieptList> reciepts, double total)
{
    m_reciepts = reciepts ? std::move(reciepts) : std::make_shared<qevClsRecieptList>();
    m_nbxTotal->setValue(total);
    fillGrid();
}

void qevFrmQueryResults::showReciept(int row)
{
    // A row past the list leaves the fields as they are.
    if (row > m_reciepts->Count())
        return;
    const auto receipt = m_reciepts->item(row);
    label("txtPaymentBy", receipt->payer);
    label("txtPaymentDate", ValueText::fromDate(receipt->tDate.date()));
    label("txtDealInfo", receipt->carInfo);
    label("txtWayPaid", receipt->wayPaid);
    label("txtRECAmt", QString::number(fuvModMath::roundTo(receipt->amount, 2), 'f', 2));
    label("txtPaymentFor", receipt->paymentFor);
}

void qevFrmQueryResults::showInvestment(int row)
{
    if (row < 1 || row > m_investments->Count())
        return;
    const auto investment = m_investments->item(row);
    label("txtAccountName", investment->toAccount()->acctName);
    label("txtInvestmentDate", ValueText::fromDate(investment->investmentDate));
    m_numInvestmentAmount->setValue(investment->amount);
    label("txtInvestor", investment->investor());
}

void qevFrmQueryResults::showFee(int row)
{
    if (row < 1 || row > m_fees->Count())
        return;
    const auto fee = m_fees->item(row);
    const auto account = fee->toAccount();
    label("txtFeeAccount", account ? account->acctName : QString());
    label("txtfeeAmount", qevFrmQueryResultsMoneyParts::number(fee->amount()));
    label("txtFeeDate", ValueText::fromDate(fee->journalEntry()->tDate));
    label("txtFeedescription", fee->description);
}

void qevFrmQueryResults::printReciepts()
{
    // The list prints itself: its preview stands on its own, with no
    // position given and no owner window.
    m_reciepts->printList(std::nullopt, std::nullopt, nullptr);
}

void qevFrmQueryResults::removeOther()
{
    // Only the receipt layout's list names a payment to remove.
    if (m_toShow != RecordPickerCodes::ReceiptLayout)
        return;
    // The pay type is read from the row's last column; with no row chosen
    // that is the heading, which no payment type reads.
    const int row = currentRow();
    const int last = m_grdResults->columnCount() - 1;
    if (last < 0)
        return;
    const QTableWidgetItem* cell =
        row < 1 ? m_grdResults->horizontalHeaderItem(last) : m_grdResults->item(row - 1, last);
    const QString payType = cell ? cell->text() : QString();
    if (!OtherPaymentRemoval::isOther(payType)) {
        OtherPaymentRemoval::refuse();
        return;
    }
    if (row > m_reciepts->Count())
        return;
    // The list and the grid stay as they are: the removed receipt is listed
    // until the receipt query runs again.
    OtherPaymentRemoval::remove(m_services, *m_reciepts->item(row),
                                qint32(fuvModMath::roundTo(numUser, 0)));
}

// The receipt search's total shows in the receipt layout only; its caption,
// hidden from the start, is never hidden again.
void qevFrmQueryResults::showReceiptTotal()
{
    if (m_toShow == RecordPickerCodes::ReceiptLayout) {
        m_lblTotalrec->show();
        m_nbxTotal->show();
    } else {
        m_nbxTotal->hide();
    }
}
