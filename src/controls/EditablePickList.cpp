#include "controls/EditablePickList.h"

#include <QComboBox>

void EditablePickList::makeEditable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
}
