#include "contract/ui/fuvFrmEnterTradeIn.h"

#include "common/LanguageSwitch.h"
#include "common/fuvClsDataPair.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInKeys.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsTradeInReference.h"
#include "contract/fuvClsTradePayoffSource.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvFrmPayoffCompany.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "contract/ui/qevFrmWaiting.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace {

const QString enterTradeInCrLf = QStringLiteral("\r\n");
// The list grid shows as many rows as its height holds, one per 255 twips.
constexpr int twipsPerPixel = 15;
constexpr int gridRowTwips = 255;

} // namespace

fuvFrmEnterTradeIn::fuvFrmEnterTradeIn(QWidget* parent)
    : fuvFrmWizardPageWindow<fuvClsContractWizPage>(parent)
{
    setWindowTitle(QStringLiteral("Enter Trade-In Data"));
    for (auto* list : {&m_makes, &m_models, &m_bodies, &m_colors, &m_features, &m_titles})
        *list = QSharedPointer<fuvClsDataPairList>::create();
    m_loadModels = [](const QString&) {
        return QSharedPointer<fuvClsDataPairList>::create();
    };
    buildWindow();
    if (LanguageSwitch::isSpanish())
        SetSpanish();
    setContract(QSharedPointer<fuvClsContract>::create());
    setTradeIn({});
}

void fuvFrmEnterTradeIn::loadReferenceLists()
{
    setReferenceLists(fuvClsTradeInReference::makes(), fuvClsTradeInReference::bodies(),
                      fuvClsTradeInReference::colors(), fuvClsTradeInReference::features(),
                      fuvClsTradeInReference::titles(),
                      [](const QString& make) { return fuvClsTradeInReference::models(make); });
}

void fuvFrmEnterTradeIn::setReferenceLists(QSharedPointer<fuvClsDataPairList> makes,
                                           QSharedPointer<fuvClsDataPairList> bodies,
                                           QSharedPointer<fuvClsDataPairList> colors,
                                           QSharedPointer<fuvClsDataPairList> features,
                                           QSharedPointer<fuvClsDataPairList> titles,
                                           ListLoader models)
{
    m_makes = std::move(makes);
    m_bodies = std::move(bodies);
    m_colors = std::move(colors);
    m_features = std::move(features);
    m_titles = std::move(titles);
    m_loadModels = std::move(models);
    m_updating = true;
    loadMakes();
    loadModels();
    loadBodies();
    loadColors();
    loadFeatures();
    loadTitles();
    m_updating = false;
}

void fuvFrmEnterTradeIn::loadMakes()
{
    fillCombo(cboTradeInMake, m_makes);
}

void fuvFrmEnterTradeIn::loadModels()
{
    m_models = m_loadModels(cboTradeInMake->currentText());
    const QString kept = cboTradeInModel->currentText();
    fillCombo(cboTradeInModel, m_models);
    const int index = cboTradeInModel->findText(kept);
    cboTradeInModel->setCurrentIndex(index < 0 ? 0 : index);
}

void fuvFrmEnterTradeIn::loadBodies()
{
    fillCombo(cboTradeInBody, m_bodies);
}

void fuvFrmEnterTradeIn::loadColors()
{
    fillChecks(lstTradeInColors, m_colors);
}

void fuvFrmEnterTradeIn::loadFeatures()
{
    fillChecks(lstTradeInFeatures, m_features);
}

void fuvFrmEnterTradeIn::loadTitles()
{
    fillCombo(cboTradeInTitle, m_titles);
}

void fuvFrmEnterTradeIn::fillCombo(QComboBox* combo, const QSharedPointer<fuvClsDataPairList>& list)
{
    combo->clear();
    combo->addItem(QString());
    for (const auto& pair : list->NewEnum())
        combo->addItem(pair->value().toString(), pair->key());
    combo->setCurrentIndex(0);
}

void fuvFrmEnterTradeIn::fillChecks(QListWidget* checks,
                                    const QSharedPointer<fuvClsDataPairList>& list)
{
    checks->clear();
    for (const auto& pair : list->NewEnum()) {
        auto* item = new QListWidgetItem(pair->value().toString(), checks);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void fuvFrmEnterTradeIn::contractChanged()
{
    disconnect(m_contractConnection);
    if (!contract())
        return;
    m_contractConnection =
        connect(contract().data(), &fuvClsContract::Change, this, [this] { m_Contract_Change(); });
    holdList(contract()->TradeInList());
}

void fuvFrmEnterTradeIn::holdList(QSharedPointer<fuvClsTradeInList> list)
{
    disconnect(m_listConnection);
    m_list = list ? list : QSharedPointer<fuvClsTradeInList>::create();
    m_listConnection = connect(m_list.data(), &fuvClsTradeInList::Change, this,
                               [this] { m_TradeInList_Change(); });
    m_TradeInList_Change();
}

void fuvFrmEnterTradeIn::setTradeIn(QSharedPointer<fuvClsTradeIn> tradeIn)
{
    disconnect(m_tradeInConnection);
    m_tradeIn = tradeIn ? tradeIn : QSharedPointer<fuvClsTradeIn>::create();
    m_tradeInConnection =
        connect(m_tradeIn.data(), &fuvClsTradeIn::Change, this, [this] { m_TradeIn_Change(); });
    showTradeIn();
    showColors();
    showFeatures();
}

void fuvFrmEnterTradeIn::m_TradeIn_Change()
{
    markInvalidFields();
    if (!m_updating)
        showTradeIn();
}

void fuvFrmEnterTradeIn::showTradeIn()
{
    markInvalidFields();
    const bool updating = m_updating;
    m_updating = true;
    const auto vehicle = m_tradeIn->vehicle();
    numTradeInYear->setValue(vehicle->Year());
    // The box shows the pair's value also when its list does not offer it
    // (another make's model, a make stored in other capitals): no entry is
    // selected then and the value stands in the box.
    const auto pick = [](QComboBox* combo, const QSharedPointer<fuvClsDataPair>& pair) {
        const QString value = pair->value().toString();
        const int index = combo->findText(value);
        combo->setPlaceholderText(index < 0 ? value : QString());
        combo->setCurrentIndex(index);
    };
    pick(cboTradeInMake, vehicle->Make());
    pick(cboTradeInModel, vehicle->Model());
    pick(cboTradeInBody, vehicle->body());
    pick(cboTradeInTitle, vehicle->Title());
    mskTradeInVin->setText(vehicle->Vin());
    mskTradeInPlates->setText(vehicle->Plates());
    txtTradeInTitleRemarks->setText(vehicle->TitleRemarks());
    dtpTradeInRegistration->setDate(vehicle->Registration());
    dtpTradeInInspection->setDate(vehicle->Inspection());
    numTradeInMileage->setValue(vehicle->Mileage());
    txtTradeInStockId->setText(vehicle->StockId());
    numTradeInBlueBook->setValue(m_tradeIn->BlueBook());
    numTradeInCredit->setValue(m_tradeIn->Credit());
    numTradeInPayoff->setValue(m_tradeIn->Payoff());
    txtPayoffCompany->setText(m_tradeIn->PayoffCompany()->Name());
    cboPayoffAccount->setCurrentIndex(-1);
    if (m_tradeIn->PayoffAccountKey() >= 0)
        cboPayoffAccount->setCurrentIndex(
            cboPayoffAccount->findData(m_tradeIn->PayoffAccountKey()));
    numNetTradeInCredit->setValue(m_tradeIn->NetCredit());
    m_updating = updating;
}

namespace {
// Checks exactly the items whose pair the vehicle holds (by key).
void checkHeld(QListWidget* checks, const QSharedPointer<fuvClsDataPairList>& source,
               const QSharedPointer<fuvClsDataPairList>& held)
{
    for (int i = 0; i < checks->count(); ++i) {
        const auto pair = source->DataPair(qint16(i + 1));
        const bool on = pair && held->FindKey(qint16(pair->key())) > 0;
        checks->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}
} // namespace

void fuvFrmEnterTradeIn::showColors()
{
    m_updating = true;
    checkHeld(lstTradeInColors, m_colors, m_tradeIn->vehicle()->Colors());
    m_updating = false;
}

void fuvFrmEnterTradeIn::showFeatures()
{
    m_updating = true;
    checkHeld(lstTradeInFeatures, m_features, m_tradeIn->vehicle()->Features());
    m_updating = false;
}

void fuvFrmEnterTradeIn::comboClicked(QComboBox* combo)
{
    m_updating = true;
    const int index = combo->currentIndex();
    const auto pairAt = [index](const QSharedPointer<fuvClsDataPairList>& list) {
        if (index <= 0)
            return QSharedPointer<fuvClsDataPair>::create();
        return list->DataPair(qint16(index))->copy();
    };
    const auto vehicle = m_tradeIn->vehicle();
    if (combo == cboTradeInMake) {
        if (combo->currentText() != m_lastMake) {
            // The models of the new make are offered once the make box is left.
            m_models = QSharedPointer<fuvClsDataPairList>::create();
            fillCombo(cboTradeInModel, m_models);
            vehicle->setModel(QSharedPointer<fuvClsDataPair>::create());
            m_lastMake = combo->currentText();
        }
        vehicle->setMake(pairAt(m_makes));
    } else if (combo == cboTradeInModel) {
        vehicle->setModel(pairAt(m_models));
    } else if (combo == cboTradeInBody) {
        vehicle->setBody(pairAt(m_bodies));
    } else if (combo == cboTradeInTitle) {
        vehicle->setTitle(pairAt(m_titles));
    }
    m_updating = false;
}

void fuvFrmEnterTradeIn::checkChanged(QListWidget* checks, int row)
{
    if (m_updating || row < 0)
        return;
    const bool colors = checks == lstTradeInColors;
    const auto source = colors ? m_colors : m_features;
    const auto held = colors ? m_tradeIn->vehicle()->Colors() : m_tradeIn->vehicle()->Features();
    const auto pair = source->DataPair(qint16(row + 1));
    if (!pair)
        return;
    if (checks->item(row)->checkState() == Qt::Checked) {
        held->Append(pair->copy());
    } else {
        const qint16 position = held->FindKey(qint16(pair->key()));
        if (position > 0)
            held->Remove(position);
    }
}

bool fuvFrmEnterTradeIn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        for (QComboBox* combo :
             {cboTradeInMake, cboTradeInModel, cboTradeInBody, cboTradeInTitle}) {
            if (watched != combo)
                continue;
            unsetCursor();
            // Opened once the focus has settled, so the box keeps the keys;
            // a box the focus has already left stays closed.
            QMetaObject::invokeMethod(
                combo,
                [combo] {
                    if (combo->hasFocus())
                        fuvModControls::dropDownCombo(combo);
                },
                Qt::QueuedConnection);
        }
    }
    if (event->type() == QEvent::FocusIn &&
        (watched == mskTradeInPlates || watched == mskTradeInVin)) {
        // Selected once the focus has settled: a click's own cursor placing
        // comes first.
        auto* box = static_cast<QLineEdit*>(watched);
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (box->hasFocus())
                    box->selectAll();
            },
            Qt::QueuedConnection);
    }
    // Left for another control of the window, changed or not; the window
    // itself losing the focus (a message box shown) is no leaving.
    if (event->type() == QEvent::FocusOut && watched == mskTradeInPlates) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            platesLeft();
    }
    if (event->type() == QEvent::FocusIn && watched == numTradeInYear->textBox()) {
        // Selected once the box has put its editing text in place.
        QMetaObject::invokeMethod(
            numTradeInYear, [box = numTradeInYear] { fuvModControls::selectAllText(box); },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::FocusOut && watched == cboTradeInMake) {
        m_updating = true;
        loadModels();
        m_updating = false;
    }
    return fuvFrmWizardPageWindow<fuvClsContractWizPage>::eventFilter(watched, event);
}

void fuvFrmEnterTradeIn::yearChanged()
{
    if (m_updating)
        return;
    if (numTradeInYear->value() == 0) {
        numTradeInYear->setValue(QDate::currentDate().year() + 1);
        fuvModControls::selectAllText(numTradeInYear);
        return;
    }
    const int length = int(numTradeInYear->Text().trimmed().size());
    if (length == 4 || (length == 2 && numTradeInYear->value() > 20)) {
        const auto vehicle = m_tradeIn->vehicle();
        vehicle->setYear(int(std::lround(numTradeInYear->value())));
        if (numTradeInYear->value() != vehicle->Year()) {
            numTradeInYear->setValue(vehicle->Year());
            fuvModControls::selectAllText(numTradeInYear);
        }
    }
}

void fuvFrmEnterTradeIn::platesLeft()
{
    m_tradeIn->vehicle()->setPlates(mskTradeInPlates->text());
    const QStringList warnings = fuvClsTradeInKeys::plateWarnings(mskTradeInPlates->text());
    if (!warnings.isEmpty())
        MessageBox::show(warnings.join(enterTradeInCrLf), QStringLiteral("Warning"));
}

void fuvFrmEnterTradeIn::vinLeft()
{
    const QString text = mskTradeInVin->text();
    const auto vehicle = m_tradeIn->vehicle();
    if (text.isEmpty() || text == vehicle->Vin())
        return;
    vehicle->setVin(text);
    markInvalidFields();
    if (m_payoffSource == nullptr || !contract())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const double payoff =
        m_payoffSource->tradePayoff(vehicle->Vin(), contract()->PaymentSchedule()->ContractDate());
    QApplication::restoreOverrideCursor();
    if (payoff >= 0.001) {
        numTradeInPayoff->setEnabled(false);
        numTradeInPayoff->setFocusPolicy(Qt::NoFocus);
        numTradeInPayoff->setValue(payoff);
    } else {
        numTradeInPayoff->setEnabled(!m_readOnly);
        numTradeInPayoff->setFocusPolicy(Qt::StrongFocus);
    }
}

void fuvFrmEnterTradeIn::payoffChanged()
{
    if (!m_updating)
        m_tradeIn->setPayoff(numTradeInPayoff->value());
    const bool owed = m_tradeIn->Payoff() != 0;
    cmdPayoffCompany->setEnabled(owed && !m_readOnly);
    cboPayoffAccount->setEnabled(owed && !m_readOnly);
    if (!owed)
        txtPayoffCompany->clear();
}

void fuvFrmEnterTradeIn::askPayoffCompany()
{
    // The lien holder is typed by the user; Cancel leaves the trade-in as it was.
    fuvFrmPayoffCompany entry(this);
    entry.showCompany(*m_tradeIn->PayoffCompany());
    if (entry.exec() != QDialog::Accepted)
        return;
    m_tradeIn->setPayoffCompany(entry.company());
    txtPayoffCompany->setText(m_tradeIn->PayoffCompany()->Name());
}

bool fuvFrmEnterTradeIn::validTradeIn() const
{
    const auto vehicle = m_tradeIn->vehicle();
    return vehicle->ValidMake() && vehicle->ValidModel() && vehicle->ValidBody() &&
           vehicle->ValidTitle() && vehicle->ValidColors() && vehicle->ValidVin() &&
           vehicle->Mileage() > 0;
}

QWidget* fuvFrmEnterTradeIn::markInvalidFields(std::optional<bool> marking)
{
    if (marking)
        m_marking = *marking;
    const auto vehicle = m_tradeIn->vehicle();
    const struct {
        QLabel* label;
        bool valid;
        QWidget* input;
    } fields[] = {{lblTradeInMileage, vehicle->Mileage() > 0, numTradeInMileage},
                  {lblTradeInTitle, vehicle->ValidTitle(), cboTradeInTitle},
                  {lblTradeInVin, vehicle->ValidVin(), mskTradeInVin},
                  {lblTradeInColors, vehicle->ValidColors(), lstTradeInColors},
                  {lblTradeInBody, vehicle->ValidBody(), cboTradeInBody},
                  {lblTradeInModel, vehicle->ValidModel(), cboTradeInModel},
                  {lblTradeInMake, vehicle->ValidMake(), cboTradeInMake}};
    QWidget* focus = numTradeInYear;
    for (const auto& field : fields)
        if (!fuvFrmEnterTradeIn::markField(field.label, !m_marking || field.valid))
            focus = field.input;
    return m_marking ? focus : nullptr;
}

void fuvFrmEnterTradeIn::clearMarks()
{
    markInvalidFields(false);
    if (!m_readOnly)
        numTradeInYear->setFocus();
}

bool fuvFrmEnterTradeIn::confirmCredit()
{
    if (m_tradeIn->Credit() != 0)
        return true;
    const QString text = QStringLiteral("You have not entered a Credit   ") + enterTradeInCrLf +
                         QStringLiteral("amount for this Trade-In.   ") + enterTradeInCrLf +
                         QStringLiteral("Would you like to enter the   ") + enterTradeInCrLf +
                         QStringLiteral("Trade-In Credit now?   ");
    if (MessageBox::show(text, QStringLiteral("Enter Trade-In Credit?"),
                         MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes) {
        numTradeInCredit->setFocus();
        return false;
    }
    return true;
}

void fuvFrmEnterTradeIn::addTradeIn()
{
    if (!validTradeIn()) {
        QWidget* focus = markInvalidFields(true);
        MessageBox::show(QStringLiteral("Please correct the items indicated in red.  "),
                         QStringLiteral("Invalid Entry"));
        if (focus != nullptr)
            focus->setFocus();
        return;
    }
    if (!confirmCredit())
        return;
    markInvalidFields(false);
    // A trade-in the list refuses (its VIN is listed already, which the list
    // says) leaves the details area all the same: the one listed stands.
    m_list->Append(m_tradeIn);
    setTradeIn({});
    clearMarks();
}

bool fuvFrmEnterTradeIn::offerToAddTradeIn()
{
    if (!m_tradeIn->vehicle()->ValidMake())
        return false;
    const QString text = QStringLiteral("You have entered some details   ") + enterTradeInCrLf +
                         QStringLiteral("for a Trade-In.   ") + enterTradeInCrLf +
                         QStringLiteral("Would you like to add these   ") + enterTradeInCrLf +
                         QStringLiteral("details to the Trade-In List?   ");
    if (MessageBox::show(text, QStringLiteral("Add to Trade-In List?"),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
        return false;
    addTradeIn();
    return true;
}

void fuvFrmEnterTradeIn::fillTradeInGrid()
{
    m_updating = true;
    const int count = m_list->Count();
    const int rows = std::max(count, visibleGridRows());
    flxTradeInList->setRowCount(rows);
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (int r = 0; r < count; ++r) {
        const auto tradeIn = m_list->TradeIn(r + 1);
        const auto vehicle = tradeIn->vehicle();
        QStringList colors;
        for (const auto& pair : vehicle->Colors()->NewEnum())
            colors << pair->value().toString();
        const QStringList cells{QString::number(vehicle->Year()) + QLatin1Char(' '),
                                vehicle->Make()->value().toString(),
                                vehicle->Model()->value().toString(),
                                colors.join(QStringLiteral(", ")),
                                vehicle->Plates(),
                                vehicle->Vin(),
                                locale.toString(tradeIn->NetCredit(), 'f', 2)};
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            item->setTextAlignment((c == 6 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            flxTradeInList->setItem(r, c, item);
        }
    }
    numNetCredit->setValue(m_list->NetCredit());
    for (int r = count; r < rows; ++r)
        for (int c = 0; c < 7; ++c)
            flxTradeInList->setItem(r, c, new QTableWidgetItem(QString()));
    selectLastTradeIn();
    m_updating = false;
}

int fuvFrmEnterTradeIn::visibleGridRows()
{
    if (m_visibleRows < 0)
        m_visibleRows = std::max(flxTradeInList->height(), flxTradeInList->minimumHeight()) *
                        twipsPerPixel / gridRowTwips;
    return m_visibleRows;
}

void fuvFrmEnterTradeIn::clearTradeInGrid()
{
    m_updating = true;
    flxTradeInList->scrollToTop();
    flxTradeInList->setRowCount(visibleGridRows());
    flxTradeInList->clearContents();
    for (int r = 0; r < flxTradeInList->rowCount(); ++r)
        for (int c = 0; c < flxTradeInList->columnCount(); ++c)
            flxTradeInList->setItem(r, c, new QTableWidgetItem(QString()));
    layoutTradeInGrid();
    m_updating = false;
}

void fuvFrmEnterTradeIn::cancelWizard()
{
    clearMarks();
    if (auto* wizard = contractWizard())
        wizard->Cancel();
}

void fuvFrmEnterTradeIn::selectComboEntry(QComboBox* combo, const QString& value)
{
    const int found = combo->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(found >= 0 ? found : 0);
}

void fuvFrmEnterTradeIn::selectLastTradeIn()
{
    const int count = m_list->Count();
    if (count > 0)
        flxTradeInList->selectRow(count - 1);
    else
        flxTradeInList->clearSelection();
}

void fuvFrmEnterTradeIn::m_TradeInList_Change()
{
    fillTradeInGrid();
    const bool any = m_list->Count() > 0 && !m_readOnly;
    m_updating = true;
    for (QPushButton* button : {cmdEditTradeIn, cmdRemoveTradeIn, cmdMoveUp, cmdMoveDown})
        button->setEnabled(any);
    m_updating = false;
}

int fuvFrmEnterTradeIn::currentListRow() const
{
    const int row = flxTradeInList->currentRow();
    return row >= 0 && row < m_list->Count() ? row : -1;
}

void fuvFrmEnterTradeIn::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    cmdEditContract->setVisible(readOnly);
    fraTradeInDetails->setEnabled(!readOnly);
    fraTradeInList->setEnabled(!readOnly);
    for (QWidget* input : std::initializer_list<QWidget*>{
             numTradeInYear, cboTradeInMake, cboTradeInModel, cboTradeInBody, lstTradeInColors,
             lstTradeInFeatures, mskTradeInPlates, mskTradeInVin, cboTradeInTitle,
             txtTradeInTitleRemarks, numTradeInMileage, txtTradeInStockId, numTradeInBlueBook,
             numTradeInCredit, numTradeInPayoff, cboPayoffAccount})
        fuvModWizardPageLook::showEditable(input, !readOnly);
    // Editable again, the lien holder can be chosen whatever the payoff; the
    // payoff box's next change sets them by its own rule.
    cmdPayoffCompany->setEnabled(!readOnly);
    cboPayoffAccount->setEnabled(!readOnly);
    if (!readOnly)
        m_TradeInList_Change();
}

void fuvFrmEnterTradeIn::showEvent(QShowEvent* event)
{
    fuvFrmWizardPageWindow<fuvClsContractWizPage>::showEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    confirmStoredPayoffs();
}

void fuvFrmEnterTradeIn::confirmStoredPayoffs()
{
    if (!m_list->UnsubmittedTradeInList || !m_readOnly || m_list->Count() == 0 ||
        m_payoffSource == nullptr || !contract())
        return;
    bool changed = false;
    {
        qevFrmWaiting waiting;
        waiting.setText(QStringLiteral("Please wait while each trade-in payoff is confirmed..."));
        QProgressBar* bar = waiting.prgProgress();
        bar->setValue(bar->minimum());
        waiting.showNow();
        const int step = bar->maximum() / int(m_list->Count());
        const QDate date = contract()->PaymentSchedule()->ContractDate();
        for (const auto& tradeIn : m_list->NewEnum()) {
            const double payoff = m_payoffSource->tradePayoff(tradeIn->vehicle()->Vin(), date);
            if (payoff != tradeIn->Payoff() && payoff > 0.001) {
                tradeIn->setPayoff(payoff);
                changed = true;
            }
            bar->setValue(bar->value() + step);
        }
    }
    if (!changed)
        return;
    if (auto* wizard = contractWizard())
        wizard->setReadOnly(false);
    m_TradeInList_Change();
    contract()->Reset();
    MessageBox::show(
        QStringLiteral("One or more trade-in payoff amounts were   ") + enterTradeInCrLf +
            QStringLiteral("inconsistent with values in the database.   ") + enterTradeInCrLf +
            QStringLiteral("The values have been updated.  This contract   ") + enterTradeInCrLf +
            QStringLiteral("must be refigured before it can be submitted   "),
        QStringLiteral("Trade-In Payoff Updated"));
}

void fuvFrmEnterTradeIn::closeRequested(bool* cancel)
{
    if (auto* wizard = contractWizard())
        wizard->Finish(cancel);
}

bool fuvFrmEnterTradeIn::markField(QWidget* control, bool valid)
{
    if (control == nullptr)
        return valid;
    QPalette palette = control->palette();
    const QPalette system = QApplication::palette();
    const QColor back = valid ? system.color(QPalette::Button) : QColor(192, 0, 0);
    const QColor fore = valid ? system.color(QPalette::WindowText) : QColor(Qt::white);
    // A label paints the window roles, a button the button roles, an edit
    // box the base roles.
    for (const auto& [backRole, foreRole] : {std::pair{QPalette::Window, QPalette::WindowText},
                                             std::pair{QPalette::Button, QPalette::ButtonText},
                                             std::pair{QPalette::Base, QPalette::Text}}) {
        palette.setColor(backRole, back);
        palette.setColor(foreRole, fore);
    }
    control->setAutoFillBackground(true);
    control->setPalette(palette);
    return valid;
}
