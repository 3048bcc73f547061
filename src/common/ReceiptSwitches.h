#pragma once

#include <QStringList>

// The two receipt values start-up takes from the command line for the whole
// program: the first word is the default number of copies of the receipts
// printed straight to the printer, the second whether they are printed at
// all. An empty command line means three copies, printed. The program's own
// "--" switches (with their values) are not part of that command line.
class ReceiptSwitches {
public:
    // Start-up reads the arguments once (the program's path first).
    static void set(const QStringList& arguments);
    static qint16 receiptCopies();
    static bool printReceipts();

    // The words of the command line the two values are read from: every
    // word but the "/Spanish" and "/Debug" switches.
    static QStringList words(const QStringList& arguments);
    // The first word read as a number (its leading digits; 0 without any).
    static qint16 copiesFrom(const QStringList& words);
    // The second word: "True"/"False" or a number, non-zero meaning on;
    // off with fewer than two words or any other text.
    static bool printFrom(const QStringList& words);
};
