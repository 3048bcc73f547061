#include "quickbooks/CompareText.h"

#include <QCollator>
#include <QLocale>

namespace {

// The collation of the locale in use, made again only when the locale
// changes: building one for every comparison would cost a long list's sort
// dearly.
const QCollator& collator()
{
    thread_local QCollator current;
    thread_local QString madeFor;
    thread_local bool made = false;
    const QLocale locale;
    if (!made || madeFor != locale.name()) {
        current = QCollator(locale);
        current.setCaseSensitivity(Qt::CaseInsensitive);
        madeFor = locale.name();
        made = true;
    }
    return current;
}

} // namespace

bool CompareText::sameIgnoringCase(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    return collator().compare(a, b) == 0;
}

qint16 CompareText::order(const QString& a, const QString& b)
{
    const int result = collator().compare(a, b);
    return result < 0 ? qint16(-1) : (result > 0 ? qint16(1) : qint16(0));
}
