#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "deal/BillOfSaleFigures.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsTitle.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsClosedAmountList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"

#include <QDomElement>
#include <QHash>
#include <QLocale>
#include <optional>

namespace qevClsDealForms {

// The parts every exported deal element holds, read without a presence
// test by older readers.
const QStringList& requiredParts()
{
    static const QStringList names{QStringLiteral("cogsJE"),       QStringLiteral("depositJE"),
                                   QStringLiteral("closedJENote"), QStringLiteral("closedJEAR"),
                                   QStringLiteral("blueBook"),     QStringLiteral("tradeJE"),
                                   QStringLiteral("tradeBad"),     QStringLiteral("qevClsEmployee"),
                                   QStringLiteral("qevClsCar")};
    return names;
}

[[noreturn]] void refuse(qint32 number, const QString& text)
{
    throw RaisedError(number, text, QStringLiteral("qevClsDeal"));
}

// Refuses an element without a part it always holds. Children the deal does
// not know are left aside: each value is found by its own name.
void checkShape(const QDomElement& element)
{
    if (element.isNull())
        refuse(RaisedError::ObjectNotSet, QStringLiteral("The deal text holds no deal."));
    for (const QString& name : requiredParts()) {
        if (element.firstChildElement(name).isNull())
            refuse(RaisedError::ObjectNotSet, QStringLiteral("The deal is cut off: it has no \"") +
                                                  name + QStringLiteral("\" element."));
    }
}

QString valueOf(const QDomElement& element, const QString& name)
{
    return fuvModXml::nodeText(element, name);
}

// A missing date reads as "0", as every missing value does: day 0.
QDate dateOf(const QDomElement& element, const QString& name)
{
    return ValueText::toDate(valueOf(element, name));
}

// The display texts in the program's US forms, whatever the machine's
// regional settings: "3/15/2024" and "1234.5". Making the locale and looking
// up its date form for every cell was much of the time a deal list takes to
// show, so it is made once; a list shows few distinct days many times over,
// so each day's text is kept once made (a few thousand days at most).
struct DisplayLocale {
    QLocale locale;
    QLocale numbers; // without group separators
    QString shortDate;
    QHash<qint64, QString> dayTexts; // by Julian day
};

DisplayLocale& displayLocale()
{
    thread_local std::optional<DisplayLocale> made;
    if (!made) {
        QLocale numbers = QLocale::c();
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        made = DisplayLocale{QLocale::c(), numbers, QStringLiteral("M/d/yyyy"), {}};
    }
    return *made;
}

// At most fifteen significant digits, as a plain number: the shortest form
// would write a round 100,000 as "1e+05".
QString numberText(double value)
{
    return displayLocale().numbers.toString(value, 'g', 15);
}

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    constexpr qsizetype mostDaysKept = 20000;
    DisplayLocale& display = displayLocale();
    const auto kept = display.dayTexts.constFind(date.toJulianDay());
    if (kept != display.dayTexts.constEnd())
        return *kept;
    if (display.dayTexts.size() >= mostDaysKept)
        display.dayTexts.clear();
    const QString text = display.locale.toString(date, display.shortDate);
    display.dayTexts.insert(date.toJulianDay(), text);
    return text;
}

// The part if it was made, else a blank one: reading a deal for a list must
// not make blank parts, thousands of them for a long list.
template <typename T>
const T& madeOrBlank(const T* part)
{
    if (part)
        return *part;
    thread_local const T blank{};
    return blank;
}

qint16 compareText(const QString& mine, const QString& theirs)
{
    const QString a = mine.toLower();
    const QString b = theirs.toLower();
    if (a == b)
        return 0;
    return a < b ? -1 : 1;
}

template <typename T>
qint16 compareValue(const T& mine, const T& theirs)
{
    if (mine == theirs)
        return 0;
    return mine < theirs ? -1 : 1;
}

bool nameless(const qevClsDeal& deal)
{
    return deal.buyer().Buyer1().LastName().isEmpty() &&
           deal.buyer().Buyer1().companyName().isEmpty();
}

QString sourceText(const qevClsCar& car)
{
    const qevClsPerson& individual = madeOrBlank(car.individualSourceIfMade());
    if (individual.id() == -1)
        return madeOrBlank(car.dealerSourceIfMade()).companyName + QStringLiteral(", ") +
               madeOrBlank(car.auctionSourceIfMade()).companyName;
    return individual.FirstName() + QStringLiteral(" ") + individual.LastName();
}

} // namespace qevClsDealForms

// --- XML and text forms

QDomElement qevClsDeal::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    if (m_loadBuyer)
        element.appendChild(buyer().ExportElement(QStringLiteral("qevClsBuyer")));
    if (m_loadAcct)
        element.appendChild(acctTable().ExportElement(QStringLiteral("qevClsAcctTable")));
    if (m_loadmisc)
        element.appendChild(m_miscTable->ExportElement(QStringLiteral("qevClsMiscTable")));
    if (m_loadItemized)
        element.appendChild(m_itemized->ExportElement(QStringLiteral("qevClsItemizedCharges")));
    if (m_loadtradeIn)
        element.appendChild(m_tradeIn->ExportElements(QStringLiteral("qevClsTradeInList"),
                                                      QStringLiteral("qevClsTradeIn")));
    if (m_loadAmount)
        element.appendChild(dealPayment().ExportElement(QStringLiteral("qevClsPaymentGroup")));
    element.appendChild(invoice().ExportElement(QStringLiteral("qevClsInvoice")));
    element.appendChild(cogsJE().ExportElement(QStringLiteral("cogsJE")));
    element.appendChild(depositJE().ExportElement(QStringLiteral("depositJE")));
    element.appendChild(closedJEnote().ExportElement(QStringLiteral("closedJENote")));
    element.appendChild(closedjear().ExportElement(QStringLiteral("closedJEAR")));
    element.appendChild(BlueBook().ExportElement(QStringLiteral("blueBook")));
    element.appendChild(tradeJE().ExportElement(QStringLiteral("tradeJE")));
    element.appendChild(tradeBad().ExportElement(QStringLiteral("tradeBad")));
    element.appendChild(salespersonEmployee().ExportElement(QStringLiteral("qevClsEmployee")));
    element.appendChild(m_car->ExportElement(QStringLiteral("qevClsCar")));
    const QList<std::pair<QString, QString>> values{
        {QStringLiteral("restocked"), ValueText::fromBool(m_restocked)},
        {QStringLiteral("dealtype"), m_dealType},
        {QStringLiteral("invTaxRate"), ValueText::fromDouble(m_invTaxRate)},
        {QStringLiteral("salesTaxrate"), ValueText::fromDouble(m_salesTaxRate)},
        {QStringLiteral("location"), m_location},
        {QStringLiteral("price"), ValueText::fromDouble(m_price)},
        {QStringLiteral("sellDate"), ValueText::fromDate(m_sellDate)},
        {QStringLiteral("enteredByID"), ValueText::fromLong(enteredByID())},
        {QStringLiteral("salesTaxID"), ValueText::fromLong(m_salesTaxId)},
        {QStringLiteral("invTaxID"), ValueText::fromLong(m_inventoryTaxId)},
        {QStringLiteral("debt"), ValueText::fromDouble(m_debtAtPurchaseTime)},
        {QStringLiteral("cio"), ValueText::fromBool(m_clientInfoOnly)},
        {QStringLiteral("buyer2OnTitle"), ValueText::fromBool(m_buyer2OnTitle)},
        {QStringLiteral("dealID"), ValueText::fromLong(m_dealTypeId)},
        {QStringLiteral("taxAdvanced"), ValueText::fromBool(m_taxAdvanced)},
        {QStringLiteral("targetVal"), ValueText::fromDouble(m_targetValue)},
        {QStringLiteral("selectedTarget"), ValueText::fromLong(m_selectedTarget)},
        {QStringLiteral("chargeINV"), ValueText::fromBool(m_chargeInvTaxToCust)},
        {QStringLiteral("isOutOfStateSale"), ValueText::fromBool(m_isOutOfStateSale)},
        {QStringLiteral("closedDate"), ValueText::fromDate(m_closedDate)},
        {QStringLiteral("stockNum"), ValueText::fromLong(m_stocknum)},
        {QStringLiteral("sellPrice"), ValueText::fromDouble(m_sellPrice)},
        {QStringLiteral("DownPrice"), ValueText::fromDouble(m_downPrice)},
    };
    for (const auto& [name, text] : values)
        element.appendChild(fuvModXml::newTextElement(name, text));
    return element;
}

void qevClsDeal::ImportElement(const QDomElement& element)
{
    qevClsDealForms::checkShape(element);
    // A value of the wrong kind must change nothing: read the whole element
    // into a scratch deal first, and only then into this one.
    {
        qevClsDeal scratch;
        scratch.importChecked(element);
    }
    importChecked(element);
}

void qevClsDeal::importChecked(const QDomElement& element)
{
    using qevClsDealForms::dateOf;
    using qevClsDealForms::valueOf;
    const auto part = [&element](const QString& name) {
        return element.firstChildElement(name);
    };
    if (!part(QStringLiteral("qevClsBuyer")).isNull())
        buyer().ImportElement(part(QStringLiteral("qevClsBuyer")));
    if (!part(QStringLiteral("qevClsAcctTable")).isNull())
        acctTable().ImportElement(part(QStringLiteral("qevClsAcctTable")));
    if (!part(QStringLiteral("qevClsMiscTable")).isNull())
        m_miscTable->ImportElement(part(QStringLiteral("qevClsMiscTable")));
    if (!part(QStringLiteral("qevClsPaymentGroup")).isNull())
        dealPayment().ImportElement(part(QStringLiteral("qevClsPaymentGroup")));
    if (!part(QStringLiteral("qevClsItemizedCharges")).isNull())
        m_itemized->ImportElement(part(QStringLiteral("qevClsItemizedCharges")));
    if (!part(QStringLiteral("qevClsTradeInList")).isNull())
        m_tradeIn->ImportElements(part(QStringLiteral("qevClsTradeInList")));
    cogsJE().ImportElement(part(QStringLiteral("cogsJE")));
    depositJE().ImportElement(part(QStringLiteral("depositJE")));
    closedJEnote().ImportElement(part(QStringLiteral("closedJENote")));
    closedjear().ImportElement(part(QStringLiteral("closedJEAR")));
    BlueBook().ImportElement(part(QStringLiteral("blueBook")));
    tradeJE().ImportElement(part(QStringLiteral("tradeJE")));
    tradeBad().ImportElement(part(QStringLiteral("tradeBad")));
    salespersonEmployee().ImportElement(part(QStringLiteral("qevClsEmployee")));
    m_car->ImportElement(part(QStringLiteral("qevClsCar")));
    if (!part(QStringLiteral("qevClsInvoice")).isNull())
        invoice().ImportElement(part(QStringLiteral("qevClsInvoice")));

    // Every value is converted before any is stored.
    const bool restockedValue = ValueText::toBool(valueOf(element, QStringLiteral("restocked")));
    const QString dealTypeValue = valueOf(element, QStringLiteral("dealtype"));
    const double invRate = ValueText::toDouble(valueOf(element, QStringLiteral("invTaxRate")));
    const double salesRate = ValueText::toDouble(valueOf(element, QStringLiteral("salesTaxrate")));
    const QString locationValue = valueOf(element, QStringLiteral("location"));
    const double priceValue = ValueText::toDouble(valueOf(element, QStringLiteral("price")));
    const QDate sellDateValue = dateOf(element, QStringLiteral("sellDate"));
    const qint32 enteredById = ValueText::toLong(valueOf(element, QStringLiteral("enteredByID")));
    const qint32 salesTaxId = ValueText::toLong(valueOf(element, QStringLiteral("salesTaxID")));
    const qint32 invTaxId = ValueText::toLong(valueOf(element, QStringLiteral("invTaxID")));
    const double debt = ValueText::toDouble(valueOf(element, QStringLiteral("debt")));
    const bool cio = ValueText::toBool(valueOf(element, QStringLiteral("cio")));
    const bool onTitle = ValueText::toBool(valueOf(element, QStringLiteral("buyer2OnTitle")));
    const qint32 dealId = ValueText::toLong(valueOf(element, QStringLiteral("dealID")));
    const bool advanced = ValueText::toBool(valueOf(element, QStringLiteral("taxAdvanced")));
    const double target = ValueText::toDouble(valueOf(element, QStringLiteral("targetVal")));
    const qint32 selected = ValueText::toLong(valueOf(element, QStringLiteral("selectedTarget")));
    if (selected < 0 || selected > 255)
        qevClsDealForms::refuse(
            RaisedError::Overflow,
            QStringLiteral("The deal's selected target is not between 0 and 255."));
    const bool chargeInv = ValueText::toBool(valueOf(element, QStringLiteral("chargeINV")));
    const bool outOfState = ValueText::toBool(valueOf(element, QStringLiteral("isOutOfStateSale")));
    const QDate closedDateValue = dateOf(element, QStringLiteral("closedDate"));
    const qint32 stockNumber = ValueText::toLong(valueOf(element, QStringLiteral("stockNum")));
    const double sellPriceValue =
        ValueText::toDouble(valueOf(element, QStringLiteral("sellPrice")));
    const double downPriceValue =
        ValueText::toDouble(valueOf(element, QStringLiteral("DownPrice")));

    setRestocked(restockedValue);
    setDealType(dealTypeValue);
    setInvTaxRate(invRate);
    setSalesTaxRate(salesRate);
    setLocation(locationValue);
    setPrice(priceValue);
    setSellDate(sellDateValue);
    setEnteredByID(enteredById);
    setSalestaxid(salesTaxId);
    setInventoryTaxID(invTaxId);
    setDebtAtPurchaseTime(debt);
    setClientInfoOnly(cio);
    setBuyer2OnTitle(onTitle);
    setDealTypeID(dealId);
    setTaxAdvanced(advanced);
    setTargetValue(target);
    setSelectedTarget(quint8(selected));
    setChargeInvTaxToCust(chargeInv);
    setIsOutOfStateSale(outOfState);
    setClosedDate(closedDateValue);
    setStocknum(stockNumber);
    setSellPrice(sellPriceValue);
    setDownPrice(downPriceValue);
    if (m_loadDeposits) {
        // The deposits as the deal's own history lists them: the stored
        // groups still held, or with client information only those still
        // waiting to be sent.
        qevClsPaymentGroupList deposits;
        getDepositHistory(deposits);
        setTotalDeposits(deposits.total());
    }
}

QString qevClsDeal::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsDeal")));
}

void qevClsDeal::FromString(const QString& tStr)
{
    const QDomElement element = fuvModXml::elementFromString(tStr);
    if (element.isNull())
        qevClsDealForms::refuse(RaisedError::ObjectNotSet,
                                QStringLiteral("The deal text is not complete XML."));
    ImportElement(element);
}

void qevClsDeal::ImportDocument(const QString& path)
{
    const QDomElement element = fuvModXml::elementFromFile(path);
    if (element.isNull())
        qevClsDealForms::refuse(RaisedError::ObjectNotSet,
                                QStringLiteral("The file ") + path +
                                    QStringLiteral(" holds no complete deal."));
    ImportElement(element);
}

// --- copy and compare

void qevClsDeal::copy(const qevClsDeal& newDeal)
{
    acctTable().copy(newDeal.acctTable());
    BlueBook().copy(newDeal.BlueBook());
    buyer().copy(newDeal.buyer());
    setBuyer2OnTitle(newDeal.m_buyer2OnTitle);
    m_car->copy(newDeal.car());
    closedAmts().copy(newDeal.closedAmts());
    setClosedDate(newDeal.m_closedDate);
    closedjear().copy(newDeal.closedjear());
    closedJEnote().copy(newDeal.closedJEnote());
    cogsJE().copy(newDeal.cogsJE());
    dealPayment().copy(newDeal.dealPayment());
    setDealType(newDeal.m_dealType);
    setDealTypeID(newDeal.m_dealTypeId);
    setDebtAtPurchaseTime(newDeal.m_debtAtPurchaseTime);
    depositJE().copy(newDeal.depositJE());
    setEnteredBy(newDeal.enteredBy());
    setEnteredByID(newDeal.enteredByID());
    setInventoryTaxID(newDeal.m_inventoryTaxId);
    invoice().copy(newDeal.invoice());
    setInvTaxRate(newDeal.m_invTaxRate);
    setIsOutOfStateSale(newDeal.m_isOutOfStateSale);
    m_itemized->copy(newDeal.itemized());
    setLocation(newDeal.m_location);
    m_miscTable->copy(newDeal.miscTable());
    setPrice(newDeal.m_price);
    setRestocked(newDeal.m_restocked);
    setSalesPerson(newDeal.SalesPerson());
    setSalespersonID(newDeal.salespersonID());
    setSalestaxid(newDeal.m_salesTaxId);
    setSalesTaxRate(newDeal.m_salesTaxRate);
    setSelectedTarget(newDeal.m_selectedTarget);
    setSellDate(newDeal.m_sellDate);
    setStocknum(newDeal.m_stocknum);
    setTargetValue(newDeal.m_targetValue);
    setTaxAdvanced(newDeal.m_taxAdvanced);
    setTotalDeposits(newDeal.m_totalDeposits);
    tradeBad().copy(newDeal.tradeBad());
    // The trade-ins go across as their own copies, vehicles included.
    m_tradeIn->ImportElements(newDeal.TradeIn().ExportElements(QStringLiteral("qevClsTradeInList"),
                                                               QStringLiteral("qevClsTradeIn")));
    tradeJE().copy(newDeal.tradeJE());
}

qint16 qevClsDeal::compare(const qevClsDeal& otherDeal, qint32 Field) const
{
    using qevClsDealForms::compareText;
    using qevClsDealForms::compareValue;
    const qevClsCar& mine = *m_car;
    const qevClsCar& theirs = otherDeal.car();
    switch (Field) {
    case 1:
        return compareValue(mine.Year(), theirs.Year());
    case 2:
        return compareText(mine.Make(), theirs.Make());
    case 3:
        return compareText(mine.Model(), theirs.Model());
    case 4:
        return compareValue(m_sellDate, otherDeal.m_sellDate);
    case 5:
        return compareValue(mine.buyDate(), theirs.buyDate());
    case 6:
        return compareText(mine.boughtBy().Display_ID(), theirs.boughtBy().Display_ID());
    case 7:
        return compareValue(m_price, otherDeal.m_price);
    case 8:
        return compareValue(mine.BuyAmount(), theirs.BuyAmount());
    case 9: {
        const qint16 tails = compareText(mine.Vin().right(6), theirs.Vin().right(6));
        if (tails != 0)
            return tails;
        if (qevClsDealForms::nameless(*this))
            return -1;
        if (qevClsDealForms::nameless(otherDeal))
            return 1;
        // The later sale first.
        return compareValue(otherDeal.m_sellDate, m_sellDate);
    }
    case 10: {
        const QString a = mine.StockId();
        const QString b = theirs.StockId();
        if (a.isEmpty())
            return -1;
        if (b.isEmpty())
            return 1;
        bool aNumber = false;
        bool bNumber = false;
        const QLocale& numbers = qevClsDealForms::displayLocale().numbers;
        const double x = numbers.toDouble(a, &aNumber);
        const double y = numbers.toDouble(b, &bNumber);
        if (aNumber != bNumber)
            return aNumber ? -1 : 1;
        return aNumber ? compareValue(x, y) : compareText(a, b);
    }
    case 11:
    case 13: {
        qint16 buyerNumber = Field == 11 ? 1 : 2;
        return qint16(buyer().compare(otherDeal.buyer(), buyerNumber));
    }
    case 12:
        return compareText(mine.Title().TitleType(), theirs.Title().TitleType());
    default:
        return 0;
    }
}

// --- display texts

QString qevClsDeal::Column(qint16 index) const
{
    using qevClsDealForms::dateText;
    using qevClsDealForms::madeOrBlank;
    using qevClsDealForms::numberText;
    const qevClsCar& vehicle = *m_car;
    // Parts never made read as blank ones without being made.
    switch (index) {
    case 0:
        return vehicle.StockId();
    case 1:
        return madeOrBlank(m_buyer.get()).FullBuyer();
    case 2:
        return QString::number(vehicle.Year()) + QStringLiteral(" ") + vehicle.Make() +
               QStringLiteral(" ") + vehicle.Model() + QStringLiteral(" ") + vehicle.body() +
               QStringLiteral("  ") + vehicle.Vin();
    case 3:
        return hidePrices() ? numberText(vehicle.acv()) : vehicle.CodedBuyAmount();
    case 4:
        return dateText(vehicle.buyDate());
    case 5:
        return numberText(m_debtAtPurchaseTime);
    case 6:
        return m_sellDate == EmptyDates::notSet() || m_sellDate == EmptyDates::noDate()
                   ? QString()
                   : dateText(m_sellDate);
    case 7:
        return m_dealType;
    case 8: {
        const qevClsStatus& status = madeOrBlank(m_acctTable.get()).Status();
        const QDate date = status.StatusDate();
        if (date.isValid() && date != EmptyDates::noDate())
            return status.CurrentStatus() + QStringLiteral(" ") + dateText(date);
        if (!status.CurrentStatus().isEmpty())
            return status.CurrentStatus();
        if (m_dealTypeId != 0)
            return QStringLiteral("*");
        return QStringLiteral("In Inventory ") + dateText(vehicle.buyDate());
    }
    case 9: {
        const qevClsTitle& title = madeOrBlank(vehicle.titleIfMade());
        return title.Transaction() + QStringLiteral(" ") + title.TitleType() + QStringLiteral(" ") +
               dateText(title.TitleCompleteDate());
    }
    case 10: {
        const qevClsInsuranceInfo& insurance = madeOrBlank(m_acctTable.get()).insuranceInfo();
        return insurance.Coverage() + QStringLiteral(" ") + dateText(insurance.ExpirationDate());
    }
    case 11:
        return qevClsDealForms::sourceText(vehicle);
    case 12:
        return madeOrBlank(vehicle.boughtByIfMade()).Display_ID();
    case 13:
        return numberText(m_sellPrice);
    default:
        return QStringLiteral("*");
    }
}

QString qevClsDeal::getPrintOut(bool showBuyAmount, bool showPurchaseDate, bool ShowCustomer,
                                bool showCarDescription, bool showDebtAtPurchase,
                                bool showInsurance, bool showDealType, bool showSellDate,
                                bool ShowSource, bool showStatus, bool showStockID, bool ShowTitle,
                                bool showCarBuyer) const
{
    using qevClsDealForms::dateText;
    using qevClsDealForms::numberText;
    const qevClsCar& vehicle = *m_car;
    const auto noBlanks = [](QString text) {
        return text.remove(QLatin1Char(' '));
    };
    QString line;
    if (showStockID)
        line += QStringLiteral("Stock ID: ") + vehicle.StockId();
    if (showCarDescription)
        line += QStringLiteral(" Car: ") + QString::number(vehicle.Year()).right(2) +
                QStringLiteral(" ") + noBlanks(vehicle.Make()) + QStringLiteral(" ") +
                vehicle.body() + QStringLiteral(" ") + noBlanks(vehicle.Model()) +
                QStringLiteral(" ") + vehicle.Vin().right(6);
    if (showPurchaseDate)
        line += QStringLiteral(" Buy Date: ") + dateText(vehicle.buyDate());
    if (showBuyAmount)
        line += QStringLiteral(" Buy Amount: ") + numberText(vehicle.BuyAmount());
    if (showDebtAtPurchase)
        line += QStringLiteral(" Debt at Purchase time: ") + numberText(m_debtAtPurchaseTime);
    if (ShowSource)
        line += QStringLiteral(" Source: ") + qevClsDealForms::sourceText(vehicle);
    if (ShowCustomer)
        line += QStringLiteral(" Customer: ") + buyer().FullBuyer();
    if (showSellDate)
        line += QStringLiteral(" Date Sold: ") + dateText(m_sellDate);
    if (showDealType)
        line += QStringLiteral(" Deal Type: ") + m_dealType;
    if (showStatus)
        line += QStringLiteral(" Status: ") + acctTable().Status().CurrentStatus() +
                QStringLiteral(" ") + dateText(acctTable().Status().StatusDate());
    if (ShowTitle)
        line += QStringLiteral(" Title: ") + vehicle.Title().Transaction() + QStringLiteral(", ") +
                vehicle.Title().TitleType() + QStringLiteral(" ") +
                dateText(vehicle.Title().TitleCompleteDate());
    if (showInsurance)
        line += QStringLiteral(" Insurance: ") + acctTable().insuranceInfo().Coverage() +
                QStringLiteral(" ") + dateText(acctTable().insuranceInfo().ExpirationDate());
    if (showCarBuyer)
        line += QStringLiteral(" Buyer: ") + vehicle.boughtBy().Display_ID();
    return line;
}

// --- bill of sale

BillOfSaleFigures qevClsDeal::billOfSale() const
{
    BillOfSaleFigures figures;
    figures.price = m_price;
    figures.salesTaxRate = m_salesTaxRate;
    figures.invTaxRate = m_invTaxRate;
    figures.chargeInvTaxToCust = m_chargeInvTaxToCust;
    figures.totalDeposits = m_totalDeposits;
    figures.documentaryFee = m_itemized->DocumentaryFee();
    figures.licenseFee = m_itemized->LicenseFee();
    figures.titleFee = m_itemized->TitleFee();
    figures.etagFee = m_itemized->EtagFee();
    figures.optionalEquipment = m_itemized->OptionalEquipmentAndAccessories();
    figures.lien = m_itemized->Lien();
    figures.tradeInCredit = m_tradeIn->TradeInCredit();
    figures.tradeInPayoff = m_tradeIn->TradeInPayoff().value_or(0);
    figures.cashDealPayment = m_miscTable->cashDealPayment();
    return figures;
}

double qevClsDeal::calcSalesTax() const
{
    return billOfSale().salesTax();
}

double qevClsDeal::calcInvTax() const
{
    return billOfSale().invTax();
}

double qevClsDeal::calcBOSBallance() const
{
    return billOfSale().balance();
}

double qevClsDeal::calcBOSTotal() const
{
    return billOfSale().total();
}

double qevClsDeal::calcCOD() const
{
    return billOfSale().cashOnDelivery();
}

double qevClsDeal::calcActualBOSTotal() const
{
    return billOfSale().actualTotal();
}

double qevClsDeal::calculateBOSPrice(const double& wantedCod) const
{
    return billOfSale().priceForCashOnDelivery(wantedCod);
}
