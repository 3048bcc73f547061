#include "contract/ui/fuvFrmRoundingTest.h"

#include "common/fuvModMath.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModNumberText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

fuvFrmRoundingTest::fuvFrmRoundingTest(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Rounding Test"));
    auto* form = new QFormLayout(this);
    numDouble = new fuvCtlNumberBox(this);
    numDouble->setObjectName(QStringLiteral("numDouble"));
    numDouble->setDataFormat(QStringLiteral("0.") + QString(30, QLatin1Char('0')));
    numDouble->setMin(0);
    numDouble->setMax(1000);
    numDouble->setFixedHeight(24);
    txtString = new QLineEdit(this);
    txtString->setObjectName(QStringLiteral("txtString"));
    txtRound = new QLineEdit(this);
    txtRound->setObjectName(QStringLiteral("txtRound"));
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    form->addRow(QStringLiteral("Double"), numDouble);
    form->addRow(QStringLiteral("String"), txtString);
    form->addRow(QStringLiteral("Rounds to"), txtRound);
    form->addRow(Command1);
    connect(numDouble, &fuvCtlNumberBox::Change, this, [this] { showTexts(); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        sweep([this](int ms) {
            modMainForm::letPendingEventsRun(this);
            QThread::msleep(ms);
        });
    });
}

void fuvFrmRoundingTest::setValue(double value)
{
    numDouble->setValue(value);
    showTexts();
}

void fuvFrmRoundingTest::showTexts()
{
    const double value = numDouble->value();
    txtString->setText(fuvModNumberText::plainText(value));
    txtRound->setText(fuvModNumberText::plainText(fuvModMath::roundTo(value, 2)));
}

QString fuvFrmRoundingTest::stringText() const
{
    return txtString->text();
}

QString fuvFrmRoundingTest::roundText() const
{
    return txtRound->text();
}

void fuvFrmRoundingTest::sweep(const std::function<void(int)>& pause)
{
    for (double value = 0.001; value < 1; value += 0.0001) {
        setValue(value);
        pause(10);
        if (txtString->text().contains(QLatin1Char('E')))
            pause(1000);
    }
}

void fuvFrmRoundingTest::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}
