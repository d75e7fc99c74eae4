// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/PictureCache.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <future>
#include <utility>
#include <vector>

namespace PictureCache {

namespace {

using Images = QList<QImage>;

// Every image of the file, in its order (QImageReader decodes images, unlike pixmaps, on any
// thread).
Images decode(const QString& path)
{
    Images images;
    QImageReader reader(path);
    for (int i = 0; i < 64; ++i) {
        QImage image = reader.read();
        if (image.isNull())
            break;
        images.append(std::move(image));
        if (!reader.jumpToNextImage())
            break;
    }
    return images;
}

struct Cache {
    QMutex mutex;
    QHash<QString, std::shared_future<Images>> files; // by version key
    QHash<QString, QIcon> icons;
    std::vector<std::future<void>> workers; // waited for when the cache goes
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

QString versionKey(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return info.absoluteFilePath() + QLatin1Char('\n') + QString::number(info.size()) + QLatin1Char('\n')
        + QString::number(info.lastModified().toMSecsSinceEpoch());
}

Images images(const QString& key, const QString& path)
{
    std::shared_future<Images> pending;
    std::promise<Images> decoding;
    bool decodeHere = false;
    {
        Cache& c = cache();
        const QMutexLocker lock(&c.mutex);
        const auto found = c.files.constFind(key);
        if (found != c.files.constEnd()) {
            pending = found.value();
        } else {
            pending = decoding.get_future().share();
            c.files.insert(key, pending);
            decodeHere = true;
        }
    }
    if (decodeHere)
        decoding.set_value(decode(path));
    return pending.get();
}

} // namespace

QPixmap picture(const QString& path)
{
    const QString key = versionKey(path);
    if (key.isEmpty())
        return {};
    const Images decoded = images(key, path);
    return decoded.isEmpty() ? QPixmap() : QPixmap::fromImage(decoded.first());
}

QIcon icon(const QString& path)
{
    const QString key = versionKey(path);
    if (key.isEmpty())
        return {};
    {
        Cache& c = cache();
        const QMutexLocker lock(&c.mutex);
        const auto found = c.icons.constFind(key);
        if (found != c.icons.constEnd())
            return found.value();
    }
    QIcon made;
    for (const QImage& image : images(key, path))
        made.addPixmap(QPixmap::fromImage(image));
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    c.icons.insert(key, made);
    return made;
}

void preload(const QStringList& paths)
{
    // One thread decodes the files in turn: a thread for each would cost the caller more in
    // starting them than the decoding takes.
    std::vector<std::pair<QString, std::promise<Images>>> pending;
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    for (const QString& path : paths) {
        const QString key = versionKey(path);
        if (key.isEmpty() || c.files.contains(key))
            continue;
        std::promise<Images> decoding;
        c.files.insert(key, decoding.get_future().share());
        pending.emplace_back(path, std::move(decoding));
    }
    if (pending.empty())
        return;
    c.workers.push_back(std::async(std::launch::async, [files = std::move(pending)]() mutable {
        for (auto& [path, decoding] : files)
            decoding.set_value(decode(path));
    }));
}

} // namespace PictureCache
