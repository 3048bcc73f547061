#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class qevClsAccount;
class qevClsAccountDeposit;
class qevClsAccountDepositItemList;
class qevClsCashedChecks;
class qevClsJournalEntry;

// The saved deposits of received payments, newest first, each under its
// deposit number: by location, kind and bank account, as summaries or fully
// loaded.
class qevClsAccountDeposits {
public:
    using Item = std::shared_ptr<qevClsAccountDeposit>;

    qevClsAccountDeposits();
    ~qevClsAccountDeposits();
    qevClsAccountDeposits(const qevClsAccountDeposits&) = delete;
    qevClsAccountDeposits& operator=(const qevClsAccountDeposits&) = delete;

    qint32 acctid = -1;
    QString location;
    bool cashOnly = false;
    bool creditCardOnly = false;

    // Joins the deposits in the text form: the ANSI character 142.
    static QChar separator();

    // A new entry sharing the deposit's accounts, lists and journal entry;
    // null when its number is already in the list.
    Item addaccountDeposit(const qevClsAccountDeposit& deposit);
    // A new entry of these values holding the six objects themselves, under
    // the deposit number as key; null when that number is already listed.
    Item Add(const QDate& DepositDate, double ActualCashDeposited, qint32 DepositNumber,
             bool notDeposited, const QString& location, std::shared_ptr<qevClsAccount> depositTo,
             std::shared_ptr<qevClsAccount> depositFrom, const QString& qbid,
             std::shared_ptr<qevClsAccountDepositItemList> reciepts,
             std::shared_ptr<qevClsCashedChecks> cashedChecks,
             std::shared_ptr<qevClsAccount> surplusFunds, double actualCreditCardDeposited,
             std::shared_ptr<qevClsJournalEntry> journalEntry, double surplusAmount);
    Item item(qint32 position) const;
    Item itemByKey(qint32 depositNumber) const;
    // By position from 1, or by key, the deposit number as text; a position
    // outside the list or a key no deposit has raises the collection's error.
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Clear()
    {
        m_items.clear();
        m_byNumber.clear();
    }
    void Remove(qint32 position);
    void Remove(const QString& key);
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // "Deposit Number", "Deposit Date", "Deposit Location"; row n is deposit n.
    void addToGrid(GridSink& grid) const;
    // Adds the saved deposits the filters select that the list lacks.
    void fillaccountDeposits(bool detailed);
    QString ToString() const;
    void FromString(const QString& text);
    // Appends a plain-text account of the deposits to the file at path,
    // replacing it in one step and readable by its owner only; false (with
    // the reason in error) when it cannot be written.
    bool printToFile(const QString& path, QString* error = nullptr) const;
    // The same into "deposits.txt" in the program's data folder; a file
    // that cannot be written raises PathFileAccess to the caller.
    void printToFile() const;
    static QString printFileName() { return QStringLiteral("deposits.txt"); }

private:
    QList<Item> m_items;
    QHash<qint32, Item> m_byNumber;
};
