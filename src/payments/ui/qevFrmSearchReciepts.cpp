#include "payments/ui/qevFrmSearchReciepts.h"

#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsWayPaid.h"
#include "payments/ui/DeskControls.h"
#include "payments/ui/PaymentDeskNavigator.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/ui/Module1Windows.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qevFrmSearchRecieptsParts {

QComboBox* pickList(const char* name, QWidget* parent)
{
    auto* combo = DeskControls::named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

} // namespace qevFrmSearchRecieptsParts

qevFrmSearchReciepts::qevFrmSearchReciepts(qevClsVoreClient& client,
                                           PaymentDeskNavigator& navigator, qint32 user,
                                           QWidget* parent)
    : QDialog(parent), m_client(client), m_navigator(navigator), m_user(user),
      m_deal(std::make_shared<qevClsDeal>())
{
    using DeskControls::named;
    using qevFrmSearchRecieptsParts::pickList;
    setObjectName(QStringLiteral("qevFrmSearchReciepts"));
    setWindowTitle(QStringLiteral("Search Reciepts"));
    auto* grid = new QGridLayout;
    auto* cmdGetVehicle =
        named(new QPushButton(QStringLiteral("Get Vehicle"), this), "cmdGetVehicle");
    cmdGetVehicle->setAutoDefault(false);
    m_txtDeal = named(new QLineEdit(this), "txtDeal");
    m_txtDeal->setReadOnly(true);
    m_cboPaymentType = pickList("cboPaymentType", this);
    m_cbpwayPaid = pickList("cbpwayPaid", this);
    m_chkUndeposited = named(new QCheckBox(QStringLiteral("Undeposited"), this), "chkUndeposited");
    m_txtFirstName = named(new QLineEdit(this), "txtFirstName");
    m_txtLastName = named(new QLineEdit(this), "txtLastName");
    m_txtCompany = named(new QLineEdit(this), "txtCompany");
    m_chkUseDate = named(new QCheckBox(QStringLiteral("Date Between"), this), "chkUseDate");
    m_dtpMinDate = DeskControls::datePicker("dtpMinDate", this);
    m_dtpMaxDate = DeskControls::datePicker("dtpMaxDate", this);
    m_chkUseAmount = named(new QCheckBox(QStringLiteral("Amount Between"), this), "chkUseAmount");
    m_numMinAmount = named(new fuvCtlNumberBox(this), "numMinAmount");
    m_numMaxAmount = named(new fuvCtlNumberBox(this), "numMaxAmount");
    for (fuvCtlNumberBox* box : {m_numMinAmount, m_numMaxAmount}) {
        box->setDataFormat(QStringLiteral("$#,##0.00"));
        box->setMax(999999.99);
        box->setMinimumSize(110, 24);
    }
    grid->addWidget(cmdGetVehicle, 0, 0);
    grid->addWidget(m_txtDeal, 0, 1, 1, 3);
    grid->addWidget(named(new QLabel(QStringLiteral("Payment Type"), this), "lblPaymenttype"), 1,
                    0);
    grid->addWidget(m_cboPaymentType, 1, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Payment Method"), this), "lblWayPaid"), 1, 2);
    grid->addWidget(m_cbpwayPaid, 1, 3);
    grid->addWidget(m_chkUndeposited, 2, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("First Name"), this), "lblFirstName"), 3, 0);
    grid->addWidget(m_txtFirstName, 3, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Last Name"), this), "lblLastName"), 3, 2);
    grid->addWidget(m_txtLastName, 3, 3);
    grid->addWidget(named(new QLabel(QStringLiteral("Company"), this), "lblCompany"), 4, 0);
    grid->addWidget(m_txtCompany, 4, 1);
    grid->addWidget(m_chkUseDate, 5, 0);
    grid->addWidget(m_dtpMinDate, 5, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("And"), this), "lblAnd1"), 5, 2);
    grid->addWidget(m_dtpMaxDate, 5, 3);
    grid->addWidget(m_chkUseAmount, 6, 0);
    grid->addWidget(m_numMinAmount, 6, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("And"), this), "lblAnd0"), 6, 2);
    grid->addWidget(m_numMaxAmount, 6, 3);
    auto* cmdSearch = named(new QPushButton(QStringLiteral("Search"), this), "cmdSearch");
    auto* cmdExit = named(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");
    cmdSearch->setDefault(true);
    cmdExit->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdExit);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);

    ComboBoxSink types(m_cboPaymentType);
    qevClsPaymentType().fillCombo(types);
    ComboBoxSink ways(m_cbpwayPaid);
    qevClsWayPaid().fillCombo(ways, false);
    for (QComboBox* combo : {m_cboPaymentType, m_cbpwayPaid}) {
        combo->setCurrentIndex(-1);
        fuvModControls::installDropDownOnFocus(combo);
        // Leaving the list completes the typed text with the shared combo
        // completion, the match selected.
        DeskControls::completeOnLeaving(combo, [](QComboBox* left) {
            Module1::autoCompleteCombo(left, left->currentText(), true);
        });
    }
    connect(m_dtpMinDate, &QDateEdit::dateChanged, m_chkUseDate,
            [this] { m_chkUseDate->setChecked(true); });
    connect(m_dtpMaxDate, &QDateEdit::dateChanged, m_chkUseDate,
            [this] { m_chkUseDate->setChecked(true); });
    connect(m_numMinAmount, &fuvCtlNumberBox::Change, m_chkUseAmount,
            [this] { m_chkUseAmount->setChecked(true); });
    connect(m_numMaxAmount, &fuvCtlNumberBox::Change, m_chkUseAmount,
            [this] { m_chkUseAmount->setChecked(true); });
    connect(cmdGetVehicle, &QPushButton::clicked, this, &qevFrmSearchReciepts::getVehicle);
    connect(cmdSearch, &QPushButton::clicked, this, &qevFrmSearchReciepts::search);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    modMainForm::installBusyCloseGuard(this);
}

qevFrmSearchReciepts::~qevFrmSearchReciepts() = default;

void qevFrmSearchReciepts::done(int result)
{
    if (modMainForm::isBusy(this))
        return;
    QDialog::done(result);
}

void qevFrmSearchReciepts::setDeal(std::shared_ptr<qevClsDeal> deal)
{
    m_deal = deal ? std::move(deal) : std::make_shared<qevClsDeal>();
}

qint32 qevFrmSearchReciepts::dealStock() const
{
    return m_deal->stocknum();
}

void qevFrmSearchReciepts::getVehicle()
{
    if (modMainForm::isBusy(this))
        return;
    // An earlier choice is dropped even when the user then cancels.
    setDeal(nullptr);
    m_txtDeal->clear();
    // The results window hands its chosen deal over as this window's own.
    auto chosen = m_navigator.findDeal(this, m_user);
    if (!chosen || chosen->stocknum() == -1)
        return;
    setDeal(std::move(chosen));
    m_txtDeal->setText(m_deal->car().carInfo());
}

void qevFrmSearchReciepts::search()
{
    if (modMainForm::isBusy(this))
        return;
    const WindowBusySpan busy(this);
    double lowest = -1;
    double highest = -1;
    QDate from = EmptyDates::noDate();
    QDate to = EmptyDates::noDate();
    if (m_chkUseAmount->isChecked()) {
        highest = m_numMaxAmount->value();
        lowest = m_numMinAmount->value();
    }
    if (m_chkUseDate->isChecked()) {
        from = m_dtpMinDate->date();
        to = m_dtpMaxDate->date();
    }
    const qint32 payType =
        m_cboPaymentType->currentIndex() >= 0 ? m_cboPaymentType->currentData().toInt() : -1;
    const qint32 wayPaid =
        m_cbpwayPaid->currentIndex() >= 0 ? m_cbpwayPaid->currentData().toInt() : -1;
    qevClsErrorMsgs errors;
    std::shared_ptr<qevClsRecieptList> found = m_client.getRecieptList(
        errors, lowest, highest, from, to, wayPaid, payType, m_txtCompany->text(), dealStock(),
        m_txtLastName->text(), m_txtFirstName->text(), m_chkUndeposited->isChecked());
    if (found->Count() == 0) {
        MessageBox::error(errors.Count() > 0
                              ? QStringLiteral("An Error Has Occured: ") + errors.Display()
                              : QStringLiteral("No reciepts found!"));
        return;
    }
    m_navigator.showReciepts(this, m_user, found);
}
