#pragma once

#include <QString>

// An employee's password check for a login id on its own: the stored
// password of the employee whose display id is LoginID against Password.
class qevClsPassword {
public:
    const QString& LoginID() const { return m_loginId; }
    void setLoginID(const QString& loginId) { m_loginId = loginId; }
    const QString& Password() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }

    // False when no employee has the login id or the password does not
    // match; an employee without a password matches only an empty one. A
    // database failure counts as no match.
    bool verify() const;

private:
    QString m_loginId;
    QString m_password;
};
