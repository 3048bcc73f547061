#include "deal/BillOfSaleForm.h"

#include "deal/DealPaperForm.h"

namespace BillOfSaleFormTable {

using Field = DealPaperForm::Field;
using Place = DealPaperForm::Field::Caption;

Field field(const char* name, double left, double top, double width, double height,
            const char* caption, Place place = Place::Above)
{
    return Field{QString::fromLatin1(name), QRectF(left, top, width, height),
                 QString::fromLatin1(caption), place};
}

// A four-line block whose city line runs beside the state and ZIP boxes:
// outlined only as wide as that line.
Field framed(Field entry, double width)
{
    entry.frame = QRectF(entry.box.left(), entry.box.top(), width, entry.box.height());
    return entry;
}

Field column(const char* name, double left, double top, double width, double height,
             const QStringList& captions, double captionLeft, double captionRight, double spacing,
             int alignment)
{
    Field entry = field(name, left, top, width, height, "");
    // The widest figure ("$10,000.00") fills the column: the outline stands
    // a little outside it on both sides, so no figure touches a line.
    constexpr double kInnerMargin = 45;
    entry.frame = entry.box.adjusted(-kInnerMargin, 0, kInnerMargin, 0);
    entry.lineCaptions = captions;
    entry.lineCaptionLeft = captionLeft;
    entry.lineCaptionRight = captionRight;
    entry.lineSpacing = spacing;
    entry.lineCaptionAlignment = alignment;
    return entry;
}

DealPaperForm make()
{
    QList<Field> fields{
        field("sellDate", 936, 57.6, 1440, 240, "Date", Place::Left),
        framed(field("buyer", 985, 360, 4240, 845, "Buyer", Place::Left), 2780),
        field("buyerState", 3825, 750, 725, 225, "State", Place::Below),
        field("buyerZip", 4900, 750, 725, 225, "ZIP", Place::Below),
        framed(field("location", 6705, 360, 4240, 845, "Seller", Place::Left), 2765),
        field("locationState", 9530, 750, 725, 225, "State", Place::Below),
        field("locationZip", 10630, 750, 725, 225, "ZIP", Place::Below),
        field("stockId", 180, 1851, 640, 225, "Stock"),
        field("year", 960, 1851, 490, 225, "Year"),
        field("make", 1540, 1851, 1540, 225, "Make"),
        field("model", 3200, 1851, 1530, 225, "Model"),
        // A full VIN at the data font's pitch runs 60 twips past the data
        // box: the outline takes it in with a little room, meeting the plate
        // box's outline, so the last letter keeps clear of the line.
        framed(field("vin", 4810, 1851, 1980, 225, "VIN"), 2050),
        field("plate", 6900, 1851, 1070, 225, "Plate"),
        field("colors", 8045, 1851, 1520, 225, "Color"),
        field("features", 9650, 1851, 1735, 225, "Features"),
        field("tradeYear", 450, 2311, 675, 225, "Trade-in year"),
        field("tradeMake", 1650, 2311, 1890, 225, "Trade-in make"),
        field("tradeModel", 4110, 2311, 1868, 225, "Trade-in model"),
        field("tradeVin", 6412, 2311, 2542, 225, "Trade-in VIN"),
        field("tradePlate", 10162, 2311, 1268, 225, "Trade-in plate"),
        column("columnA", 9870, 2700, 1200, 970,
               {QStringLiteral("Price"), QStringLiteral("Options and accessories"),
                QStringLiteral("Trade-in credit"), QStringLiteral("Trade-in payoff"),
                QStringLiteral("Cash price")},
               6400, 9750, 0.8, 1),
        // The first line's label is written by the printout itself.
        column("columnB", 8715, 3806, 1200, 1700,
               {QString(), QStringLiteral("Inventory tax"), QStringLiteral("Sales tax"),
                QStringLiteral("License fee"), QStringLiteral("Title fee"),
                QStringLiteral("Other fees"), QStringLiteral("Etag fee")},
               560, 4200, 0.85, 0),
        column("columnC", 9870, 5156, 1200, 1250,
               {QStringLiteral("Fees and taxes"), QString(), QStringLiteral("Total"),
                QStringLiteral("Deposits"), QStringLiteral("Cash on delivery"),
                QStringLiteral("Balance owed")},
               6400, 9750, 0.85, 1),
        field("dueDate", 2050, 6921, 1640, 225, "Balance due by", Place::Left),
        field("feeLabel", 560, 3806, 2100, 1200, ""),
        field("notice", 260, 7206, 11000, 5200, ""),
    };
    // Neither the label nor the notice is a box to fill in.
    fields[fields.size() - 2].outlined = false;
    // The fee column ends where the totals column begins.
    for (Field& entry : fields)
        if (entry.field == QStringLiteral("columnB"))
            entry.frame.setHeight(1330);
    return DealPaperForm(QStringLiteral("Bill of Sale"), QRectF(3600, 1300, 4300, 330),
                         std::move(fields));
}

} // namespace BillOfSaleFormTable

const DealPaperForm& BillOfSaleForm::sheet()
{
    static const DealPaperForm form = BillOfSaleFormTable::make();
    return form;
}
