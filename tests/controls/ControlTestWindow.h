#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>

// A shown, active window for driving controls with focus and keys offscreen;
// `other` is a plain line edit to move the focus to.
class ControlTestWindow {
public:
    ControlTestWindow() : window(std::make_unique<QWidget>())
    {
        window->resize(480, 320);
        other = new QLineEdit(window.get());
        other->setGeometry(300, 250, 120, 24);
    }

    void show()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* other = nullptr;
};
