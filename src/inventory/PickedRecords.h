#pragma once

#include <memory>

class qevClsDeal;
class qevClsOtherName;

// The three records the results window hands to a program-wide variable
// instead of a window: the car to sell, the deal of a check's split line and
// an other name. The reader takes the record after the picker has closed.
class PickedRecords {
public:
    static PickedRecords& program();

    std::shared_ptr<qevClsDeal> pickedSaleDeal;
    std::shared_ptr<qevClsDeal> pickedSplitDeal;
    std::shared_ptr<qevClsOtherName> pickedOtherName;

    void reset();
};
