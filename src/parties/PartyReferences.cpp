#include "parties/PartyReferences.h"

#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"

#include <QSqlDatabase>
#include <QSqlRecord>

namespace {

struct Reference {
    const char* table;
    const char* column;
    const char* user; // what the message names
};

// Reference columns by kind of party; every name here is a fixed identifier.
const QList<Reference>& referencesOf(PartyReferences::Kind kind)
{
    static const QList<Reference> person{
        {"tblDeal", "Buyer_1", "a deal"},
        {"tblDeal", "Buyer_2", "a deal"},
        {"tblDeal", "Individual_Source", "a deal"},
        {"tblPaymentGroup", "cust", "a payment"},
        {"tblCashedChecks", "custid", "a cashed check"},
        {"tblTransactionRegister", "payment_to_person", "a check"},
        {"tblBankDepositLines", "custid", "a bank deposit"},
        {"tblEmployee", "personid", "an employee"},
    };
    static const QList<Reference> company{
        {"tblDeal", "Dealer_Source", "a deal"},
        {"tblDeal", "Auction_Source", "a deal"},
        {"tblDeal", "Auction_Buyer", "a deal"},
        {"tblCashedChecks", "companyid", "a cashed check"},
        {"tblTransactionRegister", "Payment_To", "a check"},
        {"tblBankDepositLines", "venderid", "a bank deposit"},
    };
    static const QList<Reference> otherName{
        {"tblTransactionRegister", "payment_to_other", "a check"},
        {"tblBankDepositLines", "otherid", "a bank deposit"},
    };
    static const QList<Reference> employee{
        {"tblDeal", "Salesman", "a deal"},
        {"tblDeal", "Car_Bought_By", "a deal"},
        {"tblPaymentGroup", "cashier", "a payment"},
        {"tblCashedChecks", "by", "a cashed check"},
    };
    switch (kind) {
    case PartyReferences::Kind::Person:
        return person;
    case PartyReferences::Kind::Company:
        return company;
    case PartyReferences::Kind::OtherName:
        return otherName;
    case PartyReferences::Kind::Employee:
        return employee;
    }
    return person;
}

QString partyWord(PartyReferences::Kind kind)
{
    switch (kind) {
    case PartyReferences::Kind::Person:
        return QStringLiteral("customer");
    case PartyReferences::Kind::Company:
        return QStringLiteral("company");
    case PartyReferences::Kind::OtherName:
        return QStringLiteral("name");
    case PartyReferences::Kind::Employee:
        return QStringLiteral("employee");
    }
    return QString();
}

bool hasColumn(DbConnection& db, const QString& table, const QString& column)
{
    if (!db.hasTable(table))
        return false;
    QSqlRecord record = db.database().record(table);
    if (record.isEmpty())
        record = db.database().record(table.toLower());
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool PartyReferences::checkUnused(DbConnection& db, Kind kind, qint64 id, qevClsErrorMsgs& errmsgs,
                                  qint64 exceptEmployeeId)
{
    for (const Reference& reference : referencesOf(kind)) {
        const QString table = QString::fromLatin1(reference.table);
        const QString column = QString::fromLatin1(reference.column);
        if (!hasColumn(db, table, column))
            continue;
        // Identifiers are quoted in lower case so that a column named like a
        // keyword ("by") reads the same on every engine.
        QString statement =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"%2\" = ?").arg(table, column.toLower());
        QVariantList values{id};
        if (table == QStringLiteral("tblEmployee") && exceptEmployeeId != -1) {
            statement += QStringLiteral(" AND ID <> ?");
            values.append(exceptEmployeeId);
        }
        if (db.scalar(statement, values).toLongLong() > 0) {
            errmsgs.Add(QStringLiteral("This %1 cannot be removed because %2 still refers to it.")
                            .arg(partyWord(kind), QString::fromLatin1(reference.user)));
            return false;
        }
    }
    return true;
}
