#include "repairs/ui/qevFrmRepair.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "repairs/ui/HiddenIdBox.h"
#include "repairs/ui/qevFrmRepairBill.h"
#include "repairs/ui/qevfrmRemoveREpair.h"

#include <QPushButton>
#include <QVBoxLayout>

void qevFrmRepair::setNumUserID(qint32 user)
{
    m_numUserID->setValue(user);
}

qint32 qevFrmRepair::numUserID() const
{
    return HiddenIdBox::id(*m_numUserID);
}

qevFrmRepair::qevFrmRepair(qevClsVoreClient& client, QString locationId, QWidget* parent)
    : QDialog(parent), m_client(client), m_locationId(std::move(locationId))
{
    setWindowTitle(QStringLiteral("Repair"));
    m_numUserID = HiddenIdBox::make(this, QStringLiteral("numUserID"));
    auto* layout = new QVBoxLayout(this);
    m_cmdAddRepair = new QPushButton(QStringLiteral("Add Repair"), this);
    m_cmdRemoveRepair = new QPushButton(QStringLiteral("Remove Repair"), this);
    layout->addWidget(m_cmdAddRepair);
    layout->addWidget(m_cmdRemoveRepair);
    connect(m_cmdAddRepair, &QPushButton::clicked, this, &qevFrmRepair::cmdAddRepair_Click);
    connect(m_cmdRemoveRepair, &QPushButton::clicked, this, &qevFrmRepair::cmdRemoveRepair_Click);
    resize(260, 110);
}

qevFrmRepair::~qevFrmRepair() = default;

MainFormFeatures::Opener qevFrmRepair::opener(std::function<Pickers(qevFrmMainForm&)> pickers)
{
    return [pickers](qevFrmMainForm& form, qevClsErrorMsgs&) {
        qevFrmRepair menu(form.client(), form.currentLocation(), &form);
        menu.setNumUserID(form.numUserID());
        if (pickers)
            menu.setPickers(pickers(form));
        menu.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

bool qevFrmRepair::disabled() const
{
    return modMainForm::isBusy(this);
}

void qevFrmRepair::cmdAddRepair_Click()
{
    if (disabled())
        return;
    modMainForm::beginBusy(this);
    qevFrmRepairBill bill(m_client, this);
    if (m_pickers.prepareBill)
        m_pickers.prepareBill(bill);
    if (m_pickers.findVehicle)
        m_pickers.findVehicle(bill);
    if (bill.deal().stocknum() != -1) {
        // The bill window was handed the deal; it is set up around it.
        bill.setUp(std::shared_ptr<qevClsDeal>(), numUserID(), m_locationId);
        m_openBill = &bill;
        bill.exec();
        m_openBill = nullptr;
    }
    modMainForm::endBusy(this);
}

void qevFrmRepair::cmdRemoveRepair_Click()
{
    qevfrmRemoveREpair removal(m_client, this);
    removal.setNumUser(numUserID());
    if (m_pickers.prepareRemoval)
        m_pickers.prepareRemoval(removal);
    m_openRemoval = &removal;
    removal.exec();
    m_openRemoval = nullptr;
}
