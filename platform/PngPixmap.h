#pragma once
// Pictures of the program's own resources are PNG files. Read with the format named and the
// guessing switched off, so Qt does not load every image plugin to ask whether it knows them.
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace platform {

inline QPixmap pngPixmap(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace platform
