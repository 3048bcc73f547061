// A program of its own that takes customer payments on a test database, for
// the test that kills a workstation in the middle of its postings.
//   dxm_test_payer stocks=1,2,... count=N key=value...
// Posts N account payments in cash, round robin over the stock numbers, as
// employee 1; prints "posted i" once the i-th posting is saved (the test
// kills it after some of them) and exits 0 after the last, or prints the
// first refusal and exits 1. The database keys are those of HelperArguments.
#include "HelperArguments.h"
#include "common/qevClsErrorMsgs.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QHash<QString, QString> values = HelperArguments::parse(app.arguments().mid(1));
    Database::configure(HelperArguments::config(values));
    QList<qint32> stocks;
    for (const QString& stock : values.value(QStringLiteral("stocks")).split(QLatin1Char(',')))
        stocks.append(stock.toInt());
    const qint32 count = values.value(QStringLiteral("count"), QStringLiteral("500")).toInt();
    if (stocks.isEmpty())
        return 2;
    for (qint32 i = 0; i < count; ++i) {
        qevClsPaymentGroup group;
        group.paymentType->setId(qevClsPaymentType::account);
        group.paymentDate = QDate::currentDate();
        group.placePaid = QStringLiteral("01");
        // Two ways paid now and then, so groups of several payments are cut
        // short too.
        group.paymentList->addTendered(qevClsWayPaid::cash, 5 + i % 7);
        if (i % 3 == 0)
            group.paymentList->addTendered(qevClsWayPaid::check, 2.5);
        qevClsErrorMsgs errors;
        if (!group.post(stocks.at(i % stocks.size()), 1, errors)) {
            std::printf("%s\n", qPrintable(errors.Display()));
            return 1;
        }
        std::printf("posted %d\n", i + 1);
        std::fflush(stdout);
    }
    return 0;
}
