#pragma once

#include <QDate>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsAccount;
class qevClsAccountDepositItemList;
class qevClsArray;
class qevClsCashedChecks;
class qevClsErrorMsgs;
class qevClsJournalEntry;

// The banking of the money one location received and has not taken to the
// bank yet: its payments of one kind (cash, check and money order, or credit
// card) and its cashed checks. Saved under the next deposit number in
// tblDeposit; the payments and checks carry that number; a difference
// between what reached the bank and what was collected is kept as one
// tblSurplusDeposit row. No journal entry is written.
class qevClsAccountDeposit {
public:
    qevClsAccountDeposit();
    ~qevClsAccountDeposit();
    qevClsAccountDeposit(const qevClsAccountDeposit&) = delete;
    qevClsAccountDeposit& operator=(const qevClsAccountDeposit&) = delete;

    // Each object part always holds an object; a setter shares the caller's.
    qevClsAccountDepositItemList& reciepts() const { return *sharedReciepts(); }
    void setReciepts(std::shared_ptr<qevClsAccountDepositItemList> list);
    qevClsCashedChecks& cashedChecks() const { return *sharedCashedChecks(); }
    void setCashedChecks(std::shared_ptr<qevClsCashedChecks> list);
    qevClsAccount& depositTo() const { return *sharedDepositTo(); }
    void setDepositTo(std::shared_ptr<qevClsAccount> account);
    qevClsAccount& depositFrom() const { return *sharedDepositFrom(); }
    void setDepositFrom(std::shared_ptr<qevClsAccount> account);
    qevClsAccount& surplusFunds() const { return *sharedSurplusFunds(); }
    void setSurplusFunds(std::shared_ptr<qevClsAccount> account);
    qevClsJournalEntry& journalEntry() const { return *sharedJournalEntry(); }
    void setJournalEntry(std::shared_ptr<qevClsJournalEntry> entry);
    // Each part is made when it is first asked for: a list of thousands of
    // saved deposits reads only their numbers, dates and accounts.
    const std::shared_ptr<qevClsAccountDepositItemList>& sharedReciepts() const;
    const std::shared_ptr<qevClsCashedChecks>& sharedCashedChecks() const;
    const std::shared_ptr<qevClsAccount>& sharedDepositTo() const;
    const std::shared_ptr<qevClsAccount>& sharedDepositFrom() const;
    const std::shared_ptr<qevClsAccount>& sharedSurplusFunds() const;
    const std::shared_ptr<qevClsJournalEntry>& sharedJournalEntry() const;

    double surplusAmount = 0;
    QString surplusQBID;
    QString qbid;
    double actualCreditCardDeposited = 0;
    bool checkCashMoneyOrderOnly = false;
    bool creditCardsOnly = false;
    QString location;
    bool notDeposited = false;
    qint32 DepositNumber = -1;
    double ActualCashDeposited = 0;
    QDate DepositDate; // the zero date until the deposit is dated

    // The payments alone.
    void addToGrid(GridSink& theGrid) const;
    // Fills the payments and cashed checks: the undeposited ones of the
    // location, or those of this deposit's number.
    void fillDeposit();
    bool loadExistingDeposit(qevClsErrorMsgs& errmsgs);
    bool getServerGroupIDs(qevClsArray& serverGroupIDArray) const;
    // Releases the deposit's payments and checks and deletes its surplus row
    // (and, when asked, its own row), in one unit of work.
    bool removeDeposit(qevClsErrorMsgs& errmsgs, qint32 tDepositNum, bool removeDepositEntry);
    // The save in one unit of work. Only payments and checks still in no
    // deposit (or in this one) are marked; when another workstation took one
    // meanwhile the save is refused and nothing is written.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // The newest deposit of the location and kind, undone in one unit of work.
    bool removeLastDeposit(const QString& location, bool creditCard, bool cash,
                           qevClsErrorMsgs& errmsgs);

    QDomElement ExportElement(const QString& ElementName) const;
    void ImportElement(const QDomElement& Element);
    QString ToString() const;
    void FromString(const QString& tStr);

    // Payments, separator, cashed checks and the totals row.
    void addToGridForaccountDeposit(GridSink& theGrid) const;
    // The payments' cash less the cash paid out of Undeposited Funds for
    // cashed checks.
    double totalCash() const;
    double totalCheckAndMoneyorder() const;
    double totalCreditCard() const;
    void updateQBID() const;
    void updateSurplusQBID() const {}
    // Every amount and the surplus, rounded to cents.
    double total() const;

    static QString takenMeanwhileMessage();

    // The paper that goes to the bank with the deposit: its payments and
    // cashed checks, the totals, the cash tally by bill (counts of 100s, 50s,
    // 20s, 10s, 5s and 1s) and the amount deposited, straight to the
    // program's printer. A failure stops the printout and shows its message.
    void printDepositRecord(qint32 hundred, qint32 fifty, qint32 twenty, qint32 ten, qint32 five,
                            qint32 one) const;
    // The line after curLine; once curLine reaches the last line of a page
    // it becomes begLine and 0 is returned (a new page is due).
    static double getNextLine(double& curLine, qint32 begLine);

private:
    // The ids of the deposit's payments and of its cashed checks, which the
    // save marks as this deposit's.
    QList<qint32> paymentIdsClause() const;
    QList<qint32> cashedCheckIdsClause() const;

    mutable std::shared_ptr<qevClsAccountDepositItemList> m_reciepts;
    mutable std::shared_ptr<qevClsCashedChecks> m_cashedChecks;
    mutable std::shared_ptr<qevClsAccount> m_depositTo;
    mutable std::shared_ptr<qevClsAccount> m_depositFrom;
    mutable std::shared_ptr<qevClsAccount> m_surplusFunds;
    mutable std::shared_ptr<qevClsJournalEntry> m_journalEntry;
};
