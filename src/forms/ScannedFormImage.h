#pragma once

#include <QImage>
#include <QString>

class ScannedFormBlank;

// The picture a scanned form is printed over: the image file the dealer put
// into the program folder (its name matched without regard to case), or the
// program's own blank when there is none. A file that is there but cannot
// be read is an error the window tells, rather than printing over nothing.
class ScannedFormImage {
public:
    struct Loaded {
        QImage image;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    static Loaded load(const QString& folder, const QString& fileName,
                       const ScannedFormBlank& blank);
    // The file of that name in the folder, matched without regard to case;
    // empty when there is none.
    static QString find(const QString& folder, const QString& fileName);
    static QString unreadable(const QString& path);
    // The dealer's own image of that name in the folder, for a printout
    // that draws its blank itself: a null image when there is none or it
    // cannot be read (the printout then prints over its blank, never over
    // nothing).
    static QImage dealerImage(const QString& folder, const QString& fileName);
};
