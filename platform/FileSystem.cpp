#include "platform/FileSystem.h"

#include <QFileInfo>

bool FileExists(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() && !info.isDir();
}
