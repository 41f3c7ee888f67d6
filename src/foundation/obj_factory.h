#pragma once
// Turns a type code read from a file into an empty object of the right class. Each subsystem
// adds its classes to the table (Register_*_Types); codes not in the table build a plain
// Obj_Base.
#include <functional>
#include <map>

#include "foundation/obj_base.h"

namespace meltora {

class Obj_Factory : public Obj_Base {
 public:
  using Maker = std::function<std::unique_ptr<Obj_Base>(Obj_Factory& factory)>;

  Obj_Factory() : Obj_Base(this) {}

  // Adds or replaces the class built for `code`. Code 0 always builds a plain Obj_Base.
  void Register(Type_Code code, Maker maker);
  bool Knows(Type_Code code) const { return makers_.count(code) != 0; }

  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;

 private:
  std::map<Type_Code, Maker> makers_;
};

// A class whose default constructor builds the empty object.
template <class T>
Obj_Factory::Maker Maker_Of() {
  return [](Obj_Factory&) -> std::unique_ptr<Obj_Base> { return std::make_unique<T>(); };
}

// A class that is handed the factory (containers and models that build sub-objects).
template <class T>
Obj_Factory::Maker Maker_With_Factory() {
  return [](Obj_Factory& f) -> std::unique_ptr<Obj_Base> { return std::make_unique<T>(&f); };
}

// The classes of this folder: codes 1 to 7, 9, 11 to 14 and 17.
void Register_Foundation_Types(Obj_Factory& factory);

}  // namespace meltora
