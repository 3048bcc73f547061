#include "deal/ui/qevFrmDriveOut.h"

#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "db/fuvModVersion.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "inventory/ui/WidgetNames.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qevFrmDriveOutParts {
constexpr double etagFee = 5.00;
} // namespace qevFrmDriveOutParts

qevFrmDriveOut::qevFrmDriveOut(std::shared_ptr<qevClsDeal> deal, qint32 user,
                               BillOfSaleOpener billOfSale, QWidget* parent)
    : QDialog(parent), m_deal(std::move(deal)), m_user(user), m_billOfSale(std::move(billOfSale))
{
    build();
    modMainForm::installBusyCloseGuard(this);
    if (fuvModVersion::isSpanish())
        SetSpanish();
    connect(m_deal.get(), &qevClsDeal::NumberChange, this, &qevFrmDriveOut::deal_NumberChange);
    deal_NumberChange();
}

qevFrmDriveOut::~qevFrmDriveOut() = default;

void qevFrmDriveOut::build()
{
    setObjectName(QStringLiteral("qevFrmDriveOut"));
    setWindowTitle(QStringLiteral("Drive Out"));
    setMinimumWidth(460);
    auto* grid = new QGridLayout(this);
    int row = 0;
    const auto amount = [&](const char* name, const char* label, const QString& caption,
                            double minimum, double maximum, bool typed) {
        auto* box = named(new fuvCtlNumberBox(this), name);
        box->setFixedHeight(24);
        box->setDataFormat(QStringLiteral("$#,##0.00"));
        box->setMin(minimum);
        box->setMax(maximum);
        box->setEnabled(typed);
        grid->addWidget(named(new QLabel(caption, this), label), row, 0);
        grid->addWidget(box, row++, 1);
        return box;
    };
    m_numCashOnDelivery = amount("numCashOnDelivery", "lblCOD", QStringLiteral(" Cash on Delivery"),
                                 -999999.99, 99999.99, true);
    m_numPrice =
        amount("numPrice", "lblPRIce", QStringLiteral(" Price"), -99999.99, 99999.99, false);
    m_numOptionalEquipandAccessories =
        amount("numOptionalEquipandAccessories", "lblOpt",
               QStringLiteral(" Optional Equip and Accessories"), 0, 99999.99, true);
    m_numTradeInAllowance = amount("numTradeInAllowance", "lblTradeIn",
                                   QStringLiteral(" Trade-In Allowance"), 0, 99999.99, true);
    m_numRecordingFee = amount("numRecordingFee", "lblRecordingFee",
                               QStringLiteral(" Recording Fee"), 0, 99999.99, true);
    m_numLicenseFee =
        amount("numLicenseFee", "lblLicenceFee", QStringLiteral(" License Fee"), 0, 99999.99, true);
    m_numTitleFee =
        amount("numTitleFee", "lblTitleFee", QStringLiteral(" Title Fee"), 0, 99999.99, true);
    m_numINVTax = amount("numINVTax", "lblInuTax", QStringLiteral(" INV Tax"), 0, 99999.99, false);
    m_numSalesTax =
        amount("numSalesTax", "lblSalesTax", QStringLiteral(" SalesTax"), 0, 99999.99, false);
    m_numDeposit =
        amount("numDeposit", "lblDeposit", QStringLiteral(" Pre-paid Deposit"), 0, 99999.99, false);
    m_chkEtagFee = named(new QCheckBox(QStringLiteral("Etag Fee"), this), "chkEtagFee");
    m_chkEtagFee->setChecked(true);
    m_numEtagFee = named(new fuvCtlNumberBox(this), "numEtagFee");
    m_numEtagFee->setFixedHeight(24);
    m_numEtagFee->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numEtagFee->setMax(99999.99);
    m_numEtagFee->setValue(qevFrmDriveOutParts::etagFee);
    m_numEtagFee->setEnabled(false);
    grid->addWidget(m_chkEtagFee, row, 0);
    grid->addWidget(m_numEtagFee, row++, 1);
    m_chkOutOfStateDeal =
        named(new QCheckBox(QStringLiteral("Out of State"), this), "chkOutOfStateDeal");
    grid->addWidget(m_chkOutOfStateDeal, row++, 1);
    m_fmeDealType = named(new QGroupBox(QStringLiteral("Deal Type"), this), "fmeDealType");
    m_optRetail = named(new QRadioButton(QStringLiteral("Retail"), m_fmeDealType), "optRetail");
    m_optRetail->setChecked(true);
    (new QVBoxLayout(m_fmeDealType))->addWidget(m_optRetail);
    grid->addWidget(m_fmeDealType, 0, 2, 3, 1);
    auto* buttons = new QHBoxLayout;
    m_cmdContinue = named(new QPushButton(QStringLiteral("Continue"), this), "cmdContinue");
    m_cmdContinue->setDefault(true);
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    buttons->addStretch();
    buttons->addWidget(m_cmdContinue);
    buttons->addWidget(m_cmdExit);
    grid->addLayout(buttons, row, 0, 1, 3);

    // Each typed amount goes into the deal, then the price is solved again.
    const auto solveAfter = [this](fuvCtlNumberBox* box, std::function<void(double)> store) {
        connect(box, &fuvCtlNumberBox::Change, this, [this, box, store] {
            store(box->value());
            solvePrice();
        });
    };
    qevClsItemizedCharges& itemized = m_deal->itemized();
    solveAfter(m_numCashOnDelivery, [this, &itemized](double) {
        itemized.setAmount(qevClsItemizedCharges::EtagFeeCode, m_numEtagFee->value());
    });
    solveAfter(m_numOptionalEquipandAccessories, [&itemized](double value) {
        itemized.setAmount(qevClsItemizedCharges::OptionalEquipmentCode, value);
    });
    solveAfter(m_numRecordingFee, [&itemized](double value) {
        itemized.setAmount(qevClsItemizedCharges::DocumentaryFeeCode, value);
    });
    solveAfter(m_numLicenseFee, [&itemized](double value) {
        itemized.setAmount(qevClsItemizedCharges::LicenseFeeCode, value);
    });
    solveAfter(m_numTitleFee, [&itemized](double value) {
        itemized.setAmount(qevClsItemizedCharges::TitleFeeCode, value);
    });
    connect(m_chkEtagFee, &QCheckBox::clicked, this, &qevFrmDriveOut::etagClicked);
    connect(m_chkOutOfStateDeal, &QCheckBox::clicked, this, &qevFrmDriveOut::outOfStateClicked);
    connect(m_cmdContinue, &QPushButton::clicked, this, &qevFrmDriveOut::continueClicked);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void qevFrmDriveOut::SetSpanish()
{
    setWindowTitle(QStringLiteral("Contado"));
    setLabelTexts(this, {{"lblCOD", u"Cantidad a pagar"},
                         {"lblOpt", u"Equipo y Accesorias Opcionales"},
                         {"lblTradeIn", u"Saldo por Intercambio"},
                         {"lblRecordingFee", u"Cuota por Archivo"},
                         {"lblLicenceFee", u"Cuota por Licencia"},
                         {"lblTitleFee", u"Cuota por Titulo"},
                         {"lblSalesTax", u"Impuesto de Venta"},
                         {"lblInuTax", u"Impuesto INV"},
                         {"lblDeposit", u"Deposito Pre Pagado"},
                         {"lblPRIce", u"Precio"}});
    m_fmeDealType->setTitle(QStringLiteral("Tipo de Trato."));
    m_optRetail->setText(QStringLiteral("Menudeo"));
    m_chkOutOfStateDeal->setText(QStringLiteral("Fuera de Estado"));
    m_cmdContinue->setText(QStringLiteral("Continuar"));
    m_cmdExit->setText(QStringLiteral("Cancelar"));
}

void qevFrmDriveOut::setSavedSalesTax(double rate, qint32 id)
{
    m_savedSalesTaxRate = rate;
    m_savedSalesTaxid = id;
}

void qevFrmDriveOut::solvePrice()
{
    m_deal->setPrice(m_deal->calculateBOSPrice(m_numCashOnDelivery->value()));
}

void qevFrmDriveOut::deal_NumberChange()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    // What the window writes itself is no typed change: the price is solved
    // only from what the user types.
    const auto show = [](fuvCtlNumberBox* box, double value) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    };
    const qevClsItemizedCharges& itemized = m_deal->itemized();
    show(m_numPrice, m_deal->Price());
    show(m_numINVTax, m_deal->calcInvTax());
    show(m_numSalesTax, m_deal->calcSalesTax());
    show(m_numRecordingFee, itemized.DocumentaryFee());
    show(m_numLicenseFee, itemized.LicenseFee());
    show(m_numTitleFee, itemized.TitleFee());
    show(m_numDeposit, m_deal->totalDeposits());
    modMainForm::endBusy(this);
}

void qevFrmDriveOut::etagClicked()
{
    const double fee = m_chkEtagFee->isChecked() ? qevFrmDriveOutParts::etagFee : 0;
    m_deal->itemized().setAmount(qevClsItemizedCharges::EtagFeeCode, fee);
    const QSignalBlocker quiet(m_numEtagFee);
    m_numEtagFee->setValue(fee);
}

void qevFrmDriveOut::outOfStateClicked()
{
    // Only the sales tax follows the box; the sale is marked out of state on
    // the bill of sale, which opens with the rate left here.
    if (m_chkOutOfStateDeal->isChecked()) {
        m_deal->setSalesTaxRate(0);
        m_deal->setSalestaxid(0);
    } else {
        m_deal->setSalesTaxRate(m_savedSalesTaxRate);
        m_deal->setSalestaxid(m_savedSalesTaxid);
    }
    deal_NumberChange();
}

void qevFrmDriveOut::continueClicked()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    hide();
    if (m_billOfSale)
        m_billOfSale(m_deal, m_optRetail->isChecked(), m_user);
    modMainForm::endBusy(this);
    accept();
}

void qevFrmDriveOut::done(int result)
{
    if (modMainForm::isBusy(this))
        return;
    QDialog::done(result);
}
