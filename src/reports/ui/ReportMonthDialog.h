#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QPushButton;
class qevClsVoreClient;

// What the month dialogs of the reports share: a month picker that the
// first activation sets to the month before today's, OK that shows the
// report window of the picked month and closes when that window has
// closed, and Cancel.
class ReportMonthDialog : public QDialog {
    Q_OBJECT
public:
    ~ReportMonthDialog() override;

    QDateEdit* monthPicker() const { return m_picker; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    struct Names {
        QString picker;
        QString ok;
        QString cancel;
    };
    ReportMonthDialog(qevClsVoreClient& client, qint32 user, const Names& names, QWidget* parent);

    qevClsVoreClient& client() const { return m_client; }
    qint32 user() const { return m_user; }
    // Sets a control's place, in twips.
    static void placeAt(QWidget* control, int left, int top, int width, int height);

    // Shows the report window of the picked date modally.
    virtual void showReport(const QDate& picked) = 0;
    // Sets the texts of the user's language at the first activation.
    virtual void SetSpanish() = 0;
    // The month before today's is proposed again, with the user's language,
    // at every activation instead of the first only.
    void proposeOnEveryActivation() { m_everyActivation = true; }
    // The date the picker proposes: the first of the month before today's.
    virtual QDate proposedDate(const QDate& today) const;

    bool event(QEvent* event) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
    QDateEdit* m_picker = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_proposed = false;
    bool m_everyActivation = false;
};
