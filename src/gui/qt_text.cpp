#include "gui/qt_text.h"

#include "platform/encoding.h"

namespace meltora::gui {

QString To_Qt(std::string_view ansi) { return QString::fromStdString(Utf8(ansi)); }

std::string From_Qt(const QString& text) { return Ansi(text.toStdString()); }

}  // namespace meltora::gui
