#include "accounting/ui/qevFrmPrintChecks.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/ui/CheckServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlCheckedGrid.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 tickColumnWidth = 180;

QLabel* printChecksLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

qevFrmPrintChecks::qevFrmPrintChecks(CheckServices& services, QWidget* parent)
    : QDialog(parent), checks(std::make_shared<qevClsTransactionList>()), m_services(services)
{
    setObjectName(u"qevFrmPrintChecks"_s);
    setWindowTitle(u"Print Checks"_s);
    // The preview opens where it will, over no window of its own.
    print = [](const std::vector<std::shared_ptr<qevClsTransaction>>& printed) {
        qevClsTransactionList shown;
        for (const auto& check : printed)
            shown.addTransaction(*check);
        shown.printChecks();
    };
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    m_account = new qevCtrlAcctListCombo(this);
    m_account->setObjectName(u"qevCboBankAccount"_s);
    m_account->acctTypeList.Add(2, QString(), 0);
    m_account->fillCombo();
    top->addWidget(printChecksLabel(u"lblBankAccount"_s, u"Bank Account"_s, this), 0, 0);
    top->addWidget(m_account, 0, 1);
    m_number = new fuvCtlNumberBox(this);
    m_number->setObjectName(u"numCheckNum"_s);
    m_number->setMax(999999999);
    m_number->setDataFormat(u"0"_s);
    m_number->setMinimumHeight(24);
    top->addWidget(printChecksLabel(u"lblFirstCheckNum"_s, u"First Check Number"_s, this), 1, 0);
    top->addWidget(m_number, 1, 1);
    outer->addLayout(top);
    outer->addWidget(
        printChecksLabel(u"lblSelect"_s, u"Select the checks to print then press OK"_s, this));
    m_grid = new qevCtrlCheckedGrid(this);
    m_grid->setObjectName(u"grdChecks"_s);
    m_grid->setMinimumSize(620, 240);
    outer->addWidget(m_grid, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName(u"lblChecksDesc"_s);
    outer->addWidget(m_summary);
    auto* buttons = new QHBoxLayout;
    const QList<std::pair<QString, QString>> captions{{u"cmdSelectAll"_s, u"Select All"_s},
                                                      {u"cmdSelectNone"_s, u"Select None"_s},
                                                      {u"cmdOK"_s, u"OK"_s},
                                                      {u"cmdCancel"_s, u"Cancel"_s}};
    for (const auto& [name, caption] : captions) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        buttons->addWidget(made);
    }
    outer->addLayout(buttons);
    connect(findChild<QPushButton*>(u"cmdSelectAll"_s), &QPushButton::clicked, this,
            [this] { selectAll(true); });
    connect(findChild<QPushButton*>(u"cmdSelectNone"_s), &QPushButton::clicked, this,
            [this] { selectAll(false); });
    connect(findChild<QPushButton*>(u"cmdOK"_s), &QPushButton::clicked, this,
            &qevFrmPrintChecks::okClicked);
    connect(findChild<QPushButton*>(u"cmdCancel"_s), &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &qevCtrlCheckedGrid::Clicked, this, &qevFrmPrintChecks::showSummary);
    m_grid->loadCtrl();
    modMainForm::installBusyCloseGuard(this);
}

qevFrmPrintChecks::~qevFrmPrintChecks() = default;

void qevFrmPrintChecks::reject()
{
    if (!modMainForm::isBusy(this))
        QDialog::reject();
}

void qevFrmPrintChecks::loadChecks()
{
    m_grid->Clear();
    m_grid->setCols(4);
    m_grid->setRows(checks->Count() + 1);
    // The tick-box column is 180 twips; the rest of the grid's width goes
    // one sixth to the date, four to the payee and one to the amount.
    m_grid->letColWidth(0, tickColumnWidth);
    const qint32 width =
        qint32(std::lround(m_grid->width() * fuvModControls::twipsPerPixelX())) - tickColumnWidth;
    const qint32 sixth = qint32(fuvModMath::roundTo(width / 6.0, 0));
    m_grid->letColWidth(1, sixth - 30);
    m_grid->letColWidth(2, qint32(fuvModMath::roundTo(4.0 * width / 6.0, 0)) - 30);
    m_grid->letColWidth(3, sixth - 30);
    const QStringList headings{QString(), u"Date"_s, u"Payee"_s, u"Amount"_s};
    for (int column = 0; column < headings.size(); ++column)
        m_grid->letTextMatrix(0, column, headings.at(column));
    int row = 0;
    for (const auto& check : *checks) {
        ++row;
        m_grid->letTextMatrix(row, 1, ValueText::fromDateTime(check->transactiondate));
        m_grid->letTextMatrix(row, 2, check->Payee());
        m_grid->letTextMatrix(row, 3, ValueText::fromDouble(check->total()));
    }
    showSummary();
}

void qevFrmPrintChecks::showSummary()
{
    qint32 ticked = 0;
    double sum = 0;
    for (qint32 row = 1; row <= checks->Count(); ++row) {
        if (!m_grid->Checked(row))
            continue;
        ++ticked;
        sum += checks->item(row)->total();
    }
    m_summary->setText(u"There are "_s + QString::number(ticked) + u" Checks to print for $"_s +
                       QString::number(fuvModMath::roundTo(sum, 2), 'f', 2));
}

void qevFrmPrintChecks::selectAll(bool ticked)
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    if (ticked)
        m_grid->checkAll();
    else
        m_grid->uncheckAll();
    modMainForm::endBusy(this);
}

void qevFrmPrintChecks::refetch(qint32 accountId)
{
    qevClsErrorMsgs errmsgs;
    qint16 pending = 0;
    if (!m_services.getCheckInfo(*checks, pending, errmsgs, accountId))
        MessageBox::error(errmsgs.Display());
}

void qevFrmPrintChecks::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    const qint32 first = qint32(fuvModMath::roundTo(m_number->value(), 0));
    for (qint32 row = checks->Count(); row >= 1; --row) {
        if (!m_grid->Checked(row))
            checks->Remove(row);
    }
    for (qint32 position = 1; position <= checks->Count(); ++position) {
        const auto& check = checks->item(position);
        check->CheckNumber = QString::number(first + position - 1);
        check->toPrint = false;
    }
    qevClsErrorMsgs errmsgs;
    if (checks->Count() > 0) {
        print(std::vector<std::shared_ptr<qevClsTransaction>>(checks->begin(), checks->end()));
        // Closing the preview is taken as the checks having printed: they
        // are saved with their numbers and the list turns to those still due.
        if (!m_services.updateChecks(*checks, errmsgs))
            MessageBox::error(errmsgs.Display());
    } else {
        const auto chosen = m_account->acct();
        refetch(chosen ? chosen->id : -1);
    }
    loadChecks();
    modMainForm::endBusy(this);
}
