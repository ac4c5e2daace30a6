#pragma once

#include "store/StoreRow.h"

#include <QString>

class TableShape;

namespace StoredRowCheck {

// Why the screen that sends rows of `table` would refuse `row`, a stored
// row of the current device, as its command: the message its own form
// shows, or what of the stored row no form could hold. Empty when the row
// would be sent, and for tables no command is made from.
QString refusal(const TableShape &table, const StoreRow &row);

} // namespace StoredRowCheck
