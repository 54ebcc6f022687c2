#include "OneLineCells.h"

#include <algorithm>

namespace kit {

QString oneLine(const QString& text)
{
    const auto isLineBreak = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    // Most texts have none: they are returned as they are, shared, not copied.
    if (std::none_of(text.begin(), text.end(), isLineBreak))
        return text;
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QString OneLineCells::displayText(const QVariant& value, const QLocale& locale) const
{
    // Only drawn and measured cells come here.
    if (value.typeId() == QMetaType::QString)
        return oneLine(value.toString());
    return QStyledItemDelegate::displayText(value, locale);
}

}  // namespace kit
