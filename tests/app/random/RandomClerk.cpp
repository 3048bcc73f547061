#include "RandomClerk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdio>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

struct KeyChoice {
    Qt::Key key;
    const char* name;
};

constexpr std::array kKeys{
    KeyChoice{Qt::Key_Return, "Return"},   KeyChoice{Qt::Key_Enter, "Enter"},
    KeyChoice{Qt::Key_Escape, "Escape"},   KeyChoice{Qt::Key_Tab, "Tab"},
    KeyChoice{Qt::Key_Backtab, "Backtab"}, KeyChoice{Qt::Key_F4, "F4"},
    KeyChoice{Qt::Key_Up, "Up"},           KeyChoice{Qt::Key_Down, "Down"},
    KeyChoice{Qt::Key_Left, "Left"},       KeyChoice{Qt::Key_Right, "Right"},
    KeyChoice{Qt::Key_PageUp, "PageUp"},   KeyChoice{Qt::Key_PageDown, "PageDown"},
    KeyChoice{Qt::Key_Home, "Home"},       KeyChoice{Qt::Key_End, "End"},
    KeyChoice{Qt::Key_Space, "Space"},     KeyChoice{Qt::Key_Backspace, "Backspace"},
    KeyChoice{Qt::Key_Delete, "Delete"},   KeyChoice{Qt::Key_F5, "F5"},
};

// What a clerk types: letters, digits and the marks of dates and amounts.
constexpr char kTyped[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgxyz0123456789 ./-,$";

bool isWindowOfRun(const QWidget* widget)
{
    if (!widget || !widget->isVisible() || !widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::ToolTip && type != Qt::Desktop && type != Qt::SplashScreen;
}

} // namespace

RandomClerk::RandomClerk(QRandomGenerator& random, QWidget* mainWindow)
    : m_random(random), m_mainWindow(mainWindow)
{}

void RandomClerk::notice(QWidget* window)
{
    for (const QPointer<QWidget>& known : std::as_const(m_windows))
        if (known == window)
            return;
    m_windows.append(window);
}

QWidget* RandomClerk::front()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (isWindowOfRun(window) && window != m_mainWindow)
            notice(window);
    for (qsizetype i = m_windows.size() - 1; i >= 0; --i) {
        QWidget* window = m_windows.at(i);
        if (isWindowOfRun(window))
            return window;
    }
    return nullptr;
}

QWidget* RandomClerk::pickControl(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || !child->isEnabled() || child->window() != window)
            continue;
        const bool takesInput = child->focusPolicy() != Qt::NoFocus ||
                                qobject_cast<QAbstractButton*>(child) ||
                                qobject_cast<QAbstractScrollArea*>(child->parentWidget());
        if (takesInput)
            controls.append(child);
    }
    if (controls.isEmpty())
        return window;
    return controls.at(int(m_random.bounded(qsizetype(controls.size()))));
}

bool RandomClerk::act()
{
    QWidget* window = front();
    if (!window)
        return false;
    const quint32 kind = m_random.bounded(100u);
    // Now and then the clerk takes one of the records a search found, so
    // that the roads behind the results are walked too.
    if (kind < 6 && chooseRow(window))
        return true;
    QWidget* control = pickControl(window);
    if (kind < 25)
        click(control, false);
    else if (kind < 30)
        click(control, true);
    else if (kind < 70)
        pressKey(control);
    else
        type(control);
    return true;
}

QString RandomClerk::describe(const QWidget* control) const
{
    QString name = QString::fromUtf8(control->metaObject()->className());
    if (!control->objectName().isEmpty())
        name += u' ' + control->objectName();
    if (const QWidget* window = control->window(); window != control)
        name += u" in "_s + QString::fromUtf8(window->metaObject()->className());
    return name;
}

void RandomClerk::click(QWidget* control, bool twice)
{
    const QPoint at(int(m_random.bounded(quint32(qMax(1, control->width())))),
                    int(m_random.bounded(quint32(qMax(1, control->height())))));
    announce((twice ? u"double click "_s : u"click "_s) + describe(control));
    const QPointer<QWidget> target(control);
    // Press and release go separately: the press may close the control's
    // window, and the release may wait in a modal window the click opened.
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    if (target)
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    if (twice && target)
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
}

void RandomClerk::pressKey(QWidget* control)
{
    const KeyChoice& choice = kKeys.at(m_random.bounded(quint32(kKeys.size())));
    const QPointer<QWidget> target(control);
    control->setFocus(Qt::OtherFocusReason);
    // The key goes where the keyboard is: the control, or the part of it
    // that took the focus (a combo box's line edit, an open list).
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : control;
    if (QWidget* popup = QApplication::activePopupWidget())
        receiver = popup->focusWidget() ? popup->focusWidget() : popup;
    announce(u"key "_s + QString::fromUtf8(choice.name) + u" on "_s + describe(receiver));
    const QPointer<QWidget> keyTarget(receiver);
    QTest::keyPress(keyTarget, choice.key);
    if (keyTarget)
        QTest::keyRelease(keyTarget, choice.key);
}

void RandomClerk::type(QWidget* control)
{
    QString text;
    const quint32 length = 1 + m_random.bounded(8u);
    for (quint32 i = 0; i < length; ++i)
        text += QLatin1Char(kTyped[m_random.bounded(quint32(sizeof(kTyped) - 1))]);
    control->setFocus(Qt::OtherFocusReason);
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : control;
    announce(u"type \""_s + text + u"\" into "_s + describe(receiver));
    QPointer<QWidget> target(receiver);
    for (const QChar letter : std::as_const(text)) {
        if (!target)
            return;
        QTest::keyClick(target, letter.toLatin1());
    }
}

bool RandomClerk::chooseRow(QWidget* window)
{
    QList<QAbstractItemView*> lists;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->isEnabled() && view->window() == window && view->model() &&
            view->model()->rowCount(view->rootIndex()) > 0)
            lists.append(view);
    if (lists.isEmpty())
        return false;
    QAbstractItemView* view = lists.at(int(m_random.bounded(qsizetype(lists.size()))));
    const int rows = view->model()->rowCount(view->rootIndex());
    const QModelIndex row =
        view->model()->index(int(m_random.bounded(quint32(rows))), 0, view->rootIndex());
    view->scrollTo(row);
    const QRect place = view->visualRect(row);
    const bool withReturn = m_random.bounded(2u) == 0;
    announce((withReturn ? u"choose with Return row "_s : u"double click row "_s) +
             QString::number(row.row()) + u" of "_s + describe(view));
    const QPointer<QWidget> target(view->viewport());
    if (!place.isValid() || !target)
        return true;
    QTest::mouseClick(target, Qt::LeftButton, {}, place.center());
    if (!target)
        return true;
    if (withReturn) {
        const QPointer<QAbstractItemView> keyTarget(view);
        QTest::keyClick(keyTarget, Qt::Key_Return);
    } else {
        QTest::mouseDClick(target, Qt::LeftButton, {}, place.center());
    }
    return true;
}

void RandomClerk::announce(QString act)
{
    m_lastAct = std::move(act);
    if (m_trace) {
        std::fprintf(stderr, "act %d: %s\n", ++m_acts, qPrintable(m_lastAct));
        std::fflush(stderr);
    }
}
