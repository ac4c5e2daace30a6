#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

class QPainter;

// A QR code's modules, drawn as whole-pixel squares so it stays crisp.
class QrCode
{
public:
    static constexpr int kQuietZone = 4; // modules of margin readers need

    explicit QrCode(const QString &text);

    // What any phone's camera reads as "send this SMS".
    static QString smsText(const QString &number, const QString &body);

    // 0 when the text does not fit in a QR code.
    int size() const { return m_size; }
    bool dark(int x, int y) const { return m_modules[size_t(y * m_size + x)]; }

    // The largest whole number of pixels per module that fits in area,
    // quiet zone included, centred in it.
    void paint(QPainter &painter, const QRectF &area) const;
    QImage image(int pixelsPerModule) const;

private:
    int m_size = 0;
    std::vector<bool> m_modules;
};

class QrCodeItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)

public:
    explicit QrCodeItem(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Modules across, quiet zone included; 0 when nothing can be drawn.
    int modules() const;

    void paint(QPainter *painter) override;

signals:
    void textChanged();

private:
    QString m_text;
    QrCode m_code{QString()};
};
