#pragma once
// One material base: a stored list whose item 1 is the Name_List of column names, whose items
// 2 .. N + 1 are the Vect_Reel analyses of materials 1 .. N, and whose attached object is the
// Name_List of the material names.
#include <cstdint>
#include <memory>
#include <string>

namespace meltora {

class Name_List;
class Obj_Factory;
class Obj_List;
class Vect_Reel;

// The three bases, in the order they are loaded and searched.
enum class Base_Kind { Scrap = 1, Pig = 2, Addition = 3 };

// Material j of a base: its name and its values, value k belonging to column k.
struct Mat_Record {
  const std::string& name;
  const Vect_Reel& values;
};

class Mat_Base {
 public:
  ~Mat_Base();
  Mat_Base(const Mat_Base&) = delete;
  Mat_Base& operator=(const Mat_Base&) = delete;

  // Takes a list that has the layout of a base; null when it does not (item 1 not a name
  // list, an item after it not a real vector, or an attached name list whose count is not the
  // number of materials).
  static std::unique_ptr<Mat_Base> From_List(std::unique_ptr<Obj_List> list);
  // The base stored in a compiled file (its elements appended to a new list); null when the
  // file cannot be read or does not hold a base.
  static std::unique_ptr<Mat_Base> Load_File(Obj_Factory& factory, const std::string& path);

  int Count() const;  // materials
  const Name_List& Names() const { return *names_; }
  const Name_List& Columns() const { return *columns_; }
  // j in 1..Count.
  const Vect_Reel& Values(int j) const;
  Mat_Record Record(int j) const;

  // Writes the base as the whole content of a compiled file (atomically); the write status.
  std::uint8_t Save_File(const std::string& path);
  const Obj_List& List() const { return *list_; }

 private:
  explicit Mat_Base(std::unique_ptr<Obj_List> list);
  std::unique_ptr<Obj_List> list_;
  const Name_List* names_ = nullptr;
  const Name_List* columns_ = nullptr;
};

}  // namespace meltora
