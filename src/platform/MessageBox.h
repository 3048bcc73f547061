#pragma once

#include "platform/MessageBoxPort.h"

// Static entry point for message boxes. Core code calls these; whichever port
// is installed decides how the question reaches a person (or a test script).
class MessageBox {
public:
    using Answer = MessageBoxPort::Answer;
    using Buttons = MessageBoxPort::Buttons;
    using Icon = MessageBoxPort::Icon;

    // The program's own title, used where a box names no other.
    static QString programTitle();

    static Answer show(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
                       Icon icon = Icon::None);
    static void error(const QString& text);   // titled "Error."
    static void success(const QString& text); // titled "Success!"
    static bool confirm(const QString& text); // "Confirmation Required.", Yes/No
    static void inform(const QString& text);  // the program's title

    // Installs the port (not owned). Passing nullptr restores the headless
    // default, which answers every box with its first button.
    static void setPort(MessageBoxPort* port);
    static MessageBoxPort* port();
};
