#include "TintedIcon.h"

#include <QPainter>
#include <QSvgRenderer>

TintedIcon::TintedIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedIcon::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    update();
}

void TintedIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void TintedIcon::paint(QPainter *painter)
{
    const QString path = m_source.scheme() == QLatin1String("qrc")
                             ? QLatin1Char(':') + m_source.path()
                             : m_source.toLocalFile();
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || width() <= 0 || height() <= 0)
        return;
    // The item paints into its own transparent image, so colouring through
    // the drawing's coverage keeps holes as holes.
    painter->setRenderHint(QPainter::Antialiasing);
    renderer.render(painter, QRectF(0, 0, width(), height()));
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(QRectF(0, 0, width(), height()), m_color);
}
