#pragma once
// The linear programmes that GLPK ships as examples (glpk-utils), read with GLPK's own readers
// and turned into the solver's form: bounds become rows, a free column becomes the difference
// of two, a column with a lower or upper bound is measured from it, "≥" rows are negated and
// the equations come first. Integer marks are ignored: these are the programmes' relaxations,
// as GLPK's simplex solves them.
#include <glpk.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/random_lp.h"

namespace meltora::testing {

// Where the Debian package puts them.
inline std::string Glpk_Examples_Folder() {
  return "/usr/share/doc/glpk-utils/examples/";
}

struct Glpk_Example {
  std::string file;
  bool maximise_instead = false;  // solve with the other direction than the file's
};

// The 26 continuous or relaxed programmes of the examples, and murtagh in both directions.
inline std::vector<Glpk_Example> Glpk_Examples() {
  std::vector<Glpk_Example> examples;
  for (const char* file :
       {"alloy.mps",   "furnace.mps", "icecream.mps", "murtagh.mps",  "plan.mps",  "samp1.mps",
        "samp2.mps",   "plan.lp",     "wolfra6d.lp",  "assign.mod",   "cf12a.mod", "cf12b.mod",
        "cpp.mod",     "dea.mod",     "diet.mod",     "dist.mod",     "egypt.mod", "food.mod",
        "food2.mod",   "maxflow.mod", "powpl25h.mod", "powplant.mod", "prod.mod",  "spp.mod",
        "stigler.mod", "train.mod",   "transp.mod"}) {
    examples.push_back({file});
  }
  examples.push_back({"murtagh.mps", true});
  return examples;
}

// A problem object read from an example file; null when it cannot be read.
inline glp_prob* Read_Glpk_Example(const Glpk_Example& example) {
  glp_term_out(GLP_OFF);
  const std::string path = Glpk_Examples_Folder() + example.file;
  glp_prob* lp = glp_create_prob();
  int failure = 1;
  const std::string ext = std::filesystem::path(example.file).extension().string();
  if (ext == ".mps") {
    failure = glp_read_mps(lp, GLP_MPS_DECK, nullptr, path.c_str());
    if (failure != 0) failure = glp_read_mps(lp, GLP_MPS_FILE, nullptr, path.c_str());
  } else if (ext == ".lp") {
    failure = glp_read_lp(lp, nullptr, path.c_str());
  } else {
    glp_tran* model = glp_mpl_alloc_wksp();
    failure = glp_mpl_read_model(model, path.c_str(), 0);
    if (failure == 0) failure = glp_mpl_generate(model, nullptr);
    if (failure == 0) glp_mpl_build_prob(model, lp);
    glp_mpl_free_wksp(model);
  }
  if (failure != 0) {
    glp_delete_prob(lp);
    return nullptr;
  }
  if (example.maximise_instead) {
    glp_set_obj_dir(lp, glp_get_obj_dir(lp) == GLP_MIN ? GLP_MAX : GLP_MIN);
  }
  return lp;
}

// The solver's form of a GLPK problem; the problem's objective is sense × c · y + constant.
struct Converted_Lp {
  Dense_Lp lp;
  double sense = 1.0;
  double constant = 0.0;
};

inline Converted_Lp Convert_Glpk_Problem(glp_prob* problem) {
  const int rows = glp_get_num_rows(problem);
  const int cols = glp_get_num_cols(problem);
  Converted_Lp out;
  out.sense = glp_get_obj_dir(problem) == GLP_MAX ? -1.0 : 1.0;
  out.constant = glp_get_obj_coef(problem, 0);

  // x_j = shift_j + Σ sign × y over its new columns.
  struct Term {
    int column;
    double sign;
  };
  std::vector<std::vector<Term>> terms(static_cast<std::size_t>(cols) + 1);
  std::vector<double> shift(static_cast<std::size_t>(cols) + 1, 0.0);
  std::vector<std::pair<int, double>> bound_rows;  // y ≤ value
  int n = 0;
  for (int j = 1; j <= cols; ++j) {
    const int type = glp_get_col_type(problem, j);
    const double lb = glp_get_col_lb(problem, j);
    const double ub = glp_get_col_ub(problem, j);
    auto& t = terms[static_cast<std::size_t>(j)];
    if (type == GLP_FR) {
      t = {{n++, 1.0}, {n++, -1.0}};
    } else if (type == GLP_UP) {
      shift[static_cast<std::size_t>(j)] = ub;
      t = {{n++, -1.0}};
    } else {
      shift[static_cast<std::size_t>(j)] = lb;
      t = {{n++, 1.0}};
      if (type == GLP_DB || type == GLP_FX) bound_rows.emplace_back(t[0].column, ub - lb);
    }
  }

  // Rows as (coefficients over y, right-hand side), equations apart.
  using Row = std::pair<std::vector<double>, double>;
  std::vector<Row> equations, inequalities;
  std::vector<int> index(static_cast<std::size_t>(cols) + 1);
  std::vector<double> value(static_cast<std::size_t>(cols) + 1);
  for (int i = 1; i <= rows; ++i) {
    const int type = glp_get_row_type(problem, i);
    if (type == GLP_FR) continue;
    const int count = glp_get_mat_row(problem, i, index.data(), value.data());
    std::vector<double> a(static_cast<std::size_t>(n), 0.0);
    double constant = 0.0;
    for (int k = 1; k <= count; ++k) {
      const auto j = static_cast<std::size_t>(index[static_cast<std::size_t>(k)]);
      const double v = value[static_cast<std::size_t>(k)];
      constant += v * shift[j];
      for (const Term& t : terms[j]) a[static_cast<std::size_t>(t.column)] += v * t.sign;
    }
    const double lb = glp_get_row_lb(problem, i) - constant;
    const double ub = glp_get_row_ub(problem, i) - constant;
    if (type == GLP_FX) {
      equations.emplace_back(a, lb);
      continue;
    }
    if (type == GLP_UP || type == GLP_DB) inequalities.emplace_back(a, ub);
    if (type == GLP_LO || type == GLP_DB) {
      for (double& e : a) e = -e;
      inequalities.emplace_back(a, -lb);
    }
  }
  for (const auto& [column, upper] : bound_rows) {
    std::vector<double> a(static_cast<std::size_t>(n), 0.0);
    a[static_cast<std::size_t>(column)] = 1.0;
    inequalities.emplace_back(a, upper);
  }

  const int m = static_cast<int>(equations.size() + inequalities.size());
  out.lp = Dense_Lp(m, n, static_cast<int>(equations.size()));
  int i = 0;
  for (const auto* group : {&equations, &inequalities}) {
    for (const Row& row : *group) {
      for (int j = 0; j < n; ++j) out.lp.At(i, j) = row.first[static_cast<std::size_t>(j)];
      out.lp.b[static_cast<std::size_t>(i)] = row.second;
      ++i;
    }
  }
  for (int j = 1; j <= cols; ++j) {
    const double cj = glp_get_obj_coef(problem, j);
    out.constant += cj * shift[static_cast<std::size_t>(j)];
    for (const Term& t : terms[static_cast<std::size_t>(j)]) {
      out.lp.c[static_cast<std::size_t>(t.column)] += out.sense * cj * t.sign;
    }
  }
  return out;
}

// GLPK's primal simplex on the problem as read (presolve off, scaled as glpsol scales): its
// status, and the objective when optimal.
inline int Solve_Glpk_Example(glp_prob* problem, double& objective) {
  glp_scale_prob(problem, GLP_SF_AUTO);
  glp_std_basis(problem);
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  parm.presolve = GLP_OFF;
  const int failure = glp_simplex(problem, &parm);
  objective = glp_get_obj_val(problem);
  return failure != 0 ? GLP_UNDEF : glp_get_status(problem);
}

}  // namespace meltora::testing
