#include "inventory/ui/NewEntryWatch.h"

#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

void NewEntryWatch::watch(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        connect(combo, &QComboBox::activated, this, &NewEntryWatch::noteChange);
        if (QLineEdit* line = combo->lineEdit())
            connect(line, &QLineEdit::textEdited, this, &NewEntryWatch::noteChange);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        connect(line, &QLineEdit::textEdited, this, &NewEntryWatch::noteChange);
    } else if (auto* date = qobject_cast<QDateEdit*>(box)) {
        connect(date, &QDateEdit::dateChanged, this, &NewEntryWatch::noteChange);
    } else if (auto* number = qobject_cast<fuvCtlNumberBox*>(box)) {
        connect(number, &fuvCtlNumberBox::Change, this, &NewEntryWatch::noteChange);
    } else if (auto* list = qobject_cast<fuvCtlCheckList*>(box)) {
        connect(list, &fuvCtlCheckList::ItemCheck, this, &NewEntryWatch::noteChange);
    }
}

void NewEntryWatch::noteChange()
{
    if (!m_armed || m_quiet)
        return;
    m_armed = false;
    emit entryBegun();
}
