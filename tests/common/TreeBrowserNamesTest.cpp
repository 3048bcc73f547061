#include "common/TreeBrowserNames.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Node = fuvClsTree::Node;

Node namesNode(const QString& label)
{
    auto node = Node::create();
    node->setLabel(label);
    return node;
}

// Root with children a, b (b with children b1, b2, b3).
Node smallTree()
{
    Node root = namesNode(u"Root"_s);
    root->Append(namesNode(u"a"_s));
    Node b = namesNode(u"b"_s);
    root->Append(b);
    for (const QString& label : {u"b1"_s, u"b2"_s, u"b3"_s})
        b->Append(namesNode(label));
    return root;
}

TEST(TreeBrowserNamesTest, KeysSpellThePathOfPositions)
{
    const Node root = smallTree();
    EXPECT_EQ(TreeBrowserNames::childKey({}, 2), u"Root:2"_s);
    EXPECT_EQ(TreeBrowserNames::childKey(u"Root:2"_s, 3), u"Root:2:3"_s);
    EXPECT_EQ(TreeBrowserNames::nodeFromKey(root, u"Root"_s), root);
    EXPECT_EQ(TreeBrowserNames::nodeFromKey(root, u"Root:2:3"_s)->Label(), u"b3"_s);
    EXPECT_EQ(TreeBrowserNames::nodeFromKey(root, u"Root:1"_s)->Label(), u"a"_s);
    EXPECT_TRUE(TreeBrowserNames::nodeFromKey(root, u"Root:1:1"_s).isNull());
    EXPECT_TRUE(TreeBrowserNames::nodeFromKey(root, u"Root:2:9"_s).isNull());
}

TEST(TreeBrowserNamesTest, TypedNamesAreCleaned)
{
    const struct {
        QString typed, clean;
    } cases[] = {
        {u"  Grand\t\tCherokee  "_s, u"Grand Cherokee"_s},
        {u"F-150"_s, u"F150"_s},
        {u"Señor"_s, u"Seor"_s},
        {u"A - B"_s, u"A  B"_s},
        {u"   "_s, QString()},
        {u"!?."_s, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreeBrowserNames::cleanName(c.typed), c.clean) << c.typed.toStdString();
}

TEST(TreeBrowserNamesTest, SiblingNamesAreTakenInAnyCaseAndWithoutBlanks)
{
    const Node root = namesNode(u"Root"_s);
    const Node ford = namesNode(u"Ford"_s);
    const Node landRover = namesNode(u"LandRover"_s);
    root->Append(ford);
    root->Append(landRover);
    EXPECT_EQ(TreeBrowserNames::duplicateOf(u"FORD"_s, *landRover), u"Ford"_s);
    EXPECT_EQ(TreeBrowserNames::duplicateOf(u"Land Rover"_s, *ford), u"LandRover"_s);
    EXPECT_TRUE(TreeBrowserNames::duplicateOf(u"FORD"_s, *ford).isEmpty()); // its own name
    EXPECT_TRUE(TreeBrowserNames::duplicateOf(u"Kia"_s, *ford).isEmpty());
    EXPECT_EQ(TreeBrowserNames::renameErrorText(u"Kia"_s, u"Ford"_s),
              u"Unable to rename \"Kia\":   \r\nAn item named \"Ford\" already exists.   \r\n\r\n"
              u"Please specify a unique name.   "_s);
}

TEST(TreeBrowserNamesTest, AppendedNamesakesGetNumberedSuffixes)
{
    const Node parent = namesNode(u"Makes"_s);
    EXPECT_EQ(TreeBrowserNames::appendedLabel(*parent, u"New Make"_s), u"New Make"_s);
    parent->Append(namesNode(u"New Make"_s));
    EXPECT_EQ(TreeBrowserNames::appendedLabel(*parent, u"New Make"_s), u"New Make (2)"_s);
    parent->Append(namesNode(u"New Make (2)"_s));
    EXPECT_EQ(TreeBrowserNames::appendedLabel(*parent, u"New Make"_s), u"New Make (3)"_s);
    EXPECT_EQ(TreeBrowserNames::baseLabel(u" (x)"_s), u" (x)"_s);
    EXPECT_EQ(TreeBrowserNames::baseLabel(u"Kia (old)"_s), u"Kia"_s);
}

} // namespace
