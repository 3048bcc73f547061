#include "controls/SelectionClick.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

namespace SelectionClick {

QMetaObject::Connection onClick(QComboBox* box, QObject* receiver, Handler click)
{
    return QObject::connect(box, &QComboBox::currentIndexChanged, receiver,
                            [click = std::move(click)](int) { click(); });
}

QMetaObject::Connection onClick(QListWidget* list, QObject* receiver, Handler click)
{
    return QObject::connect(list, &QListWidget::currentRowChanged, receiver,
                            [click = std::move(click)](int) { click(); });
}

QMetaObject::Connection onChosen(QAbstractButton* option, QObject* receiver, Handler click)
{
    return QObject::connect(option, &QAbstractButton::toggled, receiver,
                            [click = std::move(click)](bool chosen) {
                                if (chosen)
                                    click();
                            });
}

} // namespace SelectionClick
