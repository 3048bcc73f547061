#include "inventory/ui/PickListCompletion.h"

#include "inventory/qevClsCar.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/Module1Printing.h"

#include <QComboBox>

namespace PickListCompletion {

int complete(QComboBox* combo, bool exactOnly, Start start, Blanks blanks)
{
    const QString text =
        blanks == Blanks::Trimmed ? combo->currentText().trimmed() : combo->currentText();
    int found = -1;
    if (!text.isEmpty()) {
        // Matched as a search matches, the text itself is a pattern too.
        const auto equals = [&](const QString& item) {
            return start == Start::Wildcards ? Module1::matchesPattern(item, text)
                                             : item.compare(text, Qt::CaseInsensitive) == 0;
        };
        for (int i = 0; i < combo->count() && found < 0; ++i) {
            if (!combo->itemText(i).isEmpty() && equals(combo->itemText(i)))
                found = i;
        }
        const QString pattern = text + QLatin1Char('*');
        const auto begins = [&](const QString& item) {
            return start == Start::Wildcards ? Module1::matchesPattern(item, pattern)
                                             : item.startsWith(text, Qt::CaseInsensitive);
        };
        for (int i = 0; i < combo->count() && found < 0 && !exactOnly; ++i) {
            if (!combo->itemText(i).isEmpty() && begins(combo->itemText(i)))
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
