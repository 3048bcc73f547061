#include "reports/fuvModTitleQueryList.h"

#include "common/LanguageSwitch.h"

namespace fuvModTitleQueryList {

QList<fuvClsColumn> headingsIn(bool spanish)
{
    struct Heading {
        const char16_t* english;
        const char16_t* spanish;
        qint16 width;
    };
    const Heading headings[] = {{u"Title Type", u"Titulo Tipo", 1290},
                                {u"Title Action", u"Titulo Accion", 1075},
                                {u"Activity Date", u"Fecha de Actividad", 1110},
                                {u"Stock ID", u"No. de Almacenaje", 860},
                                {u"Year", u"Año", 630},
                                {u"Model", u"Modelo", 860},
                                {u"VIN", u"VIN", 1720},
                                {u"First Name", u"Nombre", 1290},
                                {u"Last Name", u"Apellido", 1290}};
    QList<fuvClsColumn> built;
    qint16 index = 0;
    for (const Heading& heading : headings)
        built.append({.Index = index++,
                      .Text = QString::fromUtf16(spanish ? heading.spanish : heading.english),
                      .Width = heading.width,
                      .Align = 0});
    return built;
}

const QList<fuvClsColumn>& getColumnHeadings()
{
    static const QList<fuvClsColumn> columns = headingsIn(LanguageSwitch::isSpanish());
    return columns;
}

} // namespace fuvModTitleQueryList
