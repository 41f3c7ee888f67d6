// A sweep's range read from what a user typed, and the text of a sweep: every bad range is
// refused with its reason, and a change of the bed names each material that enters or leaves.
#include <gtest/gtest.h>

#include "report/bed_values.h"
#include "shell/sweep_report.h"

namespace meltora::testing {
namespace {

TEST(Read_Sweep_Range, TakesEitherDecimalPointAndBlanks) {
  Sweep_Range range;
  int field = -1;
  EXPECT_EQ(Read_Sweep_Range({" 500 ", "900,5", "2.5e1"}, range, field), Range_Fault::None);
  EXPECT_EQ(range.from, 500.0);
  EXPECT_EQ(range.to, 900.5);
  EXPECT_EQ(range.step, 25.0);
  // One point: from = to.
  EXPECT_EQ(Read_Sweep_Range({"3.35", "3.35", "0.05"}, range, field), Range_Fault::None);
  EXPECT_EQ(Sweep_Points(range), 1.0);
  // The most points a sweep computes, the last one within rounding of TO.
  EXPECT_EQ(Read_Sweep_Range({"0", "999.9", "0.1"}, range, field), Range_Fault::None);
  EXPECT_EQ(Sweep_Points(range), static_cast<double>(kMaxSweepPoints));
}

TEST(Read_Sweep_Range, RefusesEachBadRangeWithItsReason) {
  struct Case {
    std::array<std::string, 3> bounds;
    Range_Fault fault;
    int field;
  };
  const Case cases[] = {
      {{"", "900", "50"}, Range_Fault::Not_A_Number, 0},
      {{"500", "9OO", "50"}, Range_Fault::Not_A_Number, 1},
      {{"500", "900", "cinquante"}, Range_Fault::Not_A_Number, 2},
      {{"nan", "900", "50"}, Range_Fault::Not_A_Number, 0},
      {{"500", "inf", "50"}, Range_Fault::Not_A_Number, 1},
      {{"500", "900", "5 0"}, Range_Fault::Not_A_Number, 2},
      {{"500:900", "900", "50"}, Range_Fault::Not_A_Number, 0},
      {{"500", "900", "0"}, Range_Fault::Step_Not_Positive, 0},
      {{"500", "900", "-50"}, Range_Fault::Step_Not_Positive, 0},
      {{"900", "500", "50"}, Range_Fault::From_Above_To, 0},
      {{"0", "1000", "0.1"}, Range_Fault::Too_Many_Points, 0},
      {{"0", "1", "1e-300"}, Range_Fault::Too_Many_Points, 0},
      {{"-1e308", "1e308", "1"}, Range_Fault::Too_Many_Points, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bounds[0] + " " + c.bounds[1] + " " + c.bounds[2]);
    Sweep_Range range;
    int field = -1;
    EXPECT_EQ(Read_Sweep_Range(c.bounds, range, field), c.fault);
    if (c.fault == Range_Fault::Not_A_Number) {
      EXPECT_EQ(field, c.field);
    }
  }
}

// A bed of three materials with these quantities (kg); 0 is not used.
std::shared_ptr<const Bed_Values> Bed(double scrap, double coke, double ferro) {
  auto v = std::make_shared<Bed_Values>();
  v->units = {"EUR", "tfl", "t"};
  for (const auto& [name, q] : {std::pair<std::string, double>{"Ferraille", scrap},
                                {"Coke", coke},
                                {"Ferro-silicium", ferro}}) {
    v->materials.push_back({1, name, 100.0, q, q / 10.0, q > 0.0});
  }
  v->total_cost = scrap + coke + ferro;
  return v;
}

TEST(Sweep_Report, AChangeNamesTheMaterialsThatEnterOrLeaveHoweverLittleTheyWeigh) {
  Sweep_Request request{Sweep_Kind::Silicon, "", {1.0, 2.0, 1.0}};
  Sweep_Result result;
  result.points = {{1.0, {{}, Bed(500.0, 140.0, 0.0)}}, {2.0, {{}, Bed(499.0, 140.0, 0.01)}}};
  result.changes = {{1.28618, 0.00005, result.points[0].bed, result.points[1].bed}};
  const std::string text = Sweep_Report(request, result, "ESSAI.D");
  EXPECT_EQ(text.rfind("Teneur visée en Si de 1.000 à 2.000 par pas de 1.000 : ESSAI.D\n", 0), 0u)
      << text;
  // The tolerance with a digit of its own, and the change as the value it locates.
  EXPECT_NE(text.find("  à 1.28618 % (à 0.00005 près) :\n"), std::string::npos) << text;
  EXPECT_NE(text.find("      Ferraille 500.0 -> 499.0 kg\n"), std::string::npos) << text;
  EXPECT_NE(text.find("      Ferro-silicium 0.0 -> 0.0 kg (entre dans le lit)"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("\n      Coke"), std::string::npos) << "the coke does not move";
  EXPECT_NE(text.find(" Ferro-silicium\n"), std::string::npos) << "a long name whole: " << text;
  // The columns: every material used at some point, Ferro-silicium at the second one only.
  EXPECT_EQ(Swept_Materials(result), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(Sweep_Report, APointWithoutSolutionSaysSoInFull) {
  Sweep_Request request{Sweep_Kind::Price, "Coke  ", {500.0, 600.0, 100.0}};
  Sweep_Result result;
  result.points = {{500.0, {}}, {600.0, {{}, Bed(500.0, 140.0, 0.0)}}};
  const std::string text = Sweep_Report(request, result, "ESSAI.D");
  EXPECT_EQ(text.rfind("Prix de Coke de 500.000", 0), 0u) << text;
  EXPECT_NE(text.find("\n500.000 "), std::string::npos) << text;
  EXPECT_NE(text.find(" sans solution\n"), std::string::npos) << "not cut: " << text;
  EXPECT_NE(text.find("\n(EUR/t) "), std::string::npos) << "the unit of the prices: " << text;
  EXPECT_EQ(Sweep_Unit(Sweep_Kind::Carbon, result), "%");
  EXPECT_EQ(Sweep_Unit(Sweep_Kind::Price, result), "EUR/t");
  EXPECT_EQ(Sweep_Unit(Sweep_Kind::Price, Sweep_Result{}), "");
}

}  // namespace
}  // namespace meltora::testing
