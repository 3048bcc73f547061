#include "contract/fuvClsTradeInList.h"

#include "common/XmlListForm.h"
#include "contract/ContractCommon.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsVehicle.h"
#include "platform/MessageBox.h"

using namespace Qt::Literals::StringLiterals;

fuvClsTradeInList::fuvClsTradeInList(QObject* parent) : QObject(parent) {}

fuvClsTradeInList::~fuvClsTradeInList() = default;

QSharedPointer<fuvClsTradeInList> fuvClsTradeInList::copy() const
{
    auto result = QSharedPointer<fuvClsTradeInList>::create();
    for (const auto& tradeIn : m_items)
        result->Append(tradeIn->copy());
    return result;
}

QSharedPointer<fuvClsTradeIn> fuvClsTradeInList::TradeIn(int position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1);
}

double fuvClsTradeInList::Credit() const
{
    double total = 0;
    for (const auto& tradeIn : m_items)
        total += tradeIn->Credit();
    return total;
}

double fuvClsTradeInList::Payoff() const
{
    double total = 0;
    for (const auto& tradeIn : m_items)
        total += tradeIn->Payoff();
    return total;
}

bool fuvClsTradeInList::Append(const QSharedPointer<fuvClsTradeIn>& tradeIn)
{
    if (!tradeIn)
        return false;
    if (positionOfVin(tradeIn, 1, Count()) > 0) {
        MessageBox::show(u"Cannot add Trade-In to list.   \r\n"
                         u"Another Trade-In with the same   \r\n"
                         u"VIN is already in the list.   "_s,
                         u"Duplicate Trade-In"_s);
        return false;
    }
    m_items.append(tradeIn);
    hold(tradeIn);
    emit Change();
    return true;
}

void fuvClsTradeInList::hold(const QSharedPointer<fuvClsTradeIn>& tradeIn)
{
    connect(tradeIn.data(), &fuvClsTradeIn::Change, this, &fuvClsTradeInList::TradeInChange);
}

void fuvClsTradeInList::release(const QSharedPointer<fuvClsTradeIn>& tradeIn)
{
    disconnect(tradeIn.data(), &fuvClsTradeIn::Change, this, nullptr);
}

void fuvClsTradeInList::Remove(const QSharedPointer<fuvClsTradeIn>& tradeIn)
{
    const int position = tradeIn ? positionOfVin(tradeIn, 1, Count()) : 0;
    if (position == 0)
        return;
    release(m_items.at(position - 1));
    m_items.removeAt(position - 1);
    emit Change();
}

void fuvClsTradeInList::Clear()
{
    for (const auto& tradeIn : std::as_const(m_items))
        release(tradeIn);
    m_items.clear();
}

void fuvClsTradeInList::MoveUp(const QSharedPointer<fuvClsTradeIn>& tradeIn)
{
    const int position = Count() < 2 || !tradeIn ? 0 : positionOfVin(tradeIn, 2, Count());
    if (position == 0)
        return;
    release(m_items.takeAt(position - 1));
    m_items.insert(position - 2, tradeIn);
    hold(tradeIn);
    emit Change();
}

void fuvClsTradeInList::MoveDown(const QSharedPointer<fuvClsTradeIn>& tradeIn)
{
    const int position = Count() < 2 || !tradeIn ? 0 : positionOfVin(tradeIn, 1, Count() - 1);
    if (position == 0)
        return;
    release(m_items.takeAt(position - 1));
    m_items.insert(position, tradeIn);
    hold(tradeIn);
    emit Change();
}

bool fuvClsTradeInList::ImportElements(const QDomElement& element)
{
    Clear();
    UnsubmittedTradeInList = true;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
        if (!tradeIn->ImportElement(child))
            return false;
        Append(tradeIn);
    }
    return true;
}

QDomElement fuvClsTradeInList::ExportElements(const QString& name, const QString& itemName) const
{
    return XmlListForm::listElement(name, itemName, m_items);
}

int fuvClsTradeInList::positionOfVin(const QSharedPointer<fuvClsTradeIn>& tradeIn, int from,
                                     int to) const
{
    const QString vin = tradeIn->vehicle()->Vin();
    for (int position = from; position <= to; ++position) {
        if (m_items.at(position - 1)->vehicle()->Vin() == vin)
            return position;
    }
    return 0;
}
