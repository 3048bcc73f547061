#include "repairs/qevClsLaborTrackingList.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

namespace qevClsLaborTrackingListForm {

constexpr int kSeparatorCode = 132;

RaisedError missingEntry()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsLaborTrackingList"));
}

QDateTime unsetDate()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

} // namespace qevClsLaborTrackingListForm

qevClsLaborTrackingList::qevClsLaborTrackingList()
    : maxDate(qevClsLaborTrackingListForm::unsetDate()),
      minDate(qevClsLaborTrackingListForm::unsetDate())
{}

QString qevClsLaborTrackingList::separator()
{
    return TextForm::separator(qevClsLaborTrackingListForm::kSeparatorCode);
}

qevClsLaborTrackingList::Item qevClsLaborTrackingList::Add(double amount,
                                                           const QDateTime& laborDate, qint32 id,
                                                           std::shared_ptr<qevClsEmployee> employee,
                                                           std::shared_ptr<qevClsCar> car,
                                                           const QString& description)
{
    auto entry = Item::create();
    entry->amount = amount;
    entry->LaborDate = laborDate;
    entry->id = id;
    entry->setEmployee(std::move(employee));
    entry->setCar(std::move(car));
    entry->info = description;
    if (!m_items.add(entry, QString::number(id)))
        throw RaisedError(RaisedError::DuplicateKey,
                          QStringLiteral("This key is already associated with an element of "
                                         "this collection"),
                          QStringLiteral("qevClsLaborTrackingList"));
    return entry;
}

qevClsLaborTrackingList::Item
qevClsLaborTrackingList::addLaborTrackingEntry(const qevClsLaborTrackingEntry& entry)
{
    return Add(entry.amount, entry.LaborDate, entry.id, entry.employee(), entry.car(), entry.info);
}

qevClsLaborTrackingList::Item qevClsLaborTrackingList::item(qint32 position) const
{
    const Item found = m_items.at(position);
    if (found.isNull())
        throw qevClsLaborTrackingListForm::missingEntry();
    return found;
}

qevClsLaborTrackingList::Item qevClsLaborTrackingList::item(const QString& key) const
{
    const Item found = m_items.byKey(key);
    if (found.isNull())
        throw qevClsLaborTrackingListForm::missingEntry();
    return found;
}

void qevClsLaborTrackingList::Remove(qint32 position)
{
    if (!m_items.removeAt(position))
        throw qevClsLaborTrackingListForm::missingEntry();
}

void qevClsLaborTrackingList::Remove(const QString& key)
{
    if (!m_items.removeKey(key))
        throw qevClsLaborTrackingListForm::missingEntry();
}

QString qevClsLaborTrackingList::ToString() const
{
    QStringList texts;
    for (const Item& entry : m_items.items())
        texts.append(entry->ToString());
    return TextForm::join(texts, separator());
}

void qevClsLaborTrackingList::FromString(const QString& text)
{
    Clear();
    for (const QString& part : TextForm::split(text, separator())) {
        qevClsLaborTrackingEntry entry;
        entry.FromString(part);
        addLaborTrackingEntry(entry);
    }
}

void qevClsLaborTrackingList::fillList()
{
    QString statement = QStringLiteral(
        "SELECT l.ID AS LaborID, l.Amount, l.Date, l.Description, e.ID AS EmployeeRowID, "
        "e.Display_ID, d.Stock_Number AS DealStock, d.Vehicle_Identification_Number AS DealVin, "
        "d.Old_System_ID, d.License_plate_number, c.Make, c.Model, c.Body, c.Year_of_Vehicle "
        "FROM tblLaborLog l JOIN tblDeal d ON d.Stock_Number = l.Stock_Number "
        "JOIN CarDescription c ON c.Vehicle_Identification_Number = "
        "d.Vehicle_Identification_Number JOIN tblEmployee e ON e.ID = l.Employeeid WHERE 1 = 1");
    QVariantList values;
    const QDateTime unset = qevClsLaborTrackingListForm::unsetDate();
    if (!employee.isEmpty()) {
        statement += QStringLiteral(" AND lower(e.Display_ID) = lower(?)");
        values.append(employee);
    }
    if (minDate != unset) {
        statement += QStringLiteral(" AND l.Date >= ?");
        values.append(minDate);
    }
    if (maxDate != unset) {
        statement += QStringLiteral(" AND l.Date <= ?");
        values.append(maxDate);
    }
    if (maxAmount != -1) {
        statement += QStringLiteral(" AND l.Amount <= ?");
        values.append(maxAmount);
    }
    if (minAmount != -1) {
        statement += QStringLiteral(" AND l.Amount >= ?");
        values.append(minAmount);
    }
    if (stocknum != -1) {
        statement += QStringLiteral(" AND d.Stock_Number = ?");
        values.append(stocknum);
    }
    statement += QStringLiteral(" ORDER BY l.Date DESC, l.ID DESC");
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    Clear();
    for (; !rows.eof(); rows.moveNext()) {
        const qint32 id = rows.toInt(QStringLiteral("LaborID"));
        if (m_items.containsKey(QString::number(id)))
            continue;
        // A column that is null (a car without make, model or body, a
        // line without a date) leaves its field at the default.
        const auto present = [&rows](const char* column) {
            return !rows.isNull(QString::fromLatin1(column));
        };
        auto car = std::make_shared<qevClsCar>();
        if (present("Make"))
            car->setMake(rows.text(QStringLiteral("Make")));
        if (present("Model"))
            car->setModel(rows.text(QStringLiteral("Model")));
        if (present("Body"))
            car->setBody(rows.text(QStringLiteral("Body")));
        if (present("Year_of_Vehicle"))
            car->setYear(qint16(rows.toInt(QStringLiteral("Year_of_Vehicle"))));
        if (present("Old_System_ID"))
            car->setStockId(rows.text(QStringLiteral("Old_System_ID")));
        if (present("DealVin"))
            car->setVin(rows.text(QStringLiteral("DealVin")));
        car->setStocknum(rows.toLong(QStringLiteral("DealStock")));
        if (present("License_plate_number"))
            car->setLicensePlateNumber(rows.text(QStringLiteral("License_plate_number")));
        auto worker = std::make_shared<qevClsEmployee>();
        if (present("Display_ID"))
            worker->setDisplay_ID(rows.text(QStringLiteral("Display_ID")));
        worker->setId(rows.toInt(QStringLiteral("EmployeeRowID")));
        const qevClsLaborTrackingEntry defaults;
        Add(present("Amount") ? rows.toDouble(QStringLiteral("Amount")) : defaults.amount,
            present("Date") ? rows.toDateTime(QStringLiteral("Date")) : defaults.LaborDate, id,
            worker, car,
            present("Description") ? rows.text(QStringLiteral("Description")) : defaults.info);
    }
}

void qevClsLaborTrackingList::addToGrid(GridSink& grid) const
{
    constexpr int kColumns = 6;
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(kColumns);
    const int widths[kColumns] = {0, 1500, 1500, 2500, 1500, 1500};
    const QStringList headings{QStringLiteral("ID"),       QStringLiteral("Date"),
                               QStringLiteral("Amount"),   QStringLiteral("Vehicle"),
                               QStringLiteral("Employee"), QStringLiteral("Description")};
    for (int column = 0; column < kColumns; ++column) {
        grid.setColumnWidth(column, widths[column]);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
        grid.setText(0, column, headings.at(column));
    }
    for (qint32 row = 1; row <= Count(); ++row) {
        const Item entry = m_items.at(row);
        grid.setText(row, 0, QString::number(entry->id));
        grid.setText(row, 1, ValueText::fromDateTime(entry->LaborDate));
        grid.setText(row, 2, ValueText::fromDouble(entry->amount));
        grid.setText(row, 3, entry->car()->carInfo());
        grid.setText(row, 4, entry->employee()->Display_ID());
        grid.setText(row, 5, entry->info);
        grid.setRowData(row, entry->id);
    }
}
