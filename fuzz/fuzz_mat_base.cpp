// Loads arbitrary bytes as a compiled scrap base (Mat_Base::From_List), then updates the
// preselection of a real study against it and the real pig-iron and additions bases, with every
// material selected, and extracts the materials of the result.
#include <cstdint>

#include "engine/preselection.h"
#include "foundation/obj_list.h"
#include "fuzz_support.h"
#include "materials/extract_materials.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "text/line_list.h"
#include "text/name_list.h"

namespace {

// Runs one fuzzed scrap base through preselection and extraction while the study, the pig-iron
// base and the additions base stay real, so only the scrap side varies between inputs. Each name
// list gets a flag list of equal length with every flag set, and UpdatePreselection takes the two
// as a pair. The names it leaves selected in the model then drive Extract_Materials. A base that
// does not load, or a study that does not read, ends the input early.
void Select_All(const meltora::Name_List& names, meltora::Vect_Bool& flags) {
  flags.SetCount(names.GetCount());
  // Positions run from 1 to GetCount() inclusive, so an empty list leaves the flags empty.
  for (int i = 1; i <= names.GetCount(); ++i) flags.Put(i, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace meltora;
  // The first call also installs the quiet interface and lays out the runtime folder, through
  // Runtime(). Later inputs reuse the same window and its bases.
  Main_Win& win = fuzzing::Window();
  static const std::string path = fuzzing::Temp_Path("FERRAILLES.BAS");
  fuzzing::Write_File(path, fuzzing::Bytes(data, size));
  auto base = Mat_Base::From_List(Obj_List::CreateFromFile(&Standard_Factory(), path, false));
  if (base == nullptr) return 0;
  try {
    bool not_found = true;
    auto text =
        Read_Lines(fuzzing::Runtime().Study("GRISE_VF.D"), 1, 0, not_found, &Standard_Factory());
    bool ok = false;
    auto model = MD(&Standard_Factory(), *text, win.Names_Of_Bases(), ok);
    if (!ok) return 0;
    const Name_List& pig = *win.Bases().Names(Base_Kind::Pig);
    const Name_List& additions = *win.Bases().Names(Base_Kind::Addition);
    Vect_Bool scrap_flags, pig_flags, addition_flags;
    Select_All(base->Names(), scrap_flags);
    Select_All(pig, pig_flags);
    Select_All(additions, addition_flags);
    UpdatePreselection(*model, {base->Names(), scrap_flags}, {pig, pig_flags},
                       {additions, addition_flags}, win.Bases().Thermo());
    // Sel_Names() is read after the update, so the extraction looks up the preselection just made,
    // with the fuzzed base standing first as the scrap base.
    Extract_Materials(*base, *win.Bases().Base(Base_Kind::Pig),
                      *win.Bases().Base(Base_Kind::Addition), model->Sel_Names(),
                      win.Bases().Thermo().Elt_Names(), Standard_Factory());
    Free_Project(model);
  } catch (const Fatal_Exit&) {
  }
  return 0;
}
