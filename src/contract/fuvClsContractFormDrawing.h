#pragma once

#include "contract/fuvClsContractFormPainter.h"

// The program's own drawing of the contract form: frames, rules and the
// captions of the printed fields, placed around the data positions.
class fuvClsContractFormDrawing : public fuvClsContractFormPainter {
public:
    void paintFront(fuvClsPrintSurface& surface, int contractType, double left,
                    double top) override;
    void paintBack(fuvClsPrintSurface& surface) override;
};
