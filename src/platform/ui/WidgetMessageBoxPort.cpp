#include "platform/ui/WidgetMessageBoxPort.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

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

// A short message under a longer title would leave the box narrower than
// its title bar needs, and the frame would cut the title short. A spacer
// across the box's grid keeps it as wide as the title in the title bar's
// font, with room for the frame's icon and its three buttons (minimise,
// maximise, close) and a title-bar height to spare for a window manager's
// bolder title font: a real frame with three title-bar heights still cut
// "Success!" to "Su...s!".
void keepWideEnoughForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int titleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 5 * titleBar;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

MessageBoxPort::Answer WidgetMessageBoxPort::ask(const Request& request)
{
    QMessageBox box(toIcon(request.icon), request.title, request.text, toButtons(request.buttons),
                    m_parent ? m_parent : QApplication::activeWindow());
    keepWideEnoughForTitle(box);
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
