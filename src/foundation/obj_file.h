#pragma once
// The one binary object file of the program. A file opened for reading is read whole into
// memory, so that every load can check a count against the bytes left; a file opened for
// writing is written atomically when it is closed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace meltora {

class Obj_Base;

class Obj_File {
 public:
  static Obj_File& Shared();

  enum Mode { kRead = 1, kWrite = 2 };

  // Mode 1 opens an existing file for reading (who.Status 3 when it cannot, else 0). Mode 2
  // creates or replaces the file, for writing (who.Status 0); the file appears on Close.
  void Open(const std::string& name, int mode, Obj_Base& who);
  // Creates a new empty file of five random capital letters ('A' to 'Y') in the current folder,
  // never one that exists, opens it for writing and returns its name.
  std::string CreateTemp(Obj_Base& who);
  // Closes the file; who.Status 4 when what was written could not be saved.
  void Close(Obj_Base& who);
  // Closes without saving what was written; the file on disk stays as it was.
  void Discard();
  // Erases the named file (closing the open one first when it is that file); Status 4 on failure.
  void Delete(const std::string& name, Obj_Base& who);

  bool Is_Open() const { return mode_ != 0; }
  bool Is_Reading() const { return mode_ == kRead; }
  std::size_t Bytes_Left() const { return mode_ == kRead ? bytes_.size() - pos_ : 0; }

  // Reads and writes of little-endian fields; false on a short read or any write failure.
  bool Read_Bytes(void* dst, std::size_t n);
  bool Read_U8(std::uint8_t& v);
  bool Read_U16(std::uint16_t& v);
  bool Read_I16(std::int16_t& v);
  bool Read_I32(std::int32_t& v);
  bool Read_F64(double& v);
  bool Write_Bytes(const void* src, std::size_t n);
  bool Write_U8(std::uint8_t v);
  bool Write_U16(std::uint16_t v);
  bool Write_I16(std::int16_t v) { return Write_U16(static_cast<std::uint16_t>(v)); }
  bool Write_I32(std::int32_t v);
  bool Write_F64(double v);

  // Compiled files end with a checksum record (foundation/checksum.h). Seal appends it to what
  // was written; Unseal checks it on what was read and removes it, false when it does not hold.
  void Seal();
  bool Unseal();

  // Test hook: while set, every write fails once `after` more bytes have been written.
  void Fail_Writes_After(std::size_t after);
  void Clear_Write_Failure();

 private:
  Obj_File() = default;
  int mode_ = 0;
  std::string name_;      // native path
  std::string bytes_;     // whole file when reading, pending content when writing
  std::size_t pos_ = 0;
  bool write_failed_ = false;
  bool inject_failure_ = false;
  std::size_t failure_after_ = 0;
};

// Little-endian field access inside a buffer form.
void Put_U16(std::uint8_t* p, std::uint16_t v);
void Put_F64(std::uint8_t* p, double v);
std::uint16_t Get_U16(const std::uint8_t* p);
double Get_F64(const std::uint8_t* p);

}  // namespace meltora
