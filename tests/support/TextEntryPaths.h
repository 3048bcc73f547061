#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <vector>

// The ways a text reaches a text box besides typing it in order: typed over
// the selection, pasted by Ctrl+V, Shift+Insert or the context menu, and
// dropped at the caret. Window tests run a box's rule over all of them.
namespace TextEntryPaths {

struct Path {
    const char* name;
    std::function<void(QLineEdit*, const QString&)> enter;
};

inline void typeOver(QLineEdit* box, const QString& text)
{
    QTest::keyClicks(box, text);
}

inline void pasteByCtrlV(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

inline void pasteByShiftInsert(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}

// Opens the box's context menu and picks its Paste entry.
inline void pasteByMenu(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    const QPoint at = box->rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    const QString shortcut =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* entry : menu->actions())
        if (entry->objectName() == QLatin1String("edit-paste") || entry->text().endsWith(shortcut))
            entry->trigger();
    menu->close();
}

// Drops the text behind the box's last character; a drop replaces no
// selection.
inline void dropAtEnd(QLineEdit* box, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint at(box->width() - 3, box->height() / 2);
    // A drop reaches only the box that took the drag when it entered.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

inline std::vector<Path> all()
{
    return {{"typed", typeOver},
            {"Ctrl+V", pasteByCtrlV},
            {"Shift+Insert", pasteByShiftInsert},
            {"menu paste", pasteByMenu},
            {"drop", dropAtEnd}};
}

// The pastes alone: Ctrl+V is a key some rules drop.
inline std::vector<Path> pastesWithoutCtrlV()
{
    return {{"Shift+Insert", pasteByShiftInsert}, {"menu paste", pasteByMenu}, {"drop", dropAtEnd}};
}

} // namespace TextEntryPaths
