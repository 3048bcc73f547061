#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsWayPaid;

// One line of a refund: how much came back, in which way, and to which
// account of the made payment it goes back.
class qevClsRefundLine {
public:
    qevClsRefundLine();
    ~qevClsRefundLine();
    qevClsRefundLine(const qevClsRefundLine&) = delete;
    qevClsRefundLine& operator=(const qevClsRefundLine&) = delete;

    qint32 id = -1;
    double amount = 0;
    // Shared with the lines copied from this one.
    std::shared_ptr<qevClsWayPaid> wayPaid;
    std::shared_ptr<qevClsAccount> fromAccount;

    QDomElement ExportElement(const QString& elementName) const;
    // Reads the children by name; a number that does not read raises
    // RaisedError TypeMismatch.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
};
