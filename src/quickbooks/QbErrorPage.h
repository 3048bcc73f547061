#pragma once

#include "platform/NoticePrinter.h"

#include <QList>

class qevClsCar;
class qevClsErrorMsgs;

// The error page the link prints when the accounting package cannot be
// reached, and the repeat counter that spaces such pages out.
namespace QbErrorPage {

// Whether this failure gets a page: not while the counters differ (then
// only numberPrinted moves on); when they match, the page is printed and
// the spacing doubles, starting over at 1 and 1 past 16381.
bool countAndDecide(qint16& numberPrinted, qint16& nextNumToPrint);

// "Error in QuickBooks", the messages wrapped at 80 characters (the error
// list is left holding the wrapped lines), then the car when one is given.
QList<NoticeLine> lines(qevClsErrorMsgs& errmsgs, const qevClsCar* car);

} // namespace QbErrorPage
