#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsOtherName;
class qevClsPerson;

// One line of a misc bank deposit: an amount that comes from one account of
// the chart, paid by a customer, a company or an other name (or nobody).
class qevClsBankDepositLine {
public:
    qevClsBankDepositLine();
    ~qevClsBankDepositLine();
    qevClsBankDepositLine(const qevClsBankDepositLine&) = delete;
    qevClsBankDepositLine& operator=(const qevClsBankDepositLine&) = delete;

    // Never null; a party is named when its id is not -1.
    std::shared_ptr<qevClsPerson> cust;
    std::shared_ptr<qevClsCompany> vend;
    std::shared_ptr<qevClsOtherName> other;
    std::shared_ptr<qevClsAccount> account;
    double amount = 0;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    // Copies the values into this line's own objects.
    void copy(const qevClsBankDepositLine& other);
};
