#pragma once

#include "contract/fuvClsContractWizDb.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSharedPointer>

class fuvClsContract;

// The window side of a contract wizard page: a modeless top-level dialog that
// the page sequence moves, shows, hides and unloads. PageInterface is the
// page's typed interface (fuvClsContractWizPage or one of its extensions);
// the window implements its generic members, the page class the rest.
template <class PageInterface>
class fuvFrmWizardPageWindow : public QDialog, public PageInterface {
public:
    explicit fuvFrmWizardPageWindow(QWidget* parent = nullptr) : QDialog(parent)
    {
        setModal(false);
    }

    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    void setBackEnabled(bool enabled) override
    {
        if (m_backButton)
            m_backButton->setEnabled(enabled);
    }
    QRect pageGeometry() const override { return frameGeometry(); }
    QRect screenArea() const override
    {
        const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        return shown != nullptr ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    void movePage(const QPoint& topLeft) override { move(topLeft); }
    void showPage() override
    {
        show();
        raise();
        activateWindow();
    }
    void hidePage() override { hide(); }
    void unloadPage() override
    {
        m_unloading = true;
        close();
    }
    void setContract(QSharedPointer<fuvClsContract> contract) override
    {
        m_contract = std::move(contract);
        contractChanged();
    }
    void setContractWizard(fuvClsContractWizDb* wizard) override { m_wizard = wizard; }
    // The contract the page edits and the controller it calls back into.
    QSharedPointer<fuvClsContract> Contract() const { return m_contract; }
    fuvClsContractWizDb* ContractWizard() const { return m_wizard; }

protected:
    // The page's Back button, enabled and disabled by the page sequence.
    void setBackButton(QPushButton* button) { m_backButton = button; }
    QSharedPointer<fuvClsContract> contract() const { return m_contract; }
    fuvClsContractWizDb* contractWizard() const { return m_wizard; }
    bool unloading() const { return m_unloading; }

    // A new contract was handed to the page.
    virtual void contractChanged() {}
    // The user closed the window (close box, Escape): the page asks its
    // controller, which may refuse by setting cancel.
    virtual void closeRequested(bool* cancel) = 0;

    void closeEvent(QCloseEvent* event) override
    {
        if (m_unloading || m_wizard.isNull()) {
            event->accept();
            return;
        }
        bool cancel = false;
        closeRequested(&cancel);
        if (cancel)
            event->ignore();
        else
            event->accept();
    }
    void reject() override { close(); }

private:
    QSharedPointer<fuvClsContract> m_contract;
    QPointer<fuvClsContractWizDb> m_wizard;
    QPointer<QPushButton> m_backButton;
    bool m_unloading = false;
};
