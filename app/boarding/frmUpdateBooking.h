#pragma once
// frmUpdateBooking: changes, marks departed, reprints or deletes a reservation
// not yet departed. The open reservations across the top; a click (or Enter) on
// one copies it into the reservation editor below and makes it the chosen
// reservation (lblID), on which Update and Delete act alone.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace boarding {
class BookingEditor;
class OpenBookingList;
enum class TimeCut;
}  // namespace boarding

class frmUpdateBooking : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmUpdateBooking(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    boarding::BookingEditor* editor() const { return editor_; }
    QLabel* lblHeader = nullptr;
    boarding::OpenBookingList* lvBookings = nullptr;
    QGroupBox* fraDeparted = nullptr;
    QRadioButton* optDepart[2]{};  // YES (departed), NO (still in residence)
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblID = nullptr;  // the chosen reservation's key; never shown

    // Empties the list and fills it again with the reservations not departed;
    // false when they could not be read.
    bool FillBookingList();
    // The window's client area: 11280 x 10635 twips.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void update();
    void clear();
    void remove();

private:
    void createControls();
    void createDepartedFrame();
    void createLayout();
    void connectSignals();
    void load(const LibraryFactory& newLibraryObject);
    // Reads the list again after an update or a delete; false, the window
    // closing, when the reservations could not be read.
    bool reloadList();

    // Copies the list's selected row into the editor; false when none is selected.
    bool copySelectedRow(boarding::TimeCut cut);
    // The colours of a Departed choice: its click, or the option taking the focus.
    void showDepartedChoice(int index, bool clicked);

    boarding::BookingEditor* editor_ = nullptr;
};
