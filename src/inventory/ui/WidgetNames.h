#pragma once

#include <QString>

// Gives a new control the name the window's code and tests find it by.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
