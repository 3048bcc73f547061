#pragma once

#include <QString>

class QDomElement;

// One part line of a repair bill: what was used, how many and at what price.
class qevClsRepairPart {
public:
    qint32 quantity() const { return m_quantity; }
    void setQuantity(qint32 value) { m_quantity = value; }
    double partprice() const { return m_partprice; }
    void setPartprice(double value) { m_partprice = value; }
    const QString& partName() const { return m_partName; }
    void setPartName(const QString& value) { m_partName = value; }
    const QString& partNumber() const { return m_partNumber; }
    void setPartNumber(const QString& value) { m_partNumber = value; }

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // Quantity times price, not rounded: the bill rounds its own totals.
    double total() const { return m_quantity * m_partprice; }

private:
    QString m_partNumber;
    QString m_partName;
    double m_partprice = 0;
    qint32 m_quantity = 0;
};
