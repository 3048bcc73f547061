#include "deal/qevClsChange.h"

#include "accounting/qevClsTransaction.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModString.h"

namespace {

QString separator()
{
    return fuvModString::chrOf(135);
}

} // namespace

qevClsChange::qevClsChange() : m_check(std::make_shared<qevClsTransaction>()) {}

qevClsChange::~qevClsChange() = default;

double qevClsChange::total() const
{
    return m_check->total() + CashChange;
}

QString qevClsChange::ToString() const
{
    return ValueText::fromDouble(CashChange) + separator() + m_check->ToString();
}

void qevClsChange::FromString(const QString& text)
{
    const qsizetype at = text.indexOf(separator());
    if (at < 0)
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("The change text has no separator."));
    CashChange = ValueText::toDouble(text.left(at));
    m_check->FromString(text.mid(at + separator().size()));
}
