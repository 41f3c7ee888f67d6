#pragma once
// The one crossing between the core's Windows-1252 strings and Qt's strings.
#include <QString>
#include <string>
#include <string_view>

namespace meltora::gui {

QString To_Qt(std::string_view ansi);
// Characters outside Windows-1252 become '?'.
std::string From_Qt(const QString& text);

// File names keep the system's bytes (a file dialog's choice, a path shown as it is): no code
// page between them and open().
QString Path_To_Qt(const std::string& path);
std::string Path_From_Qt(const QString& path);

}  // namespace meltora::gui
