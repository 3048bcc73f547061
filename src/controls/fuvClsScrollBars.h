#pragma once

#include <QAbstractScrollArea>
#include <QObject>
#include <QPointer>
#include <QScrollBar>

// Drives the horizontal and vertical scroll bars of one scroll area and turns
// the user's scrolling into one position per bar, in pixels, raising Change for
// every real change of a position. The area's own scroll bars stand in for the
// window scroll bars; the owner places its content at Left and Top on Change.
// Use a plain QAbstractScrollArea: a QScrollArea would reset the ranges itself.
//
// Bars are chosen by eBar: 0 horizontal, 1 vertical. Sizes given to Adjust and
// returned by Left and Top are in twips; positions are in pixels.
class fuvClsScrollBars : public QObject {
    Q_OBJECT
public:
    explicit fuvClsScrollBars(QObject* parent = nullptr);
    ~fuvClsScrollBars() override;

    // Binds the object to the area's scroll bars, releasing any area it served
    // before. A null area leaves the object unbound.
    void Create(QAbstractScrollArea* window);
    // Binds the object to a pair of scroll bars a window places itself (either
    // may be null); Visible then shows and hides the bars directly.
    void Create(QScrollBar* horizontal, QScrollBar* vertical);
    QAbstractScrollArea* window() const { return m_window; }

    bool Visible(int eBar) const;
    void setVisible(int eBar, bool bState);
    // 0 horizontal only, 1 vertical only, 2 both.
    int Orientation() const { return m_orientation; }
    void setOrientation(int eOrientation);
    // The flat look has no counterpart here: like the plain bars of the original,
    // only style 0 is accepted and CanBeFlat reads false.
    int Style() const { return m_style; }
    void setStyle(int eStyle);
    bool CanBeFlat() const { return false; }
    int SmallChange(int eBar) const;
    void setSmallChange(int eBar, int lSmallChange);
    bool Enabled(int eBar) const;
    void setEnabled(int eBar, bool bEnabled);
    int Min(int eBar) const;
    void setMin(int eBar, int iMin);
    int Max(int eBar) const;
    void setMax(int eBar, int iMax);
    int value(int eBar) const;
    void setValue(int eBar, int iValue);
    int LargeChange(int eBar) const;
    void setLargeChange(int eBar, int iLargeChange);

    // A window's scroll message (276 horizontal, 277 vertical; the scroll
    // code in the low 16 bits of wParam) moves its bar and reports the
    // change; any other message is left alone. Always 0: the window's own
    // procedure still receives the message (MsgResponse 1).
    qint32 WindowProc(qintptr hwnd, quint32 iMsg, quintptr wParam, qintptr lParam);
    int MsgResponse() const { return 1; }
    void setMsgResponse(int response) { Q_UNUSED(response); }

    void Adjust(int AreaW_tw, int AreaH_tw, int ViewW_tw, int ViewH_tw);
    double Left() const;
    double Top() const;

signals:
    void Change();

private:
    void release();
    QScrollBar* bar(int eBar) const;
    void reportChange(int eBar);
    static bool validBar(int eBar) { return eBar == 0 || eBar == 1; }

    void bind(QScrollBar* horizontal, QScrollBar* vertical);
    void showBar(int eBar, bool shown);

    QPointer<QAbstractScrollArea> m_window;
    QPointer<QScrollBar> m_bars[2];
    int m_orientation = 2;
    int m_style = 0;
    int m_smallChange[2] = {1, 1};
    bool m_enabled[2] = {false, false};
    bool m_visible[2] = {false, false};
    int m_lastReported[2] = {0, 0};
    QList<QMetaObject::Connection> m_connections;
};
