#include "inventory/AddCarEntry.h"

#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBucket.h"
#include "common/qevClsErrorMsgs.h"
#include "inventory/qevClsTitle.h"
#include "platform/DbException.h"

#include <QLocale>

int AddCarEntry::completedYear(int typed, int currentYear)
{
    if (typed <= 49)
        return typed + 2000;
    if (typed <= 99)
        return typed + 1900;
    if (typed <= 1899)
        return currentYear;
    return typed;
}

QString AddCarEntry::surchargeText(int year)
{
    return year > 1996 ? QStringLiteral("1.0") : QStringLiteral("2.5");
}

QString AddCarEntry::surchargeText(int year, bool ticked)
{
    return ticked ? surchargeText(year) : QStringLiteral("2.5");
}

std::optional<double> AddCarEntry::surchargeRate(const QString& rateText)
{
    bool isNumber = false;
    const double rate = QLocale::c().toDouble(rateText.trimmed(), &isNumber);
    if (!isNumber)
        return std::nullopt;
    return rate <= 0.99 ? rate : rate / 100;
}

void AddCarEntry::plateWarnings(const QString& plate, qevClsErrorMsgs& warnings)
{
    if (plate.contains(u'I', Qt::CaseInsensitive))
        warnings.Add(QStringLiteral("License plate contains a I"));
    if (plate.contains(u'O', Qt::CaseInsensitive))
        warnings.Add(QStringLiteral("License plate contains a O"));
}

void AddCarEntry::fillTitleIn(qevClsTitle& title, qint64 titleTypeId, const QDate& today)
{
    title.setDateEntered(today);
    if (title.TitleType().isEmpty())
        return;
    title.setTitle_ID(titleTypeId);
    if (title.TitleType() == u"No Title") {
        title.setTitleCompleteDate(today.addDays(6));
        title.setTransaction(QStringLiteral("No Title"));
        title.setTransactionID(0);
    } else {
        title.setTitleCompleteDate(today);
        title.setTransaction(QStringLiteral("Title In"));
        title.setTransactionID(1);
    }
}

QString AddCarEntry::noInventoryAccountMessage()
{
    return QStringLiteral("Inventory Asset has not been setup, please contact Trevalin: ") +
           qevClsBucket::supportPhone();
}

void AddCarEntry::checkInventoryAccount(qevClsErrorMsgs& errors)
{
    constexpr qint16 inventoryAssetRole = 1;
    qevClsAccountList accounts;
    try {
        accounts.fillList(nullptr, false, false, false, false, false, QDate(), -1,
                          inventoryAssetRole);
    } catch (const DbException& failure) {
        errors.Add(failure.description());
        return;
    }
    if (accounts.Count() == 0)
        errors.Add(noInventoryAccountMessage());
}
