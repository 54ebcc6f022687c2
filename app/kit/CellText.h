#pragma once
// A record's value as a list cell or list entry shows it: Null as empty text,
// a date in the system's short date form (with the time when it is not midnight),
// a number in the system's decimal form without grouping, text as it is.
//
// A list of thousands of cells writes them all with one CellWriter, which reads
// the system's locale once; cellText() is for a single value.

#include "platform/ado/variant.h"

#include <QHash>
#include <QLocale>
#include <QString>

namespace kit {

class CellWriter {
public:
    CellWriter();
    QString text(const ado::Variant& value) const;
    // A date in the system's short date form. A list's dates repeat (the days
    // of a season): each day is formatted once per writer.
    QString shortDate(const ado::DateTime& when) const;
    // An amount as formatMoney() writes it ("####0.#0"); empty when it is out of
    // range. Each amount is formatted once per writer.
    QString money(double amount) const;

private:
    QLocale locale_;
    QString decimalPoint_;
    QString negativeSign_;
    QLocale numbers_;     // the same, without grouping
    QString timeFormat_;  // the long time form without its time zone
    mutable QHash<qint64, QString> shortDates_;  // by day number
    mutable QHash<quint64, QString> amounts_;    // by the amount's bits
};

QString cellText(const ado::Variant& value);

}  // namespace kit
