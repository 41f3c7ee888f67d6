#pragma once
// File services on Windows-1252 path names (converted by Native_Path when a file is opened).
#include <cstdint>
#include <optional>
#include <string>

namespace meltora {

// The file can be opened for reading.
bool File_Readable(const std::string& path);
// A directory entry of that name exists, whatever its kind.
bool Path_Exists(const std::string& path);
bool Delete_File(const std::string& path);
// Reads a whole file; nullopt when it cannot be opened or read.
std::optional<std::string> Read_File_Bytes(const std::string& path);

// Modification time packed as a DOS date and time (date in the high word), in local time and
// two-second resolution; nullopt when the file does not exist.
std::optional<std::uint32_t> Dos_Date_Time(const std::string& path);

}  // namespace meltora
