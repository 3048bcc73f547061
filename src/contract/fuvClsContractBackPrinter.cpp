#include "contract/fuvClsContractBackPrinter.h"

#include "contract/fuvClsContractFormDrawing.h"
#include "contract/fuvClsContractPrinters.h"
#include "contract/fuvModPrintContract.h"
#include "platform/MessageBox.h"

bool fuvClsContractBackPrinter::print(int copies) const
{
    fuvClsContractFormDrawing form;
    const QString printer = m_printers.current();
    const fuvClsContractPrinters::Answer answer = m_printers.printOnLegal(
        copies, QStringLiteral("Contract Back"),
        [&form, &printer](fuvClsPrintSurface& surface,
                          const fuvClsContractPrinters::Answer& paper) {
            // The form itself is wanted on the blank paper: printer type 0.
            fuvModPrintContract::printContractBack(&surface, 0, form, printer, paper);
        });
    if (answer.ok())
        return true;
    MessageBox::error(answer.description.isEmpty()
                          ? QStringLiteral("The printer did not take the contract backs.")
                          : answer.description);
    return false;
}
