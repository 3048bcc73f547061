#pragma once

#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsPerson.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// What the desk's window tests do to every window: show it active and find
// its controls by name.
namespace DeskWindowHelpers {

inline void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

template <typename Widget>
Widget* child(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The account's first buyer, as the customer search hands him over.
inline std::shared_ptr<qevClsPerson> buyerOf(qint32 stock)
{
    auto person = std::make_shared<qevClsPerson>();
    person->fromStock(stock, 1);
    return person;
}

// Enters one way-paid line through the frame's controls.
inline void enter(qevFrmMakePayment& window, const QString& way, double amount)
{
    WayPaidFrame* frame = window.wayPaid();
    frame->cboWayPaid()->setCurrentIndex(frame->cboWayPaid()->findText(way));
    frame->numAmount()->setValue(amount);
    QTest::mouseClick(child<QPushButton>(*frame, "cmdAdd"), Qt::LeftButton);
}

} // namespace DeskWindowHelpers
