#pragma once

#include <QString>
#include <memory>

class qevClsTransaction;

// Change due to a customer: a part in cash and a part paid by a check of
// the register.
class qevClsChange {
public:
    qevClsChange();
    ~qevClsChange();

    double CashChange = 0;
    // Created with the record.
    qevClsTransaction& check() const { return *m_check; }

    double total() const;
    // The cash part, the character of code 135 and the check's text.
    QString ToString() const;
    // Raises RaisedError InvalidArgument for a text without the separator.
    void FromString(const QString& text);

private:
    std::shared_ptr<qevClsTransaction> m_check;
};
