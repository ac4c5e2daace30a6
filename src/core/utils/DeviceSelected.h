#pragma once

#include <QString>
#include <QVariantMap>

// The persisted "DeviceSelected" record. The app writes it and never reads it
// back; read() exists for tests and diagnostics.
namespace DeviceSelected {

QString filePath();

// Writes the given keys (others keep what an earlier write left) and syncs.
void write(const QVariantMap &values);

QVariantMap read();

// Empties the record when it names this device (one that was deleted).
void forget(qint64 deviceId);

} // namespace DeviceSelected
