#pragma once

#include <QtGlobal>

class QWidget;

// Sets or clears window style bits in place. Of the window style bits the
// program changes, the scroll-bar bits have a Qt equivalent: on a scroll area
// (a list box) WS_VSCROLL and WS_HSCROLL switch its vertical and horizontal
// bar on or off. The frame is laid out again at once.
namespace qevModScrollBars {

constexpr qint32 WS_VSCROLL = 0x00200000;
constexpr qint32 WS_HSCROLL = 0x00100000;

void setWindowStyleBit(QWidget* window, bool set, qint32 styleBits);

} // namespace qevModScrollBars
