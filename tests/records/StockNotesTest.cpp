#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "records/NoteText.h"
#include "support/FakeGridSink.h"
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
    comment.setcomment(QString());
    qevClsErrorMsgs errors;
    EXPECT_FALSE(comment.addToDB(5, errors));
    EXPECT_EQ(comment.commentID(), -1);
    qevClsAlert alert;
    alert.setAlert(QString());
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
        QDateTime date;
        QStringList comment;
        QStringList alert;
    } cases[] = {
        {200, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), {}, {}},
        {201,
         QDateTime(QDate(2024, 1, 1), QTime(0, 0)),
         {QStringLiteral("Comment must be 200 characters or less.")},
         {QStringLiteral("Alert must be 200 characters or less.")}},
        {10,
         QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
         {QStringLiteral("Comment date is missing.")},
         {QStringLiteral("Alert Date is missing.")}},
        // The empty date with a time of day is a date like any other.
        {11, QDateTime(QDate(1900, 1, 1), QTime(9, 15)), {}, {}},
    };
    for (const auto& note : cases) {
        SCOPED_TRACE(note.length);
        qevClsComment comment;
        comment.setcomment(QString(note.length, QLatin1Char('x')));
        comment.setcommentDate(note.date);
        qevClsAlert alert;
        alert.setAlert(comment.comment());
        alert.setAlertDate(note.date);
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
    alert.setAlert(QStringLiteral("Customer moved"));
    alert.setAlertDate(QDateTime(QDate::currentDate().addMonths(-1), QTime(10, 30)));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(alert.addToDB(42, errors)) << errors.Display().toStdString();
    qevClsAlertList alerts;
    alerts.stocknum = 42;
    alerts.fillList();
    ASSERT_EQ(alerts.Count(), 1);
    EXPECT_EQ(alerts.item(1)->AlertDate(), QDateTime(QDate::currentDate(), QTime(0, 0)));

    qevClsAlertList shown;
    qevClsArray empty;
    shown.AddToWarning(empty);
    EXPECT_EQ(empty.getUpper(), 0);
    alerts.item(1)->setAlertDate(QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
    qevClsArray warnings;
    alerts.AddToWarning(warnings);
    ASSERT_EQ(warnings.getUpper(), 1);
    EXPECT_EQ(warnings.getItemAtIndex(0).toString(), QStringLiteral("3/15/2005 Customer moved"));
}

TEST_F(StockNotesTest, ANoteAnotherWorkstationHoldsIsNeitherChangedNorRemoved)
{
    qevClsComment comment;
    comment.setcomment(QStringLiteral("Called the customer"));
    comment.setcommentDate(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    qevClsAlert alert;
    alert.setAlert(QStringLiteral("Keys at the front desk"));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(comment.addToDB(7, errors)) << errors.Display().toStdString();
    ASSERT_TRUE(alert.addToDB(7, errors)) << errors.Display().toStdString();
    for (const QString& table : {QStringLiteral("tblComments"), QStringLiteral("tblAlerts")})
        db.connect()->execute(QStringLiteral("UPDATE %1 SET Locked_By = 'DESK-9'").arg(table));

    comment.setcomment(QStringLiteral("Rewritten"));
    alert.setAlert(QString());
    for (const bool stored : {comment.addToDB(7, errors), alert.addToDB(7, errors)})
        EXPECT_FALSE(stored);
    EXPECT_EQ(errors.Count(), 2) << errors.Display().toStdString();
    qevClsCommentList comments;
    comments.stocknum = 7;
    comments.fillList();
    ASSERT_EQ(comments.Count(), 1);
    EXPECT_EQ(comments.item(1)->comment(), QStringLiteral("Called the customer"));
    qevClsAlertList alerts;
    alerts.stocknum = 7;
    alerts.fillList();
    EXPECT_EQ(alerts.Count(), 1);

    // Written and let go again: nothing stays marked.
    for (const QString& table : {QStringLiteral("tblComments"), QStringLiteral("tblAlerts")})
        db.connect()->execute(QStringLiteral("UPDATE %1 SET Locked_By = NULL").arg(table));
    errors.Clear();
    EXPECT_TRUE(comment.addToDB(7, errors)) << errors.Display().toStdString();
    qevClsComment another;
    another.setcomment(QStringLiteral("Second call"));
    another.setcommentDate(QDateTime(QDate(2024, 2, 2), QTime(0, 0)));
    EXPECT_TRUE(another.addToDB(7, errors)) << errors.Display().toStdString();
    EXPECT_EQ(db.connect()
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM tblComments WHERE Locked_By IS "
                                          "NOT NULL AND Locked_By <> ''"))
                  .toInt(),
              0);
    EXPECT_TRUE(alert.addToDB(7, errors)) << errors.Display().toStdString();
    alerts.fillList();
    EXPECT_EQ(alerts.Count(), 0);
}

} // namespace

namespace {

TEST_F(StockNotesTest, AStoredNoteIsRewrittenOrRemovedByAnEmptyText)
{
    qevClsComment comment;
    comment.setcomment(QString(201, QLatin1Char('c')));
    comment.setcommentDate(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(comment.addToDB(7, errors)) << errors.Display().toStdString();
    EXPECT_EQ(comment.commentID(), 1);
    qevClsCommentList comments;
    comments.stocknum = 7;
    comments.fillList();
    ASSERT_EQ(comments.Count(), 1);
    EXPECT_EQ(comments.item(1)->comment(), QString(200, QLatin1Char('c')));

    comment.setcomment(QStringLiteral("Called the customer"));
    comment.setcommentDate(QDateTime(QDate(2024, 2, 3), QTime(0, 0)));
    ASSERT_TRUE(comment.addToDB(8, errors)) << errors.Display().toStdString();
    comments.fillList();
    EXPECT_EQ(comments.Count(), 0);
    comments.stocknum = 8;
    comments.fillList();
    ASSERT_EQ(comments.Count(), 1);
    EXPECT_EQ(comments.item(1)->comment(), QStringLiteral("Called the customer"));
    EXPECT_EQ(comments.item(1)->commentDate(), QDateTime(QDate(2024, 2, 3), QTime(0, 0)));

    // An alert stored without its check keeps its first 200 characters.
    qevClsAlert alert;
    alert.setAlert(QString(201, QLatin1Char('a')));
    ASSERT_TRUE(alert.addToDB(8, errors)) << errors.Display().toStdString();
    qevClsAlertList alerts;
    alerts.stocknum = 8;
    alerts.fillList();
    ASSERT_EQ(alerts.Count(), 1);
    EXPECT_EQ(alerts.item(1)->Alert(), QString(200, QLatin1Char('a')));
    alert.setAlert(QString());
    comment.setcomment(QString());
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
    plain.setcommentID(12);
    plain.setcommentDate(QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
    plain.setcomment(QStringLiteral("Called the customer"));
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
        comment.setcomment(text);
        qevClsComment back;
        back.FromString(comment.ToString());
        EXPECT_EQ(back.comment(), text);
        EXPECT_EQ(back.commentID(), 12);
        EXPECT_EQ(back.commentDate(), QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
        qevClsAlert alert;
        alert.setAlert(text);
        alert.setAlertDate(QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
        qevClsAlert alertBack;
        alertBack.FromString(alert.ToString());
        EXPECT_EQ(alertBack.Alert(), text);
        commentForm += (commentForm.isEmpty() ? QString() : QString(c129)) + comment.ToString();
        alertForm += (alertForm.isEmpty() ? QString() : QString(c129)) + alert.ToString();
    }
    comments.FromString(commentForm);
    ASSERT_EQ(comments.Count(), 3);
    EXPECT_EQ(comments.item(2)->comment(), texts.at(1));
    EXPECT_EQ(comments.ToString(), commentForm);
    alerts.FromString(alertForm);
    ASSERT_EQ(alerts.Count(), 3);
    EXPECT_EQ(alerts.item(2)->Alert(), texts.at(1));

    comments.FromString(QString());
    EXPECT_EQ(comments.Count(), 0);
    EXPECT_TRUE(comments.ToString().isEmpty());
}

} // namespace

namespace {

// The grid of either list after a note of each date was added to it.
template <typename List>
QList<QStringList> gridOf(const List& list)
{
    FakeGridSink grid;
    // What an earlier fill left behind is cleared.
    grid.setRowCount(6);
    grid.setColumnCount(5);
    grid.setText(5, 4, QStringLiteral("left over"));
    list.addToGrid(grid);
    EXPECT_EQ(grid.text(5, 4), QString());
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.columnWidth(0), 0);
    EXPECT_EQ(grid.columnWidth(1), 1000);
    EXPECT_EQ(grid.columnWidth(2), 7500);
    QList<QStringList> rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows.append(grid.row(row));
    return rows;
}

TEST(StockNotesLists, NotesAreAddedAsCopiesRemovedByPositionAndShownInTheirGrid)
{
    qevClsComment called;
    called.setcommentID(3);
    called.setcomment(QStringLiteral("Called the customer"));
    called.setcommentDate(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    qevClsCommentList comments;
    comments.addComment(called);
    called.setcomment(QStringLiteral("changed afterwards"));
    EXPECT_EQ(
        comments.Add(QStringLiteral("Letter sent"), 9, QDateTime(QDate(2024, 3, 15), QTime(0, 0)))
            ->commentID(),
        9);
    EXPECT_EQ(comments.item(1)->comment(), QStringLiteral("Called the customer"));
    EXPECT_EQ(
        gridOf(comments),
        (QList<QStringList>{
            {QStringLiteral("ID"), QStringLiteral("Date"), QStringLiteral("Comment")},
            {QStringLiteral("3"), QStringLiteral("2/1/2024"),
             QStringLiteral("Called the customer")},
            {QStringLiteral("9"), QStringLiteral("3/15/2024"), QStringLiteral("Letter sent")}}));

    qevClsAlert keys;
    keys.setAlertID(4);
    keys.setAlert(QStringLiteral("Keys at the front desk"));
    keys.setAlertDate(QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
    qevClsAlertList alerts;
    alerts.addAlert(keys);
    EXPECT_EQ(
        alerts
            .Add(QStringLiteral("Customer moved"), QDateTime(QDate(2005, 3, 15), QTime(0, 0)), 11)
            ->AlertDate(),
        QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
    EXPECT_EQ(
        gridOf(alerts),
        (QList<QStringList>{{QStringLiteral("ID"), QStringLiteral("Date"), QStringLiteral("Alert")},
                            {QStringLiteral("4"), QStringLiteral("5/6/2024"),
                             QStringLiteral("Keys at the front desk")},
                            {QStringLiteral("11"), QStringLiteral("3/15/2005"),
                             QStringLiteral("Customer moved")}}));

    comments.Remove(1);
    EXPECT_THROW(comments.Remove(5), RaisedError);
    ASSERT_EQ(comments.Count(), 1);
    EXPECT_EQ(comments.item(1)->commentID(), 9);
    alerts.Remove(2);
    ASSERT_EQ(alerts.Count(), 1);
    EXPECT_EQ(alerts.item(1)->AlertID(), 4);
    comments.Clear();
    alerts.Clear();
    EXPECT_EQ(gridOf(comments).size(), 1);
    EXPECT_EQ(gridOf(alerts).size(), 1);
}

} // namespace

namespace {

TEST_F(StockNotesTest, ANoteHasNoDateUntilOneIsGiven)
{
    const QDateTime noDate(QDate(1900, 1, 1), QTime(0, 0));
    qevClsComment comment;
    qevClsAlert alert;
    EXPECT_EQ(comment.commentDate(), noDate);
    EXPECT_EQ(alert.AlertDate(), noDate);
    EXPECT_EQ(comment.commentID(), -1);
    EXPECT_EQ(alert.AlertID(), -1);
    EXPECT_TRUE(comment.comment().isEmpty());
    comment.setcomment(QStringLiteral("Called"));
    alert.setAlert(QStringLiteral("Keys"));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(comment.verifyClass(errors));
    EXPECT_FALSE(alert.verifyClass(errors));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("Comment date is missing.\r\nAlert Date is missing."));
}

TEST_F(StockNotesTest, ACommentKeepsItsTimeOfDayInTheTableTheGridAndItsText)
{
    const QDateTime called(QDate(2005, 3, 15), QTime(14, 30));
    qevClsComment comment;
    comment.setcomment(QStringLiteral("Called the customer"));
    comment.setcommentDate(called);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(comment.addToDB(7, errors)) << errors.Display().toStdString();
    qevClsCommentList comments;
    comments.stocknum = 7;
    comments.fillList();
    ASSERT_EQ(comments.Count(), 1);
    EXPECT_EQ(comments.item(1)->commentDate(), called);
    EXPECT_EQ(gridOf(comments).at(1).at(1), QStringLiteral("3/15/2005 2:30:00 PM"));
    qevClsComment back;
    back.FromString(comment.ToString());
    EXPECT_EQ(back.commentDate(), called);

    // An alert is dated the day it is written, without a time of day; one
    // carried in with a time warns with it.
    qevClsAlert alert;
    alert.setAlert(QStringLiteral("Customer moved"));
    alert.setAlertDate(called);
    ASSERT_TRUE(alert.addToDB(7, errors)) << errors.Display().toStdString();
    qevClsAlertList alerts;
    alerts.stocknum = 7;
    alerts.fillList();
    ASSERT_EQ(alerts.Count(), 1);
    EXPECT_EQ(alerts.item(1)->AlertDate(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    qevClsAlertList carried;
    carried.addAlert(alert);
    qevClsArray warnings;
    carried.AddToWarning(warnings);
    ASSERT_EQ(warnings.getUpper(), 1);
    EXPECT_EQ(warnings.getItemAtIndex(0).toString(),
              QStringLiteral("3/15/2005 2:30:00 PM Customer moved"));
}

} // namespace

namespace {

// Both note lists hand a position outside the list back as an error.
template <typename List>
void expectPositionsChecked(List& list)
{
    for (const qint32 outside : {0, list.Count() + 1}) {
        EXPECT_THROW(list.item(outside), RaisedError) << outside;
        EXPECT_THROW(list.Remove(outside), RaisedError) << outside;
    }
    EXPECT_EQ(list.Count(), 2);
    list.Remove(1);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(1)->ToString().section(NoteText::fieldSeparator(), 1, 1),
              QStringLiteral("2"));
}

TEST_F(StockNotesTest, APositionOutsideTheListIsAnError)
{
    const QDateTime day(QDate(2024, 5, 1), QTime(0, 0));
    qevClsCommentList comments;
    comments.Add(QStringLiteral("one"), 1, day);
    comments.Add(QStringLiteral("two"), 2, day);
    expectPositionsChecked(comments);
    qevClsAlertList alerts;
    alerts.Add(QStringLiteral("one"), day, 1);
    alerts.Add(QStringLiteral("two"), day, 2);
    expectPositionsChecked(alerts);
}

} // namespace
