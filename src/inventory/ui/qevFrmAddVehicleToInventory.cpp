#include "inventory/ui/qevFrmAddVehicleToInventory.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "common/ui/modMainForm.h"
#include "controls/OpenListTyping.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDealer.h"
#include "inventory/AddCarEntry.h"
#include "inventory/ManufacturerPrefixes.h"
#include "inventory/VinRules.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeature.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "inventory/ui/PickListCompletion.h"
#include "inventory/ui/WidgetNames.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "platform/DataFolder.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ListWidgetSink.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace qevFrmAddVehicleToInventoryTexts {

QString noCompany()
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("No Compañía")
                                       : QStringLiteral("No Company");
}

QDate plateDefault()
{
    return {2006, 1, 1};
}

} // namespace qevFrmAddVehicleToInventoryTexts

qevFrmAddVehicleToInventory::qevFrmAddVehicleToInventory(qevClsVoreClient& client,
                                                         CompanionProgram companion,
                                                         QWidget* parent)
    : QDialog(parent), m_client(client), m_companion(std::move(companion)),
      m_car(std::make_unique<qevClsCar>())
{
    setObjectName(QStringLiteral("qevFrmAddVehicleToInventory"));
    setWindowTitle(QStringLiteral("Add New Car to Inventory"));
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    buildVehicleFrame(this);
    buildVinFrame(this);
    buildSourceFrame(this);
    buildPurchaseFrame(this);
    left->addWidget(m_fmeVehicleDescription);
    right->addWidget(m_frame1);
    right->addWidget(m_fmeSourceInformation);
    right->addWidget(m_fmeBuyInformation);
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);

    m_cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    m_cmdExit = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdExit");
    m_cmdOK->setDefault(true);
    m_cmdOK->setAutoDefault(true);
    m_cmdExit->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdExit);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addLayout(buttons);

    connect(m_cmdOK, &QPushButton::clicked, this, &qevFrmAddVehicleToInventory::commit);
    connect(m_cmdExit, &QPushButton::clicked, this, [this] {
        if (!modMainForm::isBusy(this))
            QDialog::reject();
    });
    // Number boxes and the VIN get the height and width a typed value needs.
    const int lineHeight = m_mskVin->sizeHint().height();
    for (QWidget* number : std::initializer_list<QWidget*>{
             m_numVehicleYear, m_numMileage, m_numBuyAmount, m_numACV, m_lstColor, m_lstFeatures})
        number->setMinimumHeight(lineHeight);
    m_mskVin->setMinimumWidth(m_mskVin->fontMetrics().horizontalAdvance(QStringLiteral("W")) *
                              (VinRules::length + 1));
    for (QLineEdit* name : {m_txtAuctionName, m_txtDealerName})
        name->setMinimumWidth(m_mskVin->minimumWidth());
    // The pick lists open as they are entered and still take typing; Enter
    // in an open list is the list's, not OK's.
    for (QComboBox* combo : pickLists()) {
        fuvModControls::installDropDownOnFocus(combo);
        OpenListTyping::install(combo, OpenListTyping::Enter::StaysInTheList);
    }
    for (fuvCtlCheckList* list : {m_lstColor, m_lstFeatures})
        list->installEventFilter(this);
    modMainForm::installBusyCloseGuard(this);
    load();
    // A make or buyer counts as chosen whenever the selection changes: by
    // mouse, keys, the completion on leaving the box or the window's own
    // clearing.
    connect(m_cboMake, &QComboBox::currentIndexChanged, this,
            &qevFrmAddVehicleToInventory::makeChosen);
    connect(m_cboBuyer, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_car->setBoughtById(index >= 0 ? m_cboBuyer->itemData(index).toLongLong() : -1);
    });
}

QList<QComboBox*> qevFrmAddVehicleToInventory::pickLists() const
{
    return {m_cboMake, m_cboModel, m_cboBody, m_cboTitleType, m_cboSalesLocation, m_cboBuyer};
}

qevFrmAddVehicleToInventory::~qevFrmAddVehicleToInventory() = default;

MainFormFeatures::Opener qevFrmAddVehicleToInventory::opener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        qevFrmAddVehicleToInventory window(form.client(),
                                           CompanionProgram(CompanionProgram::configuredPath(),
                                                            CompanionProgram::detachedLauncher()),
                                           &form);
        window.setNumUser(form.numUserID());
        window.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

void qevFrmAddVehicleToInventory::load()
{
    qevClsErrorMsgs errors;
    ComboBoxSink buyers(m_cboBuyer);
    m_client.fillEmployeeCombo(buyers, true, errors);
    try {
        ListWidgetSink featureIds(m_lstFeaturesID);
        QListWidget featureNames;
        ListWidgetSink names(&featureNames);
        qevClsVehicleFeature::fillList(names, featureIds);
        for (int i = 0; i < featureNames.count(); ++i)
            m_lstFeatures->AddItem(featureNames.item(i)->text());

        PickListCompletion::fillWithEmptyTop(m_cboSalesLocation, &qevClsDealer::fillLocationCombo);
        PickListCompletion::fillWithEmptyTop(m_cboMake, &qevClsCar::fillMakeCombo);
        PickListCompletion::fillWithEmptyTop(m_cboBody, &qevClsCar::fillBodyCombo);
        ComboBoxSink titleTypes(m_cboTitleType);
        qevClsTitle::fillTitleCombo(titleTypes);
        m_cboTitleType->setCurrentIndex(-1);

        ListWidgetSink colorIds(m_lstColorID);
        QListWidget colorNames;
        ListWidgetSink colors(&colorNames);
        qevClsColor::fillColorList(colors, colorIds);
        for (int i = 0; i < colorNames.count(); ++i)
            m_lstColor->AddItem(colorNames.item(i)->text());
    } catch (const DbException& failure) {
        errors.Add(failure.description());
    }
    m_cboBuyer->setCurrentIndex(-1);
    m_dtpPlateExpiration->setDate(qevFrmAddVehicleToInventoryTexts::plateDefault());
    m_dtpInspectionExpiration->setDate(qevFrmAddVehicleToInventoryTexts::plateDefault());
    m_dtpBuyDate->setDate(QDate::currentDate());
    m_numVehicleYear->setValue(QDate::currentDate().year());
    m_car = std::make_unique<qevClsCar>();
    if (LanguageSwitch::isSpanish())
        SetSpanish();
    m_txtAuctionName->setText(qevFrmAddVehicleToInventoryTexts::noCompany());
    m_txtDealerName->setText(qevFrmAddVehicleToInventoryTexts::noCompany());
    if (!errors.isEmpty())
        MessageBox::error(errors.Display());
}

bool qevFrmAddVehicleToInventory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mskVin && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            return vinKeyPress(key->text());
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_mskVin || watched == m_mskPlates)
            QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                                      Qt::QueuedConnection);
    }
    // Entering a check list opens it; a pick list's own list giving the
    // focus back is no entry, and its opening is no leaving.
    const bool popupFocus =
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
    if (event->type() == QEvent::FocusIn && !popupFocus &&
        (watched == m_lstColor || watched == m_lstFeatures))
        QMetaObject::invokeMethod(
            watched, [list = static_cast<fuvCtlCheckList*>(watched)] { list->setShowList(true); },
            Qt::QueuedConnection);
    if (event->type() == QEvent::FocusOut && !popupFocus) {
        if (watched == m_numVehicleYear->textBox())
            QMetaObject::invokeMethod(this, &qevFrmAddVehicleToInventory::yearCommit,
                                      Qt::QueuedConnection);
        else if (watched == m_cboMake)
            makeLeft();
        else if (watched == m_cboModel)
            modelLeft();
        else if (watched == m_cboBody)
            bodyLeft();
        else if (watched == m_cboTitleType)
            titleTypeLeft();
        else if (watched == m_cboSalesLocation)
            locationLeft();
        else if (watched == m_cboBuyer)
            buyerLeft();
        else if (watched == m_mskPlates)
            platesLeft();
        else if (watched == m_mskVin)
            m_car->setVin(m_mskVin->text());
        else if (watched == m_numBuyAmount->textBox())
            buyAmountValidated();
    }
    return QDialog::eventFilter(watched, event);
}

bool qevFrmAddVehicleToInventory::vinKeyPress(const QString& text)
{
    const std::optional<QChar> entered = VinRules::typedCharacter(text.at(0));
    if (entered && m_mskVin->text().size() - m_mskVin->selectedText().size() < VinRules::length)
        m_mskVin->insert(QString(*entered));
    return true;
}

void qevFrmAddVehicleToInventory::vinChanged()
{
    const QString vin = m_mskVin->text();
    if (vin != vin.toUpper()) {
        const int cursor = m_mskVin->cursorPosition();
        m_mskVin->setText(vin.toUpper());
        m_mskVin->setCursorPosition(cursor);
        return;
    }
    const qsizetype n = vin.size();
    if (n == 3) {
        m_txtMake->clear();
        const QString make = ManufacturerPrefixes::makeOf(
            vin, DataFolder::current().path() + ManufacturerPrefixes::prefixFileName());
        m_txtMake->setText(make.isEmpty() ? QStringLiteral("No Match Found") : make);
    }
    if (n < 2)
        m_txtMake->setText(QStringLiteral("Unknown"));
    if (n == 10) {
        m_txtYear->clear();
        if (const std::optional<int> year =
                VinRules::modelYear(vin.at(9), QDate::currentDate().year())) {
            m_txtYear->setText(QString::number(*year));
            m_numVehicleYear->setValue(*year);
            yearCommit();
        }
    }
    if (n < 10)
        m_txtYear->clear();
    const bool valid = n == VinRules::length && VinRules::hasValidCheckDigit(vin);
    m_lblValid->setText(valid ? QStringLiteral("True") : QStringLiteral("False"));
    m_lblValid->setStyleSheet(valid ? QStringLiteral("color: black")
                                    : QStringLiteral("color: red"));
    // The vehicle takes the VIN when the box is left (or the commit runs its
    // leave steps), not at each key.
}

void qevFrmAddVehicleToInventory::yearCommit()
{
    const int year = AddCarEntry::completedYear(
        static_cast<int>(fuvModMath::roundTo(m_numVehicleYear->value(), 0)),
        QDate::currentDate().year());
    if (year != m_numVehicleYear->value())
        m_numVehicleYear->setValue(year);
    m_cboSurcharge->setEditText(AddCarEntry::surchargeText(year, m_chkAddSurcharge->isChecked()));
    m_car->setYear(static_cast<qint16>(year));
}

void qevFrmAddVehicleToInventory::surchargeClicked()
{
    const bool ticked = m_chkAddSurcharge->isChecked();
    m_cboSurcharge->setEnabled(ticked);
    if (ticked)
        m_cboSurcharge->setEditText(AddCarEntry::surchargeText(
            static_cast<int>(fuvModMath::roundTo(m_numVehicleYear->value(), 0))));
}

void qevFrmAddVehicleToInventory::makeLeft()
{
    // Selecting another entry lists its models through the selection change.
    // An empty box takes the entry at the top (the empty one), so the models
    // follow it too; a box already there has its models.
    if (m_cboMake->currentText().trimmed().isEmpty()) {
        if (m_cboMake->count() > 0 && m_cboMake->currentIndex() != 0)
            m_cboMake->setCurrentIndex(0);
    } else {
        PickListCompletion::complete(m_cboMake, true);
    }
    m_car->setMake(m_cboMake->currentText());
    if (!m_car->Make().isEmpty())
        m_car->setMakeid(m_cboMake->currentData().toLongLong());
}

void qevFrmAddVehicleToInventory::makeChosen()
{
    modMainForm::beginBusy(this);
    qevClsCar make;
    make.setMake(m_cboMake->currentText());
    m_cboModel->clear();
    try {
        ComboBoxSink models(m_cboModel);
        make.fillModelComboFromMake(models);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_cboModel->setCurrentIndex(-1);
    modMainForm::endBusy(this);
}

// A typed model completes to the make's models; one the list does not hold
// empties the box.
void qevFrmAddVehicleToInventory::modelLeft()
{
    PickListCompletion::complete(m_cboModel, false, PickListCompletion::Start::Wildcards);
    m_car->setModel(m_cboModel->currentText());
    if (!m_car->Model().isEmpty())
        m_car->setModelid(m_cboModel->currentData().toLongLong());
}

void qevFrmAddVehicleToInventory::bodyLeft()
{
    PickListCompletion::complete(m_cboBody, false, PickListCompletion::Start::Wildcards);
    m_car->setBody(m_cboBody->currentText());
    if (!m_car->body().isEmpty())
        m_car->setBodyid(m_cboBody->currentData().toLongLong());
}

void qevFrmAddVehicleToInventory::titleTypeLeft()
{
    PickListCompletion::complete(m_cboTitleType, false, PickListCompletion::Start::Wildcards);
    m_car->Title().setTitleType(m_cboTitleType->currentText());
}

void qevFrmAddVehicleToInventory::locationLeft()
{
    PickListCompletion::complete(m_cboSalesLocation, false, PickListCompletion::Start::Wildcards);
    m_car->setLocation(m_cboSalesLocation->currentText());
}

void qevFrmAddVehicleToInventory::buyerLeft()
{
    const int found =
        PickListCompletion::complete(m_cboBuyer, false, PickListCompletion::Start::Wildcards);
    m_car->setBoughtById(found >= 0 ? m_cboBuyer->itemData(found).toLongLong() : -1);
}

void qevFrmAddVehicleToInventory::platesLeft()
{
    const QString plate = m_mskPlates->text().remove(QLatin1Char('_')).trimmed();
    qevClsErrorMsgs warnings;
    AddCarEntry::plateWarnings(plate, warnings);
    if (!warnings.isEmpty())
        MessageBox::show(warnings.Display(), QStringLiteral("Warning"));
    m_car->setLicensePlateNumber(plate);
}

void qevFrmAddVehicleToInventory::TriggerEvents()
{
    m_car->Title().setRemarks(m_txtTitleRemarks->text());
    titleTypeLeft();
    bodyLeft();
    makeLeft();
    modelLeft();
    m_car->setLicensePlateNumber(m_mskPlates->text().remove(QLatin1Char('_')).trimmed());
    m_car->setVin(m_mskVin->text());
    m_car->setMileage(static_cast<qint64>(fuvModMath::roundTo(m_numMileage->value(), 0)));
}

void qevFrmAddVehicleToInventory::buyAmountValidated()
{
    m_car->setBuyAmount(m_numBuyAmount->value());
}

void qevFrmAddVehicleToInventory::chooseSource(bool auction)
{
    if (modMainForm::isBusy(this))
        return;
    // The window is disabled while the auction chooser is open and marked
    // busy while the dealer chooser is. Disabling takes the focus away; the
    // control that had it gets it back.
    const QPointer<QWidget> focused = focusWidget();
    if (auction)
        setEnabled(false);
    else
        modMainForm::beginBusy(this);
    const QString role = auction ? QStringLiteral("Auction") : QStringLiteral("Dealer");
    qevFrmChooseCompany chooser(m_client, m_numUser, this);
    chooser.renameCompany(role);
    chooser.setRoleCode(role);
    chooser.setMode(auction ? CompanyChooserMode::optNewAuction : CompanyChooserMode::optNewDealer);
    chooser.setReceiver(this);
    chooser.loadUpDB();
    chooser.exec();
    qevClsCompany& source = auction ? m_car->auctionSource() : m_car->DealerSource();
    QLineEdit* name = auction ? m_txtAuctionName : m_txtDealerName;
    if (source.companyid == -1) {
        source.companyid = 0;
        name->setText(qevFrmAddVehicleToInventoryTexts::noCompany());
    } else {
        name->setText(source.companyName);
    }
    if (auction) {
        setEnabled(true);
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
    } else {
        modMainForm::endBusy(this);
    }
}

void qevFrmAddVehicleToInventory::receiveCompany(CompanyChooserMode::Mode mode,
                                                 std::shared_ptr<qevClsCompany> company)
{
    if (mode == CompanyChooserMode::optNewAuction)
        m_car->setAuctionSource(std::move(company));
    else if (mode == CompanyChooserMode::optNewDealer)
        m_car->setDealerSource(std::move(company));
}

void qevFrmAddVehicleToInventory::commit()
{
    if (modMainForm::isBusy(this))
        return;
    qevClsErrorMsgs errors;
    AddCarEntry::checkInventoryAccount(errors);
    TriggerEvents();
    // Return takes the default button without leaving the box it is typed
    // in, so the location and the cost, which only their boxes' leaving
    // copy, are taken here too: a value typed last is not lost.
    locationLeft();
    buyAmountValidated();
    if (m_car->auctionSource().companyid == -1)
        m_car->auctionSource().companyid = 0;

    m_car->Features().Clear();
    for (int i = 0; i < m_lstFeatures->ListCount(); ++i) {
        if (m_lstFeatures->Selected(i))
            m_car->Features().Add(m_lstFeatures->list(i),
                                  m_lstFeaturesID->item(i)->text().toLongLong());
    }
    m_car->color().Clear();
    for (int i = 0; i < m_lstColor->ListCount(); ++i) {
        if (m_lstColor->Selected(i))
            m_car->color().Add(m_lstColor->list(i), m_lstColorID->item(i)->text().toLongLong());
    }
    m_car->setStockId(m_txtStockID->text());
    m_car->setBuyDate(m_dtpBuyDate->date());
    m_car->setInspectionExpirationDate(m_dtpInspectionExpiration->date());
    m_car->setPlateExirationDate(m_dtpPlateExpiration->date());
    m_car->setAcv(m_numACV->value());
    AddCarEntry::fillTitleIn(m_car->Title(), m_cboTitleType->currentData().toLongLong(),
                             QDate::currentDate());

    m_car->verifyClass(true, errors, true);
    if (!errors.isEmpty()) {
        MessageBox::error(errors.Display());
        return;
    }
    if (m_car->DealerSource().companyid == -1)
        m_car->DealerSource().companyid = 0;

    modMainForm::beginBusy(this);
    const std::optional<double> rate = AddCarEntry::surchargeRate(m_cboSurcharge->currentText());
    if (!rate) {
        MessageBox::inform(QStringLiteral("The Surcharge rate is incorrect."));
        modMainForm::endBusy(this);
        return;
    }
    m_car->SurchargeRate = *rate;
    if (m_client.addCar(*m_car, m_numUser, errors)) {
        MessageBox::show(
            qevModMessages::addedMessage(LanguageSwitch::isSpanish() ? QStringLiteral("vehículo")
                                                                     : QStringLiteral("Car")),
            LanguageSwitch::isSpanish() ? QStringLiteral("¡Exito!") : QStringLiteral("Success!"));
        makeDefault(m_cmdExit);
        m_cmdExit->setText(QStringLiteral("Exit"));
        // The car is stored either way; a companion that cannot start is no
        // reason to trouble the clerk.
        QString reason;
        m_companion.start(m_car->stocknum(), reason);
        clearForm();
    } else {
        MessageBox::error(QStringLiteral("An Error Has Occured: ") + errors.Display());
    }
    modMainForm::endBusy(this);
}

void qevFrmAddVehicleToInventory::makeDefault(QPushButton* button)
{
    for (QPushButton* other : {m_cmdOK, m_cmdExit})
        other->setDefault(other == button);
}

void qevFrmAddVehicleToInventory::clearForm()
{
    m_car = std::make_unique<qevClsCar>();
    for (QComboBox* combo :
         {m_cboMake, m_cboModel, m_cboBody, m_cboTitleType, m_cboSalesLocation, m_cboBuyer}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    m_lstFeatures->Reset();
    m_lstColor->Reset();
    for (fuvCtlCheckList* list : {m_lstFeatures, m_lstColor}) {
        for (int i = 0; i < list->ListCount(); ++i)
            list->setSelected(i, false);
    }
    m_txtStockID->clear();
    m_txtAuctionName->setText(qevFrmAddVehicleToInventoryTexts::noCompany());
    m_txtDealerName->setText(qevFrmAddVehicleToInventoryTexts::noCompany());
    m_txtTitleRemarks->clear();
    m_mskPlates->clear();
    m_mskVin->clear();
    vinChanged();
    m_numBuyAmount->setValue(0);
    m_numMileage->setValue(0);
    m_numVehicleYear->setValue(0);
    for (QDateEdit* picker : {m_dtpBuyDate, m_dtpInspectionExpiration, m_dtpPlateExpiration})
        picker->setDate(EmptyDates::noDate());
}

void qevFrmAddVehicleToInventory::keyPressEvent(QKeyEvent* event)
{
    // The window holds a whole car being typed in; a stray Escape must not
    // throw it away. It closes through Cancel (or Exit) only.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void qevFrmAddVehicleToInventory::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    leaveRoomForTheOpenLists();
}

void qevFrmAddVehicleToInventory::reject()
{
    if (!modMainForm::isBusy(this))
        QDialog::reject();
}
