#include "accounting/ui/qevFrmTransferFunds.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/ui/FundsChoosers.h"
#include "accounting/ui/FundsServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace qevFrmTransferFundsParts {

constexpr int bankType = 2;
// The customer window hands its person back under this code.
constexpr qint32 transferFundsPassTo = 4;

QString indexed(const QString& name, int index)
{
    return name + u"("_s + QString::number(index) + u")"_s;
}

// The narrowest outstanding-checks grid whose column shares (a fifth of the
// width left beside the scroll bar for the amount, and so on, each column
// 100 twips narrower than its share) still hold a check's date, number and
// amount and the headings of the name and memo.
int outstandingGridWidth(const QTableWidget& grid)
{
    const QFontMetrics metrics(grid.font());
    const QStyle& style = *grid.style();
    const int margins = 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const int narrower = (100 * grid.logicalDpiX() + 1439) / 1440;
    const std::pair<double, QString> columns[] = {{0.15, u"12/31/2026"_s},
                                                  {0.10, u"00000"_s},
                                                  {0.25, u"Name"_s},
                                                  {0.25, u"Memo"_s},
                                                  {0.20, u"$9,999,999.99"_s}};
    int usable = 0;
    for (const auto& [share, widest] : columns) {
        const int needed = metrics.horizontalAdvance(widest) + margins + narrower + 2;
        usable = std::max(usable, int(std::ceil(needed / share)));
    }
    return usable + style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid) +
           2 * grid.frameWidth();
}

fuvCtlNumberBox* newMoneyBox(QWidget* parent, const QString& name)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setDataFormat(u"\"$\"#,##0.00"_s);
    box->setMin(0);
    box->setMax(99999999.99);
    return box;
}

QDateEdit* newDateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(u"M/d/yyyy"_s);
    return box;
}

QString failed(const qevClsErrorMsgs& errors)
{
    return u"An Error Has Occured: "_s + errors.Display();
}

} // namespace qevFrmTransferFundsParts

using namespace qevFrmTransferFundsParts;

qevFrmTransferFunds::qevFrmTransferFunds(FundsServices& services, FundsChoosers& choosers,
                                         QWidget* parent)
    : QDialog(parent), m_services(services), m_choosers(choosers)
{
    setObjectName(u"qevFrmTransferFunds"_s);
    // No busy check on closing: Exit and the close box always close.
    build();
    m_cboTransferTo->checkback = true;
    m_cboTransferTo->fillCombo();
    Reset();
    allowOneOnly = false;
}

qevFrmTransferFunds::~qevFrmTransferFunds() = default;

void qevFrmTransferFunds::build()
{
    auto* outer = new QVBoxLayout(this);
    auto panelBox = [&](int index, const QString& name, const QString& caption) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(name);
        m_panels[index] = box;
        outer->addWidget(box);
        return new QGridLayout(box);
    };
    auto button = [&](QWidget* parent, const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    auto commonRow = [&](int index, QGridLayout* grid, int row) {
        QWidget* box = m_panels[index];
        auto* ballance = button(box, indexed(u"cmdGetBallanceInfoTransfer"_s, index),
                                u"Get Balance Information"_s);
        m_chkNoList[index] = new QCheckBox(u"Do Not List Outstanding Checks"_s, box);
        m_chkNoList[index]->setObjectName(indexed(u"chkDoNotListOutstandingChecks"_s, index));
        m_chkDelete[index] = new QCheckBox(u"Delete"_s, box);
        m_chkDelete[index]->setObjectName(indexed(u"chkDelete"_s, index));
        grid->addWidget(ballance, row, 0);
        grid->addWidget(m_chkNoList[index], row, 1);
        grid->addWidget(m_chkDelete[index], row, 2);
        connect(ballance, &QPushButton::clicked, this, [this, index] { getBallanceInfo(index); });
    };
    auto picker = [&](int index) {
        auto* combo = new qevCtrlAcctListCombo(m_panels[index]);
        combo->setObjectName(indexed(u"cboAccount"_s, index));
        combo->setMinimumWidth(260);
        m_cboAccount[index] = combo;
        connect(combo, &qevCtrlAcctListCombo::Click, this, [this, index] { accountChosen(index); });
        return combo;
    };

    // Fund transfer.
    QGridLayout* transfer = panelBox(0, u"fmeTransferFunds"_s, u"Transfer Funds"_s);
    transfer->addWidget(new QLabel(u"Transfer From"_s, m_panels[0]), 0, 0);
    transfer->addWidget(picker(0), 0, 1, 1, 2);
    transfer->addWidget(new QLabel(u"Transfer To"_s, m_panels[0]), 1, 0);
    m_cboTransferTo = new qevCtrlAcctListCombo(m_panels[0]);
    m_cboTransferTo->setObjectName(u"cboTransferTo"_s);
    transfer->addWidget(m_cboTransferTo, 1, 1, 1, 2);
    transfer->addWidget(new QLabel(u"Transfer Date"_s, m_panels[0]), 2, 0);
    m_dates[0] = newDateBox(m_panels[0], u"dtpTransferDate"_s);
    transfer->addWidget(m_dates[0], 2, 1);
    transfer->addWidget(new QLabel(u"Amount to Transfer"_s, m_panels[0]), 3, 0);
    m_amounts[0] = newMoneyBox(m_panels[0], u"numAmountToTransfer"_s);
    transfer->addWidget(m_amounts[0], 3, 1);
    m_actionButtons[0] = button(m_panels[0], u"cmdTransferFunds"_s, u"Transfer Funds"_s);
    transfer->addWidget(m_actionButtons[0], 3, 2);
    commonRow(0, transfer, 4);

    // Fee.
    QGridLayout* fee = panelBox(1, u"fmeFee"_s, u"Fee"_s);
    fee->addWidget(new QLabel(u"Account"_s, m_panels[1]), 0, 0);
    fee->addWidget(picker(1), 0, 1, 1, 2);
    fee->addWidget(new QLabel(u"Fee Description"_s, m_panels[1]), 1, 0);
    m_txtDescription = new QLineEdit(m_panels[1]);
    m_txtDescription->setObjectName(u"txtDescription"_s);
    fee->addWidget(m_txtDescription, 1, 1, 1, 2);
    fee->addWidget(new QLabel(u"Fee Date"_s, m_panels[1]), 2, 0);
    m_dates[1] = newDateBox(m_panels[1], u"dtpFeeDate"_s);
    fee->addWidget(m_dates[1], 2, 1);
    fee->addWidget(new QLabel(u"Fee Amount"_s, m_panels[1]), 3, 0);
    m_amounts[1] = newMoneyBox(m_panels[1], u"numFeeAmount"_s);
    fee->addWidget(m_amounts[1], 3, 1);
    m_actionButtons[1] = button(m_panels[1], u"cmdAddFee"_s, u"Add Fee"_s);
    fee->addWidget(m_actionButtons[1], 3, 2);
    commonRow(1, fee, 4);

    // Investment.
    QGridLayout* invest = panelBox(2, u"fmelInvestment"_s, u"Buisness Investment"_s);
    invest->addWidget(new QLabel(u"Account"_s, m_panels[2]), 0, 0);
    invest->addWidget(picker(2), 0, 1, 1, 2);
    invest->addWidget(new QLabel(u"Investor"_s, m_panels[2]), 1, 0);
    m_txtInvestor = new QLineEdit(m_panels[2]);
    m_txtInvestor->setObjectName(u"txtInvestor"_s);
    m_txtInvestor->setReadOnly(true);
    invest->addWidget(m_txtInvestor, 1, 1);
    auto* getInvestorButton = button(m_panels[2], u"cmdGetInvestor"_s, u"Get Investor"_s);
    invest->addWidget(getInvestorButton, 1, 2);
    auto* kinds = new QHBoxLayout;
    m_optCustomer = new QRadioButton(u"Person"_s, m_panels[2]);
    m_optCustomer->setObjectName(u"optCustomer"_s);
    m_optCustomer->setChecked(true);
    m_optVendor = new QRadioButton(u"Vendor"_s, m_panels[2]);
    m_optVendor->setObjectName(u"optVendor"_s);
    kinds->addWidget(m_optCustomer);
    kinds->addWidget(m_optVendor);
    invest->addLayout(kinds, 2, 1);
    invest->addWidget(new QLabel(u"Investment Date"_s, m_panels[2]), 3, 0);
    m_dates[2] = newDateBox(m_panels[2], u"dtpInvestmentDate"_s);
    invest->addWidget(m_dates[2], 3, 1);
    invest->addWidget(new QLabel(u"Amount"_s, m_panels[2]), 4, 0);
    m_amounts[2] = newMoneyBox(m_panels[2], u"numInvestmentAmount"_s);
    invest->addWidget(m_amounts[2], 4, 1);
    m_actionButtons[2] = button(m_panels[2], u"cmdAddInvestment"_s, u"Add Investment"_s);
    invest->addWidget(m_actionButtons[2], 4, 2);
    commonRow(2, invest, 5);

    // Balances.
    m_fmeNoBallance =
        new QLabel(u"Please choose the account(s) and click 'Get Balance Information'"_s, this);
    m_fmeNoBallance->setObjectName(u"fmeNoBallance"_s);
    outer->addWidget(m_fmeNoBallance);
    m_ballanceArea = new QWidget(this);
    auto* area = new QHBoxLayout(m_ballanceArea);
    area->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_covers[i] = new QStackedWidget(m_ballanceArea);
        auto* cover = new QFrame(m_covers[i]);
        cover->setObjectName(indexed(u"fmeAccountCover"_s, i));
        m_covers[i]->addWidget(cover);
        auto* info = new QGroupBox(u"Ballance Information"_s, m_covers[i]);
        info->setObjectName(indexed(u"fmeBallanceInfo"_s, i));
        auto* grid = new QGridLayout(info);
        grid->addWidget(new QLabel(u"Current Balance"_s, info), 0, 0);
        m_today[i] = newMoneyBox(info, indexed(u"numTodaysBallance"_s, i));
        m_today[i]->setMin(-99999999999.99);
        m_today[i]->setMax(99999999999.99);
        m_today[i]->setEnabled(false);
        m_today[i]->setMinimumHeight(24);
        grid->addWidget(m_today[i], 0, 1);
        grid->addWidget(new QLabel(u"Balance Yesterday"_s, info), 1, 0);
        m_yesterday[i] = newMoneyBox(info, indexed(u"numBallanceYesterday"_s, i));
        m_yesterday[i]->setMin(-99999999999.99);
        m_yesterday[i]->setMax(99999999999.99);
        m_yesterday[i]->setEnabled(false);
        m_yesterday[i]->setMinimumHeight(24);
        grid->addWidget(m_yesterday[i], 1, 1);
        m_outstandingFrames[i] =
            new QGroupBox(i == 0 ? u"Outstanding Checks"_s : u"Outsanding Checks"_s, info);
        m_outstandingFrames[i]->setObjectName(indexed(u"fmeOutstandingChecks"_s, i));
        auto* frame = new QVBoxLayout(m_outstandingFrames[i]);
        m_noOutstanding[i] = new QStackedWidget(m_outstandingFrames[i]);
        auto* none =
            new QLabel(u"There are no outstanding checks for this account"_s, m_noOutstanding[i]);
        none->setObjectName(indexed(u"fmeNoOutstanding"_s, i));
        none->setAlignment(Qt::AlignCenter);
        m_grids[i] = new QTableWidget(m_noOutstanding[i]);
        m_grids[i]->setObjectName(indexed(u"grdOutstandingChecks"_s, i));
        m_grids[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grids[i]->verticalHeader()->hide();
        m_grids[i]->horizontalHeader()->hide();
        m_noOutstanding[i]->addWidget(none);
        m_noOutstanding[i]->addWidget(m_grids[i]);
        m_noOutstanding[i]->setMinimumHeight(140);
        m_noOutstanding[i]->setMinimumWidth(outstandingGridWidth(*m_grids[i]));
        frame->addWidget(m_noOutstanding[i]);
        grid->addWidget(m_outstandingFrames[i], 2, 0, 1, 2);
        m_covers[i]->addWidget(info);
        area->addWidget(m_covers[i]);
    }
    outer->addWidget(m_ballanceArea);
    m_covers[1]->setVisible(false);

    auto* bottom = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"prgProgress"_s);
    m_progress->setVisible(false);
    bottom->addWidget(m_progress, 1);
    auto* exit = button(this, u"cmdExit"_s, u"Exit"_s);
    bottom->addWidget(exit);
    outer->addLayout(bottom);

    connect(m_actionButtons[0], &QPushButton::clicked, this, &qevFrmTransferFunds::transferFunds);
    connect(m_actionButtons[1], &QPushButton::clicked, this, &qevFrmTransferFunds::addFee);
    connect(m_actionButtons[2], &QPushButton::clicked, this, &qevFrmTransferFunds::addInvestment);
    connect(getInvestorButton, &QPushButton::clicked, this, &qevFrmTransferFunds::getInvestor);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void qevFrmTransferFunds::setFormAction(int action)
{
    m_formAction = action;
    static const QString captions[3][2] = {
        {u"Transfer Funds"_s, u"Edit Fund Transfer"_s},
        {u"Add Fee"_s, u"Edit Fee"_s},
        {u"Add Investment"_s, u"Edit Investment"_s},
    };
    static const QString buttons[3][2] = {
        {u"Transfer Funds"_s, u"Update Fund Transfer"_s},
        {u"Add Fee"_s, u"Update Fee"_s},
        {u"Add Investment"_s, u"Update Investment"_s},
    };
    if (action >= 1 && action <= 3) {
        const int panel = action - 1;
        setWindowTitle(captions[panel][m_edit ? 1 : 0]);
        m_actionButtons[panel]->setText(buttons[panel][m_edit ? 1 : 0]);
        m_panels[panel]->setVisible(true);
        m_covers[1]->setVisible(action == 1);
        if (action != 1) {
            m_cboAccount[panel]->checkback = true;
            m_cboAccount[panel]->fillCombo();
        }
    }
    setEdit(m_edit);
}

void qevFrmTransferFunds::setEdit(bool edit)
{
    m_edit = edit;
    for (QCheckBox* box : m_chkDelete) {
        box->setVisible(edit);
        if (!edit)
            box->setChecked(false);
    }
}

void qevFrmTransferFunds::Reset()
{
    cust = std::make_shared<qevClsPerson>();
    vendor = std::make_shared<qevClsCompany>();
    for (qevCtrlAcctListCombo* combo : m_cboAccount)
        combo->setListIndex(-1);
    for (QCheckBox* box : m_chkNoList)
        box->setChecked(false);
    Fee = std::make_shared<qevClsFee>();
    investment = std::make_shared<qevClsBuisnessInvestment>();
    fundTransfer = std::make_shared<qevClsTransaction>();
    fillFromFee();
    fillFromInvestment();
    fillFromFundTransfer();
    for (QDateEdit* date : m_dates)
        date->setDate(QDate::currentDate());
    m_edit = false;
    for (QGroupBox* panel : m_panels)
        panel->setVisible(false);
    setFormAction(m_formAction);
}

void qevFrmTransferFunds::fillFromFee()
{
    m_amounts[1]->setValue(Fee->amount());
    m_dates[1]->setDate(Fee->journalEntry()->tDate);
    m_txtDescription->setText(Fee->description);
    m_cboAccount[1]->selectItem(Fee->fromAccount()->id, true, false);
}

void qevFrmTransferFunds::fillFromInvestment()
{
    m_amounts[2]->setValue(investment->amount);
    m_dates[2]->setDate(investment->investmentDate);
    m_txtInvestor->setText(investment->investor());
    m_cboAccount[2]->selectItem(investment->toAccount()->id, true, false);
    cust = investment->custInvestor();
    vendor = investment->compInvestor();
}

void qevFrmTransferFunds::fillFromFundTransfer()
{
    if (fundTransfer->list().Count() > 0)
        m_cboTransferTo->selectItem(fundTransfer->list().item(1)->account->id, true, false);
    m_amounts[0]->setValue(fundTransfer->total());
    m_cboAccount[0]->selectItem(fundTransfer->account().id, true, false);
    m_dates[0]->setDate(fundTransfer->transactiondate.date());
}

void qevFrmTransferFunds::transferFunds()
{
    if (modMainForm::isBusy(this))
        return;
    WindowBusySpan busy(this);
    qevClsErrorMsgs errors;
    const auto dealership = m_services.dealershipCompany(errors);
    if (!dealership)
        errors.Add(u"You have not chosen a company as the dealership company."_s);
    const auto to = m_cboTransferTo->acct();
    const auto from = m_cboAccount[0]->acct();
    if (!to)
        errors.Add(u"Please choose where to transfer funds."_s);
    if (!from)
        errors.Add(u"Please choose an account to transfer from"_s);
    if (to && from) {
        fundTransfer->setAccount(from);
        if (to->id == from->id)
            errors.Add(u"Please choose two different account to transfer money between."_s);
    }
    const double amount = m_amounts[0]->value();
    if (amount == 0)
        errors.Add(u"Please enter an amount to transfer that is greater than 0"_s);
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    fundTransfer->setTransactionDay(m_dates[0]->date());
    fundTransfer->list().Clear();
    fundTransfer->toPrint = false;
    fundTransfer->list().Add(amount, u"fund transfer"_s, to, -1);
    fundTransfer->setPaymentTo(dealership);
    if (m_chkDelete[0]->isChecked()) {
        if (m_services.deleteTransaction(*fundTransfer, errors))
            MessageBox::success(u"Fund Transfer Deleted!"_s);
        else
            MessageBox::error(failed(errors));
        return;
    }
    if (!m_services.addTransaction(*fundTransfer, errors)) {
        MessageBox::error(failed(errors));
        return;
    }
    const bool wasEdit = m_edit;
    Reset();
    MessageBox::success(wasEdit ? u"Fund Transfer Updated!"_s : u"Funds Transferred"_s);
}

void qevFrmTransferFunds::addFee()
{
    if (modMainForm::isBusy(this))
        return;
    WindowBusySpan busy(this);
    qevClsErrorMsgs errors;
    const double amount = m_amounts[1]->value();
    const auto from = m_cboAccount[1]->acct();
    if (amount == 0)
        errors.Add(u"Please choose a fee amount greater than 0"_s);
    if (!from)
        errors.Add(u"Please choose an account to associate fee with"_s);
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    qevClsJournalEntryLineList& lines = *Fee->journalEntry()->list();
    lines.Clear();
    auto feeAccount = std::make_shared<qevClsAccount>();
    if (from->FeeAccountID > 0)
        feeAccount->id = from->FeeAccountID;
    lines.Add(-1, amount, true, from, std::make_shared<qevClsPerson>(),
              std::make_shared<qevClsCompany>(), QString());
    lines.Add(-1, amount, false, feeAccount, std::make_shared<qevClsPerson>(),
              std::make_shared<qevClsCompany>(), QString());
    Fee->description = m_txtDescription->text();
    Fee->journalEntry()->tDate = m_dates[1]->date();
    if (!Fee->verifyClass(errors)) {
        MessageBox::error(errors.Display());
        return;
    }
    const bool remove = m_chkDelete[1]->isChecked();
    if (!m_services.addFee(*Fee, errors, remove)) {
        MessageBox::error(failed(errors));
        return;
    }
    const bool wasEdit = m_edit;
    Reset();
    MessageBox::success(wasEdit ? (remove ? u"Fee Deleted!"_s : u"Fee Edited!"_s)
                                : u"Fee Added!"_s);
}

void qevFrmTransferFunds::addInvestment()
{
    if (modMainForm::isBusy(this))
        return;
    WindowBusySpan busy(this);
    qevClsErrorMsgs errors;
    const double amount = m_amounts[2]->value();
    const auto to = m_cboAccount[2]->acct();
    if (amount == 0)
        errors.Add(u"Please choose an investment amount greater than 0"_s);
    if (!to)
        errors.Add(u"Please choose an account to associate investment with"_s);
    if (errors.Count() == 0) {
        investment->setToAccount(to);
        investment->amount = amount;
        investment->investmentDate = m_dates[2]->date();
        investment->setCustInvestor(cust);
        investment->setCompInvestor(vendor);
        investment->verifyClass(errors);
    }
    if (errors.Count() > 0) {
        MessageBox::error(errors.Display());
        return;
    }
    const bool remove = m_chkDelete[2]->isChecked();
    if (!m_services.addInvestment(*investment, remove, errors)) {
        MessageBox::error(failed(errors));
        return;
    }
    const bool wasEdit = m_edit;
    MessageBox::success(wasEdit ? (remove ? u"Investment Deleted!"_s : u"Investment Edited!"_s)
                                : u"Investment Added!"_s);
    Reset();
    if (allowOneOnly) {
        busy.end();
        accept();
    }
}

void qevFrmTransferFunds::getInvestor()
{
    if (modMainForm::isBusy(this))
        return;
    WindowBusySpan busy(this);
    cust = std::make_shared<qevClsPerson>();
    vendor = std::make_shared<qevClsCompany>();
    m_txtInvestor->clear();
    if (m_optCustomer->isChecked()) {
        m_choosers.choosePerson(this, true, transferFundsPassTo, *cust);
        if (cust->id() != -1)
            m_txtInvestor->setText(cust->FullName(false));
    } else {
        m_choosers.chooseCompany(this, FundsChoosers::CompanyKind::NewInvestor, *vendor);
        if (vendor->companyid != -1)
            m_txtInvestor->setText(vendor->companyName);
    }
}

void qevFrmTransferFunds::showBallancePanel(int i, bool shown)
{
    m_covers[i]->setCurrentIndex(shown ? 1 : 0);
}

bool qevFrmTransferFunds::ballanceShown(int i) const
{
    return !m_covers[i]->isHidden() && m_covers[i]->currentIndex() == 1 &&
           m_fmeNoBallance->isHidden();
}

bool qevFrmTransferFunds::noOutstandingShown(int i) const
{
    return m_noOutstanding[i]->currentIndex() == 0;
}

bool qevFrmTransferFunds::outstandingFrameShown(int i) const
{
    return !m_outstandingFrames[i]->isHidden();
}

void qevFrmTransferFunds::getBallanceInfo(int panel)
{
    if (modMainForm::isBusy(this))
        return;
    WindowBusySpan busy(this);
    for (int i = 0; i < 2; ++i) {
        m_today[i]->setValue(0);
        m_yesterday[i]->setValue(0);
        showBallancePanel(i, false);
        m_noOutstanding[i]->setCurrentIndex(0);
    }
    m_fmeNoBallance->setVisible(true);
    const auto first = m_cboAccount[panel]->acct();
    const qint32 account1 = first ? first->id : -1;
    qint32 account2 = -1;
    if (panel == 0) {
        const auto second = m_cboTransferTo->acct();
        account2 = second ? second->id : -1;
    }
    if (account1 == -1 && account2 == -1) {
        MessageBox::inform(u"Please choose an account"_s);
        return;
    }
    qevClsErrorMsgs errors;
    qevClsTransactionList list1;
    qevClsTransactionList list2;
    double today1 = 0, yesterday1 = 0, today2 = 0, yesterday2 = 0;
    if (!m_services.getBallance(!m_chkNoList[panel]->isChecked(), account1, account2, list1, list2,
                                today1, yesterday1, today2, yesterday2, errors)) {
        MessageBox::error(failed(errors));
        return;
    }
    const std::array<qint32, 2> ids{account1, account2};
    const std::array<qevClsTransactionList*, 2> lists{&list1, &list2};
    const std::array<double, 2> today{today1, today2};
    const std::array<double, 2> yesterday{yesterday1, yesterday2};
    for (int i = 0; i < 2; ++i) {
        if (ids[i] == -1)
            continue;
        showBallancePanel(i, true);
        if (lists[i]->Count() > 0) {
            // The grid shares its width among its columns: it takes the
            // place of the "no checks" notice before it is filled, as a
            // page not shown yet has no width of its own.
            m_noOutstanding[i]->setCurrentIndex(1);
            m_grids[i]->setGeometry(m_noOutstanding[i]->contentsRect());
            TableWidgetGridSink sink(m_grids[i]);
            lists[i]->addToGrid(sink);
        }
        m_today[i]->setValue(today[i]);
        m_yesterday[i]->setValue(yesterday[i]);
    }
    m_fmeNoBallance->setVisible(false);
}

void qevFrmTransferFunds::accountChosen(int panel)
{
    const auto account = m_cboAccount[panel]->acct();
    if (!account)
        return;
    const bool bank = account->accountType()->accountType == bankType;
    m_chkNoList[panel]->setVisible(bank);
    for (QGroupBox* frame : m_outstandingFrames)
        frame->setVisible(bank);
    if (!bank)
        m_chkNoList[panel]->setChecked(false);
}
