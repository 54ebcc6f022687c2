#include "CellText.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace kit {
namespace {

QString dateTimeText(const ado::DateTime& when, const QLocale& locale)
{
    QString text = locale.toString(QDate(when.year, when.month, when.day), QLocale::ShortFormat);
    const QTime time(when.hour, when.minute, when.second);
    if (time != QTime(0, 0)) {
        // The long form without the time zone, which a stored local time does not carry.
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(QLatin1Char('t'));
        text += QLatin1Char(' ') + locale.toString(time, format.trimmed());
    }
    return text;
}

}  // namespace

QString cellText(const ado::Variant& value)
{
    QLocale locale = QLocale::system();
    if (const auto when = value.isDateTime() ? value.toDateTime() : std::nullopt)
        return dateTimeText(*when, locale);
    if (value.isNumber()) {
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    return QString::fromStdString(value.toString());
}

}  // namespace kit
