/*
 * Text crosses by way of UTF-8, paths by QFile's name encoding; a path sent through From_Qt could
 * lose characters outside Windows-1252.
 */
#include "gui/qt_text.h"

#include <QFile>

#include "platform/encoding.h"

namespace meltora::gui {

QString To_Qt(std::string_view ansi) { return QString::fromStdString(Utf8(ansi)); }

std::string From_Qt(const QString& text) { return Ansi(text.toStdString()); }

QString Path_To_Qt(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string Path_From_Qt(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace meltora::gui
