#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QImage;

// The program's own blank of a form whose scanned image the dealer has not
// put into the program folder: a page of the image's pixel size with the
// form's title, one outlined box per field where the data is written and a
// short caption over each box. It copies no official form.
class ScannedFormBlank {
public:
    struct Field {
        QString caption;
        QRect box;
    };

    ScannedFormBlank(QString title, QSize size, QList<Field> fields);

    const QString& title() const { return m_title; }
    QSize size() const { return m_size; }
    const QList<Field>& fields() const { return m_fields; }
    QImage render() const;

private:
    QString m_title;
    QSize m_size;
    QList<Field> m_fields;
};
