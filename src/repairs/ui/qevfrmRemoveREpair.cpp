#include "repairs/ui/qevfrmRemoveREpair.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "platform/MessageBox.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/ui/HiddenIdBox.h"
#include "service/qevClsVoreClient.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace qevfrmRemoveREpairText {

QString money(double value)
{
    return QString::number(fuvModMath::roundTo(value, 2), 'f', 2);
}

} // namespace qevfrmRemoveREpairText

void qevfrmRemoveREpair::setNumUser(qint32 user)
{
    m_numUser->setValue(user);
}

qint32 qevfrmRemoveREpair::numUser() const
{
    return HiddenIdBox::id(*m_numUser);
}

qevfrmRemoveREpair::qevfrmRemoveREpair(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), m_client(client)
{
    setWindowTitle(QStringLiteral("Remove Repair"));
    m_numUser = HiddenIdBox::make(this, QStringLiteral("numUser"));
    auto* grid = new QGridLayout(this);
    const auto row = [this, grid](int r, const QString& button, const QString& label,
                                  QPushButton*& command, QLineEdit*& info) {
        command = new QPushButton(button, this);
        info = new QLineEdit(this);
        info->setReadOnly(true);
        info->setMinimumWidth(360);
        grid->addWidget(command, r, 0);
        grid->addWidget(new QLabel(label, this), r, 1);
        grid->addWidget(info, r, 2);
    };
    row(0, QStringLiteral("Get Account"), QStringLiteral("Deal Info"), m_cmdGetAccount,
        m_txtDealInfo);
    row(1, QStringLiteral("Get Repair"), QStringLiteral("Repair Info"), m_cmdGetRepair,
        m_txtRepairInfo);
    row(2, QStringLiteral("Get Misc Charge"), QStringLiteral("Misc Charge Info"),
        m_cmdGetMiscCharge, m_txtMiscCharge);
    m_cmdRemoveRepair = new QPushButton(QStringLiteral("Remove Repair"), this);
    grid->addWidget(m_cmdRemoveRepair, 3, 2, Qt::AlignRight);
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    grid->addWidget(m_progress, 4, 0, 1, 3);
    connect(m_cmdGetAccount, &QPushButton::clicked, this, &qevfrmRemoveREpair::cmdGetAccount_Click);
    connect(m_cmdGetRepair, &QPushButton::clicked, this, &qevfrmRemoveREpair::cmdGetRepair_Click);
    connect(m_cmdGetMiscCharge, &QPushButton::clicked, this,
            &qevfrmRemoveREpair::cmdGetMiscCharge_Click);
    connect(m_cmdRemoveRepair, &QPushButton::clicked, this,
            &qevfrmRemoveREpair::cmdRemoveRepair_Click);
    clearFields(false);
}

qevfrmRemoveREpair::~qevfrmRemoveREpair() = default;

bool qevfrmRemoveREpair::disabled() const
{
    return modMainForm::isBusy(this);
}

void qevfrmRemoveREpair::setBusy(bool busy)
{
    if (busy)
        modMainForm::beginBusy(this);
    else
        modMainForm::endBusy(this);
}

void qevfrmRemoveREpair::release()
{
    qevClsErrorMsgs errors;
    if (!m_client.unlockBuyerTable(*m_deal, errors))
        MessageBox::error(errors.Display());
    m_accountLocked = false;
}

void qevfrmRemoveREpair::clearFields(bool releaseAccount)
{
    if (releaseAccount && m_accountLocked)
        release();
    m_deal = std::make_shared<qevClsDeal>();
    m_repair = std::make_shared<qevClsRepair>();
    m_miscCharge = std::make_shared<qevClsMiscRecord>();
    m_miscTable = std::make_shared<qevClsMiscRecords>();
    m_txtDealInfo->clear();
    m_txtRepairInfo->clear();
    m_txtMiscCharge->clear();
    m_accountLocked = false;
}

void qevfrmRemoveREpair::receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal)
{
    if (action == kDealAction && deal)
        m_deal = std::move(deal);
}

void qevfrmRemoveREpair::receiveRepair(std::shared_ptr<qevClsRepair> repair)
{
    if (repair)
        m_repair = std::move(repair);
}

void qevfrmRemoveREpair::receiveMiscCharge(std::shared_ptr<qevClsMiscRecord> charge)
{
    if (charge)
        m_miscCharge = std::move(charge);
}

void qevfrmRemoveREpair::cmdGetAccount_Click()
{
    if (disabled())
        return;
    setBusy(true);
    clearFields(true);
    if (m_findVehicle)
        m_findVehicle(kFindAccount);
    if (m_deal->stocknum() != -1)
        m_txtDealInfo->setText(m_deal->buyer().FullBuyer() + QLatin1Char(' ') +
                               m_deal->car().carInfo());
    setBusy(false);
}

void qevfrmRemoveREpair::cmdGetRepair_Click()
{
    if (disabled())
        return;
    m_repair = std::make_shared<qevClsRepair>();
    m_miscCharge = std::make_shared<qevClsMiscRecord>();
    m_txtRepairInfo->clear();
    m_txtMiscCharge->clear();
    if (m_deal->stocknum() == -1) {
        MessageBox::error(QStringLiteral("please choose a deal"));
        return;
    }
    setBusy(true);
    qevClsErrorMsgs errors;
    std::shared_ptr<qevClsRepairList> bills = m_client.getRepairList(m_deal->stocknum(), errors);
    if (errors.Count() > 0)
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    else if (!bills || bills->Count() == 0)
        MessageBox::error(QStringLiteral("No repairs exist on this account."));
    else if (m_listRepairs)
        m_listRepairs(std::move(bills));
    if (m_repair->id != -1) {
        m_txtRepairInfo->setText(m_repair->description + QLatin1Char(' ') +
                                 ValueText::fromDate(m_repair->repairDate) + QStringLiteral(" $") +
                                 qevfrmRemoveREpairText::money(m_repair->total()));
        m_cmdGetMiscCharge->setEnabled(m_repair->charge);
    }
    setBusy(false);
}

double qevfrmRemoveREpair::chargedAmount() const
{
    return m_miscTable->TotalDue(m_miscCharge->id);
}

void qevfrmRemoveREpair::cmdGetMiscCharge_Click()
{
    if (disabled())
        return;
    m_miscTable = std::make_shared<qevClsMiscRecords>();
    m_txtMiscCharge->clear();
    if (m_deal->stocknum() == -1) {
        MessageBox::error(QStringLiteral("Please choose a deal."));
        return;
    }
    setBusy(true);
    qevClsErrorMsgs errors;
    qevClsMiscRecords rows = m_client.getMiscAccount(m_deal->stocknum(), m_accountLocked, errors);
    if (errors.Count() > 0) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    } else {
        m_accountLocked = true;
        *m_miscTable = std::move(rows);
        if (m_miscTable->Count() > 0 && m_listMiscRows)
            m_listMiscRows(m_miscTable);
    }
    if (m_miscCharge->id != -1)
        m_txtMiscCharge->setText(m_miscCharge->description + QLatin1Char(' ') +
                                 ValueText::fromDate(m_miscCharge->DateDue) + QStringLiteral(" $") +
                                 qevfrmRemoveREpairText::money(chargedAmount()));
    setBusy(false);
}

void qevfrmRemoveREpair::cmdRemoveRepair_Click()
{
    if (disabled())
        return;
    qevClsErrorMsgs errors;
    if (m_deal->stocknum() == -1)
        errors.Add(QStringLiteral("No deal chosen."));
    if (m_repair->id == -1)
        errors.Add(QStringLiteral("No repair bill chosen."));
    if (m_miscCharge->id == -1 && m_repair->stocknum != 0 && m_repair->charge)
        errors.Add(QStringLiteral("No misc charge chosen."));
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    if (m_repair->charge &&
        qAbs(qevfrmRemoveREpairText::money(m_repair->total() - chargedAmount()).toDouble()) >
            0.001 &&
        !MessageBox::confirm(QStringLiteral("The repair and the misc charge are not the same "
                                            "amount, are you sure you wish to continue?")))
        return;
    setBusy(true);
    if (m_client.removeRepair(numUser(), m_miscCharge->Number, *m_repair, errors)) {
        MessageBox::success(QStringLiteral("Repair removed!"));
        clearFields(true);
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    }
    setBusy(false);
    close();
}

void qevfrmRemoveREpair::closeEvent(QCloseEvent* event)
{
    if (!disabled() && m_accountLocked)
        release();
    QDialog::closeEvent(event);
}

void qevfrmRemoveREpair::done(int result)
{
    if (!disabled() && m_accountLocked)
        release();
    QDialog::done(result);
}
