// Simplexe on the linear programmes that GLPK ships as examples, which nobody here wrote:
// blending, production planning, transport, diet and furnace-charge models of up to some
// 500 rows and 5000 columns.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "support/glpk_examples.h"
#include "support/lp_comparison.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// GLPK reads each example, which is then converted for Simplexe and solved by both; the two must
// reach the same verdict and, at an optimum, the same cost.
class GlpkExamples : public ::testing::TestWithParam<Glpk_Example> {};

TEST_P(GlpkExamples, SolvedAsGlpkSolvesThem) {
  const Glpk_Example& example = GetParam();
  if (!std::filesystem::exists(Glpk_Examples_Folder() + example.file)) {
    GTEST_SKIP() << "glpk-utils' examples are not installed";
  }
  glp_prob* problem = Read_Glpk_Example(example);
  ASSERT_NE(problem, nullptr);
  // Nothing in the converted programme may point into the GLPK problem, which is deleted before
  // Simplexe runs.
  const Converted_Lp converted = Convert_Glpk_Problem(problem);
  double glpk_objective = 0.0;
  const int status = Solve_Glpk_Example(problem, glpk_objective);
  glp_delete_prob(problem);

  const Outcome ours = Run_Simplexe(converted.lp);
  if (status == GLP_OPT) {
    ASSERT_EQ(ours.code, kSimplexOptimal);
    // An equal cost does not prove that the point respects the constraints, so that is checked
    // separately.
    EXPECT_LE(Worst_Breach(converted.lp, ours.x), 1e-7);
    // Back to GLPK's own objective: with sense -1 and constant 5, a cost of -12 becomes 17.
    const double objective = converted.sense * Cost(converted.lp, ours.x) + converted.constant;
    EXPECT_LT(Relative_Difference(objective, glpk_objective), 1e-9)
        << objective << " GLPK " << glpk_objective;
    if (example.file == "furnace.mps") {
      EXPECT_NEAR(objective, 2141.923551, 1e-6);  // the published optimum
    }
  } else if (status == GLP_UNBND) {
    EXPECT_EQ(ours.code, kSimplexUnbounded);
  } else {
    // Any other GLPK status, such as a failed solve, stops here instead of passing as infeasible.
    EXPECT_EQ(status, GLP_NOFEAS);
    EXPECT_EQ(ours.code, kSimplexInfeasible);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, GlpkExamples, ::testing::ValuesIn(Glpk_Examples()),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           // GoogleTest names allow no dots: "furnace.mps" becomes "furnace_mps".
                           for (char& ch : name) {
                             if (ch == '.') ch = '_';
                           }
                           return name + (info.param.maximise_instead ? "_other_direction" : "");
                         });

}  // namespace
}  // namespace meltora
