#include "accounting/qevClsTransaction.h"
#include "common/qevClsErrorMsgs.h"
#include "printing/PdfText.h"
#include "support/FakeDirectPrintPort.h"

#include <gtest/gtest.h>

class TransactionAddErrorNotice {
public:
    static void print(const qevClsErrorMsgs& errors, qint32 transactionId)
    {
        qevClsTransaction::reportAddError(errors, transactionId);
    }
};

// The notice of a save that could not be taken back: one row a text, the
// messages between the heading and the transaction's id.
TEST(TransactionAddError, TheNoticeListsTheMessagesAndTheIdAndEndsTheJob)
{
    FakeDirectPrintPort printer(QStringLiteral("TransactionAddError"));
    qevClsErrorMsgs errors;
    errors.Add(QStringLiteral("Unable to remove transaction with ID = 42"));
    TransactionAddErrorNotice::print(errors, 42);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_TRUE(printer.jobs().first().ended);
    if (!PdfText::available())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(
        PdfText::text(printer.jobs().first().path).simplified(),
        QStringLiteral("There was an error adding a transaction to the database. Unable to "
                       "remove transaction with ID = 42 transaction ID = 42 Please contact an "
                       "administrator."));

    printer.setPrinterWorks(false);
    TransactionAddErrorNotice::print(errors, 42);
    EXPECT_EQ(printer.jobs().size(), 1);
}
