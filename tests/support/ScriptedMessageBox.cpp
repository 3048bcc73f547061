#include "support/ScriptedMessageBox.h"

#include "platform/MessageBox.h"

ScriptedMessageBox::ScriptedMessageBox() : m_previous(MessageBox::port())
{
    MessageBox::setPort(this);
}

ScriptedMessageBox::~ScriptedMessageBox()
{
    MessageBox::setPort(m_previous);
}

MessageBoxPort::Answer ScriptedMessageBox::ask(const Request& request)
{
    m_shown.append(request);
    if (m_onShow)
        m_onShow();
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    switch (request.buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    case Buttons::Ok:
    case Buttons::OkCancel:
        break;
    }
    return Answer::Ok;
}

QStringList ScriptedMessageBox::take()
{
    QStringList texts;
    for (const auto& request : m_shown)
        texts.append(request.title + QLatin1Char('|') + request.text);
    m_shown.clear();
    return texts;
}
