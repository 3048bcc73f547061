#include "inventory/PickedRecords.h"

#include "deal/qevClsDeal.h"
#include "parties/qevClsOtherName.h"

PickedRecords& PickedRecords::program()
{
    static PickedRecords records;
    return records;
}

void PickedRecords::reset()
{
    pickedSaleDeal.reset();
    pickedSplitDeal.reset();
    pickedOtherName.reset();
}
