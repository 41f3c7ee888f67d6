/*
 * Checks that a material base survives being saved and loaded, and that lists or files without its
 * layout give null. The layout is a name list for the columns, then one vector per material, with
 * the material names attached to the list. Base_List builds a valid example, which the refusal
 * test damages one part at a time.
 */
#include "materials/mat_base.h"

#include <gtest/gtest.h>

#include "foundation/obj_list.h"
#include "foundation/values.h"
#include "foundation/vectors.h"
#include "mat_fixture.h"
#include "support/name_lists.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// A list with the layout of a base of two materials.
std::unique_ptr<Obj_List> Base_List() {
  auto list = std::make_unique<Obj_List>(&Standard_Factory());
  list->InsertAfter(Name_List_Of({"Fe", "C", "Si"}).release(), false);
  list->InsertAfter(new Vect_Reel{98, 0.1, 0.2}, false);
  list->InsertAfter(new Vect_Reel{97, 0.3, 0.4}, false);
  list->SetAttached(Name_List_Of({"Acier", "Riblons"}).release());
  return list;
}

TEST(MatBase, SavedAndLoadedBackUnchanged) {
  Temp_Dir dir;
  const std::string path = dir.File("FERR.BIN");
  Write_Base(path, Scrap_Text());
  const auto loaded = Mat_Base::Load_File(Standard_Factory(), path);
  ASSERT_NE(loaded, nullptr);
  const auto original = Base_Of(dir.File("again.TXT"), Scrap_Text());
  // The "Total" line of the text is not taken as a material.
  ASSERT_EQ(loaded->Count(), 3);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(loaded->Record(j).name, original->Record(j).name);
    EXPECT_EQ(loaded->Record(j).values.Elements(), original->Record(j).values.Elements());
  }
  EXPECT_EQ(loaded->Columns().GetCount(), 6);
}

TEST(MatBase, AListWithoutTheLayoutOfABaseIsRefused) {
  // The undamaged list is accepted, so the refusals below come from the damage alone.
  EXPECT_NE(Mat_Base::From_List(Base_List()), nullptr);
  auto wrong_names = Base_List();
  // One name for two vectors.
  wrong_names->SetAttached(Name_List_Of({"Acier"}).release());
  auto plain_attached = Base_List();
  plain_attached->SetAttached(nullptr);
  auto header_not_names = Base_List();
  header_not_names->First();
  header_not_names->InsertBefore(new Vect_Reel{1}, false);
  // Three items now follow the first, so three names keep the count right and leave the kind of
  // the first item as the only fault.
  header_not_names->SetAttached(Name_List_Of({"a", "b", "c"}).release());
  auto value_not_vector = Base_List();
  value_not_vector->Last();
  value_not_vector->InsertAfter(new Val_Chaine("x"), false);
  // Again three names for three items, so that the string among the vectors is what gets refused.
  value_not_vector->SetAttached(Name_List_Of({"a", "b", "c"}).release());
  // Pointers, because an initializer list cannot hold move-only objects that are to be moved out
  // again.
  for (auto* list : {&wrong_names, &plain_attached, &header_not_names, &value_not_vector}) {
    EXPECT_EQ(Mat_Base::From_List(std::move(*list)), nullptr);
  }
  EXPECT_EQ(Mat_Base::From_List(std::make_unique<Obj_List>(&Standard_Factory())), nullptr);
}

TEST(MatBase, AFileThatIsNotABaseLoadsAsNothing) {
  Temp_Dir dir;
  const std::string path = dir.File("B.BIN");
  // Nothing has been written at this path yet, so this is the missing file.
  EXPECT_EQ(Mat_Base::Load_File(Standard_Factory(), path), nullptr);
  Write_Bytes(path, "not an object file");
  EXPECT_EQ(Mat_Base::Load_File(Standard_Factory(), path), nullptr);
  Write_Base(path, Scrap_Text());
  const std::string bytes = Read_Bytes(path);
  // A valid start with the last 3 bytes cut off: the end of the file has to be checked too.
  Write_Bytes(path, bytes.substr(0, bytes.size() - 3));
  EXPECT_EQ(Mat_Base::Load_File(Standard_Factory(), path), nullptr);
}

}  // namespace
}  // namespace meltora
