#include "contract/ui/fuvFrmContractSummary.h"

#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractToDeal.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsSummaryText.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "db/Module1.h"
#include "db/fuvModVersion.h"
#include "deal/qevClsDeal.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel* contractSummaryHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    label->setPalette(palette);
    return label;
}

QString contractSummaryVehicleLine(const fuvClsVehicle& vehicle)
{
    return QLatin1Char(' ') + QString::number(vehicle.Year()) + QLatin1Char(' ') +
           vehicle.Make()->value().toString() + QLatin1Char(' ') +
           vehicle.Model()->value().toString();
}

} // namespace

fuvFrmContractSummary::fuvFrmContractSummary(QWidget* parent)
    : fuvFrmWizardPageWindow<fuvClsContractSummaryPage>(parent)
{
    setWindowTitle(QStringLiteral("Contract Summary"));
    auto* layout = new QVBoxLayout(this);
    auto* instructions =
        new QLabel(QStringLiteral("Review the contract summary, then click Submit to keep these "
                                  "values, or Edit to make changes."),
                   this);
    instructions->setObjectName(QStringLiteral("lblInstructions"));
    layout->addWidget(instructions);

    auto* figures = new QGridLayout;
    const QStringList headings{QStringLiteral(" APR"), QStringLiteral(" Finance Charge"),
                               QStringLiteral(" Amount Financed"),
                               QStringLiteral(" Total Of Payments"),
                               QStringLiteral(" Total Sale Price")};
    QLabel** values[] = {&numContractApr, &numFinanceCharge, &numAmountFinanced,
                         &numTotalOfPayments, &numTotalSalePrice};
    const char* names[] = {"numContractApr", "numFinanceCharge", "numAmountFinanced",
                           "numTotalOfPayments", "numTotalSalePrice"};
    for (int c = 0; c < 5; ++c) {
        figures->addWidget(contractSummaryHeading(headings.at(c), this), 0, c);
        *values[c] = valueLabel(QString::fromLatin1(names[c]));
        (*values[c])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures->addWidget(*values[c], 1, c);
    }
    layout->addLayout(figures);

    auto* block = new QGridLayout;
    int row = 0;
    block->addWidget(contractSummaryHeading(QStringLiteral(" Downpayments"), this), row, 0, 1, 3);
    lblPaymentPeriod = contractSummaryHeading(QString(), this);
    lblPaymentPeriod->setObjectName(QStringLiteral("lblPaymentPeriod"));
    lblPaymentPeriod->setTextFormat(Qt::PlainText);
    block->addWidget(lblPaymentPeriod, row++, 3, 1, 2);
    lblContractDate = valueLabel(QStringLiteral("lblContractDate"));
    numCashDownpayment = valueLabel(QStringLiteral("numCashDownpayment"));
    numCashDownpayment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPayment1Date = valueLabel(QStringLiteral("lblPayment1Date"));
    block->addWidget(new QLabel(QStringLiteral(" Cash Downpayment"), this), row, 0);
    block->addWidget(lblContractDate, row, 1);
    block->addWidget(numCashDownpayment, row, 2);
    block->addWidget(new QLabel(QStringLiteral(" First Payment"), this), row, 3);
    block->addWidget(lblPayment1Date, row++, 4);
    lblDeferredDate = valueLabel(QStringLiteral("lblDeferredDate"));
    numDeferredDownpayment = valueLabel(QStringLiteral("numDeferredDownpayment"));
    numDeferredDownpayment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPaymentNDate = valueLabel(QStringLiteral("lblPaymentNDate"));
    block->addWidget(new QLabel(QStringLiteral(" Deferred Downpayment"), this), row, 0);
    block->addWidget(lblDeferredDate, row, 1);
    block->addWidget(numDeferredDownpayment, row, 2);
    block->addWidget(new QLabel(QStringLiteral(" Last Payment"), this), row, 3);
    block->addWidget(lblPaymentNDate, row++, 4);

    block->addWidget(contractSummaryHeading(QStringLiteral(" Customer"), this), row, 0, 1, 3);
    block->addWidget(contractSummaryHeading(QStringLiteral(" Seller"), this), row++, 3, 1, 2);
    lblBuyerName = valueLabel(QStringLiteral("lblBuyerName"));
    lblBuyerStreet = valueLabel(QStringLiteral("lblBuyerStreet"));
    lblBuyerCityState = valueLabel(QStringLiteral("lblBuyerCityState"));
    QLineEdit** sellerBoxes[] = {&lblSellerName, &lblSellerStreet, &lblSellerCityState};
    const char* sellerNames[] = {"lblSellerName", "lblSellerStreet", "lblSellerCityState"};
    QLabel* buyerLines[] = {lblBuyerName, lblBuyerStreet, lblBuyerCityState};
    for (int i = 0; i < 3; ++i) {
        *sellerBoxes[i] = new QLineEdit(this);
        (*sellerBoxes[i])->setObjectName(QString::fromLatin1(sellerNames[i]));
        (*sellerBoxes[i])->setFrame(false);
        QLineEdit* box = *sellerBoxes[i];
        connect(box, &QLineEdit::textEdited, this, [this, box] { sellerEdited(box); });
        // Rebuilt when the box is left (eventFilter); Return alone leaves the
        // typing as it is.
        box->installEventFilter(this);
        block->addWidget(buyerLines[i], row, 0, 1, 3);
        block->addWidget(box, row++, 3, 1, 2);
    }

    const auto vehicleRows = [&](const QString& heading, const QString& last, QLabel*& info,
                                 QLabel*& vin, QLabel*& plates, QLabel*& amount,
                                 const QString& prefix, const QString& amountName) {
        block->addWidget(contractSummaryHeading(heading, this), row, 0, 1, 2);
        block->addWidget(contractSummaryHeading(QStringLiteral("VIN"), this), row, 2);
        block->addWidget(contractSummaryHeading(QStringLiteral("Plates"), this), row, 3);
        block->addWidget(contractSummaryHeading(last, this), row++, 4);
        info = valueLabel(QStringLiteral("lbl") + prefix + QStringLiteral("Info"));
        vin = valueLabel(QStringLiteral("lbl") + prefix + QStringLiteral("VinInfo"));
        plates = valueLabel(QStringLiteral("lbl") + prefix + QStringLiteral("PlatesInfo"));
        amount = valueLabel(amountName);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        block->addWidget(info, row, 0, 1, 2);
        block->addWidget(vin, row, 2);
        block->addWidget(plates, row, 3);
        block->addWidget(amount, row++, 4);
    };
    vehicleRows(QStringLiteral(" Vehicle"), QStringLiteral("Cash Price"), lblVehicleInfo,
                lblVehicleVinInfo, lblVehiclePlatesInfo, numCashPrice, QStringLiteral("Vehicle"),
                QStringLiteral("numCashPrice"));
    vehicleRows(QStringLiteral(" Trade-In"), QStringLiteral("Net Credit"), lblTradeInInfo,
                lblTradeInVinInfo, lblTradeInPlatesInfo, numNetTradeInCredit,
                QStringLiteral("TradeIn"), QStringLiteral("numNetTradeInCredit"));
    layout->addLayout(block);
    layout->addStretch(1);

    auto* navigation = new QHBoxLayout;
    cmdReprintReciept = new QPushButton(QStringLiteral("Print Reciept"), this);
    cmdReprintReciept->setObjectName(QStringLiteral("cmdReprintReciept"));
    cmdRemoveContract = new QPushButton(QStringLiteral("&Remove Contract"), this);
    cmdRemoveContract->setObjectName(QStringLiteral("cmdRemoveContract"));
    cmdPrintSample = new QPushButton(QStringLiteral("&Print Sample"), this);
    cmdPrintSample->setObjectName(QStringLiteral("cmdPrintSample"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdNext = new QPushButton(QStringLiteral("&Submit"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdBack = new QPushButton(QStringLiteral("< &Back "), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    for (QPushButton* button : {cmdReprintReciept, cmdRemoveContract, cmdPrintSample})
        navigation->addWidget(button);
    navigation->addStretch(1);
    for (QPushButton* button : {cmdBack, cmdNext, cmdClose})
        navigation->addWidget(button);
    layout->addLayout(navigation);
    setBackButton(cmdBack);
    setSubmitted(false);
    resize(760, 560);

    connect(cmdBack, &QPushButton::clicked, this, [this] {
        cmdNext->setFocus();
        withNavigationLocked([](fuvClsContractWizDb& wizard) { wizard.ShowPrev(); });
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        withNavigationLocked([](fuvClsContractWizDb& wizard) { wizard.ShowNext(); });
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        cmdNext->setFocus();
        if (auto* wizard = contractWizard())
            wizard->Finish();
    });
    connect(cmdPrintSample, &QPushButton::clicked, this, [this] {
        if (auto* wizard = contractWizard())
            wizard->PrintSample();
    });
    connect(cmdReprintReciept, &QPushButton::clicked, this, [this] { reprintReciept(); });
    connect(cmdRemoveContract, &QPushButton::clicked, this, [this] {
        if (auto* wizard = contractWizard())
            wizard->setReadOnly(false);
    });
    if (fuvModVersion::isSpanish())
        setSpanish();
    setContract(QSharedPointer<fuvClsContract>::create());
}

void fuvFrmContractSummary::withNavigationLocked(
    const std::function<void(fuvClsContractWizDb&)>& move)
{
    auto* wizard = contractWizard();
    if (wizard == nullptr)
        return;
    const QList<QPushButton*> navigation{cmdReprintReciept, cmdRemoveContract, cmdPrintSample,
                                         cmdClose,          cmdNext,           cmdBack};
    QList<bool> enabled;
    for (QPushButton* button : navigation) {
        enabled << button->isEnabled();
        button->setEnabled(false);
    }
    // The controller may close the page while it moves on.
    const QPointer<fuvFrmContractSummary> self(this);
    move(*wizard);
    if (!self)
        return;
    for (int index = 0; index < navigation.size(); ++index)
        navigation.at(index)->setEnabled(enabled.at(index));
}

QSharedPointer<fuvClsCompany> fuvFrmContractSummary::Seller() const
{
    return contract() ? contract()->Seller() : nullptr;
}

QSharedPointer<fuvClsPerson> fuvFrmContractSummary::Buyer1() const
{
    return contract() ? contract()->Buyer1() : nullptr;
}

QSharedPointer<fuvClsPerson> fuvFrmContractSummary::Buyer2() const
{
    return contract() ? contract()->Buyer2() : nullptr;
}

QSharedPointer<fuvClsVehicle> fuvFrmContractSummary::vehicle() const
{
    return contract() ? contract()->vehicle() : nullptr;
}

QSharedPointer<fuvClsTradeIn> fuvFrmContractSummary::TradeIn() const
{
    return contract() ? contract()->TradeInList()->First() : nullptr;
}

QSharedPointer<fuvClsAmountFinanced> fuvFrmContractSummary::AmountFinanced() const
{
    return contract() ? contract()->AmountFinanced() : nullptr;
}

QSharedPointer<fuvClsPaymentSchedule> fuvFrmContractSummary::PaymentSchedule() const
{
    return contract() ? contract()->PaymentSchedule() : nullptr;
}

void fuvFrmContractSummary::reprintReciept() const
{
    if (!contract())
        return;
    // The receipt last saved for the contract's stock number, shown again
    // through the deal the contract was stored as.
    qevClsDeal deal;
    if (m_dealMaker && contractWizard())
        m_dealMaker(deal, *contractWizard());
    else
        fuvClsContractToDeal::fill(deal, *contract(), Module1::getCurrentLocationId());
    deal.printReciptFromFile();
}

void fuvFrmContractSummary::setSpanish()
{
    fuvModWizardPageLook::setSpanishCaptions(
        this,
        {{QStringLiteral("Review the contract summary, then click Submit to keep these values, or "
                         "Edit to make changes."),
          QStringLiteral("Revise el contrato y oprima Aceptar, para guardar la informacion o "
                         "Editar, para hacer cambios")},
         {QStringLiteral(" Finance Charge"), QStringLiteral("Cargo de Financiandendo")},
         {QStringLiteral(" Amount Financed"), QStringLiteral("Cantidad Financiada")},
         {QStringLiteral(" Total Of Payments"), QStringLiteral("Total de Pagos")},
         {QStringLiteral(" Total Sale Price"), QStringLiteral("Precio Total de Venta")},
         {QStringLiteral(" Downpayments"), QStringLiteral("Enganches")},
         {QStringLiteral(" Cash Downpayment"), QStringLiteral("Enganche")},
         {QStringLiteral(" Deferred Downpayment"), QStringLiteral("Enganche Diferido")},
         {QStringLiteral(" First Payment"), QStringLiteral("Primer Pago")},
         {QStringLiteral(" Last Payment"), QStringLiteral("Ultimo Pago")},
         {QStringLiteral(" Vehicle"), QStringLiteral("Vehiculo")},
         {QStringLiteral("Plates"), QStringLiteral("Placas")},
         {QStringLiteral("Cash Price"), QStringLiteral("Precio de Contado")},
         {QStringLiteral(" Trade-In"), QStringLiteral("Intercambio")},
         {QStringLiteral("Net Credit"), QStringLiteral("Credito Neto")},
         {QStringLiteral("&Print Sample"), QStringLiteral("Imprimir Muestra")},
         {QStringLiteral("< &Back "), QStringLiteral("Regresar")},
         {QStringLiteral("&Submit"), QStringLiteral("Aceptar")},
         {QStringLiteral("&Close"), QStringLiteral("Cerrar")},
         {QStringLiteral(" Customer"), QStringLiteral("Cliente")},
         {QStringLiteral(" Seller"), QStringLiteral("Vendedor")}});
}

fuvFrmContractSummary::~fuvFrmContractSummary()
{
    disconnect(m_changeConnection);
}

QLabel* fuvFrmContractSummary::valueLabel(const QString& name)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    // Values stand on the window colour, apart from the page behind them.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    label->setPalette(palette);
    return label;
}

void fuvFrmContractSummary::setSubmitted(bool submitted)
{
    cmdRemoveContract->setVisible(submitted);
    cmdReprintReciept->setVisible(submitted);
    cmdNext->setText(submitted ? QStringLiteral("&Next >") : QStringLiteral("&Submit"));
    QFont font = cmdNext->font();
    font.setBold(!submitted);
    cmdNext->setFont(font);
}

void fuvFrmContractSummary::contractChanged()
{
    disconnect(m_changeConnection);
    m_watched = contract();
    if (!m_watched)
        return;
    m_changeConnection =
        connect(m_watched.data(), &fuvClsContract::Change, this, [this] { rebuild(); });
    rebuild();
}

void fuvFrmContractSummary::rebuild()
{
    const auto c = contract();
    if (m_ownEdit || !c)
        return;
    const QDate today = QDate::currentDate();
    const auto schedule = c->PaymentSchedule();
    const auto af = c->AmountFinanced();
    const int count = schedule->NumberOfPayments();
    lblPaymentPeriod->setText(
        fuvClsSummaryText::paymentsLine(count, schedule->PaymentPeriod(), c->ContractPayment()));
    lblPaymentNDate->setText(
        fuvClsSummaryText::dateText(schedule->paymentDate(count), today, true));
    // Labels show plain text, so the doubled ampersand reads as one.
    lblBuyerName->setText(fuvClsSummaryText::buyerName(*c->Buyer1(), *c->Buyer2())
                              .replace(QStringLiteral("&&"), QStringLiteral("&")));
    const auto buyerAddress = c->Buyer1()->address();
    lblBuyerStreet->setText(
        buyerAddress->Street().isEmpty() ? QString() : QLatin1Char(' ') + buyerAddress->Street());
    lblBuyerCityState->setText(fuvClsSummaryText::cityLine(
        buyerAddress->City(), buyerAddress->State(), buyerAddress->ZipCode()));
    const auto seller = c->Seller();
    const auto sellerAddress = seller->address();
    lblSellerName->setText(QLatin1Char(' ') + seller->Name());
    lblSellerStreet->setText(
        sellerAddress->Street().isEmpty() ? QString() : QLatin1Char(' ') + sellerAddress->Street());
    lblSellerCityState->setText(fuvClsSummaryText::cityLine(
        sellerAddress->City(), sellerAddress->State(), sellerAddress->ZipCode()));
    // What a seller box shows is what the seller holds: each box is read back
    // as if typed, which trims the name and the street.
    for (QLineEdit* box : {lblSellerName, lblSellerStreet, lblSellerCityState})
        sellerEdited(box);
    const auto vehicle = c->vehicle();
    lblVehicleInfo->setText(contractSummaryVehicleLine(*vehicle));
    lblVehicleVinInfo->setText(vehicle->Vin());
    lblVehiclePlatesInfo->setText(vehicle->Plates());
    numCashPrice->setText(fuvClsSummaryText::boxMoney(af->CashPrice()));
    const auto first = c->TradeInList()->First();
    if (af->TradeInCredit() != 0 && first) {
        lblTradeInInfo->setText(contractSummaryVehicleLine(*first->vehicle()));
        lblTradeInVinInfo->setText(first->vehicle()->Vin());
        lblTradeInPlatesInfo->setText(first->vehicle()->Plates());
    } else {
        lblTradeInInfo->setText(QStringLiteral(" N/A"));
        lblTradeInVinInfo->clear();
        lblTradeInPlatesInfo->clear();
    }
    // The box holds 0 to 100 (0% to 10000%); a rate outside shows at the
    // nearer bound.
    const double apr = std::clamp(c->ContractApr(), 0.0, 100.0);
    numContractApr->setText(QString::number(apr * 100, 'f', 2) + QLatin1Char('%'));
    numFinanceCharge->setText(fuvClsSummaryText::boxMoney(c->FinanceCharge()));
    numAmountFinanced->setText(fuvClsSummaryText::boxMoney(af->AmountFinanced()));
    numTotalOfPayments->setText(fuvClsSummaryText::boxMoney(c->TotalOfPayments()));
    numTotalSalePrice->setText(fuvClsSummaryText::boxMoney(c->TotalSalePrice()));
    lblContractDate->setText(fuvClsSummaryText::dateText(schedule->ContractDate(), today));
    numCashDownpayment->setText(fuvClsSummaryText::boxMoney(af->CashDownpayment()));
    lblDeferredDate->setText(fuvClsSummaryText::dateText(schedule->DeferredDate(), today));
    numDeferredDownpayment->setText(
        fuvClsSummaryText::boxMoney(af->DeferredDownpayment()->DeferredDownpayment()));
    lblPayment1Date->setText(fuvClsSummaryText::dateText(schedule->Payment1Date(), today, true));
    // The amount boxes hold 0 to 999,999: a negative net trade-in shows $0.00.
    numNetTradeInCredit->setText(fuvClsSummaryText::boxMoney(af->NetTradeInCredit()));
}

void fuvFrmContractSummary::sellerEdited(QLineEdit* box)
{
    const auto c = contract();
    if (!c)
        return;
    m_ownEdit = true;
    const auto seller = c->Seller();
    if (box == lblSellerName) {
        seller->setName(box->text().trimmed());
    } else if (box == lblSellerStreet) {
        seller->address()->setStreet(box->text().trimmed());
    } else {
        const auto line = fuvClsSummaryText::readCityLine(box->text());
        if (line.city)
            seller->address()->setCity(*line.city);
        if (line.state)
            seller->address()->setState(*line.state);
        if (line.zipCode)
            seller->address()->setZipCode(*line.zipCode);
    }
    m_ownEdit = false;
}

bool fuvFrmContractSummary::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a box for another control of the page, not for another window.
    if (event->type() == QEvent::FocusOut &&
        (watched == lblSellerName || watched == lblSellerStreet || watched == lblSellerCityState)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            rebuild();
    }
    return fuvFrmWizardPageWindow<fuvClsContractSummaryPage>::eventFilter(watched, event);
}

void fuvFrmContractSummary::closeRequested(bool* cancel)
{
    if (auto* wizard = contractWizard())
        wizard->Finish(cancel);
}
