#include "platform/ui/WidgetMessageBoxPort.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon toIcon(MessageBoxPort::Icon icon)
{
    switch (icon) {
    case MessageBoxPort::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxPort::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBoxPort::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBoxPort::Icon::Question:
        return QMessageBox::Question;
    case MessageBoxPort::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toButtons(MessageBoxPort::Buttons buttons)
{
    switch (buttons) {
    case MessageBoxPort::Buttons::Ok:
        return QMessageBox::Ok;
    case MessageBoxPort::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBoxPort::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBoxPort::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageBoxPort::Answer WidgetMessageBoxPort::ask(const Request& request)
{
    QMessageBox box(toIcon(request.icon), request.title, request.text, toButtons(request.buttons),
                    m_parent ? m_parent : QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}
