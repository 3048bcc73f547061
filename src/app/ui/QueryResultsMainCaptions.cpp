#include "app/ui/QueryResultsMainCaptions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace QueryResultsMainCaptionsTable {

struct Caption {
    const char* control;
    const char16_t* spanish;
};

// The main window's Spanish captions of the query results, misspellings and
// the seller's words over the debt at purchase time included.
constexpr Caption captions[] = {
    {"fraAppearanceVehicleInfo", u"Aspecto"},
    {"lblYear", u"Año"},
    {"lblMake", u"Marca"},
    {"lblBody", u"Canoceria"},
    {"lblMileage", u"Millas"},
    {"lblColor", u"Color(es)"},
    {"lblFeatures", u"Caracteristicas"},
    {"fraIdentificationVehicleInfo", u"Identificacion"},
    {"lblExcelID", u"Num. de Almacenaje"},
    {"lblLicensePlateNumber", u"Placas"},
    {"lblLicensePlatesExpire", u"Expiracion de Placas"},
    {"lblInspectionExpires", u"Expiracion de Inspeccion"},
    {"lblLocation", u"Locacion"},
    {"fmeTitleInformation", u"Informacion del Título"},
    {"lblTitleType", u"Título Tipo"},
    {"lblTitleDate", u"Fecha del Título"},
    {"fraHistoryVehicleInfo", u"Historial"},
    {"lblPurchacePrice", u"Codigo"},
    {"lblAuctionSource", u"Comprado en Subasta"},
    {"lblPurchasedFrom", u"Comprado en Comeruo"},
    {"lblIndividualSource", u"Origen Particular"},
    {"lblOwnershipBegan", u"Comenzó de Propiedad"},
    {"lblDateSold", u"Vendido en"},
    {"lblSaleType", u"Tipo de Venta"},
    {"lblBoughtBy", u"Comprado por"},
    {"lblSalesperson", u"Vendido por"},
    {"lblPrice", u"Precio"},
    {"lblTradeInPayoff", u"Vendido por"},
    {"lblNumberOFResults", u"Numo de Resultados"},
    {"cmdPrintLIst", u"Imprimir Lista"},
};

const QString purchasePrice = QStringLiteral("lblPurchacePrice");

} // namespace QueryResultsMainCaptionsTable

QueryResultsMainCaptions::QueryResultsMainCaptions(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

QueryResultsMainCaptions::~QueryResultsMainCaptions()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

void QueryResultsMainCaptions::apply(QObject& results) const
{
    using namespace QueryResultsMainCaptionsTable;
    for (const Caption& caption : captions) {
        const QString name = QString::fromLatin1(caption.control);
        if (m_hidePrices && name == purchasePrice)
            continue;
        const QString text = QString::fromUtf16(caption.spanish);
        if (auto* label = results.findChild<QLabel*>(name))
            label->setText(text);
        else if (auto* box = results.findChild<QGroupBox*>(name))
            box->setTitle(text);
        else if (auto* button = results.findChild<QPushButton*>(name))
            button->setText(text);
    }
}

bool QueryResultsMainCaptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        watched->objectName() == u"qevFrmQueryResults")
        apply(*watched);
    return QObject::eventFilter(watched, event);
}
