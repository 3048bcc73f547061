#pragma once

#include <QString>

// The Write Check window's own texts and limits, shared by its layout and its
// handlers.
namespace qevFrmTransactionTexts {

inline const QString choosePayee = QStringLiteral("Click here to select payee");
inline const QString notRecorded =
    QStringLiteral("You have not recorded the new Transaction. Do you want to record it now?");
inline const QString changed =
    QStringLiteral("You have changed this transaction, do you wish to record the changes?");
inline const QString chooseAccount = QStringLiteral("Please choose an account");
constexpr qint32 bankType = 2;
constexpr double wordsLimit = 1000000000.0;

} // namespace qevFrmTransactionTexts
