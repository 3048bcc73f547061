#pragma once

class QString;

// Whole text files in the ANSI code page (Windows-1252), and a file-name
// search. Each write opens the file, writes and closes it again.
namespace fuvModFile {

// Replaces the file with the text (no line end added). Raises RaisedError
// when the path cannot be written.
void writeTextFile(const QString& path, const QString& text);
// Appends the text, creating the file when missing.
void appendTextFile(const QString& path, const QString& text);
// The whole content. A missing file is created empty first; an empty file
// raises RaisedError InputPastEndOfFile (62).
QString readTextFile(const QString& path);
// The name (without folder) of the first ordinary (not hidden) file matching the path or
// pattern ("*" and "?" in the name), or the empty text.
QString findFile(const QString& pattern);

} // namespace fuvModFile
