#pragma once

#include <QObject>

class QWidget;

// Tells when the clerk begins a new entry: the first time anything is typed,
// picked, ticked or changed in one of the watched boxes after the watch was
// armed. The window's own changes while it empties the boxes are no entry.
class NewEntryWatch : public QObject {
    Q_OBJECT
public:
    explicit NewEntryWatch(QObject* parent = nullptr) : QObject(parent) {}

    // Line and combo boxes count what is typed or picked in them; date boxes,
    // number boxes and check lists every change of their value.
    void watch(QWidget* box);
    // From now on the next change is a new entry.
    void arm() { m_armed = true; }
    // A change the boxes do not show by themselves (a company chosen in
    // another window, say).
    void noteChange();

    // Changes made while it lives are the window's own.
    class Quiet {
    public:
        explicit Quiet(NewEntryWatch& watch) : m_watch(watch), m_was(watch.m_quiet)
        {
            m_watch.m_quiet = true;
        }
        ~Quiet() { m_watch.m_quiet = m_was; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        NewEntryWatch& m_watch;
        bool m_was;
    };

signals:
    void entryBegun();

private:
    bool m_armed = false;
    bool m_quiet = false;
};
