#pragma once
// Command 604: the price and the four optional quantity limits of each preselected material,
// edited one material at a time in working copies that reach the model only on validation.
#include <memory>
#include <string>

#include "dialogs/data_dialog.h"
#include "dialogs/transfer_rec.h"

namespace meltora {

class Category_Labels;
class Main_Win;
class Project_Model;

inline constexpr char kPriceResource[] = "Prix_Lim";
inline constexpr char kLimitsWarningResource[] = "LIM_NVAL";

// The record of the prices dialog: the fields and, for materials 1 to n, working copies of the
// price and the four limits (-1 when not set).
class Price_Rec : public Transfer_Rec {
 public:
  Price_Rec(const Dialog_Counts& counts, const Vect_Ent& radio_sizes, const Project_Model& model);

  Vect_Reel Price, Min_Ratio, Max_Ratio, Min_Mass, Max_Mass;
};

class Price_Dialog : public Data_Dialog {
 public:
  // The label fields, the list of the selected materials (item 1 selected) and the working
  // copies; then the first material shown. price_unit labels the price field.
  Price_Dialog(const Project_Model& model, const Category_Labels& labels,
               const std::string& price_unit);

  Price_Rec& Rec() { return *rec_; }
  // The material whose values the fields show (from 1).
  int Current() const { return current_; }

  // Current := the selected item (1 when none); its values into the fields.
  void Show_Material();
  // The fields into the working copies of the current material.
  void Store_Material();
  // A new selection in the list: the shown material is stored, the selected one shown.
  bool Reacts_To(int control) const override { return control == List_Control(1); }
  void Notify(int control) override;

 private:
  const Project_Model& model_;
  const Category_Labels& labels_;
  std::unique_ptr<Price_Rec> rec_;
  int current_ = 1;
};

// The price unit from the currency and the material unit of the output template ("EUR / t");
// "F / f" when it cannot be read.
std::string Price_Unit_Label(Main_Win& win);

void Cmd_Prices_Limits(Main_Win& win);

}  // namespace meltora
