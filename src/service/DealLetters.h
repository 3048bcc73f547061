#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class qevClsComment;
class qevClsErrorMsgs;

// The letters that deal operations print from the dealership's letter
// templates (a file name in the letters folder, merged with the deal of a
// stock number and up to two option texts). The program installs the letter
// print window as the printer at start-up; without a printer installed (as
// in tests of the deal operations) a request is dropped.
class DealLetters {
public:
    // Notes a printed letter on its account. A letter that is a step of an
    // operation is noted under the privileges of that operation.
    using CommentStore = std::function<bool(qevClsComment& comment, qevClsErrorMsgs& errmsgs)>;

    struct Request {
        QString letter;
        qint32 stockNumber = -1;
        QStringList options;
        // Empty: the letter is noted through the facade under the user's own
        // privileges, as a letter printed from the letters window is.
        CommentStore storeComment = {};
    };
    using Printer = std::function<void(const Request&)>;

    static void setPrinter(Printer printer);
    static void print(const Request& request);
};
