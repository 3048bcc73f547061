#include "printing/fuvClsRectangle.h"

fuvClsRectangle::fuvClsRectangle(QObject* parent) : QObject(parent) {}

fuvClsRectangle::fuvClsRectangle(double left, double top, double right, double bottom,
                                 QObject* parent)
    : QObject(parent), m_left(left), m_top(top), m_right(right), m_bottom(bottom)
{}

std::unique_ptr<fuvClsRectangle> fuvClsRectangle::copy() const
{
    auto result = std::make_unique<fuvClsRectangle>();
    result->CopyFrom(*this);
    return result;
}

void fuvClsRectangle::CopyFrom(const fuvClsRectangle& source)
{
    Adjust(source.Left(), source.Top(), source.Right(), source.Bottom());
}

void fuvClsRectangle::setLeft(double value)
{
    setEdge(m_left, value);
}
void fuvClsRectangle::setTop(double value)
{
    setEdge(m_top, value);
}
void fuvClsRectangle::setRight(double value)
{
    setEdge(m_right, value);
}
void fuvClsRectangle::setBottom(double value)
{
    setEdge(m_bottom, value);
}

void fuvClsRectangle::setWidth(double width)
{
    width = qMax(width, 0.0);
    if (width != Width())
        setRight(m_left + width);
}

void fuvClsRectangle::setHeight(double height)
{
    height = qMax(height, 0.0);
    if (height != Height())
        setBottom(m_top + height);
}

void fuvClsRectangle::Adjust(double left, double top, std::optional<double> right,
                             std::optional<double> bottom)
{
    const double newRight = right.value_or(m_right);
    const double newBottom = bottom.value_or(m_bottom);
    setSuspendEvents(true);
    setLeft(left);
    setTop(top);
    setRight(newRight);
    setBottom(newBottom);
    setSuspendEvents(false);
}

void fuvClsRectangle::Move(double left, double top, std::optional<double> width,
                           std::optional<double> height)
{
    setSuspendEvents(true);
    const double newWidth = width.value_or(Width());
    const double newHeight = height.value_or(Height());
    setLeft(left);
    setTop(top);
    setWidth(newWidth);
    setHeight(newHeight);
    setSuspendEvents(false);
}

void fuvClsRectangle::Size(double width, double height)
{
    setSuspendEvents(true);
    setWidth(width);
    setHeight(height);
    setSuspendEvents(false);
}

void fuvClsRectangle::setEdge(double& edge, double value)
{
    if (value == edge)
        return;
    raisePresize();
    edge = value;
    raiseResize();
}

void fuvClsRectangle::setSuspendEvents(bool suspend)
{
    if (suspend == m_batch)
        return;
    if (suspend)
        raisePresize();
    m_batch = suspend;
    if (m_pending) {
        raiseResize();
        m_pending = false;
    }
}

void fuvClsRectangle::raisePresize()
{
    if (!suspendEvents())
        emit Presize();
}

void fuvClsRectangle::raiseResize()
{
    if (m_inResize)
        return;
    if (suspendEvents()) {
        m_pending = true;
        return;
    }
    m_inResize = true;
    emit Resize();
    m_inResize = false;
}
