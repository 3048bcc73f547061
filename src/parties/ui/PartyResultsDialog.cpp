#include "parties/ui/PartyResultsDialog.h"

#include "platform/ui/TableWidgetGridSink.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

PartyResultsDialog::PartyResultsDialog(const std::function<void(GridSink&)>& fill, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PartyResultsDialog"));
    setWindowTitle(QStringLiteral("Query Results"));
    m_grdResults = new QTableWidget(this);
    m_grdResults->setObjectName(QStringLiteral("grdResults"));
    TableWidgetGridSink sink(m_grdResults);
    fill(sink);
    // The heading row becomes the table's header.
    QStringList headings;
    for (int column = 0; column < m_grdResults->columnCount(); ++column) {
        const QTableWidgetItem* item = m_grdResults->item(0, column);
        headings.append(item ? item->text() : QString());
    }
    if (m_grdResults->rowCount() > 0)
        m_grdResults->removeRow(0);
    m_grdResults->setHorizontalHeaderLabels(headings);
    m_grdResults->verticalHeader()->hide();
    m_grdResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdResults->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &PartyResultsDialog::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grdResults, &QTableWidget::cellDoubleClicked, this, &PartyResultsDialog::okClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grdResults);
    layout->addLayout(buttons);
    resize(760, 360);
}

void PartyResultsDialog::pickfirstInGrid()
{
    if (m_grdResults->rowCount() > 0)
        m_grdResults->selectRow(0);
}

void PartyResultsDialog::okClicked()
{
    const int row = m_grdResults->currentRow();
    if (row < 0)
        return;
    m_chosen = row + 1;
    accept();
}
