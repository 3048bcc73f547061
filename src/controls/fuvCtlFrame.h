#pragma once

#include <QWidget>

class PropertyBag;
class QFrame;

// A bordered panel with a caption strip in the active title-bar colours across
// its top, an optional etched line under the strip and an optional etched line
// above a footer area. Other controls are placed inside it.
class fuvCtlFrame : public QWidget {
    Q_OBJECT
public:
    explicit fuvCtlFrame(QWidget* parent = nullptr);
    ~fuvCtlFrame() override;

    // Stored with one leading blank, which serves as the strip's left margin.
    QString Caption() const;
    void setCaption(const QString& caption);
    QString storedCaption() const { return m_caption; }
    bool CaptionSeparator() const { return m_captionSeparator; }
    void setCaptionSeparator(bool on);
    int FooterHeight() const { return m_footerHeight; }
    void setFooterHeight(int twips);

    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabledProperty(bool on);
    QFont Font() const;
    void setFontProperty(const QFont& font);

    // The design-time properties, read and kept under their saved names; a
    // property equal to its default is not kept.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QWidget* captionStrip() const;
    QWidget* headerLine(int index) const { return m_header[index & 1]; }
    QWidget* footerLine(int index) const { return m_footer[index & 1]; }

signals:
    // At the end of every layout.
    void Resize();
    // A kept property was assigned, under its saved name.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class CaptionStrip;
    void layoutFrame();

    QFrame* m_fraFrame = nullptr;
    CaptionStrip* m_picCaption = nullptr;
    QWidget* m_header[2] = {};
    QWidget* m_footer[2] = {};
    QString m_caption;
    bool m_captionSeparator = false;
    int m_footerHeight = 0;
};
