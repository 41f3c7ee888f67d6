#pragma once
// GLPK's primal simplex on a Dense_Lp, the reference for the solver's tests and benchmark.
#include <glpk.h>

#include <vector>

#include "random_lp.h"

namespace meltora::testing {

struct Glpk_Answer {
  int status = GLP_UNDEF;  // GLP_OPT, GLP_NOFEAS, GLP_UNBND, ...
  double cost = 0.0;
  std::vector<double> x;
  std::vector<double> row_dual, column_dual;  // GLPK's dual values and reduced costs
  std::vector<bool> basic_row, basic_column;  // the row's auxiliary variable, the column, basic
};

// A new GLPK problem object holding lp (the caller deletes it).
inline glp_prob* Glpk_Problem_Of(const Dense_Lp& lp) {
  glp_term_out(GLP_OFF);
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MIN);
  glp_add_rows(p, lp.rows);
  glp_add_cols(p, lp.cols);
  for (int i = 0; i < lp.rows; ++i) {
    const double bi = lp.b[static_cast<std::size_t>(i)];
    glp_set_row_bnds(p, i + 1, i < lp.equalities ? GLP_FX : GLP_UP, bi, bi);
  }
  for (int j = 0; j < lp.cols; ++j) {
    glp_set_col_bnds(p, j + 1, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(p, j + 1, lp.c[static_cast<std::size_t>(j)]);
  }
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0.0};
  for (int i = 0; i < lp.rows; ++i) {
    for (int j = 0; j < lp.cols; ++j) {
      if (lp.At(i, j) == 0.0) continue;
      ia.push_back(i + 1);
      ja.push_back(j + 1);
      ar.push_back(lp.At(i, j));
    }
  }
  glp_load_matrix(p, static_cast<int>(ar.size()) - 1, ia.data(), ja.data(), ar.data());
  return p;
}

// The programme loaded into a GLPK problem object once; Solve can run many times.
class Glpk_Problem {
 public:
  explicit Glpk_Problem(const Dense_Lp& lp) : lp_(Glpk_Problem_Of(lp)) {
    // As glpsol solves: with GLPK's own scaling, so that rows far from unit scale are judged
    // by their own size.
    glp_scale_prob(lp_, GLP_SF_AUTO);
    glp_init_smcp(&parm_);
    parm_.msg_lev = GLP_MSG_OFF;
    parm_.presolve = GLP_OFF;
  }
  ~Glpk_Problem() { glp_delete_prob(lp_); }
  Glpk_Problem(const Glpk_Problem&) = delete;
  Glpk_Problem& operator=(const Glpk_Problem&) = delete;

  // Solves from the standard basis (all rows' auxiliary variables basic).
  int Solve() {
    glp_std_basis(lp_);
    const int failure = glp_simplex(lp_, &parm_);
    return failure != 0 ? GLP_UNDEF : glp_get_status(lp_);
  }

  Glpk_Answer Answer() const {
    Glpk_Answer answer;
    answer.status = glp_get_status(lp_);
    answer.cost = glp_get_obj_val(lp_);
    for (int j = 1; j <= glp_get_num_cols(lp_); ++j) {
      answer.x.push_back(glp_get_col_prim(lp_, j));
      answer.column_dual.push_back(glp_get_col_dual(lp_, j));
      answer.basic_column.push_back(glp_get_col_stat(lp_, j) == GLP_BS);
    }
    for (int i = 1; i <= glp_get_num_rows(lp_); ++i) {
      answer.row_dual.push_back(glp_get_row_dual(lp_, i));
      answer.basic_row.push_back(glp_get_row_stat(lp_, i) == GLP_BS);
    }
    return answer;
  }

 private:
  glp_prob* lp_;
  glp_smcp parm_{};
};

inline Glpk_Answer Solve_With_Glpk(const Dense_Lp& lp) {
  Glpk_Problem problem(lp);
  const int status = problem.Solve();
  Glpk_Answer answer = problem.Answer();
  answer.status = status;
  return answer;
}

}  // namespace meltora::testing
