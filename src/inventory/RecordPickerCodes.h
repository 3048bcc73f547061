#pragma once

#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

// The two numbering schemes that tie the record pickers to their callers:
// the find-vehicle window's action codes, the results window's action codes
// they become, and the layout (and detail frames) each results code picks.
// One table serves the search, the results window and the tests.
class RecordPickerCodes {
public:
    // Layouts of the results window (its ToShow number).
    enum Layout : qint32 {
        VehicleLayout = 0,
        PersonLayout = 2,
        CompanyLayout = 3,
        DepositLayout = 4,
        MiscChargeLayout = 5,
        AccountDepositLayout = 6,
        InvestmentLayout = 7,
        RepairLayout = 8,
        ReceiptLayout = 9,
        TransactionLayout = 10,
        FeeLayout = 11,
        CashedCheckLayout = 12,
        RefundLayout = 13,
        OtherNameLayout = 14,
    };

    // Find-vehicle codes with a special meaning in the search.
    static constexpr qint32 depositsOfCar = 5;
    static constexpr qint32 cashSale = 19;
    static constexpr qint32 showOnly = 31;
    // Results codes with a special meaning in the results window.
    static constexpr qint32 resultsEdit = 2;
    static constexpr qint32 resultsShowOnly = 10;
    static constexpr qint32 resultsCashSale = 11;

    // Every find-vehicle code a caller sets, with the results code it becomes.
    static const std::vector<std::pair<qint32, qint32>>& findToResults();
    // The results code of a find-vehicle code; none for a code the table does
    // not list (the results window then keeps the code it had).
    static std::optional<qint32> resultsCodeOf(qint32 findCode);
    // The layout a results code selects; none when the code leaves it as it is.
    static std::optional<qint32> layoutOf(qint32 resultsCode);
    // The frames (and menus) a layout makes visible, by control name.
    static QStringList shownBy(qint32 layout);
};
