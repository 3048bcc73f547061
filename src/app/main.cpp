#include "app/DatabaseBootstrap.h"
#include "app/ui/MainWindow.h"
#include "db/fuvModVersion.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "platform/ui/WidgetMessageBoxPort.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trevalin"));
    QApplication::setApplicationName(QStringLiteral("DXM"));

    WidgetMessageBoxPort messageBoxes;
    MessageBox::setPort(&messageBoxes);

    fuvModVersion::readSpanishSwitch();

    DatabaseBootstrap bootstrap;
    switch (bootstrap.prepare(DataFolder(DataFolder::choose(QApplication::arguments())))) {
    case DatabaseBootstrap::Outcome::Ready:
        break;
    case DatabaseBootstrap::Outcome::Failed:
        MessageBox::error(bootstrap.message());
        return 1;
    case DatabaseBootstrap::Outcome::Aborted:
        return 1;
    }

    MainWindow window;
    window.show();
    return QApplication::exec();
}
