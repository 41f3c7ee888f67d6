// Both computing cores on the example studies, with the installation data set compiled by the
// program's own readers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "data/installation.h"
#include "engine/charge_run.h"
#include "engine/engine_fixture.h"
#include "engine/lp_export.h"
#include "engine/optimal_bed.h"
#include "engine/pivot_values.h"
#include "engine/preselection.h"
#include "foundation/obj_list.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "project/project_model.h"
#include "report/bed_valuation.h"
#include "report/category_labels.h"
#include "report/heat_balance.h"
#include "shell/standard_factory.h"
#include "support/run_process.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/words.h"
#include "thermo/blast_air.h"
#include "thermo/mth.h"

namespace meltora {
namespace {

using namespace meltora::testing;

struct Example {
  const char* file;
  // The hand-check values of the data set: coke (kg/t), blast air (Nm3/t), slag (kg/t).
  double coke, blast, slag;
};

class ExampleRuns : public Installed_Test, public ::testing::WithParamInterface<Example> {
 protected:
  std::unique_ptr<Project_Model> Study() const {
    return Read_Study(*Source_Lines(std::string("examples/") + GetParam().file));
  }
  Run_Sources Sources() { return Sources_Of(installation.bases, Standard_Factory()); }
};

class ExampleRunsWithoutPigIron : public Installed_Test {};
class ExampleRunsWithSiliconDissociation : public Installed_Test {};

// The study's own selection, as flags parallel to the bases' names.
struct Selection {
  explicit Selection(const Project_Model& model) {
    const Loaded_Bases& b = Installed().bases;
    const std::array<std::pair<Vect_Bool*, Base_Kind>, 3> bases = {
        {{&scrap, Base_Kind::Scrap}, {&pig, Base_Kind::Pig}, {&additions, Base_Kind::Addition}}};
    for (const auto& [flags, kind] : bases) {
      const Name_List& names = *b.Names(kind);
      flags->SetCount(names.GetCount());
      for (int i = 1; i <= names.GetCount(); ++i) {
        flags->Put(i, model.Sel_Names().Find_Name(names.Get(i), true) > 0);
      }
    }
  }
  Selection& Without_Pig_Irons() {
    for (int i = 1; i <= pig.GetCount(); ++i) pig.Put(i, false);
    return *this;
  }
  void Apply(Project_Model& model, Installation& installation) const {
    const Loaded_Bases& b = installation.bases;
    UpdatePreselection(model, {*b.Names(Base_Kind::Scrap), scrap}, {*b.Names(Base_Kind::Pig), pig},
                       {*b.Names(Base_Kind::Addition), additions}, installation.Thermo());
  }

  Vect_Bool scrap, pig, additions;
};

int Material(const Charge_Run& run, const char* prefix) {
  const auto& names = static_cast<const Name_List&>(run.materials.compositions->Attached());
  for (int m = 1; m <= names.GetCount(); ++m) {
    if (names.Get(m).rfind(prefix, 0) == 0) return m;
  }
  return 0;
}

// The printed heat balance of a solved run closes on the programme's optimum, in MJ per tonne.
void Expect_Balance_Closes(const Project_Model& model, const Thermo_Base& database,
                           const Charge_Run& run) {
  Category_Labels labels;
  const Heat_Balance balance = Compute_Heat_Balance(
      {model, database, run.materials, run.enthalpies, *run.X, run.results,
       run.returns_value.MargRet, run.returns_value.AvgRet, labels});
  EXPECT_NEAR(balance.Total_Out(), balance.Total_In(), 1e-6) << balance.Total_In();
}

TEST_P(ExampleRuns, OptimalBedMeetsTheTargetsAndBalancesItsHeat) {
  const auto model = Study();
  ASSERT_NE(model, nullptr);
  Charge_Run run(Sources(), *model);
  ASSERT_TRUE(Optimal_Bed(run).Solved());
  const Vect_Reel& P = run.results.P;
  const Bed_Positions& p = run.Positions();
  EXPECT_EQ(P.Get(p.C), model->Carbon_Target());
  EXPECT_NEAR(P.Get(p.Si), model->Silicon_Target(), 1e-9);
  EXPECT_NEAR(P.Sum(), 1.0, 1e-9);
  // The heat row of the programme at the study's own rate holds for the bed.
  run.Prepare();
  const auto programme = run.Build(BuildProgramme);
  double heat = 0;
  for (int j = 1; j <= programme->A.GetCols(); ++j) heat += programme->A.Get(2, j) * run.X->Get(j);
  EXPECT_NEAR(heat, programme->b.Get(2), 1e-9);
  run.Restore();

  // The heat balance of the report closes on the bed.
  Expect_Balance_Closes(*model, thermo, run);

  const int n = run.materials.Count();
  const Example& e = GetParam();
  EXPECT_NEAR(1000 * run.X->Get(Material(run, "Coke")), e.coke, 0.02 * e.coke);
  EXPECT_NEAR(1000 * run.X->Get(n + 1) / Blast_Density(), e.blast, 0.02 * e.blast);
  EXPECT_NEAR(1000 * run.results.S.Sum(), e.slag, 0.02 * e.slag);
}

// A study with returns and no pig iron: the returns melt as a pig iron would, and the heat
// balance still closes.
TEST_F(ExampleRunsWithoutPigIron, TheHeatBalanceCloses) {
  auto model = Read_Study(*Source_Lines("examples/GRISE_VF.D"));
  ASSERT_NE(model, nullptr);
  ASSERT_GT(model->Return_Data().Get(1), 0.0);
  Selection(*model).Without_Pig_Irons().Apply(*model, installation);
  ASSERT_EQ(model->Cat_Counts().Get(2), 0);
  Charge_Run run(Sources_Of(installation.bases, Standard_Factory()), *model);
  ASSERT_TRUE(Optimal_Bed(run).Solved());
  Expect_Balance_Closes(*model, thermo, run);
  EXPECT_NEAR(run.results.P.Sum(), 1.0, 1e-9);
}

// The installation's database with a dissociation heat on the silicon of the ferro-silicon
// class (the data set keeps such heats on carbon only).
std::unique_ptr<Thermo_Base> Database_With_Silicon_Dissociation(const Temp_Dir& dir) {
  auto lines = Source_Lines("data/THERMO.txt");
  std::vector<std::string> text;
  bool in_block = false;
  for (int i = 1; i <= lines->GetCount(); ++i) {
    std::string line = lines->Line_Text(i);
    if (line.find("CHALEUR DE DISSOCIATION") != std::string::npos) in_block = true;
    if (in_block && line.rfind("Ferro-silicium", 0) == 0) {
      // Label, then Fe, C, Si, ...: the third number becomes 1.2 MJ per kg of silicon.
      const int start = Word_Start(line, " ", 4);
      const int length = Word_Length(line, " ", 4);
      line.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), "1.200");
      in_block = false;
    }
    text.push_back(line);
  }
  EXPECT_TRUE(Write_Text_Lines(dir.File("THERMO.txt"), text));
  Write_Bytes(dir.File("GAZ.txt"), Read_Bytes(Ansi(Source_File("data/GAZ.txt"))));
  bool ok = false;
  auto data = Mth(Standard_Factory(), dir.File("THERMO.txt"), dir.File("GAZ.txt"), ok);
  auto thermo = std::make_unique<Thermo_Base>();
  EXPECT_TRUE(ok && thermo->Bind_Thermo(std::move(data)));
  return thermo;
}

// A dissociation heat on an element other than carbon is counted once by the programme, as by
// the printed heat balance, so the balance still closes.
TEST_F(ExampleRunsWithSiliconDissociation, TheHeatBalanceStaysClosed) {
  Temp_Dir dir;
  const auto database = Database_With_Silicon_Dissociation(dir);
  auto model = Read_Study(*Source_Lines("examples/GRISE_VF.D"));
  ASSERT_NE(model, nullptr);
  Run_Sources sources = Sources_Of(installation.bases, Standard_Factory());
  sources.thermo = database.get();
  Charge_Run run(sources, *model);
  ASSERT_TRUE(Optimal_Bed(run).Solved());
  const int fesi = Material(run, "Ferro-silicium");
  ASSERT_GT(fesi, 0);
  ASSERT_GT(run.X->Get(fesi), 1e-6);
  EXPECT_EQ(run.materials.Dis.Get(Element(*database, "Si"), fesi), 1.2);
  Expect_Balance_Closes(*model, *database, run);
}

TEST_P(ExampleRuns, TheHeatBalanceClosesWithoutReturns) {
  auto model = Study();
  ASSERT_NE(model, nullptr);
  model->Return_Data().Put(1, 0.0);
  Charge_Run run(Sources(), *model);
  ASSERT_TRUE(Optimal_Bed(run).Solved());
  Expect_Balance_Closes(*model, thermo, run);
}

// The total cost that the report prints is the programme's optimum, whatever the valuation
// of CO: the optimum minimises what the report charges for the whole top gas.
TEST_P(ExampleRuns, TheReportedTotalCostIsTheOptimum) {
  for (const double co_value : {-1.0, 12.0, 30.0}) {
    auto model = Study();
    ASSERT_NE(model, nullptr);
    if (co_value >= 0.0) {
      model->Valor_Data().Put(3, co_value);
      model->Compute_Gas_Costs();
    }
    Charge_Run run(Sources(), *model);
    ASSERT_TRUE(Optimal_Bed(run).Solved());
    Category_Labels labels;
    const double total =
        Total_Bed_Cost({*model, thermo, run.materials, run.enthalpies, *run.X, run.results,
                        run.returns_value.MargRet, run.returns_value.AvgRet, labels});
    EXPECT_NEAR(total, run.returns_value.z3, 1e-6) << "CO at " << co_value;
    Temp_Dir dir;
    ASSERT_EQ(Write_Study_LP(Sources(), *model, dir.File("etude.lp")), LP_Export::Written);
    EXPECT_NEAR(Glpk_Optimum(dir.Native() + "etude.lp"), total, 1e-6) << "CO at " << co_value;
  }
}

// glpsol run on an exported programme as it is: its status line and its objective.
struct Glpsol_Answer {
  bool optimal = false;
  double objective = 0.0;
};

Glpsol_Answer Glpsol(const Temp_Dir& dir, const std::string& lp_file) {
  const Process_Result r =
      Run_Process({MELTORA_GLPSOL_PATH, "--lp", lp_file, "-o", "solution.txt"}, dir.Native());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const std::string text = Read_Bytes(dir.File("solution.txt"));
  Glpsol_Answer a;
  a.optimal = text.find("Status:     OPTIMAL") != std::string::npos;
  const std::size_t at = text.find("obj = ");
  if (at != std::string::npos) a.objective = std::stod(text.substr(at + 6));
  return a;
}

// Entries that are zero in exact arithmetic are zeros in the exported programme, which
// glpsol then solves as it is, also with a material fixed by equal limits.
TEST_P(ExampleRuns, GlpsolSolvesTheExportedProgrammeAsItIs) {
  for (const bool fixed : {false, true}) {
    auto model = Study();
    ASSERT_NE(model, nullptr);
    if (fixed) {
      Charge_Run first(Sources(), *model);
      ASSERT_TRUE(Optimal_Bed(first).Solved());
      const int place = Study_Place(first.materials, 1);
      const double x = std::round(first.X->Get(1) * 1e4) / 1e4;
      model->Low_Bound().Put(place, x);
      model->High_Bound().Put(place, x);
    }
    Charge_Run run(Sources(), *model);
    ASSERT_TRUE(Optimal_Bed(run).Solved());
    Temp_Dir dir;
    ASSERT_EQ(Write_Study_LP(Sources(), *model, dir.File("etude.lp")), LP_Export::Written);
    EXPECT_EQ(Read_Bytes(dir.File("etude.lp")).find("= -0\n"), std::string::npos);
    const Glpsol_Answer a = Glpsol(dir, "etude.lp");
    EXPECT_TRUE(a.optimal) << (fixed ? "first material fixed" : "as the study has it");
    const double z = run.returns_value.z3;
    EXPECT_NEAR(a.objective, z, 1e-7 * std::abs(z));
  }
}

TEST_P(ExampleRuns, GlpkSolvesTheStudysLpFileToTheSameCost) {
  auto model = Study();
  ASSERT_NE(model, nullptr);
  Temp_Dir dir;
  ASSERT_EQ(Write_Study_LP(Sources(), *model, dir.File("etude.lp")), LP_Export::Written);
  Charge_Run run(Sources(), *model);
  ASSERT_TRUE(Optimal_Bed(run).Solved());
  // The programme's objective counts the heat losses at 0 cost: z3.
  const double z = run.returns_value.z3;
  EXPECT_NEAR(Glpk_Optimum(dir.Native() + "etude.lp"), z, 1e-7 * std::abs(z));
}

TEST_P(ExampleRuns, PivotValues) {
  auto model = Study();
  ASSERT_NE(model, nullptr);
  Charge_Run run(Sources(), *model);
  Pivot_Results r;
  const Pivot_Outcome outcome = Pivot_Values(run, r);
  ASSERT_EQ(outcome.failed, Pivot_Search::None);
  ASSERT_GE(r.ref, 1);
  EXPECT_EQ(Study_Place(run.materials, r.ref), model->Ref_Index());
  EXPECT_EQ(r.Piv_Valeur.Get(r.ref), model->Price_Data().Get(model->Ref_Index()));
  for (int j = 1; j <= r.M; ++j) {
    EXPECT_TRUE(std::isfinite(r.Piv_Valeur.Get(j))) << j;
    // Each change is absorbed by its own material: about a tonne per tonne of iron.
    EXPECT_GT(r.Piv_Lits.Get(j, j + 1), 0.5) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRuns,
                         ::testing::Values(Example{"GRISE_VF.D", 138, 716, 44},
                                           Example{"GS_VC_O2.D", 133, 531, 52},
                                           Example{"OLIGOS.D", 133, 724, 60}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace meltora
