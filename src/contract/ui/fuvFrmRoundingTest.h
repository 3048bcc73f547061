#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class fuvCtlNumberBox;

// A developer's window that shows a double beside its money rounding to two
// decimals, and can sweep values from 0.001 up to 1 to watch the floating-point
// error of repeated addition. Nothing in the program opens it.
class fuvFrmRoundingTest : public QWidget {
public:
    explicit fuvFrmRoundingTest(QWidget* parent = nullptr);

    void setValue(double value);
    // Runs the sweep; pause is called after each value with the milliseconds
    // to wait (10, and 1000 more for a value written in exponent form).
    void sweep(const std::function<void(int)>& pause);
    QString stringText() const;
    QString roundText() const;

protected:
    // The window is run on its own: closing it ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void showTexts();

    fuvCtlNumberBox* numDouble;
    QLineEdit* txtString;
    QLineEdit* txtRound;
    QPushButton* Command1;
};
