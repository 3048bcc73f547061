#include "records/QXVclsDatatron.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsTitle.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/LikePattern.h"

#include <QDir>
#include <QFile>

namespace QXVclsDatatronFields {

// The record's fields: offset from 0 and width.
struct Field {
    int offset;
    int width;
};
constexpr Field body{29, 5};
constexpr Field mileage{34, 7};
constexpr Field buyDate{41, 8};
constexpr Field year{62, 2};
constexpr Field make{64, 9};
constexpr Field model{73, 12};
constexpr Field vin{85, 18};
constexpr Field plate{103, 6};
constexpr Field amount{143, 7};
constexpr int recordLength = 150;

QString at(const QString& line, Field field)
{
    return line.mid(field.offset, field.width);
}

// The purchase date as the file writes it: MM/dd/yy or with a four-digit
// year; two-digit years before 50 are of this century.
QDate dateOf(const QString& text)
{
    for (const QString& format :
         {QStringLiteral("MM/dd/yy"), QStringLiteral("MMddyyyy"), QStringLiteral("M/d/yyyy")}) {
        QDate date = QDate::fromString(text.trimmed(), format);
        if (date.isValid()) {
            if (format.endsWith(QStringLiteral("/yy")) && date.year() < 1950)
                date = date.addYears(100);
            return date;
        }
    }
    return {};
}

// The id of the first row, in id order, whose name column matches the name
// from the file taken as a pattern in the program's wildcards, without regard
// to case; -1 when none does. The pattern is a bound value.
qint64 idOf(DbConnection& db, const QString& table, const QString& idColumn,
            const QStringList& nameColumns, const QString& name)
{
    QStringList terms;
    QVariantList values;
    for (const QString& column : nameColumns) {
        terms.append(QStringLiteral("%1 ILIKE ?").arg(column) + LikePattern::escapeClause());
        values.append(LikePattern::fromWildcards(name));
    }
    const QVariant id = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1")
                                      .arg(idColumn, table, terms.join(QStringLiteral(" OR "))),
                                  values);
    return id.isValid() && !id.isNull() ? id.toLongLong() : -1;
}

} // namespace QXVclsDatatronFields

QXVclsDatatron::QXVclsDatatron() = default;
QXVclsDatatron::~QXVclsDatatron() = default;

bool QXVclsDatatron::CalculateAll(qevClsErrorMsgs& errmsgs)
{
    using namespace QXVclsDatatronFields;
    m_car.reset();
    if (PathToBax.isEmpty())
        return true;
    QFile file(QDir(PathToBax).filePath(QStringLiteral("lot.bax")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errmsgs.Add(QStringLiteral("The file ") + file.fileName() +
                    QStringLiteral(" could not be read."));
        return false;
    }
    // Only the first record is read.
    const QString line = QString::fromLatin1(file.readLine()).remove(QLatin1Char('\n'));
    file.close();
    if (line.size() < recordLength) {
        errmsgs.Add(QStringLiteral("The first record of lot.bax is too short."));
        return false;
    }
    bool mileageRead = false;
    const qint64 miles = at(line, mileage).trimmed().toLongLong(&mileageRead);
    bool yearRead = false;
    const int modelYear = at(line, year).trimmed().toInt(&yearRead);
    bool amountRead = false;
    const double cents = at(line, amount).trimmed().toDouble(&amountRead);
    const QDate bought = dateOf(at(line, buyDate));
    if (!mileageRead || !yearRead || !amountRead || !bought.isValid()) {
        errmsgs.Add(QStringLiteral("The first record of lot.bax holds a mileage, year, purchase "
                                   "date or amount that cannot be read."));
        return false;
    }
    auto vehicle = std::make_shared<qevClsCar>();
    vehicle->setBody(at(line, body).trimmed());
    vehicle->setMake(at(line, make).trimmed());
    vehicle->setModel(at(line, model).trimmed());
    try {
        const auto db = Module1::getDatabase();
        vehicle->setBodyid(idOf(*db, QStringLiteral("tblBodys"), QStringLiteral("ID"),
                                {QStringLiteral("Body_Type"), QStringLiteral("description")},
                                vehicle->body()));
        vehicle->setMakeid(idOf(*db, QStringLiteral("tblMakes"), QStringLiteral("Make_ID"),
                                {QStringLiteral("Make_Type")}, vehicle->Make()));
        vehicle->setModelid(idOf(*db, QStringLiteral("tblModels"), QStringLiteral("ID"),
                                 {QStringLiteral("Model")}, vehicle->Model()));
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    vehicle->setBuyAmount(cents / 100);
    vehicle->setBuyDate(bought);
    vehicle->setLicensePlateNumber(at(line, plate));
    vehicle->setMileage(miles);
    qevClsTitle& title = vehicle->Title();
    title.setTitleCompleteDate(bought);
    title.setDateEntered(bought);
    title.setRemarks(QStringLiteral("Imported from Datatron"));
    title.setTitle_ID(2);
    title.setTransactionID(1);
    vehicle->setVin(at(line, vin).trimmed());
    vehicle->setYear(qint16(modelYear));
    m_car = std::move(vehicle);
    return false;
}
