#pragma once
// File services on path names (see paths.h; Native_Path is applied when a file is opened).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace meltora {

// Size limits of what is read whole into memory, by kind of file.
inline constexpr std::size_t kMaxConfigBytes = std::size_t{64} << 10;  // the configuration
inline constexpr std::size_t kMaxTextBytes = std::size_t{4} << 20;  // studies, templates, sources
inline constexpr std::size_t kMaxObjectBytes = std::size_t{64} << 20;  // compiled bases

// A regular file that can be opened for reading.
bool File_Readable(const std::string& path);
// A directory entry of that name exists, whatever its kind.
bool Path_Exists(const std::string& path);
bool Delete_File(const std::string& path);
// Both names reach one existing file (the same inode, whatever the spelling or link).
bool Same_File(const std::string& a, const std::string& b);
// Reads a whole regular file of at most max_bytes; nullopt (and the reason recorded, see
// Last_File_Error) when it cannot be opened or read, is not a regular file or is larger.
std::optional<std::string> Read_File_Bytes(const std::string& path,
                                           std::size_t max_bytes = kMaxObjectBytes);

// Modification time packed as a DOS date and time (date in the high word), in local time and
// two-second resolution; nullopt when the file does not exist.
std::optional<std::uint32_t> Dos_Date_Time(const std::string& path);

}  // namespace meltora
