#include <gtest/gtest.h>

#include "thermo/blast_air.h"

namespace meltora {
namespace {

TEST(BlastAir, CompositionAndDensity) {
  EXPECT_NEAR(Blast_O2() + Blast_N2() + Blast_H2O(), 1.0, 1e-15);
  EXPECT_NEAR(Blast_O2(), 0.23018, 5e-6);
  EXPECT_NEAR(Blast_N2(), 0.75808, 5e-6);
  EXPECT_NEAR(Blast_H2O(), 0.01174, 5e-6);
  EXPECT_NEAR(Blast_Density(), 1.27773, 5e-6);
}

}  // namespace
}  // namespace meltora
