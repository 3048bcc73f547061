#include "payments/ui/PaymentStateFrames.h"

#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsArray.h"
#include "controls/GridColumnFit.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsMiscRecords.h"
#include "payments/NoteDueFigures.h"
#include "payments/PaymentResultFigures.h"
#include "payments/ui/DeskControls.h"
#include "platform/ui/TableWidgetGridSink.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace PaymentStateFramesParts {

QTableWidget* grid(const char* name, QWidget* parent)
{
    auto* table = DeskControls::readOnlyGrid(name, parent);
    table->setMinimumHeight(90);
    return table;
}

// A misc grid is as wide as its columns (after they were widened to their
// texts): its right edge cuts no heading, and the window grows to hold it.
// Room is kept for the vertical scroll bar of a long list.
void showEveryColumn(QTableWidget* grid)
{
    GridColumnFit::widenToTexts(grid);
    int width = 2 * grid->frameWidth();
    for (int column = 0; column < grid->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            width += grid->columnWidth(column);
    width += grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    grid->setMinimumWidth(width);
}

QWidget* cover(const char* name, const char* labelName, const QString& text, QWidget* parent)
{
    return DeskControls::notice(name, labelName, text, parent);
}

} // namespace PaymentStateFramesParts

QGroupBox* PaymentStateFrames::frame(const char* name, const QString& title)
{
    auto* box = DeskControls::named(new QGroupBox(title, this), name);
    m_frames.append(box);
    return box;
}

QLineEdit* PaymentStateFrames::display(const char* name, QWidget* parent)
{
    auto* box = DeskControls::named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    return box;
}

PaymentStateFrames::PaymentStateFrames(QWidget* parent) : QWidget(parent)
{
    using DeskControls::named;
    using namespace PaymentStateFramesParts;
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);

    QGroupBox* unable = frame("fmeUnableToConnect", QString());
    auto* unableText = named(
        new QLabel(QStringLiteral("Your Program Server is down.  You may still take a payment "
                                  "normally. Until the Program Server is back on the Ballance and "
                                  "Payment Information Cannot be given.  Contact Trevalin if you "
                                  "need help."),
                   unable),
        "lblUnableToConnect");
    unableText->setWordWrap(true);
    (new QVBoxLayout(unable))->addWidget(unableText);

    QGroupBox* waiting = frame("fmeWaiting", QString());
    (new QVBoxLayout(waiting))
        ->addWidget(
            named(new QLabel(QStringLiteral("Waiting for information from server"), waiting),
                  "lblWaitingForInfo"),
            0, Qt::AlignCenter);

    QGroupBox* due = frame("fmePaymentDue", QStringLiteral("Payment Due"));
    auto* dueGrid = new QGridLayout(due);
    m_numScheduledNotePayment = named(new fuvCtlNumberBox(due), "numScheduledNotePayment");
    m_numScheduledNotePayment->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numScheduledNotePayment->setMax(1e9);
    m_numScheduledNotePayment->setEnabled(false);
    m_numScheduledNotePayment->setMinimumSize(110, 24);
    m_txtPaymentSchedule = display("txtPaymentSchedule", due);
    m_lblBehindAhead =
        named(new QLabel(QStringLiteral("Amount behind/ahead"), due), "lblBehindAhead");
    m_txtAmountBehind = display("txtAmountBehind", due);
    m_txtAmountBehind->setText(QStringLiteral("0"));
    m_lblNoteDue = named(new QLabel(QStringLiteral("Next Note Payment"), due), "lblNoteDue");
    m_txtNoteAmountDue = display("txtNoteAmountDue", due);
    m_txtNoteAmountDue->setText(QStringLiteral("0"));
    m_lblOn = named(new QLabel(QStringLiteral("On"), due), "lblOn");
    m_txtNoteDueDate = display("txtNoteDueDate", due);
    m_txtDateDue = display("txtDateDue", due);
    m_txtTotaldue = display("txtTotaldue", due);
    m_txtTotaldue->setText(QStringLiteral("0"));
    m_grdMiscDue = grid("grdMiscDue", due);
    m_fmeMiscCoverBeforePayment = cover("fmeMiscCoverBeforePayment", "lblNoMiscDueBefore",
                                        QStringLiteral("No Misc Due"), due);
    m_lblWarnings = named(new QLabel(QStringLiteral("Warnings and Alerts"), due), "lblWarnings");
    m_grdWarnings = grid("grdWarnings", due);
    m_cmdPrintLastReciept =
        named(new QPushButton(QStringLiteral("Print Last Reciept"), due), "cmdPrintLastReciept");
    m_cmdPrintLastReciept->setAutoDefault(false);
    dueGrid->addWidget(
        named(new QLabel(QStringLiteral("Contract Payment"), due), "lblScheduledNotePayment"), 0,
        0);
    dueGrid->addWidget(m_numScheduledNotePayment, 0, 1);
    dueGrid->addWidget(m_txtPaymentSchedule, 0, 2, 1, 2);
    dueGrid->addWidget(m_lblBehindAhead, 1, 0);
    dueGrid->addWidget(m_txtAmountBehind, 1, 1);
    dueGrid->addWidget(m_lblNoteDue, 2, 0);
    dueGrid->addWidget(m_txtNoteAmountDue, 2, 1);
    dueGrid->addWidget(m_lblOn, 2, 2);
    dueGrid->addWidget(m_txtNoteDueDate, 2, 3);
    dueGrid->addWidget(named(new QLabel(QStringLiteral("Date Due"), due), "lblDateDue"), 3, 0);
    dueGrid->addWidget(m_txtDateDue, 3, 1);
    dueGrid->addWidget(named(new QLabel(QStringLiteral("Total Due"), due), "lblTotalDue"), 4, 0);
    dueGrid->addWidget(m_txtTotaldue, 4, 1);
    dueGrid->addWidget(named(new QLabel(QStringLiteral("MiscAmountDue"), due), "lblMiscAmtDue"), 5,
                       0, 1, 4);
    dueGrid->addWidget(m_grdMiscDue, 6, 0, 1, 4);
    dueGrid->addWidget(m_fmeMiscCoverBeforePayment, 6, 0, 1, 4);
    dueGrid->addWidget(m_lblWarnings, 7, 0, 1, 4);
    dueGrid->addWidget(m_grdWarnings, 8, 0, 1, 4);
    dueGrid->addWidget(m_cmdPrintLastReciept, 9, 3);
    m_lblOn->hide();
    m_txtNoteDueDate->hide();
    m_lblWarnings->hide();
    m_grdWarnings->hide();

    QGroupBox* results = frame("fmeResults", QStringLiteral("Payment Results"));
    auto* resultsGrid = new QGridLayout(results);
    m_txtNextpaymnet = display("txtNextpaymnet", results);
    m_txtDueOn = display("txtDueOn", results);
    m_lblBehindorAhead =
        named(new QLabel(QStringLiteral("Plus Past Due Of"), results), "lblBehindorAhead");
    m_txtbehindorahead = display("txtbehindorahead", results);
    m_txtTotalPayment = display("txtTotalPayment", results);
    m_txtBallance = display("txtBallance", results);
    m_grdMiscAfterPayment = grid("grdMiscAfterPayment", results);
    m_fmeResultsMiscCover = cover("fmeResultsMiscCover", "lblNoMiscDue0",
                                  QStringLiteral("No Misc Due on Next payment"), results);
    // "Payment  Made" heads the frame alone once a payment is posted (after
    // a removal it stays hidden). lblDate0 repeats the next due date: it
    // stands with the next payment's information, where it cannot be read as
    // the day the payment was made.
    m_lblPaymentMAde =
        named(new QLabel(QStringLiteral("Payment  Made"), results), "lblPaymentMAde");
    m_lblPaymentMAde->hide();
    m_lblDate0 = named(new QLabel(results), "lblDate0");
    resultsGrid->addWidget(m_lblPaymentMAde, 0, 0, 1, 4);
    auto* nextInformation = new QHBoxLayout;
    nextInformation->addWidget(
        named(new QLabel(QStringLiteral("Information for Next Payment"), results),
              "lblNextPaymentInformation"));
    nextInformation->addWidget(m_lblDate0);
    nextInformation->addStretch(1);
    resultsGrid->addLayout(nextInformation, 1, 0, 1, 4);
    resultsGrid->addWidget(
        named(new QLabel(QStringLiteral("Next Payment of"), results), "lblNextPaymentOf"), 2, 0);
    resultsGrid->addWidget(m_txtNextpaymnet, 2, 1);
    resultsGrid->addWidget(named(new QLabel(QStringLiteral(" On"), results), "lblDueOn"), 2, 2);
    resultsGrid->addWidget(m_txtDueOn, 2, 3);
    resultsGrid->addWidget(m_lblBehindorAhead, 3, 0);
    resultsGrid->addWidget(m_txtbehindorahead, 3, 1);
    resultsGrid->addWidget(
        named(new QLabel(QStringLiteral("Next Payment Amount"), results), "lblTotalPayment"), 4, 0);
    resultsGrid->addWidget(m_txtTotalPayment, 4, 1);
    resultsGrid->addWidget(named(new QLabel(QStringLiteral("Balance Due"), results), "lblBallance"),
                           5, 0);
    resultsGrid->addWidget(m_txtBallance, 5, 1);
    resultsGrid->addWidget(
        named(new QLabel(QStringLiteral("Plus Misc Fees Due on Next Payment"), results),
              "lblMiscFeesDueOnNextPayment"),
        6, 0, 1, 4);
    resultsGrid->addWidget(m_grdMiscAfterPayment, 7, 0, 1, 4);
    resultsGrid->addWidget(m_fmeResultsMiscCover, 7, 0, 1, 4);

    QGroupBox* history = frame("fmeDepositHistory", QStringLiteral("Deposit History"));
    auto* historyGrid = new QGridLayout(history);
    m_grdDepositHistory = grid("grdDepositHistory", history);
    m_fmeNoHistory = cover("fmeNoHistory", "lblNOHistory",
                           QStringLiteral("There have been no deposits on this account."), history);
    historyGrid->addWidget(m_grdDepositHistory, 0, 0);
    historyGrid->addWidget(m_fmeNoHistory, 0, 0);
    m_fmeNoHistory->hide();

    QGroupBox* other = frame("fmeOther", QString());
    m_lblInfo = named(new QLabel(other), "lblInfo");
    m_lblInfo->setWordWrap(true);
    (new QVBoxLayout(other))->addWidget(m_lblInfo, 0, Qt::AlignCenter);

    for (QWidget* each : m_frames) {
        stack->addWidget(each, 0, 0);
        each->hide();
    }
}

void PaymentStateFrames::setVisibleFrame(int code)
{
    m_visible = code;
    for (qsizetype index = 0; index < m_frames.size(); ++index)
        m_frames.at(index)->setVisible(index == code);
}

void PaymentStateFrames::setInfo(const QString& caption)
{
    m_lblInfo->setText(caption);
    // The instruction keeps room for its words on two lines, whatever the
    // way-paid frame beside it takes when its change boxes appear.
    const QFontMetrics metrics = m_lblInfo->fontMetrics();
    int longestWord = 0;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    const int whole = metrics.horizontalAdvance(caption);
    m_lblInfo->setMinimumWidth(std::min(whole, whole / 2 + longestWord) +
                               m_lblInfo->contentsMargins().left() +
                               m_lblInfo->contentsMargins().right() + 2);
}

QString PaymentStateFrames::info() const
{
    return m_lblInfo->text();
}

void PaymentStateFrames::showDue(const NoteDueFigures& figures, double contractPayment,
                                 const QString& schedule, const qevClsMiscRecords& miscDue,
                                 const qevClsArray& warnings)
{
    m_numScheduledNotePayment->setValue(contractPayment);
    m_txtPaymentSchedule->setText(schedule);
    if (warnings.getUpper() > 0) {
        TableWidgetGridSink sink(m_grdWarnings);
        warnings.addToGrid(sink);
        GridColumnFit::widenToTexts(m_grdWarnings);
        m_grdWarnings->show();
        m_lblWarnings->show();
    }
    m_lblBehindAhead->setText(figures.behindAheadCaption());
    m_txtAmountBehind->setText(NoteDueFigures::plainMoney(figures.amountBehindAhead()));
    if (figures.nextPayment())
        m_lblNoteDue->setText(LanguageSwitch::isSpanish()
                                  ? QStringLiteral("Proxima Nota de Pago")
                                  : QStringLiteral("Next Note Payment due"));
    if (figures.dateDue().isValid())
        m_txtDateDue->setText(ValueText::fromDate(figures.dateDue()));
    m_txtNoteAmountDue->setText(figures.noteAmountText());
    m_txtTotaldue->setText(NoteDueFigures::plainMoney(figures.totalDue()));
    TableWidgetGridSink misc(m_grdMiscDue);
    miscDue.addToGrid(misc);
    PaymentStateFramesParts::showEveryColumn(m_grdMiscDue);
    m_fmeMiscCoverBeforePayment->setVisible(miscDue.Count() == 0);
    if (figures.noteAmountDue() != 0) {
        m_txtNoteDueDate->setText(m_txtDateDue->text());
        m_lblOn->show();
        m_txtNoteDueDate->show();
    }
}

double PaymentStateFrames::totalDue() const
{
    bool isNumber = false;
    const double total = m_txtTotaldue->text().toDouble(&isNumber);
    return isNumber ? total : 0;
}

void PaymentStateFrames::showResults(const PaymentResultFigures& figures, const QDate& dueOn,
                                     double balance, const qevClsMiscRecords& miscAfter)
{
    // Plain number text, taken to the cent first: a floating remainder is
    // never shown.
    const auto amount = [](double value) {
        return ValueText::fromDouble(fuvModMath::roundTo(value, 2));
    };
    m_lblDate0->setText(ValueText::fromDate(dueOn));
    m_txtDueOn->setText(ValueText::fromDate(dueOn));
    m_txtBallance->setText(amount(balance));
    m_txtNextpaymnet->setText(amount(figures.nextPaymentShown()));
    m_txtTotalPayment->setText(amount(figures.nextPaymentAmount()));
    m_lblBehindorAhead->setText(figures.behindAheadCaption());
    m_txtbehindorahead->setText(amount(figures.behindAheadShown()));
    TableWidgetGridSink misc(m_grdMiscAfterPayment);
    miscAfter.addToGrid(misc);
    PaymentStateFramesParts::showEveryColumn(m_grdMiscAfterPayment);
    m_fmeResultsMiscCover->setVisible(miscAfter.Count() == 0);
}

void PaymentStateFrames::showPaymentMade()
{
    m_lblPaymentMAde->show();
}

void PaymentStateFrames::showDepositHistory(bool any)
{
    GridColumnFit::widenToTexts(m_grdDepositHistory);
    m_fmeNoHistory->setVisible(!any);
}
