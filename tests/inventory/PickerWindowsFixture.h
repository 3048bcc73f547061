#pragma once

#include "InventoryWindowsFixture.h"
#include "inventory/DealSearchArguments.h"
#include "inventory/DealSearchPort.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerServices.h"

#include <QList>
#include <functional>

class qevClsDealList;

// The record pickers on a fresh database: cars in stock, deals sold through
// the deal's own save, the facade's search and services, and receivers that
// remember what they were handed.
class PickerWindowsTest : public InventoryWindowsTest {
public:
    // Records each search and answers with the real facade's list, or with
    // the answer a test gives.
    class RecordingSearch final : public DealSearchPort {
    public:
        explicit RecordingSearch(qevClsVoreClient& client);
        std::shared_ptr<qevClsDealList> getDealList(qevClsErrorMsgs& errmsgs,
                                                    const DealSearchArguments& arguments,
                                                    ProgressSink* progress) override;
        QList<DealSearchArguments> calls;
        std::function<std::shared_ptr<qevClsDealList>(qevClsErrorMsgs&)> answer;

    private:
        std::unique_ptr<DealSearchPort> m_facade;
    };

    struct DealCatcher final : DealReceiver {
        void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal) override
        {
            actions.append(action);
            deals.append(std::move(deal));
        }
        QList<qint32> actions;
        QList<std::shared_ptr<qevClsDeal>> deals;
    };
    struct SaleCatcher final : BillOfSaleReceiver {
        void receiveSaleCar(std::shared_ptr<qevClsCar> car, qint32 stockNumber) override
        {
            cars.append(std::move(car));
            stocks.append(stockNumber);
        }
        QList<std::shared_ptr<qevClsCar>> cars;
        QList<qint32> stocks;
    };
    struct DepositCatcher final : DepositReceiver {
        void addTargetDeal(std::shared_ptr<qevClsDeal> deal, qint32 stockNumber) override
        {
            targets.append(stockNumber);
            Q_UNUSED(deal)
        }
        void addDeposit(std::shared_ptr<qevClsPaymentGroup> deposit) override
        {
            deposits.append(std::move(deposit));
        }
        QList<qint32> targets;
        QList<std::shared_ptr<qevClsPaymentGroup>> deposits;
    };

protected:
    void SetUp() override;
    void TearDown() override;

    // Sells the car in stock: type 1 retail, 2 wholesale, 3 note; buyer 1 is
    // the person named (a company when only the company name is given).
    void sell(qint64 stockNumber, qint32 type, const QString& first, const QString& last,
              const QString& company = QString());
    void addDeposit(qint64 stockNumber, qint64 group, double amount);

    std::unique_ptr<RecordingSearch> search;
    std::unique_ptr<RecordPickerServices> services;
};
