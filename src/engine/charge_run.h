#pragma once
// One run of a computing command: the preselected materials with their per-material data, the
// enthalpies, and the solves of the charge-bed programme, which install the run's matrices in
// the database's working places and put the class matrices back when the run ends.
#include <functional>
#include <memory>

#include "engine/bed_positions.h"
#include "engine/charge_programme.h"
#include "engine/programme_memo.h"
#include "engine/result_quantities.h"
#include "engine/run_outcome.h"
#include "engine/run_results.h"
#include "engine/simplexe.h"

namespace meltora {

class Loaded_Bases;
class Mat_Base;
class Obj_Factory;
class Project_Model;
class Thermo_Base;

struct Run_Sources {
  const Mat_Base* scrap = nullptr;
  const Mat_Base* pig = nullptr;
  const Mat_Base* additions = nullptr;
  Thermo_Base* thermo = nullptr;
  Obj_Factory* factory = nullptr;
};

// The loaded bases as run sources; they must all be loaded (Bases_Ok).
Run_Sources Sources_Of(Loaded_Bases& bases, Obj_Factory& factory);

// One solve: the solution and the costs it was found with, or the failure.
struct Solution {
  std::unique_ptr<Vect_Reel> x;  // null unless solved
  std::unique_ptr<Vect_Reel> c;
  Run_Outcome outcome;
};

// The value of the returns, from the costs of the three solves of the optimal bed.
struct Returns_Value {
  double z1 = 0.0;  // returns rate raised by 1e-6
  double z2 = 0.0;  // no returns
  double z3 = 0.0;  // the study's rate
  double MargRet = 0.0;
  double AvgRet = 0.0;
};

class Charge_Run {
 public:
  using Build_Function = std::function<std::unique_ptr<Charge_Programme>(const Programme_Inputs&)>;

  Charge_Run(const Run_Sources& sources, Project_Model& model);
  ~Charge_Run();
  Charge_Run(const Charge_Run&) = delete;
  Charge_Run& operator=(const Charge_Run&) = delete;

  // Takes the preselected materials out of the bases, prepares their per-material data and
  // evaluates the enthalpies; the per-material matrices then stand in the database's working
  // places. A missing element or gas, or a missing silicon class, is a fatal error; a scrap
  // whose analysis cannot be oxidised ends the preparation with its message in the outcome.
  Run_Outcome Prepare();

  // The programme at the study's current returns rate: the returns adjustment installs the
  // working state and yields, then `build` makes the programme, reusing what the run's
  // earlier programmes built from the same returns data and study numbers. Null when the
  // returns cannot settle at that rate.
  std::unique_ptr<Charge_Programme> Build(const Build_Function& build);
  // One solve: Build, Simplexe, and the base matrices take their places again. Each solve
  // starts from the optimal basis of the run's previous one when that is still a feasible
  // basis (the solves of a run are neighbours), unless warm starts are off.
  Solution Solve(const Build_Function& build);
  void Set_Warm_Starts(bool on) { warm_starts_ = on; }
  // Solve(BuildPivotProgramme(in, free, q)), the programme kept by the run per returns data
  // and changed in place from one solve to the next.
  Solution Solve_Pivot(int free, const Vect_Reel& q);
  // Build from the study's numbers as they stand, which may have changed since the run's
  // solves (the materials and their data stay as Prepare found them), then the base matrices
  // take their places again: the programme alone.
  std::unique_ptr<Charge_Programme> Rebuild(const Build_Function& build);
  // The optimal basis, dual values and reduced costs of the last solve; empty when it failed.
  const Simplex_Optimum& Last_Optimum() const { return series_.Optimum(); }

  // The class matrices of the database back in their places (also on destruction).
  void Restore();

  // What a programme is built from, with the database's working matrices.
  Programme_Inputs Inputs() const;
  Result_Inputs Results_Inputs() const;

  Project_Model& Model() { return model_; }
  const Project_Model& Model() const { return model_; }
  const Thermo_Base& Thermo() const { return *sources_.thermo; }
  const Bed_Positions& Positions() const { return positions_; }
  int Metallic_Count() const { return materials.n_scrap + materials.n_pig; }

  Run_Materials materials;
  Run_Enthalpies enthalpies;
  // The optimal bed: the solution of the last solve, its cost vector, its physical results.
  // Material m of the run is entry m of X and c, named by entry m of the names attached to
  // materials.compositions; its place in the study is materials.selection[m].
  std::unique_ptr<Vect_Reel> X;
  std::unique_ptr<Vect_Reel> c;
  Bed_Results results;
  Returns_Value returns_value;

 private:
  void Map_Selection();
  // The working state and yields at the study's returns data in the database's working
  // places; false when the returns cannot settle.
  bool Install_Working();
  Programme_Inputs Memo_Inputs();
  Solution Solve_Programme(Charge_Programme& p);
  void Install_Base(bool with_dissociation);
  void Install_Copy(Class_Kind kind, const Mat_Reel& m);

  Run_Sources sources_;
  Project_Model& model_;
  Bed_Positions positions_;
  Simplex_Series series_;
  Programme_Memo memo_;
  bool warm_starts_ = true;
};

// Puts the class matrices of the database back when a computation ends, however it ends.
class Restore_On_Exit {
 public:
  explicit Restore_On_Exit(Charge_Run& run) : run_(run) {}
  ~Restore_On_Exit() { run_.Restore(); }
  Restore_On_Exit(const Restore_On_Exit&) = delete;
  Restore_On_Exit& operator=(const Restore_On_Exit&) = delete;

 private:
  Charge_Run& run_;
};

// The study's returns rate Return_Data[1] while a command changes it; put back on
// destruction, whatever ends the command.
class Returns_Rate {
 public:
  explicit Returns_Rate(Project_Model& model);
  ~Returns_Rate();
  Returns_Rate(const Returns_Rate&) = delete;
  Returns_Rate& operator=(const Returns_Rate&) = delete;

  double Initial() const { return initial_; }
  void Set(double rate);

 private:
  Project_Model& model_;
  double initial_;
};

}  // namespace meltora
