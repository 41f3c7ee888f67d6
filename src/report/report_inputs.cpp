/*
 * Looks up compositions, names and prices for the report writers, translating a material's number
 * in the run into its place in the study.
 */
#include "report/report_inputs.h"

#include "engine/charge_programme.h"
#include "foundation/vectors.h"
#include "project/project_model.h"
#include "text/name_list.h"
#include "report/report_text.h"

namespace meltora {

double Content(const Run_Materials& materials, int j, int e) {
  if (!materials.compositions) return 0.0;
  // A missing entry or one of another type gives a null pointer here, and so a content of 0.
  const auto* c = dynamic_cast<const Vect_Reel*>(materials.compositions->At(j));
  return c != nullptr ? Entry(*c, e) : 0.0;
}

const std::string& Material_Name(const Project_Model& project, const Run_Materials& materials,
                                 int j) {
  // j counts the run's materials, which need not sit at the same place in the study, so it can't
  // index the names directly.
  return project.Sel_Names().Get(Study_Place(materials, j));
}

double Material_Price(const Project_Model& project, const Run_Materials& materials, int j) {
  return Entry(project.Price_Data(), Study_Place(materials, j));
}

double Gas_Cost(const Project_Model& project, int g) {
  const Vect_Reel& price = project.Price_Data();
  // The three gas prices are the last elements: with 20 prices, g = 1 reads element 18 and g = 3
  // element 20.
  return Entry(price, price.GetCount() - 3 + g);
}

}  // namespace meltora
