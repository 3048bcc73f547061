#pragma once

#include "common/qevClsErrorMsgs.h"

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
