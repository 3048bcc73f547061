#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "records/qevClsDoc.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "service/VoreClientFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Scanned documents, comments and alerts of a stock number.

namespace {

// Answers the boxes of the scan dialogue; when the scan prompt shows, the
// "scanner" writes the file that the prompt waits for.
class ScanningDesk final : public MessageBoxPort {
public:
    explicit ScanningDesk(QString scannedPath, qint64 scannedBytes)
        : m_previous(MessageBox::port()), m_path(std::move(scannedPath)), m_bytes(scannedBytes)
    {
        MessageBox::setPort(this);
    }
    ~ScanningDesk() override { MessageBox::setPort(m_previous); }
    ScanningDesk(const ScanningDesk&) = delete;
    ScanningDesk& operator=(const ScanningDesk&) = delete;

    void answerNext(Answer answer) { m_answers.append(answer); }
    QStringList texts() const { return m_texts; }
    QStringList titles() const { return m_titles; }

    Answer ask(const Request& request) override
    {
        m_texts.append(request.text);
        m_titles.append(request.title);
        if (request.text.startsWith(QStringLiteral("Please click OK when scan")) && m_bytes >= 0) {
            QFile file(m_path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(m_bytes, 'x'));
        }
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return request.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }

private:
    MessageBoxPort* m_previous;
    QString m_path;
    qint64 m_bytes;
    QList<Answer> m_answers;
    QStringList m_texts;
    QStringList m_titles;
};

const QString scanPrompt = QStringLiteral("Please click OK when scan is completed, you can use "
                                          "Ctrl+V to paste the correct path into the scanner.");
const QString overwriteQuestion =
    QStringLiteral("This document already exists, are you sure you wish to erase it?");

class VoreClientDocumentsTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        DataFolder::setCurrent(db.folder());
        QDir().mkpath(client.getDocPath());
        stock = addCar(QStringLiteral("1FTRX18W1XKA12345"));
    }
    QString docPath(const QString& name) const { return client.getDocPath() + name; }
    static void writeFile(const QString& path, qint64 bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'o'));
    }

    qint64 stock = -1;
};

} // namespace

TEST(qevClsDocTest, SizesAreTextsInBytesKilobytesAndMegabytes)
{
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},     {999, "999 bytes"},   {1000, "1000 bytes"}, {1500, "1.5 KB"},
        {12345, "12.3 KB"}, {999949, "999.9 KB"}, {2500000, "2.5 MB"},  {1000000, "1.0 MB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qevClsDoc::sizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(qevClsDocTest, TypesAreReadWithoutRegardToCaseAndNameTheFile)
{
    qevClsDoc doc;
    doc.stocknum = 12;
    EXPECT_TRUE(doc.StrToType(QStringLiteral("title front")));
    EXPECT_EQ(doc.FileName(), QStringLiteral("Title Front 12.jpg"));
    EXPECT_TRUE(doc.StrToType(QStringLiteral("REGISTRATION_WHITESLIP")));
    EXPECT_EQ(doc.FileName(), QStringLiteral("Registration_WhiteSlip 12.bmp"));
    EXPECT_FALSE(doc.StrToType(QStringLiteral("Receipt")));
    EXPECT_EQ(doc.docType, 8);
}

TEST_F(VoreClientDocumentsTest, TheFirstDocumentOfATypeIsScannedWithoutAQuestion)
{
    const QString path = docPath(QStringLiteral("Contract %1.bmp").arg(stock));
    ScanningDesk desk(path, 12345);
    ASSERT_TRUE(client.addDocument(QStringLiteral("Contract"), qint32(stock), admin, errors))
        << shownErrors();
    EXPECT_EQ(
        desk.texts(),
        (QStringList{scanPrompt, QStringLiteral("The file is of size 12.3 KB. Is this OK?")}));
    EXPECT_EQ(desk.titles().last(), QStringLiteral("Confirmation Required."));
    EXPECT_EQ(count(QStringLiteral("tblDocs"), QStringLiteral("Stock_Number = ? AND DocTypeID = 3"),
                    {stock}),
              1);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Document, stock}}));

    qevClsDoc shown;
    shown.stocknum = qint32(stock);
    shown.StrToType(QStringLiteral("Contract"));
    ASSERT_TRUE(client.getDoc(shown, errors));
    EXPECT_EQ(shown.docSize(), 12345); // the file's bytes and the zero byte a read adds
}

TEST_F(VoreClientDocumentsTest, AnOverwrittenDocumentIsKeptUnderTheFirstFreeBackupName)
{
    const QString path = docPath(QStringLiteral("Title Front %1.jpg").arg(stock));
    writeFile(path, 10);
    writeFile(docPath(QStringLiteral("Title Front %1%2.bmp").arg(stock).arg(0)), 5);
    ScanningDesk desk(path, 2500000);
    ASSERT_TRUE(client.addDocument(QStringLiteral("Title Front"), qint32(stock), admin, errors))
        << shownErrors();
    EXPECT_EQ(desk.texts().first(), overwriteQuestion);
    EXPECT_EQ(QFileInfo(docPath(QStringLiteral("Title Front %1%2.bmp").arg(stock).arg(1))).size(),
              10);
    EXPECT_EQ(QFileInfo(path).size(), 2500000);
    EXPECT_EQ(desk.texts().last(), QStringLiteral("The file is of size 2.5 MB. Is this OK?"));
}

TEST_F(VoreClientDocumentsTest, RefusedScansTellWhyAndRegisterNothing)
{
    const QString path = docPath(QStringLiteral("Contract %1.bmp").arg(stock));
    {
        // No file after the prompt.
        ScanningDesk desk(path, -1);
        EXPECT_FALSE(client.addDocument(QStringLiteral("Contract"), qint32(stock), admin, errors));
        EXPECT_EQ(errors.Display(), QStringLiteral("An error occurred while scanning, the "
                                                   "document does not exist, please try again."));
    }
    {
        // The size is not what the user expected.
        errors.Clear();
        ScanningDesk desk(path, 999);
        desk.answerNext(MessageBox::Answer::Ok);
        desk.answerNext(MessageBox::Answer::No);
        EXPECT_FALSE(client.addDocument(QStringLiteral("Contract"), qint32(stock), admin, errors));
        EXPECT_EQ(desk.texts().last(),
                  QStringLiteral("The file is of size 999 bytes. Is this OK?"));
        EXPECT_EQ(errors.Display(), QStringLiteral("Add file aborted at user request."));
        EXPECT_TRUE(QFile::exists(path));
    }
    {
        // The old scan is to stay after all.
        errors.Clear();
        ScanningDesk desk(path, 50);
        desk.answerNext(MessageBox::Answer::No);
        EXPECT_FALSE(client.addDocument(QStringLiteral("Contract"), qint32(stock), admin, errors));
        EXPECT_EQ(desk.texts(), (QStringList{overwriteQuestion,
                                             QStringLiteral("Scan Aborted. Please try again.")}));
        EXPECT_EQ(desk.titles().last(), QStringLiteral("Aborted."));
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(QFileInfo(path).size(), 999);
    }
    {
        errors.Clear();
        ScanningDesk desk(path, 50);
        EXPECT_FALSE(client.addDocument(QStringLiteral("Receipt"), qint32(stock), admin, errors));
        EXPECT_FALSE(client.addDocument(QStringLiteral("Contract"), 999, admin, errors));
        EXPECT_EQ(errors.Display().toStdString(), "\"Receipt\" is not a document type.\r\n"
                                                  "There is no car with stock number 999.");
        EXPECT_TRUE(desk.texts().isEmpty());
    }
    EXPECT_EQ(count(QStringLiteral("tblDocs")), 0);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientDocumentsTest, AnOldScanWhoseBackupFailsIsNotErased)
{
    // Something the backup cannot copy stands where the old scan is.
    const QString path = docPath(QStringLiteral("Contract %1.bmp").arg(stock));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/page")));
    ScanningDesk desk(path, 50);
    EXPECT_FALSE(client.addDocument(QStringLiteral("Contract"), qint32(stock), admin, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("The existing document could not be kept as a "
                                               "backup, so it was not erased."));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/page")));
    EXPECT_EQ(desk.texts(), QStringList{overwriteQuestion});
    EXPECT_EQ(count(QStringLiteral("tblDocs")), 0);
}

TEST_F(VoreClientDocumentsTest, CommentsAndAlertsAreStoredNewestFirstAndTheListRefilled)
{
    qevClsCommentList comments;
    qevClsComment older;
    older.setcomment(QStringLiteral("Called about the late payment."));
    older.setcommentDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    ASSERT_TRUE(client.addComment(older, qint32(stock), comments, admin, errors)) << shownErrors();
    qevClsComment newer;
    newer.setcomment(QStringLiteral("Promised to pay Friday."));
    newer.setcommentDate(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    ASSERT_TRUE(client.addComment(newer, qint32(stock), comments, admin, errors));
    ASSERT_EQ(comments.Count(), 2);
    EXPECT_EQ(comments.item(1)->comment(), newer.comment());
    EXPECT_EQ(comments.item(2)->commentDate(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));

    // An empty comment is refused, and the list is still refilled.
    qevClsCommentList refreshed;
    qevClsComment empty;
    EXPECT_FALSE(client.addComment(empty, qint32(stock), refreshed, admin, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Comment cannot be zero length"));
    EXPECT_EQ(refreshed.Count(), 2);

    qevClsAlertList alerts;
    qevClsAlert alert;
    alert.setAlert(QStringLiteral("Do not take checks."));
    errors.Clear();
    ASSERT_TRUE(client.addAlert(alert, qint32(stock), alerts, admin, errors)) << shownErrors();
    EXPECT_EQ(alerts.Count(), 1);
    qevClsAlert longAlert;
    longAlert.setAlert(QString(201, QLatin1Char('a')));
    // A longer alert is stored with its first 200 characters.
    ASSERT_TRUE(client.addAlert(longAlert, qint32(stock), alerts, admin, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblAlerts")), 2);

    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Comment, stock},
                                            {Change::Comment, stock},
                                            {Change::Alert, stock},
                                            {Change::Alert, stock}}));
    qevClsAlertList read;
    EXPECT_TRUE(client.getAlerts(read, qint32(stock), admin, errors));
    ASSERT_EQ(read.Count(), 2);
    const bool firstIsLong = read.item(1)->Alert().size() > 100;
    EXPECT_EQ(read.item(firstIsLong ? 1 : 2)->Alert(), QString(200, QLatin1Char('a')));
}

TEST_F(VoreClientDocumentsTest, InsideLaborIsLoggedAndSearchedNewestFirst)
{
    const qint32 mechanic = addClerk(QStringLiteral("mike"), {QStringLiteral("PrivTrackLabor")});
    qevClsLaborTrackingList shown;
    shown.stocknum = qint32(stock);
    const struct {
        double amount;
        QDate date;
        const char* text;
    } lines[] = {{45.50, QDate(2024, 3, 1), "Brakes"}, {120.00, QDate(2024, 3, 9), "Timing belt"}};
    for (const auto& line : lines) {
        qevClsLaborTrackingEntry entry;
        entry.amount = line.amount;
        entry.LaborDate = line.date.startOfDay();
        entry.car()->setStocknum(stock);
        entry.employee()->setId(mechanic);
        entry.info = QString::fromUtf8(line.text);
        ASSERT_TRUE(client.addLabor(entry, shown, mechanic, errors)) << shownErrors();
    }
    ASSERT_EQ(shown.Count(), 2);
    EXPECT_EQ(shown.item(1)->info, QStringLiteral("Timing belt"));
    EXPECT_EQ(shown.item(1)->employee()->Display_ID(), QStringLiteral("mike"));

    const auto cheap =
        client.getLaborList(errors, QString(), QDate(1900, 1, 1), QDate(1900, 1, 1), -1, 100, -1);
    ASSERT_TRUE(cheap);
    ASSERT_EQ(cheap->Count(), 1);
    EXPECT_NEAR(cheap->item(1)->amount, 45.50, 0.005);
    const auto march = client.getLaborList(errors, QString(), QDate(2024, 3, 2), QDate(2024, 3, 31),
                                           -1, -1, qint32(stock));
    EXPECT_EQ(march->Count(), 1);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Labor, stock}, {Change::Labor, stock}}));

    // The log keeps a line as it is given, one naming a stock number no car
    // has too; the list, refilled with its own filters, lists the lines of
    // cars alone.
    qevClsLaborTrackingEntry stray;
    stray.amount = 10;
    stray.car()->setStocknum(999);
    stray.employee()->setId(mechanic);
    qevClsLaborTrackingList refreshed;
    refreshed.employee = QStringLiteral("MIKE");
    EXPECT_TRUE(client.addLabor(stray, refreshed, mechanic, errors)) << shownErrors();
    EXPECT_EQ(refreshed.Count(), 2);
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Labor, 999}}));
}
