#include "controls/fuvCtlFrame.h"

#include "common/PropertyBag.h"
#include "controls/fuvModControls.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr quint32 SystemActiveTitle = 0x80000002;
constexpr quint32 SystemActiveTitleText = 0x80000009;
constexpr quint32 SystemButtonShadow = 0x80000010;
constexpr quint32 SystemHighlight3D = 0x80000014;

int framePx(int twips)
{
    return fuvModControls::twipsToPixelsX(twips);
}
int framePy(int twips)
{
    return fuvModControls::twipsToPixelsY(twips);
}

QWidget* makeLine(QWidget* parent, quint32 color)
{
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, fuvModControls::colorOf(color));
    line->setPalette(palette);
    line->hide();
    return line;
}
} // namespace

class fuvCtlFrame::CaptionStrip : public QWidget {
public:
    explicit CaptionStrip(fuvCtlFrame* owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        QFont strip(u"Tahoma"_s);
        strip.setPointSizeF(9.75);
        strip.setBold(true);
        setFont(strip);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), fuvModControls::colorOf(SystemActiveTitle));
        painter.setPen(fuvModControls::colorOf(SystemActiveTitleText));
        const QString text =
            fontMetrics().elidedText(m_owner->storedCaption(), Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }

private:
    fuvCtlFrame* m_owner;
};

fuvCtlFrame::fuvCtlFrame(QWidget* parent) : QWidget(parent)
{
    m_fraFrame = new QFrame(this);
    m_fraFrame->setObjectName(u"fraFrame"_s);
    m_fraFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_fraFrame->lower();
    m_picCaption = new CaptionStrip(this, m_fraFrame);
    m_picCaption->setObjectName(u"picCaption"_s);
    m_picCaption->move(framePx(30), framePy(120));
    m_picCaption->resize(0, framePy(255));
    for (int i = 0; i < 2; ++i) {
        const quint32 color = i == 0 ? SystemButtonShadow : SystemHighlight3D;
        m_header[i] = makeLine(m_fraFrame, color);
        m_header[i]->move(0, framePy(390 + 15 * i));
        m_footer[i] = makeLine(m_fraFrame, color);
    }
    setCaption(u"Caption"_s);
    resize(framePx(3000), framePx(2000));
}

fuvCtlFrame::~fuvCtlFrame() = default;

QString fuvCtlFrame::Caption() const
{
    return m_caption.startsWith(QLatin1Char(' ')) ? m_caption.mid(1) : m_caption;
}

void fuvCtlFrame::setCaption(const QString& caption)
{
    m_caption = caption.startsWith(QLatin1Char(' ')) ? caption : QLatin1Char(' ') + caption;
    m_picCaption->update();
    emit PropertyChanged(u"Caption"_s);
}

void fuvCtlFrame::setCaptionSeparator(bool on)
{
    m_captionSeparator = on;
    for (QWidget* line : m_header)
        line->setVisible(on);
    emit PropertyChanged(u"CaptionSeparator"_s);
}

void fuvCtlFrame::setFooterHeight(int twips)
{
    m_footerHeight = twips;
    for (QWidget* line : m_footer)
        line->setVisible(twips > 0);
    layoutFrame();
    emit PropertyChanged(u"FooterHeight"_s);
}

void fuvCtlFrame::setEnabledProperty(bool on)
{
    // The controls inside keep their own settings; they take no input meanwhile.
    setEnabled(on);
    emit PropertyChanged(u"Enabled"_s);
}

QFont fuvCtlFrame::Font() const
{
    return m_fraFrame->font();
}

void fuvCtlFrame::setFontProperty(const QFont& font)
{
    setFont(font); // the strip takes the face name alone, in changeEvent
    emit PropertyChanged(u"Font"_s);
}

void fuvCtlFrame::ReadProperties(const PropertyBag& bag)
{
    setCaption(bag.ReadProperty(u"Caption"_s, u"Caption"_s).toString());
    setEnabledProperty(bag.ReadProperty(u"Enabled"_s, true).toBool());
    setFontProperty(fuvModControls::savedFont(bag, this));
    setCaptionSeparator(bag.ReadProperty(u"CaptionSeparator"_s, false).toBool());
    setFooterHeight(bag.ReadProperty(u"FooterHeight"_s, 0).toInt());
}

void fuvCtlFrame::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(u"Caption"_s, Caption(), u"Caption"_s);
    bag.WriteProperty(u"Enabled"_s, Enabled(), true);
    bag.WriteProperty(u"Font"_s, Font().toString(), fuvModControls::ambientFont(this).toString());
    bag.WriteProperty(u"CaptionSeparator"_s, m_captionSeparator, false);
    bag.WriteProperty(u"FooterHeight"_s, m_footerHeight, 0);
}

void fuvCtlFrame::layoutFrame()
{
    m_fraFrame->setGeometry(0, framePy(-90), width(), height() + framePy(90));
    // The top 90 are the room of the frame's empty caption: its border line
    // starts below them, on the control's top edge.
    m_fraFrame->setFrameRect(QRect(0, framePy(90), width(), height()));
    const int frameWidth = m_fraFrame->width();
    m_picCaption->resize(qMax(frameWidth - framePx(75), 0), m_picCaption->height());
    for (int i = 0; i < 2; ++i) {
        const int left = framePx(15 * i);
        const int length = qMax(frameWidth - framePx(15) - framePx(15 * i) - left, 0);
        m_header[i]->setGeometry(left, m_header[i]->y(), length, 1);
        const int footerY =
            m_fraFrame->height() - framePy(m_footerHeight) - framePy(30) + framePy(15 * i);
        m_footer[i]->setGeometry(left, footerY, length, 1);
    }
    emit Resize();
}

void fuvCtlFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutFrame();
}

void fuvCtlFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The strip takes the face name alone; it keeps its size and weight.
        QFont strip = m_picCaption->font();
        strip.setFamily(font().family());
        m_picCaption->setFont(strip);
        m_picCaption->update();
    }
}

QWidget* fuvCtlFrame::captionStrip() const
{
    return m_picCaption;
}
