#pragma once

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/ui/AccountingServices.h"
#include "accounting/ui/JournalPartyChooser.h"
#include "support/ScriptedMessageBox.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <ostream>

class qevclsAccountDetailList;

// Failure output shows texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Stands in for the facade: keeps journal entries in memory, hands out the
// register lines a test prepares and counts what the windows ask.
class FakeAccountingServices final : public AccountingServices {
public:
    std::unique_ptr<qevclsAccountDetailList> getAccountDetails(qevClsErrorMsgs& errmsgs,
                                                               qint32 accountId) override;
    bool associateAccountAndBucket(qevClsBucket& role, qevClsBucketList& roles,
                                   qevClsErrorMsgs& errmsgs) override;
    bool associateItem(qevClsQBItem& item, qevClsQBItemList& items,
                       qevClsErrorMsgs& errmsgs) override;
    bool addaccount(qevClsAccount& account, qevClsErrorMsgs& errmsgs) override;
    bool loadJE(qint32 entryId, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) override;
    bool addJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) override;
    bool deleteJE(qint32 entryId, qevClsErrorMsgs& errmsgs) override;

    // Register lines by account: each line as (kind, key, payment, deposit).
    struct Line {
        qint32 kind;
        qint32 key;
        double payment;
        double deposit;
        bool fromInvoice = false;
    };
    QHash<qint32, QList<Line>> lines;
    QHash<qint32, std::shared_ptr<qevClsJournalEntry>> entries;
    QStringList calls;
    QString refuseWith;        // a refusal every storing request answers with
    QString refuseDetailsWith; // a refusal of every request for register lines
};

// Customers and vendors the test names in advance; an empty name closes
// the chooser without a choice.
class FakePartyChooser final : public JournalPartyChooser {
public:
    bool chooseCustomer(QWidget* parent, qevClsPerson& person) override;
    bool chooseVendor(QWidget* parent, qevClsCompany& company) override;
    bool choosePayeeVendor(QWidget* parent, qevClsCompany& company,
                           const QString& typedKey) override;

    QStringList typedKeys; // what each payee-box vendor chooser started with
    QString nextCustomer;
    QString nextVendor;
    qint32 nextVendorId = 0; // 0: 70 + the number of choosers opened
    qint32 opened = 0;
};

class AccountingWindowsTest : public AccountingTest {
protected:
    // Runs the action on the next modal window once it is up.
    static void whenModal(std::function<void(QWidget*)> action);
    QStringList shownTexts() const;
    void clearBoxes() { boxes.clear(); }

    ScriptedMessageBox boxes;
    FakeAccountingServices services;
    FakePartyChooser chooser;
};
