#include "contract/fuvClsNoteDealPrintouts.h"

#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeInList.h"

void fuvClsNoteDealPrintouts::printAll(fuvClsNoteDealPrintouts* printouts, const qevClsDeal* deal)
{
    if (!printouts || !deal)
        return;
    printouts->printTitleApp(*deal);
    printouts->printCountyOfTitleIssuance(*deal);
    printouts->printBuyersGuide(*deal);
    printouts->printPrivacy(*deal);
    if (deal->TradeIn().TradeInCredit() > 0)
        printouts->printTradeEqDisc(*deal);
}
