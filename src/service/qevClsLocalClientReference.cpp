#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsholidays.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDealer.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "parties/qevClsEmployee.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

namespace qevClsLocalClientReferenceParts {

// An accepted reply's argument 2 as a whole number; false with the message
// when it is none, and the id is left as it was.
bool idOfReply(const qevClsCommandRequest::Reply& reply, qint64& id, qevClsErrorMsgs& errmsgs)
{
    qint64 read = 0;
    if (!qevClsReplyReader::read(errmsgs, [&] {
            const QString text = qevClsReplyReader::needed(reply, 2);
            bool whole = false;
            read = text.toLongLong(&whole);
            if (!whole)
                throw RaisedError(RaisedError::TypeMismatch,
                                  qevClsCommandRequest::kUnreadableReply);
        }))
        return false;
    id = read;
    return true;
}

} // namespace qevClsLocalClientReferenceParts

using qevClsLocalClientReferenceParts::idOfReply;

bool qevClsLocalClient::addTaxJurisdiction(qint32 user, qevClsTaxJurisdiction& jurisdiction,
                                           qevClsErrorMsgs& errmsgs)
{
    return addTaxJurisdiction(user, jurisdiction, errmsgs, progress);
}

bool qevClsLocalClient::addTaxJurisdiction(qint32 user, qevClsTaxJurisdiction& jurisdiction,
                                           qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addTaxJurisdiction"), {jurisdiction.ToString()},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::addCounty(qint32 user, qevClsCounty& county, qevClsErrorMsgs& errmsgs)
{
    return addCounty(user, county, errmsgs, progress);
}

bool qevClsLocalClient::addCounty(qint32 user, qevClsCounty& county, qevClsErrorMsgs& errmsgs,
                                  ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addCounty"), {county.ToString()}, user, errmsgs,
                    reply);
}

bool qevClsLocalClient::addLocation(qint32 user, qevClsDealer& location, qevClsErrorMsgs& errmsgs)
{
    return addLocation(user, location, errmsgs, progress);
}

bool qevClsLocalClient::addLocation(qint32 user, qevClsDealer& location, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addLocation"), {location.ToString()}, user,
                    errmsgs, reply);
}

bool qevClsLocalClient::addaccount(qint32 user, qevClsAccount& account, qevClsErrorMsgs& errmsgs)
{
    return addaccount(user, account, errmsgs, progress);
}

bool qevClsLocalClient::addaccount(qint32 user, qevClsAccount& account, qevClsErrorMsgs& errmsgs,
                                   ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addaccount"), {account.ToString()}, user,
                    errmsgs, reply);
}

bool qevClsLocalClient::associateAccountAndBucket(qint32 user, qevClsBucket& role,
                                                  qevClsBucketList& roles, qevClsErrorMsgs& errmsgs)
{
    return associateAccountAndBucket(user, role, roles, errmsgs, progress);
}

bool qevClsLocalClient::associateAccountAndBucket(qint32 user, qevClsBucket& role,
                                                  qevClsBucketList& roles, qevClsErrorMsgs& errmsgs,
                                                  ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("associateAccountAndBucket"), {role.ToString()},
                    user, errmsgs, reply) &&
           qevClsReplyReader::into(reply, 2, roles, errmsgs);
}

bool qevClsLocalClient::associateItem(qint32 user, qevClsQBItem& item, qevClsQBItemList& items,
                                      qevClsErrorMsgs& errmsgs)
{
    return associateItem(user, item, items, errmsgs, progress);
}

bool qevClsLocalClient::associateItem(qint32 user, qevClsQBItem& item, qevClsQBItemList& items,
                                      qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("associateItem"), {item.ToString()}, user,
                    errmsgs, reply) &&
           qevClsReplyReader::into(reply, 2, items, errmsgs);
}

bool qevClsLocalClient::addEmployee(qint32 user, qevClsEmployee& employee, qevClsErrorMsgs& errmsgs)
{
    return addEmployee(user, employee, errmsgs, progress);
}

bool qevClsLocalClient::addEmployee(qint32 user, qevClsEmployee& employee, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addEmployee"), {employee.ToString()}, user,
                    errmsgs, reply);
}

bool qevClsLocalClient::addMake(qint32 user, const QString& make, qint64& makeId,
                                qevClsErrorMsgs& errmsgs)
{
    return addMake(user, make, makeId, errmsgs, progress);
}

bool qevClsLocalClient::addMake(qint32 user, const QString& make, qint64& makeId,
                                qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addMake"), {make, ValueText::fromLong(makeId)},
                    user, errmsgs, reply) &&
           idOfReply(reply, makeId, errmsgs);
}

bool qevClsLocalClient::addModel(qint32 user, const QString& model, qint64& modelId,
                                 qevClsErrorMsgs& errmsgs)
{
    return addModel(user, model, modelId, errmsgs, progress);
}

bool qevClsLocalClient::addModel(qint32 user, const QString& model, qint64& modelId,
                                 qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addModel"), {model, ValueText::fromLong(modelId)},
                    user, errmsgs, reply) &&
           idOfReply(reply, modelId, errmsgs);
}

bool qevClsLocalClient::addbody(qint32 user, const QString& body, qint64& bodyId,
                                qevClsErrorMsgs& errmsgs)
{
    return addbody(user, body, bodyId, errmsgs, progress);
}

bool qevClsLocalClient::addbody(qint32 user, const QString& body, qint64& bodyId,
                                qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    // The body's id is sent but not written back.
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addbody"), {body, ValueText::fromLong(bodyId)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::addMakeModelCombo(qint32 user, qint64 makeId, qint64 modelId,
                                          qint64& makeModelId, qevClsErrorMsgs& errmsgs)
{
    return addMakeModelCombo(user, makeId, modelId, makeModelId, errmsgs, progress);
}

bool qevClsLocalClient::addMakeModelCombo(qint32 user, qint64 makeId, qint64 modelId,
                                          qint64& makeModelId, qevClsErrorMsgs& errmsgs,
                                          ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addMakeModelCombo"),
                    {ValueText::fromLong(makeId), ValueText::fromLong(modelId),
                     ValueText::fromLong(makeModelId)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::addJournalEntry(qint32 user, qevClsJournalEntry& entry,
                                        qevClsErrorMsgs& errmsgs)
{
    return addJournalEntry(user, entry, errmsgs, progress);
}

bool qevClsLocalClient::addJournalEntry(qint32 user, qevClsJournalEntry& entry,
                                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    qint64 id = entry.id;
    if (!exchange(QStringLiteral("addJournalEntry"), {entry.ToString()}, user,
                  errmsgs, reply) ||
        !idOfReply(reply, id, errmsgs))
        return false;
    entry.id = qint32(id);
    return true;
}

bool qevClsLocalClient::addHoliday(qint32 user, qevClsHoliday& holiday, qevClsholidays& holidays,
                                   qevClsErrorMsgs& errmsgs)
{
    return addHoliday(user, holiday, holidays, errmsgs, progress);
}

bool qevClsLocalClient::addHoliday(qint32 user, qevClsHoliday& holiday, qevClsholidays& holidays,
                                   qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    const bool accepted = exchange(QStringLiteral("addHoliday"), {holiday.ToString()},
                                   user, errmsgs, reply);
    // The holidays come back as the server holds them, refused or not.
    if (reply.exchanged && !qevClsReplyReader::into(reply, 2, holidays, errmsgs))
        return false;
    return accepted;
}

bool qevClsLocalClient::addcolor(qint32 user, qevClsColor& color, qevClsErrorMsgs& errmsgs)
{
    return addcolor(user, color, errmsgs, progress);
}

bool qevClsLocalClient::addcolor(qint32 user, qevClsColor& color, qevClsErrorMsgs& errmsgs,
                                 ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addcolor"), {color.ToString()}, user, errmsgs,
                    reply);
}

bool qevClsLocalClient::addFeature(qint32 user, qevClsVehicleFeature& feature,
                                   qevClsErrorMsgs& errmsgs)
{
    return addFeature(user, feature, errmsgs, progress);
}

bool qevClsLocalClient::addFeature(qint32 user, qevClsVehicleFeature& feature,
                                   qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addFeature"), {feature.ToString()}, user,
                    errmsgs, reply);
}
