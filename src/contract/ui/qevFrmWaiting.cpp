#include "contract/ui/qevFrmWaiting.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

qevFrmWaiting::qevFrmWaiting(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("qevFrmWaiting"));
    setWindowTitle(QStringLiteral("Processing Information"));
    setModal(false);
    // Nothing to choose here: the window closes when the work is done.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    m_lblProcessing =
        new QLabel(QStringLiteral("Please wait while your request is being processed..."), this);
    m_lblProcessing->setObjectName(QStringLiteral("lblProcessing"));
    layout->addWidget(m_lblProcessing);
    m_prgProgress = new QProgressBar(this);
    m_prgProgress->setObjectName(QStringLiteral("prgProgress"));
    m_prgProgress->setRange(0, 100);
    m_prgProgress->setValue(0);
    m_prgProgress->setTextVisible(false);
    layout->addWidget(m_prgProgress);
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void qevFrmWaiting::setText(const QString& text)
{
    m_lblProcessing->setText(text);
}

void qevFrmWaiting::showNow()
{
    show();
    repaint();
}
