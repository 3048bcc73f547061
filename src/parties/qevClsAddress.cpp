#include "parties/qevClsAddress.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "parties/PartyRules.h"
#include "platform/ComboSink.h"

#include <QDomElement>
#include <QStringList>

namespace {

bool isStateCode(const QString& state)
{
    return state.size() == 2 && state.at(0) >= QLatin1Char('A') &&
           state.at(0) <= QLatin1Char('Z') && state.at(1) >= QLatin1Char('A') &&
           state.at(1) <= QLatin1Char('Z');
}

} // namespace

bool qevClsAddress::verifyClass(qevClsErrorMsgs& errmsgs, bool required)
{
    bool valid = true;
    auto fail = [&](const QString& message) {
        errmsgs.Add(message);
        valid = false;
    };
    if (m_zip == QStringLiteral("_____"))
        m_zip.clear();
    if (m_city.isEmpty() && required)
        fail(qevModMessages::missingMessage(QStringLiteral("City"), QString()));
    if (m_city.size() > 31)
        fail(qevModMessages::tooLongMessage(QStringLiteral("City"), QStringLiteral("31")));
    if ((!m_zip.isEmpty() || required) &&
        !PartyRules::matchesPattern(m_zip, QStringLiteral("#####")))
        fail(qevModMessages::formatMessage(QStringLiteral("Zip Code"), QStringLiteral("#####")));
    if (m_street.isEmpty() && required)
        fail(qevModMessages::missingMessage(QStringLiteral("Street"), QString()));
    if (m_street.size() > 41)
        fail(qevModMessages::tooLongMessage(QStringLiteral("Street"), QStringLiteral("41")));
    if (!isStateCode(m_state)) {
        if (m_state == QStringLiteral(" "))
            m_state.clear();
        if (!(m_state.isEmpty() && !required))
            fail(qevModMessages::formatMessage(QStringLiteral("State"),
                                               QStringLiteral("[A-Z][A-Z]")));
    }
    return valid;
}

void qevClsAddress::copy(const qevClsAddress& newAddress)
{
    setCity(newAddress.City());
    setState(newAddress.State());
    setStreet(newAddress.Street());
    setZip(newAddress.zip());
}

QDomElement qevClsAddress::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("city"), m_city));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("state"), m_state));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("street"), m_street));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("zip"), m_zip));
    return element;
}

void qevClsAddress::ImportElement(const QDomElement& element)
{
    setCity(fuvModXml::nodeText(element, QStringLiteral("city")));
    setState(fuvModXml::nodeText(element, QStringLiteral("state")));
    setStreet(fuvModXml::nodeText(element, QStringLiteral("street")));
    setZip(fuvModXml::nodeText(element, QStringLiteral("zip")));
}

QString qevClsAddress::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsAddress")));
}

void qevClsAddress::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

void qevClsAddress::fillComboWithStates(ComboSink& combo)
{
    static const QStringList states =
        QStringLiteral("AL AK AZ AR CA CO CT DE FL GA HI ID IL IN IA KS KY LA "
                       "ME MD MA MI MN MS MO MT NE NV NH NJ NM NY NC ND OH OK "
                       "OR PA RI SC SD TN TX UT VT VA WA WV WI WY")
            .split(QLatin1Char(' '));
    for (const QString& state : states)
        combo.addItem(state);
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemText(i) == QStringLiteral("TX"))
            combo.setCurrentIndex(i);
}
