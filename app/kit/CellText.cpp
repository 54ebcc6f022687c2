#include "CellText.h"

#include <QDate>
#include <QTime>

namespace kit {

CellWriter::CellWriter() : locale_(QLocale::system()), numbers_(locale_)
{
    numbers_.setNumberOptions(QLocale::OmitGroupSeparator);
    // A stored local time carries no time zone.
    timeFormat_ = locale_.timeFormat(QLocale::LongFormat);
    timeFormat_.remove(QLatin1Char('t'));
    timeFormat_ = timeFormat_.trimmed();
}

QString CellWriter::shortDate(const ado::DateTime& when) const
{
    return locale_.toString(QDate(when.year, when.month, when.day), QLocale::ShortFormat);
}

QString CellWriter::text(const ado::Variant& value) const
{
    if (const auto when = value.isDateTime() ? value.toDateTime() : std::nullopt) {
        QString text = shortDate(*when);
        const QTime time(when->hour, when->minute, when->second);
        if (time != QTime(0, 0))
            text += QLatin1Char(' ') + locale_.toString(time, timeFormat_);
        return text;
    }
    if (value.isNumber())
        return numbers_.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return QString::fromStdString(value.toString());
}

QString cellText(const ado::Variant& value)
{
    return CellWriter().text(value);
}

}  // namespace kit
