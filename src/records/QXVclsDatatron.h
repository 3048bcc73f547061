#pragma once

#include "records/QXVclsDTBuy.h"
#include "records/QXVclsDTchg.h"
#include "records/QXVclsDTchk.h"
#include "records/QXVclsDTfin.h"
#include "records/QXVclsDTlot.h"
#include "records/QXVclsDTout.h"
#include "records/QXVclsDTpay.h"
#include "records/QXVclsDTrec.h"
#include "records/QXVclsDTspl.h"
#include "records/QXVclsDTwho.h"

#include <QString>
#include <memory>

class qevClsCar;
class qevClsErrorMsgs;

// Reads the first vehicle of the Datatron dealer-data file "lot.bax" (fixed
// columns) into a vehicle with its title progress. Body, make and model are
// looked up by name in the reference tables. Nothing is stored.
class QXVclsDatatron {
public:
    QXVclsDatatron();
    ~QXVclsDatatron();

    // The folder that holds lot.bax.
    QString PathToBax;

    // True when there is no folder (nothing is done); otherwise false after
    // the import. A missing, short or unreadable file or a field that does
    // not convert leaves a message in the list and builds no vehicle.
    bool CalculateAll(qevClsErrorMsgs& errmsgs);
    // The vehicle the last import built; null when it built none.
    const std::shared_ptr<qevClsCar>& car() const { return m_car; }

    // The parts for the backup's other sections, replaceable one by one.
    std::shared_ptr<::QXVclsDTwho> QXVclsDTwho() const { return m_who; }
    void setQXVclsDTwho(std::shared_ptr<::QXVclsDTwho> part) { m_who = std::move(part); }
    std::shared_ptr<::QXVclsDTspl> QXVclsDTspl() const { return m_spl; }
    void setQXVclsDTspl(std::shared_ptr<::QXVclsDTspl> part) { m_spl = std::move(part); }
    std::shared_ptr<::QXVclsDTrec> QXVclsDTrec() const { return m_rec; }
    void setQXVclsDTrec(std::shared_ptr<::QXVclsDTrec> part) { m_rec = std::move(part); }
    std::shared_ptr<::QXVclsDTpay> QXVclsDTpay() const { return m_pay; }
    void setQXVclsDTpay(std::shared_ptr<::QXVclsDTpay> part) { m_pay = std::move(part); }
    std::shared_ptr<::QXVclsDTout> QXVclsDTout() const { return m_out; }
    void setQXVclsDTout(std::shared_ptr<::QXVclsDTout> part) { m_out = std::move(part); }
    std::shared_ptr<::QXVclsDTlot> QXVclsDTlot() const { return m_lot; }
    void setQXVclsDTlot(std::shared_ptr<::QXVclsDTlot> part) { m_lot = std::move(part); }
    std::shared_ptr<::QXVclsDTfin> QXVclsDTfin() const { return m_fin; }
    void setQXVclsDTfin(std::shared_ptr<::QXVclsDTfin> part) { m_fin = std::move(part); }
    std::shared_ptr<::QXVclsDTchg> QXVclsDTchg() const { return m_chg; }
    void setQXVclsDTchg(std::shared_ptr<::QXVclsDTchg> part) { m_chg = std::move(part); }
    std::shared_ptr<::QXVclsDTchk> QXVclsDTchk() const { return m_chk; }
    void setQXVclsDTchk(std::shared_ptr<::QXVclsDTchk> part) { m_chk = std::move(part); }
    std::shared_ptr<::QXVclsDTBuy> QXVclsDTBuy() const { return m_Buy; }
    void setQXVclsDTBuy(std::shared_ptr<::QXVclsDTBuy> part) { m_Buy = std::move(part); }

private:
    std::shared_ptr<qevClsCar> m_car;
    // Made in this order, let go in the reverse one.
    std::shared_ptr<::QXVclsDTBuy> m_Buy = std::make_shared<::QXVclsDTBuy>();
    std::shared_ptr<::QXVclsDTchk> m_chk = std::make_shared<::QXVclsDTchk>();
    std::shared_ptr<::QXVclsDTchg> m_chg = std::make_shared<::QXVclsDTchg>();
    std::shared_ptr<::QXVclsDTfin> m_fin = std::make_shared<::QXVclsDTfin>();
    std::shared_ptr<::QXVclsDTlot> m_lot = std::make_shared<::QXVclsDTlot>();
    std::shared_ptr<::QXVclsDTout> m_out = std::make_shared<::QXVclsDTout>();
    std::shared_ptr<::QXVclsDTpay> m_pay = std::make_shared<::QXVclsDTpay>();
    std::shared_ptr<::QXVclsDTrec> m_rec = std::make_shared<::QXVclsDTrec>();
    std::shared_ptr<::QXVclsDTspl> m_spl = std::make_shared<::QXVclsDTspl>();
    std::shared_ptr<::QXVclsDTwho> m_who = std::make_shared<::QXVclsDTwho>();
};
