#include <gtest/gtest.h>
#include <glpk.h>

#include "engine/lp_file.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using testing::Temp_Dir;

// min 3 a + 2 b + 0 c  s.t.  a + b = 4,  -a <= -1,  0 row <= 5   →  a = 1, b = 3, cost 9.
struct Small_Programme {
  Small_Programme() : A(3, 3) {
    A.Put(1, 1, 1);
    A.Put(1, 2, 1);
    A.Put(2, 1, -1);
  }
  Mat_Reel A;
  Vect_Reel b{4, -1, 5};
  Vect_Reel c{3, 2, 0};
};

// Names as a study has them, labels with accents: what GLPK reads.
LP_Names Study_Names() {
  LP_Names names;
  names.columns = {"H\xE9matite Si 2,4", "H\xE9matite Si 2,4", "2e fonte"};
  names.rows = {"m\xE9tal", "mini", ""};
  names.row_labels = {"Bilan de masse de la fonte", "Minimum de H\xE9matite", "Ligne vide"};
  names.column_labels = {"H\xE9matite Si 2,4", "H\xE9matite Si 2,4", "2e fonte"};
  names.objective_constant = 1.5;
  return names;
}

TEST(LpFile, GlpkReadsItAndFindsTheOptimum) {
  Temp_Dir dir;
  const Small_Programme p;
  ASSERT_TRUE(Write_LP_File(dir.File("p.lp"), p.A, p.b, p.c, 1, Study_Names()));

  glp_term_out(GLP_OFF);
  glp_prob* lp = glp_create_prob();
  ASSERT_EQ(glp_read_lp(lp, nullptr, (dir.Native() + "p.lp").c_str()), 0);
  EXPECT_EQ(glp_get_num_rows(lp), 3);
  EXPECT_EQ(glp_get_num_cols(lp), 3);
  glp_smcp parm;
  glp_init_smcp(&parm);
  ASSERT_EQ(glp_simplex(lp, &parm), 0);
  EXPECT_EQ(glp_get_status(lp), GLP_OPT);
  // The constant stays a comment.
  EXPECT_NEAR(glp_get_obj_val(lp), 9.0, 1e-12);
  // Names keep their letters without accents, and stay unique.
  EXPECT_STREQ(glp_get_col_name(lp, 1), "Hematite_Si_2,4");
  EXPECT_STREQ(glp_get_col_name(lp, 2), "Hematite_Si_2,4_2");
  EXPECT_STREQ(glp_get_col_name(lp, 3), "_2e_fonte");
  EXPECT_STREQ(glp_get_row_name(lp, 1), "metal");
  EXPECT_STREQ(glp_get_row_name(lp, 3), "r3");
  glp_delete_prob(lp);
}

TEST(LpFile, TextLayout) {
  const Small_Programme p;
  LP_Names names{{"a", "b", "c"}, {"m", "n", "z"}, {}, {}, 0.0};
  EXPECT_EQ(LP_Text(p.A, p.b, p.c, 1, names),
            "\\ Lit de fusion : coût minimal (EUR/tfl)\n"
            "\\ Constante de l'objectif : 0 (optimum + constante = coût total du lit)\n"
            "Minimize\n obj: + 3 a + 2 b\nSubject To\n"
            " m: + 1 a + 1 b = 4\n n: - 1 a <= -1\n z: 0 a <= 5\n"
            "Bounds\n a >= 0\n b >= 0\n c >= 0\nEnd\n");
  // Each label in UTF-8: the columns' under the constant, each row's above it.
  const std::string text = LP_Text(p.A, p.b, p.c, 1, Study_Names());
  EXPECT_NE(text.find("\\ Constante de l'objectif : 1.5 "), std::string::npos) << text;
  EXPECT_NE(text.find("\\   Hematite_Si_2,4_2 : Hématite Si 2,4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\\ Minimum de Hématite\n mini: - 1 Hematite_Si_2,4 <= -1\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace meltora
