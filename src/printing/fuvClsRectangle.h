#pragma once

#include <QObject>
#include <QRectF>
#include <memory>
#include <optional>

// An axis-parallel area of a page given by its four edges, in the units of the
// canvas that uses it. Changes are announced with Presize (before) and Resize
// (after); a batch of edge changes raises one Presize and at most one Resize,
// so listeners such as the painter flush and re-fit once per change.
class fuvClsRectangle : public QObject {
    Q_OBJECT
public:
    explicit fuvClsRectangle(QObject* parent = nullptr);
    fuvClsRectangle(double left, double top, double right, double bottom,
                    QObject* parent = nullptr);

    // A new, independent rectangle with the same edges.
    std::unique_ptr<fuvClsRectangle> copy() const;
    void CopyFrom(const fuvClsRectangle& source);

    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Right() const { return m_right; }
    double Bottom() const { return m_bottom; }
    void setLeft(double value);
    void setTop(double value);
    void setRight(double value);
    void setBottom(double value);

    double Width() const { return m_right - m_left; }
    double Height() const { return m_bottom - m_top; }
    // Keeps Left (Top) and moves Right (Bottom); a negative extent counts as 0.
    void setWidth(double width);
    void setHeight(double height);

    void Adjust(double left, double top, std::optional<double> right = std::nullopt,
                std::optional<double> bottom = std::nullopt);
    void Move(double left, double top, std::optional<double> width = std::nullopt,
              std::optional<double> height = std::nullopt);
    void Size(double width, double height);

    QRectF toRectF() const { return QRectF(m_left, m_top, Width(), Height()); }

signals:
    void Presize();
    void Resize();

private:
    void setEdge(double& edge, double value);
    void setSuspendEvents(bool suspend);
    bool suspendEvents() const { return m_batch; }
    void raisePresize();
    void raiseResize();

    double m_left = 0;
    double m_top = 0;
    double m_right = 0;
    double m_bottom = 0;
    bool m_batch = false;
    bool m_pending = false;
    bool m_inResize = false;
};
