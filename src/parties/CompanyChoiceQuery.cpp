#include "parties/CompanyChoiceQuery.h"

#include "db/Module1.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"

#include <QVariantList>

namespace CompanyChoiceQueryRows {
// Role columns come from this fixed list only.
QString roleColumn(CompanyRole role)
{
    switch (role) {
    case CompanyRole::Auction:
        return QStringLiteral("isAuction");
    case CompanyRole::Dealer:
        return QStringLiteral("isDealer");
    case CompanyRole::Payee:
        return QStringLiteral("isPayee");
    case CompanyRole::Investor:
        return QStringLiteral("isInvestor");
    case CompanyRole::Repairman:
        return QStringLiteral("isRepairman");
    case CompanyRole::Bank:
        return QStringLiteral("isBank");
    case CompanyRole::TransferCompany:
        return QStringLiteral("isTransferCompany");
    case CompanyRole::InsuranceCo:
        return QStringLiteral("isInsuranceCompany");
    case CompanyRole::None:
        break;
    }
    return {};
}
} // namespace CompanyChoiceQueryRows

QStringList CompanyChoiceQuery::headings()
{
    return {QStringLiteral("ID"),    QStringLiteral("Name"),  QStringLiteral("Street_Address"),
            QStringLiteral("City"),  QStringLiteral("State"), QStringLiteral("Zip"),
            QStringLiteral("Phone"), QStringLiteral("Fax")};
}

QList<CompanyChoiceRow> CompanyChoiceQuery::rows(CompanyRole role,
                                                 const std::optional<QString>& nameStart)
{
    QString statement =
        QStringLiteral("SELECT ID, Company_Name, Street_Address, City, State, Zip, Phone, Fax "
                       "FROM tblCompanies WHERE ID > 0");
    QVariantList values;
    const QString column = CompanyChoiceQueryRows::roleColumn(role);
    if (!column.isEmpty()) {
        statement += QStringLiteral(" AND ") + column + QStringLiteral(" = ? AND isCurrent = ?");
        values << true << true;
    }
    if (nameStart) {
        statement += QStringLiteral(" AND Company_Name ILIKE ?") + LikePattern::escapeClause();
        // The typed text is a pattern in the program's own wildcards.
        values << LikePattern::startsWith(*nameStart);
    }
    statement += QStringLiteral(" ORDER BY lower(Company_Name), Company_Name, ID");
    Recordset found(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    QList<CompanyChoiceRow> result;
    for (; !found.eof(); found.moveNext()) {
        auto text = [&found](const QString& name) {
            return found.isNull(name) ? QString() : found.text(name);
        };
        result.append({found.toInt(QStringLiteral("ID")), text(QStringLiteral("Company_Name")),
                       text(QStringLiteral("Street_Address")), text(QStringLiteral("City")),
                       text(QStringLiteral("State")), text(QStringLiteral("Zip")),
                       text(QStringLiteral("Phone")), text(QStringLiteral("Fax"))});
    }
    return result;
}
