#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Runs this program once per window and seed, each run a process of its
// own (a crash then names its window and seed), a few side by side, and
// tells every run that failed with the command that repeats it.
class RandomRunList final : public QObject {
public:
    struct Options {
        QList<quint32> seeds;
        int acts = 300;
        int jobs = 2;
        QStringList windows;
        // Runs left out, "window:seed" each.
        QStringList skip;
        // On a database with a car in stock and a car sold.
        bool stocked = false;
    };

    explicit RandomRunList(Options options);
    // "N" is the seeds 1 to N, "FIRST-LAST" those from FIRST to LAST.
    static bool parseSeeds(const QString& text, QList<quint32>* seeds);
    // Returns 0 when every run passed, 1 otherwise.
    int exec();

private:
    struct Run {
        QString window;
        quint32 seed = 0;
    };

    void startNext();
    void finished(QProcess* process, const Run& run);
    QStringList arguments(const Run& run) const;

    Options m_options;
    QList<Run> m_waiting;
    int m_running = 0;
    int m_passed = 0;
    QStringList m_failures;
    QElapsedTimer m_clock;
};
