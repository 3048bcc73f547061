#pragma once

#include <QString>

class qevClsErrorMsgs;

// One phone number, normally "(###) ###-####". The empty input masks of the
// entry boxes are never kept: writing one stores the empty text.
class qevClsPhoneNumbers {
public:
    const QString& Number() const { return m_number; }
    void setNumber(const QString& number);

    // True for a complete or (when not required) empty number; otherwise one
    // message naming the number.
    bool verifyClass(qevClsErrorMsgs& errmsgs, const QString& name, bool required) const;

    bool isComplete() const;

private:
    QString m_number;
};
