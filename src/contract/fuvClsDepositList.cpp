#include "contract/fuvClsDepositList.h"

#include "common/XmlListForm.h"
#include "contract/ContractCommon.h"
#include "contract/fuvClsDeposit.h"
#include "contract/fuvClsPerson.h"

#include <algorithm>

fuvClsDepositList::fuvClsDepositList(QObject* parent) : QObject(parent) {}

fuvClsDepositList::~fuvClsDepositList() = default;

QSharedPointer<fuvClsDepositList> fuvClsDepositList::copy() const
{
    auto result = QSharedPointer<fuvClsDepositList>::create();
    for (const auto& deposit : m_items)
        result->Append(deposit->copy());
    return result;
}

QSharedPointer<fuvClsDepositList> fuvClsDepositList::Selected() const
{
    auto result = QSharedPointer<fuvClsDepositList>::create();
    for (const auto& deposit : m_items) {
        if (deposit->Selected())
            result->Append(deposit->copy());
    }
    return result;
}

QSharedPointer<fuvClsDeposit> fuvClsDepositList::Deposit(int index) const
{
    if (index < 1 || index > Count())
        return {};
    return m_items.at(index - 1);
}

double fuvClsDepositList::total() const
{
    double sum = 0;
    for (const auto& deposit : m_items)
        sum += deposit->amount();
    return sum;
}

void fuvClsDepositList::Append(const QSharedPointer<fuvClsDeposit>& deposit)
{
    if (!deposit)
        return;
    m_items.append(deposit);
    emit Change();
}

namespace {

QString depositorSsn(const fuvClsDeposit& deposit)
{
    return deposit.Depositor() ? deposit.Depositor()->SSN() : QString();
}

} // namespace

void fuvClsDepositList::Remove(const QSharedPointer<fuvClsDeposit>& deposit)
{
    if (!deposit)
        return;
    const auto same = [&deposit](const QSharedPointer<fuvClsDeposit>& item) {
        return item->amount() == deposit->amount() &&
               item->DepositDate() == deposit->DepositDate() &&
               depositorSsn(*item) == depositorSsn(*deposit);
    };
    const auto found = std::find_if(m_items.begin(), m_items.end(), same);
    if (found == m_items.end())
        return;
    m_items.erase(found);
    emit Change();
}

void fuvClsDepositList::Clear()
{
    m_items.clear();
}

bool fuvClsDepositList::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        return false;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        auto deposit = QSharedPointer<fuvClsDeposit>::create();
        if (!deposit->ImportElement(child))
            return false;
        Append(deposit);
    }
    return true;
}

QDomElement fuvClsDepositList::ExportElements(const QString& name, const QString& itemName) const
{
    return XmlListForm::listElement(name, itemName, m_items);
}
