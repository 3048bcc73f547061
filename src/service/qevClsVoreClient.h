#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class ComboSink;
class qevClsEmployee;
class qevClsErrorMsgs;
class LoginOutcome;

// The data-service facade: the one object through which windows perform
// business operations. It is created once at start-up and handed to the
// windows that need it; tests make their own. Its operations live in one
// source file per area (qevClsVoreClient<Area>.cpp).
//
// Calling convention: business operations take the acting employee's id
// where they change something, the caller's error list, and return true when
// the work was done; a refusal adds one message per problem and returns
// false. Database failures are reported in the list, never thrown.
class qevClsVoreClient {
public:
    // Shortest administrator password accepted.
    static constexpr int minimumAdminPasswordLength = 8;

    // Provider 1 is the local server, 2 the main server. This program works
    // stand-alone on its own database, so both always answer.
    bool isConnected(int provider) const;

    // The folders of scanned documents, receipt files and unsubmitted
    // contracts inside the program's data folder, each ending in a separator.
    QString getDocPath() const;
    QString getRECpath() const;
    QString getUnsubmittedContractPath() const;

    // ---- settings (qevClsVoreClientSettings.cpp) ----
    // Whether the database holds an administrator password; a failed read
    // counts as set, so that nobody gets past the login on a broken read.
    bool hasAdminPassword(qevClsErrorMsgs& errmsgs) const;
    // The first administrator password of an installation: typed twice, at
    // least minimumAdminPasswordLength characters. Refused once one is set.
    bool setFirstAdminPwd(const QString& password, const QString& repeated,
                          qevClsErrorMsgs& errmsgs);
    // Replaces the administrator password; the acting employee must exist and
    // hold the administration privilege, and the current password must match.
    bool updateAdminPwd(qint32 user, const QString& currentPassword, const QString& newPassword,
                        qevClsErrorMsgs& errmsgs);
    // The current location's id; empty (after telling the user) when none.
    QString getCurrentLocationId(qevClsErrorMsgs& errmsgs) const;
    // True when users who are not administrators may see purchase prices.
    bool showsPrices(qevClsErrorMsgs& errmsgs) const;

    // ---- parties (qevClsVoreClientParties.cpp) ----
    // The display ids of the employees (current ones only when asked), each
    // carrying the employee id.
    bool fillEmployeeCombo(ComboSink& combo, bool currentOnly, qevClsErrorMsgs& errmsgs) const;
    // Reloads the employee from the database by its own id.
    void GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) const;
    // Decides a log-in: the administrator password makes an administrator;
    // otherwise the typed text must be the employee's own password. An
    // employee without a password cannot log in while an administrator
    // password is set. The typed text is used for the check only.
    bool logIn(qint32 employeeId, const QString& typedPassword, LoginOutcome& outcome,
               qevClsErrorMsgs& errmsgs);

    // ---- accounting (qevClsVoreClientAccounting.cpp) ----
    // Adds "All Buckets have not yet been associated" when a posting role
    // the program binds (1 to 24) has no account; true when all are bound.
    bool checkBuckets(qevClsErrorMsgs& errmsgs) const;

private:
    // Whether the employee exists, is current and holds the privilege; adds
    // the refusal otherwise.
    bool mayAct(qint32 user, bool qevClsEmployee::*privilege, qevClsErrorMsgs& errmsgs) const;
};
