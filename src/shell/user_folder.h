#pragma once
// The per-user runtime folder: laid out at the first start from the installed data set, its
// bases compiled by the program's own commands.
#include <string>
#include <vector>

namespace meltora {

// The files of the installed data set that go to the bases folder.
const std::vector<std::string>& Data_Set_Files();

// Makes user_dir (native path) the current folder. When it holds no "Mel_Def.OPT" yet, first
// lays it out from share_dir (the installed data set, with its studies in examples/): bases/
// with the data set, etudes/ with the studies (a study already there is kept), then compiles
// the bases there; the configuration is copied last, so that a layout that failed is made again
// at the next start. False, with the reason in error (UTF-8), when it failed.
bool Enter_User_Folder(const std::string& share_dir, const std::string& user_dir,
                       std::string& error);

}  // namespace meltora
