#include "contract/fuvClsDeferredItemNames.h"

#include "db/fuvModVersion.h"

QStringList fuvClsDeferredItemNames::english()
{
    return {QStringLiteral(" Sales Tax On Cash Downpayment"),
            QStringLiteral(" Sales Tax After Cash Downpayment"),
            QStringLiteral(" Dealer's Inventory Tax"),
            QStringLiteral(" State Inspection"),
            QStringLiteral(" Documentary Fee"),
            QStringLiteral(" Deputy Service Fee"),
            QStringLiteral(" Title Fee"),
            QStringLiteral(" License Fee"),
            QStringLiteral(" Vehicle Insurance"),
            QStringLiteral(" Credit Insurance"),
            QStringLiteral(" Involuntary Unemployment Insurance"),
            QStringLiteral(" GAP Insurance"),
            QStringLiteral(" Theft Protection Plan"),
            QStringLiteral(" Service/Warrantee Contract")};
}

QStringList fuvClsDeferredItemNames::spanish()
{
    return {QStringLiteral("Impuesto de venta en enganche"),
            QStringLiteral("Enganche despues de tempuesto de venta"),
            QStringLiteral("Impuesto de Inventario"),
            QStringLiteral("Inspeccion Estatal"),
            QStringLiteral("Cuota por Documentacion"),
            QStringLiteral("Cuota por Servicio de Juridiccion"),
            QStringLiteral("Cuota por titulo"),
            QStringLiteral("Cuota por Licencia"),
            QStringLiteral("Seguro del Vehiculo"),
            QStringLiteral("Credito por Seguro"),
            QStringLiteral("Seguro por Desempleo Involuntario"),
            QStringLiteral("Seguro GAP"),
            QStringLiteral("Plan de Protección Contra Robo"),
            QStringLiteral("Contrato/Garantia de Sevicio")};
}

QStringList fuvClsDeferredItemNames::shown()
{
    return fuvModVersion::isSpanish() ? spanish() : english();
}
