#include "admin/qevClsPrintDay.h"

#include "common/TextForm.h"
#include "common/ValueText.h"

#include <QDateTime>

QString qevClsPrintDay::ToString() const
{
    return TextForm::join({TextForm::markBlanks(description), ValueText::fromBool(doNotPrint),
                           TextForm::markBlanks(ValueText::fromTime(EndTime)),
                           TextForm::markBlanks(ValueText::fromTime(StartTime)),
                           ValueText::fromLong(id)},
                          TextForm::separator(kSeparatorCode));
}

void qevClsPrintDay::FromString(const QString& text)
{
    const QStringList parts = TextForm::split(text, TextForm::separator(kSeparatorCode));
    const auto time = [](const QString& field) {
        return ValueText::toDateTime(TextForm::unmarkBlanks(field)).time();
    };
    const QString day = TextForm::unmarkBlanks(TextForm::field(parts, 0));
    const bool off = ValueText::toBool(TextForm::field(parts, 1));
    const QTime end = time(TextForm::field(parts, 2));
    const QTime start = time(TextForm::field(parts, 3));
    const qint32 number = ValueText::toLong(TextForm::field(parts, 4));
    description = day;
    doNotPrint = off;
    EndTime = end;
    StartTime = start;
    id = number;
}
