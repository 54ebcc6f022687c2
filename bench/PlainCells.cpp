/*
 * Turns bare:: columns read from SQLite into tree-widget items with plain Qt. items() resolves
 * each Cell's field to a column by name, then walks the rows in order. Each cell is formatted by
 * its SQLite storage type and its Cell's Shown form, using one Forms built from the system locale.
 * Each Source carries a running text offset, so cells are read row after row, from the top.
 */
#include "bench/PlainCells.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDate>
#include <QLocale>
#include <QTreeWidgetItem>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace plain {
namespace {

// Names in SQL match without regard to case.
const bare::Column& columnNamed(const bare::Columns& columns, const char* field)
{
    // sqlite3_stricmp ignores case, so "lname" finds LName; the first column that matches wins.
    const auto found = std::find_if(columns.begin(), columns.end(), [field](const bare::Column& column) {
        return sqlite3_stricmp(column.name.c_str(), field) == 0;
    });
    if (found == columns.end())
        throw std::runtime_error(std::string("no field ") + field);
    return *found;
}

// The system's forms, read once a fill: numbers without grouping, the short
// date form.
class Forms {
public:
    // Built once for each items() call, so the system locale and its short date form are looked up
    // once, not once per cell.
    Forms() : numbers_(QLocale::system()), shortDate_(numbers_.dateFormat(QLocale::ShortFormat))
    {
        numbers_.setNumberOptions(QLocale::OmitGroupSeparator);
    }

    QString number(double value) const { return numbers_.toString(value, 'f', QLocale::FloatingPointShortest); }
    QString number(std::int64_t value) const { return numbers_.toString(static_cast<qlonglong>(value)); }
    QString money(double amount) const { return numbers_.toString(amount, 'f', 2); }
    QString date(QDate day) const { return numbers_.toString(day, shortDate_); }

private:
    QLocale numbers_;
    QString shortDate_;
};

// A column read row after row: each text begins where the one before it ended.
struct Source {
    const bare::Column* column;
    Shown shown;
    std::int64_t textStart = 0;
};

QString cellText(Source& source, std::size_t row, const Forms& forms)
{
    const bare::Column& column = *source.column;
    // For each row, values holds one of three things: the integer, the bits of a double, or, for
    // text and blobs, the offset where that cell's text ends in texts.
    const std::int64_t value = column.values[row];
    switch (column.types[row]) {
    case SQLITE_INTEGER:
        // In a Money column an integer gets two decimals, so 12 shows as "12.00" in a locale whose
        // decimal point is a point.
        return source.shown == Shown::Money ? forms.money(static_cast<double>(value)) : forms.number(value);
    case SQLITE_FLOAT: {
        const double number = std::bit_cast<double>(value);
        return source.shown == Shown::Money ? forms.money(number) : forms.number(number);
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // textStart advances only here, so rows must be read in order: a skipped or repeated row
        // would misplace every later text of the column. For example, texts "AnnBob" with ends 3
        // and 6 give "Ann", then "Bob".
        const char* text = column.texts.data() + source.textStart;
        const auto size = static_cast<qsizetype>(value - source.textStart);
        source.textStart = value;
        if (source.shown == Shown::Date) {
            // A stored date-time begins with its day; text that names no day shows as it is.
            const QDate day = QDate::fromString(QLatin1StringView(text, std::min<qsizetype>(size, 10)), Qt::ISODate);
            if (day.isValid())
                return forms.date(day);
        }
        return QString::fromUtf8(text, size);
    }
    default:
        return {};
    }
}

}  // namespace

QStringList header(const Cells& cells)
{
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(cells.size()));
    for (const Cell& cell : cells)
        labels.append(QString::fromUtf8(cell.header));
    return labels;
}

QList<QTreeWidgetItem*> items(const bare::Columns& columns, const Cells& cells)
{
    std::vector<Source> sources;
    for (const Cell& cell : cells)
        sources.push_back({&columnNamed(columns, cell.field), cell.shown});
    const Forms forms;
    // Every column is taken to have as many rows as the first; with no columns there are no items.
    const std::size_t rows = columns.empty() ? 0 : columns.front().rows();
    QList<QTreeWidgetItem*> made;
    made.reserve(static_cast<qsizetype>(rows));
    for (std::size_t row = 0; row < rows; ++row) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(sources.size()));
        for (Source& source : sources)
            texts.append(cellText(source, row, forms));
        // The items have no parent, so whoever receives the list must add them to a tree or delete
        // them.
        made.append(new QTreeWidgetItem(texts));
    }
    return made;
}

}  // namespace plain
