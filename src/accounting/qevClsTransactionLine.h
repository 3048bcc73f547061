#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsDeal;

// One split line of a register transaction: an amount on one account, with
// a memo and, when the money is spent on a vehicle, that vehicle's deal.
class qevClsTransactionLine {
public:
    qevClsTransactionLine();
    ~qevClsTransactionLine();
    qevClsTransactionLine(const qevClsTransactionLine&) = delete;
    qevClsTransactionLine& operator=(const qevClsTransactionLine&) = delete;

    double amount = 0;
    QString memo;
    // Shared with the lines added from this one (addLine); never null.
    std::shared_ptr<qevClsAccount> account;
    std::shared_ptr<qevClsDeal> deal;

    // The stock number of the line's vehicle; -1 when it names none.
    qint32 stockNum() const;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    // Takes the other line's amount, memo and deal (through the deal's copy),
    // and its account's id, name and type, into this line's own objects.
    void copy(const qevClsTransactionLine& other);
};
