#pragma once
// frmAddBooking: a new boarding reservation. The reservation editor under the
// business name, and Save, Clear and eXit. Save stores the reservation under the
// next "B-" key and offers its profile sheet; No closes the window.

#include "app/kit/ChildWindow.h"
#include "app/kit/LibraryObject.h"
#include "app/shell/modGlobal.h"

class QLabel;
class QMdiArea;
class QPushButton;

namespace boarding {
class BookingEditor;
}

class frmAddBooking : public kit::ChildWindow {
    Q_OBJECT
public:
    using LibraryFactory = kit::LibraryFactory;

    // The load. Tests pass a factory over their own installation folder.
    explicit frmAddBooking(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);

    boarding::BookingEditor* editor() const { return editor_; }
    QLabel* lblHeader = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;

private slots:
    void save();
    void clear();

private:
    void createControls();
    void createLayout();
    void connectSignals();
    void load(const LibraryFactory& newLibraryObject);
    void selectFirstEntries();

    boarding::BookingEditor* editor_ = nullptr;
};
