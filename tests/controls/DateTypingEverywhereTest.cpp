#include "controls/DateTypingEverywhere.h"

#include <QDateEdit>
#include <QLocale>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class KeepDefaultLocale {
public:
    explicit KeepDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~KeepDefaultLocale() { QLocale::setDefault(m_kept); }

private:
    QLocale m_kept;
};

} // namespace

// Every date box shows dates as the program's texts write them (M/d/yyyy),
// whatever short form the machine's locale has; a box whose window gave it
// a form or a locale of its own keeps them.
TEST(DateTypingEverywhere, DateBoxesShowTheProgramsDateForm)
{
    const KeepDefaultLocale british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QWidget window;
    const QDate day(2026, 12, 29);
    auto* plain = new QDateEdit(day, &window);
    auto* monthOnly = new QDateEdit(day, &window);
    monthOnly->setDisplayFormat(u"MM/yyyy"_s);
    auto* ownLocale = new QDateEdit(&window);
    ownLocale->setLocale(QLocale::c());
    ownLocale->setDisplayFormat(u"d MMM yyyy"_s);
    ownLocale->setDate(day);
    monthOnly->move(0, 40);
    ownLocale->move(0, 80);
    window.resize(300, 140);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(plain->displayFormat(), u"M/d/yyyy"_s);
    EXPECT_EQ(plain->text(), u"12/29/2026"_s);
    EXPECT_EQ(monthOnly->text(), u"12/2026"_s);
    EXPECT_EQ(ownLocale->text(), u"29 Dec 2026"_s);
    // A box made after the window is shown is no different.
    auto* later = new QDateEdit(day, &window);
    later->move(0, 110);
    later->show();
    ASSERT_TRUE(QTest::qWaitFor([later] { return later->isVisible(); }));
    EXPECT_EQ(later->text(), u"12/29/2026"_s);
}
