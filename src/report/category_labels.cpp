/*
 * Keeps the label printed before a material's name for each of the three categories, and finds a
 * material's category from its place in the run.
 */
#include "report/category_labels.h"

#include "materials/categories.h"
#include "text/string_edit.h"

namespace meltora {

Category_Labels::Category_Labels() {
  Reset();
}

const std::string& Category_Labels::Get(int c) const {
  // Lives as long as the program, so the returned reference stays valid for a category out of
  // range.
  static const std::string empty;
  return c >= 1 && c <= kCategoryLabelCount ? labels_[static_cast<std::size_t>(c - 1)] : empty;
}

void Category_Labels::Set_Value(int c, std::string value) {
  if (c < 1 || c > kCategoryLabelCount) return;
  Trim(value);
  if (static_cast<int>(value.size()) > kCategoryLabelWidth - 1) {
    value.resize(kCategoryLabelWidth - 1);
    // The cut can fall just after a blank; trimming again keeps the added one single.
    Trim(value);
  }
  if (!value.empty()) value += ' ';
  labels_[static_cast<std::size_t>(c - 1)] = std::move(value);
}

void Category_Labels::Reset() {
  labels_ = Default_Family_Labels();
}

int Material_Category(int j, int n_scrap, int n_pig) {
  // Relies on the run order: scraps first, then pig irons, then the rest.
  if (j <= n_scrap) return 1;
  return j <= n_scrap + n_pig ? 2 : 3;
}

}  // namespace meltora
