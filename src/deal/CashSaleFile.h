#pragma once

#include <QString>
#include <QtGlobal>

class qevClsDeal;

// The file that keeps an unfinished cash sale until it is taken up again:
// "BOS", the stock number and ".xml" in the unsubmitted-contracts folder,
// holding the deal under the root element "BOS".
class CashSaleFile {
public:
    explicit CashSaleFile(QString folder);

    static QString fileName(qint32 stockNumber);
    // A cash-sale file's name begins with "BOS" in capitals; any other
    // name in the folder is an unsubmitted contract of the contract wizard.
    static bool isCashSaleFile(const QString& fileName);

    QString path(qint32 stockNumber) const;
    // Writes the deal, replacing an older file of its stock number only once
    // the new one is complete. False, with the reason, when it could not be
    // written; the older file then stays as it was.
    bool write(const qevClsDeal& deal, QString* reason) const;
    // Reads the file into the deal, whatever its root element is named.
    // False, with a message the user can act on, when the file cannot be
    // read or its name is no cash-sale file's; the file is never touched.
    static bool read(const QString& path, qevClsDeal& deal, QString* reason);
    // A missing file is no error.
    void remove(qint32 stockNumber) const;

private:
    QString m_folder;
};
