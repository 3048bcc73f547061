#include "app/ui/QXVfrmSplash.h"

#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <cmath>

QXVfrmSplash::QXVfrmSplash(const QStringList& pictureFolders, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen)
{
    setObjectName(QStringLiteral("QXVfrmSplash"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_folders = pictureFolders;
    loadPicture();
    m_picture->installEventFilter(this);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QDialog::accept);
    m_roll = new QPushButton(QStringLiteral("Roll!"), this);
    m_roll->setObjectName(QStringLiteral("Command1"));
    m_exit = new QPushButton(QStringLiteral("Exit"), this);
    m_exit->setObjectName(QStringLiteral("Command2"));
    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text2 = new QLineEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    for (QWidget* hidden : {static_cast<QWidget*>(m_roll), static_cast<QWidget*>(m_exit),
                            static_cast<QWidget*>(m_text1), static_cast<QWidget*>(m_text2)})
        hidden->hide();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picture, 0, 0, 1, 4);
    layout->addWidget(m_text1, 1, 0);
    layout->addWidget(m_text2, 1, 1);
    layout->addWidget(m_roll, 1, 2);
    layout->addWidget(m_exit, 1, 3);
    connect(m_roll, &QPushButton::clicked, this, &QXVfrmSplash::roll);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
}

bool QXVfrmSplash::loadPicture()
{
    m_hasPicture = false;
    for (const QString& folder : std::as_const(m_folders)) {
        QPixmap picture;
        if (picture.load(QDir(folder).filePath(pictureName()))) {
            m_picture->setPixmap(picture);
            m_hasPicture = true;
            break;
        }
    }
    return m_hasPicture;
}

int QXVfrmSplash::dieFrom(double random)
{
    // Halves go to the even number, so 1 and 6 come half as often.
    return static_cast<int>(std::nearbyint(random * 5.0 + 1.0));
}

int QXVfrmSplash::exec()
{
    if (!m_hasPicture)
        return QDialog::Accepted;
    return QDialog::exec();
}

bool QXVfrmSplash::event(QEvent* event)
{
    // Every activation reads the picture afresh and gives it its 2.5 seconds
    // again, the dice game included; a picture gone meanwhile closes the
    // window.
    if (event->type() == QEvent::WindowActivate) {
        if (loadPicture()) {
            m_timer->start(showMilliseconds);
        } else {
            m_timer->stop();
            QTimer::singleShot(0, this, &QDialog::accept);
        }
    }
    return QDialog::event(event);
}

void QXVfrmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_hasPicture) {
        QTimer::singleShot(0, this, &QDialog::accept);
        return;
    }
    m_timer->start(showMilliseconds);
}

bool QXVfrmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if ((mouse->modifiers() & all) == all)
            revealGame();
    }
    return QDialog::eventFilter(watched, event);
}

void QXVfrmSplash::revealGame()
{
    m_timer->stop();
    m_picture->hide();
    m_roll->show();
    m_exit->show();
    m_text1->show();
    m_text2->show();
}

void QXVfrmSplash::roll()
{
    QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    m_text1->setText(QString::number(dieFrom(random.generateDouble())));
    m_text2->setText(QString::number(dieFrom(random.generateDouble())));
}
