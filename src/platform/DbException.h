#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine, carrying the error number callers rely on
// (3045 database in use, 3061 missing column, 3078 missing table or saved
// query, ...) and the engine's own description. The statement that failed is
// kept for the error list; a password never appears in either.
class DbException : public std::runtime_error {
public:
    // Numbers the program reacts to.
    enum Number : int {
        DuplicateKey = 3022,       // a unique key would be violated
        FileNotFound = 3024,       // the database file does not exist
        InvalidPassword = 3031,    // the server refused the credentials
        CannotConnect = 3043,      // disk or network failure reaching the database
        DatabaseInUse = 3045,      // held exclusively by another program
        CorruptDatabase = 3049,    // damaged beyond what the repair can mend
        NoPermission = 3051,       // the file or folder cannot be opened for writing
        MissingColumn = 3061,      // a column the statement names does not exist
        MissingTable = 3078,       // a table or saved query does not exist
        NoCurrentRecord = 3021,    // the record set has no current row
        RecordLocked = 3218,       // the row is being written by another connection
        ItemNotFound = 3265,       // a field name the record set does not have
        UpdateWithoutEdit = 3020,  // update or set value without edit or add-new
        NotUpdatable = 3027,       // the record set cannot be written
        RecordDeleted = 3167,      // the current row is no longer stored
        UnrecognizedFormat = 3343, // the file is not a database
        FieldTooSmall = 3163,      // a text longer than its column keeps
        OtherEngineFailure = 3146, // any other failure of the engine
    };

    DbException(int number, const QString& description, const QString& statement = {});

    // The one text both engines give for a text longer than its column.
    static QString fieldTooSmallText();

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& statement() const { return m_statement; }

    // What a user is told when a write waited for another workstation's
    // write as long as the settings allow.
    static QString databaseBusyText();

    // The text the error list receives: the description, and the statement
    // when there is one.
    QString message() const;

private:
    int m_number;
    QString m_description;
    QString m_statement;
};
