#pragma once

#include "UtilDB.h"

#include <QString>
#include <QVariantMap>

// The persisted "DeviceSelected" record. The app writes it and never reads it
// back; read() exists for tests and diagnostics. The same file keeps the
// device list's order, which the app does read back.
namespace DeviceSelected {

QString filePath();

// Writes the given keys (others keep what an earlier write left) in a new
// owner-only file that replaces the old; never through a link. Returns the
// failure, also given to onError; empty when written.
QString write(const QVariantMap &values, const UtilDB::ErrorFn &onError = {});

QVariantMap read();

// Empties the record when it names this device (one that was deleted).
void forget(qint64 deviceId);

// The device list's order (DeviceSearch::Order as a number; 0 when never set).
int listOrder();
QString writeListOrder(int order, const UtilDB::ErrorFn &onError = {});

} // namespace DeviceSelected
