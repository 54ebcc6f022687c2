#pragma once
// The list of the reservations not departed, across the top of the update
// window: 35 columns, one row per reservation keyed by its booking key, each
// cell the text of one field. A row also keeps what its text would lose: the
// stored arrival and departure dates and the client's key.

#include "app/kit/ReportList.h"
#include "platform/ado/recordset.h"

#include <QDate>

#include <optional>

namespace boarding {

// The columns, left to right.
enum OpenColumn : int {
    colControl, colDayCare, colClient, colPetName, colType, colBreed, colSex, colAge, colVet, colVacs,
    colRabies, colParvo, colDistemper, colBordetella, colHeartWorm, colDewormed,
    colAgvAnimals, colAgvPeople, colBites, colHyper, colShy, colAttention, colFriendly, colSeperate,
    colArrive, colArriveTime, colDepart, colDepartTime, colCage, colMedication, colFeed, colBy, colNotes,
    colFee, colDeparted,
};

class OpenBookingList : public kit::ReportList {
    Q_OBJECT
public:
    explicit OpenBookingList(QWidget* parent = nullptr);

    // Adds a row for each record of LoadUpdateBookings, in its order.
    void addBookings(ado::Recordset& records);

    // The stored date of the row's colArrive or colDepart; nothing when the record had none.
    static std::optional<QDate> storedDate(const QTreeWidgetItem& row, int column);
    // The key of the row's client; empty when the record had none.
    static QString clientKey(const QTreeWidgetItem& row);
};

}  // namespace boarding
