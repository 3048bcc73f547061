#include "reports/LateLetters.h"

#include "common/ValueText.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "letters/LetterLayout.h"
#include "letters/LetterMerge.h"

#include <QHash>
#include <functional>

namespace LateLettersMerge {

// The report row's cells the letter reads.
enum Cell {
    Name = 0,
    StockId = 1,
    Vehicle = 2,
    AmountBehind = 5,
    Stock = 6,
    Street = 7,
    City = 8,
    State = 9,
    Zip = 10,
    DueDate = 11,
    NextDueDate = 12,
    NextDueAmount = 13
};

struct Source {
    const QStringList& cells;
    const QStringList& names; // cell 0 split at ", "
    const LetterMergeData::Company* company;
    QDate today;

    QString cell(int index) const { return cells.value(index); }
};

using Rule = std::function<QString(const Source&)>;

Rule cellRule(int index)
{
    return [index](const Source& source) {
        return source.cell(index);
    };
}

Rule companyRule(const std::function<QString(const LetterMergeData::Company&)>& part)
{
    return [part](const Source& source) {
        return source.company ? part(*source.company) : QString();
    };
}

const QHash<QString, Rule>& rules()
{
    using Company = LetterMergeData::Company;
    static const QHash<QString, Rule> table{
        {QStringLiteral("<Due Date>"), cellRule(DueDate)},
        {QStringLiteral("<Due Amt>"), cellRule(AmountBehind)},
        {QStringLiteral("<Next Due Date>"), cellRule(NextDueDate)},
        {QStringLiteral("<Next Due Amt>"), cellRule(NextDueAmount)},
        // A company's name holds no ", ": it is all last name.
        {QStringLiteral("<First Name>"),
         [](const Source& s) {
             return s.names.value(1);
         }},
        {QStringLiteral("<Last Name>"),
         [](const Source& s) {
             return s.names.value(0);
         }},
        // The vehicle, which is how the customer knows the account.
        {QStringLiteral("<Account Number>"), cellRule(Vehicle)},
        {QStringLiteral("<Street Address>"), cellRule(Street)},
        {QStringLiteral("<City>"), cellRule(City)},
        {QStringLiteral("<State>"), cellRule(State)},
        {QStringLiteral("<ZIP>"), cellRule(Zip)},
        {QStringLiteral("<Current Date>"),
         [](const Source& s) {
             return ValueText::fromDate(s.today);
         }},
        {QStringLiteral("<Company Name>"), companyRule([](const Company& c) { return c.name; })},
        {QStringLiteral("<Company Address>"),
         companyRule([](const Company& c) { return c.street; })},
        {QStringLiteral("<Company CityStZip>"), companyRule(LetterMerge::companyCityStateZip)},
        {QStringLiteral("<Company Phone>"), companyRule([](const Company& c) { return c.phone; })},
    };
    return table;
}

} // namespace LateLettersMerge

LetterFieldValues LateLetters::merge(const LetterLayout& layout, const QStringList& cells,
                                     const LetterMergeData::Company* company, const QDate& today)
{
    using namespace LateLettersMerge;
    const QStringList names = cells.value(Name).split(QStringLiteral(", "));
    const Source source{cells, names, company, today};
    LetterFieldValues values;
    for (const LetterField& field : layout.fields) {
        const Rule rule = rules().value(field.code);
        QString value = rule ? rule(source) : QString();
        if (value.isEmpty())
            value = QStringLiteral("   ");
        values.append({value, field.code});
    }
    return values;
}

QString LateLetters::commentText(const QDate& day)
{
    return QStringLiteral("Late Letter sent ") + ValueText::fromDate(day);
}

std::unique_ptr<qevClsDealList> LateLetters::dealsOf(const QList<QStringList>& rows, int* skipped)
{
    auto deals = std::make_unique<qevClsDealList>();
    int notNumbers = 0;
    for (const QStringList& row : rows) {
        bool isNumber = false;
        const qint32 stock = row.value(LateLettersMerge::Stock).toInt(&isNumber);
        if (!isNumber) {
            ++notNumbers;
            continue;
        }
        qevClsDeal deal;
        deal.setStocknum(stock);
        deal.car().setStockId(row.value(LateLettersMerge::StockId));
        deals->addDeal(deal, QString::number(stock));
    }
    if (skipped)
        *skipped = notNumbers;
    return deals;
}
