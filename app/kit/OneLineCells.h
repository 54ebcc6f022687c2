#pragma once
// A list cell shows its text on one line, its line breaks as blanks, so that a
// note with a line break keeps every row of its list one line high. The row
// keeps its text as it came: what is stored or copied into an editor is unchanged.
// Every ReportList draws its cells so.

#include <QStyledItemDelegate>

namespace kit {

// The text with each line break (CR LF, CR or LF) as one blank.
QString oneLine(const QString& text);

class OneLineCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

}  // namespace kit
