#include "app/shell/modGlobal.h"

std::unique_ptr<kennel::Woofinch> objWoofinch;
std::unique_ptr<ado::Connection> conRptData;
QString strProcedure;
ado::RecordsetPtr rsShared;
QTreeWidgetItem* itmShared = nullptr;
QString strCompany;
float sngTaxRate = 0;
float sngDayCareFee = 0;
QString strPasswordProtection;
short intSkipProtectionPrompt = 0;
QString strCurrentUser;
