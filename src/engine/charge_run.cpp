/*
 * Runs the solves of the charge bed against matrices held in the thermo database. Prepare must
 * succeed first: it extracts the materials, derives their data and enthalpies and installs the
 * base matrices. A solve then lays the returns-adjusted state and yields over them, builds a
 * programme from what is installed, passes it to the simplex series and copies the base back. The
 * memo keeps adjusted matrices and programmes between solves, and the series keeps the last basis.
 */
#include "engine/charge_run.h"

#include <stdexcept>
#include <vector>

#include "engine/enthalpies.h"
#include "engine/material_data.h"
#include "engine/returns_adjustment.h"
#include "engine/simplexe.h"
#include "materials/extract_materials.h"
#include "project/project_model.h"
#include "text/name_list.h"
#include "thermo/loaded_bases.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

Solution Diverged() {
  Solution s;
  s.outcome.returns_diverge = true;
  return s;
}

}  // namespace

Run_Sources Sources_Of(Loaded_Bases& bases, Obj_Factory& factory) {
  Run_Sources s{bases.Base(Base_Kind::Scrap), bases.Base(Base_Kind::Pig),
                bases.Base(Base_Kind::Addition), &bases.Thermo(), &factory};
  if (s.scrap == nullptr || s.pig == nullptr || s.additions == nullptr || !s.thermo->Bound()) {
    throw std::logic_error("a run needs the loaded bases");
  }
  return s;
}

Charge_Run::Charge_Run(const Run_Sources& sources, Project_Model& model)
    : sources_(sources), model_(model) {}

Charge_Run::~Charge_Run() {
  Restore();
}

Run_Outcome Charge_Run::Prepare() {
  // What the memo holds was derived from the previous materials, which are about to be replaced.
  memo_.Forget();
  Thermo_Base& thermo = *sources_.thermo;
  positions_ = Find_Bed_Positions(thermo);
  Extracted_Materials extracted =
      Extract_Materials(*sources_.scrap, *sources_.pig, *sources_.additions, model_.Sel_Names(),
                        thermo.Elt_Names(), *sources_.factory);
  materials.compositions = std::move(extracted.materials);
  materials.n_scrap = extracted.n_scrap;
  materials.n_pig = extracted.n_pig;
  materials.n_add = extracted.n_add;
  Map_Selection();
  Run_Outcome outcome;
  // A fault returns before the enthalpies are evaluated and the base matrices installed, so no
  // solve may follow it.
  outcome.material_fault = Rd_Ox_Th(thermo, model_, extracted.gangue_col, materials);
  if (!outcome.Solved()) return outcome;
  Evaluate_Enthalpies(thermo, model_.Temp_Data(), enthalpies);
  Install_Base(true);
  return outcome;
}

// Each material's place among the study's names: a name left out of the extraction leaves
// a gap that the prices and bounds must not slip into.
void Charge_Run::Map_Selection() {
  const Name_List& selected = model_.Sel_Names();
  const auto& names = static_cast<const Name_List&>(materials.compositions->Attached());
  std::vector<bool> used(static_cast<std::size_t>(selected.GetCount()) + 1, false);
  materials.selection.SetCount(materials.Count());
  // Duplicate names take successive places: with A, B, A selected and B not extracted, the first A
  // gets place 1 and the second passes over the used 1 and the unlike 2 to get 3.
  for (int m = 1; m <= materials.Count(); ++m) {
    for (int i = 1; i <= selected.GetCount(); ++i) {
      if (used[static_cast<std::size_t>(i)] || selected.Get(i) != names.Get(m)) continue;
      used[static_cast<std::size_t>(i)] = true;
      materials.selection.Put(m, static_cast<std::int16_t>(i));
      break;
    }
  }
}

// Prepare alone asks for the dissociation matrix, since the returns adjustment replaces only the
// state and the yields.
void Charge_Run::Install_Base(bool with_dissociation) {
  Install_Copy(Class_Kind::State, materials.St);
  if (with_dissociation) Install_Copy(Class_Kind::Dissociation_H, materials.Dis);
  Install_Copy(Class_Kind::Yield_Iron, materials.Yf);
  Install_Copy(Class_Kind::Yield_Slag, materials.Ys);
  Install_Copy(Class_Kind::Yield_Gas, materials.Yg);
}

// The numbers of m in the working place of `kind`, in the matrix already there if any.
void Charge_Run::Install_Copy(Class_Kind kind, const Mat_Reel& m) {
  Thermo_Base& thermo = *sources_.thermo;
  if (Mat_Reel* w = thermo.Installed(kind)) {
    w->Assign(m);
    w->GetStatus();
  } else {
    thermo.Install_Working(kind, Matrix_Copy(m));
  }
}

bool Charge_Run::Install_Working() {
  const double r1 = model_.Return_Data().Get(1);
  const double r4 = model_.Return_Data().Get(4);
  // Tested before anything is installed, so on failure the base matrices stay in place and need no
  // copying back.
  if (!Returns_Settle(materials, r1, r4, positions_)) return false;
  // A reference into the memo: the adjustment fills the slot once, and later solves at the same
  // returns data only copy from it.
  Working_Matrices& w = memo_.At(model_.Return_Data()).working;
  if (!w.St) w = Adjust_Returns(materials, r1, r4, positions_);
  Install_Copy(Class_Kind::State, *w.St);
  Install_Copy(Class_Kind::Yield_Iron, *w.Yf);
  Install_Copy(Class_Kind::Yield_Slag, *w.Ys);
  Install_Copy(Class_Kind::Yield_Gas, *w.Yg);
  return true;
}

Programme_Inputs Charge_Run::Memo_Inputs() {
  Programme_Inputs in = Inputs();
  in.memo = &memo_;
  return in;
}

// On success the adjusted matrices stay installed; Solve and Rebuild copy the base back
// afterwards.
std::unique_ptr<Charge_Programme> Charge_Run::Build(const Build_Function& build) {
  return Install_Working() ? build(Memo_Inputs()) : nullptr;
}

Solution Charge_Run::Solve_Programme(Charge_Programme& p) {
  Solution s;
  std::int16_t code = 0;
  if (!warm_starts_) series_.Forget();
  s.x = series_.Solve(p.A, p.c, p.b, p.n_eq, code);
  s.outcome.code = code;
  if (code != 0) s.x.reset();
  s.c = std::make_unique<Vect_Reel>();
  // Copied because the programme may be destroyed after the solve or changed in place for the next
  // pivot.
  s.c->Assign(p.c);
  return s;
}

Solution Charge_Run::Solve(const Build_Function& build) {
  auto programme = Build(build);
  if (!programme) return Diverged();
  Solution s = Solve_Programme(*programme);
  Install_Base(false);
  return s;
}

Solution Charge_Run::Solve_Pivot(int free, const Vect_Reel& q) {
  // Changed in place, the kept programme reads no working matrix.
  const bool refix = Pivot_Refixable(Memo_Inputs(), free);
  // The answer is taken once, up front, because Kept_Pivot_Programme can fill the slot and so
  // change it; the same value then tells whether the base matrices were displaced.
  if (!refix && !Install_Working()) return Diverged();
  Solution s = Solve_Programme(*Kept_Pivot_Programme(Memo_Inputs(), free, q));
  if (!refix) Install_Base(false);
  return s;
}

std::unique_ptr<Charge_Programme> Charge_Run::Rebuild(const Build_Function& build) {
  auto programme = Build(build);
  Install_Base(false);
  return programme;
}

void Charge_Run::Restore() {
  if (sources_.thermo != nullptr) sources_.thermo->Reset_Class_Matrices();
}

Programme_Inputs Charge_Run::Inputs() const {
  const Thermo_Base& thermo = *sources_.thermo;
  // These point at the working places, so a programme sees whichever matrices are installed when
  // it is built.
  return {&thermo, &model_, &materials, &enthalpies,
          Bed_Matrices{&thermo.Class_State(), &thermo.Class_Dissociation_H(),
                       &thermo.Class_Yield_Iron(), &thermo.Class_Yield_Slag(),
                       &thermo.Class_Yield_Gas()}};
}

Result_Inputs Charge_Run::Results_Inputs() const {
  return {sources_.thermo, &model_, &materials};
}

// The rate to put back is read here, so the guard must exist before the first change.
Returns_Rate::Returns_Rate(Project_Model& model)
    : model_(model), initial_(model.Return_Data().Get(1)) {}

Returns_Rate::~Returns_Rate() {
  model_.Return_Data().Put(1, initial_);
}

void Returns_Rate::Set(double rate) {
  model_.Return_Data().Put(1, rate);
}

}  // namespace meltora
