#include "contract/fuvClsContractPrinters.h"

#include "contract/fuvClsPrintArea.h"

fuvClsContractPrinters::Answer fuvClsContractPrinters::printOnLegal(
    int copies, const QString& documentName,
    const std::function<void(fuvClsPrintSurface&, const Answer& paper)>& draw)
{
    Answer paper;
    if (paperSize() != fuvClsPrintArea::legalPaper())
        paper = setPaper(fuvClsPrintArea::legalPaper());
    const Answer answer =
        print(copies, documentName, [&](fuvClsPrintSurface& surface) { draw(surface, paper); });
    resetToLetter();
    return answer;
}

void fuvClsContractPrinters::resetToLetter()
{
    if (paperSize() != fuvClsPrintArea::letterPaper())
        setPaper(fuvClsPrintArea::letterPaper());
}
