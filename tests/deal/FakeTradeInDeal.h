#pragma once

#include "common/qevClsErrorMsgs.h"
#include "deal/TradeInDealSeam.h"
#include "deal/qevClsTradeIn.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"

#include <QDate>
#include <QList>
#include <QString>

// The deal's side of taking a car in trade, as a test script: it records
// the calls, closes an open deal by adding status 9 to its history, and
// refuses when told to.
class FakeTradeInDeal final : public TradeInDealSeam {
public:
    bool closeOpenDeal(qint32 openStock, const qevClsTradeIn& tradeIn,
                       qevClsErrorMsgs& errmsgs) override
    {
        closed.append(openStock);
        closedOnDate = tradeIn.theTradeIn().buyDate();
        if (refuseClosing) {
            errmsgs.Add(QStringLiteral("closing refused"));
            return false;
        }
        DbConnection& db = *TransactionScope::ambientConnection();
        const qint64 id =
            db.scalar(QStringLiteral("SELECT MAX(Status_ID) FROM tblStatusChange")).toLongLong() +
            1;
        db.execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                                  "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, 9)"),
                   {id, openStock, closedOnDate});
        return true;
    }

    bool queuePayoffCheck(const qevClsTradeIn& tradeIn, qevClsErrorMsgs& errmsgs) override
    {
        checks.append({tradeIn.theTradeIn().stocknum(), tradeIn.TradeInPayoff()});
        if (refuseCheck) {
            errmsgs.Add(QStringLiteral("check refused"));
            return false;
        }
        return true;
    }

    bool refuseClosing = false;
    bool refuseCheck = false;
    QList<qint32> closed;
    QDate closedOnDate;
    QList<std::pair<qint64, double>> checks;
};
