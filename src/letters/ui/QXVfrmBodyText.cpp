#include "letters/ui/QXVfrmBodyText.h"

#include "letters/ui/BodyTextReceiver.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QXVfrmBodyText::QXVfrmBodyText(BodyTextReceiver& callingForm, QWidget* parent)
    : QDialog(parent), CallingForm(&callingForm), m_text(new QPlainTextEdit(this)),
      m_done(new QPushButton(QStringLiteral("Done"), this))
{
    setObjectName(QStringLiteral("QXVfrmBodyText"));
    setWindowTitle(QStringLiteral("Body Text"));
    m_text->setObjectName(QStringLiteral("Text1"));
    m_done->setObjectName(QStringLiteral("cmbDone"));
    m_done->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_done, 0, Qt::AlignHCenter);
    resize(520, 360);
    connect(m_done, &QPushButton::clicked, this, &QXVfrmBodyText::done);
}

void QXVfrmBodyText::setText(const QString& text, const QString& fontName)
{
    if (!fontName.isEmpty()) {
        QFont font = m_text->font();
        font.setFamily(fontName);
        m_text->setFont(font);
    }
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(shown);
}

void QXVfrmBodyText::done()
{
    QString typed = m_text->toPlainText();
    typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (CallingForm)
        CallingForm->setBodyText(typed);
    accept();
}
