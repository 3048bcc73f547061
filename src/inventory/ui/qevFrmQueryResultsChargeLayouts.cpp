// The results window's company, misc-charge, repair and refund layouts: their
// lists, grids and detail frames. The misc-charge and refund layouts show the
// grid only; a click there changes no field.
#include "common/ValueText.h"
#include "common/qevClsString.h"
#include "common/qevClsStringList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/ui/WidgetNames.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsRefundList.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/qevClsRepairPart.h"
#include "repairs/qevClsRepairParts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace qevFrmQueryResultsChargeParts {

QString phone(const std::shared_ptr<qevClsPhoneNumbers>& number)
{
    return number ? number->Number() : QString();
}

// The repair frame's cost boxes: control and caption, top to bottom.
const std::pair<const char*, const char*> repairCosts[] = {
    {"numPartcost", "Part Cost"},
    {"numLaborCost", "Labor Cost"},
    {"numOutsideRepairCost", "Outside Repair Cost"},
    {"numTowingCost", "Towing Cost"},
    {"numTax", "Tax"},
    {"numTotal", "Total"}};

} // namespace qevFrmQueryResultsChargeParts

void qevFrmQueryResults::makeChargeLists()
{
    m_companies = std::make_shared<qevClsCompanyList>();
    m_miscs = std::make_shared<qevClsMiscRecords>();
    m_repairs = std::make_shared<qevClsRepairList>();
    m_refunds = std::make_shared<qevClsRefundList>();
}

void qevFrmQueryResults::buildCompanyFrame()
{
    QGroupBox* frame = emptyFrame("fmeCompany", QStringLiteral("Company Information"));
    auto* form = new QFormLayout(frame);
    // OK reads the name box as the sign that a company was shown.
    m_txtCompanyName = named(new QLineEdit(frame), "txtCompanyName");
    m_txtCompanyName->setReadOnly(true);
    form->addRow(QStringLiteral("Company Name"), m_txtCompanyName);
    const std::pair<const char*, const char*> fields[] = {
        {"txtStreet", "Street"}, {"txtCity", "City"},          {"txtState", "State"},
        {"txtZip", "Zip"},       {"txtPhone", "Phone Number"}, {"txtFax", "Fax"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        form->addRow(QString::fromLatin1(caption), value);
    }
}

void qevFrmQueryResults::buildRepairFrame()
{
    using namespace qevFrmQueryResultsChargeParts;
    QGroupBox* frame = emptyFrame("fmeRepair", QStringLiteral("Repair"));
    auto* row = new QHBoxLayout(frame);
    auto* who = new QFormLayout;
    row->addLayout(who, 2);
    // OK reads the date box as the sign that a bill was shown.
    m_txtRepairDate = named(new QLineEdit(frame), "txtRepairDate");
    m_txtRepairDate->setReadOnly(true);
    who->addRow(QStringLiteral("Date"), m_txtRepairDate);
    const std::pair<const char*, const char*> fields[] = {
        {"txtPickupDate", "Pick Up Date"},
        {"txtOurRepairman", "Our Repair Man"},
        {"txtOutsideRepairman", "Outside Repairman"},
        {"txtRemarks", "Remarks"}};
    for (const auto& [name, caption] : fields) {
        auto* value = named(new QLabel(frame), name);
        m_values.insert(value->objectName(), value);
        who->addRow(QString::fromLatin1(caption), value);
    }
    m_chkCharged = named(new QCheckBox(QStringLiteral("Charged"), frame), "chkCharged");
    // The box reports the bill; the user cannot change it here.
    m_chkCharged->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_chkCharged->setFocusPolicy(Qt::NoFocus);
    who->addRow(m_chkCharged);
    auto* lists = new QFormLayout;
    row->addLayout(lists, 2);
    m_lstParts = named(new QListWidget(frame), "lstParts");
    m_lstServices = named(new QListWidget(frame), "lstServices");
    for (QListWidget* list : {m_lstParts, m_lstServices})
        list->setMaximumHeight(70);
    lists->addRow(QStringLiteral("Parts"), m_lstParts);
    lists->addRow(QStringLiteral("Services"), m_lstServices);
    auto* costs = new QFormLayout;
    row->addLayout(costs, 1);
    for (const auto& [name, caption] : repairCosts) {
        auto* box = named(new fuvCtlNumberBox(frame), name);
        box->setMax(99999999.99);
        box->setMin(-99999999.99);
        box->setDataFormat(QStringLiteral("0.00"));
        box->setMinimumWidth(110);
        box->setMinimumHeight(QLineEdit().sizeHint().height());
        // The boxes report the bill; they take neither the focus nor the mouse.
        box->setFocusPolicy(Qt::NoFocus);
        for (QWidget* part : box->findChildren<QWidget*>()) {
            part->setFocusPolicy(Qt::NoFocus);
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_repairCosts.insert(box->objectName(), box);
        costs->addRow(QString::fromLatin1(caption), box);
    }
}

void qevFrmQueryResults::setCompanyList(std::shared_ptr<qevClsCompanyList> companies)
{
    m_companies = companies ? std::move(companies) : std::make_shared<qevClsCompanyList>();
    fillGrid();
}

void qevFrmQueryResults::setMiscList(std::shared_ptr<qevClsMiscRecords> miscs)
{
    m_miscs = miscs ? std::move(miscs) : std::make_shared<qevClsMiscRecords>();
    fillGrid();
}

void qevFrmQueryResults::setRepairlist(std::shared_ptr<qevClsRepairList> repairs)
{
    m_repairs = repairs ? std::move(repairs) : std::make_shared<qevClsRepairList>();
    fillGrid();
}

void qevFrmQueryResults::setRefundlist(std::shared_ptr<qevClsRefundList> refunds)
{
    m_refunds = refunds ? std::move(refunds) : std::make_shared<qevClsRefundList>();
    fillGrid();
}

void qevFrmQueryResults::fillChargeGrid(GridSink& grid)
{
    switch (m_toShow) {
    case RecordPickerCodes::CompanyLayout:
        m_companies->addToGrid(grid, nullptr);
        break;
    case RecordPickerCodes::MiscChargeLayout:
        m_miscs->addToGrid(grid);
        break;
    case RecordPickerCodes::RepairLayout:
        m_repairs->addToGrid(grid);
        break;
    case RecordPickerCodes::RefundLayout:
        m_refunds->addToGrid(grid);
        break;
    default:
        break;
    }
}

void qevFrmQueryResults::showCompany(int row)
{
    // The company list is keyed by name, and its grid writes the name in
    // column 0: the row's name finds the company, not its position.
    const QTableWidgetItem* cell = m_grdResults->item(row - 1, 0);
    if (!cell)
        return;
    std::shared_ptr<qevClsCompany> company;
    for (const auto& listed : m_companies->NewEnum()) {
        if (listed->companyName.compare(cell->text(), Qt::CaseInsensitive) == 0) {
            company = listed;
            break;
        }
    }
    if (!company)
        return;
    using qevFrmQueryResultsChargeParts::phone;
    m_txtCompanyName->setText(company->companyName);
    const auto& address = company->address();
    label("txtCity", address ? address->City() : QString());
    label("txtFax", phone(company->Fax()));
    label("txtPhone", phone(company->PhoneNumber()));
    label("txtState", address ? address->State() : QString());
    label("txtStreet", address ? address->Street() : QString());
    label("txtZip", address ? address->zip() : QString());
}

void qevFrmQueryResults::showRepair(int row)
{
    if (row > m_repairs->Count())
        return;
    const auto repair = m_repairs->item(row);
    m_txtRepairDate->setText(ValueText::fromDate(repair->repairDate));
    label("txtPickupDate", ValueText::fromDate(repair->PickUpDate));
    label("txtRemarks", repair->remark);
    m_repairCosts.value(QStringLiteral("numPartcost"))
        ->setValue(repair->parts() ? repair->parts()->total() : 0);
    m_repairCosts.value(QStringLiteral("numOutsideRepairCost"))->setValue(repair->outSideCost);
    m_repairCosts.value(QStringLiteral("numLaborCost"))->setValue(repair->laborCost);
    m_repairCosts.value(QStringLiteral("numTax"))->setValue(repair->totalTax());
    m_repairCosts.value(QStringLiteral("numTotal"))->setValue(repair->total());
    m_repairCosts.value(QStringLiteral("numTowingCost"))->setValue(repair->towingCost);
    label("txtOurRepairman",
          repair->ourRepairMan() ? repair->ourRepairMan()->Display_ID() : QString());
    label("txtOutsideRepairman",
          repair->outsideRepairMan() ? repair->outsideRepairMan()->companyName : QString());
    m_chkCharged->setChecked(repair->charge);
    m_lstParts->clear();
    if (const auto& parts = repair->parts()) {
        for (const auto& part : parts->NewEnum())
            m_lstParts->addItem(part->partName());
    }
    m_lstServices->clear();
    if (const auto& services = repair->services()) {
        for (const auto& service : services->NewEnum())
            m_lstServices->addItem(service->value());
    }
}
