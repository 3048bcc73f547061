#include "inventory/ui/InventoryCarChooser.h"

#include "db/VehicleSearchFilter.h"
#include "db/modMainForm.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

InventoryCarChooser::InventoryCarChooser(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InventoryCarChooser"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("VIN"), this));
    m_txtVin = new QLineEdit(this);
    m_txtVin->setObjectName(QStringLiteral("txtVin"));
    row->addWidget(m_txtVin);
    auto* cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    row->addWidget(cmdSearch);
    m_grdCars = new QTableWidget(0, 5, this);
    m_grdCars->setObjectName(QStringLiteral("grdCars"));
    m_grdCars->setHorizontalHeaderLabels({QStringLiteral("Stock"), QStringLiteral("VIN"),
                                          QStringLiteral("Make"), QStringLiteral("Model"),
                                          QStringLiteral("Location")});
    m_grdCars->verticalHeader()->hide();
    m_grdCars->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdCars->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdCars->setMinimumWidth(520);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_grdCars);
    layout->addWidget(buttons);
    connect(cmdSearch, &QPushButton::clicked, this, &InventoryCarChooser::search);
    connect(m_txtVin, &QLineEdit::returnPressed, this, &InventoryCarChooser::search);
    connect(buttons, &QDialogButtonBox::accepted, this, &InventoryCarChooser::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_grdCars, &QTableWidget::cellDoubleClicked, this, &InventoryCarChooser::take);
    search();
}

qint64 InventoryCarChooser::choose(QWidget* parent, const QString& caption)
{
    InventoryCarChooser chooser(parent);
    chooser.setWindowTitle(caption);
    chooser.exec();
    return chooser.chosenStock();
}

void InventoryCarChooser::search()
{
    VehicleSearchFilter filter;
    filter.unsoldOnly = true;
    filter.vin = m_txtVin->text().trimmed();
    filter.columnList =
        QStringLiteral("Stock_Number,Vehicle_Identification_Number,Make,Model,Location_ID");
    filter.sortColumn = QStringLiteral("Stock_Number");
    m_grdCars->setRowCount(0);
    try {
        const std::unique_ptr<Recordset> rows = modMainForm::openVehicleSearch(filter);
        for (; rows && !rows->eof(); rows->moveNext()) {
            const qint64 stock = rows->toLong(QStringLiteral("Stock_Number"));
            if (stock == 0)
                continue;
            const int row = m_grdCars->rowCount();
            m_grdCars->insertRow(row);
            const QString cells[] = {
                QString::number(stock), rows->text(QStringLiteral("Vehicle_Identification_Number")),
                rows->text(QStringLiteral("Make")), rows->text(QStringLiteral("Model")),
                rows->text(QStringLiteral("Location_ID"))};
            for (int column = 0; column < 5; ++column)
                m_grdCars->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    if (m_grdCars->rowCount() > 0)
        m_grdCars->selectRow(0);
}

void InventoryCarChooser::take()
{
    const int row = m_grdCars->currentRow();
    if (row < 0)
        return;
    m_chosen = m_grdCars->item(row, 0)->text().toLongLong();
    accept();
}
