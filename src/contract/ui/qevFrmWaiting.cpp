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
    auto* text =
        new QLabel(QStringLiteral("Please wait while your request is being processed..."), this);
    text->setObjectName(QStringLiteral("lblWaiting"));
    layout->addWidget(text);
    m_prgProgress = new QProgressBar(this);
    m_prgProgress->setObjectName(QStringLiteral("prgProgress"));
    m_prgProgress->setRange(0, 100);
    m_prgProgress->setValue(0);
    m_prgProgress->setTextVisible(false);
    layout->addWidget(m_prgProgress);
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void qevFrmWaiting::showNow()
{
    show();
    repaint();
}
