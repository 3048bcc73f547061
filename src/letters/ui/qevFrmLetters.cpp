#include "letters/ui/qevFrmLetters.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvModControls.h"
#include "deal/jzpClsAttorney.h"
#include "deal/qevClsDeal.h"
#include "inventory/DealSearchPort.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "letters/ui/BrokenCaptionButton.h"
#include "letters/ui/QXVfrmBadCheckInfo.h"
#include "letters/ui/QXVfrmLetterEditor.h"
#include "letters/ui/QXVfrmLetterPrint.h"
#include "platform/DataFolder.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

namespace qevFrmLettersParts {

// The results window hands the chosen deal on under this action.
constexpr qint32 resultsAction = 18;
constexpr qint32 findAction = 21;

QString noVehicle()
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("Ningún vehículo elegido")
                                       : QStringLiteral("No vehicle chosen");
}

void findThroughPicker(qevFrmLetters& menu, qevClsVoreClient& client, qint32 user)
{
    const auto search = DealSearchPort::overFacade(client);
    RecordPickerServices services(client);
    qevFrmQueriesFindVehicle find(*search, services, &menu);
    find.setAction(findAction);
    find.numUser = user;
    find.exec();
}

} // namespace qevFrmLettersParts

using namespace qevFrmLettersParts;

const QList<qevFrmLetters::Action>& qevFrmLetters::actions()
{
    static const QList<Action> all{
        {"cmdHLateness", QStringLiteral("Notice of Handling of Late Payment"),
         QStringLiteral("Auiso de Tramite de Pago Atrazado"), QStringLiteral("Latepayment.ltr"),
         Extra::Late},
        {"cmdBadCheck", QStringLiteral("Bad Check"), QStringLiteral("Cheque sin Fondos"),
         QStringLiteral("badcheck.ltr"), Extra::BadCheck},
        {"cmdBlank", QStringLiteral("Blank Letterhead"),
         QStringLiteral("Carta Membretada en Blanco"), QStringLiteral("blank.ltr")},
        {"cmdFullCoverage", QStringLiteral("Need Full Coverage"),
         QStringLiteral("Necesita Cobertura Total"), QStringLiteral("fullcoverageInsurance.ltr"),
         Extra::None, -400},
        {"cmdTerminatedInsurance", QStringLiteral("Terminated Insurance"),
         QStringLiteral("Termino de Seguro"), QStringLiteral("terminatedInsurance.ltr"),
         Extra::None, -400},
        {"cmdStatementofFactsAssignment", QStringLiteral("Statement of Facts Assignment"),
         QStringLiteral("Declaracion de Hechos - Asignacion"),
         QStringLiteral("statementoffactsassignment.ltr")},
        {"cmdImpoundRelease", QStringLiteral("Impound Release Authorization"),
         QStringLiteral("Autorizacion para Liberacion de Confiscacion"),
         QStringLiteral("impoundreleaseauthorization.ltr")},
        {"cmdStatementofFactsConfirming", QStringLiteral("Statement of Facts Conforming"),
         QStringLiteral("Declaracion de Hechos - Conformidad"),
         QStringLiteral("statementoffactsconfirming.ltr")},
        {"cmdStatementofFactsTitleError", QStringLiteral("Statement of Facts Title Error"),
         QStringLiteral("Declaracion de Hechos - Error en Titulo"),
         QStringLiteral("statementoffactstitleerror.ltr")},
        {"cmdUnauthorizedUse", QStringLiteral("Unauthorized Use"),
         QStringLiteral("Uso No Authorizado"),
         QStringLiteral("unauthorizeduseofamotorvehicle.ltr")},
        {"cmdHinderance", QStringLiteral("Hindrance"), QStringLiteral("Impedumento"),
         QStringLiteral("hinderanceofasecuredcreditor.ltr")},
        {"cmdFinalLateLetter", QStringLiteral("Final Late Letter"),
         QStringLiteral("Ultima Carta por Retraso"), QStringLiteral("finalnoticelateletter.ltr"),
         Extra::Late},
        {"cmdLateLetter", QStringLiteral("Late Letter"), QStringLiteral("Carta por Retraso"),
         QStringLiteral("LateLetter.ltr"), Extra::Late, 1008},
        {"cmdOutOfTexasTitleRelease", QStringLiteral("Out of Texas Tax              Exemption"),
         QStringLiteral("Exclusion de Impuestos Fuera de Texas"),
         QStringLiteral("outoftexastitlerelease.ltr")},
        {"cmdPrintCustomLEtter", QStringLiteral("Print Custom Letter"),
         QStringLiteral("Imprimir Carta Establecida"), QString(), Extra::Custom},
        {"cmdCreateLetter", QStringLiteral("Create Custom Letter"), QStringLiteral("Crear Carta"),
         QString(), Extra::Create},
        {"cmdPowerofAttorney", QStringLiteral("Power of Attorney               (Individual)"),
         QStringLiteral("Poder Legal (Individual)"), QString(), Extra::Attorney},
    };
    return all;
}

MainFormFeatures::Opener qevFrmLetters::opener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        try {
            qevFrmLetters menu(form.client(), form.numUserID(), &form);
            menu.start();
            menu.exec();
        } catch (const DbException& failure) {
            MessageBox::error(failure.description());
        }
        return MainFormFeatures::After::ClearBusy;
    };
}

qevFrmLetters::qevFrmLetters(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), deal(std::make_shared<qevClsDeal>()), m_client(client), m_user(user),
      m_vehicle(new QLineEdit(this)), m_vehicleLabel(new QLabel(QStringLiteral("Vehicle"), this))
{
    findVehicle = [this](qevFrmLetters& menu) {
        findThroughPicker(menu, m_client, m_user);
    };
    chooseLetterFile = [](QWidget* owner) {
        return QFileDialog::getOpenFileName(owner, QStringLiteral("Open"),
                                            DataFolder::current().lettersFolder(),
                                            QStringLiteral("Letter (*.ltr)"));
    };
    openEditor = [](QWidget* owner) {
        QXVfrmLetterEditor editor(owner);
        editor.exec();
    };
    RecordPickerTargets& targets = RecordPickerTargets::program();
    m_before = targets.deals.value(resultsAction);
    targets.deals.insert(resultsAction, this);
    build();
    if (LanguageSwitch::isSpanish())
        SetSpanish();
}

qevFrmLetters::~qevFrmLetters()
{
    RecordPickerTargets& targets = RecordPickerTargets::program();
    if (m_before)
        targets.deals.insert(resultsAction, m_before);
    else
        targets.deals.remove(resultsAction);
}

void qevFrmLetters::build()
{
    setObjectName(QStringLiteral("qevFrmLetters"));
    setWindowTitle(QStringLiteral("Letters"));
    auto* grid = new QGridLayout(this);
    auto* bar = new QMenuBar(this);
    m_find = bar->addAction(QStringLiteral("&Find Vehicle"));
    m_find->setObjectName(QStringLiteral("mnuFind"));
    connect(m_find, &QAction::triggered, this, &qevFrmLetters::chooseVehicle);
    grid->setMenuBar(bar);
    m_vehicleLabel->setObjectName(QStringLiteral("lblVehicle"));
    m_vehicle->setObjectName(QStringLiteral("txtVehicle"));
    m_vehicle->setReadOnly(true);
    grid->addWidget(m_vehicleLabel, 0, 0);
    grid->addWidget(m_vehicle, 0, 1);
    int index = 0;
    for (const Action& action : actions()) {
        auto* button = new BrokenCaptionButton(action.caption, this);
        button->setObjectName(QString::fromLatin1(action.name));
        button->setAutoDefault(false);
        button->setMinimumWidth(fuvModControls::twipsToPixelsX(3600));
        connect(button, &QPushButton::clicked, this, [this, &action] { run(action); });
        grid->addWidget(button, 1 + index / 2, index % 2);
        m_buttons.append(button);
        ++index;
    }
    // Handed to the late-payment query, which does not move it.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgProgress"));
    m_progress->setTextVisible(false);
    grid->addWidget(m_progress, 2 + (index - 1) / 2, 0, 1, 2);
    showVehicle();
}

void qevFrmLetters::SetSpanish()
{
    setWindowTitle(QStringLiteral("Cartas"));
    m_vehicleLabel->setText(QStringLiteral("Vehículo "));
    m_find->setText(QStringLiteral("Buscar Vehículo "));
    const int height = fuvModControls::twipsToPixelsY(600);
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        m_buttons.at(i)->setText(actions().at(i).spanish);
        m_buttons.at(i)->setMinimumHeight(height);
    }
    m_vehicleLabel->setMinimumHeight(height);
    showVehicle();
}

QPushButton* qevFrmLetters::button(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

void qevFrmLetters::start()
{
    const bool spanish = LanguageSwitch::isSpanish();
    const auto answer = MessageBox::show(
        spanish ? QStringLiteral("¿Desa Seleccionar un Vehiculo?")
                : QStringLiteral("Would you like to choose a vehicle?"),
        spanish ? QStringLiteral("Respuesta Requerida") : QStringLiteral("A Response Is Required."),
        MessageBox::Buttons::YesNo);
    if (answer == MessageBox::Answer::Yes)
        chooseVehicle();
    else
        showVehicle();
}

void qevFrmLetters::chooseVehicle()
{
    // An earlier choice is dropped even when this one is cancelled.
    deal = std::make_shared<qevClsDeal>();
    if (findVehicle)
        findVehicle(*this);
    showVehicle();
}

void qevFrmLetters::receiveDeal(qint32, std::shared_ptr<qevClsDeal> chosen)
{
    if (chosen)
        deal = std::move(chosen);
}

qint32 qevFrmLetters::stockNumber() const
{
    return deal ? deal->stocknum() : -1;
}

void qevFrmLetters::showVehicle()
{
    m_vehicle->setText(stockNumber() == -1 ? noVehicle() : deal->car().carInfo());
}

void qevFrmLetters::run(const Action& action)
{
    switch (action.extra) {
    case Extra::Custom: {
        const QString file = chooseLetterFile ? chooseLetterFile(this) : QString();
        if (!file.isEmpty())
            printTemplate(action, file);
        return;
    }
    case Extra::Create:
        if (openEditor)
            openEditor(this);
        return;
    case Extra::Attorney: {
        jzpClsAttorney attorney([this] { return deal.get(); });
        attorney.printPreview(std::nullopt, std::nullopt, nullptr);
        return;
    }
    default:
        // The letter keeps the template's own name; the file is matched
        // without regard to case when it is opened.
        printTemplate(action, QDir(DataFolder::current().lettersFolder()).filePath(action.letter));
    }
}

void qevFrmLetters::printTemplate(const Action& action, const QString& letterFile)
{
    QXVfrmLetterPrint window(m_client, m_user, this);
    if (action.extra == Extra::Late && !lateFigures(window))
        return;
    window.letterFile = letterFile;
    window.StockNumber = stockNumber();
    window.Ydisplacement = action.shift;
    if (action.extra == Extra::BadCheck) {
        QXVfrmBadCheckInfo check(window, this);
        check.exec();
    }
    if (beforeShow)
        beforeShow(window);
    window.showLetter();
}

bool qevFrmLetters::lateFigures(QXVfrmLetterPrint& window)
{
    if (stockNumber() == -1) {
        MessageBox::show(LanguageSwitch::isSpanish()
                             ? QStringLiteral("Se imprimir una forma en blanco. Por favor elija "
                                              "un vehiculo.")
                             : QStringLiteral("A Blank Form Will Be Printed, Please Choose A "
                                              "Vehicle."),
                         QString());
        return true;
    }
    qevClsErrorMsgs errors;
    double behind = 0;
    double nextAmount = 0;
    QDate lastDue;
    QDate nextDue;
    if (!m_client.getLateInfo(stockNumber(), QDate::currentDate(), behind, lastDue, nextDue,
                              nextAmount, errors, true)) {
        MessageBox::error(errors.Display());
        return false;
    }
    window.DueAmount = behind;
    window.dueDate = lastDue;
    window.NextDueAmount = nextAmount;
    window.NextDueDate = nextDue;
    return true;
}
