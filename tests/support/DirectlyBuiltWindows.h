#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class qevClsVoreClient;

// Windows a test builds on its own, with the facade and the logged-in
// administrator (employee 1) and stand-ins for what would open them, where
// reaching them from the main window would take a deal or a car first.
class DirectlyBuiltWindows {
public:
    using Factory = std::function<std::unique_ptr<QWidget>(qevClsVoreClient&)>;
    struct Entry {
        const char* name;
        Factory make;
    };

    static const QList<Entry>& all();
    static const Entry* find(const QString& name);
};
