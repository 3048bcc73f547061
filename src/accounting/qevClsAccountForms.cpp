#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "admin/qevClsCreditCardType.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

QDomElement qevClsAccount::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(accountType()->ExportElement(u"qevClsAccountType"_s));
    element.appendChild(CardType()->ExportElement(u"qevClsCreditCardType"_s));
    element.appendChild(Children()->ExportElements(u"qevClsAccountList"_s, u"qevClsAccount"_s));
    element.appendChild(detailedAcctEntryList()->ExportElements(u"qevClsDetailedAccountEntryList"_s,
                                                                u"qevClsDetailedAccountEntry"_s));
    const std::pair<const char16_t*, QString> fields[] = {
        {u"AccountNumber", AccountNumber},
        {u"AccountName", acctName},
        {u"inActive", ValueText::fromBool(inActive)},
        {u"CurrentCheckNumber", CurrentCheckNumber},
        {u"Description", description},
        {u"EditSequence", ValueText::fromLong(EditSequence)},
        {u"ID", ValueText::fromLong(id)},
        {u"Note", note},
        {u"Number", Number},
        {u"OpeningBallance", ValueText::fromDouble(OpeningBallance)},
        {u"OpeningBallanceDate", ValueText::fromDate(OpeningBallanceDate)},
        {u"QBID", qbid},
        {u"subBallance", ValueText::fromDouble(subBallance)},
        {u"startBal", ValueText::fromDouble(startBal)},
        {u"parentId", ValueText::fromLong(parentID)},
        {u"parentQBID", parentQBID},
        {u"ignoreQBUpdate", ValueText::fromBool(ignoreQBUpdate)},
        {u"feeID", ValueText::fromLong(FeeAccountID)},
        {u"feeQBID", feeAccountQBID},
        {u"interestID", ValueText::fromLong(InterestAccountID)},
        {u"interestqbid", InterestAccountQBID},
        {u"mult", ValueText::fromLong(multiplicationFactor)},
        {u"printChecks", ValueText::fromBool(printChecks)},
    };
    for (const auto& [name, value] : fields)
        element.appendChild(newTextElement(QString::fromUtf16(name), value));
    return element;
}

void qevClsAccount::ImportElement(const QDomElement& element)
{
    auto text = [&element](const char16_t* name) {
        return fuvModXml::nodeText(element, QString::fromUtf16(name));
    };
    accountType()->ImportElement(element.firstChildElement(u"qevClsAccountType"_s));
    CardType()->ImportElement(element.firstChildElement(u"qevClsCreditCardType"_s));
    Children()->ImportElements(element.firstChildElement(u"qevClsAccountList"_s));
    detailedAcctEntryList()->ImportElements(
        element.firstChildElement(u"qevClsDetailedAccountEntryList"_s));
    AccountNumber = text(u"AccountNumber");
    acctName = text(u"AccountName");
    inActive = ValueText::toBool(text(u"inActive"));
    CurrentCheckNumber = text(u"CurrentCheckNumber");
    description = text(u"Description");
    EditSequence = ValueText::toLong(text(u"EditSequence"));
    id = ValueText::toLong(text(u"ID"));
    note = text(u"Note");
    Number = text(u"Number");
    OpeningBallance = ValueText::toDouble(text(u"OpeningBallance"));
    // A missing element reads as "0", day 0 of the calendar; an empty one
    // keeps the record's date.
    const QString openingDate = text(u"OpeningBallanceDate");
    if (!openingDate.trimmed().isEmpty())
        OpeningBallanceDate = ValueText::toDate(openingDate);
    qbid = text(u"QBID");
    subBallance = ValueText::toDouble(text(u"subBallance"));
    startBal = ValueText::toDouble(text(u"startBal"));
    parentID = ValueText::toLong(text(u"parentId"));
    parentQBID = text(u"parentQBID");
    ignoreQBUpdate = ValueText::toBool(text(u"ignoreQBUpdate"));
    FeeAccountID = ValueText::toLong(text(u"feeID"));
    feeAccountQBID = text(u"feeQBID");
    InterestAccountID = ValueText::toLong(text(u"interestID"));
    InterestAccountQBID = text(u"interestqbid");
    multiplicationFactor = ValueText::toInteger(text(u"mult"));
    printChecks = ValueText::toBool(text(u"printChecks"));
}

QString qevClsAccount::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsAccount"_s));
}

void qevClsAccount::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
