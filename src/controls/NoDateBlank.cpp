#include "controls/NoDateBlank.h"

#include "common/EmptyDates.h"

#include <QDateEdit>

void NoDateBlank::install(QDateEdit* box)
{
    // The box shows its special text at its lowest date; a blank, since an
    // empty special text would turn the feature off.
    box->setMinimumDate(EmptyDates::noDate());
    box->setSpecialValueText(QStringLiteral(" "));
}
