#include "inventory/ui/frmTransferVehicle.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "inventory/DealSearchPort.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/WidgetNames.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "payments/qevClsPaymentGroupList.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ProgressBarSink.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace frmTransferVehicleParts {

QString errorOccurred()
{
    return QStringLiteral("An Error Has Occured: ");
}

} // namespace frmTransferVehicleParts

QString frmTransferVehicle::chooserCaption()
{
    return QStringLiteral("Find Using Vehicle Description - Transfer Car to Location");
}

MainFormFeatures::Opener frmTransferVehicle::opener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        frmTransferVehicle window(form.client(), &form);
        window.setNumUser(form.numUserID());
        qevClsErrorMsgs errors;
        if (!window.chooseCar(chooserCaption(), errors)) {
            if (!errors.isEmpty())
                MessageBox::error(frmTransferVehicleParts::errorOccurred() + errors.Display());
            return MainFormFeatures::After::ClearBusy;
        }
        window.showCar();
        window.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

frmTransferVehicle::frmTransferVehicle(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), deal(std::make_shared<qevClsDeal>()),
      deposits(std::make_shared<qevClsPaymentGroupList>()), m_client(client)
{
    RecordPickerTargets& targets = RecordPickerTargets::program();
    m_receiverBefore = targets.deals.value(resultsAction);
    targets.deals.insert(resultsAction, this);

    setObjectName(QStringLiteral("frmTransferVehicle"));
    setWindowTitle(QStringLiteral("Transfer Vehicle Location"));

    auto* menu = new QMenuBar(this);
    QAction* find = menu->addAction(QStringLiteral("&Find"));
    find->setObjectName(QStringLiteral("mnuFind"));
    connect(find, &QAction::triggered, this, &frmTransferVehicle::findCar);

    auto* grid = new QGridLayout;
    m_txtVehicleDescription = named(new QLineEdit(this), "txtVehicleDescription");
    m_txtTransferFrom = named(new QLineEdit(this), "txtTransferFrom");
    m_txtVehicleDescription->setReadOnly(true);
    m_txtTransferFrom->setReadOnly(true);
    m_txtVehicleDescription->setMinimumWidth(360);
    m_cboTransferTo = named(new QComboBox(this), "cboTransferTo");
    m_lblMsg = named(new QLabel(this), "lblMsg");
    grid->addWidget(
        named(new QLabel(QStringLiteral("Vehicle Description"), this), "lblDescription"), 0, 0);
    grid->addWidget(m_txtVehicleDescription, 0, 1, 1, 3);
    grid->addWidget(named(new QLabel(QStringLiteral("Transfer From"), this), "lblTransferFrom"), 1,
                    0);
    grid->addWidget(m_txtTransferFrom, 1, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("To"), this), "lblTo"), 1, 2);
    grid->addWidget(m_cboTransferTo, 1, 3);
    grid->addWidget(m_lblMsg, 2, 1, 1, 3);
    grid->addWidget(named(new QLabel(QStringLiteral("Oustanding Deposits"), this), "lblDeposits"),
                    3, 0, 1, 4);

    m_grdDeposits = named(new QTableWidget(this), "grdDeposits");
    m_grdDeposits->horizontalHeader()->hide();
    m_grdDeposits->verticalHeader()->hide();
    m_grdDeposits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdDeposits->setMinimumHeight(120);
    m_fmeNoDeposits = named(new QGroupBox(QStringLiteral("Msg"), this), "fmeNoDeposits");
    auto* noDeposits = new QVBoxLayout(m_fmeNoDeposits);
    noDeposits->addWidget(
        named(new QLabel(QStringLiteral("There are no deposits on this vehicle"), m_fmeNoDeposits),
              "lblNoDeposits"));
    // The frame lies over the grid: both share one cell, one shown at a time.
    grid->addWidget(m_grdDeposits, 4, 0, 1, 4);
    grid->addWidget(m_fmeNoDeposits, 4, 0, 1, 4);
    m_fmeNoDeposits->hide();

    m_cmdTransfer = named(new QPushButton(QStringLiteral("Transfer"), this), "cmdTransfer");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    m_cmdTransfer->setDefault(true);
    m_cmdExit->setAutoDefault(false);
    m_prgProgress = named(new QProgressBar(this), "prgProgress");
    m_prgProgress->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_prgProgress);
    buttons->addStretch();
    buttons->addWidget(m_cmdTransfer);
    buttons->addWidget(m_cmdExit);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    outer->addLayout(grid);
    outer->addLayout(buttons);

    connect(m_cboTransferTo, &QComboBox::activated, this, &frmTransferVehicle::targetPicked);
    // Entering the target box opens its list and puts the pointer back.
    fuvModControls::installDropDownOnFocus(m_cboTransferTo);
    m_cboTransferTo->installEventFilter(this);
    connect(m_cmdTransfer, &QPushButton::clicked, this, &frmTransferVehicle::transfer);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmTransferVehicle::reject);

    try {
        ComboBoxSink locations(m_cboTransferTo);
        qevClsDealer::fillLocationCombo(locations);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_cboTransferTo->setCurrentIndex(-1);
    modMainForm::installBusyCloseGuard(this);
}

frmTransferVehicle::~frmTransferVehicle()
{
    RecordPickerTargets& targets = RecordPickerTargets::program();
    if (m_receiverBefore)
        targets.deals.insert(resultsAction, m_receiverBefore);
    else
        targets.deals.remove(resultsAction);
}

qint64 frmTransferVehicle::dealStock() const
{
    return deal->stocknum();
}

void frmTransferVehicle::receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> chosen)
{
    if (action == resultsAction && chosen)
        deal = std::move(chosen);
}

void frmTransferVehicle::runFinder(const QString& caption)
{
    const std::unique_ptr<DealSearchPort> search = DealSearchPort::overFacade(m_client);
    RecordPickerServices services(m_client);
    qevFrmQueriesFindVehicle finder(*search, services, this);
    finder.setAction(findAction);
    finder.numUser = m_numUser;
    finder.allowUnSoldVehiclesOnly(false);
    finder.options.optIngnore0 = true;
    if (!caption.isEmpty())
        finder.setWindowTitle(caption);
    finder.exec();
}

bool frmTransferVehicle::chooseCar(const QString& caption, qevClsErrorMsgs& errors)
{
    deal = std::make_shared<qevClsDeal>();
    deposits = std::make_shared<qevClsPaymentGroupList>();
    runFinder(caption);
    if (deal->stocknum() == -1)
        return false;
    ProgressBarSink progress(m_prgProgress);
    std::unique_ptr<qevClsPaymentGroupList> read =
        m_client.getDepositList(deal->stocknum(), errors, &progress);
    if (read)
        deposits = std::move(read);
    return errors.isEmpty();
}

void frmTransferVehicle::showCar()
{
    if (deposits->Count() > 0) {
        TableWidgetGridSink grid(m_grdDeposits);
        deposits->addToGrid(grid);
        m_fmeNoDeposits->hide();
        m_grdDeposits->show();
    } else {
        m_grdDeposits->hide();
        m_fmeNoDeposits->show();
    }
    m_txtVehicleDescription->setText(deal->car().carInfo());
    m_txtTransferFrom->setText(deal->car().location());
}

void frmTransferVehicle::showNoCar()
{
    m_txtVehicleDescription->setText(QStringLiteral("No Car Selected"));
    m_grdDeposits->hide();
    m_fmeNoDeposits->show();
}

void frmTransferVehicle::findCar()
{
    qevClsErrorMsgs errors;
    if (chooseCar(QString(), errors)) {
        showCar();
        return;
    }
    if (!errors.isEmpty())
        MessageBox::error(frmTransferVehicleParts::errorOccurred() + errors.Display());
    showNoCar();
}

void frmTransferVehicle::targetPicked()
{
    const QString from = m_txtTransferFrom->text();
    const QString to = m_cboTransferTo->currentText();
    m_lblMsg->setText(to != from ? QStringLiteral("OK to transfer")
                                 : QStringLiteral("Transfers are not allowed between ") + from +
                                       QStringLiteral(" and ") + to);
}

void frmTransferVehicle::transfer()
{
    if (modMainForm::isBusy(this))
        return;
    const QString target = m_cboTransferTo->currentText();
    qevClsErrorMsgs refusals;
    if (deal->stocknum() == -1)
        refusals.Add(QStringLiteral("Please choose a vehicle to transfer."));
    if (target.isEmpty())
        refusals.Add(QStringLiteral("Please choose a location to transfer to"));
    if (target == m_txtTransferFrom->text())
        refusals.Add(QStringLiteral("Please choose two unique locations to transfer between"));
    if (!refusals.isEmpty()) {
        MessageBox::error(refusals.Display());
        return;
    }
    if (deposits->Count() > 0 &&
        MessageBox::show(
            QStringLiteral("All of the deposits that are currently on this car will be "
                           "transferred to ") +
                target + QStringLiteral(" Is this OK?"),
            QStringLiteral("Confirmation Required."),
            MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
        MessageBox::show(
            QStringLiteral("Please move the deposits to another vehicle and try again."),
            QString());
        return;
    }
    if (MessageBox::show(qevModMessages::confirmMessage(QStringLiteral("transfer"),
                                                        QStringLiteral("vehicle"),
                                                        deal->car().Vin()),
                         QStringLiteral("Transfer Vehicle"),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
        return;
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errors;
    if (m_client.transferCar(m_numUser, deal->stocknum(), target, errors)) {
        MessageBox::show(QStringLiteral("Car Transferred!"), QStringLiteral("Success!"));
        m_txtTransferFrom->setText(target);
        m_cmdTransfer->setDefault(false);
        m_cmdExit->setDefault(true);
        m_cmdExit->setText(QStringLiteral("Exit"));
    } else {
        MessageBox::error(frmTransferVehicleParts::errorOccurred() + errors.Display());
    }
    modMainForm::endBusy(this);
}

bool frmTransferVehicle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cboTransferTo && event->type() == QEvent::FocusIn)
        unsetCursor();
    return QDialog::eventFilter(watched, event);
}

void frmTransferVehicle::reject()
{
    if (!modMainForm::isBusy(this))
        QDialog::reject();
}
