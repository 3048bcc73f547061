#include "forms/RepoAffidavitForm.h"

#include "FormDeals.h"
#include "RecordingPainter.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"

#include <QLocale>
#include <gtest/gtest.h>

// The repossession affidavit: the kind of lien and the typed entries.

TEST(RepoAffidavitForm, EachLienMarksItsOwnBoxAndTheFloorPlanLine)
{
    struct Case {
        RepoAffidavitForm::Lien lien;
        int markY;
        bool floorPlan;
    };
    auto deal = FormDeals::sale(10000, QStringLiteral("Note"));
    qevClsDealer dealer;
    FormDeals::fillDealer(dealer);
    for (const Case& c : {Case{RepoAffidavitForm::Lien::Terms, 1845, false},
                          Case{RepoAffidavitForm::Lien::Sequestration, 2155, false},
                          Case{RepoAffidavitForm::Lien::FloorPlan, 2470, true}}) {
        RepoAffidavitForm::Entries entries;
        entries.lien = c.lien;
        entries.repossessed = QDate(2026, 3, 5);
        RecordingPainter page;
        RepoAffidavitForm::draw(page, *deal, dealer, entries);
        EXPECT_EQ(page.at(285, c.markY), QStringLiteral("X"));
        int marks = 0;
        for (const auto& text : page.texts)
            marks += text.text == QStringLiteral("X") ? 1 : 0;
        EXPECT_EQ(marks, 1);
        EXPECT_EQ(page.has(470, 2620), c.floorPlan);
        EXPECT_EQ(page.has(2150, 2620), c.floorPlan);
        EXPECT_EQ(page.at(2900, 1350), QStringLiteral("5"));
        EXPECT_EQ(page.at(2600, 1350), QStringLiteral("March"));
        EXPECT_EQ(page.at(3000, 1350), QStringLiteral("2026"));
        EXPECT_EQ(page.at(300, 1350), QStringLiteral("Lone Star Motors"));
    }
}

TEST(RepoAffidavitForm, TheFloorPlanLineNamesTheCompanyAndTheTitleNumberIsDrawn)
{
    auto deal = FormDeals::sale(10000, QStringLiteral("Note"));
    qevClsDealer dealer;
    FormDeals::fillDealer(dealer);
    RepoAffidavitForm::Entries entries;
    entries.lien = RepoAffidavitForm::Lien::FloorPlan;
    entries.repossessed = QDate(2026, 3, 5);
    RecordingPainter page;
    RepoAffidavitForm::draw(page, *deal, dealer, entries);
    EXPECT_EQ(page.at(470, 2620), QStringLiteral("Lone Star Motors"));
    entries.dealersName = QStringLiteral("Floor Finance LLC");
    entries.titleNumber = QStringLiteral("TX-0042");
    RecordingPainter typed;
    RepoAffidavitForm::draw(typed, *deal, dealer, entries);
    // Whatever name is typed, the floor-plan line names the company.
    EXPECT_EQ(typed.at(470, 2620), QStringLiteral("Lone Star Motors"));
    for (const auto& text : typed.texts)
        EXPECT_NE(text.text, QStringLiteral("Floor Finance LLC"));
    EXPECT_EQ(typed.at(300, 1350), QStringLiteral("Lone Star Motors"));
    EXPECT_EQ(typed.at(300, 2900), QStringLiteral("TX-0042"));
}

TEST(RepoAffidavitForm, TheMonthIsNamedInTheSystemsLanguage)
{
    auto deal = FormDeals::sale(10000, QStringLiteral("Note"));
    qevClsDealer dealer;
    RepoAffidavitForm::Entries entries;
    entries.repossessed = QDate(2026, 3, 5);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
    RecordingPainter page;
    RepoAffidavitForm::draw(page, *deal, dealer, entries);
    QLocale::setDefault(before);
    EXPECT_EQ(page.at(2600, 1350), QStringLiteral("marzo"));
    EXPECT_EQ(page.at(2900, 1350), QStringLiteral("5"));
    EXPECT_EQ(page.at(3000, 1350), QStringLiteral("2026"));
}
