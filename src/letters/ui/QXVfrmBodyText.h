#pragma once

#include <QDialog>

class BodyTextReceiver;
class QPlainTextEdit;
class QPushButton;

// "Body Text": asks for a block of free text. Done hands it to the
// receiver with a carriage return and line feed at each line break;
// closing the dialog any other way hands nothing back.
class QXVfrmBodyText : public QDialog {
    Q_OBJECT
public:
    QXVfrmBodyText(BodyTextReceiver& callingForm, QWidget* parent = nullptr);

    // The starting text and the font of the text box.
    void setText(const QString& text, const QString& fontName = QString());

    QPlainTextEdit* Text1() const { return m_text; }
    QPushButton* cmbDone() const { return m_done; }

    // The window that receives the text (none: Done hands it to nobody).
    BodyTextReceiver* CallingForm;

private:
    void done();

    QPlainTextEdit* m_text;
    QPushButton* m_done;
};
