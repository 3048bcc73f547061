#pragma once

#include <QDialog>
#include <QHash>
#include <memory>

class QLabel;
class QPushButton;
struct LetterRecipientChain;

// "Account Information": the one account found for the chosen stock
// number, with the question whether it is the right one. Correct closes
// the chooser and opens the print window for it.
class QXVfrmAccountQuery : public QDialog {
    Q_OBJECT
public:
    explicit QXVfrmAccountQuery(std::shared_ptr<LetterRecipientChain> chain);

    // The chain's account window, made when it has none shown.
    static QXVfrmAccountQuery* of(const std::shared_ptr<LetterRecipientChain>& chain);

    // Counts the account's rows: one is shown; none or several are told
    // and the account is not shown. False when the window closed.
    bool showAccount();

    QLabel* value(const QString& column) const { return m_values.value(column.toLower()); }
    QPushButton* cmdCorrect() const { return m_correct; }
    QPushButton* cmbCancel() const { return m_cancel; }

protected:
    // Coming back to the window from another of the program's windows counts
    // the account's rows again; a message box or another program does not.
    bool event(QEvent* event) override;

private:
    void correct();
    static bool leftForOwnWindow();

    std::shared_ptr<LetterRecipientChain> m_chain;
    QHash<QString, QLabel*> m_values;
    QPushButton* m_correct;
    QPushButton* m_cancel;
    bool m_countOnReturn = false;
};
