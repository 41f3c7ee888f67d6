#pragma once
// The menu "Menu_Mel" and the accelerators "Accel_Mel": every item with its id, its text (with
// its mnemonic, and the key shown after a tab), its accelerator and its initial state.
#include <string>
#include <vector>

namespace meltora {

struct Menu_Item {
  int id = 0;                    // 0 for a popup
  std::string text;              // Windows-1252, as in the menu ("&Nouveau\tCrtl+N")
  std::string accelerator;       // "Ctrl+N", "Alt+F4"; empty when none
  bool enabled = true;           // the state in the menu resource
  std::vector<Menu_Item> items;  // the items of a popup
};

// The five popups of the menu bar, in order.
const std::vector<Menu_Item>& Menu_Mel();

// The item of a command id; null when the menu has none.
const Menu_Item* Find_Menu_Item(int id);

// An item's text without the key shown after its tab and without its mnemonic marks.
std::string Plain_Menu_Text(const std::string& text);
// An item's text without the key shown after its tab (the mnemonic kept).
std::string Menu_Label(const std::string& text);

}  // namespace meltora
