#include "contract/fuvClsPaymentSchedule.h"

#include "contract/ContractCommon.h"
#include "contract/ContractText.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {
int monthsBetween(const QDate& from, const QDate& to)
{
    return (12 * to.year() + to.month()) - (12 * from.year() + from.month());
}
} // namespace

fuvClsPaymentSchedule::fuvClsPaymentSchedule(QObject* parent) : QObject(parent)
{
    setContractDate(QDate::currentDate());
    setPaymentPeriod(Monthly);
    setPayment1Date(DefaultPayment1Date());
}

QSharedPointer<fuvClsPaymentSchedule> fuvClsPaymentSchedule::copy() const
{
    auto result = QSharedPointer<fuvClsPaymentSchedule>::create();
    result->setDaysPerYear(m_daysPerYear);
    result->setNumberOfPayments(m_numberOfPayments);
    result->setPaymentPeriod(m_paymentPeriod);
    result->setContractDate(m_contractDate);
    result->setPayment1Date(m_payment1Date);
    result->setPayment2Date(m_payment2Date);
    // After the payment dates, so that the deferred date is bounded by the
    // second payment date it is copied with.
    result->setDeferredDate(m_deferredDate);
    return result;
}

bool fuvClsPaymentSchedule::Valid() const
{
    return ValidNumberOfPayments() && ValidPaymentPeriod() && ValidContractDate() &&
           ValidDeferredDate() && ValidPayment1Date() && ValidPayment2Date() && ValidDaysPerYear();
}

void fuvClsPaymentSchedule::setDaysPerYear(double days)
{
    if (!ValidDaysPerYear(days))
        return;
    m_daysPerYear = days;
    recalculateTerm();
}

void fuvClsPaymentSchedule::setNumberOfPayments(int count)
{
    if (count < 1 || count > 32767)
        return;
    m_numberOfPayments = qint16(count);
    recalculateTerm();
}

void fuvClsPaymentSchedule::setPaymentPeriod(int period)
{
    if (!ValidPaymentPeriod(period))
        return;
    m_paymentPeriod = period;
    resetDates();
}

QString fuvClsPaymentSchedule::PaymentDescription() const
{
    switch (m_paymentPeriod) {
    case Monthly:
        return u"Monthly"_s;
    case Semimonthly:
        return u"Semimonthly"_s;
    case Biweekly:
        return u"Biweekly"_s;
    case Weekly:
        return u"Weekly"_s;
    }
    return QString();
}

void fuvClsPaymentSchedule::setContractDate(const QDate& date)
{
    m_contractDate = date;
    resetDates();
}

void fuvClsPaymentSchedule::resetDates()
{
    // The deferred date follows the payment dates, so it is bounded by the new
    // second payment date rather than the one the old contract date had.
    const QDate first = DefaultPayment1Date();
    setPayment1Date(first);
    setDeferredDate(first);
}

void fuvClsPaymentSchedule::setDeferredDate(const QDate& date)
{
    QDate value = date;
    if (m_payment2Date.isValid() && value >= m_payment2Date)
        value = m_payment2Date.addDays(-1);
    if (value < m_contractDate)
        value = m_contractDate;
    m_deferredDate = value;
    emit Change();
}

void fuvClsPaymentSchedule::setPayment1Date(const QDate& date)
{
    QDate value = adjustThirtyFirst(date, m_paymentPeriod);
    if (value < m_contractDate)
        value = m_contractDate;
    m_payment1Date = value;
    m_intervalsValid = false;
    emit Change();
    setPayment2Date(DefaultPayment2Date());
}

void fuvClsPaymentSchedule::setPayment2Date(const QDate& date)
{
    QDate value = adjustThirtyFirst(date, m_paymentPeriod);
    const QDate latest = MaxPayment2Date();
    if (value > latest)
        value = latest;
    if (value <= m_payment1Date)
        value = m_payment1Date.addDays(1);
    m_payment2Date = value;
    recalculateTerm();
}

QDate fuvClsPaymentSchedule::paymentDate(int paymentNumber) const
{
    if (paymentNumber <= 0)
        return m_contractDate;
    if (paymentNumber == 1)
        return m_payment1Date;
    if (paymentNumber == 2)
        return m_payment2Date;
    QDate date;
    switch (m_paymentPeriod) {
    case Semimonthly:
        date = paymentNumber % 2 == 1 ? m_payment1Date.addMonths((paymentNumber - 1) / 2)
                                      : m_payment2Date.addMonths((paymentNumber - 2) / 2);
        break;
    case Biweekly:
        date = m_payment1Date.addDays(14LL * (paymentNumber - 1));
        break;
    case Weekly:
        date = m_payment1Date.addDays(7LL * (paymentNumber - 1));
        break;
    default:
        date = m_payment1Date.addMonths(paymentNumber - 1);
        break;
    }
    return adjustThirtyFirst(date, m_paymentPeriod);
}

double fuvClsPaymentSchedule::PaymentsPerYear() const
{
    switch (m_paymentPeriod) {
    case Semimonthly:
        return 24;
    case Biweekly:
        return 26;
    case Weekly:
        return 52;
    default:
        return 12;
    }
}

QDate fuvClsPaymentSchedule::MaxPayment2Date() const
{
    return paymentDate(3).addDays(-1);
}

const QVector<int>& fuvClsPaymentSchedule::intervals() const
{
    if (!m_intervalsValid) {
        m_intervals.resize(m_numberOfPayments);
        QDate previous = m_contractDate;
        for (int k = 1; k <= m_numberOfPayments; ++k) {
            const QDate due = paymentDate(k);
            m_intervals[k - 1] = int(previous.daysTo(due));
            previous = due;
        }
        m_intervalsValid = true;
    }
    return m_intervals;
}

bool fuvClsPaymentSchedule::ValidNumberOfPayments(const std::optional<int>& count) const
{
    return count.value_or(m_numberOfPayments) >= 1;
}

bool fuvClsPaymentSchedule::ValidPaymentPeriod(const std::optional<int>& period) const
{
    const int value = period.value_or(m_paymentPeriod);
    return value >= Monthly && value <= Weekly;
}

bool fuvClsPaymentSchedule::ValidContractDate(const std::optional<QDate>& date) const
{
    return date.value_or(m_contractDate).isValid();
}

bool fuvClsPaymentSchedule::ValidDeferredDate(const std::optional<QDate>& date) const
{
    return date.value_or(m_deferredDate) >= m_contractDate;
}

bool fuvClsPaymentSchedule::ValidPayment1Date(const std::optional<QDate>& date) const
{
    return date.value_or(m_payment1Date) >= m_contractDate;
}

bool fuvClsPaymentSchedule::ValidPayment2Date(const std::optional<QDate>& date) const
{
    return date.value_or(m_payment2Date) >= m_payment1Date;
}

bool fuvClsPaymentSchedule::ValidDaysPerYear(const std::optional<double>& days) const
{
    const double value = days.value_or(m_daysPerYear);
    return value >= 365 && value <= 366;
}

QDate fuvClsPaymentSchedule::DefaultPayment1Date() const
{
    const QDate c = m_contractDate;
    switch (m_paymentPeriod) {
    case Semimonthly:
        return c.day() < 15 ? c.addDays(15) : c.addMonths(1).addDays(-15);
    case Biweekly:
        return c.addDays(14);
    case Weekly:
        return c.addDays(7);
    default:
        return c.addMonths(1);
    }
}

QDate fuvClsPaymentSchedule::DefaultPayment2Date() const
{
    const QDate p1 = m_payment1Date;
    switch (m_paymentPeriod) {
    case Semimonthly: {
        const int s = monthsBetween(m_contractDate, p1);
        const int d = p1.day() - m_contractDate.day();
        if (d == 15)
            return m_contractDate.addMonths(s + 1);
        if (d == -15)
            return m_contractDate.addMonths(s);
        return p1.addDays(15);
    }
    case Biweekly:
        return p1.addDays(14);
    case Weekly:
        return p1.addDays(7);
    default:
        return p1.addMonths(1);
    }
}

QDate fuvClsPaymentSchedule::adjustThirtyFirst(const QDate& date, int period)
{
    if ((period == Monthly || period == Semimonthly) && date.day() == 31)
        return date.addDays(1);
    return date;
}

void fuvClsPaymentSchedule::recalculateTerm()
{
    m_intervalsValid = false;
    const QDate last = paymentDate(m_numberOfPayments);
    m_days = qint16(m_contractDate.daysTo(last));
    m_months = monthsBetween(m_contractDate, last) + (last.day() - m_contractDate.day()) / 31.0;
    if (m_months < 1)
        m_months = 1;
    m_years = m_days / m_daysPerYear;
    emit Change();
}

bool fuvClsPaymentSchedule::ImportElement(const QDomElement& element)
{
    if (const auto days = ContractText::toNumber(fuvModXml::nodeText(element, u"DaysPerYear"_s)))
        setDaysPerYear(*days);
    // A text that is no whole number cannot be read; any count read goes
    // through the setter, which passes over the ones out of its range.
    const auto count = ContractText::toInteger(fuvModXml::nodeText(element, u"NumberOfPayments"_s));
    if (!count)
        return false;
    setNumberOfPayments(int(std::clamp<qint64>(*count, 0, 32768)));
    const QDomElement period = contractChild(element, u"PaymentPeriod"_s);
    if (period.isNull())
        return false;
    const auto code = ContractText::toInteger(fuvModXml::attributeOr(period, u"Key"_s, u"0"_s));
    if (!code)
        return false;
    setPaymentPeriod(int(std::clamp<qint64>(*code, -1, 4)));
    std::optional<QDate> dates[4];
    const QString names[4] = {u"ContractDate"_s, u"DeferredDate"_s, u"Payment1Date"_s,
                              u"Payment2Date"_s};
    for (int i = 0; i < 4; ++i) {
        dates[i] = ContractText::toDate(fuvModXml::nodeText(element, names[i]));
        if (!dates[i])
            return false;
    }
    setContractDate(*dates[0]);
    setPayment1Date(*dates[2]);
    setPayment2Date(*dates[3]);
    // Restored after the payment dates, so that it is bounded by the second
    // payment date it was saved with.
    setDeferredDate(*dates[1]);

    QString unit;
    double difference = 0;
    const auto storedYears = ContractText::toNumber(fuvModXml::nodeText(element, u"Years"_s));
    if (storedYears && *storedYears != m_years) {
        difference = fuvModMath::roundTo(std::abs(*storedYears - m_years), 0);
        unit = u"years"_s;
    }
    const auto storedMonths = ContractText::toNumber(fuvModXml::nodeText(element, u"Months"_s));
    if (storedMonths && *storedMonths != m_months) {
        difference = fuvModMath::roundTo(std::abs(*storedMonths - m_months), 0);
        unit = u"months"_s;
    }
    const auto storedDays = ContractText::toNumber(fuvModXml::nodeText(element, u"Days"_s));
    if (storedDays && *storedDays != m_days) {
        difference = std::abs(*storedDays - m_days);
        unit = u"days"_s;
    }
    if (!unit.isEmpty() && difference != 0) {
        MessageBox::show(u"The imported contract duration does   \r\n"
                         u"not match the duration calculated   \r\n"
                         u"based on the payment dates.  There   \r\n"
                         u"is a discrepancy of "_s +
                             QString::number(difference, 'g', 15) + u' ' + unit + u'.',
                         u"Contract Duration Mismatch"_s);
    }
    return true;
}

QDomElement fuvClsPaymentSchedule::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    const auto add = [&element](const QString& child, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(child, text));
    };
    add(u"DaysPerYear"_s, ContractText::number(m_daysPerYear));
    add(u"NumberOfPayments"_s, ContractText::integer(m_numberOfPayments));
    QDomElement period = fuvModXml::newTextElement(u"PaymentPeriod"_s, PaymentDescription());
    period.setAttribute(u"Key"_s, ContractText::integer(m_paymentPeriod));
    element.appendChild(period);
    add(u"ContractDate"_s, ContractText::date(m_contractDate));
    add(u"DeferredDate"_s, ContractText::date(m_deferredDate));
    add(u"Payment1Date"_s, ContractText::date(m_payment1Date));
    add(u"Payment2Date"_s, ContractText::date(m_payment2Date));
    add(u"Days"_s, ContractText::integer(m_days));
    add(u"Months"_s, ContractText::number(m_months));
    add(u"Years"_s, ContractText::number(m_years));
    return element;
}
