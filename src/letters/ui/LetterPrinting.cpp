#include "letters/ui/LetterPrinting.h"

#include "letters/LetterTemplates.h"
#include "letters/ui/QXVfrmLetterPrint.h"
#include "platform/DataFolder.h"

#include <QApplication>

void LetterPrinting::install(qevClsVoreClient& client, CurrentUser currentUser)
{
    DealLetters::setPrinter([&client, currentUser](const DealLetters::Request& request) {
        print(client, currentUser ? currentUser() : -1, request, QApplication::activeWindow());
    });
}

void LetterPrinting::print(qevClsVoreClient& client, qint32 user,
                           const DealLetters::Request& request, QWidget* parent)
{
    QXVfrmLetterPrint window(client, user, parent);
    window.letterFile =
        LetterTemplates::find(DataFolder::current().lettersFolder(), request.letter);
    window.StockNumber = request.stockNumber;
    window.Option1Ext = request.options.value(0);
    window.Option2Ext = request.options.value(1);
    window.commentStore = request.storeComment;
    window.showLetter();
}
