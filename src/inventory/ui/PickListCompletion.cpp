#include "inventory/ui/PickListCompletion.h"

#include "inventory/qevClsCar.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/Module1Printing.h"

#include <QComboBox>

namespace PickListCompletion {

int complete(QComboBox* combo, bool exactOnly)
{
    const QString text = combo->currentText().trimmed();
    int found = -1;
    if (!text.isEmpty()) {
        for (int i = 0; i < combo->count() && found < 0; ++i) {
            if (combo->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
                found = i;
        }
        // The start is matched as a search matches it: "*" and "?" in it
        // stand for any run and any one character.
        const QString startsWith = text + QLatin1Char('*');
        for (int i = 0; i < combo->count() && found < 0 && !exactOnly; ++i) {
            if (!combo->itemText(i).isEmpty() &&
                Module1::matchesPattern(combo->itemText(i), startsWith))
                found = i;
        }
    }
    if (found >= 0 && !combo->itemText(found).isEmpty()) {
        combo->setCurrentIndex(found);
        combo->setEditText(combo->itemText(found));
        return found;
    }
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
    return -1;
}

void addEmptyTop(QComboBox* combo)
{
    combo->insertItem(0, QString());
    combo->setCurrentIndex(0);
}

void fillWithEmptyTop(QComboBox* combo, void (*fill)(ComboSink&))
{
    ComboBoxSink sink(combo);
    fill(sink);
    addEmptyTop(combo);
}

void fillModelsOfMake(const QString& make, QComboBox* models)
{
    qevClsCar car;
    car.setMake(make);
    try {
        ComboBoxSink sink(models);
        car.fillModelComboFromMake(sink);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    models->setCurrentIndex(-1);
    models->setEditText(QString());
}

} // namespace PickListCompletion
