#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class ComboSink;
class ProgressSink;
class qevClsErrorMsgs;

// A scanned document of a stock number: a file in the documents folder whose
// name follows from the document's type and the stock number, indexed by a
// tblDocs row.
class qevClsDoc {
public:
    static constexpr qint32 noDoc = -1;

    qint32 stocknum = 0;
    qint32 docType = noDoc;
    QString ExcelID;
    QString Vin;
    // Free text kept with the record; nothing reads it.
    QString Path;
    // The record's bytes. One read from a file holds the file's bytes and a
    // zero byte after them, which the transfer text drops again.
    QByteArray picture;

    void setDoc(const QByteArray& bytes) { picture = bytes; }
    QByteArray getDoc() const { return picture; }
    // The index of the last byte: -1 for none; a file's length once loaded.
    qint32 docSize() const { return qint32(picture.size()) - 1; }
    // The transfer text: type, ExcelID, stock number, VIN and every byte as
    // a decimal number, the numbers joined by "++", the five joined by
    // character 128.
    QString ToString() const;
    // Reads the transfer text, showing on the progress bar how far the
    // bytes are read; the last number is the zero byte a file read adds
    // and is not kept. Writes no file. Raises RaisedError TypeMismatch for
    // a text that is not one, leaving the document as it was.
    void FromString(const QString& text, ProgressSink* progress = nullptr);

    // Sets the type from its name, compared without regard to case; a name
    // that is no document type leaves the type as it was and gives false.
    bool StrToType(const QString& typeName);
    // The type's name ("Title Front", ..., "No Doc" for -1); empty for a
    // code that is no type.
    QString docTypeStr() const;
    QString typeText() const { return docTypeStr(); }
    // The type's text, a blank and the stock number, then ".jpg" for the
    // title's two sides and ".bmp" for every other type.
    QString FileName() const;
    // The document's path in the documents folder of this run.
    QString filePath() const;
    // The size of the document's file as the user reads it.
    QString retFileSize() const;
    // "999 bytes", "1.5 KB", "2.5 MB": bytes up to 1000, thousands below a
    // million, millions above, with one decimal.
    static QString sizeText(qint64 bytes);
    // Reads the file into picture, a zero byte after its bytes; "Document
    // does not exist." when missing, false alone when it cannot be read.
    bool Load(qevClsErrorMsgs& errmsgs);
    // Writes the document's bytes, exactly, as its file in the documents
    // folder. A file already there is first copied to a numbered backup
    // (the path without its extension, the first free number from 0 and
    // ".bmp"); a backup that cannot be made does not stop the write. The
    // new file appears whole or not at all.
    bool addPictureToDirectory() const;
    // Records the document in tblDocs under its stock number and type with
    // the file name as its path (a stored row of the same pair is replaced),
    // then writes the file as addPictureToDirectory, here only once the
    // backup is made. Any failed step adds "Record is locked."; a row stored
    // before the file failed stays.
    bool addToDB(qevClsErrorMsgs& errmsgs) const;
    // Only the tblDocs row, for a file already in place (a finished scan).
    bool addRowToDB(qevClsErrorMsgs& errmsgs) const;
    // The document types of tblDocTypes, the id kept with each.
    static void fillDocCombo(ComboSink& combo);

private:
    bool writeFile(bool backupRequired) const;
};
