#include "deal/ReceiptForm.h"

#include "deal/DealPaperForm.h"

namespace ReceiptFormTable {

using Field = DealPaperForm::Field;
using Place = DealPaperForm::Field::Caption;

Field field(const char* name, double left, double top, double width, double height,
            const char* caption, Place place = Place::Above)
{
    return Field{QString::fromLatin1(name), QRectF(left, top, width, height),
                 QString::fromLatin1(caption), place};
}

Field lines(Field entry, const QStringList& captions, double left, double right, double spacing,
            int alignment)
{
    entry.lineCaptions = captions;
    entry.lineCaptionLeft = left;
    entry.lineCaptionRight = right;
    entry.lineSpacing = spacing;
    entry.lineCaptionAlignment = alignment;
    return entry;
}

// The header and vehicle line both receipts share; the location's state
// and ZIP boxes are as high as the receipt draws them.
QList<Field> header(double locationBoxHeight)
{
    const auto framed = [](Field entry, double width) {
        entry.frame = QRectF(entry.box.left(), entry.box.top(), width, entry.box.height());
        return entry;
    };
    return {
        field("paymentDate", 936, 57.6, 1440, 240, "Date", Place::Left),
        framed(field("payer", 1245, 360, 4240, 845, "Received from", Place::Left), 2520),
        field("payerState", 3825, 750, 725, 400, "State", Place::Below),
        field("payerZip", 4900, 750, 725, 400, "ZIP", Place::Below),
        framed(field("location", 6705, 360, 4240, 845, "Dealer", Place::Left), 2765),
        field("locationState", 9530, 750, 725, locationBoxHeight, "State", Place::Below),
        field("locationZip", 10630, 750, 725, locationBoxHeight, "ZIP", Place::Below),
        field("stockId", 180, 1851, 640, 330, "Stock"),
        field("year", 960, 1851, 490, 330, "Year"),
        field("make", 1540, 1851, 1540, 330, "Make"),
        field("model", 3200, 1851, 1530, 330, "Model"),
        // A full VIN at the data font's pitch runs 60 twips past the data
        // box: the outline takes it in with a little room, meeting the plate
        // box's outline, so the last letter keeps clear of the line.
        framed(field("vin", 4810, 1851, 1980, 330, "VIN"), 2050),
        field("plate", 6900, 1851, 1070, 330, "Plate"),
        field("colors", 8045, 1851, 1520, 330, "Color"),
        field("features", 9650, 1851, 1735, 330, "Features"),
    };
}

// A box whose amounts stand right-aligned on its right edge: its outline
// reaches past that edge as far as the vehicle line's last box, so the last
// figure keeps clear of the line and the outlines end in one column.
Field rightAligned(Field entry)
{
    constexpr double kInnerMargin = 45;
    entry.frame = entry.box.adjusted(0, 0, kInnerMargin, 0);
    return entry;
}

QStringList amountCaptions()
{
    return {QStringLiteral("Amount received"), QStringLiteral("Amount in words"),
            QStringLiteral("Change"), QStringLiteral("Paid by"), QStringLiteral("Date paid")};
}

Field mailing()
{
    return field("mailing", 1800, 13680, 4320, 1800, "Mail to", Place::Left);
}

DealPaperForm makePayment()
{
    QList<Field> fields = header(225);
    QStringList captions = amountCaptions();
    captions << QStringLiteral("For");
    fields << rightAligned(
        lines(field("amounts", 412, 2240, 10928, 3480, ""), captions, 412, 3400, 0.825, 0));
    fields << mailing();
    Field mark = field("nonRefund", 4320, 3355.2, 2880, 720, "");
    mark.outlined = false;
    fields << mark;
    return DealPaperForm(QStringLiteral("Receipt"), QRectF(4200, 1330, 3100, 330),
                         std::move(fields));
}

DealPaperForm makeNote()
{
    QList<Field> fields = header(400);
    QStringList captions = amountCaptions();
    captions << QStringLiteral("Paid on misc");
    // The captions stand at the block's left, as on the payment receipt: a
    // long amount in words, right-aligned, reaches far to the left.
    fields << rightAligned(
        lines(field("amounts", 412, 2240, 10928, 3480, ""), captions, 412, 3400, 0.825, 0));
    Field misc = field("miscPaid", 412, 3376, 3000, 2385, "");
    misc.outlined = false;
    fields << misc;
    fields << field("waysPaid", 412, 6081, 3000, 1100, "Paid by");
    fields << rightAligned(field("handedOver", 8615, 6081, 2725, 1100, "Amount tendered"));
    fields << rightAligned(lines(field("position", 8615, 7170, 2725, 2300, ""),
                    {QStringLiteral("Balance"), QStringLiteral("Total due"),
                     QStringLiteral("Next payment"), QStringLiteral("Past due"),
                     QStringLiteral("Misc due"), QStringLiteral("Prepaid"),
                     QStringLiteral("Next due date")},
                    5600, 8450, 0.825, 1));
    fields << mailing();
    return DealPaperForm(QStringLiteral("Note Receipt"), QRectF(4200, 1330, 3100, 330),
                         std::move(fields));
}

} // namespace ReceiptFormTable

const DealPaperForm& ReceiptForm::payment()
{
    static const DealPaperForm form = ReceiptFormTable::makePayment();
    return form;
}

const DealPaperForm& ReceiptForm::note()
{
    static const DealPaperForm form = ReceiptFormTable::makeNote();
    return form;
}
