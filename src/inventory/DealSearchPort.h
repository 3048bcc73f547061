#pragma once

#include <memory>

class ProgressSink;
class qevClsDealList;
class qevClsErrorMsgs;
class qevClsVoreClient;
struct DealSearchArguments;

// The find-vehicle window's one call: the deal search. The program runs it
// through the facade; tests give a fake that records the arguments.
class DealSearchPort {
public:
    virtual ~DealSearchPort() = default;
    // Never a null list; a failure leaves its reasons in the error list.
    virtual std::shared_ptr<qevClsDealList> getDealList(qevClsErrorMsgs& errmsgs,
                                                        const DealSearchArguments& arguments,
                                                        ProgressSink* progress) = 0;

    // The search through the facade.
    static std::unique_ptr<DealSearchPort> overFacade(qevClsVoreClient& client);
};
