#include "quickbooks/QbErrorPage.h"

#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsCar.h"
#include "printing/Module1Printing.h"

using namespace Qt::StringLiterals;

namespace QbErrorPage {

bool countAndDecide(qint16& numberPrinted, qint16& nextNumToPrint)
{
    if (numberPrinted != nextNumToPrint) {
        ++numberPrinted;
        return false;
    }
    if (nextNumToPrint > 16381) {
        numberPrinted = 1;
        nextNumToPrint = 1;
    } else {
        ++numberPrinted;
        nextNumToPrint = qint16(nextNumToPrint * 2);
    }
    return true;
}

QList<NoticeLine> lines(qevClsErrorMsgs& errmsgs, const qevClsCar* car)
{
    QList<NoticeLine> page;
    double row = 1;
    page.append({u"Error in QuickBooks"_s, 12, 1.0, row++});
    Module1::wrapText(errmsgs.Display(), 80, &errmsgs);
    for (qint32 i = 1; i <= errmsgs.Count(); ++i)
        page.append({errmsgs.item(i)->ErrorMsg(), 12, 1.0, row++});
    if (car) {
        page.append({u"carInfomation:"_s, 12, 1.0, row++});
        page.append({car->xlCarInfo() + u' ' + car->Vin(), 12, 1.0, row++});
    }
    return page;
}

} // namespace QbErrorPage
