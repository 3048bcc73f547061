#include "letters/LetterMerge.h"

#include "common/ValueText.h"
#include "letters/LetterLayout.h"
#include "letters/LetterMergeData.h"

#include <QHash>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace LetterMergeParts {

using Data = LetterMergeData;
using Rule = std::function<QString(const Data&)>;

// Which codes a merge fills: a blank form fills only the location and the
// options; a vehicle without a buyer the vehicle's too.
enum class Kind { Location, Option, Vehicle, Buyer };

struct Entry {
    Kind kind;
    Rule rule;
};

QString column(const Data& data, const char* name)
{
    return data.account.value(QString::fromLatin1(name));
}

Rule columnRule(const char* name)
{
    return [name](const Data& data) {
        return column(data, name);
    };
}

QString date(const QDate& value)
{
    return value.isValid() ? ValueText::fromDate(value) : QString();
}

// The heading names Texas as the state, whatever the location's own.
QString cityStateZip(const Data::Company& company)
{
    return company.city + QStringLiteral(", Texas ") + company.zip;
}

Rule companyRule(const std::function<QString(const Data::Company&)>& part)
{
    return [part](const Data& data) {
        return data.hasCompany ? part(data.company) : QString();
    };
}

// In the order the letter editor offers the codes, the account number last.
const QList<std::pair<QString, Entry>>& table()
{
    static const QList<std::pair<QString, Entry>> entries{
        {u"<Check No>"_s,
         {Kind::Buyer,
          [](const Data& d) {
              return d.extras.checkNo;
          }}},
        {u"<Check Amount>"_s,
         {Kind::Buyer,
          [](const Data& d) {
              return d.extras.checkAmount;
          }}},
        {u"<Check Dated>"_s,
         {Kind::Buyer,
          [](const Data& d) {
              return d.extras.transactionDate;
          }}},
        {u"<NSF Charge>"_s,
         {Kind::Buyer,
          [](const Data& d) {
              return d.extras.nsfCharge;
          }}},
        {u"<Due Date>"_s,
         {Kind::Buyer,
          [](const Data& d) {
              return date(d.extras.dueDate);
          }}},
        {u"<Due Amt>"_s,
         {Kind::Buyer,
          [](const Data& d) {
              return LetterMerge::amountText(d.extras.dueAmount);
          }}},
        {u"<Next Due Date>"_s,
         {Kind::Buyer,
          [](const Data& d) {
              return date(d.extras.nextDueDate);
          }}},
        {u"<Next Due Amt>"_s,
         {Kind::Buyer,
          [](const Data& d) {
              return LetterMerge::amountText(d.extras.nextDueAmount);
          }}},
        {u"<First Name>"_s,
         {Kind::Buyer,
          [](const Data& d) -> QString {
              return column(d, "tblbuyer1.first_name") + column(d, "tblbuyer1.companyname");
          }}},
        {u"<Last Name>"_s, {Kind::Buyer, columnRule("tblbuyer1.last_name")}},
        {u"<Phone Number>"_s, {Kind::Buyer, columnRule("tblbuyer1.home_phone_number")}},
        {u"<Street Address>"_s, {Kind::Buyer, columnRule("tblbuyer1.street_address")}},
        {u"<City>"_s, {Kind::Buyer, columnRule("tblbuyer1.city")}},
        {u"<State>"_s, {Kind::Buyer, columnRule("tblbuyer1.state")}},
        {u"<ZIP>"_s, {Kind::Buyer, columnRule("tblbuyer1.zip_code")}},
        {u"<Year>"_s, {Kind::Vehicle, columnRule("year_of_vehicle")}},
        {u"<Make>"_s, {Kind::Vehicle, columnRule("make")}},
        {u"<Model>"_s, {Kind::Vehicle, columnRule("model")}},
        {u"<Body>"_s, {Kind::Vehicle, columnRule("body")}},
        {u"<Color>"_s, {Kind::Vehicle, columnRule("colors")}},
        {u"<VIN>"_s, {Kind::Vehicle, columnRule("vehicle_identification_number")}},
        {u"<Plates>"_s, {Kind::Vehicle, columnRule("license_plate_number")}},
        {u"<Current Date>"_s,
         {Kind::Vehicle,
          [](const Data& d) {
              return date(d.today);
          }}},
        {u"<Date of Sale>"_s, {Kind::Vehicle, columnRule("our_sell_day")}},
        {u"<Company Name>"_s,
         {Kind::Location, companyRule([](const Data::Company& c) { return c.name; })}},
        {u"<Company Address>"_s,
         {Kind::Location, companyRule([](const Data::Company& c) { return c.street; })}},
        {u"<Company CityStZip>"_s, {Kind::Location, companyRule(cityStateZip)}},
        {u"<Company Phone>"_s,
         {Kind::Location, companyRule([](const Data::Company& c) { return c.phone; })}},
        {u"<Option1>"_s,
         {Kind::Option,
          [](const Data& d) {
              return d.option1;
          }}},
        {u"<Option2>"_s,
         {Kind::Option,
          [](const Data& d) {
              return d.option2;
          }}},
        {u"<Account Number>"_s,
         {Kind::Buyer,
          [](const Data& d) -> QString {
              return column(d, "year_of_vehicle") + QLatin1Char(' ') + column(d, "make") +
                     QLatin1Char(' ') + column(d, "model");
          }}},
    };
    return entries;
}

const QHash<QString, Entry>& byCode()
{
    static const QHash<QString, Entry> entries = [] {
        QHash<QString, Entry> found;
        for (const auto& [code, entry] : table())
            found.insert(code, entry);
        return found;
    }();
    return entries;
}

QString mergedValue(const QString& code, const Data& data, bool vehicleOnly)
{
    const auto found = byCode().constFind(code);
    if (found == byCode().constEnd())
        return vehicleOnly ? QStringLiteral("  ") : QString();
    const Kind kind = found->kind;
    if (vehicleOnly && kind == Kind::Buyer)
        return QStringLiteral("  ");
    if (!vehicleOnly && !data.hasAccount && (kind == Kind::Buyer || kind == Kind::Vehicle))
        return QString();
    return found->rule(data);
}

LetterFieldValues mergeAll(const LetterLayout& layout, const Data& data, bool vehicleOnly)
{
    LetterFieldValues values;
    for (const LetterField& field : layout.fields) {
        QString value = mergedValue(field.code, data, vehicleOnly);
        if (value.isEmpty())
            value = QStringLiteral("   ");
        values.append({value, field.code});
    }
    return values;
}

} // namespace LetterMergeParts

using namespace LetterMergeParts;

LetterFieldValues LetterMerge::merge(const LetterLayout& layout, const LetterMergeData& data)
{
    // A row that cannot tell its buyer (no row at all) takes the full merge.
    return data.hasAccount && !data.hasBuyer ? mergeVehicleFields(layout, data)
                                             : mergeFields(layout, data);
}

LetterFieldValues LetterMerge::mergeFields(const LetterLayout& layout, const LetterMergeData& data)
{
    return mergeAll(layout, data, false);
}

LetterFieldValues LetterMerge::mergeVehicleFields(const LetterLayout& layout,
                                                  const LetterMergeData& data)
{
    return mergeAll(layout, data, true);
}

void LetterMerge::refreshOptionValues(LetterFieldValues& values, const QString& option1,
                                      const QString& option2)
{
    for (LetterFieldValue& entry : values) {
        if (entry.code == u"<Option1>")
            entry.value = option1;
        else if (entry.code == u"<Option2>")
            entry.value = option2;
    }
}

const QStringList& LetterMerge::codes()
{
    // The table's codes in its order; the account number is merged but not
    // offered for new templates.
    static const QStringList order = [] {
        QStringList found;
        for (const auto& [code, entry] : table())
            if (code != u"<Account Number>")
                found.append(code);
        return found;
    }();
    return order;
}

QString LetterMerge::amountText(double amount)
{
    return ValueText::fromDouble(amount);
}

QString LetterMerge::companyCityStateZip(const LetterMergeData::Company& company)
{
    return LetterMergeParts::cityStateZip(company);
}
