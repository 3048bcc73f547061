#include "contract/ui/fuvFrmDeferredOptions.h"

#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsDeferredItemNames.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "controls/fuvCtlNumberBox.h"
#include "db/fuvModVersion.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fuvFrmDeferredOptionsParts {

// The list rows and the amount boxes beside them share one height, so each
// box stands beside its row.
constexpr int rowHeight = 22;

using AF = fuvClsAmountFinanced;
double (AF::*const amounts[])() const = {&AF::SalesTaxOnCashDownpayment,
                                         &AF::SalesTaxAfterCashDownpayment,
                                         &AF::DealersInventoryTax,
                                         &AF::StateInspection,
                                         &AF::DocumentaryFee,
                                         &AF::DeputyServiceFee,
                                         &AF::TitleFee,
                                         &AF::LicenseFee,
                                         &AF::VehicleInsurance,
                                         &AF::CreditInsurance,
                                         &AF::UnemploymentInsurance,
                                         &AF::GapInsurance,
                                         &AF::TheftProtectionPlan,
                                         &AF::ServiceWarranteeContract};

const char* const amountNames[] = {"numSalesTaxOnCashDownpayment",
                                   "numSalesTaxAfterCashDownpayment",
                                   "numDealersInventoryTax",
                                   "numStateInspection",
                                   "numDocumentaryFee",
                                   "numDeputyServiceFee",
                                   "numTitleFee",
                                   "numLicenseFee",
                                   "numVehicleInsurance",
                                   "numCreditInsurance",
                                   "numUnemploymentInsurance",
                                   "numGapInsurance",
                                   "numTheftProtectionPlan",
                                   "numServiceWarranteeContract"};

fuvCtlNumberBox* amountBox(QWidget* parent, const QString& name)
{
    auto* box =
        fuvModWizardPageLook::numberBox(parent, name, QStringLiteral("#,##0.00"), 0, 999999);
    box->setFixedHeight(rowHeight);
    return box;
}

void paintBox(fuvCtlNumberBox* box, QPalette::ColorRole back, QPalette::ColorRole text)
{
    QPalette colours = box->textBox()->palette();
    const QPalette system = box->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, system.color(QPalette::Active, back));
        colours.setColor(group, QPalette::Text, system.color(QPalette::Active, text));
    }
    box->textBox()->setPalette(colours);
}

} // namespace fuvFrmDeferredOptionsParts

using namespace fuvFrmDeferredOptionsParts;

fuvFrmDeferredOptions::fuvFrmDeferredOptions(QWidget* page) : QFrame(page, Qt::Popup)
{
    setObjectName(QStringLiteral("fuvFrmDeferredOptions"));
    setWindowTitle(QStringLiteral("Deferred Downpayment"));
    setFrameShape(QFrame::Box);
    build();
    setContract(QSharedPointer<fuvClsContract>::create());
}

fuvFrmDeferredOptions::~fuvFrmDeferredOptions()
{
    disconnect(m_changeConnection);
}

void fuvFrmDeferredOptions::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* fraDeferredDownpayment = new QWidget(this);
    fraDeferredDownpayment->setObjectName(QStringLiteral("fraDeferredDownpayment"));
    auto* top = new QHBoxLayout(fraDeferredDownpayment);
    top->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral(" Deferred Downpayment"), fraDeferredDownpayment);
    label->setObjectName(QStringLiteral("lblDeferredDownpayment"));
    numDeferredDownpayment =
        amountBox(fraDeferredDownpayment, QStringLiteral("numDeferredDownpayment"));
    numDeferredDownpayment->setEnabled(false);
    cmdDeferredOptions = new QPushButton(QStringLiteral("&Options   "), fraDeferredDownpayment);
    cmdDeferredOptions->setObjectName(QStringLiteral("cmdDeferredOptions"));
    picUpArrow = new QToolButton(fraDeferredDownpayment);
    picUpArrow->setObjectName(QStringLiteral("picUpArrow"));
    picUpArrow->setArrowType(Qt::DownArrow);
    picUpArrow->setAutoRaise(true);
    picUpArrow->setFocusPolicy(Qt::NoFocus);
    top->addWidget(label);
    top->addWidget(numDeferredDownpayment);
    top->addWidget(cmdDeferredOptions);
    top->addWidget(picUpArrow);
    layout->addWidget(fraDeferredDownpayment);

    fraDeferredOptions = new QFrame(this);
    fraDeferredOptions->setObjectName(QStringLiteral("fraDeferredOptions"));
    auto* options = new QGridLayout(fraDeferredOptions);
    lstDeferredDownpayment = new QListWidget(fraDeferredOptions);
    lstDeferredDownpayment->setObjectName(QStringLiteral("lstDeferredDownpayment"));
    lstDeferredDownpayment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstDeferredDownpayment->setSpacing(0);
    lstDeferredDownpayment->installEventFilter(this);
    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(0);
    boxes->setContentsMargins(0, lstDeferredDownpayment->frameWidth(), 0, 0);
    const QStringList rows = fuvClsDeferredItemNames::shown();
    for (int row = 0; row < rows.size(); ++row) {
        auto* line = new QListWidgetItem(rows.at(row), lstDeferredDownpayment);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(Qt::Unchecked);
        line->setSizeHint(QSize(240, rowHeight));
        auto* amount = amountBox(fraDeferredOptions, QString::fromLatin1(amountNames[row]));
        amount->setBorderStyle(0);
        amount->setFocusPolicy(Qt::NoFocus);
        amount->textBox()->setReadOnly(true);
        amount->textBox()->setFocusPolicy(Qt::NoFocus);
        m_amounts << amount;
        boxes->addWidget(amount);
    }
    boxes->addStretch();
    lstDeferredDownpayment->setFixedHeight(rowHeight * int(rows.size()) +
                                           2 * lstDeferredDownpayment->frameWidth());
    options->addWidget(lstDeferredDownpayment, 0, 0);
    options->addLayout(boxes, 0, 1);
    auto* otherLabel = new QLabel(QStringLiteral(" Other Deferred"), fraDeferredOptions);
    otherLabel->setObjectName(QStringLiteral("lblOtherDeferred"));
    numOtherDeferred = amountBox(fraDeferredOptions, QStringLiteral("numOtherDeferred"));
    options->addWidget(otherLabel, 1, 0, Qt::AlignRight);
    options->addWidget(numOtherDeferred, 1, 1);
    layout->addWidget(fraDeferredOptions);

    connect(lstDeferredDownpayment, &QListWidget::itemChanged, this, [this](QListWidgetItem* line) {
        rowChecked(lstDeferredDownpayment->row(line), line->checkState() == Qt::Checked);
    });
    connect(lstDeferredDownpayment, &QListWidget::currentRowChanged, this,
            [this] { showRowHighlight(); });
    connect(numOtherDeferred, &fuvCtlNumberBox::Change, this, [this] {
        if (!m_refreshing && m_contract)
            DeferredDownpayment().setOtherDeferred(numOtherDeferred->value());
    });
    connect(cmdDeferredOptions, &QPushButton::clicked, this, &QWidget::hide);
    connect(picUpArrow, &QToolButton::clicked, this, &QWidget::hide);
    cmdDeferredOptions->installEventFilter(this);
}

void fuvFrmDeferredOptions::setContract(QSharedPointer<fuvClsContract> contract)
{
    disconnect(m_changeConnection);
    m_contract = std::move(contract);
    if (!m_contract)
        return;
    m_changeConnection =
        connect(m_contract.data(), &fuvClsContract::Change, this, [this] { m_Contract_Change(); });
    m_Contract_Change();
}

fuvClsAmountFinanced& fuvFrmDeferredOptions::AmountFinanced() const
{
    return *m_contract->AmountFinanced();
}

fuvClsDeferredDownpayment& fuvFrmDeferredOptions::DeferredDownpayment() const
{
    return *AmountFinanced().DeferredDownpayment();
}

void fuvFrmDeferredOptions::m_Contract_Change()
{
    if (!m_contract)
        return;
    const fuvClsDeferredDownpayment& deferred = DeferredDownpayment();
    numDeferredDownpayment->setValue(deferred.DeferredDownpayment());
    for (int row = 0; row < m_amounts.size(); ++row)
        m_amounts.at(row)->setValue((AmountFinanced().*amounts[row])());
    m_refreshing = true;
    numOtherDeferred->setValue(deferred.otherDeferred());
    for (int row = 0; row < lstDeferredDownpayment->count(); ++row)
        lstDeferredDownpayment->item(row)->setCheckState(
            deferred.isDeferred(fuvClsDeferredDownpayment::Item(row)) ? Qt::Checked
                                                                      : Qt::Unchecked);
    m_refreshing = false;
}

void fuvFrmDeferredOptions::rowChecked(int row, bool checked)
{
    if (m_refreshing || !m_contract)
        return;
    showRowHighlight();
    if (row < 0 || m_readOnly)
        return;
    DeferredDownpayment().setDeferred(fuvClsDeferredDownpayment::Item(row), checked);
}

void fuvFrmDeferredOptions::showRowHighlight()
{
    if (lstDeferredDownpayment->currentRow() == 0)
        highlightBox(m_amounts.first());
    else
        unhighlightBox(m_amounts.first());
}

void fuvFrmDeferredOptions::highlightBox(fuvCtlNumberBox* box)
{
    paintBox(box, QPalette::Highlight, QPalette::HighlightedText);
}

void fuvFrmDeferredOptions::unhighlightBox(fuvCtlNumberBox* box)
{
    paintBox(box, QPalette::Base, QPalette::Text);
}

void fuvFrmDeferredOptions::clearCurrentRow()
{
    lstDeferredDownpayment->setCurrentRow(-1);
}

void fuvFrmDeferredOptions::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    fraDeferredOptions->setEnabled(!readOnly);
    for (QWidget* entry : {static_cast<QWidget*>(lstDeferredDownpayment),
                           static_cast<QWidget*>(numOtherDeferred->textBox())}) {
        QPalette colours = entry->palette();
        colours.setColor(QPalette::Base,
                         palette().color(readOnly ? QPalette::Button : QPalette::Base));
        entry->setPalette(colours);
    }
}

void fuvFrmDeferredOptions::dropDownAt(const QPoint& topLeftOnPage)
{
    auto* page = parentWidget();
    move(page ? page->mapToGlobal(topLeftOnPage) : topLeftOnPage);
    adjustSize();
    show();
    raise();
    activateWindow();
}

void fuvFrmDeferredOptions::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (fuvModVersion::isSpanish())
        SetSpanish();
    clearCurrentRow();
    if (!m_readOnly)
        lstDeferredDownpayment->setFocus();
}

bool fuvFrmDeferredOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstDeferredDownpayment) {
        if (event->type() == QEvent::FocusIn && lstDeferredDownpayment->currentRow() < 0)
            lstDeferredDownpayment->setCurrentRow(0);
        else if (event->type() == QEvent::FocusOut)
            clearCurrentRow();
    } else if (watched == cmdDeferredOptions && event->type() == QEvent::FocusIn && !m_readOnly &&
               isVisible()) {
        // Tabbing onto the button closes the panel, as a click on it does.
        lstDeferredDownpayment->setFocus();
        hide();
    }
    return QFrame::eventFilter(watched, event);
}

void fuvFrmDeferredOptions::SetSpanish()
{
    const QStringList rows = fuvClsDeferredItemNames::spanish();
    for (int row = 0; row < rows.size() && row < lstDeferredDownpayment->count(); ++row)
        lstDeferredDownpayment->item(row)->setText(rows.at(row));
}
