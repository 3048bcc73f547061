#include "accounting/ui/AccountingWindowsFixture.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

std::unique_ptr<qevclsAccountDetailList>
FakeAccountingServices::getAccountDetails(qevClsErrorMsgs& errmsgs, qint32 accountId)
{
    calls.append(QStringLiteral("getAccountDetails %1").arg(accountId));
    auto details = std::make_unique<qevclsAccountDetailList>();
    details->acctid = accountId;
    if (!refuseDetailsWith.isEmpty()) {
        errmsgs.Add(refuseDetailsWith);
        return details;
    }
    for (const Line& line : lines.value(accountId)) {
        const auto detail = details->Add();
        detail->tType = line.kind;
        detail->id = line.key;
        detail->Payment = line.payment;
        detail->Deposit = line.deposit;
        detail->fromInvoice = line.fromInvoice;
        detail->tDate = QDate(2024, 3, 15).startOfDay();
    }
    return details;
}

bool FakeAccountingServices::associateAccountAndBucket(qevClsBucket& role, qevClsBucketList& roles,
                                                       qevClsErrorMsgs& errmsgs)
{
    calls.append(QStringLiteral("associateAccountAndBucket %1").arg(role.bucket));
    if (!refuseWith.isEmpty()) {
        errmsgs.Add(refuseWith);
        return false;
    }
    const bool stored = role.addToDB(errmsgs);
    roles.fillList(true);
    return stored;
}

bool FakeAccountingServices::associateItem(qevClsQBItem& item, qevClsQBItemList& items,
                                           qevClsErrorMsgs& errmsgs)
{
    calls.append(QStringLiteral("associateItem %1").arg(item.itemType));
    const bool stored = item.addToDB(errmsgs);
    items.fillList(true);
    return stored;
}

bool FakeAccountingServices::addaccount(qevClsAccount& account, qevClsErrorMsgs& errmsgs)
{
    calls.append(QStringLiteral("addaccount %1").arg(account.acctName));
    return account.addToDB(errmsgs, false);
}

bool FakeAccountingServices::loadJE(qint32 entryId, qevClsJournalEntry& entry,
                                    qevClsErrorMsgs& errmsgs)
{
    calls.append(QStringLiteral("loadJE %1").arg(entryId));
    const auto stored = entries.value(entryId);
    if (!stored) {
        errmsgs.Add(QStringLiteral("Journal entry %1 does not exist.").arg(entryId));
        return false;
    }
    entry.copy(*stored);
    return true;
}

bool FakeAccountingServices::addJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs)
{
    calls.append(QStringLiteral("addJournalEntry"));
    if (!refuseWith.isEmpty()) {
        errmsgs.Add(refuseWith);
        return false;
    }
    if (entry.id == -1)
        entry.id = qint32(entries.size()) + 100;
    auto kept = std::make_shared<qevClsJournalEntry>();
    kept->copy(entry);
    entries.insert(entry.id, kept);
    return true;
}

bool FakeAccountingServices::deleteJE(qint32 entryId, qevClsErrorMsgs& errmsgs)
{
    calls.append(QStringLiteral("deleteJE %1").arg(entryId));
    if (!refuseWith.isEmpty()) {
        errmsgs.Add(refuseWith);
        return false;
    }
    return entries.remove(entryId) > 0;
}

bool FakePartyChooser::chooseCustomer(QWidget* parent, qevClsPerson& person)
{
    Q_UNUSED(parent)
    ++opened;
    if (nextCustomer.isEmpty())
        return false;
    person.setId(40 + opened);
    person.setFirstName(nextCustomer.section(QLatin1Char(' '), 0, 0));
    person.setLastName(nextCustomer.section(QLatin1Char(' '), 1));
    return true;
}

bool FakePartyChooser::chooseVendor(QWidget* parent, qevClsCompany& company)
{
    Q_UNUSED(parent)
    ++opened;
    if (nextVendor.isEmpty())
        return false;
    company.companyid = nextVendorId > 0 ? nextVendorId : 70 + opened;
    company.companyName = nextVendor;
    return true;
}

bool FakePartyChooser::choosePayeeVendor(QWidget* parent, qevClsCompany& company,
                                         const QString& typedKey)
{
    typedKeys.append(typedKey);
    return chooseVendor(parent, company);
}

void AccountingWindowsTest::whenModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    // Asked from inside a modal window, the wait is for the next one: the
    // window already open may still be the active one for a while.
    const QPointer<QWidget> openAlready = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, [timer, action, openAlready] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != openAlready) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

QStringList AccountingWindowsTest::shownTexts() const
{
    QStringList texts;
    for (const auto& request : boxes.shown())
        texts.append(request.title + QLatin1Char('|') + request.text);
    return texts;
}
