#include "repairs/ui/RepairRecordPicker.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsString.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/ui/ResultsGridSink.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "platform/MessageBox.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/qevClsRepairPart.h"
#include "repairs/qevClsRepairParts.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace RepairRecordPickerParts {

// A misc row that carries a repair bill.
constexpr qint32 repairForId = 25;

QString money(double value)
{
    return QString::number(fuvModMath::roundTo(value, 2), 'f', 2);
}

// What the detail panel shows of a bill.
QString billDetail(const qevClsRepair& bill)
{
    QStringList parts;
    for (const auto& part : bill.parts()->NewEnum())
        parts.append(part->partName());
    QStringList services;
    for (const auto& service : bill.services()->NewEnum())
        services.append(service->value());
    return QStringLiteral("Repair Date: %1    Pick Up Date: %2\n"
                          "Remarks: %3\n"
                          "Parts: %4    Outside Repair: %5    Labor: %6    Towing: %7\n"
                          "Tax: %8    Total: %9\n"
                          "Our Repairman: %10    Outside Repairman: %11    Charged: %12\n"
                          "Parts Used: %13\n"
                          "Services: %14")
        .arg(ValueText::fromDate(bill.repairDate), ValueText::fromDate(bill.PickUpDate),
             bill.remark, money(bill.parts()->total()), money(bill.outSideCost),
             money(bill.laborCost), money(bill.towingCost), money(bill.totalTax()),
             money(bill.total()))
        .arg(bill.ourRepairMan()->Display_ID(), bill.outsideRepairMan()->companyName,
             bill.charge ? QStringLiteral("Yes") : QStringLiteral("No"),
             parts.join(QStringLiteral(", ")), services.join(QStringLiteral(", ")));
}

} // namespace RepairRecordPickerParts

RepairRecordPicker::RepairRecordPicker(qint32 action, QWidget* parent)
    : QDialog(parent), m_action(action)
{
    setWindowTitle(QStringLiteral("Query Results"));
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("grdResults"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    layout->addWidget(m_grid, 1);
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("lblDetail"));
    m_detail->setWordWrap(true);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_detail);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdExit = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdExit);
    layout->addLayout(buttons);
    connect(m_cmdOK, &QPushButton::clicked, this, &RepairRecordPicker::okClicked);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &RepairRecordPicker::showDetail);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &RepairRecordPicker::okClicked);
    resize(820, 420);
}

RepairRecordPicker::~RepairRecordPicker() = default;

void RepairRecordPicker::showRepairs(const qevClsRepairList& bills)
{
    ResultsGridSink sink(m_grid);
    bills.addToGrid(sink);
    m_grid->resizeColumnsToContents();
    m_describe = [&bills](qint32 row) {
        return RepairRecordPickerParts::billDetail(*bills.item(row));
    };
    m_check = [](qint32 row) {
        return row < 1 ? QStringList{QStringLiteral("Please choose a repair bill.")}
                       : QStringList();
    };
}

void RepairRecordPicker::showMiscRows(const qevClsMiscRecords& rows)
{
    ResultsGridSink sink(m_grid);
    rows.addToGrid(sink);
    m_grid->resizeColumnsToContents();
    m_describe = {};
    m_check = [&rows](qint32 row) {
        if (row < 1)
            return QStringList{QStringLiteral("Please choose a misc charge.")};
        QStringList messages;
        const auto chosen = rows.item(row);
        if (rows.isPaid(chosen->id))
            messages.append(QStringLiteral("A payment has been applied to this misc charge."));
        if (chosen->ForID != RepairRecordPickerParts::repairForId)
            messages.append(QStringLiteral("This misc charge not associated with a repair."));
        return messages;
    };
}

void RepairRecordPicker::pickfirstInGrid()
{
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(0);
    showDetail();
}

qint32 RepairRecordPicker::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_grid->selectedRanges();
    return ranges.isEmpty() ? 0 : ranges.first().topRow() + 1;
}

void RepairRecordPicker::showDetail()
{
    const qint32 row = selectedRow();
    m_detail->setText(m_describe && row > 0 ? m_describe(row) : QString());
    m_detail->setVisible(bool(m_describe));
}

void RepairRecordPicker::okClicked()
{
    const QStringList messages = m_check ? m_check(selectedRow()) : QStringList();
    if (!messages.isEmpty()) {
        qevClsErrorMsgs errors;
        for (const QString& message : messages)
            errors.Add(message);
        MessageBox::error(errors.Display());
        return;
    }
    accept();
}

std::shared_ptr<qevClsRepair> RepairRecordPicker::chooseRepair(QWidget* parent,
                                                               qevClsRepairList& bills)
{
    RepairRecordPicker picker(kRepairAction, parent);
    picker.showRepairs(bills);
    picker.pickfirstInGrid();
    if (picker.exec() != QDialog::Accepted)
        return nullptr;
    // The list goes once the removal window has its bill; the bill itself
    // lives on as long as the window holds it.
    const qevClsRepairList::Item chosen = bills.item(picker.selectedRow());
    return std::shared_ptr<qevClsRepair>(chosen.data(), [chosen](qevClsRepair*) {});
}

std::shared_ptr<qevClsMiscRecord> RepairRecordPicker::chooseMiscCharge(QWidget* parent,
                                                                       qevClsMiscRecords& rows)
{
    RepairRecordPicker picker(kMiscAction, parent);
    picker.showMiscRows(rows);
    picker.pickfirstInGrid();
    if (picker.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_shared<qevClsMiscRecord>(*rows.item(picker.selectedRow()));
}
