#pragma once

#include "contract/ui/fuvFrmWizardPageWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// A page of the contract wizard that is not part of the program yet: it only
// says so and lets the user move on (Back, Next, Close).
template <class PageInterface>
class fuvFrmPlaceholderPage : public fuvFrmWizardPageWindow<PageInterface> {
public:
    explicit fuvFrmPlaceholderPage(const QString& pageName, QWidget* parent = nullptr)
        : fuvFrmWizardPageWindow<PageInterface>(parent)
    {
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("%1 is not available yet.").arg(pageName), this);
        label->setObjectName(QStringLiteral("lblPlaceholder"));
        layout->addWidget(label, 1);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        auto* back = new QPushButton(QStringLiteral("< &Back"), this);
        back->setObjectName(QStringLiteral("cmdBack"));
        auto* next = new QPushButton(QStringLiteral("&Next >"), this);
        next->setObjectName(QStringLiteral("cmdNext"));
        next->setDefault(true);
        auto* close = new QPushButton(QStringLiteral("&Close"), this);
        close->setObjectName(QStringLiteral("cmdClose"));
        row->addWidget(back);
        row->addWidget(next);
        row->addWidget(close);
        layout->addLayout(row);
        this->setBackButton(back);
        this->resize(600, 420);
        QObject::connect(back, &QPushButton::clicked, this, [this] {
            if (auto* wizard = this->contractWizard())
                wizard->ShowPrev();
        });
        QObject::connect(next, &QPushButton::clicked, this, [this] {
            if (auto* wizard = this->contractWizard())
                wizard->ShowNext();
        });
        QObject::connect(close, &QPushButton::clicked, this, [this] {
            if (auto* wizard = this->contractWizard())
                wizard->Finish();
        });
    }

    void setReadOnly(bool readOnly) override { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }

protected:
    void closeRequested(bool* cancel) override { this->contractWizard()->Finish(cancel); }

private:
    bool m_readOnly = false;
};
