#include "contract/fuvClsContractPrinters.h"

#include "contract/fuvClsPrintArea.h"

fuvClsContractPrinters::Answer
fuvClsContractPrinters::printOnLegal(int copies, const QString& documentName,
                                     const std::function<void(fuvClsPrintSurface&)>& draw)
{
    Answer answer;
    if (paperSize() != fuvClsPrintArea::legalPaper())
        answer = setPaper(fuvClsPrintArea::legalPaper());
    if (answer.ok())
        answer = print(copies, documentName, draw);
    resetToLetter();
    return answer;
}

void fuvClsContractPrinters::resetToLetter()
{
    if (paperSize() != fuvClsPrintArea::letterPaper())
        setPaper(fuvClsPrintArea::letterPaper());
}
