#pragma once

#include <QObject>

class QComboBox;
class QEvent;

// A locked pick list: it stays enabled and takes the focus, but clicks, the
// wheel and typing cannot change its choice or its text. Moving on, leaving
// and copying still work.
class LockedPickList final : public QObject {
    Q_OBJECT

public:
    static void setLocked(QComboBox* list, bool locked);
    static bool isLocked(const QComboBox* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LockedPickList(QComboBox* list);

    QComboBox* m_list;
    bool m_locked = false;
};
