#include "accounting/ui/qevFrmAccounting.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/ui/modMainForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qevFrmAccountingTexts {
struct Caption {
    const char16_t* control;
    const char16_t* english;
    const char16_t* spanish; // the English caption where none is given
};
constexpr Caption captions[] = {
    {u"cmdMiscBankDeposit", u"Misc Bank Deposit", u"Deposito Bancarios Varios"},
    {u"cmdCreditCard", u"Credit Card Transaction", u"Transaccion con Tarjetas de Crédito"},
    {u"cmdJournalEntry", u"Make Journal Entry", u"Hacer Entrado Diaria"},
    {u"cmdSynchronizePerson", u"Synchronize Customers/Vendors", u"Synchronize Customers/Vendors"},
    {u"cmdSynchronizeAccounts", u"Synchronize Accounts", u"Synchronize Accounts"},
    {u"cmdEdit(1)", u"Edit Fund Transfer", u"Edit Fund Transfer"},
    {u"cmdEdit(2)", u"Edit Fee", u"Editar Cuota"},
    {u"cmdEdit(3)", u"Edit Investment", u"Editar Inversión"},
    {u"cmdTransferFunds", u"Transfer Funds", u"Transfer Funds"},
    {u"cmdAddFee", u"Add Fee", u"Agregar Cuotas"},
    {u"cmdAddInvestment", u"Add Investment", u"Agregar Inversión"},
    {u"cmdMakePayment", u"Write Checks", u"Escribir Cheques"},
    {u"cmdDepositMoney", u"Bank Deposits", u"Depositos Bancarios"},
    {u"cmdEditAccounts", u"Accounts", u"Cuentas"},
};
} // namespace qevFrmAccountingTexts

QStringList qevFrmAccounting::buttonNames()
{
    QStringList names;
    for (const auto& caption : qevFrmAccountingTexts::captions)
        names.append(QString::fromUtf16(caption.control));
    return names;
}

bool qevFrmAccounting::marksBusy(const QString& button)
{
    return button == u"cmdMiscBankDeposit" || button == u"cmdCreditCard" ||
           button == u"cmdMakePayment";
}

qevFrmAccounting::qevFrmAccounting(Openers openers, QWidget* parent)
    : QDialog(parent), m_openers(std::move(openers))
{
    setObjectName(u"qevFrmAccounting"_s);
    const bool spanish = LanguageSwitch::isSpanish();
    setWindowTitle(spanish ? u"Contabilidad"_s : u"Accounting"_s);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* quickBooks = new QGroupBox(u"Quickbooks"_s, this);
    quickBooks->setObjectName(u"fmeQuickBooks"_s);
    auto* quickBooksLayout = new QVBoxLayout(quickBooks);
    int placed = 0;
    for (const auto& caption : qevFrmAccountingTexts::captions) {
        const QString name = QString::fromUtf16(caption.control);
        auto* button =
            new QPushButton(QString::fromUtf16(spanish ? caption.spanish : caption.english), this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setMinimumSize(220, 36);
        const bool available = m_openers.contains(name);
        button->setEnabled(available);
        button->setToolTip(available ? QString() : qevFrmMainForm::notAvailableYet());
        connect(button, &QPushButton::clicked, this, [this, name] { open(name); });
        m_buttons.insert(name, button);
        if (name.startsWith(u"cmdSynchronize")) {
            quickBooksLayout->addWidget(button);
        } else {
            grid->addWidget(button, placed / 2, placed % 2);
            ++placed;
        }
    }
    outer->addLayout(grid);
    outer->addWidget(quickBooks);
    modMainForm::endBusy(this);
}

void qevFrmAccounting::open(const QString& name)
{
    const auto opener = m_openers.constFind(name);
    if (opener == m_openers.constEnd() || modMainForm::isBusy(this))
        return;
    const bool busy = marksBusy(name);
    if (busy)
        modMainForm::beginBusy(this);
    (*opener)(this);
    if (busy)
        modMainForm::endBusy(this);
}
