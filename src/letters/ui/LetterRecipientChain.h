#pragma once

#include <QPointer>
#include <QWidget>

class qevClsVoreClient;

// What the windows of the letter recipient chooser share: who works, the
// account chosen so far and where the letter's print window goes.
struct LetterRecipientChain {
    qevClsVoreClient& client;
    qint32 user = -1;
    qint32 stockNumber = 0;
    QPointer<QWidget> owner;
    QPointer<QWidget> letterWindow;
    QPointer<QWidget> resultsWindow;
    // The one "Account Information" window: a later choice shows its
    // account in it, so what it shows is what Correct prints for.
    QPointer<QWidget> accountWindow;
};
