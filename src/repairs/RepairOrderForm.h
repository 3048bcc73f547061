#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class fuvCtlPainter;

// The blank repair order, drawn by the program itself under the bill's
// data: one captioned box per field (twips from the top-left corner of the
// page interior), the parts and services table and the totals.
class RepairOrderForm {
public:
    struct Field {
        QString field;
        QRectF box;
        QString caption;
        // Where the caption sits: above the box, left of it, or under it.
        enum class Caption { Above, Left, Below } place = Caption::Above;
        // The box the outline is drawn around when it is wider than the data
        // box; empty for the data box itself.
        QRectF frame = {};
    };

    // Top of the first parts and services row, and the row height.
    static constexpr double kFirstRowTop = 2520;
    static constexpr double kRowHeight = 280;

    static const QList<Field>& fields();
    static QRectF fieldBox(const QString& field);
    // The drawn outline of a single field's box, in page twips.
    static QRectF outlineBox(const QString& field);
    // Draws the title, boxes, captions and table lines.
    static void draw(fuvCtlPainter& painter);
};
