#include "reports/NoteMonthFigures.h"

#include "NoteBook.h"
#include "deal/QXVclsFigureAccountReader.h"
#include "deal/QXVmodReports.h"

#include <utility>

using F = NoteMonthFigures;

class NoteMonthFiguresTest : public NoteBook {};

// The one reading of an account gives what each account figure gives alone.
TEST_F(NoteMonthFiguresTest, OneReadingGivesTheSingleFigures)
{
    addBook();
    using Single = double (*)(qint64, const QXVmodReports::Connection&, const QDate&);
    const std::pair<F::Figure, Single> figures[] = {
        {&F::ShortIntBalA, QXVmodReports::getShortIntBalA},
        {&F::ShortIntBalS, QXVmodReports::getShortIntBalS},
        {&F::ShortIntBalZ, QXVmodReports::getShortIntBalZ},
        {&F::IntBalA, QXVmodReports::getIntBalA},
        {&F::IntBalS, QXVmodReports::getIntBalS},
        {&F::IntBalZ, QXVmodReports::getIntBalZ},
        {&F::IntPmt, QXVmodReports::getIntPmt},
        {&F::CarPrincBalA, QXVmodReports::getCarPrincBalA},
        {&F::CarPrincBalS, QXVmodReports::getCarPrincBalS},
        {&F::CarPrincBalZ, QXVmodReports::getCarPrincBalZ},
        {&F::CarPrincPmt, QXVmodReports::getCarPrincPmt},
        {&F::ItemPrincBalA, QXVmodReports::getItemPrincBalA},
        {&F::ItemPrincBalS, QXVmodReports::getItemPrincBalS},
        {&F::ItemPrincBalZ, QXVmodReports::getItemPrincBalZ},
        {&F::ItemPrincPmt, QXVmodReports::getItemPrincPmt},
        {&F::TaxBalA, QXVmodReports::getTaxBalA},
        {&F::TaxBalS, QXVmodReports::getTaxBalS},
        {&F::TaxBalZ, QXVmodReports::getTaxBalZ},
        {&F::TaxPmt, QXVmodReports::getTaxPmt},
        {&F::MiscBalA, QXVmodReports::getMiscBalA},
        {&F::MiscBalS, QXVmodReports::getMiscBalS},
        {&F::MiscBalZ, QXVmodReports::getMiscBalZ},
        {&F::MiscPmt, QXVmodReports::getMiscPmt},
        {&F::LateFeeBalA, QXVmodReports::getLateFeeBalA},
        {&F::LateFeeBalS, QXVmodReports::getLateFeeBalS},
        {&F::LateFeeBalZ, QXVmodReports::getLateFeeBalZ},
        {&F::LateFeePmt, QXVmodReports::getLateFeePmt},
        {&F::NoteBalA, QXVmodReports::getNoteBalA},
        {&F::NoteBalS, QXVmodReports::getNoteBalS},
        {&F::NoteBalZ, QXVmodReports::getNoteBalZ},
        {&F::NotePmt, QXVmodReports::getNotePmt},
        {&F::RTvsIdealBalA, QXVmodReports::getRTvsIdealBalA},
        {&F::RTvsIdealBalS, QXVmodReports::getRTvsIdealBalS},
        {&F::RTvsIdealBalZ, QXVmodReports::getRTvsIdealBalZ},
    };
    const auto c = connection();
    for (const QDate& month : {QDate(2024, 2, 1), march(), QDate(2024, 4, 30)}) {
        for (qint64 stock = 1; stock <= 6; ++stock) {
            QXVclsFigureAccountReader reader(c);
            bool hasSchedule = false;
            const F read = F::ofAccount(reader, stock, month, &hasSchedule);
            EXPECT_EQ(hasSchedule, stock != 6);
            for (const auto& [figure, single] : figures)
                EXPECT_NEAR(read.*figure, single(stock, c, month), 1e-9)
                    << stock << " " << month.toString(Qt::ISODate).toStdString();
        }
    }
}
