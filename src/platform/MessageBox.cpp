#include "platform/MessageBox.h"

#include <QTextStream>

namespace {

// Used when no window layer is present (command-line tools, early start-up):
// the text goes to standard error and the box takes its default answer.
class HeadlessMessageBoxPort final : public MessageBoxPort {
public:
    Answer ask(const Request& request) override
    {
        QTextStream err(stderr);
        err << request.title << QStringLiteral(": ") << request.text << Qt::endl;
        switch (request.buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        }
        return Answer::Ok;
    }
};

HeadlessMessageBoxPort& headlessPort()
{
    static HeadlessMessageBoxPort port;
    return port;
}

MessageBoxPort* installedMessagePort = nullptr;

} // namespace

QString MessageBox::programTitle()
{
    return QStringLiteral("Trevalin DXM");
}

MessageBox::Answer MessageBox::show(const QString& text, const QString& title, Buttons buttons,
                                    Icon icon)
{
    return port()->ask({title, text, buttons, icon});
}

void MessageBox::error(const QString& text)
{
    show(text, QStringLiteral("Error."), Buttons::Ok, Icon::Critical);
}

void MessageBox::success(const QString& text)
{
    show(text, QStringLiteral("Success!"), Buttons::Ok, Icon::Information);
}

bool MessageBox::confirm(const QString& text)
{
    return show(text, QStringLiteral("Confirmation Required."), Buttons::YesNo, Icon::Question) ==
           Answer::Yes;
}

void MessageBox::inform(const QString& text)
{
    show(text, programTitle(), Buttons::Ok, Icon::Information);
}

void MessageBox::setPort(MessageBoxPort* newPort)
{
    installedMessagePort = newPort;
}

MessageBoxPort* MessageBox::port()
{
    return installedMessagePort ? installedMessagePort : &headlessPort();
}
