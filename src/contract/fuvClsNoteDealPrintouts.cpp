#include "contract/fuvClsNoteDealPrintouts.h"

#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeInList.h"

void fuvClsNoteDealPrintouts::printAll(fuvClsNoteDealPrintouts* printouts, const qevClsDeal* deal,
                                       bool withBuyersGuide)
{
    if (!printouts || !deal)
        return;
    printouts->printTitleApp(*deal);
    printouts->printCountyOfTitleIssuance(*deal);
    if (withBuyersGuide)
        printouts->printBuyersGuide(*deal);
    printouts->printPrivacy(*deal);
    if (deal->TradeIn().TradeInCredit() > 0)
        printouts->printTradeEqDisc(*deal);
}
