// The physical rules that the compiled thermochemical data keep, so that the charge-bed
// programme and the printed heat balance describe the same furnace; and the names that the
// engine, the element groups and the classification look up in them.
#include <gtest/gtest.h>

#include "data/installation.h"
#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "materials/categories.h"
#include "materials/element_groups.h"
#include "models/tab_poly.h"
#include "support/name_lists.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Class numbers start at 1, and the scrap and pig iron classes come before those of the additions.
constexpr int kScrapClass = 1;
constexpr int kPigClass = 2;

class CompiledThermo : public Installed_Test {
 protected:
  // A fatal assertion in the base SetUp returns only from that function, so the failure must be
  // tested here before the data are used.
  void SetUp() override {
    Installed_Test::SetUp();
    if (HasFatalFailure()) return;
    n = thermo.Elt_Count();
    t = thermo.Class_Count();
  }

  // Both counts are set in SetUp and are the inclusive upper bounds of the loops below, as
  // elements and classes are numbered from 1.
  int n = 0;  // elements
  int t = 0;  // classes

  std::string Name(int e) const { return thermo.Elt_Names().Get(e); }
  std::string Class(int k) const { return thermo.Class_Names().Get(k); }
};

// The three yields are fractions of the same quantity, so nothing may be lost or counted twice: if
// 0.85 of an element goes to the iron, slag and gas must share 0.15.
TEST_F(CompiledThermo, EveryElementOfEveryClassGoesWhollyToIronSlagAndGas) {
  for (int k = 1; k <= t; ++k) {
    for (int e = 1; e <= n; ++e) {
      const double sum = thermo.Class_Yield_Iron().Get(e, k) + thermo.Class_Yield_Slag().Get(e, k) +
                         thermo.Class_Yield_Gas().Get(e, k);
      EXPECT_NEAR(sum, 1.0, 1e-12) << Name(e) << " in " << Class(k);
    }
  }
}

TEST_F(CompiledThermo, OxygenCarriesNoHeatOfItsOwn) {
  const int o = Element(thermo, "O");
  // An absent element has number 0, which is no valid position, so the test stops before using it.
  ASSERT_GT(o, 0);
  for (int k = 1; k <= 4; ++k) {
    // The table values are evaluated and get a tolerance; the coefficients below are read as
    // stored and must be exactly zero.
    for (double x : {0.0, 25.0, 400.0, 1000.0, 1500.0, 1700.0})
      EXPECT_NEAR(thermo.Elt_Enthalpy(k).Eval(o, x), 0.0, 1e-12) << "table " << k << " at " << x;
  }
  EXPECT_EQ(thermo.Elt_Reduction_H().Get(o), 0.0);
  EXPECT_EQ(thermo.Elt_Dilution_H0().Get(o), 0.0);
  for (int k = 1; k <= t; ++k) EXPECT_EQ(thermo.Class_Dissociation_H().Get(o, k), 0.0) << Class(k);
}

TEST_F(CompiledThermo, ScrapAndPigIronChargeTheirCarbonUnoxidised) {
  const int c = Element(thermo, "C");
  // A state of 0 means that none of the element is charged as oxide.
  EXPECT_EQ(thermo.Class_State().Get(c, kScrapClass), 0.0);
  EXPECT_EQ(thermo.Class_State().Get(c, kPigClass), 0.0);
}

TEST_F(CompiledThermo, PigIronHasNoDissociationHeatAndSendsNothingOxidisedToTheIron) {
  for (int e = 1; e <= n; ++e) {
    EXPECT_EQ(thermo.Class_Dissociation_H().Get(e, kPigClass), 0.0) << Name(e);
    // A state above 0 marks an element that the class brings at least partly oxidised. Elements
    // with state 0 may have any iron yield here.
    if (thermo.Class_State().Get(e, kPigClass) > 0.0) {
      EXPECT_EQ(thermo.Class_Yield_Iron().Get(e, kPigClass), 0.0) << Name(e);
    }
  }
}

// Iron is the solvent of the bath, so dissolving it in itself takes no heat.
TEST_F(CompiledThermo, IronHasNoDilutionHeatAndHydrogenNeverGoesToTheIron) {
  EXPECT_EQ(thermo.Elt_Dilution_H0().Get(Element(thermo, "Fe")), 0.0);
  const int h = Element(thermo, "H");
  for (int k = 1; k <= t; ++k) EXPECT_EQ(thermo.Class_Yield_Iron().Get(h, k), 0.0) << Class(k);
}

TEST_F(CompiledThermo, IncombustibleGasesHaveNoHeatingValue) {
  for (const char* gas : {"CO2", "N2", "H2O"}) {
    const int g = Gas(thermo, gas);
    ASSERT_GT(g, 0) << gas;
    EXPECT_EQ(thermo.Gas_PCS().Get(g), 0.0) << gas;
  }
}

TEST_F(CompiledThermo, OnlyCarbonSulphurAndHydrogenFormGases) {
  struct Combined {
    const char* element;
    const char* first;
    const char* second;
    double fraction;
  };
  // The fraction is the share of the first gas: carbon is split evenly between CO and CO2. Sulphur
  // names SO2 twice, and hydrogen goes wholly to H2O although H2 is its second gas.
  const Combined formed[] = {
      {"C", "CO", "CO2", 0.5}, {"S", "SO2", "SO2", 1.0}, {"H", "H2O", "H2", 1.0}};
  for (const Combined& f : formed) {
    const int e = Element(thermo, f.element);
    EXPECT_TRUE(thermo.Elt_Gas_Flag().Get(e)) << f.element;
    EXPECT_EQ(thermo.Elt_Gas_1().Get(e), Gas(thermo, f.first)) << f.element;
    EXPECT_EQ(thermo.Elt_Gas_2().Get(e), Gas(thermo, f.second)) << f.element;
    EXPECT_EQ(thermo.Elt_Gas_Frac_1().Get(e), f.fraction) << f.element;
  }
  // The three elements above are flagged, so a total of three proves that no other one is.
  int forming = 0;
  for (int e = 1; e <= n; ++e) forming += thermo.Elt_Gas_Flag().Get(e) ? 1 : 0;
  EXPECT_EQ(forming, 3);
  // Hence no element forms N2, and neither Fe nor Si is flagged.
  EXPECT_FALSE(thermo.Elt_Gas_Flag().Get(Element(thermo, "Fe")));
  EXPECT_FALSE(thermo.Elt_Gas_Flag().Get(Element(thermo, "Si")));
}

TEST_F(CompiledThermo, HoldsEveryElementThatTheEngineAndTheGroupsLookUp) {
  const Engine_Elements& p = thermo.Positions();
  // A position of 0 means that the name was not found; the engine would then have no valid index
  // for that element.
  for (int position : {p.C, p.Si, p.O, p.Fe, p.X, p.H}) EXPECT_GT(position, 0);
  // Mn is not among the positions checked above, so it is looked up by name.
  EXPECT_GT(Element(thermo, "Mn"), 0);
  for (const Vect_Ent* group : {&thermo.Oxidised_Positions(), &thermo.Volatile_Positions()}) {
    for (std::int16_t position : group->Elements()) EXPECT_GT(position, 0);
  }
  // The members of both equivalents are names and not positions, so a renamed element would be
  // missed without this lookup.
  for (const Name_List* index : {&Mn_Equivalent(), &Sn_Equivalent()}) {
    for (const std::string& member : Entries(*index))
      EXPECT_GT(Element(thermo, member), 0) << member;
  }
}

// Addition categories and their classes share the same numbers, so inserting or moving a class in
// the data breaks the pairing checked here.
TEST_F(CompiledThermo, EachAdditionCategoryFindsItsOwnClassAndTheFluxClassIsLast) {
  for (int c = 1; c <= kCategoryCount; ++c)
    EXPECT_EQ(Class_Of_Category(c, thermo.Class_Names()), c) << Add_Categories().Get(c);
  // The flux class must be last and the only one with this text in its name.
  EXPECT_NE(Class(t).find("Fondant"), std::string::npos);
  for (int k = 1; k < t; ++k) EXPECT_EQ(Class(k).find("Fondant"), std::string::npos) << Class(k);
  // The engine finds the ferro-silicon and silicon-carbide classes by these texts.
  EXPECT_EQ(Class_Of_Category(Category_Of("Ferro silicium"), thermo.Class_Names()), 4);
  EXPECT_EQ(Class_Of_Category(Category_Of("Carbure de silicium"), thermo.Class_Names()), 7);
}

}  // namespace
}  // namespace meltora
