#include "reports/CreditReportExport.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "platform/MessageBox.h"
#include "reports/QXVclsBadCreditReport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace CreditReportExportColumns {

enum class Kind { Text, Integer, Double, Date };

struct Column {
    const char* name;
    Kind kind;
};

constexpr Column columns[CreditReportExport::kColumns] = {
    {"Location", Kind::Text},
    {"Status", Kind::Text},
    {"Last Name", Kind::Text},
    {"First Name", Kind::Text},
    {"Street Address", Kind::Text},
    {"City", Kind::Text},
    {"State", Kind::Text},
    {"Zip", Kind::Integer},
    {"SSN", Kind::Text},
    {"Past Due Amt", Kind::Double},
    {"Note Balance", Kind::Double},
    {"Highest Credit", Kind::Double},
    {"Pmts Past 30", Kind::Integer},
    {"First Missed Pmt Date", Kind::Date},
    {"Last Name 2", Kind::Text},
    {"First Name 2", Kind::Text},
    {"SSN 2", Kind::Text},
    {"Contract Date", Kind::Date},
    {"Report Date", Kind::Date},
    {"Ending Balance", Kind::Double},
    {"Last Payment Date", Kind::Text},
    {"Date Closed", Kind::Date},
    {"Contracted Number of Payments", Kind::Integer},
    {"Number of Payments per Year", Kind::Integer},
    {"Stock Number", Kind::Integer},
    {"Payment Amount", Kind::Double},
    {"Billing Day of Month", Kind::Integer},
    {"Blank", Kind::Integer},
    {"ECOA Code", Kind::Text},
    {"Cos ECOA Code", Kind::Text},
    {"Original Charge-off Amount", Kind::Double},
    {"Name Title", Kind::Text},
    {"Payment Rating", Kind::Text},
    {"Special Comment", Kind::Text},
    {"Actual Pmt Amt", Kind::Text},
};

int index(const char* name)
{
    for (int i = 0; i < CreditReportExport::kColumns; ++i)
        if (qstrcmp(columns[i].name, name) == 0)
            return i;
    return -1;
}

// A date text of the report, or an invalid date for any other text.
QDate asDate(const QString& text)
{
    if (text.trimmed().isEmpty() || text == QStringLiteral("12:00:00 AM"))
        return {};
    try {
        return ValueText::toDate(text.trimmed());
    } catch (const RaisedError&) {
        return {};
    }
}

// A number as the report writes it: grouped in the user's form, or plain.
bool asNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        *value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

[[noreturn]] void refuse(const char* column, const QString& text)
{
    throw RaisedError(RaisedError::TypeMismatch,
                      QStringLiteral("The value \"%1\" does not fit the column \"%2\" of the "
                                     "credit report export.")
                          .arg(text, QString::fromLatin1(column)));
}

// The typed value of a text for its column; null for the empty text.
QVariant typed(int column, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    const Column& definition = columns[column];
    switch (definition.kind) {
    case Kind::Text:
        return text;
    case Kind::Integer: {
        if (text.trimmed().isEmpty())
            return {};
        double number = 0;
        if (!asNumber(text, &number) || std::abs(number) > 2147483647.0)
            refuse(definition.name, text);
        return qint32(std::nearbyint(number));
    }
    case Kind::Double: {
        if (text.trimmed().isEmpty())
            return {};
        double number = 0;
        if (!asNumber(text, &number))
            refuse(definition.name, text);
        return number;
    }
    case Kind::Date: {
        if (text.trimmed().isEmpty())
            return {};
        const QDate date = asDate(text);
        if (!date.isValid())
            refuse(definition.name, text);
        return date;
    }
    }
    return {};
}

} // namespace CreditReportExportColumns

QStringList CreditReportExport::columnNames()
{
    QStringList names;
    for (const auto& column : CreditReportExportColumns::columns)
        names.append(QString::fromLatin1(column.name));
    return names;
}

QString CreditReportExport::daysLateCode(const QDate& firstMissed, const QDate& today)
{
    if (!firstMissed.isValid())
        return QStringLiteral("11");
    const qint64 days = firstMissed.daysTo(today);
    if (days >= 180)
        return QStringLiteral("84");
    if (days >= 150)
        return QStringLiteral("83");
    if (days >= 120)
        return QStringLiteral("82");
    if (days >= 90)
        return QStringLiteral("80");
    if (days >= 60)
        return QStringLiteral("78");
    if (days >= 31)
        return QStringLiteral("71");
    return QStringLiteral("11");
}

QVariantList CreditReportExport::record(const QStringList& row, const QDate& today,
                                        bool* frequencyKnown)
{
    using namespace CreditReportExportColumns;
    QStringList cells = row;
    cells.resize(QXVclsBadCreditReport::kCells);
    QVariantList values(kColumns);
    const auto set = [&values](const char* name, const QVariant& value) {
        values[index(name)] = value;
    };
    const auto clear = [&values](const char* name) {
        values[index(name)] = QVariant();
    };
    const auto textOrNull = [](const QString& text) {
        return text.isEmpty() ? QVariant() : QVariant(text);
    };

    set("Location", textOrNull(cells.at(0)));
    double pastDue = 0;
    if (asNumber(cells.at(7), &pastDue) && pastDue < 0)
        set("Past Due Amt", 0.0);
    else
        set("Past Due Amt", textOrNull(cells.at(7)));
    set("Note Balance", textOrNull(cells.at(8)));

    const QString status = cells.at(1);
    const QDate firstMissed = asDate(cells.at(11));
    QString code;
    if (status == QStringLiteral("Active Account") ||
        status == QStringLiteral("Inactive Account")) {
        code = daysLateCode(firstMissed, today);
    } else if (status == QStringLiteral("Repossessed")) {
        code = QStringLiteral("96");
    } else if (status == QStringLiteral("No Deal")) {
        code = QStringLiteral("DA");
    } else if (status == QStringLiteral("Paid in full") ||
               status == QStringLiteral("Account paid in full with a loss") ||
               status == QStringLiteral("Trade In")) {
        code = QStringLiteral("13");
        clear("Past Due Amt");
        clear("Note Balance");
        set("Date Closed", textOrNull(cells.at(19)));
    } else if (status == QStringLiteral("Voluntary Repo") ||
               status == QStringLiteral("Voluntary Trade In")) {
        code = QStringLiteral("95");
    } else if (status == QStringLiteral("Loss of Vehicle")) {
        code = QStringLiteral("97");
        set("Original Charge-off Amount", textOrNull(cells.at(8)));
    }
    set("Status", textOrNull(code));

    const QStringList words = cells.at(2).split(QLatin1Char(' '));
    if (words.size() > 1)
        set("Name Title", textOrNull(words.at(1).trimmed()));
    set("Last Name", textOrNull(words.at(0).trimmed()));
    set("First Name", textOrNull(cells.at(3)));
    set("Street Address", textOrNull(cells.at(4)));

    // The city keeps the blank in front that the bureau file has always had.
    const QString address = QLatin1Char(' ') + cells.at(5);
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    set("City", textOrNull(comma < 0 ? address : address.left(comma)));
    if (comma >= 0)
        set("State", textOrNull(address.mid(comma + 2, 2)));
    // No ZIP after the state stores none; any other text must end in one.
    const bool hasZip = comma >= 0 && !address.mid(comma + 4).trimmed().isEmpty();
    set("Zip", hasZip ? QVariant(address.right(5).trimmed()) : QVariant());

    set("SSN", textOrNull(cells.at(6)));
    set("Highest Credit", textOrNull(cells.at(9)));
    set("Pmts Past 30", textOrNull(cells.at(10)));
    if (firstMissed.isValid())
        set("First Missed Pmt Date", firstMissed);
    // The second buyer's columns take the zero-length text for no buyer (a
    // null QString would be stored as NULL, which the bureau's program does
    // not take there).
    const auto textOrZeroLength = [](const QString& text) {
        return QVariant(text.isEmpty() ? QStringLiteral("") : text);
    };
    set("Last Name 2", textOrZeroLength(cells.at(12)));
    set("First Name 2", textOrZeroLength(cells.at(13)));
    set("SSN 2", textOrZeroLength(cells.at(14)));
    set("Contract Date", textOrNull(cells.at(15)));
    set("Report Date", textOrNull(cells.at(16)));
    set("Ending Balance", textOrNull(cells.at(17)));
    const QDate lastPayment = asDate(cells.at(18));
    set("Last Payment Date", !lastPayment.isValid() || lastPayment < QDate(1901, 1, 1)
                                 ? QStringLiteral(" ")
                                 : cells.at(18));
    set("Actual Pmt Amt", textOrNull(cells.at(24)));
    set("Number of Payments per Year", textOrNull(cells.at(21)));

    const QString perYear = cells.at(21).trimmed();
    double payments = 0;
    double amount = 0;
    const bool termsRead = asNumber(cells.at(20), &payments) && asNumber(cells.at(23), &amount);
    double factor = 0;
    if (perYear == QStringLiteral("12"))
        factor = 1;
    else if (perYear == QStringLiteral("24"))
        factor = 2;
    else if (perYear == QStringLiteral("26"))
        factor = 2.16;
    else if (perYear == QStringLiteral("52"))
        factor = 4.33;
    if (frequencyKnown)
        *frequencyKnown = factor != 0;
    if (factor != 0 && termsRead) {
        // Halves go to the even number.
        set("Contracted Number of Payments", qint32(std::nearbyint(payments / factor)));
        set("Payment Amount", amount * factor);
    } else if (factor != 0) {
        // The texts as they are: an empty one stores nothing, any other
        // fails the export with the column's name.
        set("Contracted Number of Payments", textOrNull(cells.at(20)));
        set("Payment Amount", textOrNull(cells.at(23)));
    }
    set("Stock Number", textOrNull(cells.at(22)));
    double perYearNumber = 0;
    const bool monthlyBilling =
        asNumber(perYear, &perYearNumber) && (perYearNumber == 12 || perYearNumber == 24);
    const QDate contract = asDate(cells.at(15));
    set("Billing Day of Month", monthlyBilling && contract.isValid() ? contract.day() : 1);
    const bool joint = !cells.at(14).isEmpty();
    set("ECOA Code", joint ? QStringLiteral("2") : QStringLiteral("1"));
    if (joint)
        set("Cos ECOA Code", QStringLiteral("2"));
    if (code == QStringLiteral("11")) {
        clear("First Missed Pmt Date");
        clear("Past Due Amt");
    }
    if (firstMissed.isValid() && contract.isValid() && firstMissed == contract &&
        !values[index("First Missed Pmt Date")].isNull())
        set("First Missed Pmt Date", contract.addDays(1));

    for (int column = 0; column < kColumns; ++column)
        values[column] = typed(column, values[column]);
    return values;
}

namespace CreditReportExportFile {

QString typeName(CreditReportExportColumns::Kind kind)
{
    using CreditReportExportColumns::Kind;
    switch (kind) {
    case Kind::Integer:
        return QStringLiteral("INTEGER");
    case Kind::Double:
        return QStringLiteral("REAL");
    case Kind::Date:
        return QStringLiteral("DATE");
    case Kind::Text:
        break;
    }
    return QStringLiteral("TEXT");
}

QVariant stored(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    return value;
}

// Writes the table into the file; false with the reason in error.
bool fill(const QString& file, const QList<QVariantList>& records, QString* error)
{
    const QString name = QStringLiteral("credrep-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QStringList definitions;
            QStringList marks;
            for (const auto& column : CreditReportExportColumns::columns) {
                definitions.append(QLatin1Char('"') + QString::fromLatin1(column.name) +
                                   QStringLiteral("\" ") + typeName(column.kind));
                marks.append(QStringLiteral("?"));
            }
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("CREATE TABLE \"Credit Report\" (") +
                            definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
            ok = ok && db.transaction();
            ok = ok && query.prepare(QStringLiteral("INSERT INTO \"Credit Report\" VALUES (") +
                                     marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
            for (const QVariantList& record : records) {
                if (!ok)
                    break;
                for (int i = 0; i < record.size(); ++i)
                    query.bindValue(i, stored(record.at(i)));
                ok = query.exec();
            }
            ok = ok && db.commit();
            if (!ok)
                *error = query.lastError().text().isEmpty() ? db.lastError().text()
                                                            : query.lastError().text();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace CreditReportExportFile

bool CreditReportExport::write(const QXVclsBadCreditReport& report, const QString& folder,
                               const QDate& today, QString* error)
{
    QList<QStringList> rows;
    for (int row = 0; row < report.rows(); ++row)
        rows.append(report.row(row));
    return write(rows, folder, today, error);
}

bool CreditReportExport::write(const QList<QStringList>& rows, const QString& folder,
                               const QDate& today, QString* error)
{
    QList<QVariantList> records;
    try {
        for (const QStringList& row : rows) {
            bool known = true;
            records.append(record(row, today, &known));
            if (!known)
                MessageBox::show(QStringLiteral("Error"), MessageBox::programTitle());
        }
    } catch (const RaisedError& failure) {
        *error = failure.description();
        return false;
    }
    const QString target = QDir(folder).filePath(fileName());
    QString temporary;
    {
        QTemporaryFile file(QDir(folder).filePath(fileName() + QStringLiteral(".XXXXXX")));
        file.setAutoRemove(false);
        if (!file.open()) {
            *error = QStringLiteral("The credit report export cannot be written in %1: %2")
                         .arg(QDir::toNativeSeparators(folder), file.errorString());
            return false;
        }
        temporary = file.fileName();
    }
    QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner);
    QString reason;
    if (!CreditReportExportFile::fill(temporary, records, &reason)) {
        QFile::remove(temporary);
        *error = QStringLiteral("The credit report export could not be written: ") + reason;
        return false;
    }
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temporary).constData()),
                            std::filesystem::path(QFile::encodeName(target).constData()), failure);
    if (failure) {
        QFile::remove(temporary);
        *error = QStringLiteral("The credit report export could not replace %1: %2")
                     .arg(QDir::toNativeSeparators(target),
                          QString::fromLocal8Bit(failure.message().c_str()));
        return false;
    }
    return true;
}
