/*
 * Links material names to class labels through one shared list of keyword expressions. A name
 * gives the first category whose expression it satisfies, and that same expression then picks the
 * first label that satisfies it. For a whole run, the class of each category is worked out once,
 * then handed to the materials by family.
 */
#include "materials/categories.h"

#include "foundation/vectors.h"
#include "platform/encoding.h"
#include "text/messages.h"
#include "text/name_list.h"

namespace meltora {
namespace {

constexpr int kCategoryWidth = 60;

std::unique_ptr<Name_List> Build_Categories() {
  // Order matters: the first match wins, and entries 1 and 2 must agree with kCategoryScrap and
  // kCategoryPig.
  static constexpr std::array<std::string_view, kCategoryCount> kExpressions = {
      "ferraille+acier+minerai+agglo+sinter",
      "fonte+gueuset+lingot",
      "Coke+cok+coque",
      "Fe.Si",
      "Fe.Mn+Ferr.Mang",
      "Fe.Phos+Fe_P+Fe.Ph",
      "C_Si+CSi+Si_C+SiC+Carb.Silic",
      "Ca_C2+CaC2+Carb.Calc",
      "Fondants",
  };
  auto categories = std::make_unique<Name_List>();
  categories->SetSize(kCategoryCount, kCategoryWidth);
  for (int c = 1; c <= kCategoryCount; ++c) categories->Put(c, kExpressions[c - 1]);
  return categories;
}

int Flux_Class(const Name_List& class_names) {
  std::string key = "Fondant";
  const int flux = class_names.Find_Substring(key, true);
  if (flux == 0) {
    Fatal_Error("Mel_Tool / Mk_Rg_Cm",
                Ansi("Pas de fondants déclarés en dernière position dans fichier THERMO"));
  }
  return flux;
}

}  // namespace

const Name_List& Add_Categories() {
  static const auto categories = Build_Categories();
  return *categories;
}

int Category_Of(std::string_view text) {
  return Add_Categories().Match_First_Expr(text, true);
}

int Class_Of_Category(int c, const Name_List& class_names) {
  // Stops the 0 that Category_Of gives for no match before it reaches Get, whose entries count
  // from 1.
  if (c < 1 || c > kCategoryCount) return 0;
  return class_names.Match_First_Text(Add_Categories().Get(c), true);
}

int Class_Of_Name(std::string_view text, const Name_List& class_names, bool& ok) {
  const int k = Class_Of_Category(Category_Of(text), class_names);
  ok = k != 0;
  return k;
}

std::unique_ptr<Vect_Ent> Mk_Rg_Cm(const Name_List& material_names, int n_scrap, int n_pig,
                                   int n_add, const Name_List& class_names) {
  const int flux = Flux_Class(class_names);
  // One slot more than the categories, so that a Category_Of result, 0 included, can serve as the
  // index.
  std::array<int, kCategoryCount + 1> class_of{};
  class_of[0] = flux;  // an addition that matches no category
  for (int c = 1; c <= kCategoryCount; ++c) {
    const int k = Class_Of_Category(c, class_names);
    class_of[c] = k != 0 ? k : flux;
  }
  auto classes = std::make_unique<Vect_Ent>();
  classes->SetCount(n_scrap + n_pig + n_add);
  for (int m = 1; m <= classes->GetCount(); ++m) {
    int category = kCategoryScrap;
    // With 2 scraps, 1 pig iron and 1 addition, materials 1 and 2 are scrap, 3 is pig iron, and
    // only 4 is classed by its name.
    if (m > n_scrap + n_pig) {
      category = Category_Of(material_names.Get(m));
    } else if (m > n_scrap) {
      category = kCategoryPig;
    }
    // Entries are 16-bit, so a class number must fit in that range.
    classes->Put(m, static_cast<std::int16_t>(class_of[category]));
  }
  return classes;
}

const std::array<std::string, 3>& Default_Family_Labels() {
  static const std::array<std::string, 3> labels = {"Ferraille ", "Fonte ", ""};
  return labels;
}

}  // namespace meltora
