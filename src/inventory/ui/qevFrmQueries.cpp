#include "inventory/ui/qevFrmQueries.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/ui/modMainForm.h"
#include "inventory/DealSearchPort.h"
#include "inventory/RecordPickerCodes.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/ui/WidgetNames.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "parties/ui/yoxFrmCustSearch.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "reports/ui/QXVfrmGeneralQuery.h"
#include "reports/ui/QXVfrmStatusQuery.h"
#include "reports/ui/QXVfrmTitleQuery.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace qevFrmQueriesParts {

struct Button {
    const char* name;
    const char* caption;
};
const Button buttons[] = {{"cmdNoTitle", "View Vehicles With No Title"},
                          {"cmdUpForRepo", "View Vehicles Up For Repo"},
                          {"cmdCustomerSearch", "Customer Search"},
                          {"cmdGeneralQuery", "General Query"},
                          {"cmdTitleQuery", "Title Query"},
                          {"cmdStatusQuery", "Status Query"},
                          {"cmdBuySellList", "Buy and Sell List"},
                          {"cmdRecieptQuery", "Receipt Query"},
                          {"cmdViewNonTransfered", "View Untransfered Vehicles"},
                          {"cmdRepoLessThan10", "View Accounts Less Than 10 Days After Repo"},
                          {"cmdViewCarsInInventory", "View Vehicles In Inventory"},
                          {"cmdViewTradeIns", "View TradeIns"}};

bool isCannedSearch(const QString& button)
{
    return button != QStringLiteral("cmdCustomerSearch") &&
           button != QStringLiteral("cmdGeneralQuery") &&
           button != QStringLiteral("cmdTitleQuery") &&
           button != QStringLiteral("cmdStatusQuery") &&
           button != QStringLiteral("cmdRecieptQuery");
}

// The server choice: every canned search goes to the server, and the user
// cannot switch it.
void serverChoice(qevFrmQueriesFindVehicle& window)
{
    window.chooseServer();
    window.fmeConnect()->setVisible(false);
}

} // namespace qevFrmQueriesParts

MainFormFeatures::Opener qevFrmQueries::opener()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        const std::unique_ptr<DealSearchPort> search = DealSearchPort::overFacade(form.client());
        RecordPickerServices services(form.client());
        qevFrmQueries window(*search, services, &form);
        window.hidePrices = form.hidePrices();
        window.recieptQuery = [&form](QWidget* parent) {
            PaymentDeskWindows::openRecieptSearch(parent, form.client(), form.numUserID());
        };
        const auto client = &form.client();
        const qint32 user = qint32(form.numUserID());
        window.generalQuery = [client, user](QWidget* parent) {
            QXVfrmGeneralQuery query(*client, user, parent);
            query.exec();
        };
        window.titleQuery = [client, user](QWidget* parent) {
            QXVfrmTitleQuery query(*client, user, parent);
            query.exec();
        };
        window.statusQuery = [client, user](QWidget* parent) {
            QXVfrmStatusQuery query(*client, user, parent);
            query.exec();
        };
        window.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

qevFrmQueries::qevFrmQueries(DealSearchPort& search, RecordPickerServices& services,
                             QWidget* parent)
    : QDialog(parent), m_search(search), m_services(services)
{
    setObjectName(QStringLiteral("qevFrmQueries"));
    setWindowTitle(QStringLiteral("Queries"));
    auto* grid = new QGridLayout(this);
    int index = 0;
    for (const auto& button : qevFrmQueriesParts::buttons) {
        auto* push = named(new QPushButton(QString::fromLatin1(button.caption), this), button.name);
        push->setMinimumWidth(300);
        grid->addWidget(push, index / 2, index % 2);
        ++index;
        const QString name = push->objectName();
        if (qevFrmQueriesParts::isCannedSearch(name)) {
            connect(push, &QPushButton::clicked, this, [this, name] { cannedSearch(name); });
        } else if (name == QStringLiteral("cmdCustomerSearch")) {
            connect(push, &QPushButton::clicked, this, [this] {
                yoxFrmCustSearch customers(this);
                customers.exec();
            });
        } else if (name == QStringLiteral("cmdRecieptQuery")) {
            connect(push, &QPushButton::clicked, this, [this] { openQuery(recieptQuery, true); });
        } else if (name == QStringLiteral("cmdGeneralQuery")) {
            connect(push, &QPushButton::clicked, this, [this] { openQuery(generalQuery, false); });
        } else if (name == QStringLiteral("cmdTitleQuery")) {
            connect(push, &QPushButton::clicked, this, [this] { openQuery(titleQuery, true); });
        } else if (name == QStringLiteral("cmdStatusQuery")) {
            connect(push, &QPushButton::clicked, this, [this] { openQuery(statusQuery, true); });
        }
    }
    if (LanguageSwitch::isSpanish())
        SetSpanish();
}

qevFrmQueries::~qevFrmQueries() = default;

void qevFrmQueries::SetSpanish()
{
    setWindowTitle(QStringLiteral("Información"));
    const std::pair<const char*, const char16_t*> captions[] = {
        {"cmdViewCarsInInventory", u"Ver Vehiculos en Inventario"},
        {"cmdRepoLessThan10", u"Ver Cuentas con Menos de 10 Dias Despues de Reposicion"},
        {"cmdViewNonTransfered", u"Ver Vehiculos no Tranferidos"},
        {"cmdGeneralQuery", u"Información General"},
        {"cmdTitleQuery", u"Información de Titulo"},
        {"cmdStatusQuery", u"Información de Estado"},
        {"cmdRecieptQuery", u"Información de Recibo"},
        {"cmdBuySellList", u"Lista de Compra y Venta"},
        {"cmdCustomerSearch", u"Busqueda de Cliente"}};
    for (const auto& [name, text] : captions)
        findChild<QPushButton*>(QString::fromLatin1(name))->setText(QString::fromUtf16(text));
}

void qevFrmQueries::cannedSearch(const QString& button)
{
    if (disabled)
        return;
    disabled = true;
    modMainForm::beginBusy(this);
    {
        qevFrmQueriesFindVehicle window(m_search, m_services, this);
        window.hidePrices = hidePrices;
        window.setAction(RecordPickerCodes::showOnly);
        applyPreset(button, window);
        window.exec();
    }
    disabled = false;
    modMainForm::endBusy(this);
}

void qevFrmQueries::openQuery(const std::function<void(QWidget*)>& open, bool keepBusy)
{
    if (!open)
        return;
    // The general query neither looks at nor sets the busy state.
    if (!keepBusy) {
        open(this);
        return;
    }
    if (disabled)
        return;
    disabled = true;
    modMainForm::beginBusy(this);
    open(this);
    disabled = false;
    modMainForm::endBusy(this);
}

void qevFrmQueries::applyPreset(const QString& button, qevFrmQueriesFindVehicle& window)
{
    using qevFrmQueriesParts::serverChoice;
    VehicleSearch::Options& o = window.options;
    if (button == QStringLiteral("cmdNoTitle")) {
        o.optNoTitle = true;
        serverChoice(window);
        o.optIngnore0 = true;
        o.chkSource = o.chkPurchasePrice = true;
        o.chkStatus = false;
        o.chkBuyDate = true;
        o.chkBuyer = false;
        o.chkMnu = true;
    } else if (button == QStringLiteral("cmdUpForRepo")) {
        o.optShowNoteDealsOnly = true;
        window.allowSoldVehiclesOnly();
        o.optupForRepo = true;
        serverChoice(window);
        o.optIngnore0 = true;
        o.chkBuyer = o.chkCarInfo = o.chkStatus = o.chkMnu = true;
    } else if (button == QStringLiteral("cmdRepoLessThan10")) {
        o.optShowNoteDealsOnly = true;
        window.allowSoldVehiclesOnly();
        o.optLess10Repo = true;
        serverChoice(window);
        o.optShowCurrent = false;
        o.optIngnore0 = true;
        o.chkBuyer = o.chkCarInfo = o.chkStatus = o.chkMnu = true;
    } else if (button == QStringLiteral("cmdBuySellList")) {
        serverChoice(window);
        o.optIngnore0 = true;
        o.optShowCurrent = false;
        o.chkCarInfo = o.chkSource = o.chkTitle = o.chkPurchasePrice = o.chkEnableSource =
            o.chkBuyDate = o.chkMnu = true;
    } else if (button == QStringLiteral("cmdViewCarsInInventory")) {
        window.allowUnSoldVehiclesOnly(false);
        serverChoice(window);
        o.optIngnore0 = true;
        o.chkBuyer = false;
        o.chkCarInfo = true;
        o.chkStatus = false;
        o.chkSource = o.chkTitle = o.chkPurchasePrice = o.chkEnableSource = o.chkBuyDate =
            o.chkMnu = o.chkShowSellPrice = true;
    } else if (button == QStringLiteral("cmdViewNonTransfered")) {
        o.optIngnore0 = true;
        serverChoice(window);
        window.allowSoldVehiclesOnly();
        o.optUntransfered = true;
        o.chkDateSold = o.chkDealType = o.chkMnu = true;
        o.chkStatus = false;
    } else if (button == QStringLiteral("cmdViewTradeIns")) {
        o.optIngnore0 = true;
        serverChoice(window);
        o.optTradeIn = true;
        o.chkBuyer = false;
        o.chkBuyDate = o.chkPurchasePrice = o.chkSource = o.chkMnu = true;
        o.chkStatus = false;
    }
}

void qevFrmQueries::closeEvent(QCloseEvent* event)
{
    if (disabled)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
