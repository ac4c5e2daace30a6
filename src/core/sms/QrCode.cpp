/*
 * Turns a text into a grid of dark and light modules once, at construction, and draws that grid
 * later as often as needed. The painter and the image export share one drawing routine, and the
 * QML item holds a code that it rebuilds when its text changes. A size of 0 marks a code that
 * could not be made, and drawing then paints no modules.
 */
#include "QrCode.h"

#include <QPainter>
#include <qrcodegen/qrcodegen.hpp>
#include <algorithm>
#include <cmath>
#include <stdexcept>

QrCode::QrCode(const QString &text)
{
    if (text.isEmpty())
        return;
    const QByteArray utf8 = text.toUtf8();
    using qrcodegen::QrSegment;
    std::vector<QrSegment> segments;
    // Without a character-set marker readers guess (Latin-1, Shift JIS): ECI 26
    // says UTF-8. Plain ASCII reads the same everywhere and needs none.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii)
        segments.push_back(QrSegment::makeEci(26));
    segments.push_back(QrSegment::makeBytes(std::vector<std::uint8_t>(utf8.begin(), utf8.end())));
    try {
        // MEDIUM is the lowest error correction accepted: the library picks the smallest version
        // that fits and may raise the level if that costs no size.
        const auto code = qrcodegen::QrCode::encodeSegments(segments, qrcodegen::QrCode::Ecc::MEDIUM);
        m_size = code.getSize();
        // Row by row, as dark() reads it: with size 21, module (2, 1) is at 1 * 21 + 2 = 23.
        m_modules.resize(size_t(m_size * m_size));
        for (int y = 0; y < m_size; ++y) {
            for (int x = 0; x < m_size; ++x)
                m_modules[size_t(y * m_size + x)] = code.getModule(x, y);
        }
    } catch (const std::length_error &) {
        // Size and modules are reset together, since dark() indexes by size without a bounds
        // check.
        m_size = 0;
        m_modules.clear();
    }
}

QString QrCode::smsText(const QString &number, const QString &body)
{
    return QStringLiteral("SMSTO:") + number + QLatin1Char(':') + body;
}

void QrCode::paint(QPainter &painter, const QRectF &area) const
{
    if (m_size == 0)
        return;
    const int across = m_size + 2 * kQuietZone;
    // Rounded down to whole pixels: size 21 is 29 across with its margins, so a 100 x 120 area
    // gives 3 pixels per module and a side of 87, placed at left 6, top 16.
    const int unit = int(std::floor(std::min(area.width(), area.height()) / across));
    if (unit < 1)
        return;
    const int side = unit * across;
    const int left = int(area.x() + (area.width() - side) / 2);
    const int top = int(area.y() + (area.height() - side) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The white covers the quiet zone too, so the margin holds on a dark background.
    painter.fillRect(QRect(left, top, side, side), Qt::white);
    const int x0 = left + kQuietZone * unit;
    const int y0 = top + kQuietZone * unit;
    for (int y = 0; y < m_size; ++y) {
        // One rect per run of dark modules in a row.
        for (int x = 0; x < m_size;) {
            if (!dark(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < m_size && dark(end, y))
                ++end;
            painter.fillRect(QRect(x0 + x * unit, y0 + y * unit, (end - x) * unit, unit), Qt::black);
            // The run has at least one module, so x moves on each time.
            x = end;
        }
    }
    painter.restore();
}

QImage QrCode::image(int pixelsPerModule) const
{
    // Exactly the side paint() needs for this unit: 29 modules at 4 pixels make 116, with nothing
    // left over.
    const int side = (m_size + 2 * kQuietZone) * pixelsPerModule;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, side, side));
    return image;
}

QrCodeItem::QrCodeItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
}

void QrCodeItem::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    // Replaced before textChanged(), which also notifies modules: a binding that reads it then
    // gets the new code's count.
    m_code = QrCode(text);
    emit textChanged();
    update();
}

int QrCodeItem::modules() const
{
    return m_code.size() ? m_code.size() + 2 * QrCode::kQuietZone : 0;
}

void QrCodeItem::paint(QPainter *painter)
{
    m_code.paint(*painter, QRectF(0, 0, width(), height()));
}
