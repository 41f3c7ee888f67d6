#pragma once
// The labels printed before the names of scrap materials, pig irons and other materials. They
// live as long as the program: they start as the default family labels, every loading of an
// output template replaces them, and the material dialogs show them too.
#include <array>
#include <string>

namespace meltora {

inline constexpr int kCategoryLabelCount = 3;
inline constexpr int kCategoryLabelWidth = 30;

class Category_Labels {
 public:
  Category_Labels();

  // Label of category c (1 scrap, 2 pig iron, 3 other material); empty outside 1..3.
  const std::string& Get(int c) const;
  // Category c takes the template value: trimmed and cut to 29 characters, followed by one
  // blank unless it is empty. Nothing outside 1..3.
  void Set_Value(int c, std::string value);
  // Back to the default family labels.
  void Reset();

 private:
  std::array<std::string, kCategoryLabelCount> labels_;
};

// The category of material j of a run of n_scrap scraps and n_pig pig irons: 1, 2 or 3.
int Material_Category(int j, int n_scrap, int n_pig);

}  // namespace meltora
