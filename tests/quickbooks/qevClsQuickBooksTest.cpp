#include "QuickBooksFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "printing/Module1Printing.h"
#include "printing/fuvClsPrintSurface.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbSessionManager.h"
#include "service/qevClsArguments.h"

#include <QDate>
#include <QPdfWriter>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

class QuickBooksSessionTest : public QuickBooksFixture {
protected:
    bool initialized()
    {
        Recordset row(Module1::getDatabase(), u"SELECT QBInitialized FROM tblInitialValues"_s);
        return row.toBool(u"QBInitialized"_s);
    }
};

TEST_F(QuickBooksSessionTest, FirstConnectionRecordsTheCompanyFileThatIsOpen)
{
    // Nobody is asked: the file open in QuickBooks at the first connection is the one.
    host.confirm = false;
    qevClsQuickBooks& quickBooks = loaded();
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(settings.getCompanyFile(u"Trevalin DXM"_s), ledger->companyFile());
    EXPECT_EQ(settings.read(u"Trevalin DXM"_s, u"UseOE"_s, {}), u"No"_s);
    EXPECT_EQ(settings.getAppID(u"Trevalin DXM"_s), u"Trevalin DXM"_s);
    EXPECT_TRUE(initialized());
    EXPECT_EQ(quickBooks.qbStatus(), 2);
    EXPECT_TRUE(quickBooks.msgQueue().MsgsAllowed);
    EXPECT_EQ(quickBooks.qbVersion(), u"3.0"_s);
    EXPECT_EQ(quickBooks.requestSet().majorVersion(), 3);
    EXPECT_TRUE(host.ends.isEmpty());
}

TEST_F(QuickBooksSessionTest, AFailedLoadWithoutPrintingKeepsTheListAndPrintsNothing)
{
    loaded();
    m_link.reset();
    ledger->setCompanyFile(u"/elsewhere/other.qbw"_s);
    qevClsErrorMsgs errmsgs;
    bool doPrint = false;
    EXPECT_FALSE(link().Loaded(errmsgs, doPrint));
    EXPECT_EQ(link().qbStatus(), 1);
    ASSERT_EQ(errmsgs.Count(), 1);
    EXPECT_TRUE(errmsgs.item(1)->ErrorMsg().startsWith(u"Quickbooks is not on"_s));
    EXPECT_EQ(host.ends.size(), 1);
    // The page is printed only when asked for.
    EXPECT_TRUE(notices.printed.isEmpty());
}

TEST_F(QuickBooksSessionTest, LaterSessionsGoToTheRecordedFileWithoutAsking)
{
    loaded();
    m_link.reset();
    qevClsQuickBooks& again = loaded();
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(again.qbStatus(), 2);
}

TEST_F(QuickBooksSessionTest, AnotherCompanyFileOpenStopsTheSession)
{
    loaded();
    m_link.reset();
    ledger->setCompanyFile(u"/elsewhere/other.qbw"_s);
    qevClsErrorMsgs errmsgs;
    bool doPrint = true;
    EXPECT_FALSE(link().Loaded(errmsgs, doPrint));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(
        u"Quickbooks is not on, and this is the first for access or the wrong file is open: "_s));
    // The list is cleared for the page and holds its wrapped lines.
    EXPECT_FALSE(errmsgs.Display().contains(u"Quickbooks is not on"_s));
    EXPECT_TRUE(errmsgs.item(1)->ErrorMsg().startsWith(u"Unable to load Quick Books module"_s));
    EXPECT_EQ(link().QBErrorMsg(),
              u"Unable to load Quick Books module, please close Server, turn on quick books, and "
              u"turn on server"_s);
    ASSERT_EQ(notices.printed.size(), 1);
    EXPECT_EQ(notices.printed.first().at(0), u"Error in QuickBooks"_s);
    EXPECT_TRUE(notices.printed.first().join(u' ').contains(u"correct company file open"_s));
    EXPECT_EQ(host.ends.size(), 1);
}

struct RaisedCase {
    qint32 number;
    QStringList messages;
};

TEST_F(QuickBooksSessionTest, FirstConnectionErrorsGiveTheirMessagesAndAPage)
{
    const QList<RaisedCase> cases = {
        {QbSessionManager::kNotRunning,
         {u"Please turn on quickbooks with the company file open and restart server."_s}},
        {QbSessionManager::kSingleUserElsewhere,
         {u"This QuickBooks company file is open in single user mode and"_s,
          u"another application is already accessing it.  Please exit the"_s,
          u"other application and run this application again."_s}},
        {42, {u"Something else broke."_s}},
    };
    for (const RaisedCase& raised : cases) {
        m_link.reset();
        notices.printed.clear();
        host.ends.clear();
        ledger->scriptError(QbLedger::Call::Begin, raised.number, u"Something else broke."_s);
        qevClsErrorMsgs errmsgs;
        errmsgs.Add(u"kept"_s);
        bool doPrint = false;
        EXPECT_FALSE(link().Loaded(errmsgs, doPrint));
        ASSERT_EQ(notices.printed.size(), 1);
        const QString page = notices.printed.first().join(u' ');
        // Any other error replaces what the list held by its own description.
        EXPECT_EQ(page.contains(u"kept"_s), raised.number != 42) << raised.number;
        for (const QString& message : raised.messages)
            EXPECT_TRUE(page.contains(message.trimmed())) << message.toStdString();
        EXPECT_EQ(host.ends.size(), 1);
        EXPECT_FALSE(initialized());
    }
}

TEST_F(QuickBooksSessionTest, ADatabaseFailureOfTheFirstConnectionGivesItsPage)
{
    link();
    // The settings were read; recording the first connection then fails.
    db.connect()->execute(u"DROP TABLE tblInitialValues"_s);
    qevClsErrorMsgs errmsgs;
    bool doPrint = false;
    EXPECT_FALSE(link().Loaded(errmsgs, doPrint));
    ASSERT_EQ(notices.printed.size(), 1);
    EXPECT_EQ(notices.printed.first().at(0), u"Error in QuickBooks"_s);
    EXPECT_GE(errmsgs.Count(), 1);
    EXPECT_EQ(host.ends.size(), 1);
    EXPECT_TRUE(settings.getCompanyFile(u"Trevalin DXM"_s).isEmpty());
}

TEST_F(QuickBooksSessionTest, HolidayHoldsThePageBackAndLoadedStillEnds)
{
    setInitialValue(u"overrideholidaysandtimes"_s, false);
    const QDate today = QDate::currentDate();
    db.connect()->execute(u"INSERT INTO tblHolidays (ID, Description, StartDate, Enddate, Yearly) "
                          u"VALUES (?, ?, ?, ?, ?)"_s,
                          {900, u"Closed"_s, today.addDays(-1), today.addDays(1), false});
    ledger->scriptError(QbLedger::Call::Open, QbSessionManager::kNotRunning, u"off"_s);
    qevClsErrorMsgs errmsgs;
    bool doPrint = false;
    EXPECT_FALSE(link().Loaded(errmsgs, doPrint));
    EXPECT_TRUE(notices.printed.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(u"Please turn on quickbooks"_s));
    EXPECT_EQ(host.ends.size(), 1);

    qint16 numberPrinted = 1;
    qint16 nextNumToPrint = 1;
    EXPECT_FALSE(link().printErrors(errmsgs, numberPrinted, nextNumToPrint, nullptr));
    EXPECT_EQ(numberPrinted, 1);
    EXPECT_EQ(nextNumToPrint, 1);
}

struct CounterCase {
    qint16 numberPrinted;
    qint16 nextNumToPrint;
    bool printed;
    qint16 numberAfter;
    qint16 nextAfter;
};

TEST_F(QuickBooksSessionTest, RepeatCountersSpaceThePagesOut)
{
    const QList<CounterCase> cases = {
        {3, 4, false, 4, 4},
        {4, 4, true, 5, 8},
        {16382, 16382, true, 1, 1},
        {1, 1, true, 2, 2},
    };
    for (const CounterCase& c : cases) {
        m_link.reset();
        notices.printed.clear();
        qevClsErrorMsgs errmsgs;
        errmsgs.Add(u"QuickBooks is not answering."_s);
        qint16 numberPrinted = c.numberPrinted;
        qint16 nextNumToPrint = c.nextNumToPrint;
        EXPECT_EQ(link().printErrors(errmsgs, numberPrinted, nextNumToPrint, nullptr), c.printed);
        EXPECT_EQ(notices.printed.size(), c.printed ? 1 : 0);
        EXPECT_EQ(numberPrinted, c.numberAfter);
        EXPECT_EQ(nextNumToPrint, c.nextAfter);
    }
}

struct VersionCase {
    QStringList versions;
    int major; // 0: the program stops
    int minor;
    bool pagePrinted;
};

TEST_F(QuickBooksSessionTest, VersionChoice)
{
    const QList<VersionCase> cases = {
        {{u"1.0"_s, u"2.0"_s, u"3.0"_s}, 3, 0, false},
        {{u"4.0"_s}, 3, 0, false},
        {{u"2.1"_s, u"2.0"_s}, 2, 1, false},
        {{u"2.0"_s}, 2, 0, false},
        {{u"1.1"_s}, 0, 0, true},
        {{u"2.2"_s}, 0, 0, false},
        {{}, 0, 0, false},
    };
    for (const VersionCase& c : cases) {
        m_link.reset();
        host.ends.clear();
        notices.printed.clear();
        boxes.clear();
        ledger->setSupportedVersions(c.versions);
        qevClsErrorMsgs errmsgs;
        bool doPrint = false;
        const bool ok = link().Loaded(errmsgs, doPrint);
        const QString label = c.versions.join(u',');
        EXPECT_EQ(ok, c.major != 0) << label.toStdString();
        if (ok) {
            EXPECT_EQ(link().requestSet().majorVersion(), c.major);
            EXPECT_EQ(link().requestSet().minorVersion(), c.minor);
            EXPECT_TRUE(host.ends.isEmpty());
            continue;
        }
        EXPECT_EQ(host.ends.size(), 1) << label.toStdString();
        EXPECT_EQ(notices.printed.size(), c.pagePrinted ? 1 : 0) << label.toStdString();
        if (c.pagePrinted) {
            EXPECT_TRUE(notices.printed.first().join(u' ').contains(
                u"You have an old version of quickbooks, please use version 2003 or higher"_s));
        } else {
            ASSERT_FALSE(boxes.shown().isEmpty());
            EXPECT_TRUE(boxes.shown().first().text.startsWith(
                u"You are apparently running QuickBooks "_s + c.versions.value(0) +
                u", Please call Trevalin at "_s));
            EXPECT_EQ(boxes.shown().first().icon, MessageBoxPort::Icon::Warning);
        }
    }
}

TEST_F(QuickBooksSessionTest, TiedVersionsKeepTheFirstText)
{
    ledger->setSupportedVersions({u"3"_s, u"3.0"_s});
    EXPECT_EQ(loaded().qbVersion(), u"3"_s);
}

TEST_F(QuickBooksSessionTest, AHostQueryWithoutARecordFailsTheSession)
{
    loaded();
    m_link.reset();
    ledger->scriptStatus(QbRequest::Kind::HostQuery, 500, u"The host is busy."_s);
    qevClsErrorMsgs errmsgs;
    bool doPrint = false;
    EXPECT_FALSE(link().Loaded(errmsgs, doPrint));
    ASSERT_EQ(errmsgs.Count(), 1);
    EXPECT_TRUE(errmsgs.item(1)->ErrorMsg().startsWith(
        u"Quickbooks is not on, and this is the first for access or the wrong file is open: "_s));
    EXPECT_TRUE(errmsgs.item(1)->ErrorMsg().contains(u"The host is busy."_s));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_FALSE(boxes.shown().first().text.contains(u"apparently running"_s));
    EXPECT_EQ(boxes.shown().first().buttons, MessageBoxPort::Buttons::Ok);
    EXPECT_EQ(link().qbStatus(), 1);
    EXPECT_EQ(host.ends.size(), 1);
}

TEST_F(QuickBooksSessionTest, OldVersionGoesOnWhenThePageIsHeldBack)
{
    setInitialValue(u"overrideholidaysandtimes"_s, false);
    db.connect()->execute(u"UPDATE tblPrintTable SET donotprint = ?"_s, {true});
    ledger->setSupportedVersions({u"1.1"_s});
    qevClsQuickBooks& quickBooks = loaded();
    EXPECT_EQ(quickBooks.requestSet().majorVersion(), 1);
    EXPECT_EQ(quickBooks.requestSet().minorVersion(), 1);
    EXPECT_TRUE(notices.printed.isEmpty());
}

TEST_F(QuickBooksSessionTest, ASecondLoadedFindsTheSessionTakenAndEnds)
{
    qevClsQuickBooks& quickBooks = loaded();
    qevClsErrorMsgs errmsgs;
    bool doPrint = false;
    EXPECT_FALSE(quickBooks.Loaded(errmsgs, doPrint));
    EXPECT_EQ(host.ends.size(), 1);
}

TEST_F(QuickBooksSessionTest, StatusText)
{
    QbResponse response;
    response.statusCode = 3140;
    response.statusMessage = u"Invalid reference"_s;
    response.statusSeverity = u"Error"_s;
    EXPECT_EQ(qevClsQuickBooks::statusText(response),
              u"Error occured.  Status Code = 3140, Status Message = Invalid reference, Status "
              u"Severity = Error"_s);
}

TEST_F(QuickBooksSessionTest, ResetUpdatesPutsEveryQueuedMessageBackToOne)
{
    qevClsQuickBooks& quickBooks = loaded();
    const qevClsArguments arguments;
    const qevClsErrorMsgs errmsgs;
    qevClsMsgQueue& queue = quickBooks.msgQueue();
    for (qint32 id : {1, 2})
        ASSERT_TRUE(queue.Push(id, arguments, 1, 56, 0, errmsgs, u"main"_s, 1, {}, 0, 5, 8, {}));
    quickBooks.resetUpdates();
    for (qint32 position : {1, 2}) {
        EXPECT_EQ(queue.item(position).numberPrinted(), 1);
        EXPECT_EQ(queue.item(position).nextNumToPrint(), 1);
    }
}

// Paints the notice the way the program's printer port does, into a PDF.
class PdfNotices final : public NoticePrinterPort {
public:
    explicit PdfNotices(QString file) : m_file(std::move(file)) { NoticePrinter::setPort(this); }
    ~PdfNotices() override { NoticePrinter::setPort(nullptr); }
    void printNotice(const QList<NoticeLine>& lines) override
    {
        QPdfWriter writer(m_file);
        fuvClsPrintSurface surface(&writer);
        for (const NoticeLine& line : lines)
            Module1::printAt(surface, line.text, line.fontSize, line.leftInches, line.topSixths,
                             QString(), nullptr, true, true);
        surface.EndDoc();
    }

private:
    QString m_file;
};

TEST_F(QuickBooksSessionTest, ErrorPageWithACarPrintsToPdf)
{
    const QString pdf = folder.filePath(u"error.pdf"_s);
    PdfNotices pdfPort(pdf);
    qevClsCar car;
    car.setYear(2004);
    car.setMake(u"Ford"_s);
    car.setBody(u"4D"_s);
    car.setModel(u"Crown Victoria"_s);
    car.setVin(u"2FAFP71W64X100001"_s);
    qevClsErrorMsgs errmsgs;
    errmsgs.Add(u"The payment could not reach QuickBooks."_s);
    qint16 numberPrinted = 1;
    qint16 nextNumToPrint = 1;
    EXPECT_TRUE(link().printErrors(errmsgs, numberPrinted, nextNumToPrint, &car));
    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(u"Error in QuickBooks"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"The payment could not reach QuickBooks."_s));
    EXPECT_TRUE(printed.contains(u"carInfomation:"_s));
    EXPECT_TRUE(printed.contains(u"04 Ford 4D CrownVictoria 2FAFP71W64X100001"_s));
    EXPECT_EQ(host.ends.size(), 1);
}

} // namespace
