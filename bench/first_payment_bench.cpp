// A note payment taken in the Receive Payment window on a machine without a
// printer, from its confirmation ("Payment to be made in the amount of ...",
// answered Yes) to the print dialog its receipt opens: the posting, the
// receipt drawn in the real preview window and the dialog made. The first
// payment after the program starts is measured once, as a session meets it
// once; the later ones as often as the benchmark likes. The dialog chooses a
// PDF file, so each receipt is printed as the cashier would print it.
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/first_payment_bench
#include "BenchDeals.h"
#include "QtBenchMain.h"
#include "controls/fuvCtlNumberBox.h"
#include "payments/FakeDeskNavigator.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/MessageBoxPort.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "service/qevClsVoreClient.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace first_payment_bench {

// Answers every box with its first button (Yes to the confirmation) and
// starts the clock when the payment's amount is confirmed.
class ConfirmingBoxes final : public MessageBoxPort {
public:
    ConfirmingBoxes() { MessageBox::setPort(this); }
    ~ConfirmingBoxes() override { MessageBox::setPort(nullptr); }
    ConfirmingBoxes(const ConfirmingBoxes&) = delete;
    ConfirmingBoxes& operator=(const ConfirmingBoxes&) = delete;

    Answer ask(const Request& request) override
    {
        if (request.title == QStringLiteral("Confirm Payment Amount"))
            confirmed.start();
        return request.buttons == Buttons::YesNo || request.buttons == Buttons::YesNoCancel
                   ? Answer::Yes
                   : Answer::Ok;
    }

    QElapsedTimer confirmed;
};

// A fresh database with notes sold on it, the program's printer on PDF files
// (as on a machine without a printer) and the real preview windows.
class Desk {
public:
    Desk()
    {
        DataFolder::setCurrent(m_folder.path());
        fuvClsProgramPrinter::install();
        fuvClsPreviewPort::install(&m_windows);
        fuvModPrinting::setPrintDialogHook([this](QPrintDialog& dialog) {
            m_toDialog = double(m_boxes.confirmed.nsecsElapsed()) / 1e9;
            dialog.printer()->setOutputFileName(
                QDir(m_folder.path()).filePath(QStringLiteral("receipt.pdf")));
            return true;
        });
    }
    ~Desk()
    {
        fuvModPrinting::setPrintDialogHook({});
        fuvClsPreviewPort::install(nullptr);
    }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // A note sold on a new car, to take one payment on.
    qint32 soldNote()
    {
        const qint32 stock = m_db.stockCar(++m_sold);
        BenchDeals::sellNote(stock, m_sold);
        return stock;
    }

    // Takes 300.00 in cash on the account; the seconds from the
    // confirmation to the print dialog, or nothing when no dialog came.
    std::optional<double> pay(qint32 stock)
    {
        m_toDialog.reset();
        qevFrmMakePayment window(m_client, m_navigator, 1);
        auto buyer = std::make_shared<qevClsPerson>();
        buyer->fromStock(stock, 1);
        if (!window.prepareNote(buyer, stock))
            return std::nullopt;
        window.show();
        WayPaidFrame* lines = window.wayPaid();
        lines->cboWayPaid()->setCurrentIndex(lines->cboWayPaid()->findText(QStringLiteral("Cash")));
        lines->numAmount()->setValue(300);
        lines->add();
        window.receivePayment();
        window.reject();
        return m_toDialog;
    }

private:
    QTemporaryDir m_folder;
    BenchDeals::BenchDatabase m_db;
    ConfirmingBoxes m_boxes;
    fuvClsPreviewWindowPort m_windows;
    FakeDeskNavigator m_navigator;
    qevClsVoreClient m_client;
    std::optional<double> m_toDialog;
    int m_sold = 0;
};

Desk& desk()
{
    static Desk kept;
    return kept;
}

void measure(benchmark::State& state)
{
    Desk& at = desk();
    for (auto _ : state) {
        state.PauseTiming();
        const qint32 stock = at.soldNote();
        state.ResumeTiming();
        const std::optional<double> seconds = at.pay(stock);
        if (!seconds) {
            state.SkipWithError("the payment reached no print dialog");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}

// The first payment after the program starts: registered first, run once.
void FirstPaymentToPrintDialog(benchmark::State& state)
{
    measure(state);
}
BENCHMARK(FirstPaymentToPrintDialog)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// The payments after it in the same session.
void LaterPaymentToPrintDialog(benchmark::State& state)
{
    measure(state);
}
BENCHMARK(LaterPaymentToPrintDialog)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

} // namespace first_payment_bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runQtBenchmarks<QApplication>(argc, argv);
}
