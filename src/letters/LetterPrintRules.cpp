#include "letters/LetterPrintRules.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"

#include <cmath>
#include <limits>

bool LetterPrintRules::takesBodyText(const QString& letterFile)
{
    return letterFile.endsWith(QStringLiteral("blank.ltr"));
}

int LetterPrintRules::suggestedCopies(const QString& letterFile)
{
    return letterFile.endsWith(QStringLiteral("10dayrepo.ltr")) ? 2 : 1;
}

std::optional<int> LetterPrintRules::copiesFromAnswer(const QString& answer)
{
    bool ok = false;
    const double value = answer.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double copies = fuvModMath::roundTo(value, 0);
    if (copies < 0 || copies > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(copies);
}

QString LetterPrintRules::commentText(const QString& letterFile, const QDate& day)
{
    QString name = letterFile.left(letterFile.size() - 4);
    const qsizetype slash =
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(slash + 1);
    return name + QStringLiteral(" sent on ") + ValueText::fromDate(day);
}
