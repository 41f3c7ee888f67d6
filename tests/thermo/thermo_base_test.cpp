/*
 * Checks how Thermo_Base takes over a list of thermochemical items, refuses one that does not fit
 * the layout, and handles working matrices laid over the reference ones. Valid data come from
 * running Mth on the fixture files; the refusal cases then spoil one thing in a fresh copy with
 * Replace_Item and the small builders. Bind_Items gives the number of the first faulty item, and
 * Bind_Thermo must refuse the same list.
 */
#include "thermo/thermo_base.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "models/polynomials.h"
#include "models/tab_poly.h"
#include "shell/standard_factory.h"
#include "support/object_file_helpers.h"
#include "text/name_list.h"
#include "thermo/mth.h"
#include "thermo_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// What Mth reads from the fixture.
std::unique_ptr<Thermo_Data> Fixture_Data() {
  Temp_Dir dir;
  Write_Lines(dir.File("THERMO.txt"), Thermo_Lines());
  Write_Lines(dir.File("GAZ.txt"), Gas_Lines());
  bool ok = false;
  return Mth(Standard_Factory(), dir.File("THERMO.txt"), dir.File("GAZ.txt"), ok);
}

// Item i of data becomes `item`.
void Replace_Item(Thermo_Data& data, int i, Obj_Base* item) {
  data.GoTo(i);
  delete data.TakeCurrent();
  if (i <= data.GetCount()) {
    data.GoTo(i);
    data.InsertBefore(item, false);
  } else {
    data.Last();
    data.InsertAfter(item, false);
  }
}

std::unique_ptr<Vect_Reel> Reals(int n) {
  auto v = std::make_unique<Vect_Reel>();
  v->SetCount(n);
  return v;
}

// Sets the last entry alone, so a range check that stopped too early would miss the bad number.
std::unique_ptr<Vect_Ent> Gas_Numbers(int n, std::int16_t last) {
  auto v = std::make_unique<Vect_Ent>();
  v->SetCount(n);
  v->Put(n, last);
  return v;
}

// With filled below count the last members stay unset: Set_Of(7, 6) has no polynomial in place 7.
// OwnsContents makes the set responsible for the polynomials created here.
std::unique_ptr<Tab_Poly> Set_Of(int count, int filled) {
  auto set = std::make_unique<Tab_Poly>();
  set->OwnsContents = true;
  set->SetCount(count);
  for (int i = 1; i <= filled; ++i) set->Set(i, new Poly_Puiss{1.0});
  return set;
}

TEST(ThermoBase, BindsAStoredAndReloadedDatabase) {
  Temp_Dir dir;
  const std::string path = dir.File("THERMO.D");
  auto data = Fixture_Data();
  ASSERT_EQ(data->SaveToFile(path, true), 0);
  auto loaded = Obj_List::CreateFromFile(&Standard_Factory(), path, true);
  ASSERT_EQ(loaded->GetStatus(), 0);
  Thermo_Base base;
  ASSERT_TRUE(base.Bind_Thermo(std::move(loaded)));
  EXPECT_EQ(base.Elt_Count(), kFixtureElements);
  EXPECT_EQ(base.Gas_Count(), kFixtureGases);
  EXPECT_EQ(base.Class_Count(), kFixtureClasses);
  EXPECT_NEAR(base.Elt_Enthalpy(2).Eval(3, 15.0), Element_H(2, 3, 15.0), 1e-6);
  EXPECT_NEAR(base.Gas_Enthalpy().Eval(5, 150.0), Gas_H(5, 150.0), 1e-6);
  const Engine_Elements& p = base.Positions();
  // The registry is Fe, C, Si, Mn, O, H, X_?, counted from 1, so C is 2 and X_? is 7. In the two
  // vectors below, an element missing from the registry, such as Ca or Pb, gets 0.
  EXPECT_EQ(std::vector<int>({p.C, p.Si, p.O, p.Fe, p.X, p.H}),
            std::vector<int>({2, 3, 5, 1, 7, 6}));
  // Ca Mg Ti Na K X_?, and C Pb Zn Sn Sb.
  EXPECT_EQ(base.Oxidised_Positions().Elements(), (std::vector<std::int16_t>{0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(base.Volatile_Positions().Elements(), (std::vector<std::int16_t>{2, 0, 0, 0, 0}));
}

TEST(ThermoBase, RefusesAListWhoseItemsLackTheClassOrSizeOfTheLayout) {
  // Seven elements, five gases and five classes: the sizes that the items of the fixture must
  // agree with.
  constexpr int n = kFixtureElements, m = kFixtureGases, t = kFixtureClasses;
  struct Case {
    const char* label;
    std::function<void(Thermo_Data&)> change;
    int fault;
  };
  // The number is that of the first item found wrong, which is not always the one changed, as the
  // case without gases shows.
  const Case cases[] = {
      {"29 items",
       [](Thermo_Data& d) {
         d.Last();
         d.DeleteCurrent();
       },
       thermo_item::Wrong_Count},
      {"plain attached", [](Thermo_Data& d) { d.SetAttached(nullptr); }, thermo_item::Class_Names},
      {"names as item 2", [](Thermo_Data& d) { Replace_Item(d, 2, new Name_List()); }, 2},
      {"short item 3", [](Thermo_Data& d) { Replace_Item(d, 3, Reals(n - 1).release()); }, 3},
      {"dilution 3 x 2", [](Thermo_Data& d) { Replace_Item(d, 6, new Mat_Reel(3, 2)); }, 6},
      {"unset enthalpy member",
       [](Thermo_Data& d) { Replace_Item(d, 9, Set_Of(n, n - 1).release()); }, 9},
      {"gas number above m",
       [](Thermo_Data& d) {
         Replace_Item(d, 12, Gas_Numbers(n, static_cast<std::int16_t>(m + 1)).release());
       },
       12},
      // Without gases the gas numbers of item 12 are the first items out of range.
      {"no gas", [](Thermo_Data& d) { Replace_Item(d, 16, new Name_List()); }, 12},
      {"gas enthalpies m - 1",
       [](Thermo_Data& d) { Replace_Item(d, 20, Set_Of(m - 1, m - 1).release()); }, 20},
      {"negative formed gas",
       [](Thermo_Data& d) { Replace_Item(d, 23, Gas_Numbers(m, -1).release()); }, 23},
      {"iron yields of t - 1 classes",
       [](Thermo_Data& d) { Replace_Item(d, 28, new Mat_Reel(n, t - 1)); }, 28},
  };
  for (const Case& c : cases) {
    auto data = Fixture_Data();
    c.change(*data);
    Thermo_Items items;
    // Must come before Bind_Thermo, which takes the data away from the test.
    EXPECT_EQ(Bind_Items(*data, items), c.fault) << c.label;
    Thermo_Base base;
    EXPECT_FALSE(base.Bind_Thermo(std::move(data))) << c.label;
    EXPECT_FALSE(base.Bound()) << c.label;
  }
}

TEST(ThermoBase, InstalledWorkingMatricesLastUntilTheClassMatricesAreReset) {
  Thermo_Base base;
  ASSERT_TRUE(base.Bind_Thermo(Fixture_Data()));
  // The comparisons below are between addresses: they tell which matrix is in use, not whether two
  // have equal contents.
  const Mat_Reel& reference = base.Reference_Matrix(Class_Kind::Yield_Iron);
  EXPECT_EQ(&base.Class_Yield_Iron(), &reference);
  Mat_Reel* first = base.Install_Working(Class_Kind::Yield_Iron, std::make_unique<Mat_Reel>(7, 9));
  EXPECT_EQ(&base.Class_Yield_Iron(), first);
  // A second matrix replaces (and destroys) the first; the other kinds are untouched.
  Mat_Reel* second = base.Install_Working(Class_Kind::Yield_Iron, std::make_unique<Mat_Reel>(7, 8));
  // Installs a second kind, so that the reset below has to clear more than one.
  base.Install_Working(Class_Kind::State, std::make_unique<Mat_Reel>(7, 8));
  EXPECT_EQ(&base.Class_Yield_Iron(), second);
  EXPECT_EQ(&base.Reference_Matrix(Class_Kind::Yield_Iron), &reference);
  EXPECT_EQ(&base.Class_Yield_Slag(), &base.Reference_Matrix(Class_Kind::Yield_Slag));
  EXPECT_EQ(reference.GetCols(), kFixtureClasses);
  base.Reset_Class_Matrices();
  EXPECT_EQ(&base.Class_Yield_Iron(), &reference);
  EXPECT_EQ(&base.Class_State(), &base.Reference_Matrix(Class_Kind::State));
  base.Install_Working(Class_Kind::Yield_Gas, std::make_unique<Mat_Reel>(7, 6));
  // Installing null removes the working matrix of that kind, and the reference is used again.
  base.Install_Working(Class_Kind::Yield_Gas, nullptr);
  EXPECT_EQ(&base.Class_Yield_Gas(), &base.Reference_Matrix(Class_Kind::Yield_Gas));
  base.Install_Working(Class_Kind::Dissociation_H, std::make_unique<Mat_Reel>(7, 6));
  base.Release();  // with a matrix still installed
  EXPECT_FALSE(base.Bound());
}

}  // namespace
}  // namespace meltora
