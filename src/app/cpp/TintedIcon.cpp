/*
 * Paints an image file as a one-colour shape and keeps the tinted result in m_tinted. The setters
 * drop that image and ask for a repaint; paint() rebuilds it whenever its pixel size differs from
 * the one needed. A new source, colour, item size or screen scale thus ends in the same reload,
 * while other repaints just draw the kept image.
 */
#include "TintedIcon.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QtMath>

TintedIcon::TintedIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedIcon::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_tinted = QImage();
    emit sourceChanged();
    update();
}

void TintedIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    m_tinted = QImage();
    emit colorChanged();
    update();
}

void TintedIcon::paint(QPainter *painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Sizes are in device pixels, rounded up: an item of 24 by 24 at a ratio of 1.5 needs 36 by
    // 36. An emptied m_tinted has size 0 by 0 and never matches.
    const QSize size(qCeil(width() * dpr), qCeil(height() * dpr));
    if (m_tinted.size() != size) {
        // Read through the image-format plugin, loaded on the first icon, so
        // the app does not link the SVG library for a few menu pictograms.
        const QString path = m_source.scheme() == QLatin1String("qrc")
                                 ? QLatin1Char(':') + m_source.path()
                                 : m_source.toLocalFile();
        QImageReader reader(path);
        reader.setScaledSize(size);
        QImage image = reader.read();
        // Nothing is drawn after a failed read, and the empty image makes the next paint try
        // again.
        if (image.isNull()) {
            m_tinted = QImage();
            return;
        }
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Colouring through the drawing's coverage keeps holes as holes.
        QPainter tint(&image);
        // SourceIn multiplies the fill by the alpha already there, so a half-covered edge pixel
        // stays half transparent.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), m_color);
        tint.end();
        image.setDevicePixelRatio(dpr);
        m_tinted = image;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), m_tinted);
}
