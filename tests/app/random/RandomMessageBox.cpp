#include "RandomMessageBox.h"

#include "platform/MessageBox.h"

#include <QList>
#include <cstdio>

RandomMessageBox::RandomMessageBox(QRandomGenerator& random)
    : m_previous(MessageBox::port()), m_random(&random)
{
    MessageBox::setPort(this);
}

RandomMessageBox::~RandomMessageBox()
{
    MessageBox::setPort(m_previous);
}

MessageBoxPort::Answer RandomMessageBox::ask(const Request& request)
{
    ++m_shown;
    QList<Answer> answers;
    switch (request.buttons) {
    case Buttons::Ok:
        answers = {Answer::Ok};
        break;
    case Buttons::OkCancel:
        answers = {Answer::Ok, Answer::Cancel};
        break;
    case Buttons::YesNo:
        answers = {Answer::Yes, Answer::No};
        break;
    case Buttons::YesNoCancel:
        answers = {Answer::Yes, Answer::No, Answer::Cancel};
        break;
    }
    const Answer answer =
        m_random ? answers.at(int(m_random->bounded(qsizetype(answers.size())))) : answers.first();
    if (m_trace) {
        static const char* const names[] = {"Ok", "Cancel", "Yes", "No"};
        std::fprintf(stderr, "message box \"%s\": %s\n", qPrintable(request.text),
                     names[int(answer)]);
        std::fflush(stderr);
    }
    return answer;
}
