#pragma once

#include <QString>

class QDomElement;

// How an amount was paid: 1 cash, 2 check, 3 money order, 4 credit card,
// 5 credit, 6 special credit, 8 unknown; -1 in a new object. Only its code
// and XML element so far.
class qevClsWayPaid {
public:
    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }

    // An element holding one child "id" with the code.
    QDomElement ExportElement(const QString& elementName) const;
    // A missing "id" reads as code 0.
    void ImportElement(const QDomElement& element);

private:
    qint32 m_id = -1;
};
