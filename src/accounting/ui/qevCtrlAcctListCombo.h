#pragma once

#include "accounting/qevClsAccountTypeList.h"
#include "common/EmptyDates.h"

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class qevClsAccount;
class qevClsAccountList;
class qevClsAccountLookup;

// The account picker: the chart as an indented tree in a drop-down list, and
// a text box in which the user types an account number (chosen when exactly
// one account has it) or the start of an account name (the first in chart
// order is chosen), the part not typed shown selected. Typing while the list
// is open goes on into the text box, and the list highlights the account
// chosen; Enter and Tab there keep it. A host sets the filter
// fields, calls fillCombo and reads acct in its Click handler.
class qevCtrlAcctListCombo : public QWidget {
    Q_OBJECT
public:
    // A picker is filled with the whole chart when it is made; a host that
    // wants a selection of its own fills it again with its filters.
    explicit qevCtrlAcctListCombo(QWidget* parent = nullptr);
    ~qevCtrlAcctListCombo() override;

    // The filter fields fillCombo reads (see qevClsAccountList::fillList).
    std::shared_ptr<qevClsAccountList> acctList;
    qevClsAccountTypeList acctTypeList;
    bool cashBack = false;
    bool checkback = false;
    bool canDepositTo = false;
    bool creditFrom = false;
    bool showBals = false;
    QDate balDate = EmptyDates::noDate();
    qint32 acctid = -1;
    qint16 bucketID = -1;
    QString Name;
    // Read by hosts as the line to choose when a grid line is reset.
    qint16 expenseItem = -1;
    bool scrollToExpense = false;

    // The chosen line's list text.
    QString Text() const;
    // itemtoSelect receives the first expense account's id when
    // scrollToExpense chooses it (nothing else to select).
    void fillCombo(qint32& itemtoSelect, bool showASt = true, bool refillList = true);
    // The same for an id given as a value.
    void fillCombo(const qint32& itemtoSelect = -1, bool showASt = true, bool refillList = true)
    {
        qint32 item = itemtoSelect;
        fillCombo(item, showASt, refillList);
    }
    void selectItem(qint32& itemId, bool showASt = true, bool refill = true)
    {
        fillCombo(itemId, showASt, refill);
    }
    void selectItem(const qint32& itemId, bool showASt = true, bool refill = true)
    {
        qint32 item = itemId;
        fillCombo(item, showASt, refill);
    }
    // With a full name: the account of that name; without: the chosen
    // account, or nothing.
    std::shared_ptr<qevClsAccount> acct(const QString& fullName = QString()) const;
    // The chosen account's full name without numbers; empty without a choice.
    QString acctName() const;
    int ListIndex() const;
    void setListIndex(int index);
    std::shared_ptr<qevClsAccountList> accountlist() const;
    void pickAcct(const QString& fullName);
    // Empties the list; typing then finds nothing.
    void Clear();

    QComboBox* combo() const { return m_combo; }
    QLineEdit* textBox() const { return m_text; }
    QString typedText() const { return m_typedText; }

signals:
    void Click();
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLines(qint32& itemtoSelect, bool showASt);
    void lineChosen();
    void textEdited(const QString& text);
    void findAccount(const QString& name, const QString& number);
    bool keyInOpenList(QEvent* event);

    QComboBox* m_combo = nullptr;
    QLineEdit* m_text = nullptr;
    std::unique_ptr<qevClsAccountLookup> m_lookup;
    QStringList m_entryKeys;
    bool m_isBusy = false;
    bool m_pickedByTypeAhead = false;
    QString m_typedText;
    // The text box's text as the user or a choice left it.
    QString m_boxText;
    // A line was highlighted with the arrows since the list opened or since
    // the last key typed in it.
    bool m_arrowMoved = false;
};
