#include "parties/CompanyChooserMode.h"

CompanyChooserMode::Rules CompanyChooserMode::rules(Mode mode)
{
    using R = CompanyRole;
    using T = Target;
    switch (mode) {
    case optNewAuction:
    case optBosAuction:
        return {R::Auction, R::Auction, T::Opener, T::Opener, true, true};
    case optNewDealer:
        return {R::Dealer, R::Dealer, T::Opener, T::Opener, true, true};
    case optEditAuctionSource:
        return {R::Auction, R::None, T::Opener, T::Opener, true, true};
    case optEditAuctionBuyer:
        return {R::Auction, R::None, T::Opener, T::Nobody, true, true};
    case optEditDealerSource:
        return {R::Dealer, R::Dealer, T::Opener, T::Opener, true, true};
    case optRepair:
        return {R::Repairman, R::Repairman, T::Opener, T::Opener, true, true};
    case optAddInvestment:
    case optEditInvestment:
        return {R::Investor, R::Investor, T::Opener, T::Opener, true, true};
    case optEditTransaction:
        return {R::Payee, R::Payee, T::Opener, T::Opener, false, true};
    case optJE:
        return {R::Payee, R::Payee, T::SharedCompany, T::SharedCompany, true, true};
    case optTransaction:
        return {R::None, R::None, T::Opener, T::Opener, true, true};
    case optFindCheck:
        return {R::None, R::None, T::Opener, T::Nobody, true, true};
    case optBankDeposit:
        return {R::None, R::None, T::SharedCompany, T::SharedCompany, true, false};
    }
    return {R::None, R::None, T::Nobody, T::Nobody, false, false};
}
