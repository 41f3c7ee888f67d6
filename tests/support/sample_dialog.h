#pragma once
// The data dialog that the scripted and the window tests both run (template "Essai"): three
// fields of 9 characters, two boxes, a group of three buttons and one of two, a list of six
// materials. It opens on 12.500, a text longer than its field, "Fonte ", box 2 checked, button
// 2 of group 1 chosen, none of group 2, items 2 and 5 selected.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/data_dialog.h"
#include "support/name_lists.h"

namespace meltora::testing {

struct Sample_Dialog {
  Sample_Dialog() {
    dialog.Set_Edits(3, 10);
    dialog.Set_Checks(2);
    dialog.Set_Radio_Groups(2);
    dialog.Set_Radio_Size(1, 3);
    dialog.Set_Radio_Size(2, 2);
    dialog.Set_Lists(1);
    rec = dialog.Make_Transfer();
    rec->Set_Edit_Real(1, 10, 3, 12.5);
    rec->Set_Edit_Text(2, "0123456789AB");
    rec->Set_Edit_Text(3, "Fonte ");
    rec->Set_Check(2, true);
    rec->Set_Radio(1, 2);
    rec->Set_List(1, *items, Vect_Bool{false, true, false, false, true});
  }

  std::vector<std::uint8_t> List_Flags() const {
    Vect_Bool flags;
    rec->Get_List_Sel(1, flags);
    return flags.Elements();
  }
  // The record as it was filled (the second text cut to the record's 10 characters).
  void Expect_Unchanged() const {
    EXPECT_EQ(rec->Get_Edit_Text(1), "12.500");
    EXPECT_EQ(rec->Get_Edit_Text(2), "0123456789");
    EXPECT_EQ(rec->Get_Edit_Text(3), "Fonte ");
    EXPECT_FALSE(rec->Get_Check(1));
    EXPECT_TRUE(rec->Get_Check(2));
    EXPECT_EQ(rec->Get_Radio(1), 2);
    EXPECT_EQ(rec->Get_Radio(2), 0);
    EXPECT_EQ(List_Flags(), (std::vector<std::uint8_t>{0, 1, 0, 0, 1, 0}));
  }

  std::unique_ptr<Name_List> items =
      Name_List_Of({"FONTE HEMATITE", "FERRAILLE E1", "FERRAILLE E3", "COKE", "FERRO-SILICIUM",
                    "CARBONATE DE CALCIUM"});
  Data_Dialog dialog{"Essai"};
  std::unique_ptr<Transfer_Rec> rec;
};

}  // namespace meltora::testing
