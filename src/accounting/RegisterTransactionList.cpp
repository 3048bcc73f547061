#include "accounting/RegisterTransactionList.h"

#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QStringList>

void RegisterTransactionList::fill()
{
    m_rows.clear();
    Recordset rows(
        Module1::getDatabase(),
        QStringLiteral("SELECT r.ID, r.transaction_Date, r.Check_Number, a.Name AS account, "
                       "c.Company_Name, p.First_Name, p.Last_Name, "
                       "(SELECT SUM(l.amount) FROM tblTransactionLines l "
                       "WHERE l.transactionID = r.ID) AS total "
                       "FROM tblTransactionRegister r "
                       "LEFT JOIN tblAccounts a ON a.ID = r.AccountID "
                       "LEFT JOIN tblCompanies c ON c.ID = r.Payment_To "
                       "LEFT JOIN tblPerson p ON p.ID = r.payment_to_person "
                       "WHERE r.void IS NULL OR r.void = ? "
                       "ORDER BY r.transaction_Date DESC, r.ID DESC"),
        {false}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        Row row;
        row.id = rows.toInt(QStringLiteral("ID"));
        row.date = rows.toDate(QStringLiteral("transaction_Date"));
        row.checkNumber = rows.text(QStringLiteral("Check_Number"));
        row.account = rows.text(QStringLiteral("account"));
        const QString person = QString(rows.text(QStringLiteral("First_Name")) + QLatin1Char(' ') +
                                       rows.text(QStringLiteral("Last_Name")))
                                   .trimmed();
        row.payee = person.isEmpty() ? rows.text(QStringLiteral("Company_Name")) : person;
        row.total =
            rows.isNull(QStringLiteral("total")) ? 0 : rows.toDouble(QStringLiteral("total"));
        m_rows.append(row);
    }
}

void RegisterTransactionList::addToGrid(GridSink& grid) const
{
    const QStringList headings{QStringLiteral("Date"), QStringLiteral("Check"),
                               QStringLiteral("Account"), QStringLiteral("Paid To"),
                               QStringLiteral("Amount")};
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(int(headings.size()));
    for (int column = 0; column < headings.size(); ++column)
        grid.setText(0, column, headings.at(column));
    for (qint32 index = 0; index < Count(); ++index) {
        const Row& row = m_rows.at(index);
        grid.setText(index + 1, 0, ValueText::fromDate(row.date));
        grid.setText(index + 1, 1, row.checkNumber);
        grid.setText(index + 1, 2, row.account);
        grid.setText(index + 1, 3, row.payee);
        grid.setText(index + 1, 4, ValueText::fromDouble(row.total));
        grid.setRowData(index + 1, row.id);
    }
}
