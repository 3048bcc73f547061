#include "contract/ui/fuvClsFieldMarks.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

bool fuvClsFieldMarks::markField(QWidget* control, bool valid)
{
    if (control == nullptr)
        return valid;
    QPalette palette = control->palette();
    const QPalette system = QApplication::palette();
    palette.setColor(QPalette::Window, valid ? system.color(QPalette::Button) : QColor(192, 0, 0));
    palette.setColor(QPalette::WindowText,
                     valid ? system.color(QPalette::WindowText) : QColor(Qt::white));
    control->setAutoFillBackground(true);
    control->setPalette(palette);
    return valid;
}
