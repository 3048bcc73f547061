#pragma once

#include <QtGlobal>

// The two signed 16-bit halves of a 32-bit message parameter.
namespace fuvModWin32 {

// Bits 16 to 31 as a signed 16-bit number.
constexpr qint32 hiWord(qint32 value)
{
    return qint32(qint16(quint16((quint32(value) >> 16) & 0xFFFF)));
}

// Bits 0 to 15 as a signed 16-bit number.
constexpr qint32 loWord(qint32 value)
{
    return qint32(qint16(quint16(quint32(value) & 0xFFFF)));
}

} // namespace fuvModWin32
