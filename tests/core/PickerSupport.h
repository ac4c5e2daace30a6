#pragma once

#include "contacts/ContactPicker.h"

#include <QSignalSpy>
#include <QtTest>

// Waits for the read the picker has under way, if any.
inline bool waitForContacts(ContactPicker *picker, int timeoutMs = 20000)
{
    if (!picker->loading())
        return true;
    QSignalSpy done(picker, &ContactPicker::loadFinished);
    return done.wait(timeoutMs) || !picker->loading();
}

// One card a contact, each with a photo of photoBytes: a large address book.
inline QByteArray generatedVcf(int contacts, int photoBytes)
{
    const QByteArray photo = QByteArray(photoBytes, '\x5a').toBase64();
    QByteArray out;
    out.reserve(contacts * (photo.size() + photo.size() / 74 * 3 + 200));
    for (int i = 0; i < contacts; ++i) {
        out += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        out += "N:Contact" + QByteArray::number(i) + ";Big;;;\r\n";
        out += "FN:Big Contact" + QByteArray::number(i) + "\r\n";
        out += "TEL;TYPE=CELL:+44 7700 9" + QByteArray::number(10000 + i) + "\r\n";
        out += "PHOTO;ENCODING=b;TYPE=JPEG:";
        for (qsizetype at = 0; at < photo.size(); at += 74)
            out += (at ? " " : "") + photo.mid(at, 74) + "\r\n";
        out += "END:VCARD\r\n";
    }
    return out;
}
