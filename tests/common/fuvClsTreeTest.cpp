#include "common/fuvClsTree.h"

#include "common/RaisedError.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "common/fuvClsTreeList.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Node = fuvClsTree::Node;

Node named(const QString& label)
{
    auto node = Node::create();
    node->setLabel(label);
    return node;
}

TEST(fuvClsTreeTest, ANewNodeIsEmpty)
{
    fuvClsTree node;
    const fuvClsTree other;
    EXPECT_EQ(node.Children(), 0);
    EXPECT_TRUE(node.Child(1).isNull());
    EXPECT_EQ(node.GetIndex(&other), 0);
    EXPECT_TRUE(node.Label().isEmpty());
    EXPECT_TRUE(node.PrevLabel().isEmpty());
    EXPECT_TRUE(node.ListLabel().isEmpty());
    EXPECT_EQ(node.Parent(), nullptr);
}

TEST(fuvClsTreeTest, AppendingAChildOfAnotherNodeMovesIt)
{
    auto first = named(u"first"_s);
    auto second = named(u"second"_s);
    auto child = named(u"child"_s);
    first->Append(child);
    QSignalSpy firstChanged(first.get(), &fuvClsTree::Change);
    QSignalSpy secondChanged(second.get(), &fuvClsTree::Change);
    second->Append(child);
    EXPECT_EQ(first->Children(), 0);
    EXPECT_EQ(second->Children(), 1);
    EXPECT_EQ(firstChanged.count(), 1);
    EXPECT_EQ(secondChanged.count(), 1);
    EXPECT_EQ(child->Parent(), second.get());
}

TEST(fuvClsTreeTest, GetIndexTellsTwinsApartAndRemovedChildrenKeepTheirParent)
{
    auto root = named(u"Root"_s);
    auto a = named(u"same"_s);
    auto b = named(u"same"_s);
    root->Append(a);
    root->Append(b);
    EXPECT_EQ(root->GetIndex(a.get()), 1);
    EXPECT_EQ(root->GetIndex(b.get()), 2);
    root->Remove(1);
    EXPECT_EQ(root->GetIndex(b.get()), 1);
    EXPECT_EQ(a->Parent(), root.get());
    EXPECT_THROW(root->Remove(2), RaisedError);
    root->Clear();
    EXPECT_EQ(root->Children(), 0);
    EXPECT_EQ(b->Parent(), root.get());
}

TEST(fuvClsTreeTest, ALabelFollowsItsDataPair)
{
    auto pair = QSharedPointer<fuvClsDataPair>::create();
    pair->setValue(u"Ford"_s);
    fuvClsTree node;
    node.setContent(pair);
    EXPECT_EQ(node.Label(), u"Ford"_s);
    node.setLabel(u"Chevrolet"_s);
    EXPECT_EQ(pair->value().toString(), u"Chevrolet"_s);
    pair->setValue(u"Dodge"_s);
    EXPECT_EQ(node.Label(), u"Dodge"_s);
}

TEST(fuvClsTreeTest, AppendDataPairsMakesOneChildPerPair)
{
    struct Case {
        QString icon, suffix;
        qint16 category;
        bool leaf;
        QString listLabel;
    };
    const Case cases[] = {
        {u"Car"_s, u" Models"_s, 5, false, u"Ford Models"_s},
        {u"Color"_s, QString(), 9, true, u"Ford"_s},
    };
    for (const Case& c : cases) {
        fuvClsDataPairList pairs;
        pairs.Add(u"Ford"_s, 1);
        pairs.Add(u"Kia"_s, 2);
        auto root = named(u"Root"_s);
        QSignalSpy changed(root.get(), &fuvClsTree::Change);
        root->AppendDataPairs(pairs, c.icon, c.suffix, c.category, c.leaf);
        ASSERT_EQ(root->Children(), 2);
        EXPECT_EQ(changed.count(), 2);
        const Node ford = root->Child(1);
        EXPECT_EQ(ford->Label(), u"Ford"_s);
        EXPECT_EQ(ford->Icon(), c.icon);
        EXPECT_EQ(ford->ListLabel(), c.listLabel);
        EXPECT_EQ(ford->Category(), c.category);
        EXPECT_EQ(ford->IsLeaf(), c.leaf);
        EXPECT_EQ(ford->Content(), pairs.DataPair(1));
        EXPECT_EQ(ford->Parent(), root.get());

        // A plain list sets no parent.
        fuvClsTreeList list;
        list.AppendDataPairs(pairs, c.icon, c.suffix, c.category, c.leaf);
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list.Tree(2)->Parent(), nullptr);
    }
}

TEST(fuvClsTreeListTest, PositionsOutsideTheListAndChanges)
{
    fuvClsTreeList list;
    QSignalSpy changed(&list, &fuvClsTreeList::Change);
    list.AppendDataPairs(fuvClsDataPairList(), u"Car"_s, {}, 0, false);
    EXPECT_EQ(changed.count(), 0);
    list.Clear();
    EXPECT_EQ(changed.count(), 1);
    list.Append(named(u"a"_s));
    list.Append(named(u"b"_s));
    EXPECT_TRUE(list.Tree(0).isNull());
    EXPECT_TRUE(list.Tree(3).isNull());
    EXPECT_THROW(list.Remove(3), RaisedError);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(list.Remove(2)->Label(), u"b"_s);
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
