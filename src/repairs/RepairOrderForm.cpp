#include "repairs/RepairOrderForm.h"

#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

namespace RepairOrderFormLayout {

constexpr quint32 kBlack = 0;
constexpr double kThin = 10;
constexpr double kCaptionHeight = 150;
constexpr double kTableBottom = 11800;

RepairOrderForm::Field framed(RepairOrderForm::Field field, double frameWidth)
{
    field.frame = QRectF(field.box.left(), field.box.top(), frameWidth, field.box.height());
    return field;
}

QList<RepairOrderForm::Field> makeFields()
{
    using Place = RepairOrderForm::Field::Caption;
    const auto f = [](const char* field, double left, double top, double width, double height,
                      const char* caption, Place place = Place::Above) {
        return RepairOrderForm::Field{QString::fromLatin1(field), QRectF(left, top, width, height),
                                      QString::fromLatin1(caption), place};
    };
    return {
        f("repairDate", 936, 57.6, 1440, 240, "Date", Place::Left),
        f("customer", 1240, 360, 3640, 845, "Customer", Place::Left),
        f("customerState", 3825, 750, 725, 400, "State", Place::Below),
        f("customerZip", 4900, 750, 725, 400, "ZIP", Place::Below),
        f("location", 6840, 360, 3640, 845, "Dealer", Place::Left),
        f("locationState", 9585, 750, 725, 400, "State", Place::Below),
        f("locationZip", 10675, 750, 725, 400, "ZIP", Place::Below),
        f("stockId", 180, 1851, 640, 330, "Stock"),
        f("year", 960, 1851, 490, 330, "Year"),
        f("make", 1540, 1851, 1540, 330, "Make"),
        f("model", 3200, 1851, 1530, 330, "Model"),
        // A full VIN in the data font runs 60 twips past the data box: the
        // outline takes it in, up to the plate box's outline.
        framed(f("vin", 4810, 1851, 1980, 330, "VIN"), 2040),
        f("plate", 6900, 1851, 1070, 330, "Plate"),
        f("colors", 8045, 1851, 1520, 330, "Color"),
        f("features", 9650, 1851, 1735, 330, "Features"),
        f("partNumber", 4695, 2520, 1400, 280, "Part No."),
        f("partName", 6115, 2520, 2150, 280, "Description"),
        f("quantity", 8280, 2520, 990, 280, "Qty"),
        f("price", 9290, 2520, 1065, 280, "Price"),
        f("amount", 10380, 2520, 1045, 280, "Amount"),
        f("service", 105, 2520, 4560, 280, "Services"),
        f("labor", 10380, 11940, 1020, 330, "Labor", Place::Left),
        f("partsTotal", 10380, 12300, 1020, 405, "Parts", Place::Left),
        f("outside", 10380, 12730, 1020, 375, "Outside repair", Place::Left),
        f("tax", 10380, 13140, 1020, 375, "Tax", Place::Left),
        f("total", 10380, 13530, 1020, 315, "Total", Place::Left),
    };
}

bool isTableColumn(const QString& field)
{
    static const QStringList columns{QStringLiteral("partNumber"), QStringLiteral("partName"),
                                     QStringLiteral("quantity"),   QStringLiteral("price"),
                                     QStringLiteral("amount"),     QStringLiteral("service")};
    return columns.contains(field);
}

void caption(fuvCtlPainter& painter, const RepairOrderForm::Field& field)
{
    using Place = RepairOrderForm::Field::Caption;
    const QRectF& box = field.box;
    switch (field.place) {
    case Place::Above:
        painter.TextBounds()->Move(box.left(), box.top() - kCaptionHeight - 20, box.width(),
                                   kCaptionHeight + 20);
        painter.setAlignment(0);
        break;
    case Place::Below:
        painter.TextBounds()->Move(box.left(), box.bottom() + 10, box.width(), kCaptionHeight + 20);
        painter.setAlignment(0);
        break;
    case Place::Left:
        painter.TextBounds()->Move(box.left() - 1500, box.top(), 1440, box.height());
        painter.setAlignment(1);
        break;
    }
    QString text = field.caption;
    painter.DrawText(text);
}

} // namespace RepairOrderFormLayout

const QList<RepairOrderForm::Field>& RepairOrderForm::fields()
{
    static const QList<Field> all = RepairOrderFormLayout::makeFields();
    return all;
}

QRectF RepairOrderForm::fieldBox(const QString& field)
{
    for (const Field& entry : fields())
        if (entry.field == field)
            return entry.box;
    return {};
}

QRectF RepairOrderForm::outlineBox(const QString& field)
{
    for (const Field& entry : fields())
        if (entry.field == field)
            return (entry.frame.isEmpty() ? entry.box : entry.frame).adjusted(-20, -10, 20, 10);
    return {};
}

void RepairOrderForm::draw(fuvCtlPainter& painter)
{
    using RepairOrderFormLayout::caption;
    using RepairOrderFormLayout::isTableColumn;
    using RepairOrderFormLayout::kBlack;
    using RepairOrderFormLayout::kTableBottom;
    using RepairOrderFormLayout::kThin;
    painter.SetFont(QStringLiteral("Arial"), 14, true, false, false, false);
    painter.TextBounds()->Move(4000, 0, 2700, 330);
    painter.setAlignment(2);
    QString title = QStringLiteral("Repair Order");
    painter.DrawText(title);
    painter.FlushText();

    // The boxes of the single fields; the table is drawn as one grid below.
    for (const Field& field : fields()) {
        if (isTableColumn(field.field))
            continue;
        painter.TextBounds()->Move(field.box.left(), field.box.top(), field.box.width(),
                                   field.box.height());
        const QRectF drawn = outlineBox(field.field);
        fuvClsRectangle outline;
        outline.Move(drawn.left() - field.box.left(), drawn.top() - field.box.top(), drawn.width(),
                     drawn.height());
        painter.DrawBox(outline, kThin, fuvCtlPainter::styleSolid, kBlack);
    }
    // The parts and services table: a frame, a rule under every row and the
    // column lines.
    const double tableTop = kFirstRowTop - 20;
    painter.TextBounds()->Move(0, 0, 11520, 15120);
    fuvClsRectangle frame;
    frame.Move(85, tableTop, 11360, kTableBottom - tableTop);
    painter.DrawBox(frame, kThin, fuvCtlPainter::styleSolid, kBlack);
    for (double y = kFirstRowTop + kRowHeight - 10; y < kTableBottom; y += kRowHeight)
        painter.HorzLine(85, y, 11360, 5, fuvCtlPainter::styleDot, kBlack);
    for (const Field& field : fields())
        if (isTableColumn(field.field) && field.field != QStringLiteral("service"))
            painter.VertLine(field.box.left() - 10, tableTop, kTableBottom - tableTop, kThin,
                             fuvCtlPainter::styleSolid, kBlack);

    painter.SetFont(QStringLiteral("Arial"), 6, false, false, false, false);
    for (const Field& field : fields())
        caption(painter, field);
    painter.FlushText();
    painter.setAlignment(0);
}
