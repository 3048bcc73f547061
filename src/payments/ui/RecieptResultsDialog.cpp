#include "payments/ui/RecieptResultsDialog.h"

#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsMiscRecords.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRecieptListPrintout.h"
#include "payments/ui/DeskControls.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "service/qevClsVoreClient.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

RecieptResultsDialog::RecieptResultsDialog(std::shared_ptr<qevClsRecieptList> reciepts,
                                           qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_reciepts(std::move(reciepts)), m_client(client), m_user(user)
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
    m_removeOther = new QAction(QStringLiteral("Remove Other Payment"), m_grdResults);
    m_removeOther->setObjectName(QStringLiteral("mnuRemoveOther"));
    m_grdResults->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grdResults->addAction(m_removeOther);

    auto* frame = named(new QGroupBox(QStringLiteral("Reciept"), this), "fmeReciept");
    auto* details = new QFormLayout(frame);
    const auto detail = [frame, details](const char* name, const QString& caption) {
        QLineEdit* box = DeskControls::display(name, frame);
        details->addRow(caption, box);
        return box;
    };
    m_txtPayer = detail("txtPaymentBy", QStringLiteral("Payment By"));
    m_txtDate = detail("txtPaymentDate", QStringLiteral("Payment Date"));
    m_txtCar = detail("txtDealInfo", QStringLiteral("Info"));
    m_txtFor = detail("txtPaymentFor", QStringLiteral("Payment For"));
    m_txtAmount = detail("txtRECAmt", QStringLiteral("Amount"));
    m_txtWayPaid = detail("txtWayPaid", QStringLiteral("Way Paid"));

    m_nbxTotal = named(new fuvCtlNumberBox(this), "nbxTotal");
    m_nbxTotal->setDataFormat(QStringLiteral("$#,##0.00"));
    m_nbxTotal->setMax(1e12);
    m_nbxTotal->setMinimumSize(140, 24);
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
    middle->addWidget(frame, 1, Qt::AlignTop);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(middle);
    outer->addLayout(bottom);
    resize(980, 420);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPrint, &QPushButton::clicked, this, &RecieptResultsDialog::printList);
    connect(m_grdResults, &QTableWidget::currentCellChanged, this, [this](int row) {
        showReciept(row);
        m_removeOther->setEnabled(isOther(*m_reciepts, row));
    });
    connect(m_removeOther, &QAction::triggered, this,
            [this] { removeOtherPayment(m_grdResults->currentRow()); });
    showList();
}

void RecieptResultsDialog::showList()
{
    TableWidgetGridSink grid(m_grdResults);
    m_reciepts->addToGrid(grid);
    fitColumns();
    m_nbxTotal->setValue(m_reciepts->totalAmt());
    m_removeOther->setEnabled(false);
    if (m_grdResults->rowCount() > 1)
        m_grdResults->setCurrentCell(1, 0);
}

// The list sizes its columns by the width of their texts alone; each also
// needs the room the grid keeps around a cell's text, and the grid is made
// wide enough to show every column.
void RecieptResultsDialog::fitColumns()
{
    int total = 0;
    for (int column = 0; column < m_grdResults->columnCount(); ++column) {
        const int listed = m_grdResults->columnWidth(column);
        m_grdResults->resizeColumnToContents(column);
        if (m_grdResults->columnWidth(column) < listed)
            m_grdResults->setColumnWidth(column, listed);
        total += m_grdResults->columnWidth(column);
    }
    m_grdResults->setMinimumWidth(total + 2 * m_grdResults->frameWidth() +
                                  m_grdResults->verticalScrollBar()->sizeHint().width());
}

bool RecieptResultsDialog::isOther(const qevClsRecieptList& reciepts, int row)
{
    const auto reciept = row >= 1 ? reciepts.item(row) : nullptr;
    return reciept &&
           reciept->paymentFor.compare(QStringLiteral("Other"), Qt::CaseInsensitive) == 0;
}

void RecieptResultsDialog::removeOtherPayment(int row)
{
    if (modMainForm::isBusy(this) || !isOther(*m_reciepts, row))
        return;
    const auto reciept = m_reciepts->item(row);
    const qint32 groupId = reciept->id;
    if (!DeskControls::confirmPaymentRemoval(QStringLiteral("made on ") +
                                             ValueText::fromDateTime(reciept->tDate) +
                                             QStringLiteral(" by ") + reciept->payer))
        return;
    const WindowBusySpan busy(this);
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords misc;
    bool locked = false;
    qevClsErrorMsgs errors;
    if (!m_client.removepayment(m_user, groupId, reciept->StockNumber, position, misc, locked,
                                false, true, errors)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display() +
                          QStringLiteral(" Payment not removed."));
        return;
    }
    // Every row of the group (one per way paid) went with it.
    for (qint32 index = m_reciepts->Count(); index >= 1; --index) {
        if (m_reciepts->item(index)->id == groupId)
            m_reciepts->Remove(index);
    }
    showList();
    DeskControls::paymentRemoved();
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
