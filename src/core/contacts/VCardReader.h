#pragma once

#include "AddressBook.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Contacts from a vCard file (versions 2.1, 3.0 and 4.0).
namespace VCard {

enum class Status {
    Ok,
    NoPath,     // no file named
    Missing,
    NotAFile,   // a directory, a device, ...
    Unreadable,
    TooLarge,
    Empty,
    NotVCard,   // readable, but holds no card
};

struct Result
{
    Status status = Status::Ok;
    // One per card, in file order: first and last name from N (FN, else ORG,
    // as the first name when N has none), every TEL value in file order.
    QList<Contact> contacts;
    QString detail; // the system's reason when the file cannot be read
    // Bytes of the lines handed to the property parsers, whose time grows
    // faster than the length of what they read; the rest of the file is
    // passed over once.
    qsizetype parsedBytes = 0;
};

Result parse(const QByteArray &data);
Result readFile(const QString &path);

// Larger files are refused rather than read into memory.
constexpr qint64 MAX_FILE_SIZE = 64 * 1024 * 1024;
// A name, number or organisation longer than this (folds included) is passed
// over: no real one comes near it.
constexpr qsizetype MAX_VALUE_SIZE = 1024;

} // namespace VCard
