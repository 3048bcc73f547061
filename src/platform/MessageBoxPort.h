#pragma once

#include <QString>

// The one road by which core code asks the user something or tells them
// something. The window layer installs a port that shows real message boxes;
// tests install one that answers from a script.
class MessageBoxPort {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    struct Request {
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
    };

    virtual ~MessageBoxPort() = default;
    virtual Answer ask(const Request& request) = 0;
};
