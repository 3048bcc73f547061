#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QScrollBar;
class QWidget;

// Scroll bars for a form's preview picture inside its frame: a page larger
// than the frame can be brought into view with the bars or the mouse wheel,
// as in the program's other previews. The picture keeps its own place in
// the frame (it is dragged as well), and the bars show and set that place,
// measured from the picture's resting place.
class ScannedFormScroller : public QObject {
    Q_OBJECT
public:
    // Told each time the bars or the wheel moved the picture.
    using Moved = std::function<void(const QPoint& place)>;

    ScannedFormScroller(QWidget* frame, QWidget* picture, QPoint restingPlace, Moved moved);

    QScrollBar* horizontal() const { return m_horizontal; }
    QScrollBar* vertical() const { return m_vertical; }
    // The picture was moved or resized, or the frame resized: the bars
    // follow.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrolled();
    // How far past the frame's visible width and height the page reaches.
    QPoint overhang(bool horizontalShown, bool verticalShown) const;

    QWidget* m_frame;
    QWidget* m_picture;
    QPoint m_resting;
    Moved m_moved;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    bool m_following = false;
};
