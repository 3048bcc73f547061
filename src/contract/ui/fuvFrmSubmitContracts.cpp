#include "contract/ui/fuvFrmSubmitContracts.h"

#include "common/ValueText.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fuvFrmSubmitContractsText {
const QString kFound = QStringLiteral("Select an unsubmitted contract from the list and click Next "
                                      "to open it.");
const QString kNone = QStringLiteral("No unsubmitted contracts were found on this machine or the "
                                     "local server.");
const QString kOpening = QStringLiteral("Loading contract for editing...");
} // namespace fuvFrmSubmitContractsText

fuvFrmSubmitContracts::fuvFrmSubmitContracts(qevFrmMainForm& form,
                                             const fuvClsMainFormWizardHost::Services& services,
                                             QWidget* parent)
    : QDialog(parent), m_form(form), m_services(services), m_files(QString())
{
    setWindowTitle(QStringLiteral("Unsubmitted Contracts"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    m_lblInstructions = new QLabel(
        QStringLiteral("The following contracts have not been submitted to the main server."),
        this);
    m_lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    m_lblInstructions->setWordWrap(true);
    layout->addWidget(m_lblInstructions);
    auto* heading = new QLabel(QStringLiteral(" Unsubmitted Contracts"), this);
    heading->setObjectName(QStringLiteral("lblTradeInList"));
    layout->addWidget(heading);
    m_lstContractFiles = new QListWidget(this);
    m_lstContractFiles->setObjectName(QStringLiteral("lstContractFiles"));
    m_lstContractFiles->hide();
    m_grid = new QTableWidget(0, 6, this);
    m_grid->setObjectName(QStringLiteral("flxUnsubmittedContracts"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral(" Date"), QStringLiteral(" Buyer 1"),
                                       QStringLiteral(" Make"), QStringLiteral(" Model"),
                                       QStringLiteral(" Plates"), QStringLiteral(" VIN")});
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Twips of the old layout at 15 twips a pixel.
    const int widths[] = {930, 2070, 1080, 1080, 825, 2145};
    for (int column = 0; column < 6; ++column)
        m_grid->setColumnWidth(column, widths[column] / 15);
    layout->addWidget(m_grid, 1);
    auto* row = new QHBoxLayout;
    m_cmdRemoveContract = new QPushButton(QStringLiteral("&Delete"), this);
    m_cmdRemoveContract->setObjectName(QStringLiteral("cmdRemoveContract"));
    m_cmdNext = new QPushButton(QStringLiteral("&Next >"), this);
    m_cmdNext->setObjectName(QStringLiteral("cmdNext"));
    m_cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addWidget(m_cmdRemoveContract);
    row->addStretch(1);
    row->addWidget(m_cmdNext);
    row->addWidget(m_cmdCancel);
    layout->addLayout(row);
    resize(680, 360);
    m_cmdNext->setEnabled(false);
    m_cmdRemoveContract->setEnabled(false);

    connect(m_grid, &QTableWidget::currentCellChanged, this,
            &fuvFrmSubmitContracts::currentRowChanged);
    // A row that holds no file is never highlighted, however it became
    // current.
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!m_loading && !currentRowHoldsFile() && m_grid->selectionModel()->hasSelection())
            m_grid->clearSelection();
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &fuvFrmSubmitContracts::openContract);
    connect(m_cmdRemoveContract, &QPushButton::clicked, this,
            &fuvFrmSubmitContracts::deleteContract);
    connect(m_cmdNext, &QPushButton::clicked, this, &fuvFrmSubmitContracts::openContract);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // The list is read when the grid first gets the focus, once the opener
    // has said which folder to search.
    m_grid->installEventFilter(this);
}

bool fuvFrmSubmitContracts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::FocusIn)
        loadList();
    return QDialog::eventFilter(watched, event);
}

void fuvFrmSubmitContracts::setUnsubmittedContractPath(const QString& folder)
{
    m_files = fuvClsUnsubmittedContracts(fuvClsUnsubmittedContracts::folderWithSeparator(folder));
}

void fuvFrmSubmitContracts::Reload()
{
    m_loaded = false;
    loadList();
}

void fuvFrmSubmitContracts::loadList()
{
    if (m_loaded)
        return;
    m_loaded = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_lblInstructions->setText(QStringLiteral("Checking for unsubmitted contracts..."));
    m_loading = true;
    m_files.scan();
    m_lstContractFiles->clear();
    for (const auto& file : m_files.rows())
        m_lstContractFiles->addItem(file.fileName);
    fillGrid();
    m_loading = false;
    const bool any = !m_files.rows().empty();
    m_lblInstructions->setText(any ? fuvFrmSubmitContractsText::kFound
                                   : fuvFrmSubmitContractsText::kNone);
    if (any)
        m_grid->setCurrentCell(0, 0);
    currentRowChanged();
    m_cmdCancel->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (!m_files.problems().isEmpty())
        MessageBox::error(m_files.problems().join(QStringLiteral("\r\n")));
}

void fuvFrmSubmitContracts::fillGrid()
{
    m_grid->clearContents();
    m_grid->setRowCount(static_cast<int>(m_files.rows().size()));
    int row = 0;
    for (const auto& file : m_files.rows()) {
        const QStringList cells{ValueText::fromDate(file.date),
                                file.buyer1,
                                file.make,
                                file.model,
                                file.plates,
                                file.vin};
        for (int column = 0; column < cells.size(); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
}

bool fuvFrmSubmitContracts::currentRowHoldsFile() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < static_cast<int>(m_files.rows().size());
}

void fuvFrmSubmitContracts::currentRowChanged()
{
    if (m_loading)
        return;
    const bool holds = currentRowHoldsFile();
    m_cmdNext->setEnabled(holds);
    m_cmdRemoveContract->setEnabled(holds);
    if (!holds)
        m_grid->clearSelection();
}

void fuvFrmSubmitContracts::deleteContract()
{
    if (!currentRowHoldsFile())
        return;
    if (MessageBox::show(QStringLiteral("Are you sure you want to permanently   \r\n"
                                        "delete this unsubmitted contract?   "),
                         QStringLiteral("Delete Contract?"),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
        return;
    const int row = m_grid->currentRow();
    QString reason;
    if (!m_files.remove(m_files.rows()[static_cast<size_t>(row)].fileName, &reason)) {
        MessageBox::error(reason);
        return;
    }
    delete m_lstContractFiles->takeItem(row);
    // The grid keeps its size: the rows below move up over a blank last row.
    m_grid->insertRow(m_grid->rowCount());
    m_grid->removeRow(row);
    if (m_files.rows().empty()) {
        m_grid->setCurrentCell(-1, -1);
        m_cmdCancel->setFocus();
    }
    currentRowChanged();
}

void fuvFrmSubmitContracts::openContract()
{
    if (!currentRowHoldsFile())
        return;
    const auto& file = m_files.rows()[static_cast<size_t>(m_grid->currentRow())];
    QString reason;
    if (!m_files.checkRoot(file.fileName, &reason)) {
        MessageBox::error(reason);
        return;
    }
    const QString path = m_files.pathOf(file.fileName);
    const QString instructions = m_lblInstructions->text();
    setOpening(true);
    m_lblInstructions->setText(fuvFrmSubmitContractsText::kOpening);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (file.cashSale) {
        // The bill of sale is the whole of a reopened cash sale: when it
        // closes, the user is back at the main window. Nobody waits on a
        // busy pointer over a window that asks for input.
        QApplication::restoreOverrideCursor();
        fuvClsMainFormWizardHost::reopenCashSale(m_form, m_services, path);
        close();
        return;
    }
    if (fuvClsMainFormWizardHost::reopen(m_form, m_services, path, this))
        hide();
    QApplication::restoreOverrideCursor();
    m_lblInstructions->setText(instructions);
    setOpening(false);
}

void fuvFrmSubmitContracts::setOpening(bool opening)
{
    m_grid->setEnabled(!opening);
    m_cmdCancel->setEnabled(!opening);
    if (opening) {
        m_cmdNext->setEnabled(false);
        m_cmdRemoveContract->setEnabled(false);
    } else {
        currentRowChanged();
    }
}

void fuvFrmSubmitContracts::contractWizardClosed()
{
    show();
    raise();
    activateWindow();
}

void fuvFrmSubmitContracts::closeEvent(QCloseEvent* event)
{
    m_loaded = false;
    event->accept();
    fuvClsMainFormWizardHost::unsubmittedContractsClosed(m_form);
}
