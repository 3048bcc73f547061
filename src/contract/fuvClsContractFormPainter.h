#pragma once

class fuvClsPrintSurface;

// Draws the blank contract form under the data: the front of either contract
// type and the back. The program draws its own forms; a failure is reported
// by throwing RaisedError, and the page then prints its data alone.
class fuvClsContractFormPainter {
public:
    virtual ~fuvClsContractFormPainter() = default;
    // Within 11340 x 19260 twips from (left, top).
    virtual void paintFront(fuvClsPrintSurface& surface, int contractType, double left,
                            double top) = 0;
    // Within 11340 x 19245 twips from the corner of the printable area.
    virtual void paintBack(fuvClsPrintSurface& surface) = 0;
};
