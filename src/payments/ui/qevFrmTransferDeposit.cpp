#include "payments/ui/qevFrmTransferDeposit.h"

#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/ui/DeskControls.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "platform/MessageBox.h"
#include "platform/ui/HeadingRowGridSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qevFrmTransferDepositParts {

QGroupBox* cover(const char* frame, const char* label, const QString& text, QWidget* parent)
{
    return DeskControls::notice(frame, label, text, parent);
}

QTableWidget* grid(const char* name, QWidget* parent)
{
    auto* table = DeskControls::readOnlyGrid(name, parent);
    table->setMinimumSize(520, 70);
    return table;
}

QString spanishOr(const char16_t* spanish, const char* english)
{
    return LanguageSwitch::isSpanish() ? QString::fromUtf16(spanish) : QString::fromLatin1(english);
}

} // namespace qevFrmTransferDepositParts

qevFrmTransferDeposit::qevFrmTransferDeposit(qevClsVoreClient& client,
                                             PaymentDeskNavigator& navigator, qint32 user,
                                             QWidget* parent)
    : QDialog(parent), m_client(client), m_navigator(navigator),
      m_DepositList(std::make_shared<qevClsPaymentGroupList>()),
      m_deallist(std::make_shared<qevClsDealList>())
{
    using DeskControls::named;
    using namespace qevFrmTransferDepositParts;
    setObjectName(QStringLiteral("qevFrmTransferDeposit"));
    setWindowTitle(QStringLiteral("Transfer Deposit"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(
        named(new QLabel(QStringLiteral("Please choose the deposit, and the new car it "
                                        "will be applied to."),
                         this),
              "lblChoose"));
    auto* cmdChooseDeposit =
        named(new QPushButton(QStringLiteral("Choose Deposit Car"), this), "cmdChooseDeposit");
    m_chkDepositNotonCar =
        named(new QCheckBox(QStringLiteral("Deposit Not Associated with car"), this),
              "chkDepositNotonCar");
    auto* depositRow = new QHBoxLayout;
    depositRow->addWidget(cmdChooseDeposit);
    depositRow->addWidget(m_chkDepositNotonCar);
    depositRow->addStretch();
    outer->addLayout(depositRow);
    auto* fmeNoDepositChosen =
        named(new QGroupBox(QStringLiteral("Deposit"), this), "fmeNoDepositChosen");
    auto* depositGrid = new QGridLayout(fmeNoDepositChosen);
    m_grdDeposit = grid("grdDeposit", fmeNoDepositChosen);
    m_fmeNoDeposit = cover("fmeNoDeposit", "lblNoDeposit", QStringLiteral("No Deposit Chosen"),
                           fmeNoDepositChosen);
    depositGrid->addWidget(m_grdDeposit, 0, 0);
    depositGrid->addWidget(m_fmeNoDeposit, 0, 0);
    outer->addWidget(fmeNoDepositChosen);

    auto* cmdChooseCar = named(
        new QPushButton(QStringLiteral("Choose Car To Transfer Deposit To"), this), "cmdChooseCar");
    m_cmdChooseCar = cmdChooseCar;
    m_chkNODeal =
        named(new QCheckBox(QStringLiteral("Apply this deposit to no car"), this), "chkNODeal");
    auto* carRow = new QHBoxLayout;
    carRow->addWidget(cmdChooseCar);
    carRow->addWidget(m_chkNODeal);
    carRow->addStretch();
    outer->addLayout(carRow);
    auto* fmeCar =
        named(new QGroupBox(QStringLiteral("Car To Transfer Deposit To"), this), "fmeCar");
    auto* carGrid = new QGridLayout(fmeCar);
    m_grdCar = grid("grdCar", fmeCar);
    m_fmeNoCar = cover("fmeNoCar", "lblNoCar", QStringLiteral("No Car Chosen"), fmeCar);
    m_fmeNoDeal = cover("fmeNoDeal", "lblNoDeal",
                        QStringLiteral("This deposit will be applied to no car"), fmeCar);
    carGrid->addWidget(m_grdCar, 0, 0);
    carGrid->addWidget(m_fmeNoCar, 0, 0);
    carGrid->addWidget(m_fmeNoDeal, 0, 0);
    outer->addWidget(fmeCar);

    auto* cmdTransferDeposit =
        named(new QPushButton(QStringLiteral("Transfer Deposit"), this), "cmdTransferDeposit");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    // No default button: Enter presses the button that has the focus and
    // nothing else, so it never moves a deposit from a check box.
    m_cmdTransferDeposit = cmdTransferDeposit;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdTransferDeposit);
    buttons->addWidget(m_cmdExit);
    outer->addLayout(buttons);
    m_numUser = DeskControls::hiddenUserNumber(user, this);

    showNothingChosen();
    connect(cmdChooseDeposit, &QPushButton::clicked, this, &qevFrmTransferDeposit::chooseDeposit);
    connect(cmdChooseCar, &QPushButton::clicked, this, &qevFrmTransferDeposit::chooseCar);
    connect(cmdTransferDeposit, &QPushButton::clicked, this, &qevFrmTransferDeposit::transfer);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_chkNODeal, &QCheckBox::toggled, m_fmeNoDeal, &QWidget::setVisible);
    m_grdDeposit->installEventFilter(this);
    m_grdCar->installEventFilter(this);
    if (LanguageSwitch::isSpanish())
        SetSpanish();
    modMainForm::installBusyCloseGuard(this);
}

qevFrmTransferDeposit::~qevFrmTransferDeposit() = default;

void qevFrmTransferDeposit::setDepositList(std::shared_ptr<qevClsPaymentGroupList> list)
{
    m_DepositList = list ? std::move(list) : std::make_shared<qevClsPaymentGroupList>();
}

void qevFrmTransferDeposit::setDeallist(std::shared_ptr<qevClsDealList> list)
{
    m_deallist = list ? std::move(list) : std::make_shared<qevClsDealList>();
}

qint32 qevFrmTransferDeposit::user() const
{
    return DeskControls::userNumberIn(*m_numUser);
}

qint32 qevFrmTransferDeposit::targetStock() const
{
    return m_deallist->Count() > 0 ? m_deallist->item(1).stocknum() : -1;
}

// A grid covered by its notice holds nothing to look at: the focus goes on
// to the next thing to do.
bool qevFrmTransferDeposit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_grdCar && (!m_fmeNoCar->isHidden() || !m_fmeNoDeal->isHidden()))
            m_cmdTransferDeposit->setFocus();
        else if (watched == m_grdDeposit && !m_fmeNoDeposit->isHidden())
            m_cmdChooseCar->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmTransferDeposit::SetSpanish()
{
    setWindowTitle(QStringLiteral("Transferir Depósito"));
    DeskControls::setCaptions(
        *this, {
                   {"lblChoose", "Por favor elija el Depósito y el vehiculo al que se aplicara"},
                   {"cmdChooseDeposit", "Elija el Vehiculo del Depósito"},
                   {"chkDepositNotonCar", "Depósito no asociado a vehicula"},
                   {"fmeNoDepositChosen", "Depósito"},
                   {"lblNoDeposit", "No Depósito Elegido"},
                   {"cmdChooseCar", "Elija el Vehiculo para Transferir el Depósito"},
                   {"fmeCar", "Transferir Depósito al Vehiculo"},
                   {"lblNoCar", "No Vehiculo Elegido"},
                   {"lblNoDeal", "Este Depósito será Aplicado a Ningún"},
                   {"chkNODeal", "No aplicar este Depósito a ningún vehiculo"},
                   {"cmdTransferDeposit", "Transferir Depósito"},
                   {"cmdExit", "Cancelar"},
               });
}

void qevFrmTransferDeposit::showNothingChosen()
{
    m_grdDeposit->setRowCount(0);
    m_grdCar->setRowCount(0);
    m_fmeNoDeposit->show();
    m_fmeNoCar->show();
    m_fmeNoDeal->hide();
}

void qevFrmTransferDeposit::chooseDeposit()
{
    using qevFrmTransferDepositParts::spanishOr;
    if (modMainForm::isBusy(this))
        return;
    m_DepositList = std::make_shared<qevClsPaymentGroupList>();
    m_cmdExit->setText(spanishOr(u"Cancelar", "Cancel"));
    m_fmeNoDeposit->show();
    std::shared_ptr<qevClsPaymentGroup> chosen;
    {
        const WindowBusySpan busy(this);
        chosen = m_navigator.chooseDeposit(this, user(), m_chkDepositNotonCar->isChecked());
    }
    if (!chosen) {
        if (!m_chkDepositNotonCar->isChecked())
            MessageBox::error(spanishOr(u"Depósito que elige del error", "Error choosing deposit"));
        return;
    }
    m_DepositList->addGroup(chosen);
    TableWidgetGridSink grid(m_grdDeposit);
    m_DepositList->addToGrid(grid);
    m_fmeNoDeposit->hide();
}

void qevFrmTransferDeposit::chooseCar()
{
    using qevFrmTransferDepositParts::spanishOr;
    if (modMainForm::isBusy(this))
        return;
    m_cmdExit->setText(spanishOr(u"Cancelar", "Cancel"));
    m_deallist->Clear();
    m_fmeNoCar->show();
    std::shared_ptr<qevClsDeal> deal;
    {
        const WindowBusySpan busy(this);
        deal = m_navigator.findStockCar(this, user());
    }
    if (!deal) {
        MessageBox::error(spanishOr(u"Vehículo que elige del error", "Error choosing car"));
        return;
    }
    m_deallist->addDeal(*deal, QString::number(deal->stocknum()));
    HeadingRowGridSink grid(m_grdCar);
    m_deallist->addToGrid(grid);
    m_fmeNoCar->hide();
}

void qevFrmTransferDeposit::transfer()
{
    using qevFrmTransferDepositParts::spanishOr;
    if (modMainForm::isBusy(this))
        return;
    const qint32 target = m_chkNODeal->isChecked() ? 0 : targetStock();
    qevClsErrorMsgs errors;
    if (!m_chkNODeal->isChecked() && m_deallist->Count() == 0)
        errors.Add(spanishOr(u"Por favor elija el Vehiculo para Transferir el Deposito",
                             "Please choose a car to transfer the deposit to."));
    const std::shared_ptr<qevClsPaymentGroup> deposit =
        m_DepositList->Count() > 0 ? m_DepositList->shared(1) : nullptr;
    if (!deposit)
        errors.Add(spanishOr(u"Por favor elija el depósito para transferir.",
                             "Please choose a deposit to transfer."));
    else if (deposit->deal->stocknum() == target)
        errors.Add(QStringLiteral("This deposit is already associated with this car."));
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    const WindowBusySpan busy(this);
    // The deposit goes with the chosen car's deal (also with "no car"
    // ticked); the list is emptied after the transfer, so the deposit keeps
    // a copy of its own.
    if (m_deallist->Count() > 0) {
        auto chosen = std::make_shared<qevClsDeal>();
        chosen->copy(m_deallist->item(1));
        deposit->deal.set(chosen);
    }
    if (!m_client.transferDeposit(user(), target, *deposit, errors)) {
        MessageBox::error(QStringLiteral("Deposit not transferred, an error occurred : ") +
                          errors.Display());
        return;
    }
    MessageBox::success(QStringLiteral("Deposit Transferred!"));
    m_DepositList->Clear();
    m_deallist->Clear();
    m_chkDepositNotonCar->setChecked(false);
    m_chkNODeal->setChecked(false);
    showNothingChosen();
    m_cmdExit->setText(QStringLiteral("Exit"));
}
