#include "common/Windows1252.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// Comments and alerts of a stock number: what may be stored, and the
// warning lines of alerts.

namespace {

class StockNotesTest : public ::testing::Test {
protected:
    TestDatabase db;
};

TEST_F(StockNotesTest, EmptyTextsAreRefusedWithTheirOwnMessages)
{
    qevClsComment comment;
    comment.Comment.clear();
    qevClsErrorMsgs errors;
    EXPECT_FALSE(comment.addToDB(5, errors));
    EXPECT_EQ(comment.id, -1);
    qevClsAlert alert;
    alert.Alert.clear();
    EXPECT_FALSE(alert.addToDB(5, errors));
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Comment cannot be zero length"));
    EXPECT_EQ(errors.item(2)->ErrorMsg(), QStringLiteral("Comments cannot be zero length."));
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblComments")).toInt() +
                  db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblAlerts")).toInt(),
              0);
}

TEST_F(StockNotesTest, ATextOver200CharactersOrNoDateFailsTheCheck)
{
    const struct {
        int length;
        QDate date;
        QStringList comment;
        QStringList alert;
    } cases[] = {
        {200, QDate(2024, 1, 1), {}, {}},
        {201,
         QDate(2024, 1, 1),
         {QStringLiteral("Comment must be 200 characters or less.")},
         {QStringLiteral("Alert must be 200 characters or less.")}},
        {10,
         QDate(1900, 1, 1),
         {QStringLiteral("Comment date is missing.")},
         {QStringLiteral("Alert Date is missing.")}},
    };
    for (const auto& note : cases) {
        SCOPED_TRACE(note.length);
        qevClsComment comment;
        comment.Comment = QString(note.length, QLatin1Char('x'));
        comment.tDate = note.date;
        qevClsAlert alert;
        alert.Alert = comment.Comment;
        alert.tDate = note.date;
        qevClsErrorMsgs commentErrors;
        qevClsErrorMsgs alertErrors;
        EXPECT_EQ(comment.verifyClass(commentErrors), note.comment.isEmpty());
        EXPECT_EQ(alert.verifyClass(alertErrors), note.alert.isEmpty());
        QStringList commentTexts;
        for (const auto& message : commentErrors.NewEnum())
            commentTexts.append(message->ErrorMsg());
        QStringList alertTexts;
        for (const auto& message : alertErrors.NewEnum())
            alertTexts.append(message->ErrorMsg());
        EXPECT_EQ(commentTexts, note.comment);
        EXPECT_EQ(alertTexts, note.alert);
    }
}

TEST_F(StockNotesTest, AnAlertIsDatedTodayAndWarnsWithItsDate)
{
    qevClsAlert alert;
    alert.Alert = QStringLiteral("Customer moved");
    alert.tDate = QDate::currentDate().addMonths(-1);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(alert.addToDB(42, errors)) << errors.Display().toStdString();
    qevClsAlertList alerts;
    alerts.stocknum = 42;
    alerts.fillList();
    ASSERT_EQ(alerts.Count(), 1);
    EXPECT_EQ(alerts.item(1)->tDate, QDate::currentDate());

    qevClsAlertList shown;
    qevClsArray empty;
    shown.AddToWarning(empty);
    EXPECT_EQ(empty.getUpper(), 0);
    alerts.item(1)->tDate = QDate(2005, 3, 15);
    qevClsArray warnings;
    alerts.AddToWarning(warnings);
    ASSERT_EQ(warnings.getUpper(), 1);
    EXPECT_EQ(warnings.getItemAtIndex(0).toString(), QStringLiteral("3/15/2005 Customer moved"));
}

} // namespace

namespace {

TEST_F(StockNotesTest, AStoredNoteIsRewrittenOrRemovedByAnEmptyText)
{
    qevClsComment comment;
    comment.Comment = QString(201, QLatin1Char('c'));
    comment.tDate = QDate(2024, 2, 1);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(comment.addToDB(7, errors)) << errors.Display().toStdString();
    EXPECT_EQ(comment.id, 1);
    qevClsCommentList comments;
    comments.stocknum = 7;
    comments.fillList();
    ASSERT_EQ(comments.Count(), 1);
    EXPECT_EQ(comments.item(1)->Comment, QString(200, QLatin1Char('c')));

    comment.Comment = QStringLiteral("Called the customer");
    comment.tDate = QDate(2024, 2, 3);
    ASSERT_TRUE(comment.addToDB(8, errors)) << errors.Display().toStdString();
    comments.fillList();
    EXPECT_EQ(comments.Count(), 0);
    comments.stocknum = 8;
    comments.fillList();
    ASSERT_EQ(comments.Count(), 1);
    EXPECT_EQ(comments.item(1)->Comment, QStringLiteral("Called the customer"));
    EXPECT_EQ(comments.item(1)->tDate, QDate(2024, 2, 3));

    qevClsAlert alert;
    alert.Alert = QStringLiteral("Keys at the front desk");
    ASSERT_TRUE(alert.addToDB(8, errors));
    alert.Alert.clear();
    comment.Comment.clear();
    EXPECT_TRUE(alert.addToDB(8, errors));
    EXPECT_TRUE(comment.addToDB(8, errors));
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblComments")).toInt() +
                  db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblAlerts")).toInt(),
              0);
}

} // namespace

namespace {

TEST(StockNotesText, BlanksAndTheSeparatorsComeBackAsTheyWere)
{
    const QChar c128 = Windows1252::toChar(128);
    const QChar c129 = Windows1252::toChar(129);
    const QChar c254 = Windows1252::toChar(254);
    qevClsComment plain;
    plain.id = 12;
    plain.tDate = QDate(2005, 3, 15);
    plain.Comment = QStringLiteral("Called the customer");
    // A text without the special characters keeps the form it always had.
    EXPECT_EQ(plain.ToString(), QStringLiteral("Called") + c254 + QStringLiteral("the") + c254 +
                                    QStringLiteral("customer") + c128 + QStringLiteral("12") +
                                    c128 + QStringLiteral("3/15/2005"));
    const QStringList texts{QStringLiteral("Called the customer"),
                            QStringLiteral("odd ") + c128 + c129 + c254 + Windows1252::toChar(255) +
                                QStringLiteral("0 end"),
                            QString()};
    qevClsCommentList comments;
    qevClsAlertList alerts;
    QString commentForm;
    QString alertForm;
    for (const QString& text : texts) {
        qevClsComment comment = plain;
        comment.Comment = text;
        qevClsComment back;
        back.FromString(comment.ToString());
        EXPECT_EQ(back.Comment, text);
        EXPECT_EQ(back.id, 12);
        EXPECT_EQ(back.tDate, QDate(2005, 3, 15));
        qevClsAlert alert;
        alert.Alert = text;
        alert.tDate = QDate(2005, 3, 15);
        qevClsAlert alertBack;
        alertBack.FromString(alert.ToString());
        EXPECT_EQ(alertBack.Alert, text);
        commentForm += (commentForm.isEmpty() ? QString() : QString(c129)) + comment.ToString();
        alertForm += (alertForm.isEmpty() ? QString() : QString(c129)) + alert.ToString();
    }
    comments.FromString(commentForm);
    ASSERT_EQ(comments.Count(), 3);
    EXPECT_EQ(comments.item(2)->Comment, texts.at(1));
    EXPECT_EQ(comments.ToString(), commentForm);
    alerts.FromString(alertForm);
    ASSERT_EQ(alerts.Count(), 3);
    EXPECT_EQ(alerts.item(2)->Alert, texts.at(1));

    comments.FromString(QString());
    EXPECT_EQ(comments.Count(), 0);
    EXPECT_TRUE(comments.ToString().isEmpty());
}

} // namespace
