#include "support/PaymentDeskRows.h"

#include "platform/DbConnection.h"

#include <QVariant>

void PaymentDeskRows::person(qint32 id, const QString& first, const QString& last,
                             const QString& company, const QString& ssn)
{
    m_db.execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, CompanyName, "
                                "Social_Security_Number) VALUES (?, ?, ?, ?, ?)"),
                 {id, first, last, company.isEmpty() ? QVariant() : QVariant(company),
                  ssn.isEmpty() ? QVariant() : QVariant(ssn)});
}

void PaymentDeskRows::company(qint32 id, const QString& name)
{
    m_db.execute(QStringLiteral("INSERT INTO tblCompanies (ID, Company_Name) VALUES (?, ?)"),
                 {id, name});
}

void PaymentDeskRows::vehicle(qint32 stockNumber, const QString& vin, const QString& stockId,
                              qint32 year, qint32 saleType)
{
    m_db.execute(QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, "
                                "Year_of_Vehicle) VALUES (?, ?)"),
                 {vin, year});
    m_db.execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                                "Vehicle_Identification_Number, Old_System_ID, Sale_Type) "
                                "VALUES (?, ?, ?, ?)"),
                 {stockNumber, vin, stockId, saleType});
}

void PaymentDeskRows::group(qint32 id, qint32 stockNumber, qint32 payer, qint32 payType,
                            const QDate& date, bool removed)
{
    m_db.execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, "
                                "cust, removed) VALUES (?, ?, ?, ?, ?, ?)"),
                 {id, date, stockNumber, payType, payer, removed});
}

void PaymentDeskRows::payment(qint32 id, qint32 groupId, qint32 wayPaid, double amount,
                              qint32 depositId)
{
    m_db.execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, wayPaid, "
                                "totalPayment, depositid) VALUES (?, ?, ?, ?, ?)"),
                 {id, groupId, wayPaid, amount, depositId});
}

void PaymentDeskRows::account(qint32 id, const QString& name, qint32 accountType)
{
    m_db.execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid) "
                                "VALUES (?, ?, ?)"),
                 {id, name, accountType});
}

void PaymentDeskRows::transaction(qint32 id, const QList<std::pair<qint32, double>>& lines,
                                  qint32 payeePerson, qint32 payeeCompany,
                                  const QString& checkNumber, qint32 fromAccount)
{
    m_db.execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, "
                                "Payment_To, payment_to_person, transaction_Date, void) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {id, fromAccount, checkNumber.isEmpty() ? QVariant() : QVariant(checkNumber),
                  payeeCompany == -1 ? QVariant() : QVariant(payeeCompany),
                  payeePerson == -1 ? QVariant() : QVariant(payeePerson), QDate(2026, 1, 5),
                  false});
    for (const auto& [account, amount] : lines)
        m_db.execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, amount, "
                                    "accountid, memo, stockNum) VALUES (?, ?, ?, ?, ?)"),
                     {id, amount, account, QString(), 0});
}
