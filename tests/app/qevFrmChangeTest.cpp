#include "app/ui/qevFrmChange.h"

#include "app/ui/QXVfrmSplash.h"
#include "common/LanguageSwitch.h"
#include "controls/fuvCtlNumberBox.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ChangeLanguage {
public:
    explicit ChangeLanguage(bool spanish) : m_before(LanguageSwitch::isSpanish())
    {
        LanguageSwitch::setSpanish(spanish);
    }
    ~ChangeLanguage() { LanguageSwitch::setSpanish(m_before); }

private:
    bool m_before;
};

} // namespace

TEST(qevFrmChange, OkTakesCashOnlyWhenCashIsMarked)
{
    ChangeLanguage english(false);
    const struct {
        const char* marked; // the option chosen with the keyboard, or none
        bool cash;
    } cases[] = {{nullptr, false}, {"optCash", true}, {"optCheck", false}};
    for (const auto& c : cases) {
        bool cashChange = !c.cash; // the answer must replace whatever was there
        qevFrmChange dialog(cashChange);
        dialog.setChangeDue(5);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        if (c.marked) {
            auto* option = dialog.findChild<QRadioButton*>(QString::fromUtf8(c.marked));
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
        }
        QTest::keyClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::Key_Return);
        EXPECT_EQ(cashChange, c.cash) << (c.marked ? c.marked : "none");
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(qevFrmChange, TheAmountIsShownNotEditableAndClosingKeepsTheFlag)
{
    ChangeLanguage english(false);
    bool cashChange = true;
    qevFrmChange dialog(cashChange);
    dialog.setChangeDue(1234.5);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change"));
    EXPECT_EQ(dialog.numChangeDue()->Text(), QStringLiteral("$1,234.50"));
    EXPECT_FALSE(dialog.numChangeDue()->isEnabled());
    EXPECT_FALSE(dialog.findChild<QRadioButton*>(QStringLiteral("optCash"))->isChecked());
    EXPECT_FALSE(dialog.findChild<QRadioButton*>(QStringLiteral("optCheck"))->isChecked());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblDIST"))->text(),
              QStringLiteral("Please choose  how change is to be recieved"));
    dialog.findChild<QRadioButton*>(QStringLiteral("optCheck"))->setChecked(true);
    dialog.close();
    EXPECT_TRUE(cashChange);
}

TEST(qevFrmChange, SpanishCaptions)
{
    ChangeLanguage spanish(true);
    bool cashChange = false;
    qevFrmChange dialog(cashChange);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cambio"));
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("optCash"))->text(),
              QStringLiteral("Efectivo"));
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("optCheck"))->text(),
              QStringLiteral("Cheque"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblChangeDue"))->text(),
              QStringLiteral("Cambio Esperado"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(),
              QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblDIST"))->text(),
              QStringLiteral("Como desea entregar el cambio"));

    // SetSpanish is the dialog's own member: an English dialog takes the
    // same captions from it.
    LanguageSwitch::setSpanish(false);
    qevFrmChange english(cashChange);
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Change"));
    english.SetSpanish();
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Cambio"));
    EXPECT_EQ(english.findChild<QRadioButton*>(QStringLiteral("optCash"))->text(),
              QStringLiteral("Efectivo"));
    EXPECT_EQ(english.findChild<QLabel*>(QStringLiteral("lblDIST"))->text(),
              QStringLiteral("Como desea entregar el cambio"));
}

TEST(QXVfrmSplash, WithoutItsPictureTheSplashClosesAtOnce)
{
    QTemporaryDir empty;
    QXVfrmSplash splash({empty.path()});
    EXPECT_FALSE(splash.hasPicture());
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &splash, &QDialog::reject);
    guard.start(2000);
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_TRUE(guard.isActive()); // closed well before the guard
}

TEST(QXVfrmSplash, AllThreeModifierKeysOverThePictureRevealTheGame)
{
    QTemporaryDir dir;
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(dir.filePath(QXVfrmSplash::pictureName())));
    QXVfrmSplash splash({QStringLiteral("/nonexistent"), dir.path()});
    ASSERT_TRUE(splash.hasPicture());
    splash.show();
    auto* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), QXVfrmSplash::showMilliseconds);
    auto* pictureLabel = splash.findChild<QLabel*>(QStringLiteral("Picture1"));

    // Shift and Ctrl without Alt do nothing.
    QTest::mouseClick(pictureLabel, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(splash.findChild<QPushButton*>(QStringLiteral("Command1"))->isVisible());

    QTest::mouseClick(pictureLabel, Qt::LeftButton,
                      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(timer->isActive());
    auto* roll = splash.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_TRUE(roll->isVisible());
    QTest::mouseClick(roll, Qt::LeftButton);
    for (const char* name : {"Text1", "Text2"}) {
        const int die = splash.findChild<QLineEdit*>(QString::fromUtf8(name))->text().toInt();
        EXPECT_GE(die, 1);
        EXPECT_LE(die, 6);
    }
    // The game stays until the window is next activated: that starts the
    // 2.5 seconds again.
    EXPECT_FALSE(timer->isActive());
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&splash, &activated);
    EXPECT_TRUE(timer->isActive());
    QTest::mouseClick(splash.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}
