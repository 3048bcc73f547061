#include "inventory/ui/qevFrmFindCar.h"

#include "common/LanguageSwitch.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsCarList.h"
#include "inventory/qevClsColor.h"
#include "inventory/ui/PickListCompletion.h"
#include "inventory/ui/WidgetNames.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/HeadingRowGridSink.h"
#include "service/qevClsVoreClient.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

qevFrmFindCar::qevFrmFindCar(qevClsVoreClient& client, QWidget* parent)
    : QDialog(parent), m_client(client)
{
    setObjectName(QStringLiteral("qevFrmFindCar"));
    setWindowTitle(QStringLiteral("Find Vehicle"));

    auto* attributes =
        named(new QGroupBox(QStringLiteral("General Attributes"), this), "fraGeneralAttributes");
    auto* grid = new QGridLayout(attributes);
    m_mskVin = named(new QLineEdit(attributes), "mskVin");
    // Seventeen places of letters and digits in capitals, shown as "_".
    fuvModControls::makeMaskedBox(m_mskVin, QStringLiteral(">") + QString(17, QLatin1Char('a')));
    m_numYear = named(new fuvCtlNumberBox(attributes), "numYear");
    m_numYear->setMax(2099);
    m_numYear->setDataFormat(QStringLiteral("0"));
    m_numYear->setMinimumHeight(m_mskVin->sizeHint().height());
    m_cboMake = named(new QComboBox(attributes), "cboMake");
    m_cboModel = named(new QComboBox(attributes), "cboModel");
    m_cboBody = named(new QComboBox(attributes), "cboBody");
    m_cboColor = named(new QComboBox(attributes), "cboColor");
    for (QComboBox* combo : {m_cboMake, m_cboModel, m_cboBody, m_cboColor}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The typed text stays as typed until the box is left.
        combo->setCompleter(nullptr);
        combo->installEventFilter(this);
    }
    // Only typing refills the models; a pick from the list leaves them.
    connect(m_cboMake, &QComboBox::editTextChanged, this, [this] {
        if (m_cboMake->hasFocus() && m_cboMake->lineEdit()->isModified())
            makeTyped();
    });
    m_txtStockID = named(new QLineEdit(attributes), "txtStockID");
    const std::pair<const char*, const char16_t*> captions[] = {
        {"lblVinNumber", u"VIN Number"},
        {"lblYearofVehicle", u"Year of Vehicle"},
        {"lblMake", u"Make"},
        {"lblModel", u"Model"},
        {"lblBody", u"Body"},
        {"lblColor", u"Color"},
        {"lblStock", u"Stock ID"}};
    QWidget* const boxes[] = {m_mskVin,  m_numYear,  m_cboMake,   m_cboModel,
                              m_cboBody, m_cboColor, m_txtStockID};
    for (int row = 0; row < 7; ++row) {
        grid->addWidget(named(new QLabel(QString::fromUtf16(captions[row].second), attributes),
                              captions[row].first),
                        row, 0);
        grid->addWidget(boxes[row], row, 1);
    }
    m_chkOnlyINV = named(
        new QCheckBox(QStringLiteral("Only show vehicles in inventory"), attributes), "chkOnlyINV");
    grid->addWidget(m_chkOnlyINV, 7, 0, 1, 2);

    auto* options = named(new QGroupBox(QStringLiteral("Search Option"), this), "Frame1");
    auto* optionRow = new QHBoxLayout(options);
    m_optLocal = named(new QRadioButton(QStringLiteral("Local"), options), "optLocal");
    m_optServer = named(new QRadioButton(QStringLiteral("Server"), options), "optServer");
    m_optLocal->setChecked(true);
    optionRow->addWidget(m_optLocal);
    optionRow->addWidget(m_optServer);

    m_cmdSearch = named(new QPushButton(QStringLiteral("Search"), this), "cmdSearch");
    m_cmdReset = named(new QPushButton(QStringLiteral("Reset"), this), "cmdReset");
    m_cmdGoTo = named(new QPushButton(QStringLiteral("GoTo"), this), "cmdGoTo");
    m_cmdExit = named(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");
    m_cmdSearch->setDefault(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_cmdSearch, m_cmdReset, m_cmdGoTo, m_cmdExit})
        buttons->addWidget(button);
    buttons->addWidget(options);
    buttons->addStretch();

    m_grdCars = named(new QTableWidget(this), "grdCars");
    m_grdCars->verticalHeader()->hide();
    m_grdCars->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdCars->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdCars->setMinimumSize(560, 160);

    auto* top = new QHBoxLayout;
    top->addWidget(attributes, 1);
    top->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(m_grdCars);
    m_prgProgress = named(new QProgressBar(this), "prgProgress");
    m_prgProgress->setValue(0);
    outer->addWidget(m_prgProgress);

    connect(m_cmdSearch, &QPushButton::clicked, this, &qevFrmFindCar::search);
    connect(m_cmdReset, &QPushButton::clicked, this, &qevFrmFindCar::reset);
    connect(m_cmdGoTo, &QPushButton::clicked, this, &qevFrmFindCar::choose);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grdCars, &QTableWidget::cellDoubleClicked, this, &qevFrmFindCar::choose);
    load();
}

qevFrmFindCar::~qevFrmFindCar() = default;

void qevFrmFindCar::load()
{
    m_car = QSharedPointer<qevClsCar>::create();
    m_carList = std::make_unique<qevClsCarList>();
    showList();
    try {
        PickListCompletion::fillWithEmptyTop(m_cboMake, &qevClsCar::fillMakeCombo);
        PickListCompletion::fillWithEmptyTop(m_cboColor, &qevClsColor::fillColorCombo);
        PickListCompletion::fillWithEmptyTop(m_cboBody, &qevClsCar::fillBodyCombo);
        PickListCompletion::fillWithEmptyTop(m_cboModel, &qevClsCar::fillModelCombo);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    if (LanguageSwitch::isSpanish())
        SetSpanish();
}

void qevFrmFindCar::SetSpanish()
{
    setWindowTitle(QStringLiteral("Buscar Vehículo"));
    setLabelTexts(this, {{"lblVinNumber", u"VIN"},
                         {"lblYearofVehicle", u"Año de Vehículo"},
                         {"lblMake", u"Marca"},
                         {"lblModel", u"Modelo"},
                         {"lblBody", u"Carroceria"},
                         {"lblStock", u"No. de Almacenaje"}});
    findChild<QGroupBox*>(QStringLiteral("Frame1"))->setTitle(QStringLiteral("Opcion de Busqueda"));
    m_optServer->setText(QStringLiteral("Servidor"));
    m_chkOnlyINV->setText(QStringLiteral("Mostrar solo Vehículos en Inventario"));
    m_cmdSearch->setText(QStringLiteral("Buscar"));
    m_cmdReset->setText(QStringLiteral("Reiniciar"));
    m_cmdExit->setText(QStringLiteral("Salir"));
    m_cmdGoTo->setText(QStringLiteral("ir a"));
}

bool qevFrmFindCar::eventFilter(QObject* watched, QEvent* event)
{
    // The list's own drop-down taking the focus is not leaving the box.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        for (QComboBox* combo : {m_cboMake, m_cboModel, m_cboBody, m_cboColor}) {
            if (watched == combo && !combo->view()->isVisible())
                PickListCompletion::complete(combo, false, PickListCompletion::Start::Wildcards);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void qevFrmFindCar::makeTyped()
{
    const QString typed = m_cboMake->currentText();
    PickListCompletion::fillModelsOfMake(typed, m_cboModel);
    m_cboMake->setEditText(typed);
}

void qevFrmFindCar::showList()
{
    // The heading row is the grid's fixed row: it stays in view and is
    // never picked.
    HeadingRowGridSink grid(m_grdCars);
    m_carList->addToGrid(grid);
}

void qevFrmFindCar::search()
{
    m_carList = std::make_unique<qevClsCarList>();
    showList();
    // A pick list filters only with an entry of its list selected.
    const auto picked = [](const QComboBox* combo) {
        return combo->currentIndex() >= 0 &&
                       combo->itemText(combo->currentIndex()) == combo->currentText()
                   ? combo->currentText()
                   : QString();
    };
    const auto year = static_cast<qint16>(fuvModMath::roundTo(m_numYear->value(), 0));
    const QString vin = m_mskVin->text().remove(QLatin1Char('_'));
    if (m_optLocal->isChecked()) {
        m_carList->setMake(picked(m_cboMake));
        m_carList->setModel(picked(m_cboModel));
        m_carList->setBody(picked(m_cboBody));
        m_carList->setColor(picked(m_cboColor));
        if (year != 0)
            m_carList->setYear(year);
        m_carList->setStockId(m_txtStockID->text());
        m_carList->setInINV(m_chkOnlyINV->isChecked());
        m_carList->setVin(vin);
        try {
            m_carList->fillList();
        } catch (const DbException& failure) {
            MessageBox::error(failure.description());
            m_carList = std::make_unique<qevClsCarList>();
            return;
        }
    } else {
        qevClsErrorMsgs errors;
        m_carList =
            m_client.getCarList(vin, picked(m_cboMake), picked(m_cboModel), picked(m_cboBody),
                                year != 0 ? year : qint16(-1), picked(m_cboColor),
                                m_chkOnlyINV->isChecked(), m_txtStockID->text(), errors);
        if (!errors.isEmpty()) {
            MessageBox::inform(errors.Display());
            m_carList = std::make_unique<qevClsCarList>();
            return;
        }
        if (!m_carList) {
            m_carList = std::make_unique<qevClsCarList>();
            return;
        }
    }
    if (m_carList->Count() == 0)
        return;
    if (m_carList->Count() == 1) {
        m_car = m_carList->item(1);
        returnCar();
        return;
    }
    showList();
}

void qevFrmFindCar::choose()
{
    const int row = HeadingRowGridSink(m_grdCars).currentRow();
    if (row < 1 || row > m_carList->Count())
        return;
    m_car = m_carList->item(row);
    returnCar();
}

void qevFrmFindCar::returnCar()
{
    if (passTo == toVehicleValueReport && m_receiver)
        m_receiver(m_car);
    accept();
}

void qevFrmFindCar::reset()
{
    for (QComboBox* combo : {m_cboBody, m_cboColor, m_cboMake, m_cboModel}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    m_mskVin->clear();
    m_numYear->setValue(0);
    m_car = QSharedPointer<qevClsCar>::create();
    m_carList = std::make_unique<qevClsCarList>();
    showList();
}
