#include "repairs/qevClsRepairList.h"

#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsStringList.h"
#include "db/Module1.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"
#include "repairs/qevClsRepairParts.h"

namespace qevClsRepairListText {

constexpr int kSeparatorCode = 140;

RaisedError missingRepair()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsRepairList"));
}

QString dollars(double amount)
{
    return QStringLiteral("$") + QString::number(fuvModMath::roundTo(amount, 2), 'f', 2);
}

} // namespace qevClsRepairListText

qevClsRepairList::qevClsRepairList() : tDate(EmptyDates::noDate()) {}

QString qevClsRepairList::separator()
{
    return TextForm::separator(qevClsRepairListText::kSeparatorCode);
}

qevClsRepairList::Item qevClsRepairList::Add(
    const QDate& repairDate, qint32 stocknum, std::shared_ptr<qevClsTax> tax, double towingCost,
    double laborCost, double outSideCost, const QString& description, const QString& remark,
    bool charge, const QDate& pickUpDate, std::shared_ptr<qevClsDealer> location,
    std::shared_ptr<qevClsCompany> outsideRepairMan, std::shared_ptr<qevClsEmployee> ourRepairMan,
    std::shared_ptr<qevClsRepairParts> parts, std::shared_ptr<qevClsStringList> services,
    qint32 transactionNumber, bool salesReciept, std::shared_ptr<qevClsInvoice> invoice,
    std::shared_ptr<qevClsPaymentGroup> payment)
{
    auto bill = Item::create();
    bill->repairDate = repairDate;
    bill->stocknum = stocknum;
    bill->towingCost = towingCost;
    bill->laborCost = laborCost;
    bill->outSideCost = outSideCost;
    bill->description = description;
    bill->remark = remark;
    bill->charge = charge;
    bill->PickUpDate = pickUpDate;
    bill->id = transactionNumber;
    bill->salesReciept = salesReciept;
    bill->setTsalesTax(std::move(tax));
    bill->setRepairLocation(std::move(location));
    bill->setOutsideRepairMan(std::move(outsideRepairMan));
    bill->setOurRepairMan(std::move(ourRepairMan));
    bill->setParts(std::move(parts));
    bill->setServices(std::move(services));
    bill->setInvoice(std::move(invoice));
    bill->setPayment(std::move(payment));
    if (!m_items.add(bill, QString::number(transactionNumber)))
        throw RaisedError(RaisedError::DuplicateKey,
                          QStringLiteral("This key is already associated with an element of "
                                         "this collection"),
                          QStringLiteral("qevClsRepairList"));
    return bill;
}

qevClsRepairList::Item qevClsRepairList::addRepair(const qevClsRepair& repair)
{
    return Add(repair.repairDate, repair.stocknum, repair.tsalesTax(), repair.towingCost,
               repair.laborCost, repair.outSideCost, repair.description, repair.remark,
               repair.charge, repair.PickUpDate, repair.repairLocation(),
               repair.outsideRepairMan(), repair.ourRepairMan(), repair.parts(), repair.services(),
               repair.id, repair.salesReciept, repair.invoice(), repair.Payment());
}

qevClsRepairList::Item qevClsRepairList::item(qint32 position) const
{
    const Item found = m_items.at(position);
    if (found.isNull())
        throw qevClsRepairListText::missingRepair();
    return found;
}

qevClsRepairList::Item qevClsRepairList::item(const QString& key) const
{
    const Item found = m_items.byKey(key);
    if (found.isNull())
        throw qevClsRepairListText::missingRepair();
    return found;
}

void qevClsRepairList::Remove(qint32 position)
{
    if (!m_items.removeAt(position))
        throw qevClsRepairListText::missingRepair();
}

void qevClsRepairList::Remove(const QString& key)
{
    if (!m_items.removeKey(key))
        throw qevClsRepairListText::missingRepair();
}

void qevClsRepairList::fillRepairList(qint32 transactionNumber)
{
    // A bill that is not charged is stored with tax id 0; the outer join on
    // the tax table keeps it listed (rate 0) where no such rate row exists.
    QString statement = QStringLiteral(
        "SELECT r.Transaction_Number, r.Stock_Number, r.Date, r.Repair_Made, r.Labor_Amount, "
        "r.Outside_Repair_Amount, r.towing, r.Remarks, r.Charged, r.Pickupdate, r.salesReciept, "
        "r.invoiceID, r.groupID, t.ID AS TaxRowID, t.Sales_Tax_Rate, e.ID AS EmployeeRowID, "
        "e.Display_ID, c.ID AS CompanyRowID, c.Company_Name FROM tblRepairs r "
        "LEFT JOIN tblSalesTax t ON t.ID = r.Sales_Tax_ID "
        "LEFT JOIN tblEmployee e ON e.ID = r.Our_Repairman "
        "LEFT JOIN tblCompanies c ON c.ID = r.Outside_Repairman WHERE r.Stock_Number = ?");
    QVariantList values{stocknum};
    if (transactionNumber != -1) {
        statement += QStringLiteral(" AND r.Transaction_Number = ?");
        values.append(transactionNumber);
    }
    if (tDate != EmptyDates::noDate()) {
        statement += QStringLiteral(" AND r.Date = ?");
        values.append(tDate);
    }
    statement += QStringLiteral(" ORDER BY r.Transaction_Number");
    // The bills are read first: each one then asks for its parts and
    // services on the same connection.
    QList<std::shared_ptr<qevClsRepair>> bills;
    {
        Recordset rows(Module1::getDatabase(), statement, values);
        Clear();
        for (; !rows.eof(); rows.moveNext()) {
            auto bill = std::make_shared<qevClsRepair>();
            bill->charge = rows.toBool(QStringLiteral("Charged"));
            bill->description = rows.text(QStringLiteral("Repair_Made"));
            bill->id = rows.toInt(QStringLiteral("Transaction_Number"));
            bill->laborCost = rows.toDouble(QStringLiteral("Labor_Amount"));
            bill->ourRepairMan()->setId(rows.isNull(QStringLiteral("EmployeeRowID"))
                                            ? 0
                                            : rows.toInt(QStringLiteral("EmployeeRowID")));
            bill->ourRepairMan()->setDisplay_ID(rows.text(QStringLiteral("Display_ID")));
            bill->outSideCost = rows.toDouble(QStringLiteral("Outside_Repair_Amount"));
            bill->outsideRepairMan()->companyid = rows.isNull(QStringLiteral("CompanyRowID"))
                                                      ? 0
                                                      : rows.toInt(QStringLiteral("CompanyRowID"));
            bill->outsideRepairMan()->companyName = rows.text(QStringLiteral("Company_Name"));
            bill->PickUpDate = rows.toDate(QStringLiteral("Pickupdate"));
            if (!rows.isNull(QStringLiteral("groupID")))
                bill->Payment()->id = rows.toInt(QStringLiteral("groupID"));
            if (!rows.isNull(QStringLiteral("invoiceID")))
                bill->invoice()->id = rows.toInt(QStringLiteral("invoiceID"));
            bill->salesReciept = rows.toBool(QStringLiteral("salesReciept"));
            bill->remark = rows.text(QStringLiteral("Remarks"));
            bill->repairDate = rows.toDate(QStringLiteral("Date"));
            bill->tsalesTax()->setTaxRate(rows.toDouble(QStringLiteral("Sales_Tax_Rate")));
            bill->tsalesTax()->setTaxID(rows.isNull(QStringLiteral("TaxRowID"))
                                            ? 0
                                            : rows.toInt(QStringLiteral("TaxRowID")));
            bill->stocknum = rows.toInt(QStringLiteral("Stock_Number"));
            bill->towingCost = rows.toDouble(QStringLiteral("towing"));
            bills.append(bill);
        }
    }
    for (const auto& bill : bills) {
        bill->parts()->fromID(bill->id);
        bill->services()->fromRepairID(bill->id);
        // Only a bill paid at once has a group; the others keep id -1.
        if (bill->Payment()->id > 0)
            bill->Payment()->fromID();
        addRepair(*bill);
    }
}

void qevClsRepairList::addToGrid(GridSink& grid) const
{
    constexpr int kColumns = 10;
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        grid.setColumnWidth(column, column < 2 ? 1000 : 1500);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    const QStringList headings{QStringLiteral("Repair Date"),   QStringLiteral("Pick Up Date"),
                               QStringLiteral("Total"),         QStringLiteral("Description"),
                               QStringLiteral("Our Repairman"), QStringLiteral("Outside Repairman"),
                               QStringLiteral("Labor"),         QStringLiteral("Towing"),
                               QStringLiteral("Outside Cost"),  QStringLiteral("Parts Cost")};
    for (int column = 0; column < kColumns; ++column)
        grid.setText(0, column, headings.at(column));
    using qevClsRepairListText::dollars;
    for (qint32 row = 1; row <= Count(); ++row) {
        const Item bill = m_items.at(row);
        grid.setText(row, 0, ValueText::fromDate(bill->repairDate));
        grid.setText(row, 1, ValueText::fromDate(bill->PickUpDate));
        grid.setText(row, 2, ValueText::fromDouble(bill->total()));
        grid.setText(row, 3, bill->description);
        grid.setText(row, 4, bill->ourRepairMan()->Display_ID());
        grid.setText(row, 5, bill->outsideRepairMan()->companyName);
        grid.setText(row, 6, dollars(bill->laborCost));
        grid.setText(row, 7, dollars(bill->towingCost));
        grid.setText(row, 8, dollars(bill->outSideCost));
        grid.setText(row, 9, dollars(bill->parts()->total()));
    }
    if (Count() > 1)
        QXVmodReports::sizeGridColumns(grid, 2);
}

QString qevClsRepairList::ToString() const
{
    QStringList texts;
    for (const Item& bill : m_items.items())
        texts.append(bill->ToString());
    return texts.join(separator());
}

void qevClsRepairList::FromString(const QString& text)
{
    Clear();
    if (text.isEmpty())
        return;
    for (const QString& billText : text.split(separator())) {
        qevClsRepair bill;
        bill.FromString(billText);
        addRepair(bill);
    }
}
