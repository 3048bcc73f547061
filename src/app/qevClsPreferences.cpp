#include "app/qevClsPreferences.h"

#include "common/RaisedError.h"
#include "common/fuvModHuffman.h"

#include <array>
#include <optional>

namespace qevClsPreferencesText {

const QString header = QStringLiteral("Program Preferences File v.1");
const QString lineEnd = QStringLiteral("\r\n");

void appendLine(QString& text, const QString& line)
{
    text += line + lineEnd;
}

// The text up to the first CR LF, which is taken off the text with it.
std::optional<QString> takeLine(QString& text)
{
    const qsizetype end = text.indexOf(lineEnd);
    if (end < 0)
        return std::nullopt;
    const QString line = text.left(end);
    text.remove(0, end + lineEnd.size());
    return line;
}

// What follows the first "="; only a line's position says what it sets.
std::optional<qint32> valueOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    bool ok = false;
    const qint32 value = line.mid(equals + 1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace qevClsPreferencesText

QString qevClsPreferences::toText() const
{
    QString text;
    qevClsPreferencesText::appendLine(text, qevClsPreferencesText::header);
    qevClsPreferencesText::appendLine(text, QStringLiteral("LastCheckAccount=%1").arg(m_lastCheck));
    qevClsPreferencesText::appendLine(text,
                                      QStringLiteral("LastCreditAccount=%1").arg(m_lastCredit));
    qevClsPreferencesText::appendLine(text,
                                      QStringLiteral("LastDepositAccount=%1").arg(m_lastDeposit));
    qevClsPreferencesText::appendLine(text,
                                      QStringLiteral("LastCashSurplus=%1").arg(m_lastCashSurplus));
    qevClsPreferencesText::appendLine(
        text, QStringLiteral("LastCreditSurplus=%1").arg(m_lastCreditSurplus));
    return text;
}

bool qevClsPreferences::fromText(QString text)
{
    const auto first = qevClsPreferencesText::takeLine(text);
    if (!first || *first != qevClsPreferencesText::header)
        return false;
    const std::array<qint32*, 5> fields{&m_lastCheck, &m_lastCredit, &m_lastDeposit,
                                        &m_lastCashSurplus, &m_lastCreditSurplus};
    for (qint32* field : fields) {
        const auto line = qevClsPreferencesText::takeLine(text);
        if (!line)
            return false;
        const auto value = qevClsPreferencesText::valueOf(*line);
        if (!value)
            return false;
        *field = *value;
    }
    return true;
}

void qevClsPreferences::SaveReg(fuvModRegistry::RootKey root, const QString& key,
                                const QString& name, bool packed) const
{
    const QString text = toText();
    if (packed)
        fuvModRegistry::writeValue(root, key, fuvModHuffman::encode(name),
                                   fuvModHuffman::encode(text));
    else
        fuvModRegistry::writeValue(root, key, name, text);
}

bool qevClsPreferences::LoadReg(fuvModRegistry::RootKey root, const QString& key,
                                const QString& name, bool packed)
{
    try {
        const QString text = packed ? fuvModHuffman::decode(fuvModRegistry::readValue(
                                          root, key, fuvModHuffman::encode(name)))
                                    : fuvModRegistry::readValue(root, key, name);
        return fromText(text);
    } catch (const RaisedError&) {
        // A first run on this machine or a damaged value: the ids stay as
        // they are, which is what every reader expects.
        return false;
    }
}
