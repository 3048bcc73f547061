#pragma once

#include <QString>
#include <memory>

class DbConnection;
class qevClsAccountList;

// The type-ahead look-up of the account picker: it runs the list's last
// selection again with one more condition, the typed text bound as a value.
// A typed "%", "_" or "\" matches only itself.
class qevClsAccountLookup {
public:
    explicit qevClsAccountLookup(std::shared_ptr<DbConnection> connection);

    // Digits with an optional sign, decimal point and thousands separators.
    static bool readsAsNumber(const QString& typed);

    // The chart number typed when exactly one account of the list's
    // selection has it; empty otherwise.
    QString uniqueNumber(const qevClsAccountList& list, const QString& typed) const;
    // The name of the first account of the selection (in its order) whose
    // name begins with the typed text, compared without regard to case;
    // empty when none does.
    QString firstNameStartingWith(const qevClsAccountList& list, const QString& typed) const;

private:
    QString statement(const qevClsAccountList& list, const QString& condition) const;

    std::shared_ptr<DbConnection> m_connection;
};
