/*
 * Hands out each model's picture from a per-model cache: the first request for a model starts a
 * decode on the global thread pool and returns a null image, and the result is stored and
 * announced by pictureReady, after which every request returns it.
 */
#include "ui/mainwidget/devicePage/DDevicePictureCache.h"

#include <QThreadPool>

DDevicePictureCache& DDevicePictureCache::instance()
{
    static DDevicePictureCache cache;
    return cache;
}

QImage DDevicePictureCache::picture(const QString& modelCode, const QString& file, const QSize& box)
{
    const auto decoded = m_decoded.constFind(modelCode);
    if (decoded != m_decoded.constEnd())
        return *decoded;
    // A model already being decoded is not queued again; all callers wait for the same
    // pictureReady.
    if (m_decoding.contains(modelCode))
        return QImage();
    m_decoding.insert(modelCode);
    QThreadPool::globalInstance()->start([this, modelCode, file, box] {
        QImage image(file);
        if (!image.isNull())
            image = image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
        // The queued call brings the result back to the cache's own thread, so both containers are
        // only touched there and never from the worker.
        QMetaObject::invokeMethod(
            this,
            [this, modelCode, image] {
                m_decoding.remove(modelCode);
                m_decoded.insert(modelCode, image);
                emit pictureReady(modelCode);
            },
            Qt::QueuedConnection);
    });
    return QImage();
}
