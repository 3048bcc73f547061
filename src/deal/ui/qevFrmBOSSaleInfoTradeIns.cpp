#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/EditablePickList.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/CashSaleEntry.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "inventory/AddCarEntry.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "inventory/ui/PickListCompletion.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsCompany.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace qevFrmBOSSaleInfoTradeIns {

constexpr int columns = 9;
constexpr int tradeInTab = 2;
const QString emptyVin = QString(17, QLatin1Char('_'));

QStringList headings()
{
    return {QStringLiteral("Year"),   QStringLiteral("Make"),   QStringLiteral("Model"),
            QStringLiteral("Colors"), QStringLiteral("Plates"), QStringLiteral("VIN"),
            QStringLiteral("Credit"), QStringLiteral("Payoff"), QStringLiteral("BlueBook")};
}

// Amounts in the grid: the number's plain text (1500, 1234.5).
QString plain(double amount)
{
    return ValueText::fromDouble(amount);
}

// A masked box of optional letters or digits shown in upper case, each
// place not typed yet shown as "_".
QLineEdit* upperBox(QWidget* parent, const char* name, int length)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setInputMask(QStringLiteral(">") + QString(length, QLatin1Char('n')) +
                      QStringLiteral(";_"));
    return box;
}

QDateEdit* monthPicker(QWidget* parent, const char* name)
{
    auto* picker = named(new QDateEdit(QDate(1900, 1, 1), parent), name);
    picker->setDisplayFormat(QStringLiteral("M/yyyy"));
    picker->setMinimumDate(QDate(1900, 1, 1));
    return picker;
}

// Selects the entry equal to the text (letter case ignored); otherwise
// nothing, so that a text that names no entry has no id.
qint64 idOf(const QComboBox* combo)
{
    const int index = combo->findText(combo->currentText(), Qt::MatchFixedString);
    return index < 0 || combo->currentText().isEmpty() ? -1 : combo->itemData(index).toLongLong();
}

void tickMatching(fuvCtlCheckList* list, const QStringList& names)
{
    for (int row = 0; row < list->ListCount(); ++row)
        list->setSelected(row, names.contains(list->list(row)));
}

// The ticked entries with the ids at their positions.
template <typename List>
void addTicked(List& added, const fuvCtlCheckList* names, const QListWidget* ids)
{
    for (int row = 0; row < names->ListCount() && row < ids->count(); ++row)
        if (names->Selected(row))
            added.Add(names->list(row), ids->item(row)->text().toLongLong());
}

// Runs a rule each time the box is left for another control of the window
// (not when the window itself loses the focus), changed or not.
class LeaveRule : public QObject {
public:
    LeaveRule(QWidget* box, std::function<void()> rule) : QObject(box), m_rule(std::move(rule))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_rule();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_rule;
};

} // namespace qevFrmBOSSaleInfoTradeIns

QWidget* qevFrmBOSSaleInfo::buildTradeInPage()
{
    using namespace qevFrmBOSSaleInfoTradeIns;
    auto* page = new QWidget(m_tabVehicalInformation);
    auto* layout = new QVBoxLayout(page);
    m_fraTradeInDetails =
        named(new QGroupBox(QStringLiteral(" Trade-In Details"), page), "fraTradeInDetails");
    auto* grid = new QGridLayout(m_fraTradeInDetails);
    QWidget* frame = m_fraTradeInDetails;
    m_numTradeInYear = named(new fuvCtlNumberBox(frame), "numTradeInYear");
    m_numTradeInYear->setFixedHeight(24);
    m_numTradeInYear->setDataFormat(QStringLiteral("yyyy"));
    m_numTradeInYear->setMax(9999);
    m_numTradeInYear->setValue(2003);
    m_cboTradeInMake = named(new QComboBox(frame), "cboTradeInMake");
    m_cboTradeInModel = named(new QComboBox(frame), "cboTradeInModel");
    m_cboTradeInBody = named(new QComboBox(frame), "cboTradeInBody");
    m_cboTradeInTitle = named(new QComboBox(frame), "cboTradeInTitle");
    for (QComboBox* combo :
         {m_cboTradeInMake, m_cboTradeInModel, m_cboTradeInBody, m_cboTradeInTitle})
        EditablePickList::makeEditable(combo);
    m_mskTradeInVin = upperBox(frame, "mskTradeInVin", 17);
    m_mskTradeInPlates = upperBox(frame, "mskTradeInPlates", 6);
    m_numTradeInMileage = named(new fuvCtlNumberBox(frame), "numTradeInMileage");
    m_numTradeInMileage->setFixedHeight(24);
    m_numTradeInMileage->setDataFormat(QStringLiteral("#,##0"));
    m_numTradeInMileage->setMax(9999999);
    m_lstTradeInColors = named(new fuvCtlCheckList(frame), "lstTradeInColors");
    m_lstTradeInFeatures = named(new fuvCtlCheckList(frame), "lstTradeInFeatures");
    m_lstColorIDs = named(new QListWidget(frame), "lstColorIDs");
    m_lstFeaturesiD = named(new QListWidget(frame), "lstFeaturesiD");
    for (QListWidget* ids : {m_lstColorIDs, m_lstFeaturesiD})
        ids->hide();
    m_txtTradeInTitleRemarks = named(new QLineEdit(frame), "txtTradeInTitleRemarks");
    m_dtpTradeInRegistration = monthPicker(frame, "dtpTradeInRegistration");
    m_dtpTradeInInspection = monthPicker(frame, "dtpTradeInInspection");
    m_txtTradeInStockId = named(new QLineEdit(frame), "txtTradeInStockId");
    const auto money = [frame](const char* name, double minimum) {
        auto* box = named(new fuvCtlNumberBox(frame), name);
        box->setFixedHeight(24);
        box->setDataFormat(QStringLiteral("#,##0.00"));
        box->setMin(minimum);
        box->setMax(999999);
        return box;
    };
    m_numTradeInCredit = money("numTradeInCredit", 0);
    m_numTradeInPayoff = money("numTradeInPayoff", 0);
    m_numTradeInBlueBook = money("numTradeInBlueBook", 0);
    m_numNetTradeInCredit = money("numNetTradeInCredit", -99999);
    m_numNetTradeInCredit->setEnabled(false);
    m_cmdAddTradeIn =
        named(new QPushButton(QStringLiteral("&Add to Trade-In List"), frame), "cmdAddTradeIn");
    int row = 0;
    const auto field = [&](const char* label, const QString& caption, QWidget* box, int column) {
        grid->addWidget(named(new QLabel(QStringLiteral(" ") + caption, frame), label), row,
                        column);
        grid->addWidget(box, row, column + 1);
    };
    field("lblTradeInYear", QStringLiteral("Year"), m_numTradeInYear, 0);
    field("lblTradeInMake", QStringLiteral("Make"), m_cboTradeInMake, 2);
    field("lblTradeInModel", QStringLiteral("Model"), m_cboTradeInModel, 4);
    ++row;
    field("lblTradeInBody", QStringLiteral("Body"), m_cboTradeInBody, 0);
    field("lblTradeInVin", QStringLiteral("VIN"), m_mskTradeInVin, 2);
    field("lblTradeInPlates", QStringLiteral("Plates"), m_mskTradeInPlates, 4);
    ++row;
    field("lblTradeInColors", QStringLiteral("Colors"), m_lstTradeInColors, 0);
    field("lblTradeInFeatures", QStringLiteral("Features"), m_lstTradeInFeatures, 2);
    field("lblTradeInMileage", QStringLiteral("Mileage"), m_numTradeInMileage, 4);
    ++row;
    field("lblTradeInTitle", QStringLiteral("Title"), m_cboTradeInTitle, 0);
    field("lblTradeInTitleRemarks", QStringLiteral("Title Remarks"), m_txtTradeInTitleRemarks, 2);
    field("lblTradeInStockId", QStringLiteral("Stock ID"), m_txtTradeInStockId, 4);
    ++row;
    field("lblTradeInRegistration", QStringLiteral("Registration"), m_dtpTradeInRegistration, 0);
    field("lblTradeInInspection", QStringLiteral("Inspection"), m_dtpTradeInInspection, 2);
    field("lblBlueBook", QStringLiteral("Blue Book"), m_numTradeInBlueBook, 4);
    ++row;
    field("lblTradeInCredit", QStringLiteral("Credit"), m_numTradeInCredit, 0);
    field("lblTradeInPayoff", QStringLiteral("Payoff"), m_numTradeInPayoff, 2);
    field("lblNetTradeInCredit", QStringLiteral("Net Credit"), m_numNetTradeInCredit, 4);
    ++row;
    grid->addWidget(m_cmdAddTradeIn, row, 4, 1, 2);
    layout->addWidget(m_fraTradeInDetails);

    m_fraTradeInList =
        named(new QGroupBox(QStringLiteral("Trade-In List"), page), "fraTradeInList");
    auto* list = new QGridLayout(m_fraTradeInList);
    m_flxTradeInList = named(new QTableWidget(0, columns, m_fraTradeInList), "flxTradeInList");
    m_flxTradeInList->setHorizontalHeaderLabels(headings());
    m_flxTradeInList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_flxTradeInList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_flxTradeInList->verticalHeader()->hide();
    m_flxTradeInList->setColumnWidth(5, 2000 / 15);
    m_flxTradeInList->setColumnWidth(3, 1300 / 15);
    m_numNetCredit = named(new fuvCtlNumberBox(m_fraTradeInList), "numNetCredit");
    m_numNetCredit->setFixedHeight(24);
    m_numNetCredit->setDataFormat(QStringLiteral("#,##0.00"));
    m_numNetCredit->setMin(-99999);
    m_numNetCredit->setMax(999999);
    m_numNetCredit->setEnabled(false);
    m_cmdEditTradeIn =
        named(new QPushButton(QStringLiteral("&Edit"), m_fraTradeInList), "cmdEditTradeIn");
    m_cmdRemoveTradeIn =
        named(new QPushButton(QStringLiteral("&Remove"), m_fraTradeInList), "cmdRemoveTradeIn");
    m_cmdMoveUp = named(new QPushButton(QStringLiteral("Move &Up"), m_fraTradeInList), "cmdMoveUp");
    m_cmdMoveDown =
        named(new QPushButton(QStringLiteral("Move &Down"), m_fraTradeInList), "cmdMoveDown");
    list->addWidget(m_flxTradeInList, 0, 0, 5, 1);
    list->addWidget(m_cmdEditTradeIn, 0, 1);
    list->addWidget(m_cmdRemoveTradeIn, 1, 1);
    list->addWidget(m_cmdMoveUp, 2, 1);
    list->addWidget(m_cmdMoveDown, 3, 1);
    list->addWidget(new QLabel(QStringLiteral("Net Credit"), m_fraTradeInList), 5, 0,
                    Qt::AlignRight);
    list->addWidget(m_numNetCredit, 5, 1);
    layout->addWidget(m_fraTradeInList);

    connect(m_cmdAddTradeIn, &QPushButton::clicked, this, &qevFrmBOSSaleInfo::addTradeIn);
    connect(m_cmdEditTradeIn, &QPushButton::clicked, this, &qevFrmBOSSaleInfo::editTradeIn);
    connect(m_cmdRemoveTradeIn, &QPushButton::clicked, this, &qevFrmBOSSaleInfo::removeTradeIn);
    connect(m_cmdMoveUp, &QPushButton::clicked, this, [this] { moveTradeIn(true); });
    connect(m_cmdMoveDown, &QPushButton::clicked, this, [this] { moveTradeIn(false); });
    const auto net = [this] {
        m_numNetTradeInCredit->setValue(
            fuvModMath::roundTo(m_numTradeInCredit->value() - m_numTradeInPayoff->value(), 2));
    };
    connect(m_numTradeInCredit, &fuvCtlNumberBox::Change, this, net);
    connect(m_numTradeInPayoff, &fuvCtlNumberBox::Change, this, net);
    // The make's Click runs however the make is chosen: the mouse, the keys,
    // the completion on leaving or the window itself.
    SelectionClick::onClick(m_cboTradeInMake, this, [this] {
        qevClsCar car;
        car.setMake(m_cboTradeInMake->currentText());
        m_cboTradeInModel->clear();
        try {
            ComboBoxSink models(m_cboTradeInModel);
            car.fillModelComboFromMake(models);
        } catch (const DbException& failure) {
            MessageBox::error(failure.description());
        }
        m_cboTradeInModel->setCurrentIndex(-1);
    });
    // Leaving a pick list completes what was typed; the make only to an
    // entry it names in full, and a changed make refills the models.
    // The text is matched as a pattern, case ignored.
    using PickListCompletion::Start;
    for (QComboBox* combo : {m_cboTradeInModel, m_cboTradeInBody, m_cboTradeInTitle})
        connect(combo->lineEdit(), &QLineEdit::editingFinished, combo,
                [combo] { PickListCompletion::complete(combo, false, Start::Wildcards); });
    connect(m_cboTradeInMake->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        PickListCompletion::complete(m_cboTradeInMake, true, Start::Wildcards);
    });
    // Entering the VIN or the plates selects their whole text.
    m_mskTradeInVin->installEventFilter(this);
    m_mskTradeInPlates->installEventFilter(this);
    new LeaveRule(m_mskTradeInVin, [this] { vinLeft(); });
    new LeaveRule(m_mskTradeInPlates, [this] { platesLeft(); });
    return page;
}

void qevFrmBOSSaleInfo::showNetCredit()
{
    m_numNetCredit->setValue(m_deal->TradeIn().NetCredit());
}

void qevFrmBOSSaleInfo::writeTradeInRow(int row)
{
    using namespace qevFrmBOSSaleInfoTradeIns;
    const qevClsTradeIn* tradeIn = m_deal->TradeIn().item(row + 1);
    if (!tradeIn)
        return;
    const qevClsCar& car = tradeIn->theTradeIn();
    // A trade-in read from the database holds its colours without their
    // text yet.
    car.color().loadColors();
    const QStringList cells{QString::number(car.Year()),
                            car.Make(),
                            car.Model(),
                            car.color().Colors(),
                            car.LicensePlateNumber(),
                            car.Vin(),
                            plain(tradeIn->TradeInCredit()),
                            plain(tradeIn->TradeInPayoff()),
                            plain(tradeIn->BlueBookVal())};
    for (int column = 0; column < columns; ++column)
        m_flxTradeInList->setItem(row, column, new QTableWidgetItem(cells.at(column)));
}

void qevFrmBOSSaleInfo::showTradeIns()
{
    m_flxTradeInList->setRowCount(m_deal->TradeIn().Count());
    for (int row = 0; row < m_deal->TradeIn().Count(); ++row)
        writeTradeInRow(row);
    showNetCredit();
}

int qevFrmBOSSaleInfo::currentTradeInRow() const
{
    return m_flxTradeInList->rowCount() == 0 ? -1 : m_flxTradeInList->currentRow();
}

void qevFrmBOSSaleInfo::addTradeIn()
{
    using namespace qevFrmBOSSaleInfoTradeIns;
    if (modMainForm::isBusy(this))
        return;
    qevClsTradeInList& list = m_deal->TradeIn();
    qevClsErrorMsgs errors;
    if (m_numTradeInCredit->value() == 0)
        errors.Add(QStringLiteral("Trade In credit must be greater than 0."));
    if (list.item(m_mskTradeInVin->text() + QStringLiteral(" -1")))
        errors.Add(QStringLiteral("This trade in already exists."));
    if (!errors.isEmpty()) {
        MessageBox::error(errors.Display());
        return;
    }
    for (QPushButton* button : {m_cmdEditTradeIn, m_cmdRemoveTradeIn, m_cmdMoveUp, m_cmdMoveDown})
        button->setEnabled(true);
    auto car = std::make_shared<qevClsCar>();
    car->setYear(qint16(std::lround(m_numTradeInYear->value())));
    car->setMake(m_cboTradeInMake->currentText());
    car->setMakeid(idOf(m_cboTradeInMake));
    car->setModel(m_cboTradeInModel->currentText());
    car->setModelid(idOf(m_cboTradeInModel));
    car->setBody(m_cboTradeInBody->currentText());
    car->setBodyid(idOf(m_cboTradeInBody));
    car->setVin(m_mskTradeInVin->text());
    car->setLicensePlateNumber(m_mskTradeInPlates->text());
    car->setMileage(std::llround(m_numTradeInMileage->value()));
    addTicked(car->color(), m_lstTradeInColors, m_lstColorIDs);
    car->color().loadColors();
    addTicked(car->Features(), m_lstTradeInFeatures, m_lstFeaturesiD);
    car->setPlateExirationDate(m_dtpTradeInRegistration->date());
    car->setInspectionExpirationDate(m_dtpTradeInInspection->date());
    car->setStockId(m_txtTradeInStockId->text());
    car->setBuyAmount(m_numTradeInCredit->value());
    car->setBuyDate(m_dtpSellDate->date());
    car->setLocation(m_services.currentLocation);
    auto dealer = std::make_shared<qevClsCompany>();
    dealer->companyid = 3;
    car->setDealerSource(dealer);
    qevClsTitle& title = car->Title();
    title.setTitleType(m_cboTradeInTitle->currentText());
    CashSaleEntry::titleTradeIn(title, idOf(m_cboTradeInTitle), QDate::currentDate());
    title.setRemarks(m_txtTradeInTitleRemarks->text());
    qevClsTradeIn tradeIn;
    tradeIn.setTheTradeIn(car);
    tradeIn.setTradeInCredit(m_numTradeInCredit->value());
    tradeIn.setTradeInPayoff(m_numTradeInPayoff->value());
    tradeIn.setBlueBookVal(m_numTradeInBlueBook->value());
    if (!car->verifyClass(true, errors, false)) {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    } else {
        list.addTradeIn(tradeIn, -1, -1);
        m_flxTradeInList->setRowCount(list.Count());
        writeTradeInRow(list.Count() - 1);
        deal_NumberChange();
    }
    showNetCredit();
}

void qevFrmBOSSaleInfo::editTradeIn()
{
    using namespace qevFrmBOSSaleInfoTradeIns;
    const int row = currentTradeInRow();
    if (row < 0) {
        MessageBox::show(qevModMessages::chooseToEditMessage(QStringLiteral("trade in")),
                         QStringLiteral("Please Choose."));
        return;
    }
    const qevClsTradeIn* tradeIn = m_deal->TradeIn().item(row + 1);
    const qevClsCar& car = tradeIn->theTradeIn();
    m_mskTradeInPlates->setText(car.LicensePlateNumber());
    m_mskTradeInVin->setText(car.Vin());
    m_numTradeInCredit->setValue(tradeIn->TradeInCredit());
    m_numTradeInBlueBook->setValue(tradeIn->BlueBookVal());
    m_numTradeInPayoff->setValue(tradeIn->TradeInPayoff());
    m_dtpTradeInInspection->setDate(car.InspectionExpirationDate());
    m_dtpTradeInRegistration->setDate(car.PlateExirationDate());
    m_txtTradeInStockId->setText(car.StockId());
    m_txtTradeInTitleRemarks->setText(car.Title().Remarks());
    const auto complete = [](QComboBox* combo, const QString& text) {
        combo->setEditText(text);
        PickListCompletion::complete(combo, false, PickListCompletion::Start::Wildcards);
    };
    complete(m_cboTradeInBody, car.body());
    complete(m_cboTradeInMake, car.Make());
    complete(m_cboTradeInModel, car.Model());
    complete(m_cboTradeInTitle, car.Title().TitleType());
    m_numTradeInMileage->setValue(double(car.Mileage()));
    m_numTradeInYear->setValue(car.Year());
    QStringList colors;
    for (qint32 position = 1; position <= car.color().Count(); ++position)
        colors.append(car.color().item(position)->color());
    tickMatching(m_lstTradeInColors, colors);
    QStringList features;
    for (qint32 position = 1; position <= car.Features().Count(); ++position)
        features.append(car.Features().item(position)->Feature());
    tickMatching(m_lstTradeInFeatures, features);
    m_deal->TradeIn().Remove(row + 1);
    m_flxTradeInList->removeRow(row);
    deal_NumberChange();
    showNetCredit();
}

void qevFrmBOSSaleInfo::removeTradeIn()
{
    const int row = currentTradeInRow();
    if (row < 0) {
        MessageBox::show(QStringLiteral("Please choose a trade in to remove."),
                         QStringLiteral("Please Choose."));
        return;
    }
    m_deal->TradeIn().Remove(row + 1);
    m_flxTradeInList->removeRow(row);
    deal_NumberChange();
    showNetCredit();
}

void qevFrmBOSSaleInfo::moveTradeIn(bool up)
{
    const int row = currentTradeInRow();
    const int count = m_flxTradeInList->rowCount();
    if (row < 0) {
        MessageBox::show(up ? QStringLiteral("Please choose a trade in to move up.")
                            : QStringLiteral("Please choose a trade in to move down."),
                         QStringLiteral("Please Choose."));
        return;
    }
    if ((up && row == 0) || (!up && row == count - 1)) {
        MessageBox::show(up ? QStringLiteral("This trade in is at the top of the list and cannot "
                                             "be moved up.")
                            : QStringLiteral("This trade in is at the bottom of the list and "
                                             "cannot be moved down."),
                         QString());
        return;
    }
    qevClsTradeInList& list = m_deal->TradeIn();
    const qint32 position = row + 1;
    // The moved trade-in keeps every field it held, not only its figures.
    const qevClsTradeIn& old = *list.item(position);
    const double credit = old.TradeInCredit();
    const bool clientInfoOnly = old.clientInfoOnly();
    const bool loaded = old.loadtradeIn();
    const std::shared_ptr<qevClsCar> car = old.vehicle();
    const double payoff = old.TradeInPayoff();
    const qint32 oldStatus = old.oldStatusID();
    const qint16 removeCode = old.removeCode();
    const double blueBook = old.BlueBookVal();
    const qint32 paymentId = old.paymentID();
    list.Remove(position);
    list.Add(credit, clientInfoOnly, loaded, car, payoff, oldStatus, removeCode, blueBook,
             paymentId, up ? position - 1 : -1, up ? -1 : position);
    for (int each = 0; each < count; ++each)
        writeTradeInRow(each);
    m_flxTradeInList->setCurrentCell(row, 0);
}

void qevFrmBOSSaleInfo::vinLeft()
{
    if (modMainForm::isBusy(this))
        return;
    modMainForm::beginBusy(this);
    qevClsErrorMsgs errors;
    const double payoff =
        m_client.getTradePayoff(m_mskTradeInVin->text(), m_dtpSellDate->date(), 0, errors);
    setTiReadOnly(false);
    if (payoff == -1) {
        m_numTradeInPayoff->setEnabled(true);
    } else {
        m_numTradeInPayoff->setEnabled(false);
        m_numTradeInPayoff->setValue(payoff);
    }
    modMainForm::endBusy(this);
}

void qevFrmBOSSaleInfo::platesLeft()
{
    qevClsErrorMsgs warnings;
    AddCarEntry::plateWarnings(m_mskTradeInPlates->text(), warnings);
    if (!warnings.isEmpty())
        MessageBox::show(warnings.Display(), QStringLiteral("Warning"));
}

void qevFrmBOSSaleInfo::tabLeft(int leftTab)
{
    using namespace qevFrmBOSSaleInfoTradeIns;
    if (leftTab != tradeInTab)
        return;
    const QString vin = m_mskTradeInVin->text();
    if (vin.isEmpty() || vin == emptyVin)
        return;
    if (!m_deal->TradeIn().item(vin + QStringLiteral(" -1")))
        MessageBox::show(QStringLiteral("Trade In not added!\r\nPlease click the 'Add Trade In "
                                        "Button' on the Trade In Tab."),
                         QString());
}
