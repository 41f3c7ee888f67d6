#pragma once
// The checksum that ends a compiled file: one more object record after the stored list, which
// the list reader never reaches. Its body is the CRC-32 of every byte before the record, then
// their count (both 32-bit little-endian):
//   offset 0  type code kChecksumCode   offset 2  length 8   offset 4  CRC-32   offset 8  count
#include <cstdint>
#include <string>
#include <string_view>

namespace meltora {

inline constexpr std::uint16_t kChecksumCode = 250;
inline constexpr std::size_t kChecksumRecordSize = 12;

// CRC-32 (IEEE 802.3, as zip and png use it).
std::uint32_t Crc32(std::string_view bytes);

// The record that seals these bytes.
std::string Checksum_Record(std::string_view bytes);

// True when bytes end with the record that seals what comes before it.
bool Checksum_Holds(std::string_view bytes);

}  // namespace meltora
