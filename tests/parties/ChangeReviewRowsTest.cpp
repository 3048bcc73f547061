#include "parties/ChangeReviewRows.h"

#include "PartiesTestSupport.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "parties/ui/qevFrmConfirmEdit.h"
#include "support/ScriptedMessageBox.h"

#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList labels(const QList<ChangeReviewRows::Row>& rows)
{
    QStringList result;
    for (const auto& row : rows)
        result.append(row.label);
    return result;
}

} // namespace

TEST(ChangeReviewRowsTest, EveryLocationFieldChangedGivesNineteenRowsInOrder)
{
    qevClsDealer before;
    qevClsDealer after;
    after.setCompanyOwner(u"Owner"_s);
    after.address().setCity(u"Tyler"_s);
    after.address().setState(u"OK"_s);
    after.address().setStreet(u"2 Elm"_s);
    after.address().setZip(u"75701"_s);
    after.setCompanyName(u"Trevalin"_s);
    after.county().setId(7);
    after.currentCarSalesTax().setTaxID(3);
    after.CurrentSalesTax().setTaxID(4);
    after.setDealerNumber(u"P123"_s);
    after.Fax().setNumber(u"(903) 555-0000"_s);
    after.setIsActiveLocation(!before.isActiveLocation());
    after.setLocationName(u"North"_s);
    after.setPassword(u"new secret"_s);
    after.Phone1().setNumber(u"(903) 555-0001"_s);
    after.Phone2().setNumber(u"(903) 555-0002"_s);
    after.setPort(before.Port() + 1);
    after.taxJurisdiction().setId(9);
    after.setTaxNumber(u"T-1"_s);
    const auto rows = ChangeReviewRows::locationRows(before, after);
    EXPECT_EQ(labels(rows),
              (QStringList{u"Company Owner"_s, u"City"_s, u"State"_s, u"Street"_s, u"Zip Code"_s,
                           u"Company Name"_s, u"County"_s, u"Current Car Sales Tax"_s,
                           u"Current Sales Tax"_s, u"Dealer Number"_s, u"Fax"_s,
                           u"Active Location"_s, u"Location Name"_s, u"Password"_s, u"Phone 1"_s,
                           u"Phone 2"_s, u"Port"_s, u"Tax Jurisdiction"_s, u"Tax Number"_s}));
    // Neither the stored nor the typed password is shown.
    const auto& password = rows.at(13);
    EXPECT_TRUE(password.oldText.isEmpty());
    EXPECT_TRUE(password.newText.isEmpty());
    EXPECT_TRUE(ChangeReviewRows::locationRows(before, before).isEmpty());
}

TEST(ChangeReviewRowsTest, ALinkedRecordWithTheSameNameStillGivesARow)
{
    qevClsDealer before;
    qevClsDealer after;
    before.county().setId(1);
    before.county().setCountyName(u"Smith"_s);
    after.county().setId(2);
    after.county().setCountyName(u"Smith"_s);
    const auto rows = ChangeReviewRows::locationRows(before, after);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first(), (ChangeReviewRows::Row{u"County"_s, u"Smith"_s, u"Smith"_s}));
}

TEST(ChangeReviewRowsTest, CustomerAndOtherNameRowsCompareTextsExactly)
{
    qevClsPerson before;
    qevClsPerson after;
    before.address()->setStreet(u"1 main st"_s);
    after.address()->setStreet(u"1 Main St"_s);
    before.HomePhone()->setNumber(u"(512) 555-1212"_s);
    after.HomePhone()->setNumber(u"(___) ___-____"_s);
    after.setCompanyName(u"Customer1 "_s);
    EXPECT_EQ(ChangeReviewRows::customerRows(before, after),
              (QList<ChangeReviewRows::Row>{{u"Company Name"_s, QString(), u"Customer1 "_s},
                                            {u"Street"_s, u"1 main st"_s, u"1 Main St"_s},
                                            {u"Home Phone"_s, u"(512) 555-1212"_s, QString()}}));
    EXPECT_TRUE(ChangeReviewRows::customerRows(before, before).isEmpty());

    qevClsOtherName oldOther;
    qevClsOtherName newOther;
    newOther.setLastName(u"Lee"_s);
    newOther.Fax()->setNumber(u"(903) 555-1111"_s);
    EXPECT_EQ(labels(ChangeReviewRows::otherNameRows(oldOther, newOther)),
              (QStringList{u"Last Name"_s, u"Fax"_s}));
}

TEST(ChangeReviewRowsTest, CountyAndEmployeeRowsFollowTheirFieldOrder)
{
    qevClsCounty oldCounty;
    qevClsCounty newCounty;
    newCounty.setTaxAssesor(u"Jo"_s);
    newCounty.assessorAddress().setCity(u"Tyler"_s);
    newCounty.appraisalAddress().setZip(u"75701"_s);
    EXPECT_EQ(labels(ChangeReviewRows::countyRows(oldCounty, newCounty)),
              (QStringList{u"Tax Assessor"_s, u"Appraisal Zip Code"_s, u"Assessor City"_s}));

    qevClsEmployee oldEmployee;
    qevClsEmployee newEmployee;
    newEmployee.personalInfo->setFirstName(u"Al"_s);
    newEmployee.setDisplay_ID(u"al"_s);
    newEmployee.setHireDate(QDate(2020, 1, 2));
    EXPECT_EQ(labels(ChangeReviewRows::employeeRows(oldEmployee, newEmployee)),
              (QStringList{u"First Name"_s, u"Login Display"_s, u"Hire Date"_s}));
}

TEST(ChangeReviewRowsTest, DatesShowInTheShortFormWithTheirFullYear)
{
    // The review's dates read as every other date of the program, the
    // no-date value 1/1/1900 included.
    qevClsPerson oldCust;
    qevClsPerson newCust;
    oldCust.setBirthDate(QDate(1900, 1, 1));
    newCust.setBirthDate(QDate(1975, 5, 6));
    const auto customerRows = ChangeReviewRows::customerRows(oldCust, newCust);
    ASSERT_EQ(customerRows.size(), 1);
    EXPECT_EQ(customerRows.first().oldText, u"1/1/1900"_s);
    EXPECT_EQ(customerRows.first().newText, u"5/6/1975"_s);

    qevClsEmployee oldEmployee;
    qevClsEmployee newEmployee;
    oldEmployee.setHireDate(QDate(2020, 1, 2));
    newEmployee.setHireDate(QDate(2021, 12, 31));
    const auto employeeRows = ChangeReviewRows::employeeRows(oldEmployee, newEmployee);
    ASSERT_EQ(employeeRows.size(), 1);
    EXPECT_EQ(employeeRows.first().oldText, u"1/2/2020"_s);
    EXPECT_EQ(employeeRows.first().newText, u"12/31/2021"_s);
}

TEST(ChangeReviewWindowTest, ALocationWithoutChangesIsNeverReviewed)
{
    ScriptedMessageBox boxes;
    qevClsDealer stored;
    qevClsDealer edited;
    bool confirmed = false;
    qevFrmConfirmEdit review(confirmed);
    review.optLocation()->setChecked(true);
    review.setOldlocation(stored);
    review.setNewLocation(edited);
    EXPECT_FALSE(review.FillGrid());
    EXPECT_FALSE(confirmed);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, u"Error."_s);
    EXPECT_EQ(boxes.shown().first().text, u"No Changes to be made."_s);

    edited.setTaxNumber(u"T-2"_s);
    EXPECT_TRUE(review.FillGrid());
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(review.findChild<QTableWidget*>(u"grdReview"_s)->rowCount(), 1);
}

TEST(ChangeReviewWindowTest, AnEmployeeIsAlwaysReviewedAndACustomerNeverSetsTheFlag)
{
    qevClsEmployee stored;
    bool confirmed = false;
    qevFrmConfirmEdit employeeReview(confirmed);
    employeeReview.optEmployee()->setChecked(true);
    employeeReview.setOldEmployee(stored);
    employeeReview.setNewEmployee(stored);
    EXPECT_TRUE(employeeReview.FillGrid());
    EXPECT_TRUE(confirmed);

    confirmed = false;
    qevClsPerson person;
    qevFrmConfirmEdit customerReview(confirmed);
    customerReview.optCustomer()->setChecked(true);
    customerReview.setOldCust(person);
    customerReview.setNewCust(person);
    EXPECT_TRUE(customerReview.FillGrid());
    EXPECT_FALSE(confirmed);
    qevFrmConfirmEdit nothing(confirmed);
    EXPECT_FALSE(nothing.FillGrid());
}
