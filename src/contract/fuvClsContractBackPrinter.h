#pragma once

class fuvClsContractPrinters;

// Prints the back page of the contract form on blank contract paper, for
// the dealers who keep a stack of backs printed ahead.
class fuvClsContractBackPrinter {
public:
    explicit fuvClsContractBackPrinter(fuvClsContractPrinters& printers) : m_printers(printers) {}

    // One document of the given number of copies on the current printer. A
    // printer that does not take it is told in an "Error." box; false then.
    bool print(int copies) const;

private:
    fuvClsContractPrinters& m_printers;
};
