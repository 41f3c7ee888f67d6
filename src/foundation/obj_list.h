#pragma once
// The general container: an ordered list of objects with a current position, an attached
// object, and a stored form that holds elements of any class. Every compiled base file is one
// stored Obj_List.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/obj_base.h"

namespace meltora {

class Obj_List : public Obj_Base {
 public:
  explicit Obj_List(Obj_Factory* factory = nullptr);
  ~Obj_List() override;

  // A list read from an object file: whole = true loads the stored list itself; whole = false
  // appends the stored list's elements (and takes its attached object). Status 3 when the file
  // cannot be opened or holds no list. sealed: the file is a compiled one, whose checksum must
  // hold (Status 3 and the reason "damaged" otherwise).
  static std::unique_ptr<Obj_List> CreateFromFile(Obj_Factory* factory, const std::string& path,
                                                  bool whole, bool sealed = false);

  // The current element, or null when empty.
  Obj_Base* Current() override;
  void First() override;
  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  bool LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) override;
  const void* DataPtr() const override;
  void StoreToBuffer(std::uint8_t* buffer) const override;
  void Assign(const Obj_Base& source) override;  // not supported: Status 4
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 11; }
  void Store() override;
  void Load() override;
  // Releases every element (destroying it when the list owns its contents) and the attached
  // object; the list is empty with a plain attached object.
  void Reset() override;

  // Empty path or empty list: nothing (0). replace, a missing file, or a file that holds no list:
  // the file is written anew with this list. Otherwise the stored list is read, copies of this
  // list's elements are appended to it and the file is rewritten; a stored list that cannot be
  // read gives 3 and the file is left as it was. Returns the status of the write (0 when the
  // file was saved). sealed: written as a compiled file, with its checksum.
  std::uint8_t SaveToFile(const std::string& path, bool replace, bool sealed = false);
  void PrintCurrent(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const;
  // Adds element after the current one; it becomes current. copy = false hands the element to
  // the list (owned when OwnsContents); copy = true stores a copy made through the factory.
  void InsertAfter(Obj_Base* element, bool copy);
  void InsertBefore(Obj_Base* element, bool copy);
  // move = true takes the source's elements; move = false appends copies.
  void Append(Obj_List& source, bool move);
  void SetCircular(bool flag) { circular_ = flag; }
  bool IsCircular() const { return circular_; }
  void DeleteCurrent();
  // Lists the source's own element objects and attached object without owning them.
  void ShareFrom(const Obj_List* source);

  void Next();
  void Prev();
  // n in 1..Count: the list moves to element n; otherwise nothing.
  void GoTo(std::int32_t n);
  void Skip(std::int32_t k);
  void Last();
  // The attached object (never null); SetAttached destroys the previous one when owned.
  Obj_Base& Attached() const { return *attached_; }
  void SetAttached(Obj_Base* object);
  std::int32_t GetCount() const { return static_cast<std::int32_t>(items_.size()); }
  std::int32_t GetIndex() const { return index_; }

  // Element n (1-based) without moving; null outside 1..Count.
  Obj_Base* At(std::int32_t n) const;
  // Takes the current element out of the list without destroying it; the caller owns it.
  Obj_Base* TakeCurrent();

 private:
  Obj_Base* Copy_Of(const Obj_Base& element) const;
  void Insert_At(std::size_t pos, Obj_Base* element, bool copy, bool after);
  void Release_Items();
  void Replace_Attached(Obj_Base* object, bool owned);

  std::vector<Obj_Base*> items_;
  std::int32_t index_ = 0;  // 1-based position of the current element, 0 when empty
  bool circular_ = true;
  Obj_Base* attached_ = nullptr;
  bool attached_owned_ = true;
};

}  // namespace meltora
