#pragma once

#include "common/fuvModRegistry.h"

#include <QString>
#include <QtGlobal>

// The accounts the accounting windows chose last on this machine, so that
// they open with the same accounts selected. Kept as a small text packed
// into the settings store; 0 means none.
class qevClsPreferences {
public:
    static QString valueName() { return QStringLiteral("Program Preferences"); }

    qint32 lastCreditSurplusAccount() const { return m_lastCreditSurplus; }
    void setLastCreditSurplusAccount(qint32 id) { m_lastCreditSurplus = id; }
    qint32 lastCashSurplusAccount() const { return m_lastCashSurplus; }
    void setLastCashSurplusAccount(qint32 id) { m_lastCashSurplus = id; }
    qint32 lastDepositAccount() const { return m_lastDeposit; }
    void setLastDepositAccount(qint32 id) { m_lastDeposit = id; }
    qint32 lastCreditAccount() const { return m_lastCredit; }
    void setLastCreditAccount(qint32 id) { m_lastCredit = id; }
    qint32 lastCheckAccount() const { return m_lastCheck; }
    void setLastCheckAccount(qint32 id) { m_lastCheck = id; }

    // Writes the text under the key, packing the name and the text when
    // asked. A failure of the store is the caller's.
    void SaveReg(fuvModRegistry::RootKey root, const QString& key, const QString& name,
                 bool packed) const;
    // False, without a message, when the value is missing, does not unpack or
    // does not parse; the ids read before a bad line keep their new values.
    bool LoadReg(fuvModRegistry::RootKey root, const QString& key, const QString& name,
                 bool packed);

    // The stored text: a header line and one line per account, each ending
    // in CR LF.
    QString toText() const;
    // False when the header is not ours, a line is missing or a value is no
    // whole number.
    bool fromText(QString text);

private:
    qint32 m_lastCheck = 0;
    qint32 m_lastCredit = 0;
    qint32 m_lastDeposit = 0;
    qint32 m_lastCashSurplus = 0;
    qint32 m_lastCreditSurplus = 0;
};
