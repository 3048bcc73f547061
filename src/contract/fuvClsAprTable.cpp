#include "contract/fuvClsAprTable.h"

#include "common/fuvModMath.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsVehicle.h"

#include <cmath>

fuvClsAprTable::fuvClsAprTable(int maxContractYears, const QDate& today)
{
    const int count = maxContractYears * 12 + 10;
    m_rows.resize(count);
    for (int row = 0; row < count; ++row)
        m_rows[row] = QStringList{QString::number(row + 1), {}, {}, {}, {}};
    fuvClsContract probe;
    probe.PaymentSchedule()->setContractDate(today);
    probe.PaymentSchedule()->setPaymentPeriod(fuvClsPaymentSchedule::Monthly);
    for (int band = 1; band <= BandCount; ++band) {
        // Vehicle ages 0, 2, 4 and 6 fall in the four bands.
        probe.vehicle()->setYear(today.year() - 2 * (band - 1));
        for (int row = 0; row < count; ++row) {
            probe.PaymentSchedule()->setNumberOfPayments(row + 1);
            m_rows[row][band] = aprText(probe.MaxLegalApr());
        }
    }
}

int fuvClsAprTable::ageColumn(int age)
{
    if (age <= 0)
        return 1;
    if (age <= 2)
        return 2;
    if (age <= 4)
        return 3;
    return 4;
}

QString fuvClsAprTable::aprText(double apr)
{
    return QString::number(fuvModMath::roundTo(apr * 100, 2), 'f', 2) + QLatin1Char('%');
}

std::optional<fuvClsAprTable::Cell> fuvClsAprTable::markedCell(const fuvClsContract& contract) const
{
    const auto schedule = contract.PaymentSchedule();
    const double months = schedule->Months();
    if (months > rows())
        return std::nullopt;
    const int column = ageColumn(schedule->ContractDate().year() - contract.vehicle()->Year());
    int row = std::max(0, int(std::floor(months)) - 1);
    // A length with a fraction of a month takes the smaller of its two
    // neighbours, which may be the next row down.
    if (text(row, column) != aprText(contract.MaxLegalApr()) && row + 1 < rows())
        ++row;
    return Cell{row, column};
}
