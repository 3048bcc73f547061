#include "deal/ui/qevFrmPayoff.h"

#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "db/fuvModVersion.h"
#include "deal/PayoffSource.h"
#include "inventory/ui/WidgetNames.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

qevFrmPayoff::qevFrmPayoff(PayoffSource& source, qint32 user, qint32 stockNumber, QWidget* parent)
    : QDialog(parent), m_source(source), m_user(user), m_stockNumber(stockNumber)
{
    build();
    modMainForm::installBusyCloseGuard(this);
    if (fuvModVersion::isSpanish())
        SetSpanish();
}

qevFrmPayoff::~qevFrmPayoff() = default;

void qevFrmPayoff::build()
{
    setObjectName(QStringLiteral("qevFrmPayoff"));
    setWindowTitle(QStringLiteral("Payoff"));
    auto* grid = new QGridLayout(this);
    m_dtpPayoffDate = named(new QDateEdit(QDate::currentDate(), this), "dtpPayoffDate");
    m_dtpPayoffDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_dtpPayoffDate->setCalendarPopup(true);
    m_txtDescription = named(new QLineEdit(this), "txtDescription");
    m_txtDescription->setReadOnly(true);
    m_chkSpecialCredit =
        named(new QCheckBox(QStringLiteral("Using Special Credit"), this), "chkSpecialCredit");
    const auto amountBox = [this](const char* name) {
        auto* box = named(new fuvCtlNumberBox(this), name);
        box->setFixedHeight(24);
        box->setDataFormat(QStringLiteral("$#,##0.00"));
        box->setMin(0);
        box->setMax(999999.99);
        box->setEnabled(false);
        return box;
    };
    m_numPayoff = amountBox("numPayoff");
    m_numSaved = amountBox("numSaved");
    grid->addWidget(named(new QLabel(QStringLiteral("Payoff Date"), this), "lblPayoffDate"), 0, 0);
    grid->addWidget(m_dtpPayoffDate, 0, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Description"), this), "lblDescription"), 1, 0);
    grid->addWidget(m_txtDescription, 1, 1);
    grid->addWidget(m_chkSpecialCredit, 2, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Payoff "), this), "lblPayoff"), 3, 0);
    grid->addWidget(m_numPayoff, 3, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("Savings"), this), "lblSaved"), 4, 0);
    grid->addWidget(m_numSaved, 4, 1);
    auto* buttons = new QHBoxLayout;
    m_cmdCalculate = named(new QPushButton(QStringLiteral("Calculate"), this), "cmdCalculate");
    m_cmdCalculate->setDefault(true);
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    buttons->addStretch();
    buttons->addWidget(m_cmdCalculate);
    buttons->addWidget(m_cmdExit);
    grid->addLayout(buttons, 5, 0, 1, 2);
    m_prgProgress = named(new QProgressBar(this), "prgProgress");
    m_prgProgress->setValue(0);
    m_prgProgress->setTextVisible(false);
    grid->addWidget(m_prgProgress, 6, 0, 1, 2);
    connect(m_cmdCalculate, &QPushButton::clicked, this, &qevFrmPayoff::calculate);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void qevFrmPayoff::SetSpanish()
{
    setWindowTitle(QStringLiteral("Saldo"));
    setLabelTexts(this, {{"lblPayoffDate", u"Fecha del Saldo"},
                         {"lblDescription", u"Descripcion"},
                         {"lblPayoff", u"   Saldo"},
                         {"lblSaved", u"    Ahorros"}});
    findChild<QLabel*>(QStringLiteral("lblPayoffDate"))->setAlignment(Qt::AlignRight);
    findChild<QLabel*>(QStringLiteral("lblDescription"))->setAlignment(Qt::AlignRight);
    m_chkSpecialCredit->setText(QStringLiteral(" Usar Credito Especial"));
    m_cmdCalculate->setText(QStringLiteral("Calcular"));
    m_cmdExit->setText(QStringLiteral("Salir"));
}

void qevFrmPayoff::setDescription(const QString& description)
{
    m_txtDescription->setText(description);
    // The box is as wide as the car's description (up to about half a
    // screen) and shows it from its start: a read-only box left with the
    // cursor at its end would show only the end of a longer one.
    QStyleOptionFrame frame;
    frame.initFrom(m_txtDescription);
    const int chrome = m_txtDescription->width() -
                       m_txtDescription->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, m_txtDescription)
                           .width();
    const int wanted = m_txtDescription->fontMetrics().horizontalAdvance(description) + chrome + 12;
    m_txtDescription->setMinimumWidth(qMin(qMax(m_txtDescription->minimumWidth(), wanted), 640));
    m_txtDescription->setCursorPosition(0);
}

bool qevFrmPayoff::releaseLock()
{
    qevClsErrorMsgs errors;
    if (!m_source.unlock(m_stockNumber, errors)) {
        MessageBox::error(errors.Display());
        return false;
    }
    m_tableLocked = false;
    return true;
}

void qevFrmPayoff::calculate()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    if (m_tableLocked && !releaseLock()) {
        modMainForm::endBusy(this);
        return;
    }
    m_tableLocked = false;
    qevClsErrorMsgs errors;
    PayoffSource::Owed owed;
    if (m_source.owed(m_stockNumber, m_dtpPayoffDate->date(), m_user, owed, errors)) {
        const double payoff = m_chkSpecialCredit->isChecked() ? owed.payoffWSC : owed.payoff;
        m_numPayoff->setValue(payoff);
        // The box shows no savings below 0: a payoff above the scheduled
        // balance saves nothing.
        m_numSaved->setValue(owed.intTaxCar - payoff);
        m_tableLocked = true;
        const bool spanish = fuvModVersion::isSpanish();
        MessageBox::success(spanish ? QStringLiteral("Rentabilidad calculada!")
                                    : QStringLiteral("Payoff calculated!"));
        m_cmdExit->setText(spanish ? QStringLiteral("Salir") : QStringLiteral("Exit"));
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    }
    modMainForm::endBusy(this);
}

void qevFrmPayoff::done(int result)
{
    if (modMainForm::isBusy(this))
        return;
    if (m_tableLocked) {
        modMainForm::beginBusy(this);
        // The window closes even when the rows could not be given back; the
        // user has been told.
        releaseLock();
        modMainForm::endBusy(this);
    }
    QDialog::done(result);
}
