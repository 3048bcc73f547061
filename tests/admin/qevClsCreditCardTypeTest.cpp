#include "admin/qevClsCreditCardType.h"

#include "AdminRecordsFixture.h"
#include "common/fuvModXml.h"
#include "platform/DbConnection.h"
#include "support/FakeComboSink.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {
class CreditCardTypes : public AdminRecordsTest {};
} // namespace

TEST_F(CreditCardTypes, DescriptionComesBeforeTheIdAndMissingChildrenReadZero)
{
    const qevClsCreditCardType unset;
    const QDomElement element = unset.ExportElement(u"qevClsCreditCardType"_s);
    EXPECT_EQ(element.firstChildElement().tagName(), u"Description"_s);
    EXPECT_EQ(element.lastChildElement().tagName(), u"ID"_s);
    EXPECT_EQ(element.lastChildElement().text(), u"-1"_s);

    qevClsCreditCardType read;
    read.FromString(u"<qevClsCreditCardType><Description>Visa</Description>"
                    "</qevClsCreditCardType>"_s);
    EXPECT_EQ(read.id, 0);
    EXPECT_EQ(read.description, u"Visa"_s);
    read.FromString(u"<qevClsCreditCardType><ID>4</ID></qevClsCreditCardType>"_s);
    EXPECT_EQ(read.id, 4);
    EXPECT_EQ(read.description, u"0"_s);

    qevClsCreditCardType amex;
    amex.id = 3;
    amex.description = u"American Express"_s;
    qevClsCreditCardType back;
    back.FromString(amex.ToString());
    EXPECT_EQ(back.id, 3);
    EXPECT_EQ(back.description, u"American Express"_s);

    // An element that is not there reads like one whose children are missing.
    back.ImportElement(QDomElement());
    EXPECT_EQ(back.id, 0);
    EXPECT_EQ(back.description, u"0"_s);
}

TEST_F(CreditCardTypes, ComboListsByDescriptionWithTheIds)
{
    const auto c = connection();
    c->execute(u"DELETE FROM tblCreditCardTypes"_s);
    c->execute(u"INSERT INTO tblCreditCardTypes (ID, Description) VALUES (1, 'Visa'), "
               "(2, 'American Express'), (3, 'Mastercard')"_s);
    FakeComboSink combo;
    qevClsCreditCardType::fillComboWithCreditCardType(combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), u"American Express"_s);
    EXPECT_EQ(combo.itemData(0).toInt(), 2);
    EXPECT_EQ(combo.itemText(2), u"Visa"_s);
}
