#include "inventory/DealSearchPort.h"

#include "deal/qevClsDealList.h"
#include "inventory/DealSearchArguments.h"
#include "service/qevClsVoreClient.h"

namespace DealSearchPortParts {

class FacadeDealSearch final : public DealSearchPort {
public:
    explicit FacadeDealSearch(qevClsVoreClient& client) : m_client(client) {}

    std::shared_ptr<qevClsDealList> getDealList(qevClsErrorMsgs& errmsgs,
                                                const DealSearchArguments& a,
                                                ProgressSink* progress) override
    {
        return m_client.getDealList(
            errmsgs, a.location, a.Vin, a.Make, a.Model, a.Year, a.Plates, a.color, a.body,
            a.soldBefore, a.soldAfter, a.boughtBefore, a.boughtAfter, a.IndividualSource,
            a.DealerSource, a.auctionSource, a.inInventory, a.isSold, a.ExcelID, a.showCurrent,
            a.BuyerFirstName, a.BuyerLastName, a.ignoreZero, a.showNoteDealsOnly, a.isTradeIn,
            a.lessThan10SinceRepo, a.noTitle, a.unTransfered, a.upForRepo, a.withLoanPrincipal,
            a.isOpen, a.useAllColors, a.Feature, a.DealType, a.hasDeposit, a.buyer, a.fillTradeIN,
            a.giveBack, progress);
    }

private:
    qevClsVoreClient& m_client;
};

} // namespace DealSearchPortParts

std::unique_ptr<DealSearchPort> DealSearchPort::overFacade(qevClsVoreClient& client)
{
    return std::make_unique<DealSearchPortParts::FacadeDealSearch>(client);
}
