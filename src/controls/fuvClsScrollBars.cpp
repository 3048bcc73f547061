#include "controls/fuvClsScrollBars.h"

#include "controls/fuvModControls.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <cmath>

fuvClsScrollBars::fuvClsScrollBars(QObject* parent) : QObject(parent) {}

fuvClsScrollBars::~fuvClsScrollBars()
{
    release();
}

void fuvClsScrollBars::release()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_window = nullptr;
    m_bars[0] = nullptr;
    m_bars[1] = nullptr;
}

void fuvClsScrollBars::Create(QAbstractScrollArea* window)
{
    release();
    if (!window)
        return;
    m_window = window;
    bind(window->horizontalScrollBar(), window->verticalScrollBar());
    m_connections << connect(window, &QObject::destroyed, this, [this] { release(); });
}

void fuvClsScrollBars::Create(QScrollBar* horizontal, QScrollBar* vertical)
{
    release();
    bind(horizontal, vertical);
}

void fuvClsScrollBars::bind(QScrollBar* horizontal, QScrollBar* vertical)
{
    m_bars[0] = horizontal;
    m_bars[1] = vertical;
    for (int eBar = 0; eBar < 2; ++eBar) {
        QScrollBar* scrollBar = m_bars[eBar];
        if (!scrollBar)
            continue;
        scrollBar->setSingleStep(m_smallChange[eBar]);
        scrollBar->setTracking(true);
        m_connections << connect(scrollBar, &QScrollBar::valueChanged, this,
                                 [this, eBar] { reportChange(eBar); });
        // The end of a drag only reports what is still pending.
        m_connections << connect(scrollBar, &QScrollBar::sliderReleased, this,
                                 [this, eBar] { reportChange(eBar); });
    }
    setStyle(m_style);
}

QScrollBar* fuvClsScrollBars::bar(int eBar) const
{
    return validBar(eBar) ? m_bars[eBar].data() : nullptr;
}

void fuvClsScrollBars::reportChange(int eBar)
{
    if (!validBar(eBar))
        return;
    const int now = value(eBar);
    if (now != m_lastReported[eBar]) {
        emit Change();
        m_lastReported[eBar] = value(eBar);
    }
}

bool fuvClsScrollBars::Visible(int eBar) const
{
    return validBar(eBar) && m_visible[eBar];
}

void fuvClsScrollBars::setVisible(int eBar, bool bState)
{
    if (!validBar(eBar))
        return;
    m_visible[eBar] = bState;
    showBar(eBar, bState);
}

void fuvClsScrollBars::showBar(int eBar, bool shown)
{
    if (m_window) {
        const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (eBar == 0)
            m_window->setHorizontalScrollBarPolicy(policy);
        else
            m_window->setVerticalScrollBarPolicy(policy);
    } else if (QScrollBar* scrollBar = bar(eBar)) {
        scrollBar->setVisible(shown);
    }
}

void fuvClsScrollBars::setOrientation(int eOrientation)
{
    m_orientation = eOrientation;
    showBar(0, eOrientation == 0 || eOrientation == 2);
    showBar(1, eOrientation == 1 || eOrientation == 2);
}

void fuvClsScrollBars::setStyle(int eStyle)
{
    if (eStyle != 0) // no flat scroll bars: any other style is ignored
        return;
    m_style = eStyle;
}

int fuvClsScrollBars::SmallChange(int eBar) const
{
    return validBar(eBar) ? m_smallChange[eBar] : 0;
}

void fuvClsScrollBars::setSmallChange(int eBar, int lSmallChange)
{
    if (!validBar(eBar))
        return;
    m_smallChange[eBar] = lSmallChange;
    if (QScrollBar* scrollBar = bar(eBar))
        scrollBar->setSingleStep(lSmallChange);
}

bool fuvClsScrollBars::Enabled(int eBar) const
{
    return validBar(eBar) && m_enabled[eBar];
}

void fuvClsScrollBars::setEnabled(int eBar, bool bEnabled)
{
    if (!validBar(eBar))
        return;
    m_enabled[eBar] = bEnabled;
    if (QScrollBar* scrollBar = bar(eBar))
        scrollBar->setEnabled(bEnabled);
}

int fuvClsScrollBars::Min(int eBar) const
{
    const QScrollBar* scrollBar = bar(eBar);
    return scrollBar ? scrollBar->minimum() : 0;
}

void fuvClsScrollBars::setMin(int eBar, int iMin)
{
    QScrollBar* scrollBar = bar(eBar);
    if (!scrollBar)
        return;
    scrollBar->setRange(iMin, qMax(iMin, scrollBar->maximum()));
}

int fuvClsScrollBars::Max(int eBar) const
{
    const QScrollBar* scrollBar = bar(eBar);
    return scrollBar ? scrollBar->maximum() : 0;
}

void fuvClsScrollBars::setMax(int eBar, int iMax)
{
    QScrollBar* scrollBar = bar(eBar);
    if (!scrollBar)
        return;
    scrollBar->setRange(qMin(scrollBar->minimum(), iMax), iMax);
    reportChange(eBar);
}

int fuvClsScrollBars::value(int eBar) const
{
    const QScrollBar* scrollBar = bar(eBar);
    return scrollBar ? qMin(scrollBar->value(), scrollBar->maximum()) : 0;
}

void fuvClsScrollBars::setValue(int eBar, int iValue)
{
    QScrollBar* scrollBar = bar(eBar);
    if (!scrollBar || iValue == value(eBar))
        return;
    scrollBar->setValue(iValue); // the bar keeps it within its range
    reportChange(eBar);
}

int fuvClsScrollBars::LargeChange(int eBar) const
{
    const QScrollBar* scrollBar = bar(eBar);
    return scrollBar ? scrollBar->pageStep() : 0;
}

void fuvClsScrollBars::setLargeChange(int eBar, int iLargeChange)
{
    if (QScrollBar* scrollBar = bar(eBar))
        scrollBar->setPageStep(iLargeChange);
}

qint32 fuvClsScrollBars::WindowProc(qintptr hwnd, quint32 iMsg, quintptr wParam, qintptr lParam)
{
    Q_UNUSED(hwnd);
    Q_UNUSED(lParam);
    constexpr quint32 horizontalScroll = 276;
    constexpr quint32 verticalScroll = 277;
    if (iMsg != horizontalScroll && iMsg != verticalScroll)
        return 0;
    const int eBar = iMsg == horizontalScroll ? 0 : 1;
    const int now = value(eBar);
    switch (wParam & 0xFFFF) {
    case 0: // line up
        setValue(eBar, qMax(now - SmallChange(eBar), Min(eBar)));
        break;
    case 1: // line down
        setValue(eBar, qMin(now + SmallChange(eBar), Max(eBar)));
        break;
    case 2: // page up
        setValue(eBar, now - LargeChange(eBar));
        break;
    case 3: // page down
        setValue(eBar, now + LargeChange(eBar));
        break;
    case 4: // thumb released: the track positions were reported already
        return 0;
    case 5: // thumb track
        if (const QScrollBar* scrollBar = bar(eBar))
            setValue(eBar, scrollBar->sliderPosition());
        break;
    case 6: // top
        setValue(eBar, Min(eBar));
        break;
    case 7: // bottom
        setValue(eBar, Max(eBar));
        break;
    case 8: // end of scrolling
        break;
    default:
        return 0;
    }
    reportChange(eBar);
    return 0;
}

void fuvClsScrollBars::Adjust(int AreaW_tw, int AreaH_tw, int ViewW_tw, int ViewH_tw)
{
    const double tppX = fuvModControls::twipsPerPixelX();
    const double tppY = fuvModControls::twipsPerPixelY();
    const int sizes[2][2] = {
        {int(std::nearbyint(AreaW_tw / tppX)), int(std::nearbyint(ViewW_tw / tppX))},
        {int(std::nearbyint(AreaH_tw / tppY)), int(std::nearbyint(ViewH_tw / tppY))}};
    for (int eBar = 0; eBar < 2; ++eBar) {
        const int area = sizes[eBar][0];
        const int view = sizes[eBar][1];
        setLargeChange(eBar, view);
        int maximum = area - view;
        bool enabled = true;
        if (maximum <= 0) {
            setValue(eBar, 0);
            maximum = 0;
            enabled = false;
        }
        setMax(eBar, maximum);
        setEnabled(eBar, enabled);
    }
}

double fuvClsScrollBars::Left() const
{
    return -(value(0) * fuvModControls::twipsPerPixelX());
}

double fuvClsScrollBars::Top() const
{
    return -(value(1) * fuvModControls::twipsPerPixelY());
}
