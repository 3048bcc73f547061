#include "deal/DirectReceiptPage.h"

#include "deal/DirectFormPrinter.h"

void DirectReceiptPage::text(const QString& value, double x, double y, int size)
{
    m_steps.append({Step::Kind::Text, value, x, y, 0, size});
}

void DirectReceiptPage::marker(const QString& value)
{
    m_steps.append({Step::Kind::Marker, value});
}

void DirectReceiptPage::face(const QString& family)
{
    m_steps.append({Step::Kind::Face, family});
}

void DirectReceiptPage::pen(double dots)
{
    m_steps.append({Step::Kind::Pen, QString(), dots});
}

void DirectReceiptPage::rule(double x1, double y, double x2)
{
    m_steps.append({Step::Kind::Rule, QString(), x1, y, x2});
}

QStringList DirectReceiptPage::logLines() const
{
    QStringList lines;
    for (const Step& step : m_steps)
        if (step.kind == Step::Kind::Text || step.kind == Step::Kind::Marker)
            lines.append(step.text);
    return lines;
}

void DirectReceiptPage::print(DirectFormPrinter& printer) const
{
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case Step::Kind::Text:
            printer.at(step.text, step.x, step.y, step.size);
            break;
        case Step::Kind::Marker:
            break;
        case Step::Kind::Face:
            printer.family(step.text);
            break;
        case Step::Kind::Pen:
            printer.setPenDots(step.x);
            break;
        case Step::Kind::Rule:
            printer.line(step.x, step.y, step.x2);
            break;
        }
    }
}
