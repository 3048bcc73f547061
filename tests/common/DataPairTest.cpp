#include "common/RaisedError.h"
#include "common/TestText.h"
#include "common/fuvClsColumn.h"
#include "common/fuvClsDataPairList.h"
#include "common/fuvModConstructors.h"
#include "common/fuvModXml.h"

#include <QDomElement>
#include <QFont>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(fuvClsDataPair, ValidityAndRealChangesOnly)
{
    fuvClsDataPair pair;
    QSignalSpy changes(&pair, &fuvClsDataPair::Change);
    EXPECT_EQ(pair.key(), -1);
    EXPECT_FALSE(pair.Valid());
    pair.setValue(QString());
    pair.setValue(0);
    EXPECT_FALSE(pair.value().isValid());
    EXPECT_EQ(changes.count(), 0);
    pair.pair(3, s(u"Red"));
    EXPECT_TRUE(pair.Valid());
    EXPECT_EQ(changes.count(), 1);
    pair.pair(3, s(u"Red"));
    EXPECT_EQ(changes.count(), 2);
    pair.setKey(3);
    pair.setValue(s(u"Red"));
    pair.setUpdated(false);
    EXPECT_EQ(changes.count(), 2);
    pair.setUpdated(true);
    pair.setKey(4);
    EXPECT_EQ(changes.count(), 4);

    EXPECT_TRUE(fuvClsDataPair::ValidKey(5));
    EXPECT_FALSE(fuvClsDataPair::ValidKey(-2));
    EXPECT_FALSE(fuvClsDataPair::ValidValue(QString()));
    EXPECT_TRUE(fuvClsDataPair::ValidValue(s(u"0")));
    fuvClsDataPair zero;
    zero.pair(0, 0);
    EXPECT_TRUE(zero.Valid());

    const auto copy = pair.copy();
    EXPECT_EQ(copy->key(), 4);
    EXPECT_FALSE(copy->Updated());
}

TEST(fuvClsDataPair, XmlFormUsesAttributes)
{
    fuvClsDataPair pair;
    pair.pair(3, 12.5);
    pair.setUpdated(true);
    const QDomElement element = pair.ExportElement(s(u"Make"));
    EXPECT_EQ(fuvModXml::nodeToXml(element), s(u"<Make Key=\"3\" Updated=\"True\">12.5</Make>"));
    fuvClsDataPair back;
    back.ImportElement(element);
    EXPECT_EQ(back.key(), 3);
    EXPECT_TRUE(back.Updated());
    EXPECT_EQ(back.value(), QVariant(s(u"12.5")));
    fuvClsDataPair bare;
    bare.ImportElement(fuvModXml::elementFromString(s(u"<p>x</p>")));
    EXPECT_EQ(bare.key(), 0);
    EXPECT_FALSE(bare.Updated());
    EXPECT_THROW(bare.ImportElement(fuvModXml::elementFromString(s(u"<p Key=\"q\"/>"))),
                 RaisedError);
    EXPECT_THROW(bare.ImportElement(fuvModXml::elementFromString(s(u"<p Updated=\"maybe\"/>"))),
                 RaisedError);
}

TEST(fuvClsDataPairList, ListOperationsAndEvents)
{
    fuvClsDataPairList list;
    QSignalSpy changes(&list, &fuvClsDataPairList::Change);
    list.Add(s(u"Red"), 3);
    list.Add(s(u"Blue"), 5);
    list.Add(s(u"Red"), 5);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(list.Values(), s(u"Red, Blue, Red"));
    EXPECT_EQ(list.Keys(), s(u"3, 5, 5"));
    EXPECT_EQ(list.FindKey(5), 2);
    EXPECT_EQ(list.FindValue(s(u"Red")), 1);
    EXPECT_EQ(list.Find(s(u"Red"), 5), 3);
    EXPECT_EQ(list.Find(s(u"Green"), 5), -1);
    EXPECT_TRUE(list.DataPair(0).isNull());
    EXPECT_TRUE(list.DataPair(4).isNull());
    list.DataPair(1)->setValue(s(u"Pink"));
    EXPECT_EQ(changes.count(), 3);
    EXPECT_THROW(list.Remove(4), RaisedError);
    list.Remove(3);
    EXPECT_EQ(changes.count(), 4);

    const auto copy = list.copy();
    EXPECT_EQ(copy->Values(), s(u"Pink, Blue"));
    EXPECT_NE(copy->DataPair(1).data(), list.DataPair(1).data());

    const QString text = list.ToString();
    EXPECT_EQ(text, s(u"<fuvClsDataPairList><fuvClsDataPair Key=\"3\" Updated=\"False\">Pink"
                      u"</fuvClsDataPair><fuvClsDataPair Key=\"5\" Updated=\"False\">Blue"
                      u"</fuvClsDataPair></fuvClsDataPairList>"));
    fuvClsDataPairList back;
    back.FromString(s(u"<l>\r\n\t<a Key=\"1\">x</a>\r\n\t<b/>\r\n</l>"));
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Keys(), s(u"1, 0"));
    EXPECT_EQ(back.Values(), s(u"x, "));
    back.FromString(text);
    EXPECT_EQ(back.Values(), s(u"Pink, Blue"));

    fuvClsDataPairList gaps;
    gaps.Add(QString(), 1);
    gaps.Add(s(u"a"), 2);
    gaps.Add(QString(), 3);
    gaps.Add(s(u"b"), 4);
    EXPECT_EQ(gaps.Values(), s(u"a, , b"));
}

TEST(fuvModConstructors, ValueObjects)
{
    QFont source = fuvModConstructors::newFont(s(u"Arial"), 10, true, false, true, false);
    QFont copy = fuvModConstructors::copyFont(source);
    EXPECT_EQ(copy.family(), s(u"Arial"));
    EXPECT_DOUBLE_EQ(copy.pointSizeF(), 10.0);
    EXPECT_TRUE(copy.bold());
    EXPECT_TRUE(copy.underline());
    copy.setBold(false);
    EXPECT_TRUE(source.bold());

    const fuvClsColumn column = fuvModConstructors::newColumn(2, s(u"Stock"), 1440, 1);
    EXPECT_EQ(column.Index, 2);
    EXPECT_EQ(column.Text, s(u"Stock"));
    EXPECT_EQ(column.Width, 1440);
    EXPECT_EQ(column.Align, 1);

    const auto pair = fuvModConstructors::newDataPair(7, s(u"Ford"));
    EXPECT_EQ(pair->key(), 7);
    EXPECT_EQ(pair->value(), QVariant(s(u"Ford")));
    const auto read =
        fuvModConstructors::newDataPairFromElement(pair->ExportElement(s(u"fuvClsDataPair")));
    EXPECT_EQ(read->key(), 7);
}
