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

TEST(LpFile, GlpkReadsItAndFindsTheOptimum) {
  Temp_Dir dir;
  const Small_Programme p;
  const LP_Names names{{"Acier E3 \xE9", "Acier E3 \xE9", "2e fonte"}, {"m\xE9tal", "mini", ""}};
  ASSERT_TRUE(Write_LP_File(dir.File("p.lp"), p.A, p.b, p.c, 1, names));

  glp_term_out(GLP_OFF);
  glp_prob* lp = glp_create_prob();
  ASSERT_EQ(glp_read_lp(lp, nullptr, (dir.Native() + "p.lp").c_str()), 0);
  EXPECT_EQ(glp_get_num_rows(lp), 3);
  EXPECT_EQ(glp_get_num_cols(lp), 3);
  glp_smcp parm;
  glp_init_smcp(&parm);
  ASSERT_EQ(glp_simplex(lp, &parm), 0);
  EXPECT_EQ(glp_get_status(lp), GLP_OPT);
  EXPECT_NEAR(glp_get_obj_val(lp), 9.0, 1e-12);
  // Names stay readable and unique.
  EXPECT_STREQ(glp_get_col_name(lp, 1), "Acier_E3");
  EXPECT_STREQ(glp_get_col_name(lp, 2), "Acier_E3_2");
  EXPECT_STREQ(glp_get_col_name(lp, 3), "_2e_fonte");
  EXPECT_STREQ(glp_get_row_name(lp, 3), "r3");
  glp_delete_prob(lp);
}

TEST(LpFile, TextLayout) {
  const Small_Programme p;
  const std::string text = LP_Text(p.A, p.b, p.c, 1, {{"a", "b", "c"}, {"m", "n", "z"}});
  EXPECT_EQ(text,
            "\\ Charge-bed programme\nMinimize\n obj: + 3 a + 2 b\nSubject To\n"
            " m: + 1 a + 1 b = 4\n n: - 1 a <= -1\n z: 0 a <= 5\n"
            "Bounds\n a >= 0\n b >= 0\n c >= 0\nEnd\n");
}

}  // namespace
}  // namespace meltora
