#pragma once
// The list of every grooming appointment, across the top of the update window:
// 44 columns, one row per appointment keyed by its grooming key, each cell the
// text of one field, fees in the money format. A row also keeps what its text
// would lose: the stored Date In and the client's key.

#include "app/kit/ReportList.h"
#include "platform/ado/recordset.h"

#include <QDate>

#include <optional>

namespace grooming {

// The columns, left to right.
enum GroomColumn : int {
    colControl, colCustomer, colPetName, colCode, colTelephone, colDateIn, colTimeIn,
    colFirstFee,  // BrushBath; the fifteen fees run to colLastFee in fee-box order
    colLastFee = colFirstFee + 14,
    colNotes,
    colFirstOption,  // LegsScissors to BodyOther
    colOtherBody = colFirstOption + 6,
    colFace,  // FaceClean to FeetOther
    colOtherFeet = colFace + 6,
    colTail, colEars, colRegBlade, colStripBlade, colTimeOut, colGroomer, colBreed,
};

class GroomList : public kit::ReportList {
    Q_OBJECT
public:
    explicit GroomList(QWidget* parent = nullptr);

    // Adds a row for each record of LoadGrooms, in its order.
    void addGrooms(ado::Recordset& records);

    // The stored Date In of the row; nothing when the record had none.
    static std::optional<QDate> storedDate(const QTreeWidgetItem& row);
    // The key of the row's client; empty when the record had none.
    static QString clientKey(const QTreeWidgetItem& row);
};

}  // namespace grooming
