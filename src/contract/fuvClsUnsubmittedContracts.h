#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The unsubmitted contracts folder: contracts the wizard saved and cash sales
// the bill of sale saved, listed for the Unsubmitted Contracts window. Only
// files whose document is a contract ("Contract") or a cash sale ("BOS") are
// ever opened; anything else in the folder is reported, not read.
class fuvClsUnsubmittedContracts {
public:
    struct Row {
        QString fileName;
        bool cashSale = false;
        QDate date;
        QString buyer1;
        QString make;
        QString model;
        QString plates;
        QString vin;
    };

    explicit fuvClsUnsubmittedContracts(QString folder);

    const QString& folder() const { return m_folder; }
    QString pathOf(const QString& fileName) const;
    static bool isCashSaleFile(const QString& fileName);
    // The folder as the window keeps it: a separator appended, then a
    // backslash-slash pair and a doubled separator each made one separator,
    // so the folder ends in exactly one.
    static QString folderWithSeparator(const QString& folder);

    // Reads every "*.xml" file of the folder (a missing folder is created).
    // Files that cannot be read are left out and named in problems().
    void scan();
    const std::vector<Row>& rows() const { return m_rows; }
    const QStringList& problems() const { return m_problems; }

    // Whether the file can be opened as its kind: false, with the reason,
    // for a file that cannot be read, or a contract whose root is not
    // "Contract" (a cash sale is read whatever its root is called).
    bool checkRoot(const QString& fileName, QString* reason) const;
    // False, with the reason, when the file could not be deleted.
    bool remove(const QString& fileName, QString* reason);

private:
    bool readContractRow(const QString& path, Row& row) const;
    bool readCashSaleRow(const QString& path, Row& row, QString* reason) const;

    QString m_folder;
    std::vector<Row> m_rows;
    QStringList m_problems;
};
