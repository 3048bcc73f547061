#include "payments/ui/DeskControls.h"

#include <QDate>
#include <QDateEdit>

QDateEdit* DeskControls::datePicker(const char* name, QWidget* parent)
{
    auto* picker = named(new QDateEdit(QDate::currentDate(), parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    return picker;
}
