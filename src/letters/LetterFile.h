#pragma once

#include <QString>

struct LetterLayout;

// The ".ltr" text file of a letter template: one value per line, ended by
// carriage return and line feed, in the ANSI code page.
class LetterFile {
public:
    // Reads the file into the layout. On failure the layout is marked not
    // valid (what was read before stays) and the reason is returned; an empty
    // text means success. Every count is checked against the lines the file
    // still holds before anything is sized by it.
    static QString read(const QString& path, LetterLayout& layout);
    // Reads the file and tells a failure in a box titled "Error.".
    static void load(const QString& path, LetterLayout& layout);
    // Writes the layout: to a temporary file first, which then replaces the
    // old one, so a failed save leaves the old file whole. False with the
    // reason when the file could not be written.
    static bool save(const QString& path, const LetterLayout& layout, QString* reason = nullptr);
    // The file's text of the layout, as save writes it.
    static QByteArray toBytes(const LetterLayout& layout);

    // Every tab replaced by width blanks.
    static QString expandTabs(const QString& text, int width);

    static QString fileNotFound() { return QStringLiteral("File not found!"); }
    static QString notALetterFile() { return QStringLiteral("Not a valid letter file!"); }
};
