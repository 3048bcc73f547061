#include "accounting/CheckPage.h"
#include "accounting/qevClsTransactionList.h"

#include <QFont>
#include <vector>

void qevClsTransactionList::printChecks(std::optional<double> left, std::optional<double> top,
                                        QObject* owner) const
{
    const std::vector<std::shared_ptr<qevClsTransaction>> checks(m_items.begin(), m_items.end());
    CheckPage::printChecks(checks, left, top, owner);
}

QFont qevClsTransactionList::checkFont()
{
    return CheckPage::loadCheckFont();
}
