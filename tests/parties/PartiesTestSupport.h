#pragma once

#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"

#include <QStringList>
#include <ostream>

// Readable texts in failure output.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The messages of an error list, in order.
inline QStringList messagesOf(const qevClsErrorMsgs& errors)
{
    QStringList texts;
    for (const auto& message : errors.NewEnum())
        texts.append(message->ErrorMsg());
    return texts;
}

// The last names of a customer list, in order.
inline QStringList lastNamesOf(const qevClsPersonList& list)
{
    QStringList names;
    for (const auto& person : list.NewEnum())
        names.append(person->LastName());
    return names;
}
