#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

// The device list's model pictures, each decoded once a run and on a worker
// thread: the list is built again at every plug and pull with a row for
// every model of the catalogue, and decoding the whole keyboard pictures on
// the window's thread held it for most of a tenth of a second.
class DDevicePictureCache : public QObject
{
    Q_OBJECT

public:
    static DDevicePictureCache& instance();

    // The model's picture scaled into `box` keeping its proportions, once
    // decoded; until then a null image, and pictureReady() follows. A file
    // that cannot be read stays a null image.
    QImage picture(const QString& modelCode, const QString& file, const QSize& box);

signals:
    void pictureReady(const QString& modelCode);

private:
    DDevicePictureCache() = default;

    QHash<QString, QImage> m_decoded;
    QSet<QString> m_decoding;
};
