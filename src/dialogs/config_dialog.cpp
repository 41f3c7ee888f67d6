/*
 * Shows the configuration values in a dialog and, on OK, stores them normalised in the window's
 * configuration. One table of member pointers fixes the order in both directions, so entry k, edit
 * k + 1 and the field at position k stay in step. Only a checked save box leads on to the file
 * write, the outcome message and the reopening of the bases.
 */
#include "dialogs/config_dialog.h"

#include "dialogs/data_dialog.h"
#include "platform/config_data.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "shell/main_win.h"

namespace meltora {
namespace {

// A line of the configuration file holds up to 255 characters: so do the fields, so that a
// folder's absolute path is never cut.
constexpr int kEditLen = 256;
constexpr int kSaveCheck = 1;

// The fields in control order.
std::array<std::string Config_Data::*, kConfigEntries> Fields() {
  return {&Config_Data::Excel_Cmd,      &Config_Data::Base_Dir, &Config_Data::Work_Dir,
          &Config_Data::Scrap_File,     &Config_Data::Pig_File, &Config_Data::Addition_File,
          &Config_Data::Excel_Workbook, &Config_Data::Data_Ext, &Config_Data::Bed_Ext,
          &Config_Data::Pivot_Ext};
}

// Positions in the Fields table, counted from 0, so they must follow a change of its order.
// Everything from kFirstExt to the end of the table is treated as an extension.
constexpr int kBaseDir = 1, kWorkDir = 2, kFirstExt = 7;

// With may_be_empty an empty value stays empty; a lone "/" would name the root folder instead.
void Adjust_Folder(std::string& value, bool may_be_empty) {
  if ((may_be_empty && value.empty()) || Ends_With_Separator(value)) return;
  value.push_back('/');
}

void Adjust_Extension(std::string& value) {
  // "bed" becomes ".bed", while ".bed" is left alone.
  if (!value.starts_with('.')) value.insert(value.begin(), '.');
}

}  // namespace

Config_Entries Config_Entries_Of(const Config_Data& config) {
  Config_Entries entries;
  const auto fields = Fields();
  for (int k = 0; k < kConfigEntries; ++k) entries[k] = config.*fields[k];
  return entries;
}

void Store_Config_Entries(const Config_Entries& entries, Config_Data& config) {
  const auto fields = Fields();
  for (int k = 0; k < kConfigEntries; ++k) {
    std::string& value = config.*fields[k];
    value = entries[k];
    if (k == kBaseDir || k == kWorkDir) Adjust_Folder(value, k == kWorkDir);
    if (k >= kFirstExt) Adjust_Extension(value);
  }
}

void Cmd_Configuration(Main_Win& win) {
  Data_Dialog dialog("Config");
  dialog.Set_Edits(kConfigEntries, kEditLen);
  dialog.Set_Checks(1);
  auto rec = dialog.Make_Transfer();
  const Config_Entries shown = Config_Entries_Of(win.Config());
  for (int k = 0; k < kConfigEntries; ++k) rec->Set_Edit_Text(k + 1, shown[k]);
  rec->Set_Check(kSaveCheck, false);
  if (dialog.Execute() != kId_Ok) return;
  Config_Entries typed;
  for (int k = 0; k < kConfigEntries; ++k) typed[k] = rec->Get_Edit_Text(k + 1);
  Store_Config_Entries(typed, win.Config());
  if (!rec->Get_Check(kSaveCheck)) return;
  const bool written = Wr_Config(win.Config_Path(), win.Config());
  UI().Message_Box("Fichier de configuration", written ? "Sauvegarde OK" : "Sauvegarde IMPOSSIBLE ",
                   Msg_Buttons::Ok, written ? Msg_Icon::Information : Msg_Icon::Exclamation);
  // Reached after a failed write too, because the names in memory have changed either way.
  win.Bases().Ouvre_Bases(win.Config(), win.Data_Menus_On);
}

}  // namespace meltora
