#include "reports/ui/QXVfrmLateExplanationResults.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/GridCopyAnchor.h"
#include "common/ui/modMainForm.h"
#include "controls/GridColumnFit.h"
#include "controls/KeyRuleFilter.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/QXVmodReports.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "platform/MessageBox.h"
#include "platform/ui/TableWidgetGridSink.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "reports/QXVclsAccountExplanation.h"
#include "reports/ReportCells.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace QXVfrmLateExplanationResultsLayout {

constexpr int kWidth = 11040;
constexpr int kHeight = 8460;
constexpr int kRowPitch = 620;
constexpr int kNoteLength = 200;

struct BoxPlace {
    const char16_t* caption;
    const char16_t* name;
    int column;
    int row;
};

// The boxes of the account tab, by column (left, middle, right) and row.
constexpr BoxPlace kBoxes[] = {
    {u"Customer Name", u"txtName", 0, 0},
    {u"Street Address", u"txtStreetAddress", 0, 1},
    {u"City, State, Zip", u"txtCityStateZip", 0, 2},
    {u"Home Phone", u"txtHomePhone", 0, 3},
    {u"Work Phone", u"txtWorkPhone", 0, 4},
    {u"Status", u"txtStatus", 0, 6},
    {u"Payment Amount", u"txtPmtAmt", 1, 0},
    {u"Payment Schedule", u"txtPaymentSchedule", 1, 1},
    {u"VIN", u"txtVIN", 1, 2},
    {u"Vehicle Description", u"txtVehicleDesc", 1, 3},
    {u"Stock ID", u"txtStockNumber", 1, 4},
    {u"APR", u"txtAPR", 2, 0},
    {u"Add on", u"txtAddOn", 2, 1},
    {u"Date of Sale", u"txtSellDay", 2, 2},
    {u"Sell Price", u"txtSellPrice", 2, 3},
    {u"Total Finance Charge", u"txtFC", 2, 4},
    {u"Pay off Today", u"txtPayoff", 2, 5},
    {u"Principal Bal", u"txtPrincBal", 2, 6},
};

constexpr int kColumnLeft[] = {120, 3480, 7840};
constexpr int kColumnWidth[] = {3200, 4200, 2700};

int rowTop(int row)
{
    return 120 + row * kRowPitch;
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* caption = new QLabel(text, parent);
    caption->setGeometry(fuvModControls::twipsToPixelsX(left), fuvModControls::twipsToPixelsY(top),
                         fuvModControls::twipsToPixelsX(width),
                         fuvModControls::twipsToPixelsY(240));
    return caption;
}

template <typename Control>
Control* named(QWidget* parent, const QString& name, const QString& text)
{
    auto* control = new Control(text, parent);
    control->setObjectName(name);
    return control;
}

void place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(fuvModControls::twipsToPixelsX(left), fuvModControls::twipsToPixelsY(top),
                         fuvModControls::twipsToPixelsX(width),
                         fuvModControls::twipsToPixelsY(height));
}

QTableWidget* grid(QWidget* parent, const QString& name)
{
    // A new grid holds its heading row and one empty row, which is current:
    // an edit before anything is loaded is told to choose.
    auto* table = new QTableWidget(2, 3, parent);
    table->setObjectName(name);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setCurrentCell(1, 0);
    return table;
}

// A full new-comment box takes no further key but backspace and Ctrl+C;
// keys that type nothing (arrows, Delete) still work.
std::optional<char16_t> noteKey(char16_t code, const QString& text)
{
    constexpr char16_t kCopy = 3;
    constexpr char16_t kBackspace = 8;
    if (text.size() >= kNoteLength && code != kBackspace && code != kCopy)
        return std::nullopt;
    return code;
}

QString rate(double value)
{
    return ReportCells::standard(value * 100);
}

} // namespace QXVfrmLateExplanationResultsLayout

QXVfrmLateExplanationResults::QXVfrmLateExplanationResults(qevClsVoreClient& client, qint32 user,
                                                           QWidget* parent)
    : ReportWindow(client, user, parent)
{
    using namespace QXVfrmLateExplanationResultsLayout;
    setObjectName(QStringLiteral("QXVfrmLateExplanationResults"));
    setWindowTitle(QStringLiteral("Account Summary"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* accountPage = new QWidget();
    auto* notesPage = new QWidget();
    m_tabs->addTab(accountPage, QStringLiteral("Account Information"));
    m_tabs->addTab(notesPage, QStringLiteral("Comments/ Warnings"));
    buildAccountTab(accountPage);
    buildNotesTab(notesPage);
    // The id of the employee at the keyboard travels in a box no one sees.
    m_user = new fuvCtlNumberBox(this);
    m_user->setObjectName(QStringLiteral("numUser"));
    m_user->setMax(2147483647.0);
    m_user->setValue(user);
    m_user->hide();
    prgProgress()->setParent(this);
    m_tabs->setCurrentIndex(0);
    m_date->setDate(m_today);
    writeHeadings();
    setFixedSize(fuvModControls::twipsToPixelsX(kWidth), fuvModControls::twipsToPixelsY(kHeight));
    for (QTableWidget* table : {MSFlexGrid1(), m_comments.grid, m_alerts.grid})
        table->installEventFilter(this);
    connect(m_loadAccount, &QPushButton::clicked, this, &QXVfrmLateExplanationResults::LoadAccount);
    connect(m_sums, &QCheckBox::clicked, m_loadAccount, &QPushButton::click);
    connect(m_print, &QPushButton::clicked, this, &QXVfrmLateExplanationResults::Print);
    connect(m_exit, &QPushButton::clicked, this, [this] {
        if (!disabled())
            close();
    });
    connect(m_loadComments, &QPushButton::clicked, this,
            &QXVfrmLateExplanationResults::LoadComments);
    connect(m_comments.add, &QPushButton::clicked, this, &QXVfrmLateExplanationResults::AddComment);
    connect(m_alerts.add, &QPushButton::clicked, this, &QXVfrmLateExplanationResults::AddAlert);
    connect(m_comments.edit, &QPushButton::clicked, this,
            &QXVfrmLateExplanationResults::EditComment);
    connect(m_alerts.edit, &QPushButton::clicked, this, &QXVfrmLateExplanationResults::EditAlert);
    connect(m_comments.grid, &QTableWidget::cellClicked, this,
            [this] { chooseNote(m_comments, true); });
    connect(m_alerts.grid, &QTableWidget::cellClicked, this,
            [this] { chooseNote(m_alerts, false); });
    // Row 0 holds the headings, kept as ordinary cells. The window keeps one
    // anchor for its three grids: a press on any of them sets it.
    for (NotesPart* part : {&m_comments, &m_alerts}) {
        part->copyAnchor = GridCopyAnchor::onCellGrid(part->grid, 1, 0);
        part->copyAnchor->shareWith(copyAnchor());
    }
}

QXVfrmLateExplanationResults::~QXVfrmLateExplanationResults() = default;

namespace QXVfrmLateExplanationResultsOpening {

// Takes the stock number the results window hands on while the picker runs.
class StockNumberCatcher final : public StockNumberReceiver {
public:
    explicit StockNumberCatcher(QXVfrmLateExplanationResults& window)
        : m_window(window), m_before(RecordPickerTargets::program().lateExplanation)
    {
        RecordPickerTargets::program().lateExplanation = this;
    }
    ~StockNumberCatcher() override { RecordPickerTargets::program().lateExplanation = m_before; }
    StockNumberCatcher(const StockNumberCatcher&) = delete;
    StockNumberCatcher& operator=(const StockNumberCatcher&) = delete;

    void receiveStockNumber(qint32 action, qint32 stockNumber) override
    {
        Q_UNUSED(action)
        m_window.StockNumber = stockNumber;
    }

private:
    QXVfrmLateExplanationResults& m_window;
    StockNumberReceiver* m_before;
};

} // namespace QXVfrmLateExplanationResultsOpening

MainFormFeatures::Opener QXVfrmLateExplanationResults::opener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs& errors) {
        QXVfrmLateExplanationResults window(form.client(), form.numUserID(), &form);
        {
            const QXVfrmLateExplanationResultsOpening::StockNumberCatcher catcher(window);
            qevFrmQueriesFindVehicle::opener(15, QStringLiteral("View Account/Make Comments"),
                                             [](qevFrmQueriesFindVehicle& picker) {
                                                 picker.options.optIngnore0 = true;
                                                 picker.allowSoldVehiclesOnly();
                                                 picker.options.optShowCurrent = false;
                                                 picker.chooseLocal();
                                             })(form, errors);
        }
        if (window.StockNumber != -1 && window.StockNumber != 0) {
            window.numUser()->setValue(form.numUserID());
            window.exec();
        }
        return MainFormFeatures::After::ClearBusy;
    };
}

void QXVfrmLateExplanationResults::buildAccountTab(QWidget* page)
{
    using namespace QXVfrmLateExplanationResultsLayout;
    for (const BoxPlace& spot : kBoxes) {
        const int left = kColumnLeft[spot.column];
        const int width = kColumnWidth[spot.column];
        label(page, QString::fromUtf16(spot.caption), left, rowTop(spot.row), width);
        auto* box = new QLineEdit(page);
        box->setObjectName(QString::fromUtf16(spot.name));
        box->setReadOnly(true);
        place(box, left, rowTop(spot.row) + 240, width, 315);
        m_boxes.insert(box->objectName(), box);
    }
    label(page, QStringLiteral("Total Deferred"), kColumnLeft[0], rowTop(5), kColumnWidth[0]);
    m_totalDeferred = new fuvCtlNumberBox(page);
    m_totalDeferred->setObjectName(QStringLiteral("numTotalDeferred"));
    m_totalDeferred->setMax(1e12);
    m_totalDeferred->setDataFormat(QStringLiteral("$#,##0.00"));
    m_totalDeferred->setAlignment(1);
    // Shown only: the deferred charges are changed with the deal.
    m_totalDeferred->setEnabled(false);
    place(m_totalDeferred, kColumnLeft[0], rowTop(5) + 240, kColumnWidth[0], 315);
    label(page, QStringLiteral("Date"), kColumnLeft[1], rowTop(5), kColumnWidth[1]);
    m_date = new QDateEdit(page);
    m_date->setObjectName(QStringLiteral("dtpDate"));
    m_date->setCalendarPopup(true);
    place(m_date, kColumnLeft[1], rowTop(5) + 240, 1800, 315);
    m_summaryLabel = label(page, QStringLiteral("Account Summary"), 120, rowTop(7), 3000);
    QTableWidget* statement = MSFlexGrid1();
    statement->setParent(page);
    place(statement, 120, rowTop(7) + 240, 10420, 2400);
    const int bottom = rowTop(7) + 2760;
    m_sums = new QCheckBox(QStringLiteral("Display Paid and Due Sums"), page);
    m_sums->setObjectName(QStringLiteral("chkDisplaySums"));
    place(m_sums, 120, bottom, 3200, 375);
    m_loadAccount =
        named<QPushButton>(page, QStringLiteral("cmdLoadAccount"), QStringLiteral("Load Account"));
    m_print = named<QPushButton>(page, QStringLiteral("cmbPrint"), QStringLiteral("Print"));
    m_exit = named<QPushButton>(page, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    place(m_loadAccount, 6480, bottom, 1380, 375);
    place(m_print, 7980, bottom, 1200, 375);
    place(m_exit, 9300, bottom, 1200, 375);
    place(prgProgress(), 3480, bottom + 60, 2880, 255);
    for (QPushButton* button : {m_loadAccount, m_print, m_exit})
        button->setAutoDefault(false);
}

QXVfrmLateExplanationResults::NotesPart
QXVfrmLateExplanationResults::buildNotes(QWidget* page, const QString& kind, const QString& notice,
                                         int top)
{
    using namespace QXVfrmLateExplanationResultsLayout;
    NotesPart part;
    label(page, kind + QStringLiteral("s"), 120, top, 3000);
    part.grid = grid(page, QStringLiteral("grd") + kind + QStringLiteral("s"));
    place(part.grid, 120, top + 240, 10420, 1560);
    part.notice = new QFrame(page);
    part.notice->setObjectName(QStringLiteral("fmeNo") + kind + QStringLiteral("s"));
    part.notice->setFrameShape(QFrame::Box);
    part.notice->setAutoFillBackground(true);
    auto* text = new QLabel(notice, part.notice);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(part.notice);
    layout->addWidget(text);
    place(part.notice, 120, top + 240, 10420, 1560);
    part.editText = new QLineEdit(page);
    part.editText->setObjectName(QStringLiteral("txtEdit") + kind);
    place(part.editText, 120, top + 1880, 8880, 315);
    part.edit =
        named<QPushButton>(page, QStringLiteral("cmdEdit") + kind, QStringLiteral("Edit ") + kind);
    place(part.edit, 9120, top + 1860, 1420, 360);
    part.newText = new QLineEdit(page);
    part.newText->setObjectName(QStringLiteral("txt") + kind);
    place(part.newText, 120, top + 2300, 8880, 315);
    part.add =
        named<QPushButton>(page, QStringLiteral("cmdAdd") + kind, QStringLiteral("Add ") + kind);
    place(part.add, 9120, top + 2280, 1420, 360);
    for (QPushButton* button : {part.edit, part.add})
        button->setAutoDefault(false);
    return part;
}

void QXVfrmLateExplanationResults::buildNotesTab(QWidget* page)
{
    using namespace QXVfrmLateExplanationResultsLayout;
    m_comments = buildNotes(
        page, QStringLiteral("Comment"),
        QStringLiteral("Comments have Not Been Loaded, Please click Load to display comments"),
        120);
    // A new comment stops taking characters, typed or pasted, at the length
    // a comment is stored with.
    KeyRuleFilter::install(m_comments.newText, noteKey);
    m_alerts = buildNotes(
        page, QStringLiteral("Alert"),
        QStringLiteral("Alerts have not been loaded, please click Load to display alerts"), 2880);
    m_loadComments =
        named<QPushButton>(page, QStringLiteral("cmdLoadComments"), QStringLiteral("Load"));
    m_loadComments->setAutoDefault(false);
    place(m_loadComments, 120, 5640, 1420, 375);
}

QLineEdit* QXVfrmLateExplanationResults::box(const QString& name) const
{
    return m_boxes.value(name);
}

void QXVfrmLateExplanationResults::setToday(const QDate& today)
{
    m_today = today;
    m_date->setDate(today);
}

void QXVfrmLateExplanationResults::placeControls(int width, int height)
{
    m_tabs->setGeometry(fuvModControls::twipsToPixelsX(60), fuvModControls::twipsToPixelsY(60),
                        fuvModControls::twipsToPixelsX(std::max(0, width - 120)),
                        fuvModControls::twipsToPixelsY(std::max(0, height - 120)));
}

void QXVfrmLateExplanationResults::writeHeadings()
{
    // The rows stay and are emptied: a load that fails shows the headings
    // over as many empty rows as the statement had.
    QTableWidget* statement = MSFlexGrid1();
    statement->clearContents();
    if (statement->rowCount() < 1)
        statement->setRowCount(1);
    statement->setColumnCount(QXVclsAccountExplanation::kColumns);
    TableWidgetGridSink sink(statement);
    const QStringList& headings = QXVclsAccountExplanation::headings();
    for (int column = 0; column < headings.size(); ++column)
        sink.setText(0, column, headings.at(column));
    shadeFixedCells();
}

qint32 QXVfrmLateExplanationResults::actingUser() const
{
    return qint32(std::lround(m_user->value()));
}

void QXVfrmLateExplanationResults::tell(const std::function<void()>& box)
{
    box();
}

void QXVfrmLateExplanationResults::LoadAccount()
{
    if (disabled())
        return;
    writeHeadings();
    QXVclsAccountExplanation explanation;
    explanation.DisplaySums = m_sums->isChecked();
    explanation.StockNumber = StockNumber;
    explanation.ViewDate = m_date->date();
    explanation.setToday(m_today);
    qevClsErrorMsgs errors;
    runReport(
        [this, &explanation](qevClsErrorMsgs& list) {
            return client().viewAccountSheet(actingUser(), explanation, list);
        },
        errors, false,
        [this, &explanation] {
            TableWidgetGridSink sink(MSFlexGrid1());
            explanation.FillGrid(sink);
            showHeader(explanation);
            QXVmodReports::sizeGridColumns(sink, 0);
            shadeFixedCells();
            // The statement opens at its first row and column.
            MSFlexGrid1()->setCurrentCell(0, 0);
            MSFlexGrid1()->scrollToTop();
            MSFlexGrid1()->horizontalScrollBar()->setValue(0);
        });
}

void QXVfrmLateExplanationResults::showHeader(const QXVclsAccountExplanation& explanation)
{
    using QXVfrmLateExplanationResultsLayout::rate;
    const QList<std::pair<const char*, QString>> texts{
        {"txtName", explanation.CustName},
        {"txtStreetAddress", explanation.StreetAddress},
        {"txtCityStateZip", explanation.CityStateZip},
        {"txtHomePhone", explanation.HomePhone},
        {"txtWorkPhone", explanation.WorkPhone},
        {"txtStockNumber", explanation.StockId},
        {"txtVehicleDesc", explanation.VehicleDesc},
        {"txtVIN", explanation.Vin},
        {"txtPaymentSchedule", explanation.PmtSchedule},
        {"txtPmtAmt", ValueText::fromDouble(explanation.PmtAmt)},
        {"txtAPR", rate(explanation.Apr)},
        {"txtAddOn", rate(explanation.AddOn)},
        {"txtSellDay", ValueText::fromDate(explanation.SellDay)},
        {"txtSellPrice", ValueText::fromDouble(explanation.sellPrice)},
        {"txtFC", ValueText::fromDouble(explanation.TotalFC)},
        {"txtPayoff", ReportCells::standard(explanation.PayoffToday)},
        {"txtPrincBal", ReportCells::standard(explanation.PrincBal)},
        {"txtStatus", explanation.AccountStatus}};
    for (const auto& [name, text] : texts) {
        QLineEdit* target = box(QString::fromLatin1(name));
        target->setText(text);
        target->setCursorPosition(0);
    }
    m_totalDeferred->setValue(explanation.TotalDeferred);
}

namespace QXVfrmLateExplanationResultsNotes {

// A list of comments or alerts in its grid, as the list lays it out, then
// the date column widened to its texts and the heading row shaded.
template <typename List>
void fill(QTableWidget* grid, const List& list)
{
    TableWidgetGridSink sink(grid);
    list.addToGrid(sink);
    // The designed width holds a short date; a date with a four-digit year
    // in the window's font needs more, and a date cut short misleads.
    GridColumnFit::widenToTexts(grid, 1);
    const QBrush shade = grid->palette().button();
    for (int column = 0; column < 3; ++column)
        if (QTableWidgetItem* cell = grid->item(0, column))
            cell->setBackground(shade);
}

} // namespace QXVfrmLateExplanationResultsNotes

void QXVfrmLateExplanationResults::fillComments()
{
    QXVfrmLateExplanationResultsNotes::fill(m_comments.grid, *m_commentList);
    m_comments.notice->hide();
}

void QXVfrmLateExplanationResults::fillAlerts()
{
    QXVfrmLateExplanationResultsNotes::fill(m_alerts.grid, *m_alertList);
    m_alerts.notice->hide();
}

void QXVfrmLateExplanationResults::LoadComments()
{
    if (disabled())
        return;
    m_commentList = std::make_unique<qevClsCommentList>();
    m_alertList = std::make_unique<qevClsAlertList>();
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errors;
    const auto failed = [this, &errors] {
        tell([&errors] {
            MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
        });
    };
    if (!client().getComments(*m_commentList, StockNumber, actingUser(), errors))
        failed();
    if (!client().getAlerts(*m_alertList, StockNumber, actingUser(), errors))
        failed();
    fillComments();
    fillAlerts();
    modMainForm::endBusy(this);
}

void QXVfrmLateExplanationResults::AddComment()
{
    if (disabled())
        return;
    if (m_comments.newText->text().isEmpty()) {
        tell([] {
            MessageBox::show(qevModMessages::enterMessage(QStringLiteral("Comment")),
                             QStringLiteral("Data Required."));
        });
        return;
    }
    qevClsComment comment;
    comment.setcomment(m_comments.newText->text());
    comment.setcommentDate(QDateTime(m_today, QTime(0, 0)));
    modMainForm::beginBusy(this);
    m_commentList = std::make_unique<qevClsCommentList>();
    qevClsErrorMsgs errors;
    const bool stored =
        client().addComment(comment, StockNumber, *m_commentList, actingUser(), errors);
    tell([&] {
        if (stored)
            MessageBox::success(qevModMessages::addedMessage(QStringLiteral("Comment")));
        else
            MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    });
    fillComments();
    modMainForm::endBusy(this);
}

void QXVfrmLateExplanationResults::AddAlert()
{
    if (disabled())
        return;
    if (m_alerts.newText->text().isEmpty()) {
        tell([] {
            MessageBox::show(qevModMessages::enterMessage(QStringLiteral("Alert")),
                             QStringLiteral("Data Required."));
        });
        return;
    }
    qevClsAlert alert;
    alert.setAlert(m_alerts.newText->text());
    alert.setAlertDate(QDateTime(m_today, QTime(0, 0)));
    modMainForm::beginBusy(this);
    m_alertList = std::make_unique<qevClsAlertList>();
    qevClsErrorMsgs errors;
    const bool stored = client().addAlert(alert, StockNumber, *m_alertList, actingUser(), errors);
    tell([&] {
        if (stored)
            MessageBox::success(qevModMessages::addedMessage(QStringLiteral("Alert")));
        else
            MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    });
    fillAlerts();
    modMainForm::endBusy(this);
}

void QXVfrmLateExplanationResults::EditComment()
{
    if (disabled())
        return;
    const int row = m_comments.grid->currentRow();
    if (row <= 0)
        return;
    const auto chosen = m_commentList && m_comments.notice->isHidden() &&
                                row <= m_commentList->Count()
                            ? m_commentList->item(row)
                            : std::shared_ptr<qevClsComment>();
    if (!chosen || chosen->commentID() == -1) {
        tell([] {
            MessageBox::show(qevModMessages::chooseToEditMessage(QStringLiteral("Comment")),
                             QStringLiteral("Please Choose."));
        });
        return;
    }
    qevClsComment comment;
    comment.setcommentID(chosen->commentID());
    comment.setcomment(m_comments.editText->text());
    // An edited comment keeps the day it was written.
    comment.setcommentDate(chosen->commentDate());
    const QString question =
        comment.comment().isEmpty()
            ? qevModMessages::confirmMessage(QStringLiteral("remove"), QStringLiteral("comment"),
                                             chosen->comment())
            : qevModMessages::confirmChangeMessage(chosen->comment(), comment.comment());
    bool confirmed = false;
    tell([&] { confirmed = MessageBox::confirm(question); });
    if (!confirmed)
        return;
    modMainForm::beginBusy(this);
    m_commentList = std::make_unique<qevClsCommentList>();
    qevClsErrorMsgs errors;
    const bool stored =
        client().addComment(comment, StockNumber, *m_commentList, actingUser(), errors);
    tell([&] {
        if (stored)
            MessageBox::success(qevModMessages::editedMessage(QStringLiteral("Comment")));
        else
            MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    });
    fillComments();
    modMainForm::endBusy(this);
}

void QXVfrmLateExplanationResults::EditAlert()
{
    if (disabled())
        return;
    const int row = m_alerts.grid->currentRow();
    if (row <= 0)
        return;
    const auto chosen = m_alertList && m_alerts.notice->isHidden() && row <= m_alertList->Count()
                            ? m_alertList->item(row)
                            : std::shared_ptr<qevClsAlert>();
    if (!chosen || chosen->AlertID() == -1) {
        tell([] {
            MessageBox::show(qevModMessages::chooseToEditMessage(QStringLiteral("Alert")),
                             QStringLiteral("Please Choose."));
        });
        return;
    }
    qevClsAlert alert;
    alert.setAlertID(chosen->AlertID());
    alert.setAlert(m_alerts.editText->text());
    alert.setAlertDate(QDateTime(m_today, QTime(0, 0)));
    const QString question =
        alert.Alert().isEmpty()
            ? qevModMessages::confirmMessage(QStringLiteral("remove"), QStringLiteral("alert"),
                                             chosen->Alert())
            : qevModMessages::confirmChangeMessage(chosen->Alert(), alert.Alert());
    bool confirmed = false;
    tell([&] { confirmed = MessageBox::confirm(question); });
    if (!confirmed)
        return;
    modMainForm::beginBusy(this);
    m_alertList = std::make_unique<qevClsAlertList>();
    qevClsErrorMsgs errors;
    const bool stored = client().addAlert(alert, StockNumber, *m_alertList, actingUser(), errors);
    tell([&] {
        if (stored)
            MessageBox::success(qevModMessages::editedMessage(QStringLiteral("Alert")));
        else
            MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    });
    fillAlerts();
    modMainForm::endBusy(this);
}

void QXVfrmLateExplanationResults::chooseNote(NotesPart& part, bool isComment)
{
    const int row = part.grid->currentRow();
    if (row <= 0 || !part.notice->isHidden())
        return;
    if (isComment && m_commentList) {
        if (row <= m_commentList->Count())
            part.editText->setText(m_commentList->item(row)->comment());
    } else if (!isComment && m_alertList) {
        if (row <= m_alertList->Count())
            part.editText->setText(m_alertList->item(row)->Alert());
    }
}

// The window opens none of the program's own windows, so the one
// activation that loads the account is its showing; coming back from its
// own boxes and dialogs or from another program loads nothing again.
void QXVfrmLateExplanationResults::showEvent(QShowEvent* event)
{
    ReportWindow::showEvent(event);
    LoadAccount();
}

bool QXVfrmLateExplanationResults::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (NotesPart* part : {&m_comments, &m_alerts}) {
            if (watched == part->grid && part->copyAnchor->handleKey(*key))
                return true;
        }
    }
    return ReportWindow::eventFilter(watched, event);
}
