#include "inventory/RecordPickerCodes.h"

#include <QHash>

const std::vector<std::pair<qint32, qint32>>& RecordPickerCodes::findToResults()
{
    static const std::vector<std::pair<qint32, qint32>> table{
        {0, 52},  {1, 5},   {2, 3},   {3, 2},   {4, 6},   {5, 7},   {6, 9},   {7, 24},
        {8, 25},  {9, 27},  {10, 37}, {11, 59}, {12, 34}, {13, 39}, {14, 15}, {15, 17},
        {16, 40}, {17, 21}, {18, 26}, {19, 11}, {20, 38}, {21, 18}, {22, 22}, {23, 12},
        {24, 19}, {25, 14}, {27, 36}, {30, 32}, {31, 10}, {32, 49}, {36, 61}, {38, 63}};
    return table;
}

std::optional<qint32> RecordPickerCodes::resultsCodeOf(qint32 findCode)
{
    for (const auto& [find, results] : findToResults()) {
        if (find == findCode)
            return results;
    }
    return std::nullopt;
}

std::optional<qint32> RecordPickerCodes::layoutOf(qint32 resultsCode)
{
    static const QHash<qint32, qint32> layouts = [] {
        QHash<qint32, qint32> table;
        for (const qint32 code : {2,  3,  5,  6,  7,  9,  11, 12, 14, 15, 17, 18, 19, 21, 22, 24,
                                  25, 26, 27, 32, 34, 36, 37, 38, 39, 40, 49, 52, 57, 59, 61, 63})
            table.insert(code, VehicleLayout);
        for (const qint32 code : {1, 33, 42, 44, 50, 51})
            table.insert(code, PersonLayout);
        table.insert(8, DepositLayout);
        table.insert(13, MiscChargeLayout);
        table.insert(23, AccountDepositLayout);
        table.insert(35, AccountDepositLayout);
        table.insert(55, InvestmentLayout);
        table.insert(20, RepairLayout);
        table.insert(29, TransactionLayout);
        table.insert(53, TransactionLayout);
        table.insert(54, FeeLayout);
        table.insert(58, CashedCheckLayout);
        table.insert(60, RefundLayout);
        table.insert(62, OtherNameLayout);
        return table;
    }();
    const auto found = layouts.constFind(resultsCode);
    if (found == layouts.constEnd())
        return std::nullopt;
    return *found;
}

QStringList RecordPickerCodes::shownBy(qint32 layout)
{
    switch (layout) {
    case VehicleLayout:
        return {QStringLiteral("fmeVehicle"), QStringLiteral("mnuView"), QStringLiteral("mnuSort")};
    case PersonLayout:
    case OtherNameLayout:
        return {QStringLiteral("fmePerson")};
    case CompanyLayout:
        return {QStringLiteral("fmeCompany")};
    case DepositLayout:
        return {QStringLiteral("fmeDeposit")};
    case AccountDepositLayout:
        return {QStringLiteral("fmeAccountDeposits")};
    case InvestmentLayout:
        return {QStringLiteral("fmeInvestment")};
    case RepairLayout:
        return {QStringLiteral("fmeRepair")};
    case ReceiptLayout:
        return {QStringLiteral("fmeReciept")};
    case FeeLayout:
        return {QStringLiteral("fmeFee")};
    case CashedCheckLayout:
        return {QStringLiteral("fmeTransaction")};
    default:
        return {};
    }
}
