#include "QuickBooksFixture.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"

using namespace Qt::StringLiterals;

QuickBooksFixture::QuickBooksFixture()
    : settings(folder.filePath(u"settings.ini"_s)),
      ledger(std::make_shared<QbLedger>(folder.filePath(u"company.ledger"_s)))
{
    // Pages print whatever the day and hour the tests run at.
    setInitialValue(u"overrideholidaysandtimes"_s, true);
}

void QuickBooksFixture::setInitialValue(const QString& column, const QVariant& value)
{
    db.connect()->execute(u"UPDATE tblInitialValues SET "_s + column + u" = ?"_s, {value});
}

qevClsQuickBooks& QuickBooksFixture::link()
{
    if (!m_link)
        m_link = std::make_unique<qevClsQuickBooks>(qevClsQuickBooks::standInFactory(ledger), host,
                                                    settings);
    return *m_link;
}

qevClsQuickBooks& QuickBooksFixture::loaded()
{
    qevClsErrorMsgs errmsgs;
    bool doPrint = true;
    EXPECT_TRUE(link().Loaded(errmsgs, doPrint)) << errmsgs.Display().toStdString();
    return *m_link;
}

QStringList QuickBooksFixture::texts()
{
    QStringList shown;
    for (const auto& box : boxes.shown())
        shown.append(box.text);
    boxes.clear();
    return shown;
}

qint32 QuickBooksFixture::programAccount(const QString& name, qint32 type, const QString& number,
                                         qint32 parent)
{
    qevClsAccount account;
    account.acctName = name;
    account.accountType()->accountType = type;
    account.Number = number;
    account.parentID = parent;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(account.addToDB(errors, false)) << errors.Display().toStdString();
    return account.id;
}
