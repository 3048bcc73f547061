#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class fuvCtlPainter;

// A blank paper form the program draws itself under a printout's data: a
// title, one outlined box per field with a short caption, and for the boxes
// that hold a column of amounts a caption per line. Positions are twips
// from the top-left corner of the page interior.
class DealPaperForm {
public:
    struct Field {
        enum class Caption { Above, Left, Below };
        QString field;
        QRectF box;
        QString caption;
        Caption place = Caption::Above;
        // One caption per text line of the box, between lineCaptionLeft and
        // lineCaptionRight with the alignment (0 left, 1 right); the lines
        // are the line height times lineSpacing apart, as the data is drawn.
        QStringList lineCaptions = {};
        double lineCaptionLeft = 0;
        double lineCaptionRight = 0;
        double lineSpacing = 1;
        int lineCaptionAlignment = 1;
        bool outlined = true;
        // The outline when it is not the box itself (a block whose last
        // lines run beside other boxes).
        QRectF frame = {};
    };

    DealPaperForm(QString title, QRectF titleBox, QList<Field> fields);

    const QList<Field>& fields() const { return m_fields; }
    QRectF titleBox() const { return m_titleBox; }
    // The field's rectangle; an empty one for a name the form lacks.
    QRectF box(const QString& field) const;
    const Field* find(const QString& field) const;
    // Draws the title, the outlines and the captions. lineHeight is the
    // height of one data line, to place the per-line captions.
    void draw(fuvCtlPainter& painter, double lineHeight) const;

private:
    void drawCaption(fuvCtlPainter& painter, const Field& field, double lineHeight) const;

    QString m_title;
    QRectF m_titleBox;
    QList<Field> m_fields;
};
