#include "accounting/qevClsAccount.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "accounting/ui/qevFrmTransactionTexts.h"
#include "controls/fuvCtlNumberBox.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The Write Check window's face and buttons; what they do is in
// qevFrmTransaction.cpp.

void qevFrmTransaction::buildFace()
{
    auto* outer = new QVBoxLayout(this);
    auto* face = new QGridLayout;
    auto label = [this](const QString& text) {
        return new QLabel(text, this);
    };
    m_account = new qevCtrlAcctListCombo(this);
    m_account->setObjectName(u"qevCboBankAccount"_s);
    face->addWidget(label(u"Bank Account"_s), 0, 0);
    face->addWidget(m_account, 0, 1, 1, 3);
    m_pendingCount = label(QString());
    m_pendingCount->setObjectName(u"lblPendingCount"_s);
    m_pendingCount->setStyleSheet(u"color: red"_s);
    face->addWidget(m_pendingCount, 0, 4, 1, 2);
    m_vendor = new QRadioButton(u"Vendor"_s, this);
    m_vendor->setObjectName(u"optVend"_s);
    m_vendor->setChecked(true);
    m_customer = new QRadioButton(u"Customer"_s, this);
    m_customer->setObjectName(u"optCust"_s);
    m_other = new QRadioButton(u"Other Name"_s, this);
    m_other->setObjectName(u"optOtherNAme"_s);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_vendor);
    kinds->addWidget(m_customer);
    kinds->addWidget(m_other);
    face->addLayout(kinds, 1, 1, 1, 3);
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(u"dtpDate"_s);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(u"M/d/yyyy"_s);
    face->addWidget(label(u"Date"_s), 1, 4);
    face->addWidget(m_date, 1, 5);
    m_payee = new QLineEdit(qevFrmTransactionTexts::choosePayee, this);
    m_payee->setObjectName(u"txtPayee"_s);
    m_payee->setReadOnly(true);
    m_payee->installEventFilter(this);
    QLabel* payTo = label(u"Pay to the &order of"_s);
    payTo->setBuddy(m_payee);
    face->addWidget(payTo, 2, 0);
    face->addWidget(m_payee, 2, 1, 1, 3);
    m_total = new fuvCtlNumberBox(this);
    m_total->setObjectName(u"numTotal"_s);
    m_total->setDataFormat(u"0.00"_s);
    m_total->setMax(999999999.99);
    m_total->setMin(-999999999.99);
    face->addWidget(label(u"$"_s), 2, 4);
    face->addWidget(m_total, 2, 5);
    m_words = label(QString());
    m_words->setObjectName(u"lblWordDollars"_s);
    m_words->setFont(QFont(u"Lucida Console"_s));
    face->addWidget(m_words, 3, 0, 1, 5);
    face->addWidget(label(u"Dollars"_s), 3, 5);
    for (int index = 0; index < 5; ++index) {
        m_lines[index] = new QLineEdit(this);
        m_lines[index]->setObjectName(u"txtLine%1"_s.arg(index + 1));
        face->addWidget(m_lines[index], 4 + index, 1, 1, 2);
    }
    m_checkNumberLabel = label(u"No."_s);
    m_checkNumber = new QLineEdit(this);
    m_checkNumber->setObjectName(u"txtCheckNum"_s);
    m_toPrintFrame = label(u"To Print"_s);
    m_toPrintFrame->setObjectName(u"fmeToPrint"_s);
    m_toPrintFrame->setFrameShape(QFrame::Box);
    face->addWidget(m_checkNumberLabel, 4, 4);
    face->addWidget(m_checkNumber, 4, 5);
    face->addWidget(m_toPrintFrame, 4, 5);
    m_voidStamp = label(u"VOID"_s);
    m_voidStamp->setObjectName(u"qevctrlVoid1"_s);
    m_voidStamp->setStyleSheet(u"color: red; font-size: 28pt; font-weight: bold"_s);
    m_voidStamp->hide();
    face->addWidget(m_voidStamp, 5, 4, 2, 2);
    m_memo = new QLineEdit(this);
    m_memo->setObjectName(u"txtMemo"_s);
    face->addWidget(label(u"Memo"_s), 9, 0);
    face->addWidget(m_memo, 9, 1, 1, 3);
    m_toBePrinted = new QCheckBox(u"To Be Printed"_s, this);
    m_toBePrinted->setObjectName(u"chkToBePrinted"_s);
    m_toBePrinted->setChecked(true);
    m_noQB = new QCheckBox(u"Do not add to Quickbooks"_s, this);
    m_noQB->setObjectName(u"chkNoQB"_s);
    face->addWidget(m_toBePrinted, 9, 4);
    face->addWidget(m_noQB, 9, 5);
    outer->addLayout(face);
    m_grid = new qevCtrlCheckGrid(this);
    m_grid->setObjectName(u"grdCheck"_s);
    m_grid->setMinimumSize(760, 220);
    outer->addWidget(m_grid, 1);
    m_warning = label(QString());
    m_warning->setObjectName(u"lblWarning"_s);
    m_warning->setStyleSheet(u"color: red"_s);
    m_warning->setWordWrap(true);
    m_warning->hide();
    outer->addWidget(m_warning);

    connect(m_toBePrinted, &QCheckBox::toggled, this, [this](bool ticked) {
        m_toPrintFrame->setVisible(ticked);
        m_checkNumber->setVisible(!ticked && m_action != 1);
        if (ticked)
            m_checkNumber->clear();
    });
    connect(m_total, &fuvCtlNumberBox::Change, this, [this] {
        if (!m_total->hasFocus())
            return;
    });
    m_total->installEventFilter(this);
    m_total->textBox()->installEventFilter(this);
    connect(m_grid, &qevCtrlCheckGrid::TotalChanged, this, [this] {
        const double total = m_grid->checkTotal();
        m_total->setValue(total);
        if (total != 0)
            m_words->setText(wordsOf(total));
    });
    // A change of the account (or of its shown text) starts paging afresh;
    // Next marks the end only after it has shown the blank check.
    connect(m_account, &qevCtrlAcctListCombo::Change, this, [this] {
        m_atLastCheck = false;
        m_atFirstCheck = false;
    });
    m_checkNumber->setVisible(false);
}

void qevFrmTransaction::buildButtons()
{
    auto* rows = new QGridLayout;
    const QList<std::pair<QString, QString>> buttons{
        {u"cmdSaveNew"_s, u"&Save + New"_s},
        {u"cmdSaveClose"_s, u"S&ave + Close"_s},
        {u"cmdClear"_s, u"&Clear"_s},
        {u"cmdClearSplits"_s, u"Clear Sp&lits"_s},
        {u"cmdDelete"_s, u"&Delete"_s},
        {u"cmdVoid"_s, u"&Void"_s},
        {u"cmdPrevious"_s, u"<--  P&revious"_s},
        {u"cmdNext"_s, u"--> &Next"_s},
        {u"cmdFind"_s, u"&Find"_s},
        {u"cmdPending"_s, u"Pending"_s},
        {u"cmdPrint"_s, u"&Print"_s},
    };
    int placed = 0;
    for (const auto& [name, caption] : buttons) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        rows->addWidget(made, placed / 6, placed % 6);
        ++placed;
    }
    layout()->addItem(rows);
    connect(button(u"cmdSaveNew"_s), &QPushButton::clicked, this, &qevFrmTransaction::saveNew);
    connect(button(u"cmdSaveClose"_s), &QPushButton::clicked, this, &qevFrmTransaction::saveClose);
    connect(button(u"cmdClear"_s), &QPushButton::clicked, this, &qevFrmTransaction::clearClicked);
    connect(button(u"cmdClearSplits"_s), &QPushButton::clicked, this,
            &qevFrmTransaction::clearSplits);
    connect(button(u"cmdDelete"_s), &QPushButton::clicked, this, &qevFrmTransaction::deleteClicked);
    connect(button(u"cmdVoid"_s), &QPushButton::clicked, this, &qevFrmTransaction::voidClicked);
    connect(button(u"cmdNext"_s), &QPushButton::clicked, this, &qevFrmTransaction::nextClicked);
    connect(button(u"cmdPrevious"_s), &QPushButton::clicked, this,
            &qevFrmTransaction::previousClicked);
    connect(button(u"cmdPending"_s), &QPushButton::clicked, this,
            &qevFrmTransaction::pendingClicked);
    connect(button(u"cmdPrint"_s), &QPushButton::clicked, this, &qevFrmTransaction::printClicked);
    connect(button(u"cmdFind"_s), &QPushButton::clicked, this, &qevFrmTransaction::findClicked);
    button(u"cmdFind"_s)->setEnabled(false);
}

QPushButton* qevFrmTransaction::button(const QString& name) const
{
    return findChild<QPushButton*>(name);
}
