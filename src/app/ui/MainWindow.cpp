#include "app/ui/MainWindow.h"

#include "platform/DataFolder.h"

#include <QLabel>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Trevalin DXM"));
    auto* label = new QLabel(QStringLiteral("Data folder: ") + DataFolder::current().path(), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
