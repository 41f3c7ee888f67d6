/*
 * Builds small inputs with known numbers for the engine tests and gives them an independent solver
 * to check against. The thermochemical and gas bases are written as text to a temporary directory
 * and loaded by the ordinary reader, and the study goes through the project reader, so both pass
 * through real parsing. Small_Bed joins them with compositions, class matrices and enthalpies set
 * by hand, and lends them to the engine as raw pointers that are valid only while the bed lives.
 * The GLPK helpers solve an exported programme file, and Fatal_Of turns a fatal exit into texts
 * that can be compared.
 */
#include "engine/engine_fixture.h"

#include <glpk.h>
#include <gtest/gtest.h>

#include <limits>

#include "foundation/matrices.h"
#include "foundation/obj_list.h"
#include "platform/encoding.h"
#include "project/project_reader.h"
#include "shell/standard_factory.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "thermo/mth.h"
#include "thermo/thermo_fixture.h"

namespace meltora::testing {
namespace {

// A label padded to the 25 characters of a class label, then the values.
std::string Class_Line(const std::string& label, const std::string& values) {
  std::string line = label;
  // Resizing pads and also cuts: "Ferrailles" gets 15 blanks, while a label over 25 characters
  // would lose its end instead of shifting the values.
  line.resize(25, ' ');
  return line + values;
}

// The lambda fixes the table number k, because Table_Rows asks only for an element and a
// temperature.
Lines Enthalpy_Table(int k, int rows, double first, double step) {
  return Table_Rows(rows, kElements, first, step,
                    [k](int e, double t) { return Table_H(k, e, t); });
}

}  // namespace

// A closed formula lets a test compute the expected enthalpy without reading the table. It depends
// on table, element and temperature, so a mix-up of any of them shows: k = 1, e = 1, t = 100 gives
// 0.001 + 0.01 + 0.0001 = 0.0111.
double Table_H(int k, int e, double t) {
  return 0.001 * k + 0.0001 * e * t + 1e-8 * k * t * t;
}

// The same idea for the gases: g = 1 at t = 200 gives 0.002 + 0.04 + 0.0008 = 0.0428.
double Gas_Table_H(int g, double t) {
  return 0.002 * g + 0.0002 * g * t + 2e-8 * t * t;
}

// Returns the lines rather than a file, so a test can alter one before passing them to
// Small_Thermo. The value rows follow the nine names of the second line, in that order.
std::vector<std::string> Small_Thermo_Lines() {
  Lines t = {
      "Base thermochimique d'essai du moteur",
      "Fe C Si Mn Ca Al H O X_?",
      "Masse molaire corps pur 55.845 12.011 28.085 54.938 40.078 26.982 1.008 15.999 28.085",
      "M corps pur/oxyde 0.8 0.5 0.5 0.8 0.7 0.5 0.1 1 0.5",
      "Enthalpie reduction 5 30 30 7 16 31 120 0 0",
      "Chaleur de dilution 0 2 -3 0.5 0 -2 0 0 0",
      "C 1er ordre 0.1 0",
      "Si 1er ordre 0 0.2",
      "C 2eme ordre 0 0",
      "Si 2eme ordre 0 0",
      "ENTHALPIE DES ELEMENTS SUIVANT TEMPERATURE",
      "Table 1",
  };
  // The four tables differ in start, step and number of rows, so code that assumes one common
  // temperature grid fails on them.
  Append(t, Enthalpy_Table(1, 8, 0.0, 100.0));
  t.push_back("Table 2");
  Append(t, Enthalpy_Table(2, 5, 1300.0, 100.0));
  t.push_back("Table 3");
  Append(t, Enthalpy_Table(3, 5, 0.0, 250.0));
  t.push_back("Table 4");
  Append(t, Enthalpy_Table(4, 5, 1300.0, 100.0));
  // The five class sections list the same six classes in the same order. For each class and
  // element, the iron, slag and gas yields add up to 1, so no matter is lost: iron in Ferrailles
  // is 0.99 + 0.005 + 0.005. A changed yield needs a matching change in another section.
  Append(t, {
                "Gaz",
                "GAZ COMBINE 1 ___ CO ___ ___ ___ ___ H2O ___ ___",
                "GAZ COMBINE 2 ___ CO2 ___ ___ ___ ___ H2 ___ ___",
                "Gaz 1 0 0.5 0 0 0 0 1 0 0",
                "ETAT DES ELEMENTS",
                Class_Line("Ferrailles", "0 0 0 0 1 0 0 0 1"),
                Class_Line("Fontes", "0 0 0 0 0 0 0 0 1"),
                Class_Line("Coke", "1 0 1 1 1 1 0.5 0 1"),
                Class_Line("Ferro-silicium", "0 0 0 0 0 0 0 0 1"),
                Class_Line("Carbure de silicium", "0 0 0.03 0 0 1 0 0 1"),
                Class_Line("Fondants", "1 1 1 1 1 1 1 0 1"),
                "CHALEUR DE DISSOCIATION",
                Class_Line("Ferrailles", "0 0 0 0 0 0 0 0 0"),
                Class_Line("Fontes", "0 0 0.5 0 0 0 0 0 0"),
                Class_Line("Coke", "0 0 0 0 0 0 0 0 0"),
                Class_Line("Ferro-silicium", "0 0 0 0 0 0 0 0 0"),
                Class_Line("Carbure de silicium", "0 5.46 0 0 0 0 0 0 0"),
                Class_Line("Fondants", "0 14.83 0 0 0 0 0 0 0"),
                "RENDEMENTS  FONTE",
                Class_Line("Ferrailles", "0.99 1 0.85 0.8 0 0 0 0 0"),
                Class_Line("Fontes", "0.995 1 0.9 0.8 0 0 0 0 0"),
                Class_Line("Coke", "0.5 0.06 0 0 0 0 0 0 0"),
                Class_Line("Ferro-silicium", "0.99 1 0.9 0.85 0 0 0 0 0"),
                Class_Line("Carbure de silicium", "0.99 0.65 0.8 0.85 0 0 0 0 0"),
                Class_Line("Fondants", "0 0 0 0 0 0 0 0 0"),
                "RENDEMENTS  LAITIER",
                Class_Line("Ferrailles", "0.005 0 0.15 0.2 1 1 0 0 1"),
                Class_Line("Fontes", "0.002 0 0.1 0.2 1 1 0 0 1"),
                Class_Line("Coke", "0.5 0 1 1 1 1 0 0 1"),
                Class_Line("Ferro-silicium", "0.01 0 0.1 0.15 1 1 0 0 1"),
                Class_Line("Carbure de silicium", "0.01 0 0.2 0.15 1 1 0 0 1"),
                Class_Line("Fondants", "1 0 1 1 1 1 0 0 1"),
                "RENDEMENTS GAZ",
                Class_Line("Ferrailles", "0.005 0 0 0 0 0 1 1 0"),
                Class_Line("Fontes", "0.003 0 0 0 0 0 1 1 0"),
                Class_Line("Coke", "0 0.94 0 0 0 0 1 1 0"),
                Class_Line("Ferro-silicium", "0 0 0 0 0 0 1 1 0"),
                Class_Line("Carbure de silicium", "0 0.35 0 0 0 0 1 1 0"),
                Class_Line("Fondants", "0 1 0 0 0 0 1 1 0"),
            });
  return t;
}

// The six gases of the second line set the column order for the values below, including the
// temperature table.
std::vector<std::string> Small_Gas_Lines() {
  Lines g = {
      "Gaz d'essai du moteur",
      "GAZ CO CO2 N2 O2 H2O H2",
      "Masse molaire 28 44 28 32 18 2",
      "Teneur en corps pur 0.4 0.25 1 1 0.1 1",
      "PCS 10 0 0 0 0 120",
      "TEMPERATURE CO CO2 N2 O2 H2O H2",
  };
  // The table must follow its heading line directly and come before the combustion section.
  Append(g, Table_Rows(6, kGases, 0.0, 200.0, Gas_Table_H));
  Append(g, {
                "Combustion",
                "COMBURIVORE 0.5 0 0 0 0 0.5",
                "GAZ 1 FORME CO2 ___ ___ ___ ___ H2O",
                "GAZ 2 FORME ___ ___ ___ ___ ___ ___",
                "FRACTION MOLAIRE GAZ 1 1 0 0 0 0 1",
                "FRACTION MOLAIRE GAZ 2 0 0 0 0 0 0",
            });
  return g;
}

// Accepts altered thermochemical lines but always pairs them with the standard gas lines. The base
// is returned even when loading failed; the failure is then recorded in the test without stopping
// it.
std::unique_ptr<Thermo_Base> Small_Thermo(const std::vector<std::string>& thermo_lines) {
  // The directory has to outlive the call to Mth, which reads both files from it.
  Temp_Dir dir;
  Write_Lines(dir.File("THERMO.txt"), thermo_lines);
  Write_Lines(dir.File("GAZ.txt"), Small_Gas_Lines());
  bool ok = false;
  auto data = Mth(Standard_Factory(), dir.File("THERMO.txt"), dir.File("GAZ.txt"), ok);
  auto thermo = std::make_unique<Thermo_Base>();
  // Binding takes over the loaded data, and the short circuit skips it when the reader reported
  // failure.
  EXPECT_TRUE(ok && thermo->Bind_Thermo(std::move(data)));
  return thermo;
}

std::string Material_Line(const std::string& name, const std::string& numbers, bool ref) {
  // Both tags are four characters long, so the name starts at the same column whether or not the
  // material is the reference.
  std::string line = std::string(ref ? "$_Mr" : "$_M ") + name;
  // The name field is 29 characters wide and a longer name is cut. With the tag and the blank
  // added below, the numbers start at offset 34 for every material.
  line.resize(4 + 29, ' ');
  return line + " " + numbers;
}

// The study mixes the cases a reader must handle: values left blank, limits given as a star, and
// free constraints written as formulas.
std::vector<std::string> Small_Study_Lines(bool with_yields) {
  std::vector<std::string> lines = {
      "Etude d'essai du moteur",
      "1 - DONNEES GENERALES",
      "$_FQ   Production annuelle (kt/an)   :    18",
      "$_H    Temps de production (h/an)    :  3000",
      "$_Db   Débit nominal (t/h)           :     6",
      "$_RT   Taux de retours (%)           :    30",
      "$_RC   Carbone des retours (%)       :   3.3",
      "$_RSi  Silicium des retours (%)      :   2.0",
      "$_RG   Dilution des oligo-éléments   :     1",
      "$_XCt  CARBONE de la fonte (%)       :   3.4",
      "$_XSi  SILICIUM de la fonte (%)      :   2.1",
      "$_ZCr  Manganèse équivalent (%)      :   1.0",
      "$_ZSn  Etain équivalent (%)          :",
      "$_ZI   Somme oligoéléments (%)       :   2.0",
      "$_Zx  Mn + 2 Si < 5",
      "$_Zx  Zr < 0.1",
      "$_FerQ Taux maxi de ferrailles (%)   :    60",
      "$_Ferm Taux mini de ferrailles (%)   :    10",
      "2 - MATIERES",
      "(* : non limité)",
      "FERRAILLES",
      Material_Line("Acier A", "300.0 * * * *", true),
      Material_Line("Acier B", "320.0 50.0 19990 * *"),
      "FONTES",
      Material_Line("Fonte F", "450.0 * 25000 * *"),
      "AUTRES MATIERES",
      Material_Line("Coke C", "650.0 * * * *"),
      Material_Line("Castine", "35.0 * * * *"),
      "3 - VALORISATION",
      "$_Vv   Coût du vent (EUR/kNm3)       :   7.5",
      "$_Vg   Coût du gaz (EUR/kNm3)        :   3.0",
      "$_Vco  Valorisation du CO (EUR/GJ)   :",
      "4 - PARAMETRES",
      "$_Tv   Vent aux tuyères              :    20",
      "$_Ts   Matières chargées             :    25",
      "$_Tf   Fonte liquide                 :  1480",
      "$_Tl   Laitier liquide               :  1500",
      "$_Tgg  Gaz au gueulard               :   400",
      "$_Ci   Indice de combustion (%)      :    50",
      "$_Co   Oxygène injecté (Nm3/tfl)     :     7",
      "$_P    Pertes aux parois (MJ/tfl)    :   400",
      "$_Li   Indice de basicité            :  0.60",
      "$_Lq   Laitier minimal (kg/tfl)      :    30",
  };
  // The optional section gives some yields for a whole group, such as FERRAILLES, and others for a
  // single material, such as Coke C.
  if (with_yields) {
    const std::vector<std::string> yields = {
        "5 - RENDEMENTS",
        "                                    Si        Mn",
        "$_Nf FERRAILLES                     0.80      0.70",
        "$_Nf FONTES                         0.95      0.85",
        "$_Nf Coke C                         0.10      0.00",
        "$_Nf Castine                        2.00      0.00",
    };
    lines.insert(lines.end(), yields.begin(), yields.end());
  }
  return lines;
}

// A parsing failure is recorded as a test failure, but whatever the reader returned is still
// passed on.
std::unique_ptr<Project_Model> Read_Small_Study(const std::vector<std::string>& lines) {
  auto text = std::make_unique<Line_List>(&Standard_Factory());
  // The literals are converted line by line, since the accented labels have to reach the reader in
  // the encoding of a study file.
  for (const std::string& line : lines) Add_Line(*text, Ansi(line));
  // Adding lines moves the list's position, so it is set back to the start before the reader runs.
  text->First();
  bool ok = false;
  auto model = MD(&Standard_Factory(), *text, {}, ok);
  EXPECT_TRUE(ok);
  return model;
}

// Writes only the elements listed, at their 1-based positions, so count must be at least the
// largest index given.
void Put_Values(Vect_Reel& v, int count, const Element_Values& values) {
  v.SetCount(count);
  for (const auto& [e, x] : values) v.Put(e, x);
}

// The two vectors run in parallel: values must hold at least one entry for every name, as the loop
// indexes it unchecked.
std::unique_ptr<Obj_List> Compositions(const std::vector<std::string>& names,
                                       const std::vector<Element_Values>& values) {
  auto list = std::make_unique<Obj_List>(&Standard_Factory());
  auto attached = std::make_unique<Name_List>();
  attached->SetSize(0, kSelNamesWidth);
  for (std::size_t m = 0; m < names.size(); ++m) {
    auto v = std::make_unique<Vect_Reel>();
    Put_Values(*v, kElements, values[m]);
    // The list takes over each vector here, and the name list further down, which is why both are
    // released from their owners.
    list->InsertAfter(v.release(), false);
    // Inserting at count + 1 appends, so name m stays at the same position as composition m.
    attached->Insert(attached->GetCount() + 1, names[m]);
  }
  list->SetAttached(attached.release());
  return list;
}

namespace {

// Makes one column per material. An empty entry still takes up a column, so the later materials
// keep their positions.
void Fill(Mat_Reel& m, const std::vector<Element_Values>& columns) {
  m.SetSize(kElements, static_cast<int>(columns.size()));
  for (std::size_t j = 0; j < columns.size(); ++j) {
    Put_Values(m.Column(static_cast<int>(j) + 1), kElements, columns[j]);
  }
}

}  // namespace

Small_Bed::Small_Bed() : thermo(Small_Thermo()), model(Read_Small_Study(Small_Study_Lines())) {
  // These counts split the five materials into scraps 1 and 2, pig iron 3 and additions 4 and 5.
  // The compositions and every matrix below must keep that order and number of columns.
  run.n_scrap = 2;
  run.n_pig = 1;
  run.n_add = 2;
  run.compositions = Compositions(
      {"Acier A", "Acier B", "Fonte F", "Coke C", "Castine"},
      {{{kFe, 0.97}, {kC, 0.002}, {kSi, 0.003}, {kMn, 0.005}, {kO, 0.01}, {kX, 0.01}},
       {{kFe, 0.95}, {kSi, 0.002}, {kMn, 0.008}, {kO, 0.02}, {kX, 0.02}},
       {{kFe, 0.92}, {kC, 0.04}, {kSi, 0.03}, {kMn, 0.006}, {kX, 0.004}},
       {{kC, 0.88}, {kSi, 0.02}, {kCa, 0.005}, {kAl, 0.01}, {kH, 0.005}, {kO, 0.05}, {kX, 0.03}},
       {{kC, 0.12}, {kCa, 0.38}, {kO, 0.48}, {kX, 0.02}}});
  // These matrices are set by material and not taken from the classes of the small base, so
  // results can be worked out from the numbers here alone.
  Fill(run.St, {{{kFe, 0.01}, {kSi, 0.2}, {kMn, 0.1}, {kX, 1}},
                {{kFe, 0.02}, {kSi, 0.3}, {kX, 1}},
                {{kX, 1}},
                {{kFe, 1}, {kSi, 1}, {kCa, 1}, {kAl, 1}, {kH, 0.5}, {kX, 1}},
                {{kC, 1}, {kCa, 1}, {kX, 1}}});
  Fill(run.Dis, {{}, {}, {{kSi, 0.5}}, {}, {{kC, 14.83}}});
  // For every element that a material contains, its entries in Yf, Ys and Yg add up to 1.
  // Manganese in Acier A, for instance, goes 0.75 to the iron and 0.25 to the slag.
  Fill(run.Yf, {{{kFe, 0.99}, {kC, 1}, {kSi, 0.8}, {kMn, 0.75}},
                {{kFe, 0.99}, {kSi, 0.8}, {kMn, 0.7}},
                {{kFe, 0.995}, {kC, 1}, {kSi, 0.9}, {kMn, 0.8}},
                {{kFe, 0.5}, {kC, 0.06}},
                {}});
  Fill(run.Ys, {{{kFe, 0.005}, {kSi, 0.2}, {kMn, 0.25}, {kCa, 1}, {kAl, 1}, {kX, 1}},
                {{kFe, 0.005}, {kSi, 0.2}, {kMn, 0.3}, {kX, 1}},
                {{kFe, 0.002}, {kSi, 0.1}, {kMn, 0.2}, {kX, 1}},
                {{kFe, 0.5}, {kSi, 1}, {kMn, 1}, {kCa, 1}, {kAl, 1}, {kX, 1}},
                {{kFe, 1}, {kSi, 1}, {kMn, 1}, {kCa, 1}, {kAl, 1}, {kX, 1}}});
  Fill(run.Yg, {{{kFe, 0.005}, {kH, 1}, {kO, 1}},
                {{kFe, 0.005}, {kH, 1}, {kO, 1}},
                {{kFe, 0.003}, {kH, 1}, {kO, 1}},
                {{kC, 0.94}, {kH, 1}, {kO, 1}},
                {{kC, 1}, {kH, 1}, {kO, 1}}});
  // The returns melt as the pig iron.
  run.RSt.Assign(run.St.Column(3));
  // Column 3 is Fonte F, the only pig iron. The copies are taken after the matrices are filled and
  // do not follow a later change to them.
  run.RDis.Assign(run.Dis.Column(3));
  run.RYf.Assign(run.Yf.Column(3));
  run.RYs.Assign(run.Ys.Column(3));
  run.RYg.Assign(run.Yg.Column(3));
  // The enthalpies are plain constants, not values interpolated from the base's tables, so they do
  // not follow the temperatures of the study.
  Put_Values(h.H1, kElements, {{kFe, 0.01}, {kC, 0.02}});
  Put_Values(h.H3, kElements, {{kFe, 0.03}});
  Put_Values(h.H2, kElements, {{kFe, 1.2}, {kC, 2.4}, {kSi, 1.3}, {kMn, 1.0}});
  Put_Values(h.H4, kElements, {{kFe, 1.6}, {kSi, 1.7}, {kMn, 1.1}, {kCa, 1.3}, {kAl, 1.8}});
  Put_Values(h.H5, kElements, {{kFe, 0.7}, {kCa, 0.6}, {kX, 0.5}});
  Put_Values(h.Hb, kGases, {{kN2, 0.05}, {kO2, 0.04}, {kH2O, 0.09}});
  Put_Values(h.Ht, kGases, {{kCO, 0.5}, {kCO2, 0.4}, {kN2, 0.45}, {kO2, 0.4}, {kH2O, 0.8},
                            {kH2, 5}});
}

// Returns empty texts when the action ends normally, so a test can tell that no fatal exit took
// place. Any other exception passes through to the caller.
Fatal_Report_Shown Fatal_Of(const std::function<void()>& action) {
  Scripted_UI ui;
  // The scripted UI is in place before the action runs, so nothing it reports waits for a user.
  Scoped_UI scope(ui);
  try {
    action();
  } catch (const Fatal_Exit& exit) {
    return {exit.Title(), exit.Message()};
  }
  return {};
}

namespace {

// GLPK's primal simplex on an LP file; the objective (NaN without an optimum) and the columns.
double Glpk_Solve(const std::string& native_path, std::vector<double>* x) {
  // Reading a file also prints to the terminal, which the simplex message level set below does not
  // control.
  glp_term_out(GLP_OFF);
  glp_prob* lp = glp_create_prob();
  // Stays NaN unless an optimum is found. A NaN equals nothing, so a failed solve cannot pass for
  // a cost.
  double cost = std::numeric_limits<double>::quiet_NaN();
  if (glp_read_lp(lp, nullptr, native_path.c_str()) == 0) {
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    // A zero return only says that the search ended normally; an infeasible or unbounded programme
    // can end that way too, so the status has to be checked as well.
    if (glp_simplex(lp, &parm) == 0 && glp_get_status(lp) == GLP_OPT) {
      cost = glp_get_obj_val(lp);
      // GLPK numbers columns from 1, so column j lands at x[j - 1]. A null x asks for the cost
      // alone.
      for (int j = 1; x != nullptr && j <= glp_get_num_cols(lp); ++j) {
        x->push_back(glp_get_col_prim(lp, j));
      }
    }
  }
  glp_delete_prob(lp);
  return cost;
}

}  // namespace

double Glpk_Optimum(const std::string& native_path) {
  return Glpk_Solve(native_path, nullptr);
}

// Gives an empty vector when the file cannot be read or has no optimum, so callers should check
// the size before indexing.
std::vector<double> Glpk_Solution(const std::string& native_path) {
  std::vector<double> x;
  Glpk_Solve(native_path, &x);
  return x;
}

// Everything is lent by pointer into this bed, so the inputs must not outlive it. A test that
// edits run or h sees the change through inputs it already holds.
Programme_Inputs Small_Bed::Inputs() const {
  return {thermo.get(), model.get(), &run, &h,
          Bed_Matrices{&run.St, &run.Dis, &run.Yf, &run.Ys, &run.Yg}};
}

Result_Inputs Small_Bed::Results() const {
  return {thermo.get(), model.get(), &run};
}

// Compares exactly, without tolerance, because its callers expect two builds to agree bit for bit.
void Expect_Same_Programme(const Charge_Programme& a, const Charge_Programme& b) {
  EXPECT_EQ(a.names.rows, b.names.rows);
  EXPECT_EQ(a.names.columns, b.names.columns);
  EXPECT_EQ(a.n_eq, b.n_eq);
  EXPECT_EQ(a.b.Elements(), b.b.Elements());
  EXPECT_EQ(a.c.Elements(), b.c.Elements());
  // The sizes are asserted so that the function returns before the loop could ask b for a column
  // it lacks. The return leaves only this function, and the calling test goes on.
  ASSERT_EQ(a.A.GetRows(), b.A.GetRows());
  ASSERT_EQ(a.A.GetCols(), b.A.GetCols());
  for (int j = 1; j <= a.A.GetCols(); ++j) {
    EXPECT_EQ(a.A.Column(j).Elements(), b.A.Column(j).Elements()) << "column " << j;
  }
}

}  // namespace meltora::testing
