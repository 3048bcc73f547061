#pragma once

#include <QChar>
#include <QLineEdit>

// A text box of fixed length that shows a prompt character in every place
// its text has not filled yet, the way a masked box does. The prompt is only
// drawn: the box's text, its selection, typing and pasting are those of a
// plain box, so a keystroke rule installed on it keeps working.
class PromptedLineEdit final : public QLineEdit {
public:
    PromptedLineEdit(int places, QChar prompt, QWidget* parent = nullptr);

    // The prompt characters drawn after the text.
    QString promptShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QChar m_prompt;
};
