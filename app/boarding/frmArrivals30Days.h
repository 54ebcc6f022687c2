#pragma once
// frmArrivals30Days: the reservations arriving the next 30 days, and their arrival schedule.

#include "app/boarding/ArrivalsWindow.h"

class frmArrivals30Days : public boarding::ArrivalsWindow {
    Q_OBJECT
public:
    // The load. Tests pass a factory over their own installation folder.
    explicit frmArrivals30Days(LibraryFactory newLibraryObject = newObjWoofinch, QWidget* parent = nullptr);
};
