/*
 * Computes a table-driven CRC-32 and packs it with the byte count into a 12-byte record.
 * Verification rebuilds that record from everything before the last 12 bytes and compares the two
 * whole, so the code, length, CRC and count must all match.
 */
#include "foundation/checksum.h"

#include <array>

namespace meltora {
namespace {

constexpr std::array<std::uint32_t, 256> Crc_Table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // The polynomial is in bit-reversed form, so the low bit is tested and the register shifts
    // right.
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

void Put_U32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  static constexpr auto table = Crc_Table();
  std::uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string Checksum_Record(std::string_view bytes) {
  std::string record;
  record += static_cast<char>(kChecksumCode & 0xFF);
  record += static_cast<char>(kChecksumCode >> 8);
  record += static_cast<char>(8);
  record += static_cast<char>(0);
  Put_U32(record, Crc32(bytes));
  Put_U32(record, static_cast<std::uint32_t>(bytes.size()));
  return record;
}

bool Checksum_Holds(std::string_view bytes) {
  if (bytes.size() < kChecksumRecordSize) return false;
  const std::string_view sealed = bytes.substr(0, bytes.size() - kChecksumRecordSize);
  // Input that is just one record is compared with the record of empty data, whose CRC and count
  // are both 0.
  return bytes.substr(sealed.size()) == Checksum_Record(sealed);
}

}  // namespace meltora
