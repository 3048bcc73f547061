#pragma once

#include <QString>

class QDomElement;

// The kind of a detail line; 4 to 8 have names, the value report's own
// kinds 0 to 3 have none.
class qevClsDealDetailType {
public:
    qint32 id = 0;

    QString description() const;
    // -1 when this id is smaller, 1 when larger, else 0.
    qint32 compare(const qevClsDealDetailType& other) const;

    QDomElement ExportElement(const QString& name) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
};
