/*
 * Checks how Rd_Ox_Th turns the names and analyses of a run's materials into classes, oxidation
 * states, dissociation values and yields, then how the enthalpies and the correction for returns
 * are worked out. Prepared builds the small database and study and calls Rd_Ox_Th once, so the
 * tests that use it only read the filled Run_Materials. Expected values come from the database's
 * class matrices, from the study's yield lines laid over them, or from a formula written out in
 * the test. Materials, elements and classes are counted from 1.
 */
#include "engine/material_data.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/enthalpies.h"
#include "engine/ferr_oxyd.h"
#include "engine/returns_adjustment.h"
#include "engine/bed_positions.h"
#include "foundation/matrices.h"
#include "foundation/obj_list.h"
#include "platform/encoding.h"
#include "text/name_list.h"
#include "thermo/thermo_fixture.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// The per-material data of a run of the small database and study.
struct Prepared {
  // The names must come in run order: scrap, then pig irons, then additions. Additions get no
  // count of their own: three names with one scrap and one pig iron leave one addition.
  Prepared(const std::vector<std::string>& names, const std::vector<Element_Values>& comps,
           int n_scrap, int n_pig, bool with_yields = true)
      : thermo(Small_Thermo()), model(Read_Small_Study(Small_Study_Lines(with_yields))) {
    run.compositions = Compositions(names, comps);
    run.n_scrap = n_scrap;
    run.n_pig = n_pig;
    run.n_add = static_cast<int>(names.size()) - n_scrap - n_pig;
    // Has to come last, since it works on the compositions and the three counts set above.
    Rd_Ox_Th(*thermo, *model, 0, run);
  }
  // The content after rebalancing, so oxygen and the catch-all can differ from the analysis handed
  // to the constructor.
  double Comp(int m, int e) const { return Composition(run, m).Get(e); }

  std::unique_ptr<Thermo_Base> thermo;
  std::unique_ptr<Project_Model> model;
  Run_Materials run;
};

// Rows are elements and columns are classes: 1 scrap, 2 pig iron, 3 coke, 4 ferro-silicon, 5
// silicon carbide, 6 flux.
const Mat_Reel& Class(const Thermo_Base& thermo, Class_Kind kind) {
  return thermo.Reference_Matrix(kind);
}

TEST(RdOxTh, FerroSiliconStateFromTheNominalContentOfItsName) {
  const Element_Values alloy = {{kFe, 0.18}, {kSi, 0.78}, {kAl, 0.01}};
  const Prepared p({"Ferro-silicium 75", "Ferro-silicium", "Carbure de silicium 88"},
                   {alloy, alloy, {{kC, 0.3}, {kSi, 0.6}}}, 0, 0);
  EXPECT_EQ(p.run.classes.Elements(), (std::vector<std::int16_t>{4, 4, 5}));
  EXPECT_NEAR(p.run.St.Get(kSi, 1), 1 - 0.75 / 0.78, 1e-15);
  // Without a number in its name, all of its silicon counts as oxidised.
  EXPECT_EQ(p.run.St.Get(kSi, 2), 1.0);
  // A carbide below its nominal content keeps the state of its class.
  EXPECT_EQ(p.run.St.Get(kSi, 3), 0.03);
  // Rebalancing: the oxidised 0.03 of silicon binds 0.03 of oxygen, nothing is left over.
  EXPECT_NEAR(p.Comp(1, kO), 0.03, 1e-15);
  // The analysis adds up to 0.18 + 0.78 + 0.01 = 0.97, so the 0.03 of oxygen fills it to 1.
  EXPECT_NEAR(p.Comp(1, kX), 0.0, 1e-15);
}

// Underscores and points separate words like spaces do, but a comma is a decimal sign: "88,5"
// gives 0.885, while "Fe.Si.75.5" ends in the word "5" and gives 0.05. A name that ends in no
// number gives 0.
TEST(RdOxTh, NominalContentIsTheLastWordOfTheName) {
  EXPECT_DOUBLE_EQ(Nominal_Content("Ferro-silicium 75"), 0.75);
  EXPECT_DOUBLE_EQ(Nominal_Content("FeSi_45"), 0.45);
  EXPECT_DOUBLE_EQ(Nominal_Content("Carbure de silicium 88,5"), 0.885);
  EXPECT_DOUBLE_EQ(Nominal_Content("Fe.Si.75.5"), 0.05);
  EXPECT_EQ(Nominal_Content("Ferro-silicium"), 0.0);
  EXPECT_EQ(Nominal_Content(""), 0.0);
}

TEST(RdOxTh, PigIronsTakeTheirClassAndTheFontesYieldLine) {
  const Prepared p({"Fonte F"}, {{{kFe, 0.93}, {kC, 0.04}, {kSi, 0.02}, {kMn, 0.005}}}, 0, 1);
  for (int e = 1; e <= kElements; ++e) {
    EXPECT_EQ(p.run.St.Get(e, 1), Class(*p.thermo, Class_Kind::State).Get(e, 2)) << e;
    EXPECT_EQ(p.run.Dis.Get(e, 1), Class(*p.thermo, Class_Kind::Dissociation_H).Get(e, 2)) << e;
  }
  // The FONTES line: Si 0.95, Mn 0.85; slag and gas share the rest as before (all slag).
  EXPECT_EQ(p.run.Yf.Get(kSi, 1), 0.95);
  EXPECT_NEAR(p.run.Ys.Get(kSi, 1), 0.05, 1e-15);
  EXPECT_EQ(p.run.Yf.Get(kMn, 1), 0.85);
  EXPECT_NEAR(p.run.Ys.Get(kMn, 1), 0.15, 1e-15);
  // The study's yield lines cover silicon and manganese only, so iron keeps its class yield.
  EXPECT_EQ(p.run.Yf.Get(kFe, 1), 0.995);
  // The unanalysed 0.5 % is half catch-all, half its oxygen.
  EXPECT_NEAR(p.Comp(1, kX), 0.0025, 1e-15);
  EXPECT_NEAR(p.Comp(1, kO), 0.0025, 1e-15);
}

TEST(RdOxTh, ScrapIsOxidisedAndWhatItLostOfSiliconAndManganeseGoesToTheSlag) {
  const Element_Values steel = {{kFe, 0.97}, {kSi, 0.01}, {kMn, 0.005}, {kO, 0.01}, {kX, 0.005}};
  const Prepared p({"Acier A"}, {steel}, 1, 0);
  Vect_Reel a;
  Put_Values(a, kElements, steel);
  std::string fault;
  // The silicon state is computed from the analysis, so the test gets it from FerrOxyd with the
  // same input instead of a fixed number, and then expects Rd_Ox_Th to have stored exactly that.
  const auto g = FerrOxyd(a, kScrapMetalShare, *p.thermo, 0, fault);
  const double st_si = g->Get(kSi);
  EXPECT_EQ(p.run.St.Get(kSi, 1), st_si);
  EXPECT_EQ(p.Comp(1, kFe), a.Get(kFe));
  // FERRAILLES line Si 0.80 (class 0.85, slag 0.15 → 0.20), then the oxidised share moves.
  EXPECT_NEAR(p.run.Yf.Get(kSi, 1), 0.8 * (1 - st_si), 1e-15);
  // What leaves the iron yield is added here, so the two still sum to 1: 0.8 (1 - s) + 0.2 + 0.8
  // s.
  EXPECT_NEAR(p.run.Ys.Get(kSi, 1), 0.2 + 0.8 * st_si, 1e-15);
  EXPECT_NEAR(p.run.Yf.Get(kMn, 1), 0.7, 1e-15);  // manganese is not oxidised here
  for (int e = 1; e <= kElements; ++e) {
    EXPECT_EQ(p.run.Dis.Get(e, 1), Class(*p.thermo, Class_Kind::Dissociation_H).Get(e, 1)) << e;
  }
}

TEST(RdOxTh, AdditionsTakeTheirOwnYieldLineWithinZeroToOne) {
  const Prepared p({"Coke C", "Castine"}, {{{kC, 0.88}, {kSi, 0.02}}, {{kC, 0.12}, {kCa, 0.38}}},
                   0, 0);
  EXPECT_EQ(p.run.classes.Elements(), (std::vector<std::int16_t>{3, 6}));
  // Coke C: Si 0.10 (class 0, all slag).
  EXPECT_EQ(p.run.Yf.Get(kSi, 1), 0.1);
  EXPECT_NEAR(p.run.Ys.Get(kSi, 1), 0.9, 1e-15);
  // Castine: a silicon yield of 2 is no yield, the class one stays.
  EXPECT_EQ(p.run.Yf.Get(kSi, 2), 0.0);
  EXPECT_EQ(p.run.Ys.Get(kSi, 2), 1.0);
  // Without yield lines the class yields hold.
  const Prepared q({"Coke C"}, {{{kC, 0.88}}}, 0, 0, false);
  for (int e = 1; e <= kElements; ++e) {
    EXPECT_EQ(q.run.Yf.Get(e, 1), Class(*q.thermo, Class_Kind::Yield_Iron).Get(e, 3)) << e;
  }
}

TEST(RdOxTh, FamilyLinesApplyOnlyAtTheirPlaces) {
  // The family lines swapped: neither family takes the other's yields.
  const auto thermo = Small_Thermo();
  const auto model = Read_Small_Study(Small_Study_Lines());
  auto names = std::make_unique<Name_List>();
  names->Assign(model->Yield_Names());
  names->Put(1, "FONTES");
  names->Put(2, "FERRAILLES");
  auto columns = std::make_unique<Name_List>();
  columns->Assign(model->Yield_Columns());
  auto matrix = std::make_unique<Mat_Reel>();
  matrix->Assign(model->Yield_Matrix());
  ASSERT_TRUE(model->Set_Yields(std::move(names), std::move(columns), std::move(matrix)));
  Run_Materials run;
  run.compositions = Compositions({"Acier A", "Fonte F"},
                                  {{{kFe, 0.97}, {kSi, 0.003}, {kO, 0.02}, {kX, 0.007}},
                                   {{kFe, 0.93}, {kSi, 0.02}}});
  run.n_scrap = 1;
  run.n_pig = 1;
  Rd_Ox_Th(*thermo, *model, 0, run);
  // The class yield 0.85 must show. A search by name alone would give 0.95, and trusting the place
  // alone would give 0.80.
  EXPECT_NEAR(run.Yf.Get(kSi, 1), 0.85 * (1 - run.St.Get(kSi, 1)), 1e-15);
  EXPECT_EQ(run.Yf.Get(kSi, 2), 0.9);
  EXPECT_EQ(run.RYf.Get(kSi), 0.9);
}

TEST(RdOxTh, ReturnsMeltAsAPigIronEvenWithoutPigIron) {
  // Scrap and additions only: the returns must not melt as the coke that follows the scrap.
  const Prepared p({"Acier A", "Coke C"},
                   {{{kFe, 0.97}, {kSi, 0.003}, {kO, 0.02}, {kX, 0.007}}, {{kC, 0.88}}}, 1, 0);
  const Thermo_Base& th = *p.thermo;
  // With one scrap and no pig iron, position 2 holds Coke C, whose own line gives 0.1 for silicon;
  // 0.95 shows that the coke was not taken.
  EXPECT_EQ(p.run.RYf.Get(kSi), 0.95);  // the FONTES line
  EXPECT_EQ(p.run.RYf.Get(kFe), Class(th, Class_Kind::Yield_Iron).Get(kFe, 2));
  EXPECT_EQ(p.run.RYs.Get(kFe), Class(th, Class_Kind::Yield_Slag).Get(kFe, 2));
  EXPECT_EQ(p.run.RYg.Get(kFe), Class(th, Class_Kind::Yield_Gas).Get(kFe, 2));
  EXPECT_EQ(p.run.RDis.Get(kSi), 0.5);
  EXPECT_EQ(p.run.RSt.Get(kX), 1.0);
  // With a pig iron, the returns are that pig iron.
  const Prepared q({"Acier A", "Fonte F", "Coke C"},
                   {{{kFe, 0.97}, {kSi, 0.003}, {kO, 0.02}, {kX, 0.007}},
                    {{kFe, 0.93}, {kSi, 0.02}},
                    {{kC, 0.88}}},
                   1, 1);
  // Position 2 is now Fonte F, and all five sets of the returns must equal its columns exactly.
  for (int e = 1; e <= kElements; ++e) {
    EXPECT_EQ(q.run.RYf.Get(e), q.run.Yf.Get(e, 2)) << e;
    EXPECT_EQ(q.run.RYs.Get(e), q.run.Ys.Get(e, 2)) << e;
    EXPECT_EQ(q.run.RYg.Get(e), q.run.Yg.Get(e, 2)) << e;
    EXPECT_EQ(q.run.RSt.Get(e), q.run.St.Get(e, 2)) << e;
    EXPECT_EQ(q.run.RDis.Get(e), q.run.Dis.Get(e, 2)) << e;
  }
}

TEST(RdOxTh, ADatabaseWithoutSiliconClassesIsFatal) {
  struct Case {
    const char* label;
    const char* unit;
    const char* message;
  };
  const Case cases[] = {
      {"Ferro-silicium", "Mel_Tool / Rd_Ox_Th / 2",
       "Pas de ferro silicium dans base de données thermo-chimiques."},
      {"Carbure de silicium", "Mel_Tool / Rd_Ox_Th / 2",
       "Pas de carbure de silicium dans base de données thermo-chimiques."},
  };
  for (const Case& c : cases) {
    // The class renamed so that no label matches its category.
    std::vector<std::string> lines = Small_Thermo_Lines();
    for (std::string& line : lines) {
      // Only labels that begin with the class name are changed, and the rest of the line, with its
      // values, stays as it was.
      if (line.rfind(c.label, 0) == 0) line.replace(0, std::string(c.label).size(), "Autre classe");
    }
    const auto thermo = Small_Thermo(lines);
    const auto model = Read_Small_Study(Small_Study_Lines());
    Run_Materials run;
    // The run holds nothing but coke, so the error must come even when no material needs a silicon
    // class.
    run.compositions = Compositions({"Coke C"}, {{{kC, 0.88}}});
    run.n_add = 1;
    const auto shown = Fatal_Of([&] { Rd_Ox_Th(*thermo, *model, 0, run); });
    EXPECT_EQ(shown.title, Ansi(std::string("Erreur fatale, unité ") + c.unit)) << c.label;
    EXPECT_EQ(shown.message, Ansi(c.message)) << c.label;
  }
}

TEST(RdOxTh, AMissingElementOrGasIsFatal) {
  std::vector<std::string> lines = Small_Thermo_Lines();
  // "X_?" renamed: the catch-all is missing.
  for (std::string& line : lines) {
    // The whole line has to match. If the fixture's element line changes, nothing is renamed here
    // and the expected error does not come.
    if (line == "Fe C Si Mn Ca Al H O X_?") line = "Fe C Si Mn Ca Al H O Xx";
  }
  const auto thermo = Small_Thermo(lines);
  const auto shown = Fatal_Of([&] { Find_Bed_Positions(*thermo); });
  EXPECT_EQ(shown.title, Ansi("Erreur fatale, unité Mel_Tool / Rd_Ox_Th"));
  EXPECT_EQ(shown.message, Ansi("Elément \"X_?\" absent de la base de données thermo-chimiques."));
}

TEST(Enthalpies, EachSetAtItsTemperature) {
  const auto thermo = Small_Thermo();
  // The entries are used by position: 20 for Hb, 25 for H1 and H3, 1480 for H2, 1500 for H4, and
  // 400 for H5 and Ht. H3 and H5 read the same table at two temperatures.
  const Vect_Reel temp{20, 25, 1480, 1500, 400, 0};
  Run_Enthalpies h;
  Evaluate_Enthalpies(*thermo, temp, h);
  for (int e = 1; e <= kElements; ++e) {
    EXPECT_NEAR(h.H1.Get(e), Table_H(1, e, 25), 1e-9) << e;
    EXPECT_NEAR(h.H2.Get(e), Table_H(2, e, 1480), 1e-9) << e;
    EXPECT_NEAR(h.H3.Get(e), Table_H(3, e, 25), 1e-9) << e;
    EXPECT_NEAR(h.H4.Get(e), Table_H(4, e, 1500), 1e-9) << e;
    EXPECT_NEAR(h.H5.Get(e), Table_H(3, e, 400), 1e-9) << e;
  }
  for (int g = 1; g <= kGases; ++g) {
    EXPECT_NEAR(h.Hb.Get(g), Gas_Table_H(g, 20), 1e-9) << g;
    EXPECT_NEAR(h.Ht.Get(g), Gas_Table_H(g, 400), 1e-9) << g;
  }
}

TEST(ReturnsAdjustment, MinorElementsAccumulateAndTheBaseElementsStay) {
  const Small_Bed bed;
  const Bed_Positions p = Find_Bed_Positions(*bed.thermo);
  const Working_Matrices w = Adjust_Returns(bed.run, 0.3, 1.0, p);
  // Mn of scrap A: Yf0 0.75, returns' Mn yields 0.8 / 0.2 / 0.
  const double E = 1 + 0.75 * 0.3 / (1 - 0.8 * 0.3);
  // E sums the passes through the returns: the first brings back 0.75 * 0.3 = 0.225, each later
  // one 0.8 * 0.3 = 0.24 of the one before, so E = 1 + 0.225 / 0.76, about 1.296. The oxidised
  // amount does not grow with the total, so its share is divided by E.
  EXPECT_NEAR(w.St->Get(kMn, 1), 0.1 / E, 1e-15);
  EXPECT_NEAR(w.Yf->Get(kMn, 1), 0.75 + (E - 1) * 0.8, 1e-15);
  // Iron and slag yields now sum to E instead of 1, about 0.987 + 0.309, because the returned
  // manganese is counted with the material that first brought it.
  EXPECT_NEAR(w.Ys->Get(kMn, 1), 0.25 + (E - 1) * 0.2, 1e-15);
  EXPECT_NEAR(w.Yg->Get(kMn, 1), 0.0, 1e-15);
  // Compared exactly, since these elements must be copied without any arithmetic.
  for (int e : {kFe, kC, kSi, kO}) {
    for (int m = 1; m <= 5; ++m) {
      EXPECT_EQ(w.St->Get(e, m), bed.run.St.Get(e, m));
      EXPECT_EQ(w.Yf->Get(e, m), bed.run.Yf.Get(e, m));
      EXPECT_EQ(w.Ys->Get(e, m), bed.run.Ys.Get(e, m));
      EXPECT_EQ(w.Yg->Get(e, m), bed.run.Yg.Get(e, m));
    }
  }
  // Without returns nothing changes.
  const Working_Matrices none = Adjust_Returns(bed.run, 0.0, 1.0, p);
  EXPECT_EQ(none.Yf->Get(kMn, 1), 0.75);
  EXPECT_EQ(none.St->Get(kMn, 1), 0.1);
}

// The test is whether 0.8 times the product of the two numbers stays below 1, as the series over
// the passes has a finite sum only then.
TEST(ReturnsAdjustment, ReturnsSettleWhileTheyBringBackLessThanTheyTake) {
  const Small_Bed bed;
  const Bed_Positions p = Find_Bed_Positions(*bed.thermo);
  // Mn goes to the iron at 0.8 from the returns; Fe (0.995) is a base element.
  EXPECT_TRUE(Returns_Settle(bed.run, 1.0, 1.0, p));
  // 0.8 * 1.2 = 0.96 still settles. Iron would give 0.995 * 1.2 = 1.194, so this also shows that
  // base elements are left out.
  EXPECT_TRUE(Returns_Settle(bed.run, 1.2, 1.0, p));
  // 0.8 * 1.25 reaches 1, and the limit itself already counts as not settling.
  EXPECT_FALSE(Returns_Settle(bed.run, 1.25, 1.0, p));
  // 0.5 * 2.5 gives the same 1.25, so the second number weighs as much as the first.
  EXPECT_FALSE(Returns_Settle(bed.run, 0.5, 2.5, p));
}

}  // namespace
}  // namespace meltora
