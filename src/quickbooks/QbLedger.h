#pragma once

#include "quickbooks/QbRecord.h"
#include "quickbooks/QbRequest.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbResponse.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// The stand-in company file: customers, other names, vendors, accounts,
// bills and the posted invoices and journal entries, with the list ids,
// transaction ids and edit sequences the package would hand out, answering
// requests with the package's status codes. A dealer without the package
// works against it; it keeps itself in one file of the data folder, replaced
// whole on every change so a crash never leaves half a ledger. Tests script
// a status or a raised error for a request.
class QbLedger {
public:
    enum class Call { Open, Begin, CompanyFile, End, Close, Send };
    // The object type codes the package returns with a posted invoice and
    // a posted journal entry.
    static inline const QString kInvoiceObjectType = QStringLiteral("270");
    static inline const QString kJournalObjectType = QStringLiteral("280");
    static inline const QString kCheckObjectType = QStringLiteral("120");
    static inline const QString kChargeObjectType = QStringLiteral("130");
    static inline const QString kDepositObjectType = QStringLiteral("557");
    static inline const QString kPaymentObjectType = QStringLiteral("730");
    static inline const QString kSalesReceiptObjectType = QStringLiteral("190");
    // The package's refusals the stand-in gives as the package does.
    static constexpr qint32 kMissingElement = 3150;
    static constexpr qint32 kCannotDelete = 3160;
    static constexpr qint32 kInvalidReference = 3140;
    static constexpr qint32 kErrorSaving = 3180;
    // Raised when the company file cannot be opened: the package's number
    // for a company file it could not open.
    static constexpr qint32 kCannotOpenFile = qint32(0x80040403u);
    // The request sets kept for a look afterwards: the last few only.
    static constexpr qsizetype kSetsKept = 32;

    // The sets sent, counted from the first one ever sent; only the last
    // kSetsKept of them can still be read.
    class SentSets {
    public:
        qsizetype size() const { return m_dropped + m_kept.size(); }
        bool isEmpty() const { return size() == 0; }
        // By its number among all sets sent; it must still be kept.
        const QbRequestSet& at(qsizetype index) const { return m_kept.at(index - m_dropped); }
        const QbRequestSet& last() const { return m_kept.last(); }
        QList<QbRequestSet>::const_iterator begin() const { return m_kept.cbegin(); }
        QList<QbRequestSet>::const_iterator end() const { return m_kept.cend(); }
        void append(const QbRequestSet& set);

    private:
        QList<QbRequestSet> m_kept;
        qsizetype m_dropped = 0;
    };

    // An empty path keeps the ledger in memory only. A file that cannot be
    // read or is damaged is left as it is: the ledger refuses every session
    // and request (openFailure says why) and never writes over it.
    explicit QbLedger(const QString& filePath = QString());

    // Empty when the ledger's file was read, or there was none yet.
    const QString& openFailure() const { return m_openFailure; }
    // Raises the open failure, when there is one.
    void requireOpen() const;

    const QString& filePath() const { return m_filePath; }
    // The company file the package "has open": the ledger's own path.
    QString companyFile() const;
    void setCompanyFile(const QString& path) { m_companyFile = path; }
    const QStringList& supportedVersions() const { return m_versions; }
    void setSupportedVersions(const QStringList& versions) { m_versions = versions; }

    // Answers every request of the set in order; saves when anything changed.
    QList<QbResponse> process(const QbRequestSet& requests);

    // The next request of that kind is answered with this status, unchanged.
    void scriptStatus(QbRequest::Kind kind, qint32 code, const QString& message);
    // The next such call raises this error.
    void scriptError(Call call, qint32 number, const QString& description);
    // Raises the scripted error of the call, when there is one.
    void raiseScripted(Call call);

    // What the package holds and was sent, for tests and the stand-in.
    QList<QbRecord> records(QbRequest::Kind queryKind) const;
    std::optional<QbRecord> find(QbRequest::Kind queryKind, const QString& listId) const;
    // Changes a record as a user of the package would: new edit sequence.
    bool change(QbRequest::Kind queryKind, const QString& listId,
                const QMap<QString, QString>& fields);
    bool remove(QbRequest::Kind queryKind, const QString& listId);
    // A record added directly, as if entered in the package; returns its id.
    QString insert(QbRequest::Kind queryKind, const QMap<QString, QString>& fields,
                   const QList<QMap<QString, QString>>& lines = {});
    const SentSets& sentSets() const { return m_sent; }
    qint32 requestsSent() const { return m_requestsSent; }
    // An item of the package's item list, by its full name; its list id.
    QString addItem(const QString& fullName);
    bool holdsItem(const QString& fullName) const;

private:
    struct Scripted {
        qint32 code;
        QString message;
    };
    struct RaisedScript {
        qint32 number;
        QString description;
    };

    QbResponse answer(const QbRequest& request, bool& changed);
    QbResponse query(const QbRequest& request) const;
    // The transaction type a query of that kind returns; empty for a list.
    static QString queriedType(QbRequest::Kind kind);
    QbRecord described(const QbRecord& stored) const;
    QString fullNameOf(const QList<QbRecord>& list, const QString& listId) const;
    QbResponse add(QList<QbRecord>& list, const QbRequest& request);
    QbResponse modify(QList<QbRecord>& list, const QbRequest& request);
    QbResponse addAccount(const QbRequest& request);
    QbResponse removeListItem(const QbRequest& request);
    QbResponse removeTransaction(const QbRequest& request);
    QbResponse addTransaction(const QbRequest& request);
    // Why the package would refuse the transaction's lines; success when
    // it would not.
    QbResponse checkLines(const QbRequest& request) const;
    bool customerHasTransactions(const QString& listId) const;
    QbResponse voidTransaction(const QbRequest& request);
    bool holdsEntity(const QString& listId) const;
    static bool isTransaction(QbRequest::Kind kind);
    QList<QbRecord>& listOf(QbRequest::Kind kind);
    const QList<QbRecord>& listOf(QbRequest::Kind kind) const;
    qsizetype position(const QList<QbRecord>& list, const QString& field, const QString& id) const;
    void appendRecord(QList<QbRecord>& list, const QbRecord& record);
    void removeRecord(QList<QbRecord>& list, qsizetype index);
    QString nextListId();
    QString nextEditSequence();
    void load();
    void save() const;

    QString m_filePath;
    QString m_companyFile;
    QStringList m_versions;
    QMap<QbRequest::Kind, QList<Scripted>> m_statusScript;
    QMap<Call, QList<RaisedScript>> m_errorScript;
    QList<QbRecord> m_customers;
    QList<QbRecord> m_otherNames;
    QList<QbRecord> m_vendors;
    QList<QbRecord> m_accounts;
    QList<QbRecord> m_bills;
    QList<QbRecord> m_transactions;
    QList<QbRecord> m_items;
    qint64 m_nextId = 1;
    SentSets m_sent;
    qint32 m_requestsSent = 0;
    QString m_openFailure;
    // Where each id sits in a list, by list and id field; rebuilt after a
    // removal.
    using PositionKey = QPair<const QList<QbRecord>*, QString>;
    mutable QHash<PositionKey, QHash<QString, qsizetype>> m_positions;
};
