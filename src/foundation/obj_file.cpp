/*
 * Keeps one object file wholly in memory: opening for reading loads all its bytes, and writes
 * append to a buffer that reaches the disk only in Close. mode_ decides which calls are accepted,
 * pos_ is the read position, and a failed write blocks later ones until another file is opened or
 * created. Numbers are packed byte by byte in little-endian order, whatever the host's order. Seal
 * belongs after the last write and Unseal before the first read.
 */
#include "foundation/obj_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <random>

#include "foundation/checksum.h"
#include "foundation/obj_base.h"
#include "platform/atomic_file.h"
#include "platform/file_services.h"
#include "platform/paths.h"

namespace meltora {

Obj_File& Obj_File::Shared() {
  static Obj_File file;
  return file;
}

void Obj_File::Open(const std::string& name, int mode, Obj_Base& who) {
  // Closing a file still open for writing also saves it.
  if (Is_Open()) Close(who);
  pos_ = 0;
  bytes_.clear();
  write_failed_ = false;
  name_ = Native_Path(name);
  if (mode == kRead) {
    auto bytes = Read_File_Bytes(name);
    if (!bytes || name.empty()) {
      who.Status = kStatusLoadFailed;
      return;
    }
    bytes_ = std::move(*bytes);
    // Set only once the bytes are loaded, so reads are refused after a failed open.
    mode_ = kRead;
  } else {
    mode_ = kWrite;
  }
  who.Status = kStatusOk;
}

std::string Obj_File::CreateTemp(Obj_Base& who) {
  if (Is_Open()) Close(who);
  std::mt19937 generator(std::random_device{}());
  // Five letters out of 25 give 9,765,625 possible names; a name already taken just leads to
  // another draw.
  std::uniform_int_distribution<int> letter('A', 'Y');
  for (;;) {
    std::string name(5, 'A');
    for (char& c : name) c = static_cast<char>(letter(generator));
    // O_EXCL: a file that appears between the draw and the creation is never reused.
    const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      who.Status = kStatusStoreFailed;
      return {};
    }
    ::close(fd);
    // The name has no directory, so the file lies in the current one. It stays empty on disk until
    // Close writes the buffer.
    name_ = name;
    bytes_.clear();
    pos_ = 0;
    write_failed_ = false;
    mode_ = kWrite;
    who.Status = kStatusOk;
    return name;
  }
}

void Obj_File::Close(Obj_Base& who) {
  const bool writing = mode_ == kWrite;
  mode_ = 0;
  if (writing) {
    // After a failed write nothing is saved, so a truncated buffer never replaces the file on
    // disk. On success who.Status is left as it was.
    const bool ok = !write_failed_ && Write_File_Atomically(name_, bytes_);
    if (!ok) who.Status = kStatusWrongClass;
  }
  bytes_.clear();
  bytes_.shrink_to_fit();
  pos_ = 0;
}

// Drops the buffer without saving; the file on disk is not touched.
void Obj_File::Discard() {
  mode_ = 0;
  bytes_.clear();
  pos_ = 0;
}

void Obj_File::Delete(const std::string& name, Obj_Base& who) {
  if (name.empty()) return;
  if (Is_Open() && name_ == Native_Path(name)) {
    mode_ = 0;  // a file being deleted needs no saving
    bytes_.clear();
  }
  if (!Delete_File(name)) who.Status = kStatusWrongClass;
}

bool Obj_File::Read_Bytes(void* dst, std::size_t n) {
  // Subtracting from the size, rather than adding n to pos_, keeps a huge n from wrapping round.
  if (mode_ != kRead || n > bytes_.size() - pos_) {
    // Moving to the end makes later non-empty reads fail too, instead of resuming in the middle of
    // a record.
    pos_ = bytes_.size();
    return false;
  }
  // An empty object's buffer may have a null address, which memcpy must not be given even for 0
  // bytes.
  if (n > 0) std::memcpy(dst, bytes_.data() + pos_, n);
  pos_ += n;
  return true;
}

bool Obj_File::Read_U8(std::uint8_t& v) { return Read_Bytes(&v, 1); }

bool Obj_File::Read_U16(std::uint16_t& v) {
  std::uint8_t b[2];
  if (!Read_Bytes(b, 2)) return false;
  v = Get_U16(b);
  return true;
}

bool Obj_File::Read_I16(std::int16_t& v) {
  std::uint16_t u = 0;
  if (!Read_U16(u)) return false;
  v = static_cast<std::int16_t>(u);
  return true;
}

bool Obj_File::Read_I32(std::int32_t& v) {
  std::uint8_t b[4];
  if (!Read_Bytes(b, 4)) return false;
  // Each byte is widened to unsigned first, since shifting a promoted int by 24 could reach the
  // sign bit.
  v = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) |
                                (static_cast<std::uint32_t>(b[1]) << 8) |
                                (static_cast<std::uint32_t>(b[2]) << 16) |
                                (static_cast<std::uint32_t>(b[3]) << 24));
  return true;
}

bool Obj_File::Read_F64(double& v) {
  std::uint8_t b[8];
  if (!Read_Bytes(b, 8)) return false;
  v = Get_F64(b);
  return true;
}

bool Obj_File::Write_Bytes(const void* src, std::size_t n) {
  if (mode_ != kWrite || write_failed_) return false;
  if (inject_failure_) {
    // failure_after_ is the budget left, and a write that exceeds it is refused whole: with 10, a
    // write of 8 leaves 2 and a following write of 4 adds nothing.
    if (n > failure_after_) {
      write_failed_ = true;
      return false;
    }
    failure_after_ -= n;
  }
  bytes_.append(static_cast<const char*>(src), n);
  return true;
}

bool Obj_File::Write_U8(std::uint8_t v) { return Write_Bytes(&v, 1); }

bool Obj_File::Write_U16(std::uint16_t v) {
  std::uint8_t b[2];
  Put_U16(b, v);
  return Write_Bytes(b, 2);
}

bool Obj_File::Write_I32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16),
                             static_cast<std::uint8_t>(u >> 24)};
  return Write_Bytes(b, 4);
}

bool Obj_File::Write_F64(double v) {
  std::uint8_t b[8];
  Put_F64(b, v);
  return Write_Bytes(b, 8);
}

void Obj_File::Seal() {
  // The record is computed from the bytes before it is appended, and it bypasses Write_Bytes, so
  // it does not count against an injected failure budget.
  if (mode_ == kWrite && !write_failed_) bytes_ += Checksum_Record(bytes_);
}

bool Obj_File::Unseal() {
  // A failed check leaves the bytes and position unchanged, so the contents can still be read as
  // they are.
  if (mode_ != kRead || pos_ != 0 || !Checksum_Holds(bytes_)) return false;
  // Cutting the record off makes reads end where the sealed data ends.
  bytes_.resize(bytes_.size() - kChecksumRecordSize);
  return true;
}

// The setting outlasts Open and Close, until Clear_Write_Failure turns it off.
void Obj_File::Fail_Writes_After(std::size_t after) {
  inject_failure_ = true;
  failure_after_ = after;
}

void Obj_File::Clear_Write_Failure() { inject_failure_ = false; }

void Put_U16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put_F64(std::uint8_t* p, double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  // The exact bit pattern is kept, low byte first: 1.0 becomes six zero bytes, then F0 and 3F.
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::uint16_t Get_U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

double Get_F64(const std::uint8_t* p) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return std::bit_cast<double>(bits);
}

}  // namespace meltora
