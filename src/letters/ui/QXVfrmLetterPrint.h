#pragma once

#include "letters/LetterFieldValues.h"
#include "letters/LetterLayout.h"
#include "letters/ui/BodyTextReceiver.h"
#include "service/DealLetters.h"

#include <QDate>
#include <QDialog>
#include <QFont>

class QComboBox;
class QLabel;
class QPushButton;
class fuvCtlPrintPreview;
class qevClsVoreClient;

// "Print Letter": one letter template merged with one account on a page
// preview. The user picks the two options (and for the blank letterhead
// types a body text), prints the copies asked for, and the letter is noted
// on the account as a comment. The caller sets the template, the account's
// stock number and the letter's values, then calls showLetter.
class QXVfrmLetterPrint : public QDialog, public BodyTextReceiver {
    Q_OBJECT
public:
    QXVfrmLetterPrint(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmLetterPrint() override;

    // Full path of the template to print.
    QString letterFile;
    qint32 StockNumber = 0;
    float Ydisplacement = 0;
    double DueAmount = 0;
    double NextDueAmount = 0;
    QDate dueDate;
    QDate NextDueDate;
    QString CheckNo;
    QString checkAmount;
    QString transactiondate;
    QString NSFCharge;
    QString Option1Ext;
    QString Option2Ext;
    QString BodyText;
    // How the printed letter is noted on the account; empty: through the
    // facade under the window's user.
    DealLetters::CommentStore commentStore;

    // Reads the template and shows the window modally; a template that
    // cannot be read is reported and nothing is shown.
    int showLetter();
    // The same, the window left open on its own (it deletes itself when
    // closed); false when the template cannot be read.
    bool showLetterModeless();
    // The template of the last letter a print window was shown for.
    static QString lastLetterFile();

    void setBodyText(const QString& text) override { BodyText = text; }

    fuvCtlPrintPreview* preview() const { return m_preview; }
    QComboBox* option(int index) const { return index == 0 ? m_option1 : m_option2; }
    QLabel* optionTitle(int index) const { return index == 0 ? m_title1 : m_title2; }
    QPushButton* cmbPrint() const { return m_print; }
    QPushButton* cmdReset() const { return m_reset; }
    QPushButton* cmbAddBodyText() const { return m_addBodyText; }
    const LetterLayout& layout() const { return m_layout; }
    const LetterFieldValues& values() const { return m_values; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The letter is shown at 0.8 once the window is up, after its first
    // resize.
    void showEvent(QShowEvent* event) override;

private:
    void build();
    // The template file of letterFile, its name matched without regard to
    // case in its folder.
    QString templatePath() const;
    // The window's activation: reads and merges the letter afresh; false
    // (after the reader's message) when the template cannot be read.
    bool activate(bool readTemplate = true);
    // False (after telling so) when the stock number has no account.
    void mergeAccount();
    void fillOptions();
    void optionChanged();
    void paint();
    void reset();
    void addBodyText();
    void layoutBodyText();
    void print();
    bool printCopies(int copies);
    void storeComment();

    qevClsVoreClient& m_client;
    qint32 m_user;
    LetterLayout m_layout;
    LetterFieldValues m_values;
    QFont m_font;
    fuvCtlPrintPreview* m_preview;
    QComboBox* m_option1;
    QComboBox* m_option2;
    QLabel* m_title1;
    QLabel* m_title2;
    QPushButton* m_print;
    QPushButton* m_reset;
    QPushButton* m_addBodyText;
    bool m_filling = false;
};
