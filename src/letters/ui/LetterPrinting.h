#pragma once

#include "service/DealLetters.h"

#include <functional>

class QWidget;
class qevClsVoreClient;

// The letters that deal operations print (status changes, cash sales,
// payments) go through the print window: one modal window per request,
// merged on its stock number, its option texts as the window's presets.
class LetterPrinting {
public:
    using CurrentUser = std::function<qint32()>;

    // Makes the print window the printer of DealLetters for the program run.
    static void install(qevClsVoreClient& client, CurrentUser currentUser);
    // Prints one request from the letters folder.
    static void print(qevClsVoreClient& client, qint32 user, const DealLetters::Request& request,
                      QWidget* parent);
};
