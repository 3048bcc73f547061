#include "payments/qevClsPaymentType.h"

#include "platform/ComboSink.h"

#include <QList>

QString qevClsPaymentType::nameOf(qint32 code)
{
    switch (code) {
    case down:
        return QStringLiteral("Down");
    case misc:
        return QStringLiteral("Misc");
    case account:
        return QStringLiteral("Account");
    case wholesale:
        return QStringLiteral("Wholesale");
    case retail:
        return QStringLiteral("Retail");
    case deferredCash:
        return QStringLiteral("Deferred Cash Payment");
    case deposit:
        return QStringLiteral("Deposit");
    case other:
        return QStringLiteral("Other");
    case repair:
        return QStringLiteral("Repair");
    default:
        return QString();
    }
}

void qevClsPaymentType::fillCombo(ComboSink& cbo)
{
    cbo.clear();
    const QList<qint32> codes{account, deferredCash, deposit, down,     misc,
                              other,   repair,       retail,  wholesale};
    for (const qint32 code : codes) {
        cbo.addItem(nameOf(code), code);
        m_id = code;
    }
}
