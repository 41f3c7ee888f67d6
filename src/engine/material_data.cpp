/*
 * Prepares, for each material of a run, its oxidised fractions, dissociation heats and yields to
 * iron, slag and gas, and corrects its analysis to match. Rd_Ox_Th assigns the classes, sizes the
 * matrices, then goes through scrap, pig irons and additions in the order of the composition list.
 * Class values come first and the study's yields replace them afterwards. The analyses are changed
 * in place, and Rebalance reads the oxidised fractions, so these must be final before it runs.
 */
#include "engine/material_data.h"

#include <string>

#include "engine/bed_positions.h"
#include "engine/ferr_oxyd.h"
#include "materials/categories.h"
#include "platform/encoding.h"
#include "project/project_model.h"
#include "text/messages.h"
#include "text/name_list.h"
#include "text/numbers.h"
#include "text/string_edit.h"
#include "text/words.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

// Class columns in the database's reference matrices; the two yield lines below are places in the
// study's own yield table.
constexpr int kScrapClass = 1;
constexpr int kPigClass = 2;
constexpr int kScrapYieldLine = 1;
constexpr int kPigYieldLine = 2;

// The five columns of one material (or of the returns).
struct Material_Columns {
  // References, so that writing here fills the run's matrices directly and the same functions
  // serve the separate vectors of the returns.
  Vect_Reel& St;
  Vect_Reel& Dis;
  Vect_Reel& Yf;
  Vect_Reel& Ys;
  Vect_Reel& Yg;
};

Material_Columns Columns_Of(Run_Materials& run, int m) {
  return {run.St.Column(m), run.Dis.Column(m), run.Yf.Column(m), run.Ys.Column(m),
          run.Yg.Column(m)};
}

void Copy_Class_Column(const Mat_Reel& classes, int k, Vect_Reel& to) {
  to.SetCount(classes.GetRows());
  for (int e = 1; e <= classes.GetRows(); ++e) to.Put(e, classes.Get(e, k));
}

// with_state is false for scrap, whose oxidised fractions come from FerrOxyd and must not be
// overwritten by those of the class.
void Take_Class(const Thermo_Base& thermo, int k, Material_Columns c, bool with_state) {
  if (with_state) {
    Copy_Class_Column(thermo.Reference_Matrix(Class_Kind::State), k, c.St);
    Copy_Class_Column(thermo.Reference_Matrix(Class_Kind::Dissociation_H), k, c.Dis);
  }
  Copy_Class_Column(thermo.Reference_Matrix(Class_Kind::Yield_Iron), k, c.Yf);
  Copy_Class_Column(thermo.Reference_Matrix(Class_Kind::Yield_Slag), k, c.Ys);
  Copy_Class_Column(thermo.Reference_Matrix(Class_Kind::Yield_Gas), k, c.Yg);
}

// The study's iron yields of yield line `line`: each yield within 0..1 replaces the class
// one, and the slag and gas yields share the rest as they shared it before.
void Apply_Yield_Line(const Project_Model& model, int line, const Name_List& elements,
                      Material_Columns c) {
  const Name_List& columns = model.Yield_Columns();
  const Mat_Reel& yields = model.Yield_Matrix();
  for (int o = 1; o <= columns.GetCount(); ++o) {
    const int e = elements.Find_Name(Trimmed(columns.Get(o)), true);
    if (e == 0) continue;
    const double w = yields.Get(o, line);
    // A value outside 0..1 leaves the element's class yields as they are.
    if (w < 0.0 || w > 1.0) continue;
    c.Yf.Put(e, w);
    const double s = c.Ys.Get(e) + c.Yg.Get(e);
    if (s > 0.0) {
      // Keeps the three yields at a total of 1. With class yields 0.6, 0.3 and 0.1 and w = 0.8,
      // slag gets 0.3 × 0.2 / 0.4 = 0.15 and gas 0.05.
      c.Ys.Put(e, c.Ys.Get(e) * (1.0 - w) / s);
      c.Yg.Put(e, c.Yg.Get(e) * (1.0 - w) / s);
    } else {
      // With no earlier split to follow, the whole rest goes to the slag.
      c.Ys.Put(e, 1.0 - w);
      c.Yg.Put(e, 0.0);
    }
  }
}

// The family's yield line (1 for the scrap, 2 for the pig irons) when the line at that place
// names the family; 0 otherwise, so that no other material's yields apply.
int Family_Line(const Project_Model& model, const char* key, int line) {
  if (!model.Has_Yields() || line > model.Yield_Names().GetCount()) return 0;
  return Str_Pos(model.Yield_Names().Get(line), key, true) >= 0 ? line : 0;
}

// Unlike the families, an addition is found by its full name, at whatever line it stands.
int Addition_Line(const Project_Model& model, const std::string& name) {
  if (!model.Has_Yields()) return 0;
  return model.Yield_Names().Find_Name(Trimmed(name), true);
}

// Oxygen and catch-all take what the other elements and their oxides leave.
void Rebalance(Vect_Reel& comp, const Vect_Reel& st, const Vect_Reel& mo, const Bed_Positions& p,
               int n) {
  double left = 1.0;
  double bound = 0.0;
  for (int e = 1; e <= n; ++e) {
    if (e == p.O || e == p.X) continue;
    // Oxygen bound to the oxidised part of e; mo is the element's mass share in its oxide.
    const double t = comp.Get(e) * st.Get(e) * (1.0 / mo.Get(e) - 1.0);
    left -= comp.Get(e) + t;
    bound += t;
  }
  // The rest is taken as catch-all oxide and split by its ratio. For one fully oxidised element at
  // 0.35 with mo 0.7, t is 0.15 and left 0.5; a catch-all ratio of 0.6 gives X = 0.3 and O = 0.2 +
  // 0.15 = 0.35, a total of 1.
  comp.Put(p.X, mo.Get(p.X) * left);
  comp.Put(p.O, (1.0 - mo.Get(p.X)) * left + bound);
}

int Silicon_Class(const Thermo_Base& thermo, const char* category_text, const char* message) {
  const std::string text = Ansi(message);
  const int category = Category_Of(category_text);
  // Number 1 means that the text matches no category, number 2 that the database has no class for
  // it.
  if (category == 0) Fatal_Error(std::string(kEngineUnit) + " / 1", text);
  const int k = Class_Of_Category(category, thermo.Class_Names());
  if (k == 0) Fatal_Error(std::string(kEngineUnit) + " / 2", text);
  return k;
}

// False, with the message in `fault`, when the scrap's analysis cannot be oxidised.
bool Prepare_Scrap(const Thermo_Base& thermo, const Project_Model& model, const Bed_Positions& p,
                   int gangue_col, Run_Materials& run, int m, std::string& fault) {
  Material_Columns c = Columns_Of(run, m);
  std::string why;
  // FerrOxyd also rewrites the material's composition as that of the oxidised scrap, which is why
  // no Rebalance follows for scrap.
  const auto g = FerrOxyd(Composition(run, m), kScrapMetalShare, thermo, gangue_col, why);
  if (!g) {
    const auto& names = static_cast<const Name_List&>(run.compositions->Attached());
    fault = Ansi("Ferraille ") + Trimmed(names.Get(m)) + " : " + why;
    return false;
  }
  c.St.Assign(*g);
  Take_Class(thermo, kScrapClass, c, false);
  Copy_Class_Column(thermo.Reference_Matrix(Class_Kind::Dissociation_H), kScrapClass, c.Dis);
  if (const int line = Family_Line(model, "Ferr", kScrapYieldLine); line > 0) {
    Apply_Yield_Line(model, line, thermo.Elt_Names(), c);
  }
  // What the oxidation took of silicon, manganese and aluminium goes to the slag.
  for (const int e : {p.Si, p.Mn, p.Al}) {
    if (e == 0) continue;
    // Done after the study's yields, so that it reduces these too. With an iron yield of 0.9 and
    // an oxidised fraction of 0.2, 0.18 moves to the slag and 0.72 remains; the total is
    // unchanged.
    const double moved = c.Yf.Get(e) * c.St.Get(e);
    c.Yf.Add(e, -moved);
    c.Ys.Add(e, moved);
  }
  return true;
}

// The data a pig iron gets, also those of the returns.
void Pig_Iron_Data(const Thermo_Base& thermo, const Project_Model& model, Material_Columns c) {
  Take_Class(thermo, kPigClass, c, true);
  if (const int line = Family_Line(model, "Font", kPigYieldLine); line > 0) {
    Apply_Yield_Line(model, line, thermo.Elt_Names(), c);
  }
}

struct Silicon_Classes {
  int ferro_silicon = 0;
  int silicon_carbide = 0;
};

void Prepare_Addition(const Thermo_Base& thermo, const Project_Model& model, const Bed_Positions& p,
                      const Silicon_Classes& si, Run_Materials& run, int m) {
  Material_Columns c = Columns_Of(run, m);
  const int k = run.classes.Get(m);
  Take_Class(thermo, k, c, true);
  Vect_Reel& comp = Composition(run, m);
  const std::string& name = static_cast<const Name_List&>(run.compositions->Attached()).Get(m);
  if (k == si.ferro_silicon || k == si.silicon_carbide) {
    const double nominal = Nominal_Content(name);
    // Sets the oxidised share so that the metallic or carbide silicon equals the nominal content:
    // 0.80 analysed for a nominal 0.75 gives 1 - 0.75 / 0.80 = 0.0625. At or below the nominal
    // content, the class value stays.
    if (comp.Get(p.Si) > nominal) c.St.Put(p.Si, 1.0 - nominal / comp.Get(p.Si));
  }
  Rebalance(comp, c.St, thermo.Elt_Oxide_Ratio(), p, thermo.Elt_Count());
  if (const int line = Addition_Line(model, name); line > 0) {
    Apply_Yield_Line(model, line, thermo.Elt_Names(), c);
  }
}

void Size_Matrices(Run_Materials& run, int n) {
  for (Mat_Reel* m : {&run.St, &run.Dis, &run.Yf, &run.Ys, &run.Yg}) {
    m->SetSize(n, run.Count());
    m->GetStatus();
  }
}

}  // namespace

Vect_Reel& Composition(const Run_Materials& run, int m) {
  // The reference is writable although run is const: changes reach the analysis held in the list.
  return static_cast<Vect_Reel&>(*run.compositions->At(m));
}

double Nominal_Content(std::string_view name) {
  const char* const delims = " _-.";
  // The grade is read from the last word of the name: "FeSi 75" gives 0.75.
  std::string last = Word(name, delims, Word_Count(name, delims));
  return Str_To_Real(last) / 100.0;
}

std::string Rd_Ox_Th(const Thermo_Base& thermo, const Project_Model& model, int gangue_col,
                     Run_Materials& run) {
  const Silicon_Classes si{
      Silicon_Class(thermo, "Ferro silicium",
                    "Pas de ferro silicium dans base de données thermo-chimiques."),
      Silicon_Class(thermo, "Carbure de silicium",
                    "Pas de carbure de silicium dans base de données thermo-chimiques.")};
  const Bed_Positions p = Find_Bed_Positions(thermo);
  const int n = thermo.Elt_Count();
  const auto& names = static_cast<const Name_List&>(run.compositions->Attached());
  run.classes.Assign(*Mk_Rg_Cm(names, run.n_scrap, run.n_pig, run.n_add, thermo.Class_Names()));
  // Must come before the loops, which take references to the columns.
  Size_Matrices(run, n);
  std::string fault;
  for (int m = 1; m <= run.n_scrap; ++m) {
    // The first scrap that fails ends the preparation, leaving later materials and the returns
    // without data; an empty result means success.
    if (!Prepare_Scrap(thermo, model, p, gangue_col, run, m, fault)) return fault;
  }
  for (int m = run.n_scrap + 1; m <= run.n_scrap + run.n_pig; ++m) {
    Material_Columns c = Columns_Of(run, m);
    Pig_Iron_Data(thermo, model, c);
    Rebalance(Composition(run, m), c.St, thermo.Elt_Oxide_Ratio(), p, n);
  }
  for (int m = run.n_scrap + run.n_pig + 1; m <= run.Count(); ++m) {
    Prepare_Addition(thermo, model, p, si, run, m);
  }
  // The returns are treated as pig iron, but only their data are set here, not an analysis.
  Pig_Iron_Data(thermo, model, {run.RSt, run.RDis, run.RYf, run.RYs, run.RYg});
  return fault;
}

}  // namespace meltora
