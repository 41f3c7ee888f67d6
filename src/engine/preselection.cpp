/*
 * Rebuilds a study's material lists from the choices made in the scrap, pig-iron and addition
 * bases, keeping the figures already entered for materials that remain selected. Materials are
 * numbered through the three bases in that order, and this number ties together names, prices,
 * limits and classes. The new tables are completed in local objects before the model is written,
 * because the old data are looked up in the model until then. A separate check lists the materials
 * whose bounds are reversed.
 */
#include "engine/preselection.h"

#include <array>
#include <string>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "materials/categories.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "text/name_list.h"
#include "text/string_edit.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

constexpr int kYieldColumnWidth = 5;
constexpr int kFamilyLines = 2;
// A yield that leaves the class yield in force.
constexpr double kClassYield = -1.0;

// One entry per selected material, under the same index in the names and all five vectors; Size
// must come before the entries are put.
struct Materials {
  Name_List names;
  Vect_Reel prices, min_ratio, max_ratio, min_mass, max_mass;
  void Size(int n) {
    names.SetSize(n, kSelNamesWidth);
    for (Vect_Reel* v : {&prices, &min_ratio, &max_ratio, &min_mass, &max_mass}) v->SetCount(n);
  }
};

// Stops at the shorter of the two lists, as the copying loop in UpdatePreselection does. The two
// must agree, since this count sizes the vectors that loop fills.
int Selected_Count(const Base_Choice& base) {
  int n = 0;
  for (int i = 1; i <= base.selected.GetCount() && i <= base.names.GetCount(); ++i) {
    n += base.selected.Get(i) ? 1 : 0;
  }
  return n;
}

std::unique_ptr<Name_List> Default_Columns() {
  auto columns = std::make_unique<Name_List>();
  columns->SetSize(2, kYieldColumnWidth);
  columns->Put(1, "Si");
  columns->Put(2, "Mn");
  return columns;
}

// The iron yields of class k for each yield column.
void Class_Yields(const Thermo_Base& thermo, const Name_List& columns, int k, Mat_Reel& to,
                  int line) {
  // Each yield column is an element, stored as a row of the target matrix, while a yield line is a
  // column of it. An element name the database does not know, or a class out of range, gives
  // kClassYield instead of a read outside the matrix.
  const Mat_Reel& yields = thermo.Reference_Matrix(Class_Kind::Yield_Iron);
  for (int o = 1; o <= columns.GetCount(); ++o) {
    const int e = thermo.Elt_Names().Find_Name(Trimmed(columns.Get(o)), true);
    const bool known = e >= 1 && e <= yields.GetRows() && k >= 1 && k <= yields.GetCols();
    to.Put(o, line, known ? yields.Get(e, k) : kClassYield);
  }
}

void Copy_Yield_Line(const Mat_Reel& from, int from_line, Mat_Reel& to, int line) {
  for (int o = 1; o <= to.GetRows() && o <= from.GetRows(); ++o) {
    to.Put(o, line, from.Get(o, from_line));
  }
}

}  // namespace

void UpdatePreselection(Project_Model& model, const Base_Choice& scrap, const Base_Choice& pig,
                        const Base_Choice& additions, const Thermo_Base& thermo) {
  // A reference to the model's own list, which must keep the old selection until every lookup
  // below is done.
  const Name_List& previous = model.Sel_Names();
  const std::array<const Base_Choice*, 3> bases = {&scrap, &pig, &additions};
  std::array<int, 3> counts{};
  for (std::size_t b = 0; b < bases.size(); ++b) counts[b] = Selected_Count(*bases[b]);
  const int w = counts[0] + counts[1] + counts[2];

  Materials now;
  now.Size(w);
  int B = 0;
  for (const Base_Choice* base : bases) {
    for (int i = 1; i <= base->selected.GetCount() && i <= base->names.GetCount(); ++i) {
      if (!base->selected.Get(i)) continue;
      ++B;
      // The name as the study will read it back (29 characters).
      now.names.Put(B, Study_Name(base->names.Get(i)));
      // Searched by the name in its stored form, so that it compares with names the study already
      // holds. A material not found starts with price 0 and -1 for its ratios and masses.
      const int D = previous.Find_Name(now.names.Get(B), true);
      now.prices.Put(B, D > 0 ? model.Price_Data().Get(D) : 0.0);
      now.min_ratio.Put(B, D > 0 ? model.Min_Ratio().Get(D) : -1.0);
      now.max_ratio.Put(B, D > 0 ? model.Max_Ratio().Get(D) : -1.0);
      now.min_mass.Put(B, D > 0 ? model.Min_Mass().Get(D) : -1.0);
      now.max_mass.Put(B, D > 0 ? model.Max_Mass().Get(D) : -1.0);
    }
  }

  // Yield lines: the two families, then one per addition.
  const int n_add = counts[2];
  auto columns = std::make_unique<Name_List>();
  if (model.Has_Yields()) {
    columns->Assign(model.Yield_Columns());
  } else {
    columns = Default_Columns();
  }
  auto yields = std::make_unique<Mat_Reel>(columns->GetCount(), n_add + kFamilyLines);
  auto lines = std::make_unique<Name_List>();
  lines->SetSize(n_add + kFamilyLines, kSelNamesWidth);
  lines->Put(1, "FERRAILLES");
  lines->Put(2, "FONTES");
  const bool had_yields = model.Has_Yields();
  for (int line = 1; line <= kFamilyLines; ++line) {
    if (had_yields && line <= model.Yield_Matrix().GetCols()) {
      Copy_Yield_Line(model.Yield_Matrix(), line, *yields, line);
    } else {
      Class_Yields(thermo, *columns, line, *yields, line);
    }
  }
  const auto classes = Mk_Rg_Cm(now.names, counts[0], counts[1], n_add, thermo.Class_Names());
  for (int k = 1; k <= n_add; ++k) {
    const int m = counts[0] + counts[1] + k;
    const std::string& name = now.names.Get(m);
    lines->Put(k + kFamilyLines, name);
    // An addition selected before keeps its own yield line, found by its name.
    const int old_line = had_yields && previous.Find_Name(name, true) > 0
                             ? model.Yield_Names().Find_Name(name, true)
                             : 0;
    if (old_line > 0) {
      Copy_Yield_Line(model.Yield_Matrix(), old_line, *yields, k + kFamilyLines);
    } else {
      Class_Yields(thermo, *columns, classes->Get(m), *yields, k + kFamilyLines);
    }
  }

  // The model is written only from here on; an earlier call would replace the names, prices and
  // limits that the lookups above read.
  model.Set_Materials(now.names, now.prices, now.min_ratio, now.max_ratio, now.min_mass,
                      now.max_mass);
  model.Cat_Counts().SetCount(3);
  for (int b = 0; b < 3; ++b) {
    model.Cat_Counts().Put(b + 1, static_cast<std::int16_t>(counts[static_cast<std::size_t>(b)]));
  }
  model.Set_Yields(std::move(lines), std::move(columns), std::move(yields));
}

// Returns true when no high bound lies below its low bound, and then leaves wrong as it was.
// Otherwise wrong receives the positions counted from 1: a low of 10 with a high of 8 in third
// place lists 3. Equal bounds pass, and positions beyond the shorter vector are not compared.
bool CheckBounds(const Project_Model& model, std::unique_ptr<Vect_Ent>& wrong) {
  const Vect_Reel& low = model.Low_Bound();
  const Vect_Reel& high = model.High_Bound();
  std::unique_ptr<Vect_Ent> list;
  for (int i = 1; i <= low.GetCount() && i <= high.GetCount(); ++i) {
    if (high.Get(i) >= low.Get(i)) continue;
    if (!list) list = std::make_unique<Vect_Ent>();
    list->Insert(list->GetCount() + 1, static_cast<std::int16_t>(i));
  }
  if (!list) return true;
  wrong = std::move(list);
  return false;
}

}  // namespace meltora
