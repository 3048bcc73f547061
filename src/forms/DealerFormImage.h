#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class fuvCtlPainter;

// The picture of a printed form the dealer may have put into the program
// folder (matched without regard to case, as the scanned forms are): read
// the first time it is asked for and kept for the object's lifetime. A
// printout draws it under its data when it is there and its own blank when
// it is not.
class DealerFormImage {
public:
    explicit DealerFormImage(QString fileName);

    const QString& fileName() const { return m_fileName; }
    // The dealer's image; a null image when the folder has none of that
    // name or the file cannot be read as a picture.
    const QImage& image() const;
    bool isThere() const { return !image().isNull(); }
    // Draws the dealer's image stretched over the box (twips of the page
    // interior) and answers true; false, drawing nothing, when there is none.
    bool draw(fuvCtlPainter& painter, const QRectF& box) const;

private:
    QString m_fileName;
    mutable std::optional<QImage> m_image;
};
