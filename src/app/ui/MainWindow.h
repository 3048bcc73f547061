#pragma once

#include <QMainWindow>

// The program's main window. For now it only shows that the program is
// running on its database; the feature buttons arrive with their windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};
