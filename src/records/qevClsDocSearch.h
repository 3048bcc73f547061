#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

// The criteria of a search among the stored documents and the rows it finds:
// each tblDocs row whose type is known, with its vehicle and deal where the
// stock number has one. Only the criteria that are set apply; texts are
// compared without regard to case and match only themselves (no wildcards).
class qevClsDocSearch {
public:
    // "Any" for every document type.
    static QString anyType() { return QStringLiteral("Any"); }

    QString Vin;  // the end of the VIN
    QString XLID; // old-system stock id
    QString docType = anyType();
    QString Plates;
    // The sale-date range applies only when soldBefore is a real date.
    QDate soldAfter;
    QDate soldBefore;
    QString Make;
    QString Model;
    qint16 Year = 0;
    QString sellType;
    QString CustName; // the end of the first buyer's last name or company name

    struct Row {
        QString docType;
        QString vin;
        QString year;
        QString make;
        QString model;
        QString body;
        QString colors;
        QDate sold;
        QString dealType;
        QString oldSystemId;
        QString lastName;
        QString companyName;
        qint32 stockNumber = 0;
        qint32 docTypeId = 0;
    };

    // Reads the matching documents; raises DbException when the database
    // cannot be read.
    QList<Row> find() const;
};
