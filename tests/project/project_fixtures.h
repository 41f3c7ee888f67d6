#pragma once
// Shared material of the study tests: the data template and the rich study fixtures, the bases'
// names, the class yields, fatal-error capture and the comparison of two models.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/matrices.h"
#include "foundation/values.h"
#include "foundation/vectors.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "shell/standard_factory.h"
#include "support/scripted_ui.h"
#include "text/line_fixture.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora::testing {

inline std::vector<std::string> Fixture_Lines(const std::string& name) {
  bool not_found = true;
  auto lines = Read_Lines(Ansi(std::string(MELTORA_SOURCE_DIR) + "/tests/project/fixtures/" + name),
                          1, 0, not_found, &Standard_Factory());
  EXPECT_FALSE(not_found) << name;
  return Texts(*lines);
}

inline std::unique_ptr<Line_List> Lines_Of(const std::vector<std::string>& texts) {
  auto list = std::make_unique<Line_List>(&Standard_Factory());
  for (const std::string& t : texts) Add_Line(*list, t);
  list->First();
  return list;
}

// Every line of the data template (Windows-1252, CR LF), the last one empty.
inline std::vector<std::string> Template_Lines() {
  return Fixture_Lines("data_template.txt");
}
// A hand-written study with constraints of every form, every family, limits set and unset,
// a reference material and yield lines.
inline std::vector<std::string> Rich_Study_Lines() {
  return Fixture_Lines("rich_study.txt");
}

// The position (1-based) of the first line holding key; 0 when none.
inline int Line_Of(const std::vector<std::string>& lines, const std::string& key) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(key) != std::string::npos) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The lines without the first one holding key.
inline std::vector<std::string> Without(std::vector<std::string> lines, const std::string& key) {
  const int n = Line_Of(lines, key);
  EXPECT_GT(n, 0) << key;
  if (n > 0) lines.erase(lines.begin() + (n - 1));
  return lines;
}

// The first line holding key gets `value` after its first ":".
inline std::vector<std::string> With_Value(std::vector<std::string> lines, const std::string& key,
                                           const std::string& value) {
  const int n = Line_Of(lines, key);
  EXPECT_GT(n, 0) << key;
  if (n > 0) {
    std::string& line = lines[static_cast<std::size_t>(n - 1)];
    line = line.substr(0, line.find(':') + 1) + value;
  }
  return lines;
}

inline std::unique_ptr<Name_List> Names(std::initializer_list<std::string> names, int width) {
  auto list = std::make_unique<Name_List>();
  list->SetSize(static_cast<int>(names.size()), width);
  int i = 0;
  for (const std::string& n : names) list->Put(++i, n);
  return list;
}

inline std::vector<std::string> Entries(const Name_List& names) {
  std::vector<std::string> entries;
  for (int i = 1; i <= names.GetCount(); ++i) entries.push_back(names.Get(i));
  return entries;
}

inline std::vector<double> Values(const Vect_Reel& v) {
  return v.Elements();
}

// Matches a list of reals element by element, up to rounding.
inline auto Near_All(std::vector<double> expected) {
  return ::testing::Pointwise(::testing::DoubleEq(), std::move(expected));
}

// The material names of three small bases.
struct Test_Bases {
  std::unique_ptr<Name_List> scrap = Names({"ACIER", "FERRAILLE LOURDE", "FONTE DE RECYCLAGE"}, 30);
  std::unique_ptr<Name_List> pig_iron = Names({"FONTE HEMATITE", "FONTE PHOSPHOREUSE"}, 30);
  std::unique_ptr<Name_List> additions =
      Names({"COKE", "FERRO SILICIUM 75", "CASTINE", "CARBURE DE SILICIUM"}, 30);
  Base_Names Get() const { return {scrap.get(), pig_iron.get(), additions.get()}; }
};

// Class yields to the iron of elements Fe, Si, Mn (named with other cases) in three classes.
struct Test_Thermo {
  std::unique_ptr<Name_List> elements = Names({"Fe", "SI", "mn"}, 3);
  std::unique_ptr<Mat_Reel> yields = [] {
    auto m = std::make_unique<Mat_Reel>(3, 3);
    const double values[3][3] = {{0.99, 0.98, 0.97}, {0.93, 0.96, 0.5}, {0.82, 0.88, 0.6}};
    for (int e = 1; e <= 3; ++e) {
      for (int k = 1; k <= 3; ++k) m->Put(e, k, values[e - 1][k - 1]);
    }
    return m;
  }();
  Thermo_Yields Get() const { return {yields.get(), elements.get()}; }
};

struct Study_Sources {
  Test_Bases bases;
  Test_Thermo thermo;
  Writer_Sources Get() const { return {bases.Get(), thermo.Get()}; }
};

inline std::unique_ptr<Project_Model> Read_Study(const Line_List& text, const Base_Names& bases) {
  bool ok = false;
  auto model = MD(&Standard_Factory(), text, bases, ok);
  EXPECT_TRUE(ok);
  return model;
}

// The message of the fatal report that reading `lines` ends with; empty when it does not end.
inline std::string Fatal_Message_Of(const std::vector<std::string>& lines) {
  Scripted_UI ui(true);
  Scoped_UI scope(ui);
  auto text = Lines_Of(lines);
  bool ok = false;
  try {
    MD(&Standard_Factory(), *text, {}, ok);
  } catch (const Fatal_Exit& exit) {
    EXPECT_EQ(ui.messages.size(), 2u);
    if (!ui.messages.empty()) {
      EXPECT_EQ(ui.messages[0].caption, Ansi("Erreur fatale, unité Mel_Ent \\ MD"));
      EXPECT_EQ(ui.messages[0].text, exit.Message());
    }
    return exit.Message();
  }
  return "";
}

inline void Expect_Same_Values(const Vect_Reel& a, const Vect_Reel& b, const std::string& what) {
  ASSERT_EQ(a.GetCount(), b.GetCount()) << what;
  for (int i = 1; i <= a.GetCount(); ++i)
    EXPECT_DOUBLE_EQ(a.Get(i), b.Get(i)) << what << "[" << i << "]";
}

inline void Expect_Same_Model(const Project_Model& a, const Project_Model& b) {
  Expect_Same_Values(a.Gen_Data(), b.Gen_Data(), "Gen_Data");
  Expect_Same_Values(a.Return_Data(), b.Return_Data(), "Return_Data");
  Expect_Same_Values(a.Temp_Data(), b.Temp_Data(), "Temp_Data");
  Expect_Same_Values(a.Comb_Data(), b.Comb_Data(), "Comb_Data");
  Expect_Same_Values(a.Quality_Data(), b.Quality_Data(), "Quality_Data");
  Expect_Same_Values(a.Price_Data(), b.Price_Data(), "Price_Data");
  Expect_Same_Values(a.Low_Bound(), b.Low_Bound(), "Low_Bound");
  Expect_Same_Values(a.High_Bound(), b.High_Bound(), "High_Bound");
  ASSERT_EQ(a.Constraint_Count(), b.Constraint_Count());
  for (int k = 1; k <= a.Constraint_Count(); ++k) {
    EXPECT_EQ(Entries(a.Constraint_Names(k)), Entries(b.Constraint_Names(k))) << "constraint " << k;
    Expect_Same_Values(a.Constraint_Coefs(k), b.Constraint_Coefs(k), "constraint");
  }
  EXPECT_EQ(Entries(a.Sel_Names()), Entries(b.Sel_Names()));
  Expect_Same_Values(a.Min_Ratio(), b.Min_Ratio(), "Min_Ratio");
  Expect_Same_Values(a.Max_Ratio(), b.Max_Ratio(), "Max_Ratio");
  Expect_Same_Values(a.Min_Mass(), b.Min_Mass(), "Min_Mass");
  Expect_Same_Values(a.Max_Mass(), b.Max_Mass(), "Max_Mass");
  Expect_Same_Values(a.Valor_Data(), b.Valor_Data(), "Valor_Data");
  EXPECT_EQ(a.Cat_Counts().Elements(), b.Cat_Counts().Elements());
  EXPECT_EQ(a.Ref_Index(), b.Ref_Index());
  EXPECT_DOUBLE_EQ(a.Carbon_Target(), b.Carbon_Target());
  EXPECT_DOUBLE_EQ(a.Silicon_Target(), b.Silicon_Target());
  ASSERT_EQ(a.Has_Yields(), b.Has_Yields());
  if (!a.Has_Yields()) return;
  EXPECT_EQ(Entries(a.Yield_Names()), Entries(b.Yield_Names()));
  EXPECT_EQ(Entries(a.Yield_Columns()), Entries(b.Yield_Columns()));
  const Mat_Reel& ma = a.Yield_Matrix();
  const Mat_Reel& mb = b.Yield_Matrix();
  ASSERT_EQ(ma.GetRows(), mb.GetRows());
  ASSERT_EQ(ma.GetCols(), mb.GetCols());
  for (int j = 1; j <= ma.GetCols(); ++j) Expect_Same_Values(ma.Column(j), mb.Column(j), "yields");
}

}  // namespace meltora::testing
