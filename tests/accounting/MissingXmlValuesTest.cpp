#include "accounting/MadePayment.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsClosedAccounting.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/fuvModXml.h"

#include <QDomElement>

#include <functional>
#include <string_view>
#include <gtest/gtest.h>

// A text value whose element is missing reads as "0", as every record of the
// XML form reads it; a present but empty element reads as the empty text.
TEST(MissingXmlValues, ATextValueWithoutItsElementReadsAsZero)
{
    struct Case {
        const char* name;
        QString element;
        std::function<QString(const QString&)> read;
    };
    const Case cases[] = {
        {"invoice qbid", QStringLiteral("qevClsInvoice"),
         [](const QString& text) {
             qevClsInvoice invoice;
             invoice.FromString(text);
             return invoice.qbid;
         }},
        {"invoice line description", QStringLiteral("qevClsInvoiceLine"),
         [](const QString& text) {
             qevClsInvoiceLine line;
             line.FromString(text);
             return line.description;
         }},
        {"journal entry qbid", QStringLiteral("qevClsJournalEntry"),
         [](const QString& text) {
             qevClsJournalEntry entry;
             entry.FromString(text);
             return entry.qbid;
         }},
        {"journal entry line memo", QStringLiteral("qevClsJournalEntryLine"),
         [](const QString& text) {
             qevClsJournalEntryLine line;
             line.FromString(text);
             return line.memo;
         }},
        {"investment qbid", QStringLiteral("qevClsBuisnessInvestment"),
         [](const QString& text) {
             qevClsBuisnessInvestment investment;
             investment.FromString(text);
             return investment.qbid;
         }},
        {"refunded payment's line memo", QStringLiteral("qevClsTransaction"),
         [](const QString&) {
             MadePayment payment;
             payment.ImportElement(fuvModXml::elementFromString(QStringLiteral(
                 "<qevClsTransaction><qevClsTransactionLineList><qevClsTransactionLine>"
                 "<amount>5</amount></qevClsTransactionLine></qevClsTransactionLineList>"
                 "</qevClsTransaction>")));
             return payment.list->Count() == 1 ? payment.list->item(1)->memo
                                               : QStringLiteral("no line");
         }},
        {"closing payment qbid", QStringLiteral("qevClsClosedAccounting"),
         [](const QString& text) {
             qevClsClosedAccounting closing;
             closing.FromString(text);
             return QString(closing.payQBID + QLatin1Char('|') + closing.journalQBID);
         }},
    };
    for (const Case& c : cases) {
        const QString missing = QLatin1Char('<') + c.element + QStringLiteral("/>");
        const bool twoValues = std::string_view(c.name).starts_with("closing");
        EXPECT_EQ(c.read(missing), twoValues ? QStringLiteral("0|0") : QStringLiteral("0"))
            << c.name;
    }
}
