#pragma once

#include "contract/fuvClsContractFormPainter.h"

#include <QString>

// The contract form under the data: the dealer's scanned form when the
// program folder holds it (read anew for every page), else the program's
// own drawing of frames, rules and the captions of the printed fields,
// placed around the data positions. A form image that is there but cannot
// be read raises RaisedError, so the page prints its data alone.
class fuvClsContractFormDrawing : public fuvClsContractFormPainter {
public:
    // "Plain Language Contract Tax Def.jpg" (type 0, sales tax deferred) or
    // "... Tax Adv.jpg" (type 1, sales tax advanced).
    static QString frontImageFile(int contractType);
    static QString backImageFile();

    void paintFront(fuvClsPrintSurface& surface, int contractType, double left,
                    double top) override;
    void paintBack(fuvClsPrintSurface& surface) override;
};
