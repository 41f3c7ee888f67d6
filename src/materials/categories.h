#pragma once
// Classification of materials: the addition categories with their keyword expressions, and the
// mapping of a run's materials onto the material classes of the thermochemical database.
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace meltora {

class Name_List;
class Vect_Ent;

// Number of addition categories; category c is entry c of Add_Categories.
inline constexpr int kCategoryCount = 9;
inline constexpr int kCategoryScrap = 1;
inline constexpr int kCategoryPig = 2;

// The 9 keyword expressions, width 60, from "ferraille+acier+minerai+agglo+sinter" to
// "Fondants".
const Name_List& Add_Categories();

// The first category whose expression `text` satisfies (any case); 0 when none.
int Category_Of(std::string_view text);
// The first class of class_names whose label satisfies the expression of category c (any
// case); 0 when none or c is not a category.
int Class_Of_Category(int c, const Name_List& class_names);
// Class_Of_Category(Category_Of(text)); ok false, and 0, when either gives 0.
int Class_Of_Name(std::string_view text, const Name_List& class_names, bool& ok);

// The class of each material of a run: nScrap scraps, then nPig pig irons, then nAdd additions
// whose names are entries nScrap + nPig + 1 … of material_names. Scraps take the class of
// category 1, pig irons that of category 2, additions that of the first category their name
// satisfies; the flux class (the first label containing "Fondant") stands in wherever there is
// none. Without a flux class: fatal error.
std::unique_ptr<Vect_Ent> Mk_Rg_Cm(const Name_List& material_names, int n_scrap, int n_pig,
                                   int n_add, const Name_List& class_names);

// The labels printed before material names of the three families until an output template
// replaces them: "Ferraille ", "Fonte " and "".
const std::array<std::string, 3>& Default_Family_Labels();

}  // namespace meltora
