#include "deal/ui/qevFrmChangeStatus.h"

#include "common/qevClsErrorMsgs.h"
#include "common/ui/WindowBusySpan.h"
#include "common/ui/modMainForm.h"
#include "controls/KeyRuleFilter.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsStatus.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "printing/ui/Module1Windows.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace qevFrmChangeStatusParts {

constexpr qint32 repossessed = 7;
constexpr qint32 lastActiveRange = 6;
constexpr qint32 lastClosedRange = 12;

QString noDealText()
{
    return QStringLiteral("Please choose a deal");
}

QDate endOfMonth(const QDate& date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

constexpr int plateLength = 7;
constexpr int stockIdLength = 10;

// A full stock ID takes only copy, backspace and Ctrl+P.
std::optional<char16_t> stockIdKey(char16_t code, const QString& text)
{
    constexpr char16_t copy = 3;
    constexpr char16_t backspace = 8;
    constexpr char16_t print = 16;
    if (text.size() >= stockIdLength && code != copy && code != backspace && code != print)
        return std::nullopt;
    return code;
}

// Seven upper-case letters and digits, a lower-case letter raised; copy,
// backspace and Ctrl+P always pass.
std::optional<char16_t> plateKey(char16_t code, const QString& text)
{
    constexpr char16_t copy = 3;
    constexpr char16_t backspace = 8;
    constexpr char16_t print = 16;
    if (code == copy || code == backspace || code == print)
        return code;
    if (text.size() >= plateLength)
        return std::nullopt;
    if (code >= u'a' && code <= u'z')
        return char16_t(code - u'a' + u'A');
    if ((code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9'))
        return code;
    return std::nullopt;
}

// The status and location boxes take typed text; what was typed is matched
// to an entry only when the box is left, so no completer runs while typing.
void typedList(QComboBox* list)
{
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
}

// The first entry equal to the text, else the first that begins with it,
// letter case ignored; -1 when none does.
int typedEntry(const QComboBox& list, const QString& text)
{
    if (text.isEmpty())
        return -1;
    const int equal = list.findText(text, Qt::MatchFixedString);
    return equal >= 0 ? equal : list.findText(text, Qt::MatchStartsWith);
}

QDateEdit* monthPicker(QWidget* parent, const char* name)
{
    auto* picker = named(new QDateEdit(QDate(1900, 1, 1), parent), name);
    picker->setDisplayFormat(QStringLiteral("M/yyyy"));
    picker->setMinimumDate(QDate(1900, 1, 1));
    return picker;
}

} // namespace qevFrmChangeStatusParts

qevFrmChangeStatus::StatusChanger qevFrmChangeStatus::facadeChanger(qevClsVoreClient& client)
{
    return [&client](const Request& r, qevClsErrorMsgs& errmsgs) {
        return client.changeStatus(r.stockNumber, r.newStatus, r.restock, r.repoFee,
                                   r.plateExpiration, r.inspectionExpiration, r.plates, r.location,
                                   r.mileage, r.stockId, r.user, r.giveBack, r.statusDate, errmsgs,
                                   r.blueBook);
    };
}

qevFrmChangeStatus::qevFrmChangeStatus(qint32 user, DealChooser chooser, StatusChanger changer,
                                       QWidget* parent)
    : QDialog(parent), m_numUser(user), m_chooser(std::move(chooser)), m_changer(std::move(changer))
{
    build();
    m_optReturnToCust = new QRadioButton(this);
    m_optReturnToCust->setObjectName(QStringLiteral("optReturnToCust"));
    m_optReturnToCust->setAutoExclusive(false);
    m_optReturnToCust->hide();
    modMainForm::installBusyCloseGuard(this);
    try {
        m_numOurRepoFee->setValue(qevClsItemizedCharges::getDefaultRepoFee());
        fillStatuses(false);
        ComboBoxSink locations(m_cboNewLocation);
        qevClsDealer::fillLocationCombo(locations);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    setWide(false);
    clearDeal();
}

qevFrmChangeStatus::~qevFrmChangeStatus() = default;

void qevFrmChangeStatus::build()
{
    using namespace qevFrmChangeStatusParts;
    setObjectName(QStringLiteral("qevFrmChangeStatus"));
    setWindowTitle(QStringLiteral("Change Status"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QGridLayout;
    outer->addLayout(left);
    m_cmdGetDeal = named(new QPushButton(QStringLiteral("Get Deal"), this), "cmdGetDeal");
    m_txtDeal = named(new QPlainTextEdit(this), "txtDeal");
    m_txtDeal->setReadOnly(true);
    m_txtDeal->setFixedHeight(m_txtDeal->fontMetrics().lineSpacing() * 4);
    m_lblCurrentStatus =
        named(new QLabel(QStringLiteral("Current Status"), this), "lblCurrentStatus");
    m_txtCurrentStatus = named(new QLineEdit(this), "txtCurrentStatus");
    m_txtCurrentStatus->setReadOnly(true);
    m_lblNewStatus = named(new QLabel(QStringLiteral("New Status"), this), "lblNewStatus");
    m_cboNewStatus = named(new QComboBox(this), "cboNewStatus");
    typedList(m_cboNewStatus);
    m_dtpDate = named(new QDateEdit(QDate::currentDate(), this), "dtpDate");
    m_dtpDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    m_dtpDate->setCalendarPopup(true);
    m_chkRestock = named(new QCheckBox(QStringLiteral("Restock Vehicle"), this), "chkRestock");
    m_cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    int row = 0;
    left->addWidget(m_cmdGetDeal, row++, 0, 1, 2);
    left->addWidget(m_txtDeal, row++, 0, 1, 2);
    left->addWidget(m_lblCurrentStatus, row, 0);
    left->addWidget(m_txtCurrentStatus, row++, 1);
    left->addWidget(m_lblNewStatus, row, 0);
    left->addWidget(m_cboNewStatus, row++, 1);
    left->addWidget(new QLabel(QStringLiteral("Status Date"), this), row, 0);
    left->addWidget(m_dtpDate, row++, 1);
    left->addWidget(m_chkRestock, row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdExit);
    left->addLayout(buttons, row++, 0, 1, 2);
    m_prgProgress = named(new QProgressBar(this), "prgProgress");
    m_prgProgress->setValue(0);
    m_prgProgress->setTextVisible(false);
    left->addWidget(m_prgProgress, row++, 0, 1, 2);
    left->setRowStretch(row, 1);

    auto* right = new QGridLayout;
    outer->addLayout(right);
    m_fmeRestockInfo =
        named(new QGroupBox(QStringLiteral("Restock Information"), this), "fmeRestockInfo");
    auto* restock = new QGridLayout(m_fmeRestockInfo);
    m_txtStockID = named(new QLineEdit(m_fmeRestockInfo), "txtStockID");
    KeyRuleFilter::install(m_txtStockID, stockIdKey);
    m_mskPlates = named(new QLineEdit(m_fmeRestockInfo), "mskPlates");
    m_mskPlates->setMaxLength(plateLength);
    KeyRuleFilter::install(m_mskPlates, plateKey);
    m_mskPlates->installEventFilter(this);
    m_cboNewLocation = named(new QComboBox(m_fmeRestockInfo), "cboNewLocation");
    typedList(m_cboNewLocation);
    m_dtpPlateExpiration = monthPicker(m_fmeRestockInfo, "dtpPlateExpiration");
    m_dtbInspectionExpiration = monthPicker(m_fmeRestockInfo, "dtbInspectionExpiration");
    m_numMileage = named(new fuvCtlNumberBox(m_fmeRestockInfo), "numMileage");
    m_numMileage->setFixedHeight(24);
    m_numMileage->setMax(999999);
    m_numBlueBook = named(new fuvCtlNumberBox(m_fmeRestockInfo), "numBlueBook");
    m_numBlueBook->setFixedHeight(24);
    m_numBlueBook->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numBlueBook->setMax(9999999.99);
    int line = 0;
    const auto addRow = [&](const QString& caption, QWidget* field) {
        restock->addWidget(new QLabel(caption, m_fmeRestockInfo), line, 0);
        restock->addWidget(field, line++, 1);
    };
    addRow(QStringLiteral("Stock ID"), m_txtStockID);
    addRow(QStringLiteral("Plates"), m_mskPlates);
    addRow(QStringLiteral("Location"), m_cboNewLocation);
    addRow(QStringLiteral("Plate Expiration"), m_dtpPlateExpiration);
    addRow(QStringLiteral("Inspection Expiration"), m_dtbInspectionExpiration);
    addRow(QStringLiteral("Mileage"), m_numMileage);
    addRow(QStringLiteral("Blue Book Value"), m_numBlueBook);
    m_fmeRepo = named(new QGroupBox(QStringLiteral("Repo Information"), this), "fmeRepo");
    auto* repo = new QGridLayout(m_fmeRepo);
    m_numOurRepoFee = named(new fuvCtlNumberBox(m_fmeRepo), "numOurRepoFee");
    m_numOurRepoFee->setFixedHeight(24);
    m_numOurRepoFee->setDataFormat(QStringLiteral("$#,##0.00"));
    m_numOurRepoFee->setMax(9999999.99);
    repo->addWidget(new QLabel(QStringLiteral(" Repo Fee"), m_fmeRepo), 0, 0);
    repo->addWidget(m_numOurRepoFee, 0, 1);
    right->addWidget(m_fmeRestockInfo, 0, 0);
    right->addWidget(m_fmeRepo, 1, 0);
    right->setRowStretch(2, 1);
    m_fmeRestockInfo->hide();
    m_fmeRepo->hide();

    connect(m_cmdGetDeal, &QPushButton::clicked, this, &qevFrmChangeStatus::getDeal);
    SelectionClick::onClick(m_cboNewStatus, this, [this] { statusChosen(); });
    connect(m_chkRestock, &QCheckBox::clicked, this, &qevFrmChangeStatus::restockClicked);
    connect(m_cmdOK, &QPushButton::clicked, this, &qevFrmChangeStatus::okClicked);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    for (QComboBox* list : {m_cboNewStatus, m_cboNewLocation})
        list->installEventFilter(this);
}

bool qevFrmChangeStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mskPlates) {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                m_mskPlates, [this] { fuvModControls::selectAllText(m_mskPlates); },
                Qt::QueuedConnection);
        return QDialog::eventFilter(watched, event);
    }
    // Entering a list drops it down and leaving it matches what was typed;
    // its own drop-down taking and giving back the focus is no visit.
    auto* list = qobject_cast<QComboBox*>(watched);
    const bool visit = list && (event->type() == QEvent::FocusIn ||
                                event->type() == QEvent::FocusOut) &&
                       static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (visit && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            list, [list] { fuvModControls::dropDownCombo(list); }, Qt::QueuedConnection);
    else if (visit)
        leaveList(list);
    return QDialog::eventFilter(watched, event);
}

void qevFrmChangeStatus::leaveList(QComboBox* list)
{
    using namespace qevFrmChangeStatusParts;
    if (list == m_cboNewLocation) {
        Module1::autoCompleteCombo(m_cboNewLocation, m_cboNewLocation->currentText(), true);
        return;
    }
    const int entry = typedEntry(*m_cboNewStatus, m_cboNewStatus->currentText());
    m_cboNewStatus->setCurrentIndex(entry);
    if (entry < 0)
        m_cboNewStatus->setEditText(QString());
}

void qevFrmChangeStatus::setWide(bool wide)
{
    setFixedWidth(wide ? wideWidth : narrowWidth);
    setMinimumHeight(sizeHint().height());
}

void qevFrmChangeStatus::fillStatuses(bool cashOnly)
{
    ComboBoxSink statuses(m_cboNewStatus);
    qevClsStatus().fillComboBox(statuses, cashOnly);
    m_cboNewStatus->setCurrentIndex(-1);
}

void qevFrmChangeStatus::setReturnToCustomer()
{
    m_optReturnToCust->setChecked(true);
    for (QWidget* hidden :
         {static_cast<QWidget*>(m_txtCurrentStatus), static_cast<QWidget*>(m_cboNewStatus),
          static_cast<QWidget*>(m_chkRestock), static_cast<QWidget*>(m_lblNewStatus),
          static_cast<QWidget*>(m_lblCurrentStatus)})
        hidden->hide();
}

void qevFrmChangeStatus::clearDeal()
{
    m_deal.reset();
    m_txtDeal->setPlainText(qevFrmChangeStatusParts::noDealText());
}

void qevFrmChangeStatus::getDeal()
{
    if (modMainForm::isBusy(this))
        return;
    clearDeal();
    // Ended on every way out, a failure of the search included.
    WindowBusySpan busy(this);
    std::shared_ptr<qevClsDeal> chosen = m_chooser ? m_chooser(this, m_optReturnToCust->isChecked()) : nullptr;
    if (!chosen)
        return;
    m_deal = std::move(chosen);
    const qevClsPerson& buyer = m_deal->buyer().Buyer1();
    const QString status = m_deal->acctTable().Status().CurrentStatus();
    m_txtDeal->setPlainText(buyer.FirstName() + QStringLiteral(" ") + buyer.LastName() +
                            QStringLiteral("\r\n") + m_deal->car().carInfo() +
                            QStringLiteral("\r\n") + status);
    m_txtCurrentStatus->setText(status);
    m_mskPlates->setText(m_deal->car().LicensePlateNumber());
    m_numMileage->setValue(double(m_deal->car().Mileage()));
    Module1::autoCompleteCombo(m_cboNewLocation, m_deal->car().location(), true);
    busy.end();
    try {
        fillStatuses(m_deal->DealType() != QStringLiteral("Note"));
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
}

void qevFrmChangeStatus::selectStatus(const QString& description)
{
    const int index = m_cboNewStatus->findText(description, Qt::MatchFixedString);
    if (index < 0)
        return;
    m_cboNewStatus->setCurrentIndex(index);
}

qint32 qevFrmChangeStatus::selectedStatus() const
{
    const int index = m_cboNewStatus->currentIndex();
    return index < 0 ? -1 : m_cboNewStatus->itemData(index).toInt();
}

void qevFrmChangeStatus::statusChosen()
{
    using namespace qevFrmChangeStatusParts;
    const qint32 status = selectedStatus();
    if (status < 0)
        return;
    const bool repo = status == repossessed;
    const bool closed = status > repossessed && status <= lastClosedRange;
    m_fmeRepo->setVisible(repo);
    m_chkRestock->setChecked(repo || closed);
    setWide(repo || closed);
    if (status < 1 || status > lastClosedRange)
        MessageBox::show(QStringLiteral("Unrecognized Status"), MessageBox::programTitle());
    restockClicked();
}

void qevFrmChangeStatus::restockClicked()
{
    using namespace qevFrmChangeStatusParts;
    const qint32 status = selectedStatus();
    if (status < 0) {
        m_chkRestock->setChecked(false);
        return;
    }
    if (status == repossessed)
        m_chkRestock->setChecked(true);
    const bool restock = m_chkRestock->isChecked();
    m_fmeRestockInfo->setVisible(restock);
    if (restock)
        setWide(true);
    else if (status != repossessed)
        setWide(false);
}

void qevFrmChangeStatus::okClicked()
{
    using namespace qevFrmChangeStatusParts;
    if (modMainForm::isBusy(this))
        return;
    const qint32 status = selectedStatus();
    const QString newStatus = m_cboNewStatus->currentText();
    const bool restock = m_chkRestock->isChecked();
    qevClsErrorMsgs errors;
    bool newActive = false;
    bool currentActive = false;
    try {
        const qevClsStatus statuses;
        newActive = status >= 0 && statuses.isActiveStatus(newStatus, QString());
        currentActive = !m_txtCurrentStatus->text().isEmpty() &&
                        statuses.isActiveStatus(m_txtCurrentStatus->text(), QString());
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return;
    }
    if (!m_deal)
        errors.Add(QStringLiteral("Please choose a deal."));
    if (restock && newActive)
        errors.Add(QStringLiteral("You cannot restock a car with an active status.\r\nIf you wish "
                                  "to restock this car, please select a non-Active status"));
    if (status < 0)
        errors.Add(QStringLiteral("Please choose a new status."));
    if (!currentActive && !newActive)
        errors.Add(QStringLiteral("You may not change from one closed status to another.  Please "
                                  "reopen this account and then change to the closed status."));
    if (!errors.isEmpty()) {
        MessageBox::error(errors.Display());
        return;
    }
    const bool paidOff = status == 5 || status == lastActiveRange;
    if (!paidOff && !restock && !newActive &&
        MessageBox::show(newStatus + QStringLiteral(" does not put car into inventory.  Continue?"),
                         QStringLiteral("Status Change"),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
        return;
    if (paidOff && restock &&
        !MessageBox::confirm(
            QStringLiteral("You are attempting to restock a Paid off car, is this correct?")))
        return;
    if (!MessageBox::confirm(QStringLiteral("You wish to change this account's status to: ") +
                             newStatus + QStringLiteral(", Correct?")))
        return;
    Request request;
    request.stockNumber = m_deal->stocknum();
    request.newStatus = status;
    request.restock = restock;
    request.repoFee = m_numOurRepoFee->value();
    request.plateExpiration = endOfMonth(m_dtpPlateExpiration->date());
    request.inspectionExpiration = endOfMonth(m_dtbInspectionExpiration->date());
    request.plates = m_mskPlates->text().remove(QLatin1Char('_'));
    request.location = m_cboNewLocation->currentText();
    request.mileage = qint32(std::llround(m_numMileage->value()));
    request.stockId = m_txtStockID->text();
    request.user = m_numUser;
    request.giveBack = m_optReturnToCust->isChecked();
    request.statusDate = m_dtpDate->date();
    request.blueBook = m_numBlueBook->value();
    WindowBusySpan busy(this);
    qevClsErrorMsgs failures;
    const bool changed = m_changer(request, failures);
    if (!changed)
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + failures.Display());
    busy.end();
    accept();
}

void qevFrmChangeStatus::done(int result)
{
    if (modMainForm::isBusy(this))
        return;
    QDialog::done(result);
}
