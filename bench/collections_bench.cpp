// The collections reports on SQLite, run through the facade as their windows
// do: the late report over 50,000 deals of which 10,000 are active note
// accounts, the account summary of a 360-installment note, and 100 late
// letters printed to a PDF file from the late report window.
#include "BenchSchema.h"
#include "QtBenchMain.h"
#include "common/qevClsErrorMsgs.h"
#include "letters/LetterTemplates.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "reports/QXVclsAccountExplanation.h"
#include "reports/QXVclsLateReport.h"
#include "reports/ui/QXVfrmLateReport.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace collections_bench {

constexpr int dealCount = 50000;
constexpr int noteEvery = 5; // one deal in five is an active note account
constexpr int installments = 12;
constexpr int longNote = 360;
constexpr int longStock = dealCount + 1;
constexpr int letters = 100;
const QDate today(2024, 7, 15);

class Deals {
public:
    Deals()
    {
        DbConnection& db = *m_schema.connection();
        db.execute(QStringLiteral("BEGIN"));
        for (int stock = 1; stock <= dealCount; ++stock)
            addDeal(db, stock, installments, stock % noteEvery == 0);
        addDeal(db, longStock, longNote, true);
        db.execute(QStringLiteral("COMMIT"));
    }

private:
    static void addDeal(DbConnection& db, int stock, int count, bool note)
    {
        const QDate sold =
            count == longNote ? QDate(2000, 1, 10) : QDate(2023, 9, 1).addDays(stock % 240);
        db.execute(
            QStringLiteral("INSERT INTO tblDeal (Stock_Number, "
                           "Vehicle_Identification_Number, Location_ID, Sale_Type, "
                           "Our_Sell_Day, Price, Buyer_1) VALUES (?, ?, '01', ?, ?, 8000, ?)"),
            {stock, QStringLiteral("V%1").arg(stock), note ? 3 : 1, sold, stock});
        if (!note)
            return;
        db.execute(QStringLiteral("INSERT INTO tblPerson (ID, Last_Name, First_Name, "
                                  "Social_Security_Number, Street_Address, City, State, Zip_Code) "
                                  "VALUES (?, 'Lee', 'Kim', '123-45-6789', '1 Elm', 'Austin', "
                                  "'TX', '78701')"),
                   {stock});
        db.execute(QStringLiteral("INSERT INTO tblNote (Stock_Number, Frequency_ID, "
                                  "Contracted_Number_of_Payments, Car_Payment_Plus_Tax_Payment) "
                                  "VALUES (?, 1, ?, 400)"),
                   {stock, count});
        db.execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                                  "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, 1)"),
                   {stock, stock, sold});
        const QVariant noDate(QMetaType(QMetaType::QDate));
        for (int n = 0; n <= count; ++n) {
            const QDate due = sold.addMonths(n);
            // Most accounts pay until two months ago; one in seven stopped.
            const bool paid = n == 0 || (due < today.addMonths(-2) && stock % 7 != 0);
            db.execute(QStringLiteral("INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", "
                                      "\"actual pmt date\", \"pmt amt\", \"int pmt\", "
                                      "\"princ pmt\", \"tax pmt\", Principal, \"total tax\", "
                                      "IntTaxCar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {stock, n, due, paid ? QVariant(due.addDays(n % 3)) : noDate,
                        paid ? 400.0 : 0.0, paid && n > 0 ? 100.0 : 0.0,
                        paid && n > 0 ? 280.0 : 0.0, paid && n > 0 ? 20.0 : 0.0, 4000.0, 300.0,
                        400.0 * (count - n)});
        }
    }

    BenchDeals::BenchSchema m_schema{BenchDeals::BenchSchema::Roles::None};
};

const Deals& deals()
{
    static const Deals made;
    return made;
}

void lateReport(benchmark::State& state)
{
    deals();
    qevClsVoreClient client;
    qsizetype rows = 0;
    for (auto _ : state) {
        QXVclsLateReport report;
        report.setToday(today);
        report.setReportdate(QDate(2024, 6, 1));
        qevClsErrorMsgs errors;
        if (!client.getLateREport(1, report, errors))
            throw std::runtime_error(errors.Display().toStdString());
        rows = report.listedRows().size();
    }
    state.counters["rows"] = double(rows);
}

void accountSummary(benchmark::State& state)
{
    deals();
    qevClsVoreClient client;
    qint32 rows = 0;
    for (auto _ : state) {
        QXVclsAccountExplanation explanation;
        explanation.StockNumber = longStock;
        explanation.ViewDate = today;
        explanation.setToday(today);
        qevClsErrorMsgs errors;
        if (!client.viewAccountSheet(1, explanation, errors))
            throw std::runtime_error(errors.Display().toStdString());
        rows = explanation.rowCount();
    }
    state.counters["rows"] = rows;
}

void lateLetters(benchmark::State& state)
{
    deals();
    const QTemporaryDir data;
    const QString previous = DataFolder::current().path();
    DataFolder::setCurrent(data.path());
    QDir().mkpath(DataFolder::current().lettersFolder());
    LetterTemplates::installMissing(DataFolder::current().lettersFolder());
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    // Each letter is a print job of its own, each asking for its printer:
    // a file per letter.
    int jobs = 0;
    const QString folder = data.path();
    fuvModPrinting::setPrintDialogHook([&jobs, folder](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(folder + QStringLiteral("/letter-%1.pdf").arg(++jobs));
        return true;
    });
    qevClsVoreClient client;
    QXVfrmLateReport window(client, 1);
    window.setToday(today);
    window.CreateReport();
    if (window.MSFlexGrid1()->rowCount() <= letters)
        throw std::runtime_error("too few late accounts for the letters");
    // The first hundred listed accounts.
    window.MSFlexGrid1()->setRowCount(letters + 1);
    for (auto _ : state)
        window.PrintLetters();
    fuvModPrinting::setPrintDialogHook({});
    printer.setOutputFileName(QString());
    DataFolder::setCurrent(previous);
    state.counters["letters"] = jobs;
}

} // namespace collections_bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("sqlite/lateReport/50000deals", collections_bench::lateReport)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("sqlite/accountSummary/360installments",
                                 collections_bench::accountSummary)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("sqlite/lateLetters/100toPdf", collections_bench::lateLetters)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return runBenchmarks(argc, argv);
}
