#pragma once
// What the veterinarian and vendor editors share: a field's row of the field
// table (caption, length, how its value is stored), the caption label at the
// left of each box, and the heading across the top of a window.

#include <QString>

#include <span>

class QLabel;
class QLineEdit;
class QWidget;

namespace records {

// How a box's text is handed to the library; the box keeps what was typed.
enum class StoredCase { AsTyped, Upper, Lower };

// The box's width: most are full; postal codes and telephones half; the vet's state narrow.
enum class BoxWidth { Full, Half, Narrow };

struct EntryField {
    const char* caption;  // begins with one blank
    int maxLength;
    StoredCase stored = StoredCase::AsTyped;
    BoxWidth width = BoxWidth::Full;
};

// A required box and the message its emptiness shows.
struct RequiredField {
    int box;
    const char* message;
};

// The text as the library gets it.
QString storedText(const QString& text, StoredCase stored);

// The framed caption at the left of a box: bold, dark blue, left-aligned.
QLabel* captionLabel(const QString& caption, int widthTwips, QWidget* parent);

// A single-line box of the field's length.
QLineEdit* entryBox(const EntryField& field, QWidget* parent);

// The heading across the top of a window: centred, "Arial Black" 14.25 bold.
QLabel* headerLabel(const QString& text, QWidget* parent);

// Tests the required boxes in order; at the first empty one shows its message
// (critical, application title), puts the focus in that box and answers false.
bool checkRequired(QLineEdit* const boxes[], std::span<const RequiredField> checks);

}  // namespace records
