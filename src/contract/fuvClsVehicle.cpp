#include "contract/fuvClsVehicle.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/ContractRules.h"
#include "contract/ContractText.h"

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {
QDate firstOfThisMonth()
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1);
}

bool pairHasText(const QSharedPointer<fuvClsDataPair>& pair, const std::optional<QString>& text)
{
    return !text.value_or(pair->value().toString()).isEmpty();
}
} // namespace

fuvClsVehicle::fuvClsVehicle(QObject* parent)
    : QObject(parent), m_year(qint16(QDate::currentDate().year() + 1)),
      m_registration(firstOfThisMonth()), m_inspection(firstOfThisMonth())
{
    holdPart(m_make, {}, this, &fuvClsVehicle::Change);
    holdPart(m_model, {}, this, &fuvClsVehicle::Change);
    holdPart(m_body, {}, this, &fuvClsVehicle::Change);
    holdPart(m_colors, {}, this, &fuvClsVehicle::Change);
    m_features = QSharedPointer<fuvClsDataPairList>::create();
    holdPart(m_title, {}, this, &fuvClsVehicle::Change);
}

fuvClsVehicle::~fuvClsVehicle() = default;

QSharedPointer<fuvClsVehicle> fuvClsVehicle::copy() const
{
    auto result = QSharedPointer<fuvClsVehicle>::create();
    result->setYear(m_year);
    result->setPlates(m_plates);
    result->setVin(m_vin);
    result->setMake(m_make);
    result->setModel(m_model);
    result->setBody(m_body);
    result->setMileage(m_mileage);
    result->setRegistration(m_registration);
    result->setInspection(m_inspection);
    result->setTitle(m_title);
    result->setTitleRemarks(m_titleRemarks);
    result->setColors(m_colors->copy());
    result->setStockNumber(m_stockNumber);
    return result;
}

bool fuvClsVehicle::Valid() const
{
    return ValidYear() && ValidPlates() && ValidVin();
}

void fuvClsVehicle::setStockId(const QString& id)
{
    m_stockId = id;
    emit Change();
}

void fuvClsVehicle::setStockNumber(qint32 number)
{
    m_stockNumber = number;
    emit Change();
}

void fuvClsVehicle::setYear(int year)
{
    if (!ValidYear(year) || year == m_year)
        return;
    m_year = qint16(year);
    emit Change();
}

void fuvClsVehicle::setMake(QSharedPointer<fuvClsDataPair> pair)
{
    holdPart(m_make, std::move(pair), this, &fuvClsVehicle::Change);
    emit Change();
}

void fuvClsVehicle::setModel(QSharedPointer<fuvClsDataPair> pair)
{
    holdPart(m_model, std::move(pair), this, &fuvClsVehicle::Change);
    emit Change();
}

void fuvClsVehicle::setBody(QSharedPointer<fuvClsDataPair> pair)
{
    holdPart(m_body, std::move(pair), this, &fuvClsVehicle::Change);
    emit Change();
}

void fuvClsVehicle::setColors(QSharedPointer<fuvClsDataPairList> list)
{
    holdPart(m_colors, std::move(list), this, &fuvClsVehicle::Change);
    emit Change();
}

void fuvClsVehicle::setFeatures(QSharedPointer<fuvClsDataPairList> list)
{
    m_features = list ? std::move(list) : QSharedPointer<fuvClsDataPairList>::create();
    emit Change();
}

void fuvClsVehicle::setPlates(const QString& text)
{
    if (!ValidPlates(text))
        return;
    m_plates = text;
    emit Change();
}

QString fuvClsVehicle::Vin6() const
{
    return m_vin.size() < 6 ? m_vin : m_vin.right(6);
}

void fuvClsVehicle::setVin(const QString& text)
{
    m_vin = text.toUpper();
    emit Change();
}

void fuvClsVehicle::setTitle(QSharedPointer<fuvClsDataPair> pair)
{
    holdPart(m_title, std::move(pair), this, &fuvClsVehicle::Change);
    emit Change();
}

void fuvClsVehicle::setTitleRemarks(const QString& text)
{
    m_titleRemarks = text;
    emit Change();
}

void fuvClsVehicle::setRegistration(const QDate& date)
{
    m_registration = date;
    emit Change();
}

void fuvClsVehicle::setInspection(const QDate& date)
{
    m_inspection = date;
    emit Change();
}

void fuvClsVehicle::setMileage(double mileage)
{
    if (mileage >= 0)
        m_mileage = mileage;
    emit Change();
}

void fuvClsVehicle::setSubsequentDeal(bool subsequent)
{
    m_subsequentDeal = subsequent;
}

bool fuvClsVehicle::ValidYear(const std::optional<int>& year) const
{
    const int value = year.value_or(m_year);
    return value >= 1900 && value <= QDate::currentDate().year() + 1;
}

bool fuvClsVehicle::ValidMake(const std::optional<QString>& text) const
{
    return pairHasText(m_make, text);
}

bool fuvClsVehicle::ValidModel(const std::optional<QString>& text) const
{
    return pairHasText(m_model, text);
}

bool fuvClsVehicle::ValidBody(const std::optional<QString>& text) const
{
    return pairHasText(m_body, text);
}

bool fuvClsVehicle::ValidColors(const fuvClsDataPairList* list) const
{
    const fuvClsDataPairList* colors = list ? list : m_colors.data();
    return colors->Count() > 0 && !colors->DataPair(1)->value().toString().isEmpty();
}

bool fuvClsVehicle::ValidPlates(const std::optional<QString>& text) const
{
    return ContractRules::allOf(text.value_or(m_plates), ContractRules::isLetterDigitOrBlank);
}

bool fuvClsVehicle::ValidVin(const std::optional<QString>& text) const
{
    const QString value = text.value_or(m_vin);
    return !value.isEmpty() && value.size() <= 17 &&
           ContractRules::allOf(value, ContractRules::isLetterDigitOrBlank);
}

bool fuvClsVehicle::ValidTitle(const std::optional<QString>& text) const
{
    return pairHasText(m_title, text);
}

bool fuvClsVehicle::ImportElement(const QDomElement& element)
{
    if (element.isNull())
        return false;
    const std::optional<qint64> stock =
        ContractText::toInteger(fuvModXml::attributeOr(element, u"StockNumber"_s, u"0"_s));
    if (!stock)
        return false;
    setStockNumber(qint32(*stock));
    // The year is a small whole number: a text that is none stops the read,
    // only a readable year outside the model years is dropped.
    const std::optional<qint64> year =
        ContractText::toInteger(fuvModXml::nodeText(element, u"Year"_s));
    if (!year || *year < std::numeric_limits<qint16>::min() ||
        *year > std::numeric_limits<qint16>::max())
        return false;
    setYear(int(*year));
    const std::pair<QString, fuvClsDataPair*> pairs[] = {
        {u"Make"_s, m_make.data()}, {u"Model"_s, m_model.data()}, {u"Body"_s, m_body.data()}};
    for (const auto& [name, pair] : pairs) {
        const QDomElement child = contractChild(element, name);
        if (child.isNull() || !readsCleanly([&] { pair->ImportElement(child); }))
            return false;
    }
    const QDomElement colors = contractChild(element, u"Colors"_s);
    if (colors.isNull() || !readsCleanly([&] { m_colors->ImportElements(colors); }))
        return false;
    setPlates(fuvModXml::nodeText(element, u"Plates"_s));
    setVin(fuvModXml::nodeText(element, u"Vin"_s));
    const QDomElement title = contractChild(element, u"Title"_s);
    if (title.isNull() || !readsCleanly([&] { m_title->ImportElement(title); }))
        return false;
    setTitleRemarks(fuvModXml::nodeText(element, u"TitleRemarks"_s));
    // Each date is applied as soon as it reads: a later text that does not
    // read stops the import with the earlier values kept.
    const std::optional<QDate> registration =
        ContractText::toDate(fuvModXml::nodeText(element, u"Registration"_s));
    if (!registration)
        return false;
    setRegistration(*registration);
    const std::optional<QDate> inspection =
        ContractText::toDate(fuvModXml::nodeText(element, u"Inspection"_s));
    if (!inspection)
        return false;
    setInspection(*inspection);
    const std::optional<double> mileage =
        ContractText::toNumber(fuvModXml::nodeText(element, u"Mileage"_s));
    if (!mileage)
        return false;
    setMileage(*mileage);
    setSubsequentDeal(ContractText::toFlag(fuvModXml::nodeText(element, u"SubsequentDeal"_s)));
    return true;
}

QDomElement fuvClsVehicle::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.setAttribute(u"StockNumber"_s, ContractText::integer(m_stockNumber));
    element.appendChild(fuvModXml::newTextElement(u"Year"_s, ContractText::integer(m_year)));
    element.appendChild(m_make->ExportElement(u"Make"_s));
    element.appendChild(m_model->ExportElement(u"Model"_s));
    element.appendChild(m_body->ExportElement(u"Body"_s));
    element.appendChild(m_colors->ExportElements(u"Colors"_s, u"Color"_s));
    element.appendChild(fuvModXml::newTextElement(u"Plates"_s, m_plates));
    element.appendChild(fuvModXml::newTextElement(u"Vin"_s, m_vin));
    element.appendChild(m_title->ExportElement(u"Title"_s));
    element.appendChild(fuvModXml::newTextElement(u"TitleRemarks"_s, m_titleRemarks));
    element.appendChild(
        fuvModXml::newTextElement(u"Registration"_s, ContractText::monthDate(m_registration)));
    element.appendChild(
        fuvModXml::newTextElement(u"Inspection"_s, ContractText::date(m_inspection)));
    element.appendChild(fuvModXml::newTextElement(u"Mileage"_s, ContractText::number(m_mileage)));
    element.appendChild(
        fuvModXml::newTextElement(u"SubsequentDeal"_s, ContractText::flag(m_subsequentDeal)));
    return element;
}
