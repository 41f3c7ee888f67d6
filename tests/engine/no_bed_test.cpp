// Studies without bed whose cause is known: the explanation names the values it must, the
// study with the changes it gives applied has a bed, and every value it names is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/installation.h"
#include "engine/charge_run.h"
#include "engine/no_bed.h"
#include "engine/optimal_bed.h"
#include "platform/encoding.h"
#include "project/project_model.h"
#include "shell/standard_factory.h"
#include "text/line_list.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;

int Place(const Project_Model& model, const char* utf8_name) {
  return model.Sel_Names().Find_Name(Ansi(utf8_name), true);
}

// A value named as the test names it: its kind, and the material's name for a bound.
struct Named {
  Value_Kind kind;
  const char* material = nullptr;
};

struct Case {
  const char* what;
  const char* study;
  std::function<void(Project_Model&)> edit;
  std::vector<Named> conflict;  // at least these values conflict
  std::vector<Named> changed;   // at least these must give way
};

bool Is(const Charge_Run& run, const Study_Value& v, const Named& n) {
  if (v.kind != n.kind) return false;
  if (n.material == nullptr) return true;
  return Study_Place(run.materials, v.index) == Place(run.Model(), n.material);
}

bool Target(Value_Kind kind) {
  return kind == Value_Kind::Carbon || kind == Value_Kind::Silicon || kind == Value_Kind::Losses ||
         kind == Value_Kind::Basicity;
}

std::vector<Case> Cases() {
  return {
      {"silicon out of reach of the silicon carriers",
       "GRISE_VF.D",
       [](Project_Model& m) {
         m.Set_Targets(m.Carbon_Target(), 0.035);
         m.High_Bound().Put(Place(m, "Ferro-silicium 75"), 0.005);
       },
       {{Value_Kind::Silicon}, {Value_Kind::Material_Max, "Ferro-silicium 75"}},
       {{Value_Kind::Material_Max, "Ferro-silicium 75"}}},
      {"chromium below every scrap's",
       "GRISE_VF.D",
       [](Project_Model& m) {
         Vect_Reel& cr = m.Constraint_Coefs(1);
         cr.Put(cr.GetCount(), 0.0001);
       },
       {{Value_Kind::Constraint}, {Value_Kind::Material_Max, "Réfractaire usé"}},
       {{Value_Kind::Constraint}}},
      {"minimum scrap share above the maximum",
       "OLIGOS.D",
       [](Project_Model& m) {
         m.Gen_Data().Put(2, 0.30);
         m.Gen_Data().Put(3, 0.40);
       },
       {{Value_Kind::Scrap_Max}, {Value_Kind::Scrap_Min}},
       {}},
      {"a basicity that no flux reaches",
       "GRISE_VF.D",
       [](Project_Model& m) {
         m.Quality_Data().Put(1, 2.5);
         m.High_Bound().Put(Place(m, "Calcaire"), 0.030);
       },
       {{Value_Kind::Basicity}, {Value_Kind::Material_Max, "Calcaire"}},
       {{Value_Kind::Basicity}}},
      {"a minimum above the maximum",
       "GRISE_VF.D",
       [](Project_Model& m) {
         const int r = Place(m, "Réfractaire usé");
         m.Low_Bound().Put(r, 0.010);
         m.High_Bound().Put(r, 0.005);
       },
       {{Value_Kind::Material_Min, "Réfractaire usé"},
        {Value_Kind::Material_Max, "Réfractaire usé"}},
       {}},
      {"heat losses that the coke allowed cannot cover",
       "GRISE_VF.D",
       [](Project_Model& m) {
         m.Comb_Data().Put(3, 0.9);
         m.High_Bound().Put(Place(m, "Coke de fonderie"), 0.150);
       },
       {{Value_Kind::Losses}, {Value_Kind::Material_Max, "Coke de fonderie"}},
       {{Value_Kind::Material_Max, "Coke de fonderie"}}},
  };
}

class NoBed : public Installed_Test {
 protected:
  std::unique_ptr<Project_Model> Study(const Case& c) {
    auto model = Read_Study(*Source_Lines(std::string("examples/") + c.study));
    c.edit(*model);
    return model;
  }
  Run_Sources Sources() { return Sources_Of(installation.bases, Standard_Factory()); }
};

TEST_F(NoBed, KnownCausesAreNamedAndTheChangesGiveABed) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    auto model = Study(c);
    Charge_Run run(Sources(), *model);
    Bed_Insight insight;
    ASSERT_FALSE(Optimal_Bed(run, &insight).Solved());
    ASSERT_TRUE(insight.explanation);
    const No_Bed_Explanation& e = *insight.explanation;
    ASSERT_TRUE(e.explained);

    // The conflict names the expected values (and, below, only values it needs).
    for (const Named& n : c.conflict) {
      EXPECT_TRUE(std::any_of(e.conflict.begin(), e.conflict.end(),
                              [&](const Study_Value& v) { return Is(run, v, n); }))
          << "not named: kind " << static_cast<int>(n.kind);
    }
    for (const Named& n : c.changed) {
      EXPECT_TRUE(std::any_of(e.changes.begin(), e.changes.end(),
                              [&](const Value_Change& ch) { return Is(run, ch.value, n); }))
          << "not changed: kind " << static_cast<int>(n.kind);
    }

    // Irreducible: the conflict alone (the other limits free, the targets held) has no bed,
    // and freeing any one of its values gives one.
    run.Prepare();
    const auto p = run.Rebuild(BuildProgramme);
    ASSERT_TRUE(p);
    const auto free_but = [&](const Study_Value* also) {
      std::vector<Study_Value> free;
      for (const Study_Value& v : Study_Values(run, *p)) {
        const bool named = std::any_of(e.conflict.begin(), e.conflict.end(),
                                       [&](const Study_Value& w) { return w.row == v.row; });
        if ((!named && !Target(v.kind)) || (also != nullptr && also->row == v.row)) {
          free.push_back(v);
        }
      }
      return Feasible_With(run, *p, free, BuildProgramme);
    };
    EXPECT_FALSE(free_but(nullptr));
    for (const Study_Value& v : e.conflict) EXPECT_TRUE(free_but(&v)) << v.row << " not needed";
    run.Restore();

    // The study with the changes applied (a little further, against rounding) has a bed at
    // the returns rate explained.
    auto relaxed = Study(c);
    Charge_Run relaxed_run(Sources(), *relaxed);
    relaxed_run.Prepare();
    for (const Value_Change& ch : e.changes) {
      const double further =
          (ch.amount > 0.0 ? 1.0 : -1.0) * std::max(0.1, 0.01 * std::fabs(ch.amount));
      Set_Value(relaxed_run, ch.value, ch.value.value + (ch.amount + further) * ch.value.unit);
    }
    Returns_Rate rate(*relaxed);
    if (e.without_returns) rate.Set(0.0);
    EXPECT_TRUE(relaxed_run.Solve(BuildProgramme).outcome.Solved());
    relaxed_run.Restore();
  }
}

}  // namespace
}  // namespace meltora
