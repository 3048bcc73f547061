#include "app/ContractBackPrompt.h"

#include "common/LanguageSwitch.h"

#include <QLocale>
#include <cmath>
#include <limits>

std::optional<int> ContractBackPrompt::copiesFromAnswer(const QString& answer)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(answer.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double whole = std::floor(number);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

QString ContractBackPrompt::question()
{
    const QString count = QString::number(mostCopies) + QLatin1Char('.');
    if (LanguageSwitch::isSpanish())
        return QStringLiteral("¿Cuantas copias le gustaria imprimir?   \r\nPor favor entre un "
                              "numero del 1 al ") +
               count;
    return QStringLiteral("How many copies would you like to print?   \r\nPlease enter a number "
                          "from 1 to ") +
           count;
}

QString ContractBackPrompt::questionTitle()
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("Preimpresion del Reverso del Contrato")
                                       : QStringLiteral("Pre-print Contract Backs");
}

QString ContractBackPrompt::insertPaper(int copies)
{
    const QString number = QString::number(copies);
    if (LanguageSwitch::isSpanish())
        return QStringLiteral("Inserte ") + number +
               (copies == 1 ? QStringLiteral(" hoja") : QStringLiteral(" hojas")) +
               QStringLiteral(" de papel en blanco para contrato   \r\ny oprima OK para comenzar "
                              "la impresion del reverso del contrato.   ");
    return QStringLiteral("Insert ") + number +
           (copies == 1 ? QStringLiteral(" sheet") : QStringLiteral(" sheets")) +
           QStringLiteral(" of blank contract paper   \r\nand click OK to begin printing contract "
                          "backs.   ");
}

QString ContractBackPrompt::insertPaperTitle()
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("Inserte papel en blanco para Contrato")
                                       : QStringLiteral("Insert Blank Contract Paper");
}
