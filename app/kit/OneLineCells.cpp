#include "OneLineCells.h"

#include <QRegularExpression>

namespace kit {

QString oneLine(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return QString(text).replace(lineBreak, QStringLiteral(" "));
}

QString OneLineCells::displayText(const QVariant& value, const QLocale& locale) const
{
    // Only drawn and measured cells come here, and most hold no line break.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
            return oneLine(text);
    }
    return QStyledItemDelegate::displayText(value, locale);
}

}  // namespace kit
