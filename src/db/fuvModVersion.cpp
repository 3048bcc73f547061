#include "db/fuvModVersion.h"

#include "common/LanguageSwitch.h"
#include "db/Module1.h"
#include "db/SchemaBuilder.h"
#include "db/SchemaCatalog.h"
#include "db/UpgradeAborted.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "platform/SqlDialect.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <algorithm>

namespace {

[[noreturn]] void unexpected(const DbException& failure)
{
    MessageBox::show(QStringLiteral("Runtime error: ") + QString::number(failure.number()) +
                         QStringLiteral(": ") + failure.description(),
                     MessageBox::programTitle());
    throw UpgradeAborted();
}

// Runs the probe; true when it succeeds, false when it fails with the number
// that means "missing", and the unexpected-error step for anything else.
bool probe(DbConnection& connection, const QString& statement, int missingNumber)
{
    try {
        connection.run(statement);
        return true;
    } catch (const DbException& failure) {
        if (failure.number() != missingNumber)
            unexpected(failure);
        return false;
    }
}

// Whether a statement that reads the column runs; any failure counts as
// "missing", since the append that follows ignores its own failure anyway.
bool hasColumn(DbConnection& connection, const QString& statement)
{
    try {
        connection.run(statement + QStringLiteral(" WHERE 1 = 0"));
        return true;
    } catch (const DbException&) {
        return false;
    }
}

// Whether the table has the column, asked without a statement that fails.
bool hasColumnInUnit(DbConnection& connection, const QString& table, const QString& column)
{
    const QSqlQuery query =
        connection.run(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
    const QString name = QString(column).remove(QLatin1Char('"'));
    return connection.fieldNames(query).contains(name, Qt::CaseInsensitive);
}

// Appends a column inside the upgrade's unit of work unless another
// workstation's start added it while this one waited for the lock; a failure
// otherwise is ignored, as the upgrade wants (on a server it spoils the unit,
// which is then not saved and left to the next start).
void tryAddColumn(DbConnection& connection, const QString& table, const QString& column,
                  const QString& type)
{
    if (hasColumnInUnit(connection, table, column))
        return;
    try {
        connection.execute(
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, type));
    } catch (const DbException&) {
        // The table is busy: the next start tries again where its probe
        // still finds the change missing.
    }
}

// Whether the database has an index of the name, asked of the engine's
// catalogue (a failed statement would spoil a server's transaction).
bool hasIndex(DbConnection& connection, const QString& name)
{
    const QString statement =
        connection.dialect().engine() == SqlEngine::Sqlite
            ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                             "AND lower(name) = lower(?)")
            : QStringLiteral("SELECT COUNT(*) FROM pg_indexes "
                             "WHERE schemaname = current_schema() AND indexname = lower(?)");
    return connection.scalar(statement, {name}).toInt() > 0;
}

struct NewColumn {
    QString name;
    QString type;
};

// The columns appended in one unit of work. The appends ignore their
// failures: while another workstation holds the database or the table, the
// unit is not saved and the start goes on; the next start, whose probe still
// finds the change missing, tries again.
void appendColumns(const QString& table, const QList<NewColumn>& columns)
{
    try {
        TransactionScope transaction;
        for (const NewColumn& column : columns)
            tryAddColumn(*transaction.connection(), table, column.name, column.type);
        transaction.commit();
    } catch (const DbException&) {
        // Left for the next start.
    }
}

// Whether the payment group's payment date is a server column of type date,
// which cannot keep the time of day a payment taken today is stamped with.
// Whether a server's column holds a date without its time of day; the
// names are the lower-case names the server keeps.
bool columnWithoutTime(DbConnection& connection, const QString& table, const QString& column)
{
    const QVariant type = connection.scalar(
        QStringLiteral("SELECT data_type FROM information_schema.columns WHERE table_schema = "
                       "current_schema() AND table_name = ? AND column_name = ?"),
        {table, column});
    return type.toString().compare(QStringLiteral("date"), Qt::CaseInsensitive) == 0;
}

bool paymentDateWithoutTime(DbConnection& connection)
{
    return columnWithoutTime(connection, QStringLiteral("tblpaymentgroup"),
                             QStringLiteral("paymentdate"));
}

// The stored text of a saved query, asked of the engine's catalogue; empty
// when there is none.
QString savedQueryText(DbConnection& connection, const QString& name)
{
    const QString statement =
        connection.dialect().engine() == SqlEngine::Sqlite
            ? QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' "
                             "AND lower(name) = lower(?)")
            : QStringLiteral("SELECT definition FROM pg_views "
                             "WHERE schemaname = current_schema() AND viewname = lower(?)");
    const QVariant text = connection.scalar(statement, {name});
    return text.isNull() ? QString() : text.toString();
}

// Whether the balances need the saved query of this release: an older one
// counts a deposit's cashed check twice when its cash came out of the
// undeposited money, and leaves the counted cash difference off the bank.
// The query of this release names that check's payout.
bool balancesNeedUpdating(DbConnection& connection)
{
    const QString text = savedQueryText(connection, QStringLiteral("currentBallance"));
    return !text.isEmpty() && !text.contains(QStringLiteral("payout"), Qt::CaseInsensitive);
}

} // namespace

void fuvModVersion::readSpanishSwitch()
{
    readSpanishSwitch(QCoreApplication::arguments());
}

void fuvModVersion::readSpanishSwitch(const QStringList& arguments)
{
    // The first argument is the program itself, whose path may well hold the
    // text; only what the user typed after it counts.
    setSpanish(arguments.mid(1).join(QLatin1Char(' ')).contains(QStringLiteral("/Spanish")));
}

void fuvModVersion::setSpanish(bool spanish)
{
    LanguageSwitch::setSpanish(spanish);
}

bool fuvModVersion::isSpanish()
{
    return LanguageSwitch::isSpanish();
}

QString fuvModVersion::mostRecentDealStatement()
{
    return QStringLiteral("SELECT     MAX(Our_Sell_Day) AS SellDate,     "
                          "Vehicle_Identification_Number AS VIN FROM     Main WHERE     "
                          "Our_Sell_Day IS NOT NULL GROUP BY     Vehicle_Identification_Number ");
}

QStringList fuvModVersion::privilegeColumns()
{
    return {QStringLiteral("privNoteDeal"),
            QStringLiteral("PrivCashDeal"),
            QStringLiteral("PrivDriveOut"),
            QStringLiteral("PrivMakePayment"),
            QStringLiteral("PrivRemoveLastPayment"),
            QStringLiteral("PrivAddMiscCharge"),
            QStringLiteral("PrivRepoCar"),
            QStringLiteral("PrivAdministration"),
            QStringLiteral("PrivEditVehicle"),
            QStringLiteral("PrivViewAccount"),
            QStringLiteral("PrivAddRepair"),
            QStringLiteral("PrivCalculatePayoff"),
            QStringLiteral("PrivAccounting"),
            QStringLiteral("PrivRemoveDeal"),
            QStringLiteral("PrivRemoveCar"),
            QStringLiteral("PrivQueries"),
            QStringLiteral("PrivReports"),
            QStringLiteral("PrivLetters"),
            QStringLiteral("PrivAddCarToInventory"),
            QStringLiteral("PrivPrintTitleApp"),
            QStringLiteral("PrivPreprintContracts"),
            QStringLiteral("PrivBuyersGuide"),
            QStringLiteral("PrivTransferVehicleLocation"),
            QStringLiteral("PrivTransferDeposit"),
            QStringLiteral("PrivTrackLabor"),
            QStringLiteral("PrivStatusChange"),
            QStringLiteral("PrivPutACarUpForRepo"),
            QStringLiteral("PrivReturnCar"),
            QStringLiteral("PrivPrintRepoAffidavit"),
            QStringLiteral("PrivUnsubmittedContracts"),
            QStringLiteral("PrivViewDoc"),
            QStringLiteral("PrivAddNewDoc")};
}

void fuvModVersion::addSavedQuery(DbConnection& connection, const QString& name,
                                  const QString& statement)
{
    connection.execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(name, statement));
}

void fuvModVersion::ensureMostRecentDealQuery()
{
    if (probe(*Module1::getDatabase(), QStringLiteral("SELECT * FROM MostRecentDealByVin"),
              DbException::MissingTable))
        return;
    // Each change is made under the database's write lock and asked for again
    // there: another workstation starting at the same moment may have made
    // it while this one waited.
    TransactionScope transaction;
    DbConnection& connection = *transaction.connection();
    if (connection.hasTable(QStringLiteral("MostRecentDealByVin")))
        return;
    try {
        addSavedQuery(connection, QStringLiteral("MostRecentDealByVin"), mostRecentDealStatement());
        transaction.commit();
    } catch (const DbException& failure) {
        unexpected(failure);
    }
}

void fuvModVersion::ensureEtagCode()
{
    const QString existing = QStringLiteral("SELECT * FROM tblitemizedcodes where id = 26");
    if (!Recordset(Module1::getDatabase(), existing).isEmpty())
        return;
    TransactionScope transaction;
    const auto& connection = transaction.connection();
    if (!Recordset(connection, existing).isEmpty())
        return;
    Recordset codes(connection, QStringLiteral("SELECT * FROM tblitemizedcodes"));
    codes.addNew();
    codes.setValue(QStringLiteral("ID"), 26);
    codes.setValue(QStringLiteral("Description"), QStringLiteral("Etag"));
    codes.update();
    transaction.commit();
}

void fuvModVersion::ensurePlateColumn()
{
    {
        const auto connection = Module1::getDatabase();
        if (probe(*connection, QStringLiteral("SELECT OLD_Plate FROM tblDeal"),
                  DbException::MissingColumn))
            return;
    }
    // The old plates move to OLD_Plate and License_Plate_Number keeps the
    // first seven characters of each. The plate column itself stays: the
    // engines bind a renamed column to the saved queries that read it (or
    // rename it inside them), so Main would go on showing the old plates, or
    // lose its plate column, instead of the rebuilt one. The steps are one
    // unit: a rebuild that stops half-way leaves the table as it was.
    TransactionScope transaction;
    DbConnection& connection = *transaction.connection();
    if (hasColumnInUnit(connection, QStringLiteral("tblDeal"), QStringLiteral("OLD_Plate")))
        return;
    connection.execute(QStringLiteral("ALTER TABLE tblDeal ADD COLUMN OLD_Plate TEXT"));
    connection.execute(QStringLiteral("UPDATE tblDeal set OLD_Plate = License_Plate_Number"));
    connection.execute(QStringLiteral(
        "UPDATE tblDeal set License_Plate_Number = SUBSTR(License_Plate_Number, 1, 7)"));
    transaction.commit();
}

void fuvModVersion::ensureEmployeePrivileges()
{
    const auto connection = Module1::getDatabase();
    const QString table = QStringLiteral("tblEmployee");
    if (probe(*connection, QStringLiteral("SELECT privNoteDeal FROM tblEmployee"),
              DbException::MissingColumn)) {
        // Appending a column that is there fails anyway; asking first keeps a
        // current database from being locked at every start, which on a
        // server would wait for every workstation still reading employees
        // and hold up everyone who reads them after.
        if (hasColumn(*connection, QStringLiteral("SELECT PrivWindowSticker FROM tblEmployee")))
            return;
        appendColumns(table, {{QStringLiteral("PrivWindowSticker"), QStringLiteral("BOOLEAN")}});
        return;
    }
    QList<NewColumn> columns;
    for (const QString& column : privilegeColumns())
        columns.append({column, QStringLiteral("BOOLEAN")});
    columns.append({QStringLiteral("Password"), QStringLiteral("TEXT")});
    appendColumns(table, columns);
}

void fuvModVersion::ensureSurchargeRate()
{
    if (probe(*Module1::getDatabase(), QStringLiteral("SELECT \"surcharge rate\" FROM tblCar"),
              DbException::MissingColumn))
        return;
    appendColumns(QStringLiteral("tblCar"),
                  {{QStringLiteral("\"surcharge rate\""), QStringLiteral("DOUBLE PRECISION")}});
}

// A payment taken back gives the note its late counter from before the
// payment; older databases get the column that keeps it.
void fuvModVersion::ensureLateCounterBefore()
{
    const auto db = Module1::getDatabase();
    if (!db->hasTable(QStringLiteral("tblPaymentBreakDown")) ||
        probe(*db, QStringLiteral("SELECT LateBefore FROM tblPaymentBreakDown WHERE 1 = 0"),
              DbException::MissingColumn))
        return;
    TransactionScope transaction;
    tryAddColumn(*transaction.connection(), QStringLiteral("tblPaymentBreakDown"),
                 QStringLiteral("LateBefore"), QStringLiteral("INTEGER"));
    transaction.commit();
}

// A payment taken on the day it is dated keeps its time of day. SQLite keeps
// a date and time in a column declared as a date, so only a server's column
// changes type, every stored date becoming that day at midnight. The server
// refuses to change a column a view reads: the saved queries over the
// payment groups are made again around the change, all in one unit of work.
void fuvModVersion::ensurePaymentTimeOfDay()
{
    {
        const auto db = Module1::getDatabase();
        if (db->dialect().engine() != SqlEngine::Postgres || !paymentDateWithoutTime(*db))
            return;
    }
    QList<ViewDefinition> readers;
    for (const ViewDefinition& view : SchemaCatalog::views())
        if (view.select.contains(QStringLiteral("tblPaymentGroup"), Qt::CaseInsensitive))
            readers.append(view);
    const ColumnDefinition* column =
        SchemaCatalog::findColumn(QStringLiteral("tblPaymentGroup"), QStringLiteral("paymentDate"));
    TransactionScope transaction;
    DbConnection& connection = *transaction.connection();
    if (!paymentDateWithoutTime(connection))
        return;
    try {
        for (auto view = readers.crbegin(); view != readers.crend(); ++view)
            connection.execute(QStringLiteral("DROP VIEW IF EXISTS %1")
                                   .arg(SchemaBuilder::identifier(view->name)));
        connection.execute(
            QStringLiteral("ALTER TABLE tblPaymentGroup ALTER COLUMN paymentDate TYPE %1")
                .arg(SchemaBuilder::columnType(*column, SqlEngine::Postgres)));
        for (const ViewDefinition& view : readers)
            connection.execute(SchemaBuilder::createViewStatement(view));
        transaction.commit();
    } catch (const DbException&) {
        // Another workstation is reading the payments: the unit is not
        // saved, and the next start tries again.
    }
}

// Comments and alerts keep the time of day they are dated with. As for the
// payments, only a server's column changes type; no saved query reads the
// notes, so the column changes alone.
void fuvModVersion::ensureNoteTimeOfDay()
{
    for (const QString& table : {QStringLiteral("tblComments"), QStringLiteral("tblAlerts")}) {
        {
            const auto db = Module1::getDatabase();
            if (db->dialect().engine() != SqlEngine::Postgres || !db->hasTable(table) ||
                !columnWithoutTime(*db, table.toLower(), QStringLiteral("date")))
                continue;
        }
        const ColumnDefinition* column = SchemaCatalog::findColumn(table, QStringLiteral("Date"));
        try {
            TransactionScope transaction;
            DbConnection& connection = *transaction.connection();
            if (!columnWithoutTime(connection, table.toLower(), QStringLiteral("date")))
                continue;
            connection.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3")
                                   .arg(SchemaBuilder::identifier(table),
                                        SchemaBuilder::identifier(QStringLiteral("Date")),
                                        SchemaBuilder::columnType(*column, SqlEngine::Postgres)));
            transaction.commit();
        } catch (const DbException&) {
            // Another workstation is writing the notes: the next start tries
            // again.
        }
    }
}

// Register transactions keep the time of day they are dated and cleared
// with. As for the payments, only a server's columns change type, and the
// saved queries over the register are made again around the change, all in
// one unit of work.
void fuvModVersion::ensureRegisterTimeOfDay()
{
    const QString table = QStringLiteral("tblTransactionRegister");
    const QStringList columns{QStringLiteral("transaction_Date"), QStringLiteral("Clear_date")};
    const auto withoutTime = [&](DbConnection& connection) {
        return std::any_of(columns.cbegin(), columns.cend(), [&](const QString& column) {
            return columnWithoutTime(connection, table.toLower(), column.toLower());
        });
    };
    {
        const auto db = Module1::getDatabase();
        if (db->dialect().engine() != SqlEngine::Postgres || !db->hasTable(table) ||
            !withoutTime(*db))
            return;
    }
    QList<ViewDefinition> readers;
    for (const ViewDefinition& view : SchemaCatalog::views())
        if (view.select.contains(table, Qt::CaseInsensitive))
            readers.append(view);
    try {
        TransactionScope transaction;
        DbConnection& connection = *transaction.connection();
        if (!withoutTime(connection))
            return;
        for (auto view = readers.crbegin(); view != readers.crend(); ++view)
            connection.execute(QStringLiteral("DROP VIEW IF EXISTS %1")
                                   .arg(SchemaBuilder::identifier(view->name)));
        for (const QString& column : columns) {
            const ColumnDefinition* definition = SchemaCatalog::findColumn(table, column);
            connection.execute(
                QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3")
                    .arg(SchemaBuilder::identifier(table), SchemaBuilder::identifier(column),
                         SchemaBuilder::columnType(*definition, SqlEngine::Postgres)));
        }
        for (const ViewDefinition& view : readers)
            connection.execute(SchemaBuilder::createViewStatement(view));
        transaction.commit();
    } catch (const DbException&) {
        // Another workstation is reading the register: the next start tries
        // again.
    }
}

// The deals' index by VIN holds the sale day as well, so each vehicle's
// latest sale (the status query) is read from the index alone. Older
// databases have the index by VIN only: it makes way for the wider one, which
// finds a vehicle's deals just as well.
void fuvModVersion::ensureDealSaleIndex()
{
    const QString index = QStringLiteral("ix_tblDeal_vin_sold");
    {
        const auto db = Module1::getDatabase();
        if (!db->hasTable(QStringLiteral("tblDeal")) || hasIndex(*db, index))
            return;
    }
    try {
        TransactionScope transaction;
        DbConnection& connection = *transaction.connection();
        if (hasIndex(connection, index))
            return;
        connection.execute(QStringLiteral("DROP INDEX IF EXISTS ix_tblDeal_vin"));
        connection.execute(QStringLiteral("CREATE INDEX ix_tblDeal_vin_sold ON tblDeal "
                                          "(Vehicle_Identification_Number, Our_Sell_Day)"));
        transaction.commit();
    } catch (const DbException&) {
        // The table is busy: the queries run without the index until a
        // later start makes it.
    }
}

void fuvModVersion::ensureDepositBalances()
{
    {
        const auto db = Module1::getDatabase();
        if (!balancesNeedUpdating(*db))
            return;
    }
    const auto found = std::find_if(
        SchemaCatalog::views().cbegin(), SchemaCatalog::views().cend(),
        [](const ViewDefinition& view) { return view.name == QStringLiteral("currentBallance"); });
    if (found == SchemaCatalog::views().cend())
        return;
    try {
        TransactionScope transaction;
        DbConnection& connection = *transaction.connection();
        if (!balancesNeedUpdating(connection))
            return;
        connection.execute(QStringLiteral("DROP VIEW %1").arg(SchemaBuilder::identifier(found->name)));
        connection.execute(SchemaBuilder::createViewStatement(*found));
        transaction.commit();
    } catch (const DbException&) {
        // Another workstation is reading the balances: the next start
        // tries again.
    }
}

// The server keeps the permanent ids of the payments and removals it has
// stored, so that one sent again is not stored twice; older databases get
// the table that keeps them.
void fuvModVersion::ensureServerRequests()
{
    const QString name = QStringLiteral("tblServerRequests");
    {
        const auto db = Module1::getDatabase();
        if (db->hasTable(name))
            return;
    }
    try {
        TransactionScope transaction;
        DbConnection& connection = *transaction.connection();
        if (connection.hasTable(name))
            return;
        connection.execute(SchemaBuilder::createTableStatement(*SchemaCatalog::findTable(name),
                                                               connection.dialect().engine()));
        transaction.commit();
    } catch (const DbException&) {
        // Another workstation made it meanwhile, or the database is busy:
        // a later start makes it.
    }
}

void fuvModVersion::runUpgrades()
{
    ensureMostRecentDealQuery();
    ensureEtagCode();
    ensurePlateColumn();
    ensureEmployeePrivileges();
    ensureSurchargeRate();
    ensureLateCounterBefore();
    ensurePaymentTimeOfDay();
    ensureNoteTimeOfDay();
    ensureRegisterTimeOfDay();
    ensureDealSaleIndex();
    ensureServerRequests();
    ensureDepositBalances();
}
