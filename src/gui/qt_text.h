#pragma once
// The one crossing between the core's Windows-1252 strings and Qt's strings.
#include <QString>
#include <string>
#include <string_view>

namespace meltora::gui {

QString To_Qt(std::string_view ansi);
// Characters outside Windows-1252 become '?'.
std::string From_Qt(const QString& text);

}  // namespace meltora::gui
