/*
 * Builds by hand what the report code reads, so that expected lines can be worked out without an
 * optimisation run. Report_Thermo writes database text to temporary files and loads it once
 * through Mth; Hand_Study fills and binds a Project_Model. Hand_Run sizes the run quantities
 * around that project, Heat_Case gives them values, and Pivot_Case does the like for the pivot
 * table. Input() on a case gathers its fields for the report functions, so a test changes those
 * fields first. Element, gas and material indices start at 1 and must follow the order of the text
 * tables.
 */
#pragma once
// Shared material of the report tests: a small thermochemical database, a hand-made study,
// hand-set run quantities, and templates loaded from a few lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/run_results.h"
#include "foundation/matrices.h"
#include "foundation/values.h"
#include "foundation/vectors.h"
#include "platform/encoding.h"
#include "project/project_model.h"
#include "report/category_labels.h"
#include "report/output_template.h"
#include "report/bed_values.h"
#include "report/pivot_table.h"
#include "report/report_inputs.h"
#include "shell/standard_factory.h"
#include "support/temp_dir.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "thermo/mth.h"
#include "thermo/thermo_base.h"
#include "thermo/thermo_fixture.h"

namespace meltora::testing {

// n blanks.
inline std::string S(int n) {
  // n must be 0 or more: a negative one would become a huge size and the string constructor would
  // throw.
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The lines of a list, in UTF-8.
inline std::vector<std::string> Utf8_Texts(const Line_List& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 1; i <= list.GetCount(); ++i) texts.push_back(Utf8(list.Line_Text(i)));
  return texts;
}

// Elements, in register order, with their molar mass, metal/oxide mass ratio, reduction heat
// and order-0 dilution heat.
struct Fixture_Element {
  const char* name;
  double molar, oxide_ratio, reduction, dilution;
};
// The order here fixes the columns of the element rows in the database text and the constants kFe
// to kX below; moving an entry means changing all of them.
inline const std::vector<Fixture_Element>& Report_Elements() {
  static const std::vector<Fixture_Element> elements = {
      {"Fe", 55.845, 0.7, 2.0, 0.0},   {"C", 12.011, 0.5, 10.0, 1.5},
      {"Si", 28.085, 0.5, 30.0, -3.0}, {"Mn", 54.938, 0.8, 7.0, 0.5},
      {"P", 30.974, 0.4, 24.0, -1.0},  {"S", 32.06, 0.5, 9.0, -2.0},
      {"Cr", 52.0, 0.7, 11.0, 0.4},    {"Cu", 63.546, 0.9, 1.0, 0.7},
      {"Sn", 118.71, 0.8, 5.0, 0.2},   {"O", 15.999, 1.0, 0.0, 0.0},
      {"H", 1.008, 0.1, 120.0, 0.0},   {"X_?", 28.0, 0.5, 0.0, 0.0},
  };
  return elements;
}
inline constexpr int kFe = 1, kC = 2, kSi = 3, kMn = 4, kP = 5, kS = 6, kCr = 7, kCu = 8, kSn = 9,
                     kO = 10, kH = 11, kX = 12;
// Must match the number of entries in Report_Elements, because the text tables, vectors and
// matrices are sized from one or the other.
inline constexpr int kElements = 12;
// Gases: CO CO2 N2 O2 H2O H2.
inline constexpr int kCO = 1, kCO2 = 2, kN2 = 3, kO2 = 4, kH2O = 5, kH2 = 6;
inline constexpr int kGases = 6;
// Classes: 1 Ferrailles, 2 Fontes, 3 Coke, 4 Fondants.
inline constexpr int kCokeClass = 3;
inline constexpr int kFluxClass = 4;

inline std::string Row_Of(const std::string& label, double (*value)(const Fixture_Element&)) {
  std::string row = label;
  for (const Fixture_Element& e : Report_Elements()) row += " " + Comma(value(e));
  return row;
}

inline Lines Report_Thermo_Lines() {
  // Each name is preceded by a blank, which suits the line "T" + names; substr(1) removes the
  // first one for the line of names alone.
  std::string names;
  for (const Fixture_Element& e : Report_Elements()) names += std::string(" ") + e.name;
  Lines t = {
      "Données des tests des résultats",
      names.substr(1),
      Row_Of("Masse molaire corps pur", [](const Fixture_Element& e) { return e.molar; }),
      Row_Of("M corps pur/oxyde", [](const Fixture_Element& e) { return e.oxide_ratio; }),
      Row_Of("Enthalpie reduction", [](const Fixture_Element& e) { return e.reduction; }),
      Row_Of("Chaleur de dilution", [](const Fixture_Element& e) { return e.dilution; }),
      "C 1er ordre 0,1 0,2",
      "Si 1er ordre 0,3 0,4",
      "C 2eme ordre 0,5 0,6",
      "Si 2eme ordre 0,7 0,8",
      "ENTHALPIE DES ELEMENTS SUIVANT TEMPERATURE",
      "Solides",
      "T" + names,
  };
  // The first entry is never used: the heading "Solides" and its column line are already in t when
  // the loop starts.
  const std::array<const char*, 4> separators = {"", "Liquides", "Oxydes", "Laitier"};
  const std::array<int, 4> rows = {8, 5, 5, 5};
  for (int k = 1; k <= 4; ++k) {
    if (k > 1) t.push_back(separators[static_cast<std::size_t>(k - 1)]);
    Append(t, Table_Rows(rows[static_cast<std::size_t>(k - 1)], kElements, 0.0, 10.0,
                         [k](int e, double x) { return Element_H(k, e, x); }));
  }
  // The cells stand in element order: CO and CO2 in column 2, carbon, and H2O in column 11,
  // hydrogen. In the state rows, the first two classes have a 1 for oxygen only, and coke has a 0
  // for carbon and sulphur only.
  Append(t, {
                "Gaz combinés",
                "GAZ COMBINE 1 ___ CO ___ ___ ___ ___ ___ ___ ___ ___ H2O ___",
                "GAZ COMBINE 2 ___ CO2 ___ ___ ___ ___ ___ ___ ___ ___ ___ ___",
                "Gaz 1 0 0,5 0 0 0 0 0 0 0 0 1 0",
                "ETAT DES ELEMENTS",
                "Ferrailles               0 0 0 0 0 0 0 0 0 1 0 0",
                "Fontes                   0 0 0 0 0 0 0 0 0 1 0 0",
                "Coke                     1 0 1 1 1 0 1 1 1 1 1 1",
                "Fondants                 1 1 1 1 1 1 1 1 1 1 1 1",
            });
  // Each block gets four class rows of twelve zeros, so these tables add nothing; the figures that
  // Heat_Case needs are put straight into Run_Materials.
  const std::array<const char*, 4> blocks = {"CHALEUR DE DISSOCIATION", "RENDEMENTS  FONTE",
                                             "RENDEMENTS  LAITIER", "RENDEMENTS GAZ"};
  for (const char* block : blocks) {
    t.push_back(block);
    for (int k = 1; k <= 4; ++k) {
      std::string line = "Classe " + std::to_string(k);
      for (int e = 1; e <= kElements; ++e) line += " 0";
      t.push_back(line);
    }
  }
  return t;
}

inline Lines Report_Gas_Lines() {
  // The columns follow kCO to kH2. Only CO and H2 burn: each has 0,5 in the COMBURIVORE row and
  // forms 1 of CO2 or H2O in the "GAZ 1" rows, while the second product is empty.
  Lines g = {
      "Gaz des tests des résultats",
      "GAZ CO CO2 N2 O2 H2O H2",
      "Masse molaire 28,01 44,01 28,013 32 18,015 2,016",
      "Teneur en corps pur 0,4288 0,2729 1 1 0,1119 1",
      "PCS 10 0 0 0 0 120",
      "TEMPERATURE CO CO2 N2 O2 H2O H2",
  };
  Append(g, Table_Rows(6, kGases, 0.0, 100.0, Gas_H));
  Append(g, {
                "Combustion",
                "COMBURIVORE 0,5 0 0 0 0 0,5",
                "GAZ 1 FORME CO2 ___ ___ ___ ___ H2O",
                "GAZ 2 FORME ___ ___ ___ ___ ___ ___",
                "FRACTION MOLAIRE GAZ 1 1 0 0 0 0 1",
                "FRACTION MOLAIRE GAZ 2 0 0 0 0 0 0",
            });
  return g;
}

// The database of the report tests, read once.
inline const Thermo_Base& Report_Thermo() {
  // A local static is built at the first call and shared by the later ones, so the files are
  // written and parsed once and are needed only inside the lambda.
  static const std::unique_ptr<Thermo_Base> base = [] {
    Temp_Dir dir;
    Write_Lines(dir.File("THERMO.txt"), Report_Thermo_Lines());
    Write_Lines(dir.File("GAZ.txt"), Report_Gas_Lines());
    bool ok = false;
    auto data = Mth(Standard_Factory(), dir.File("THERMO.txt"), dir.File("GAZ.txt"), ok);
    auto bound = std::make_unique<Thermo_Base>();
    // Binding is tried only when Mth reported success; a failure is recorded against whichever
    // test called first.
    EXPECT_TRUE(ok && bound->Bind_Thermo(std::move(data)));
    return bound;
  }();
  return *base;
}

inline std::unique_ptr<Vect_Reel> Reals(const std::vector<double>& values) {
  auto v = std::make_unique<Vect_Reel>();
  v->SetCount(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) v->Put(static_cast<int>(i) + 1, values[i]);
  return v;
}

// Replaces the whole vector, so the list given must have a number for every element or gas, zeros
// included.
inline void Set(Vect_Reel& v, const std::vector<double>& values) {
  v.Assign(*Reals(values));
}

// A study made by hand, bound like one read from a file.
struct Hand_Study {
  // Scraps come first, then pig irons, then additions; the three counts must add up to the number
  // of names, and prices needs one entry per name.
  std::vector<std::string> names = {"E24", "TOLES", "HEMATITE", "COKE"};
  int n_scrap = 2, n_pig = 1, n_add = 1;
  std::vector<double> prices = {310, 280, 420, 450};
  std::vector<double> valuation = {0, 0, 0};  // blast, gas and CO, per kNm3 and per GJ
  // Annual production 50 kt, 4000 h.
  std::vector<double> gen = {50, 0.6, 0.2, -1, -1, -1, 4000, 12.5};
  std::vector<double> returns = {0.3, 0.035, 0.02, 0.5};
  // Blast, charge, iron, slag and top-gas temperatures.
  std::vector<double> temp = {1050, 20, 1480, 1450, 250, 0};
  std::vector<double> comb = {0.4, 0.02, 30};
  std::vector<double> quality = {-1, -1, 0.036, 0.034, 0.021};

  std::unique_ptr<Project_Model> Build() const {
    auto model = std::make_unique<Project_Model>(&Standard_Factory());
    const int h = static_cast<int>(names.size());
    auto sel = std::make_unique<Name_List>();
    sel->SetSize(h, kSelNamesWidth);
    for (int i = 1; i <= h; ++i) sel->Put(i, names[static_cast<std::size_t>(i - 1)]);
    Obj_List& data = model->Project_Data();
    // release() hands each object over to the project's list. The names are attached to it, while
    // the vectors follow one another in the order of the inserts, which Bind_Project then works
    // on.
    data.SetAttached(sel.release());
    const std::vector<double> price = [this] {
      std::vector<double> p = prices;
      p.insert(p.end(), {0, 0, 0});
      return p;
    }();
    for (const std::vector<double>* v : {&gen, &returns})
      data.InsertAfter(Reals(*v).release(), false);
    data.InsertAfter(new Val_Chaine(kThermoMarker), false);
    for (const std::vector<double>* v : {&temp, &comb, &quality, &price})
      data.InsertAfter(Reals(*v).release(), false);
    data.InsertAfter(Reals(std::vector<double>(names.size(), 0.0)).release(), false);
    data.InsertAfter(Reals(std::vector<double>(names.size(), 1.0)).release(), false);
    EXPECT_TRUE(Bind_Project(*model));
    // The valuation goes in before Compute_Gas_Costs, so that the gas costs follow from it.
    Set(model->Valor_Data(), valuation);
    model->Compute_Gas_Costs();
    Vect_Ent& counts = model->Cat_Counts();
    counts.SetCount(3);
    counts.Put(1, static_cast<std::int16_t>(n_scrap));
    counts.Put(2, static_cast<std::int16_t>(n_pig));
    counts.Put(3, static_cast<std::int16_t>(n_add));
    return model;
  }
};

// Everything one optimal-bed report reads, set by hand.
struct Hand_Run {
  explicit Hand_Run(const Hand_Study& study = {}) : project(study.Build()) {
    materials.n_scrap = study.n_scrap;
    materials.n_pig = study.n_pig;
    materials.n_add = study.n_add;
    // The counts must be set before Count(), since n sizes everything that follows.
    const int n = materials.Count();
    materials.compositions = std::make_unique<Obj_List>(&Standard_Factory());
    for (int j = 1; j <= n; ++j) {
      auto c = std::make_unique<Vect_Reel>();
      c->SetCount(kElements);
      materials.compositions->InsertAfter(c.release(), false);
    }
    // Rows are elements and columns are materials: St.Put(kSi, 1, x) concerns silicon in material
    // 1.
    for (Mat_Reel* m : {&materials.St, &materials.Dis, &materials.Yf, &materials.Ys, &materials.Yg})
      m->SetSize(kElements, n);
    for (Vect_Reel* v :
         {&materials.RYf, &materials.RYs, &materials.RYg, &materials.RSt, &materials.RDis})
      v->SetCount(kElements);
    materials.classes.SetCount(n);
    for (int j = 1; j <= n; ++j) {
      // With the default study of 2 scraps, 1 pig iron and 1 addition this gives 1, 1, 2, 4.
      // Additions all start as flux; a case with coke changes its class afterwards, as Heat_Case
      // does.
      materials.classes.Put(
          j, static_cast<std::int16_t>(j <= study.n_scrap                 ? 1
                                       : j <= study.n_scrap + study.n_pig ? 2
                                                                          : kFluxClass));
    }
    for (Vect_Reel* v :
         {&enthalpies.H1, &enthalpies.H2, &enthalpies.H3, &enthalpies.H4, &enthalpies.H5})
      v->SetCount(kElements);
    for (Vect_Reel* v : {&enthalpies.Hb, &enthalpies.Ht}) v->SetCount(kGases);
    X.SetCount(n + 4);
    for (Vect_Reel* v : {&results.P, &results.Q, &results.S, &results.Go}) v->SetCount(kElements);
    for (Vect_Reel* v : {&results.Gt, &results.GtFrac, &results.Gb, &results.GbFrac})
      v->SetCount(kGases);
  }

  // Composition of material j (element, content) pairs; the others 0.
  void Compose(int j, std::initializer_list<std::pair<int, double>> contents) {
    // The constructor put a Vect_Reel at each position from 1 to the number of materials, so j
    // must lie in that range for the cast to yield one.
    auto* c = dynamic_cast<Vect_Reel*>(materials.compositions->At(j));
    for (const auto& [e, x] : contents) c->Put(e, x);
  }

  // The labels are shared, not copied: a bed run that loads a template rewrites the labels of this
  // object.
  Bed_Report_Input Input() {
    return {.project = *project,
            .thermo = Report_Thermo(),
            .materials = materials,
            .enthalpies = enthalpies,
            .X = X,
            .results = results,
            .marg_ret = marg_ret,
            .avg_ret = avg_ret,
            .labels = labels};
  }
  Bed_Values Values() { return Bed_Values_Of(Input()); }

  std::unique_ptr<Project_Model> project;
  Run_Materials materials;
  Run_Enthalpies enthalpies;
  Vect_Reel X;
  Bed_Results results;
  double marg_ret = 0.0;
  double avg_ret = 0.0;
  Category_Labels labels;
};

// Two scraps, a pig iron, two cokes and a flux, with returns; every heat term set.
struct Heat_Case {
  static Hand_Study Study() {
    Hand_Study s;
    s.names = {"E24", "TOLES", "HEMATITE", "COKE", "CASTINE", "COKE 2"};
    s.n_add = 3;
    s.prices = {310, 280, 420, 450, 60, 460};
    return s;
  }
  explicit Heat_Case(const Hand_Study& study = Study()) : run(study) {
    Run_Materials& m = run.materials;
    // Materials 4 and 6 become coke; 5 keeps the flux class that Hand_Run gave it.
    m.classes.Put(4, kCokeClass);
    m.classes.Put(6, kCokeClass);
    // The contents of each material add up to 1, for instance 0.98 + 0.002 + 0.003 + 0.005 + 0.01
    // for E24.
    run.Compose(1, {{kFe, 0.98}, {kC, 0.002}, {kSi, 0.003}, {kMn, 0.005}, {kO, 0.01}});
    m.St.Put(kSi, 1, 0.1);
    m.St.Put(kO, 1, 1.0);
    m.Dis.Put(kFe, 1, 0.01);
    run.Compose(2, {{kFe, 0.99}, {kO, 0.01}});
    m.St.Put(kO, 2, 1.0);
    run.Compose(3, {{kFe, 0.94}, {kC, 0.04}, {kSi, 0.02}});
    m.Dis.Put(kC, 3, 0.5);
    run.Compose(4, {{kC, 0.88}, {kX, 0.1}, {kH, 0.005}, {kO, 0.015}});
    for (int e : {kX, kH, kO}) m.St.Put(e, 4, 1.0);
    m.Dis.Put(kC, 4, 0.2);
    run.Compose(5, {{kX, 0.56}, {kO, 0.44}});
    for (int e : {kX, kO}) m.St.Put(e, 5, 1.0);
    run.Compose(6, {{kC, 0.9}, {kX, 0.1}});
    m.St.Put(kX, 6, 1.0);
    m.RSt.Put(kSi, 0.05);
    m.RDis.Put(kC, 0.1);
    Set(run.X, {0.4, 0.1, 0.15, 0.11, 0.03, 0.02, 1.0, 0.1, 0.2, 0.25});

    Run_Enthalpies& h = run.enthalpies;
    Set(h.H1, {0.01, 0.02, 0.015, 0.01, 0, 0, 0, 0, 0, 0, 0.3, 0.02});
    Set(h.H3, {0.005, 0, 0.01, 0, 0, 0, 0, 0, 0, 0, 0.05, 0.012});
    Set(h.H2, {1.35, 2.1, 1.6, 1.0, 1.2, 0, 0, 0, 0, 0, 0, 0});
    Set(h.H4, {1.4, 0, 1.9, 1.5, 0, 0, 0, 0, 0, 0, 0, 1.8});
    Set(h.H5, {0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25});
    Set(h.Hb, {0, 0, 1.1, 1.0, 2.0, 0});
    Set(h.Ht, {0.25, 0.22, 0.26, 0, 0.45, 3.2});

    Bed_Results& r = run.results;
    Set(r.Q, {0.94, 0.035, 0.02, 0.005, 0, 0, 0, 0, 0, 0, 0, 0});
    r.Mb = 1.02;
    Set(r.Gb, {0, 0, 0.75, 0.24, 0.01, 0});
    r.Rho_b = 1.29;
    Set(r.P, {0.935, 0.035, 0.021, 0.006, 0.001, 0, 0, 0, 0, 0, 0, 0});
    Set(r.S, {0.005, 0, 0.03, 0.004, 0, 0, 0, 0, 0, 0, 0, 0.04});
    Set(r.Gt, {0.1, 0.2, 0.77, 0, 0.005, 0.003});
    r.Rho_t = 1.35;
    Set(r.Go, {0.002, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.001});
  }
  Hand_Run run;
};

// E24, TOLES (scraps), HEMATITE (pig iron), COKE; three metallic materials, TOLES the reference.
struct Pivot_Case {
  // The counts below must repeat those of the default Hand_Study, from which the project is built.
  Pivot_Case() : project(Hand_Study().Build()), lits(8, 4) {
    materials.n_scrap = 2;
    materials.n_pig = 1;
    materials.n_add = 1;
    // One row per material, one column per metallic material; column k goes to column k + 1 of
    // lits. Some values reach the edge cases of the printing: 0.000005 rounds to nothing, and
    // -1234.5678 is too wide for a cell once scaled.
    const double derivatives[4][3] = {
        {-1.0, 0.000005, -0.5}, {0.0, 1.0, -1234.5678}, {0.2, -0.00001, 1.0}, {0.01, -0.0203, 0.0}};
    for (int j = 1; j <= 4; ++j) {
      lits.Put(j, 1, 0.1 * j);
      for (int k = 1; k <= 3; ++k) lits.Put(j, 1 + k, derivatives[j - 1][k - 1]);
    }
    lits.Put(5, 2, 7.0);  // rows after the materials are not printed
    // The first cost is not printed in the cost line; the three after it belong to E24, TOLES and
    // HEMATITE.
    Set(costs, {300, -150, 12.4, 95});
    Set(values, {330.2, 280, 401.7});
  }
  Pivot_Report_Input Input() {
    return {.project = *project,
            .materials = materials,
            .piv_lits = lits,
            .piv_cout = costs,
            .piv_valeur = values,
            .ref = ref,
            .labels = labels};
  }
  Pivot_Table Table() { return Pivot_Table_Of(Input()); }
  std::unique_ptr<Project_Model> project;
  Run_Materials materials;
  Mat_Reel lits;
  Vect_Reel costs;
  Vect_Reel values;
  // Counted from 1 among the metallic materials, so the differences are taken from cost 12.4 and
  // value 280.
  int ref = 2;
  Category_Labels labels;
};

// The head of every small template: units EUR, tfl and t, labels "Ferraille ", "Fonte ", "".
inline Lines Template_Head() {
  // Out_Init can be fatal when lines such as $_02, $_03 or $_81 are absent, so the small templates
  // start with these six; the marker is left to the body.
  return {"$_01 Monnaie : EUR",          "$_02 Unité de fonte : tfl", "$_03 Unité de matière : t",
          "$_80 Ferrailles : Ferraille", "$_81 Fontes : Fonte",       "$_82 Autres :"};
}

// A template loaded from the head and `body`, with a report that receives its lines.
struct Loaded_Template {
  // The template replaces the labels of `into` (its own ones when null).
  explicit Loaded_Template(const Lines& body, bool for_bed = true,
                           Category_Labels* into = nullptr) {
    Lines all = Template_Head();
    Append(all, body);
    Write_Lines(dir.File("canevas.txt"), all);
    tpl.Out_Init(Standard_Factory(), dir.File("canevas.txt"), for_bed,
                 into != nullptr ? *into : labels);
  }
  // The report lines, back in UTF-8.
  std::vector<std::string> Report() const { return Utf8_Texts(report); }
  // The template lines left, in UTF-8.
  std::vector<std::string> Left() const {
    // Out_Write releases the template, after which Template_Lines() is null.
    return tpl.Template_Lines() != nullptr ? Utf8_Texts(*tpl.Template_Lines())
                                           : std::vector<std::string>{};
  }

  Temp_Dir dir;
  Category_Labels labels;
  Output_Template tpl;
  Line_List report{&Standard_Factory()};
  // w is built from tpl and report, so it must stay declared after both: members are initialised
  // in order of declaration.
  Report_Writer w{tpl, report};
};

}  // namespace meltora::testing
