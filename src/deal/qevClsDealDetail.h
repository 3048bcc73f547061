#pragma once

#include "deal/qevClsDealDetailType.h"

#include <QDateTime>
#include <QString>
#include <memory>

class QDomElement;

// One dated money line of a deal's history. Lines of one kind may share
// their type object.
class qevClsDealDetail {
public:
    const QDateTime& tDate() const { return m_date; }
    void setTDate(const QDateTime& value) { m_date = value; }
    double amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    const QString& description() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    // Made on first use (id 0).
    qevClsDealDetailType& tType();
    const std::shared_ptr<qevClsDealDetailType>& sharedType();
    void setType(std::shared_ptr<qevClsDealDetailType> type) { m_type = std::move(type); }

    // Earlier date first, then smaller type id, smaller amount, description
    // in character-code order.
    qint32 compare(qevClsDealDetail& other);

    QDomElement ExportElement(const QString& name);
    void ImportElement(const QDomElement& element);
    QString ToString();
    void FromString(const QString& text);

private:
    QDateTime m_date;
    double m_amount = 0;
    QString m_description;
    std::shared_ptr<qevClsDealDetailType> m_type;
};
