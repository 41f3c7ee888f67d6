#pragma once
// Path rules: "\" and "/" both separate folders; a name's extension starts at the first "."
// of its last component. Paths hold the operating system's bytes (UTF-8 here), whatever the
// name; Windows-1252 is for the text inside files. Stored names keep what the user wrote;
// Native_Path is applied only when a file is opened.
#include <string>

namespace meltora {

bool Is_Dir_Separator(char c);
bool Ends_With_Separator(const std::string& path);

// The last component of a path (the whole path when it has no separator).
std::string Last_Component(const std::string& path);

// The folder part of a path, with its final separator; empty when there is none.
std::string Directory_Part(const std::string& path);

// The path up to the first "." of its last component (the whole path when there is none).
std::string Before_First_Dot(const std::string& path);

// A path as the file system wants it: "/" separators, the bytes unchanged.
std::string Native_Path(const std::string& path);

// A path written in a Windows-1252 text (the configuration file) as the system's bytes.
std::string Path_From_Text(const std::string& ansi_text);

// A path for a message or a caption, which are Windows-1252: characters that the code page
// lacks become "?".
std::string Path_Text(const std::string& path);

}  // namespace meltora
