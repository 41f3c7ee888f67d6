/*
 * Presents a generic object list as a base of materials: item 1 holds the column names, each later
 * item the values of one material, and the attached list the material names in the same order.
 * From_List checks this layout before construction, and the accessors rely on it without checks of
 * their own.
 */
#include "materials/mat_base.h"

#include "foundation/obj_list.h"
#include "foundation/vectors.h"
#include "text/name_list.h"

namespace meltora {

Mat_Base::Mat_Base(std::unique_ptr<Obj_List> list)
    : list_(std::move(list)),
      names_(dynamic_cast<const Name_List*>(&list_->Attached())),
      columns_(dynamic_cast<const Name_List*>(list_->At(1))) {}

Mat_Base::~Mat_Base() = default;

std::unique_ptr<Mat_Base> Mat_Base::From_List(std::unique_ptr<Obj_List> list) {
  if (list == nullptr || list->GetCount() < 1) return nullptr;
  const auto* names = dynamic_cast<const Name_List*>(&list->Attached());
  // One name per item after the first; a list with item 1 alone and no names is a valid, empty
  // base.
  if (names == nullptr || dynamic_cast<const Name_List*>(list->At(1)) == nullptr ||
      names->GetCount() != list->GetCount() - 1) {
    return nullptr;
  }
  for (std::int32_t i = 2; i <= list->GetCount(); ++i) {
    if (dynamic_cast<const Vect_Reel*>(list->At(i)) == nullptr) return nullptr;
  }
  return std::unique_ptr<Mat_Base>(new Mat_Base(std::move(list)));
}

std::unique_ptr<Mat_Base> Mat_Base::Load_File(Obj_Factory& factory, const std::string& path) {
  auto list = Obj_List::CreateFromFile(&factory, path, false, true);
  if (list->GetStatus() != 0) return nullptr;
  return From_List(std::move(list));
}

int Mat_Base::Count() const {
  return list_->GetCount() - 1;
}

const Vect_Reel& Mat_Base::Values(int j) const {
  // Materials count from 1, so material 1 is item 2. The unchecked cast rests on the type test in
  // From_List.
  return static_cast<const Vect_Reel&>(*list_->At(j + 1));
}

Mat_Record Mat_Base::Record(int j) const {
  return {names_->Get(j), Values(j)};
}

std::uint8_t Mat_Base::Save_File(const std::string& path) {
  return list_->SaveToFile(path, true, true);
}

}  // namespace meltora
