#include "inventory/RecordPickerTargets.h"

RecordPickerTargets& RecordPickerTargets::program()
{
    static RecordPickerTargets targets;
    return targets;
}

void RecordPickerTargets::clear()
{
    *this = RecordPickerTargets();
}
