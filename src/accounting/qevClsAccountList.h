#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class ComboSink;
class GridSink;
class ProgressSink;
class QDomElement;
class qevClsAccount;
class qevClsAccountType;
class qevClsCreditCardType;
class qevClsDetailedAccountEntryList;
class qevClsAccountTypeList;
class qevClsErrorMsgs;

// Accounts of the chart as a tree: the list holds one level in order, under
// keys (full names without numbers, compared without regard to case), and
// every account holds its sub-accounts in its own Children list.
class qevClsAccountList {
public:
    using Item = std::shared_ptr<qevClsAccount>;

    // The statement of the last fill (with ? for its values, which
    // mQueryValues holds) so a caller can add a condition before its order.
    QString mQuery;
    QVariantList mQueryValues;
    // The condition of that statement alone (empty when it has none), so a
    // look-up can add its own condition to it as a whole.
    QString mCondition;
    qint32 arAccountID = 0;

    // Places a new record with the account's values here or under its
    // parent; false when the parent is not in the tree.
    bool addaccount(const qevClsAccount& account, bool ignoreElse, bool useParentQBIDForTree,
                    const qevClsAccountList* wholeTree, bool ignoreParent);
    // A new record with the values of source, sharing its type, card type,
    // sub-accounts and entries, appended under sKey; nothing when the key is
    // taken.
    Item Add(const qevClsAccount& source, const QString& sKey);
    // The same with the record's values named one by one.
    Item Add(qint32 id, const QString& acctName, const QString& description, qint32 EditSequence,
             const QString& qbid, bool inActive, double OpeningBallance,
             const QDate& OpeningBallanceDate, const QString& note,
             const QString& CurrentCheckNumber, const QString& AccountNumber, const QString& Number,
             std::shared_ptr<qevClsAccountType> accountType,
             std::shared_ptr<qevClsCreditCardType> CardType,
             std::shared_ptr<qevClsAccountList> Children, qint32 parentID,
             const QString& parentName, bool undepositedFunds, const QString& parentQBID,
             bool ignoreQBUpdate, double subBallance,
             std::shared_ptr<qevClsDetailedAccountEntryList> detailedAcctEntryList, double startBal,
             qint32 feeID, const QString& feeQBID, qint32 interestID, const QString& interestQBID,
             qint16 multiplicationFactor, bool printChecks, const QString& sKey);
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // By position, key, name or path (see the account tree's rules).
    Item item(const QString& vntIndexKey, bool Ignore = false, bool nameOnly = false,
              bool overideNumeric = false) const;
    Item item(qint32 position) const;
    // Breadth-first: by id, or by QuickBooks id when id is -1.
    Item findItem(qint32 id, const QString& qbid) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Clear();
    void Remove(const QString& vntIndexKey, bool Ignore = false, bool nameOnly = false,
                bool overideNumeric = false);
    void Remove(qint32 position);
    QList<Item> NewEnum() const;

    // Fills the tree with the accounts the set filters select (alternatives,
    // except that an account id and the filter after it must both hold).
    void fillList(const qevClsAccountTypeList* acctTypeList = nullptr, bool cashBack = false,
                  bool checkback = false, bool canDepositTo = false, bool creditFrom = false,
                  bool showBals = false, const QDate& balDate = QDate(), qint32 acctid = -1,
                  qint16 bucketID = -1, const QString& Name = QString(),
                  const QString& qbid = QString());
    // Every account that carries a posting role, in the list's order: the
    // one read a role's look-up makes (shared by every look-up of an
    // operation).
    static QString roleAccountsStatement();
    // The tree for the account report: balances at the start and the end of
    // the period and every account's entries of that period.
    void fillWithDetail(const QDate& StartDate, const QDate& EndDate, qint32 acctid);
    QDomElement ExportElements(const QString& ElementName, const QString& ChildName) const;
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    Item removeFromQueue();

    void Sort(qint32 Field = 0, ProgressSink* prgProgress = nullptr, bool useQBIDForTree = false,
              bool useNumbers = true, bool ignoreParent = false);
    std::shared_ptr<qevClsAccountList> copy(ProgressSink* prgProgress, bool ignoreParent) const;
    qint32 CountWithChildren() const;
    qint32 CountWithChildrenDetailed() const;
    void fillCombo(ComboSink& cbo, QStringList& namelist, QString& parentName, qint32 tabCount,
                   qint32& Selected, qint32& itemtoSelect, const qevClsAccountList* wholeTree,
                   bool showASt, bool scrollToExpense);
    void addToGrid(GridSink& theGrid, ProgressSink* prgProgress, bool doFormat, qint32& currentRow,
                   qint32 tabCount) const;
    void AddToGridDetailed(GridSink& theGrid, ProgressSink* prgProgress, bool doFormat,
                           qint32& currentRow, qint32 tabCount) const;

private:
    struct Entry {
        Item account;
        QString key;
    };
    qsizetype indexOfKey(const QString& key) const;
    void sortEntries(qint32 Field, ProgressSink* prgProgress);
    // Sort's ordering of the tree; the histories of its accounts are sorted
    // (from their opening balances) only when asked.
    void sortTree(qint32 Field, ProgressSink* prgProgress, bool useQBIDForTree, bool ignoreParent,
                  bool withHistories);
    void writeDetailed(GridSink& theGrid, ProgressSink* prgProgress, qint32& currentRow,
                       qint32 tabCount) const;

    QList<Entry> m_items;
};
