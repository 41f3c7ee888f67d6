// The thermochemical text files of the installation, read by the compiler, against the
// reference data set they were written from.
#include <gtest/gtest.h>

#include <cmath>

#include "data/installation.h"
#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "models/ajuste_poly.h"
#include "models/tab_poly.h"
#include "platform/encoding.h"
#include "shell/standard_factory.h"
#include "support/name_lists.h"
#include "text/name_list.h"
#include "thermo/gas_file.h"
#include "thermo/mth.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Checks the compiled thermochemical data in two directions: against the text tables it was fitted
// from, and against reference figures written out below. The tests read one shared `thermo`
// object, and only the first test compiles the files itself. Elements, gases, classes and tables
// are all addressed by 1-based position, so the name order checked early on underlies the later
// lookups. Names are turned into positions first, and the positions then select polynomials,
// vector entries or matrix cells.
class ThermoSources : public Installed_Test {};
class GasSources : public Installed_Test {};

TEST_F(ThermoSources, CompileWithoutFatalErrorIntoTheThirtyItems) {
  bool ok = false;
  std::unique_ptr<Thermo_Data> data;
  try {
    // Mth reports through two channels, the ok flag and a Fatal_Exit exception, so the flag is
    // tested as well as the exception caught.
    data = Mth(Standard_Factory(), Source_File("data/THERMO.txt"), Source_File("data/GAZ.txt"), ok);
  } catch (const Fatal_Exit& exit) {
    // FAIL returns from the test, so the data pointer, still null after a throw, is not
    // dereferenced below.
    FAIL() << "fatal error: " << Utf8(exit.Message());
  }
  EXPECT_TRUE(ok);
  ASSERT_EQ(data->GetCount(), 30);
  Thermo_Base base;
  // Ownership moves into the base here, so the item count has to be checked before this line.
  EXPECT_TRUE(base.Bind_Thermo(std::move(data)));
}

TEST_F(ThermoSources, NameTheElementsGasesAndClassesInTheirOrder) {
  // The position in this list is the element's index everywhere else: Fe is 1, C is 2, X_? is 25.
  EXPECT_EQ(Entries(thermo.Elt_Names()),
            (std::vector<std::string>{"Fe", "C",  "Si", "Mn", "P", "S",  "Cr", "Ni", "Cu",
                                      "Mo", "Sn", "Sb", "As", "V", "Ti", "Al", "Ca", "Mg",
                                      "Na", "K",  "Pb", "Zn", "H", "O",  "X_?"}));
  EXPECT_EQ(Entries(thermo.Gas_Names()),
            (std::vector<std::string>{"CO", "CO2", "N2", "O2", "H2O", "H2", "CH4", "SO2"}));
  // Positions matter here too: the dissociation test below uses 7, 8 and 9 for silicon carbide,
  // calcium carbide and the fluxes.
  EXPECT_EQ(Entries(thermo.Class_Names()),
            (std::vector<std::string>{"Ferrailles", "Fontes", "Coke", "Ferro-silicium",
                                      Ansi("Ferro-manganèse"), "Ferro-phosphore",
                                      "Carbure de silicium", "Carbure de calcium", "Fondants"}));
  // Each of these matrices needs one column per class, hence 9 for the nine names above.
  for (Class_Kind kind : {Class_Kind::State, Class_Kind::Dissociation_H, Class_Kind::Yield_Iron,
                          Class_Kind::Yield_Slag, Class_Kind::Yield_Gas}) {
    EXPECT_EQ(thermo.Reference_Matrix(kind).GetCols(), 9) << static_cast<int>(kind);
  }
  // The formed-gas lines of both files carry a label of three words.
  EXPECT_EQ(Read_Gas_File(Standard_Factory(), Source_File("data/GAZ.txt")).u, 3);
}

// The label lines between the tables are short enough to end each block, so every table keeps
// the rows, and therefore the degree, it was written for.
TEST_F(ThermoSources, TablesHaveTheRowCountsOfTheirDegrees) {
  const auto tables = Element_Tables();
  // Tables 2 and 3 have 5 and 12 rows but share degree 2, so the degree cannot stand in for the
  // row count and both are asserted.
  const std::array<int, 4> rows = {14, 5, 12, 5};
  const std::array<int, 4> degrees = {6, 2, 2, 2};
  for (int k = 1; k <= 4; ++k) {
    // Table numbers run from 1 to 4 while the arrays start at 0, so table 3 is found at index 2.
    const std::size_t i = static_cast<std::size_t>(k - 1);
    EXPECT_EQ(tables[i]->GetCount(), rows[i]) << "table " << k;
    for (int e = 1; e <= thermo.Elt_Count(); ++e)
      EXPECT_EQ(thermo.Elt_Enthalpy(k).Get(e)->Degree(), degrees[i]) << "table " << k << " " << e;
  }
  EXPECT_EQ(Gas_Table()->GetCount(), 18);
  for (int g = 1; g <= thermo.Gas_Count(); ++g)
    EXPECT_EQ(thermo.Gas_Enthalpy().Get(g)->Degree(), 6) << thermo.Gas_Names().Get(g);
}

// Compares each polynomial with the very table it was fitted to, which shows a poor fit but not a
// wrong table; the comparison with the reference enthalpies covers that.
TEST_F(ThermoSources, EveryFittedPolynomialReproducesItsTableWithinOnePercent) {
  const auto tables = Element_Tables();
  for (int k = 1; k <= 4; ++k) {
    const Liste_Pts& table = *tables[static_cast<std::size_t>(k - 1)];
    for (int e = 1; e <= thermo.Elt_Count(); ++e) {
      // Column 1 holds the temperatures, so element e is in column e + 1: iron, element 1, is read
      // from column 2.
      EXPECT_LT(Ecart_Ajust(table, 1, e + 1, *thermo.Elt_Enthalpy(k).Get(e)), 0.01)
          << "table " << k << " " << thermo.Elt_Names().Get(e);
    }
  }
  const auto gases = Gas_Table();
  for (int g = 1; g <= thermo.Gas_Count(); ++g) {
    // The gas table has the same layout, with gas g in column g + 1.
    EXPECT_LT(Ecart_Ajust(*gases, 1, g + 1, *thermo.Gas_Enthalpy().Get(g)), 0.01)
        << thermo.Gas_Names().Get(g);
  }
}

// H(T) - H(25 °C), MJ/kg, of the reference data set: enthalpy_elements.csv (elements per kg of
// element, oxides per kg of oxide), enthalpy_gases.csv, with the conversions of SOURCES.md.
struct Reference_Enthalpy {
  int table;  // 1 to 4; 0 for the gas table
  // Looked up among the gases when the table is 0 and among the elements otherwise, so an oxide
  // row carries the name of its element: "Si" in table 3 is the oxide of silicon.
  const char* name;
  // In degrees Celsius. Iron at 1500 is marked as undercooled, which fits its melting point of
  // 1538 °C.
  double t;
  double value;
};

// Some values are left as sums so that their origin stays visible. Silicon at 1500 is 3.1627 -
// 1.7878 = 1.3749. The CaS figure is rescaled from 72.138 g to 64.058 g per mole, since both
// compounds hold one sulphur atom: 1.1191 * 72.138 / 64.058 = 1.2603.
constexpr Reference_Enthalpy kReferenceEnthalpies[] = {
    {1, "Fe", 500, 0.2606},
    {1, "Fe", 1000, 0.6780},
    {1, "C", 800, 1.1152},
    {1, "Si", 500, 0.3988},
    {1, "Mn", 500, 0.2661},
    {1, "Cr", 1000, 0.5567},
    {1, "Ni", 800, 0.4126},
    {1, "Cu", 1000, 0.4236},
    {1, "Al", 500, 0.4812},
    {1, "Ti", 500, 0.2754},
    {1, "H", 500, 6.8986},    // H2 gas
    {2, "Fe", 1500, 1.2721},  // undercooled liquid
    {2, "Fe", 1600, 1.3546},
    {2, "C", 1500, 2.4879},
    {2, "Si", 1500, 3.1627 - 1.7878},  // liquid less the heat of fusion
    {2, "Ni", 1500, 1.1300 - 0.2923},
    {2, "Cu", 1500, 0.8876 - 0.2068},
    {2, "Cr", 1500, 0.9580},
    {2, "H", 1500, 22.4559},
    {3, "Fe", 800, 0.6005},  // FeO
    {3, "C", 400, 0.3734},   // CO2
    {3, "Si", 1000, 1.1121},
    {3, "Al", 800, 0.8553},
    {3, "Ca", 800, 0.6846},
    {3, "Mg", 500, 0.5349},
    {3, "S", 500, 0.3477},             // SO2
    {3, "H", 300, 0.5290},             // H2O gas
    {4, "Fe", 1300, 1.0321 + 0.4539},  // FeO, liquid below its melting point
    {4, "Fe", 1500, 1.6761},
    {4, "Si", 1500, 1.7184},
    {4, "Mn", 1500, 1.1268},
    {4, "Al", 1500, 1.7560},
    {4, "Ca", 1500, 1.3427},
    {4, "S", 1500, 1.1191 * 72.138 / 64.058},  // CaS per kg of SO2
    {0, "N2", 1000, 1.0919},
    {0, "CO", 500, 0.5113},
    {0, "CO2", 1200, 1.3666},
    {0, "H2O", 300, 0.5290},
    {0, "H2", 1000, 14.4216},
    {0, "CH4", 500, 1.4453},
    {0, "SO2", 1500, 1.2146},
};

TEST_F(ThermoSources, EnthalpiesAgreeWithTheReferenceData) {
  for (const Reference_Enthalpy& r : kReferenceEnthalpies) {
    double h = 0.0;
    if (r.table == 0) {
      const int g = Gas(thermo, r.name);
      // A name that is not found must stop the test here, before its index reaches Eval.
      ASSERT_GT(g, 0) << r.name;
      h = thermo.Gas_Enthalpy().Eval(g, r.t);
    } else {
      const int e = Element(thermo, r.name);
      ASSERT_GT(e, 0) << r.name;
      h = thermo.Elt_Enthalpy(r.table).Eval(e, r.t);
    }
    const double gap = std::abs(h - r.value);
    // Either tolerance is enough, and they meet at 0.5 MJ/kg. Below that the fixed 0.01 is the
    // wider: iron at 500 (0.2606) would get only 0.0052 from the 2 %. Above it the relative one
    // takes over: hydrogen at 1500 (22.4559) may differ by 0.449.
    EXPECT_TRUE(gap <= 0.01 || gap <= 0.02 * std::abs(r.value))
        << "table " << r.table << " " << r.name << " at " << r.t << ": " << h << " for " << r.value;
  }
}

TEST_F(ThermoSources, ConstantsAreThoseOfTheReferenceData) {
  struct Constant {
    // A reference to the vector inside thermo, so one loop can serve several vectors without
    // copying them.
    const Vect_Reel& values;
    const char* name;
    double value;
  };
  // elements.csv: element per product mass ratio and heat of oxidation; dissolution.csv.
  const Constant constants[] = {
      {thermo.Elt_Molar_Mass(), "Fe", 55.845},
      {thermo.Elt_Molar_Mass(), "O", 15.999},
      {thermo.Elt_Oxide_Ratio(), "Fe", 0.77731},
      {thermo.Elt_Oxide_Ratio(), "C", 0.27292},
      {thermo.Elt_Oxide_Ratio(), "Si", 0.46744},
      {thermo.Elt_Oxide_Ratio(), "Al", 0.52926},
      {thermo.Elt_Oxide_Ratio(), "H", 0.11191},
      {thermo.Elt_Oxide_Ratio(), "X_?", 0.5},
      {thermo.Elt_Oxide_Ratio(), "O", 1.0},
      {thermo.Elt_Reduction_H(), "Fe", 4.8706},
      {thermo.Elt_Reduction_H(), "C", 32.7625},
      {thermo.Elt_Reduction_H(), "Si", 32.4266},
      {thermo.Elt_Reduction_H(), "Mn", 7.0119},
      {thermo.Elt_Reduction_H(), "H", 119.9534},
      {thermo.Elt_Dilution_H0(), "C", 1.8808},
      {thermo.Elt_Dilution_H0(), "Si", -4.6822 + 1.7878},  // from the liquid, plus fusion
      {thermo.Elt_Dilution_H0(), "Al", -2.3416 + 0.3966},
  };
  for (const Constant& c : constants) {
    const int e = Element(thermo, c.name);
    ASSERT_GT(e, 0) << c.name;
    // These constants are read rather than fitted, so the tolerance only absorbs floating-point
    // noise. Silicon's dilution heat, for example, must be -4.6822 + 1.7878 = -2.8944.
    EXPECT_NEAR(c.values.Get(e), c.value, 1e-9) << c.name;
  }
  const Mat_Reel& higher = thermo.Elt_Dilution_H12();
  // The dimensions are asserted first because the loops below read every cell of a 4 by 2 matrix.
  ASSERT_EQ(higher.GetRows(), 4);
  ASSERT_EQ(higher.GetCols(), 2);
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(higher.Get(r, c), 0.0) << r << ", " << c;
  }
}

// Per kg of the carbon of the carbide or carbonate (reactions.csv; the file gives them to two
// decimals).
TEST_F(ThermoSources, DissociationHeatsAreThoseOfTheReferenceReactions) {
  // Molar mass of carbon in g/mol; dividing a heat in kJ/mol by it gives MJ per kg of carbon.
  constexpr double kC = 12.011;
  constexpr double kSiC = 28.085 + kC;
  // The 88 % grade: carbide carbon beside 3 % of free carbon (materials.csv).
  const double carbide_c = 88.0 * kC / kSiC;
  struct Heat {
    // 1-based class position, used as the matrix column; the row is the element, here carbon.
    int klass;
    double value;
  };
  // The SiC heat is spread over all the carbon of the grade. In 100 kg, 88 * 12.011 / 40.096 =
  // 26.36 kg of carbon is bound and 3 kg is free, so 73 / 12.011 * 26.36 / 29.36 = 5.457. CaC2
  // holds two carbon atoms per mole: 59.8 / 24.022 = 2.489.
  const Heat heats[] = {
      {7, 73.0 / kC * carbide_c / (carbide_c + 3.0)},  // SiC = Si + C
      {8, 59.8 / (2.0 * kC)},                          // CaC2 = Ca + 2 C
      {9, 178.17 / kC},                                // CaCO3 = CaO + CO2
  };
  const int c = Element(thermo, "C");
  // The tolerance of 0.005 is half a unit of the second decimal, the most that rounding can take
  // away: 5.457 may stand in the file as 5.46.
  for (const Heat& h : heats)
    EXPECT_NEAR(thermo.Class_Dissociation_H().Get(c, h.klass), h.value, 0.005) << h.klass;
}

TEST_F(GasSources, ConstantsAreThoseOfTheReferenceData) {
  // gases.csv: molar mass, carried element, higher heating value, O2 demand (mol per mol).
  struct Row {
    const char* gas;
    double molar_mass;
    // Mass fraction of the carried element: for CO it is carbon, 12.011 / 28.010 = 0.42881. A gas
    // made of a single element has 1.
    double content;
    double pcs;
    // Follows from the combustion equation: CH4 + 2 O2 needs 2, CO and H2 need half a mole, and
    // gases that do not burn have 0.
    double o2;
  };
  const Row rows[] = {
      {"CO", 28.010, 0.42881, 10.103, 0.5},  {"CO2", 44.009, 0.27292, 0.0, 0.0},
      {"N2", 28.014, 1.0, 0.0, 0.0},         {"O2", 31.998, 1.0, 0.0, 0.0},
      {"H2O", 18.015, 0.11191, 0.0, 0.0},    {"H2", 2.016, 1.0, 141.781, 0.5},
      {"CH4", 16.043, 0.74868, 55.511, 2.0}, {"SO2", 64.058, 0.50048, 0.0, 0.0},
  };
  for (const Row& r : rows) {
    const int g = Gas(thermo, r.gas);
    ASSERT_GT(g, 0) << r.gas;
    EXPECT_NEAR(thermo.Gas_Molar_Mass().Get(g), r.molar_mass, 1e-9) << r.gas;
    EXPECT_NEAR(thermo.Gas_Pure_Content().Get(g), r.content, 1e-9) << r.gas;
    EXPECT_NEAR(thermo.Gas_PCS().Get(g), r.pcs, 1e-9) << r.gas;
    EXPECT_NEAR(thermo.Gas_Comburivore().Get(g), r.o2, 1e-9) << r.gas;
  }
}

TEST_F(GasSources, CombustionFormsCo2AndWater) {
  const int co = Gas(thermo, "CO");
  const int co2 = Gas(thermo, "CO2");
  const int h2o = Gas(thermo, "H2O");
  const int h2 = Gas(thermo, "H2");
  const int ch4 = Gas(thermo, "CH4");
  struct Formed {
    int gas;
    // Position of the first gas formed, in the same 1-based numbering as the burnt gas.
    int first;
    double first_moles;
    double second_moles;
  };
  // One mole of CO gives one CO2 and one mole of H2 gives one H2O. Methane gives one CO2 and two
  // H2O, so it alone has a second product.
  for (const Formed& f :
       {Formed{co, co2, 1.0, 0.0}, Formed{h2, h2o, 1.0, 0.0}, Formed{ch4, co2, 1.0, 2.0}}) {
    EXPECT_EQ(thermo.Gas_Formed_1().Get(f.gas), f.first) << f.gas;
    EXPECT_EQ(thermo.Gas_Formed_Frac_1().Get(f.gas), f.first_moles) << f.gas;
    EXPECT_EQ(thermo.Gas_Formed_Frac_2().Get(f.gas), f.second_moles) << f.gas;
  }
  // Checked for methane only, because the other two form zero moles of a second gas.
  EXPECT_EQ(thermo.Gas_Formed_2().Get(ch4), h2o);
  for (int g = 1; g <= thermo.Gas_Count(); ++g) {
    // The gases left over do not burn. Position 0 means that no gas is formed, which cannot clash
    // with a real gas since positions start at 1.
    if (g == co || g == h2 || g == ch4) continue;
    EXPECT_EQ(thermo.Gas_Formed_1().Get(g), 0) << thermo.Gas_Names().Get(g);
  }
}

}  // namespace
}  // namespace meltora
