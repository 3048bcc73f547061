#include "common/TableDateText.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TableDateTextTest, DatesTakeTheSortableFormAndComeBackWithoutLeadingZeros)
{
    const struct {
        QString text, sortable, display;
    } cases[] = {
        {u"12/1/2019"_s, u"2019/12/01"_s, u"12/1/2019"_s},
        {u"01/15/2020"_s, u"2020/01/15"_s, u"1/15/2020"_s},
        {u"2023/05/15"_s, u"2023/05/15"_s, u"5/15/2023"_s},
        {u"1/15/20"_s, u"2020/01/15"_s, u"1/15/2020"_s},
        {u"7/4/76"_s, u"1976/07/04"_s, u"7/4/1976"_s},
        {u"2/30/2020"_s, u"2/30/2020"_s, u"2/30/2020"_s}, // no such day: not a date
        {u"100"_s, u"100"_s, u"100"_s},
        {u"Ford"_s, u"Ford"_s, u"Ford"_s},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TableDateText::ToSortableDate(c.text), c.sortable) << c.text.toStdString();
        EXPECT_EQ(TableDateText::ToDisplayDate(c.text), c.display) << c.text.toStdString();
    }
    const QString regional = QLocale().toString(QDate(2021, 3, 4), QLocale::ShortFormat);
    if (QLocale().dateFormat(QLocale::ShortFormat).contains(u"yyyy"_s)) {
        EXPECT_EQ(TableDateText::ToSortableDate(regional), u"2021/03/04"_s)
            << regional.toStdString();
    }
}
