#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>

class qevClsEmployee;

// What a successful log-in hands to the main window: who works, and whether
// as an administrator (every feature) or as an employee (the employee's
// privilege flags). The typed password is never part of it.
class LoginOutcome {
public:
    bool isAdmin = false;
    // An administrator password exists, so an employee's flags apply.
    bool SetPrivs = false;
    // The employee's password was refused (not a missing or removed user).
    bool passwordRefused = false;
    qint32 numUserID = -1;
    QString txtLoginID;
    std::shared_ptr<qevClsEmployee> employee;
};

Q_DECLARE_METATYPE(LoginOutcome)
