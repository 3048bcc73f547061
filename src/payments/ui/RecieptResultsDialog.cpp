#include "payments/ui/RecieptResultsDialog.h"

#include "common/ValueText.h"
#include "controls/fuvCtlNumberBox.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRecieptListPrintout.h"
#include "payments/ui/DeskControls.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RecieptResultsDialog::RecieptResultsDialog(std::shared_ptr<qevClsRecieptList> reciepts,
                                           QWidget* parent)
    : QDialog(parent), m_reciepts(std::move(reciepts))
{
    using DeskControls::named;
    setObjectName(QStringLiteral("qevFrmQueryResults"));
    setWindowTitle(QStringLiteral("Query Results"));
    m_grdResults = named(new QTableWidget(this), "grdResults");
    m_grdResults->verticalHeader()->hide();
    m_grdResults->horizontalHeader()->hide();
    m_grdResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdResults->setSelectionMode(QAbstractItemView::SingleSelection);
    TableWidgetGridSink grid(m_grdResults);
    m_reciepts->addToGrid(grid);

    auto* details = new QFormLayout;
    const auto detail = [this, details](const char* name, const QString& caption) {
        auto* box = named(new QLineEdit(this), name);
        box->setReadOnly(true);
        details->addRow(caption, box);
        return box;
    };
    m_txtPayer = detail("txtPayer", QStringLiteral("Payer"));
    m_txtDate = detail("txtDate", QStringLiteral("Date"));
    m_txtCar = detail("txtCar", QStringLiteral("Vehicle"));
    m_txtWayPaid = detail("txtWayPaid", QStringLiteral("Way Paid"));
    m_txtAmount = detail("txtAmount", QStringLiteral("Amount"));
    m_txtFor = detail("txtFor", QStringLiteral("For"));

    m_nbxTotal = named(new fuvCtlNumberBox(this), "nbxTotal");
    m_nbxTotal->setDataFormat(QStringLiteral("$#,##0.00"));
    m_nbxTotal->setMax(1e12);
    m_nbxTotal->setMinimumSize(140, 24);
    m_nbxTotal->setValue(m_reciepts->totalAmt());
    m_nbxTotal->setEnabled(false);
    auto* cmdPrint = named(new QPushButton(QStringLiteral("Print"), this), "cmdPrint");
    auto* cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdPrint->setAutoDefault(false);
    cmdOK->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(named(new QLabel(QStringLiteral("Total Reciepts:"), this), "lblTotal"));
    bottom->addWidget(m_nbxTotal);
    bottom->addStretch();
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdOK);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_grdResults, 3);
    middle->addLayout(details, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(middle);
    outer->addLayout(bottom);
    resize(980, 420);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPrint, &QPushButton::clicked, this, &RecieptResultsDialog::printList);
    connect(m_grdResults, &QTableWidget::currentCellChanged, this,
            [this](int row) { showReciept(row); });
    if (m_grdResults->rowCount() > 1)
        m_grdResults->setCurrentCell(1, 0);
}

RecieptResultsDialog::~RecieptResultsDialog() = default;

void RecieptResultsDialog::showReciept(int row)
{
    const auto reciept = row >= 1 ? m_reciepts->item(row) : nullptr;
    if (!reciept)
        return;
    m_txtPayer->setText(reciept->payer);
    m_txtDate->setText(ValueText::fromDateTime(reciept->tDate));
    m_txtCar->setText(reciept->carInfo);
    m_txtWayPaid->setText(reciept->wayPaid);
    m_txtAmount->setText(ValueText::fromDouble(reciept->amount));
    m_txtFor->setText(reciept->paymentFor);
}

void RecieptResultsDialog::printList()
{
    m_printout = std::make_unique<qevClsRecieptListPrintout>(*m_reciepts);
    auto* preview = new fuvFrmPrintPreview(this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(QString::fromLatin1(qevClsRecieptListPrintout::previewCaption()));
    preview->setEnableEdit(QStringLiteral("False"));
    qevClsRecieptListPrintout::setUpPage(*preview->Painter());
    connect(preview, &fuvFrmPrintPreview::Paginate, this, [this, preview](fuvCtlPainter* painter) {
        preview->setPageCount(m_printout->Paginate(*painter));
    });
    connect(
        preview, &fuvFrmPrintPreview::PaintPage, this,
        [this](qint16 page, fuvCtlPainter* painter) { m_printout->PaintPage(page, *painter); },
        Qt::DirectConnection);
    preview->Display(std::nullopt, std::nullopt, std::nullopt, std::nullopt, this, true);
}
