#include "common/fuvClsCollectionView.h"

#include "common/TableItem.h"
#include "common/TableSource.h"
#include "common/fuvClsCollectionList.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A view that writes down every call it gets, as "Name:index".
class RecordingView : public QObject, public TableView {
public:
    explicit RecordingView(QString name, QStringList* log) : m_name(std::move(name)), m_log(log) {}
    void Clear() override { note(QStringLiteral("Clear"), 0); }
    void AppendItem(int index) override { note(QStringLiteral("Append"), index); }
    void InsertItem(int index) override { note(QStringLiteral("Insert"), index); }
    void ChangeItem(int index) override { note(QStringLiteral("Change"), index); }
    void RemoveItem(int index) override { note(QStringLiteral("Remove"), index); }

private:
    void note(const QString& what, int index)
    {
        m_log->append(m_name + QLatin1Char(':') + what + QLatin1Char(':') + QString::number(index));
    }
    QString m_name;
    QStringList* m_log;
};

class FakeItem : public TableItem {
public:
    explicit FakeItem(QString text) : m_text(std::move(text)) {}
    QString Column(qint16) const override { return m_text; }
    fuvClsCollectionList& CollectionList() const override { return m_collections; }

private:
    QString m_text;
    mutable fuvClsCollectionList m_collections;
};

// A small collection whose items announce their changes.
class FakeSource : public QObject, public TableSource {
public:
    ~FakeSource() override
    {
        for (FakeItem* item : m_items)
            item->CollectionList().Remove(this);
    }
    fuvClsCollectionView& CollectionView() const override { return m_view; }
    QList<fuvClsColumn> Columns() const override { return {}; }
    qint32 Count() const override { return qint32(m_items.size()); }
    TableItem& item(qint32 position) const override { return *m_items.at(position - 1); }
    QString CellValue(qint32 position, qint16 column) const override
    {
        return item(position).Column(column);
    }
    void RaiseEvent_ChangeItem(const TableItem& changed) override
    {
        for (int i = 0; i < m_items.size(); ++i)
            if (m_items.at(i) == &changed)
                m_view.BroadcastEvent_ChangeItem(i + 1);
    }
    void add(FakeItem& item)
    {
        m_items.append(&item);
        item.CollectionList().Add(this);
    }

private:
    QList<FakeItem*> m_items;
    mutable fuvClsCollectionView m_view;
};

TEST(fuvClsCollectionViewTest, AddingTwiceKeepsOneEntry)
{
    QStringList log;
    RecordingView a(QStringLiteral("A"), &log);
    fuvClsCollectionView views;
    views.Add(&a);
    views.Add(&a);
    EXPECT_EQ(views.Count(), 1);
    views.BroadcastEvent_Clear();
    EXPECT_EQ(log, QStringList{QStringLiteral("A:Clear:0")});
}

TEST(fuvClsCollectionViewTest, RemovingMovesTheLastIntoTheFreedPlace)
{
    QStringList log;
    RecordingView a(QStringLiteral("A"), &log), b(QStringLiteral("B"), &log),
        c(QStringLiteral("C"), &log), never(QStringLiteral("N"), &log);
    fuvClsCollectionView views;
    views.Add(&a);
    views.Add(&b);
    views.Add(&c);
    views.Remove(&never);
    EXPECT_EQ(views.Count(), 3);
    views.Remove(&a);
    EXPECT_EQ(views.Count(), 2);
    views.BroadcastEvent_AppendItem(4);
    EXPECT_EQ(log, (QStringList{QStringLiteral("C:Append:4"), QStringLiteral("B:Append:4")}));
}

TEST(fuvClsCollectionViewTest, EachBroadcastCallsItsMember)
{
    struct Case {
        void (fuvClsCollectionView::*broadcast)(int) const;
        const char* expected;
    };
    const Case cases[] = {
        {&fuvClsCollectionView::BroadcastEvent_AppendItem, "V:Append:2"},
        {&fuvClsCollectionView::BroadcastEvent_InsertItem, "V:Insert:2"},
        {&fuvClsCollectionView::BroadcastEvent_ChangeItem, "V:Change:2"},
        {&fuvClsCollectionView::BroadcastEvent_RemoveItem, "V:Remove:2"},
    };
    for (const Case& c : cases) {
        QStringList log;
        RecordingView view(QStringLiteral("V"), &log);
        fuvClsCollectionView views;
        (views.*c.broadcast)(2); // nobody attached: nothing happens
        views.Add(&view);
        (views.*c.broadcast)(2);
        EXPECT_EQ(log, QStringList{QString::fromLatin1(c.expected)});
    }
}

TEST(fuvClsCollectionViewTest, AViewDestroyedWhileAttachedReceivesNothing)
{
    QStringList log;
    fuvClsCollectionView views;
    auto gone = std::make_unique<RecordingView>(QStringLiteral("G"), &log);
    RecordingView kept(QStringLiteral("K"), &log);
    views.Add(gone.get());
    views.Add(&kept);
    gone.reset();
    EXPECT_EQ(views.Count(), 1);
    views.BroadcastEvent_ChangeItem(1);
    EXPECT_EQ(log, QStringList{QStringLiteral("K:Change:1")});
}

TEST(fuvClsCollectionViewTest, AViewOfTwoCollectionsHearsBoth)
{
    QStringList log;
    RecordingView view(QStringLiteral("V"), &log);
    fuvClsCollectionView first, second;
    first.Add(&view);
    second.Add(&view);
    first.BroadcastEvent_RemoveItem(1);
    second.BroadcastEvent_InsertItem(3);
    EXPECT_EQ(log, (QStringList{QStringLiteral("V:Remove:1"), QStringLiteral("V:Insert:3")}));
}

TEST(fuvClsCollectionListTest, AChangedItemTellsItsPositionToTheViews)
{
    QStringList log;
    RecordingView view(QStringLiteral("V"), &log);
    FakeItem one(QStringLiteral("1")), two(QStringLiteral("2"));
    FakeSource source;
    source.add(one);
    source.add(two);
    source.CollectionView().Add(&view);
    EXPECT_EQ(&two.CollectionList(), &two.CollectionList());
    EXPECT_EQ(two.CollectionList().Count(), 1);
    two.CollectionList().BroadcastEvent_Change(two);
    EXPECT_EQ(log, QStringList{QStringLiteral("V:Change:2")});
}

TEST(fuvClsCollectionListTest, AnItemWithNoCollectionOrAGoneOneTellsNobody)
{
    FakeItem item(QStringLiteral("x"));
    item.CollectionList().BroadcastEvent_Change(item);
    {
        // Taken out by its own destructor.
        FakeSource source;
        source.add(item);
        EXPECT_EQ(item.CollectionList().Count(), 1);
    }
    EXPECT_EQ(item.CollectionList().Count(), 0);

    // A collection that forgets to take itself out is still never called.
    auto careless = std::make_unique<FakeSource>();
    item.CollectionList().Add(careless.get());
    careless.reset();
    EXPECT_EQ(item.CollectionList().Count(), 0);
    item.CollectionList().BroadcastEvent_Change(item);
}

} // namespace
