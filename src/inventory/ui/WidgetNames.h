#pragma once

#include <QLabel>
#include <QString>
#include <initializer_list>
#include <utility>

// Gives a new control the name the window's code and tests find it by.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Gives the window's labels of those names their texts (the Spanish captions).
inline void setLabelTexts(QWidget* window,
                          std::initializer_list<std::pair<const char*, const char16_t*>> texts)
{
    for (const auto& [name, text] : texts) {
        if (auto* caption = window->findChild<QLabel*>(QString::fromLatin1(name)))
            caption->setText(QString::fromUtf16(text));
    }
}
