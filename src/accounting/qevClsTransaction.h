#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <memory>
#include <optional>

class QDomElement;
class QFont;
class QImage;
class QObject;
class fuvCtlPainter;
class qevClsAccount;
class qevClsCompany;
class qevClsErrorMsgs;
class qevClsJournalEntryList;
class qevClsOtherName;
class qevClsPerson;
class qevClsTransactionLineList;

// A register transaction (tblTransactionRegister with its split lines in
// tblTransactionLines): money paid out of one account to one payee, split
// over the accounts (and vehicles) it goes to. Checks, card charges, the
// change handed back at the payment desk and queued checks all use it.
class qevClsTransaction {
public:
    qevClsTransaction();
    ~qevClsTransaction();
    qevClsTransaction(const qevClsTransaction&) = delete;
    qevClsTransaction& operator=(const qevClsTransaction&) = delete;

    // Each object field always holds an object (created empty on first
    // use); a setter shares the caller's object.
    qevClsAccount& account() const;
    void setAccount(std::shared_ptr<qevClsAccount> account);
    qevClsTransactionLineList& list() const;
    void setList(std::shared_ptr<qevClsTransactionLineList> lines);
    qevClsCompany& PaymentTo() const;
    void setPaymentTo(std::shared_ptr<qevClsCompany> company);
    qevClsPerson& paymenttoCust() const;
    void setPaymenttoCust(std::shared_ptr<qevClsPerson> person);
    qevClsOtherName& paymentToOther() const;
    void setPaymentToOther(std::shared_ptr<qevClsOtherName> other);
    // Shares the other transaction's account, lines and three payees.
    void shareObjectsOf(const qevClsTransaction& other);

    qint32 id = -1;
    // Both dates carry a time of day: midnight stands for the date alone.
    QDateTime transactiondate = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    // 1/1/1900: not cleared.
    QDateTime transactionCleardate = QDateTime(EmptyDates::noDate(), QTime(0, 0));
    QString CheckNumber;
    QString memo;
    bool Void = false;
    // A check still to be printed (paid from a bank account).
    bool toPrint = false;
    // The queued check this transaction was written from; -1 = none.
    qint32 pendingID = -1;
    QString qbid;
    qint32 EditSequence = 0;
    QString changeJournalID;
    bool doNotAddToQB = false;

    // Dates the transaction on a day the user picked: the day it already
    // has keeps its time of day, another day starts at midnight.
    void setTransactionDay(const QDate& day);

    // The company when its id is above 1, else the customer when above 0,
    // else the other name.
    QString Payee() const;
    // The lines' total rounded to cents.
    double total() const;
    // True while the lines that name an account all name the same one.
    bool partsHaveSameAccount() const;

    QDomElement ExportElement(const QString& ElementName) const;
    // Reads the full element; also the short change element the payments
    // stored before the register kept whole transactions.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    void copy(const qevClsTransaction& other);
    // -1, 0 or 1 over account name, date, void, total, check number, memo,
    // company, customer, other name, to-print and the lines.
    int compare(const qevClsTransaction& other) const;

    // Every message for a transaction that may not be stored; true when none.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // Loads the stored transaction of that id; nothing changes without one.
    void fromID(qint32 tid);
    // Loads the first transaction stored under the group id with its lines:
    // account, date, check number (when it has one), payees, ids; the
    // memo, void, clear date, to-print and queued-check fields keep their
    // values. A group without rows leaves the transaction without lines.
    void loadFromGroupID(qint32 groupId);
    // Reloads every line's account and the company payee by their own ids.
    void fillAllAccountingInfo();
    void updateQBID() const;
    void updateChangeJournalId() const;
    // The save, in one unit of work: a stored transaction is replaced under
    // its id (its lines and the cost-of-goods entries of its sold vehicles
    // corrected); the entries changed are put into `changed`.
    bool addToDB(qevClsErrorMsgs& errmsgs, qevClsJournalEntryList& changed, qint32 groupId = -1);
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Deletes the stored transaction tid (-1: this one's id, written back)
    // with its lines, taking its inventory lines off the cost-of-goods
    // entries of vehicles sold since.
    bool removeTransaction(qevClsJournalEntryList& changed, qevClsErrorMsgs& errmsgs, qint32& tid);
    bool removeTransaction(qevClsErrorMsgs& errmsgs, qint32 tid);
    // Marks the stored transaction void and stores the current lines with
    // amount 0, correcting the cost-of-goods entries as removal does.
    bool voidTransaction(qevClsErrorMsgs& errmsgs, qevClsJournalEntryList& changed);
    // The payments' void of the change of a removed payment: the stored
    // transaction tid (-1 = this one) is voided and no longer to be printed.
    bool voidTransaction(qevClsErrorMsgs& errmsgs, qint32 tid);
    bool markAsVoid(qevClsErrorMsgs& errmsgs) const;
    // The sum of the lines on the Inventory Asset account for the vehicle.
    double invAmountForCar(qint32 stockNumber) const;
    bool hasDeal(qint32 stockNumber) const;

    // Previews this check on check paper, one page, modally at the given
    // place (twips) and over the given owner; printing goes from there.
    void PrintCheck(std::optional<double> left = std::nullopt,
                    std::optional<double> top = std::nullopt, QObject* owner = nullptr) const;
    // Paints this check on another owner's preview page in the painter's
    // font, the check font chosen there, which is kept for the next preview.
    void ExternalPaint(fuvCtlPainter& painter) const;
    // The check page in the painter's font (the preview's check font, saved
    // first as the user's check font).
    void paintCheck(fuvCtlPainter& painter) const;
    // The account names of the lines in the painter's current text box, what
    // does not fit cut to one more line of the width limit.
    void drawFieldLine(fuvCtlPainter& painter, double widthLimit) const;
    // The check picture behind this check on the screen: read from the data
    // folder the first time it is asked for and kept with this check, so a
    // redrawn preview does not go back to the disk.
    const QImage& checkPicture() const;
    // The user's check font (section "Checks"), and writing it back.
    static QFont loadCheckFont();
    static void saveCheckFont(const QFont& font);

    // The account's highest check number read as a number, plus one; empty
    // when no transaction of the account has a check number.
    static QString getNextCheckNum(qint32 accountId);
    // Load the account's transaction before or after the one given: by
    // check number (as text) when tid is -1, else by id.
    void loadPreviousCheck(const QString& checkNumber, qint32 accountId, qint32 tid);
    void LoadNextCheck(const QString& checkNumber, qint32 accountId, qint32 tid);

private:
    // The tests print the notice directly.
    friend class TransactionAddErrorNotice;

    // Prints the notice of a save that failed part-way and could not be
    // taken back: the messages, the transaction's id and a word to call an
    // administrator. Our saves run in one unit of work, so none of them
    // needs it today; it stays for a save that writes outside one.
    static void reportAddError(const qevClsErrorMsgs& errmsgs, qint32 transactionId);

    void clearForPaging();
    void takeStored(const qevClsTransaction& stored);

    mutable std::shared_ptr<qevClsAccount> m_account;
    mutable std::shared_ptr<qevClsTransactionLineList> m_lines;
    mutable std::shared_ptr<qevClsCompany> m_company;
    mutable std::shared_ptr<qevClsPerson> m_payee;
    mutable std::shared_ptr<qevClsOtherName> m_other;
    mutable std::shared_ptr<const QImage> m_checkPicture;
};
