#pragma once
// The values a drop-down list keeps hidden beside each entry (a client's key, a
// user's pass code, the client's usual veterinarian), in place of hidden lists
// kept parallel to it: they follow the list's selection by construction.
//
//     kit::addEntry(cboBox[0], name, {key, usualVet});
//     const QString key = kit::hiddenValue(cboBox[0]);        // the chosen entry's key
//     const QString vet = kit::hiddenValue(cboBox[0], 1);     // and its second value

#include <QString>
#include <QStringList>

class QComboBox;

namespace kit {

// Appends an entry with its hidden values.
void addEntry(QComboBox* list, const QString& text, const QStringList& hidden);

struct Entry {
    QString text;
    QStringList hidden;
};
// Appends entries as addEntry does, in one change to the list, which a list of
// thousands needs.
void addEntries(QComboBox* list, const QList<Entry>& entries);

// The hidden value at position index of the selected entry; empty when no entry
// is selected (or an editable list's text was typed over it), as a hidden list
// with no selection shows nothing.
QString hiddenValue(const QComboBox* list, int index = 0);

}  // namespace kit
