// Record probes and list loads: read frame, silent unless noted.

#include "library/Woofinch.h"

namespace kennel {

RecordsetPtr Woofinch::LoadClients()
{
    return readFrame(Handling::Silent, {}, "SELECT * FROM tblClients ORDER BY LName");
}

}  // namespace kennel
