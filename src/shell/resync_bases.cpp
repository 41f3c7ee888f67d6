// The study brought in line with the reopened bases.
#include "engine/preselection.h"
#include "foundation/number_text.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/file_error.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "platform/user_interface.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

// flags[i]: name i of the base is one the study selects (any case).
void Select_In(const Name_List& base_names, const Name_List& selected, Vect_Bool& flags) {
  // One flag per name of the base, at the same 1-based index, so that UpdatePreselection can read
  // the names and flags side by side.
  flags.SetCount(base_names.GetCount());
  for (int i = 1; i <= base_names.GetCount(); ++i) {
    flags.Put(i, selected.Find_Name(base_names.Get(i), true) > 0);
  }
}

// A copy line by line, independent of the original, so the study's text can be put back after the
// update has rewritten it.
std::unique_ptr<Line_List> Copy_Lines(const Line_List& lines) {
  auto copy = std::make_unique<Line_List>(lines.Factory);
  for (std::int32_t n = 1; n <= lines.GetCount(); ++n) Add_Line(*copy, lines.Line_Text(n));
  copy->First();
  return copy;
}

// A limit as the study writes it: "*" when not set.
std::string Limit_Text(double value) {
  // Any negative value stands for "not set". Zero is a real limit and is written as a number.
  return value < 0.0 ? "*" : Trimmed(Fixed_Text(value, 0, 1));
}

// One line per material of the study that the rebuild drops, with what the study held for it.
std::string Dropped_Lines(const Project_Model& model, const std::vector<int>& dropped) {
  std::string text;
  // The indexes are 1-based positions in Sel_Names, and the prices and limits are read at the same
  // positions. They hold only as long as the model's selection is unchanged.
  for (int i : dropped) {
    text += "\n  " + Trimmed(model.Sel_Names().Get(i)) + " : prix " +
            Trimmed(Fixed_Text(model.Price_Data().Get(i), 0, 1)) + " EUR/t, mini " +
            Limit_Text(model.Min_Ratio().Get(i)) + " kg/tfl, maxi " +
            Limit_Text(model.Max_Ratio().Get(i)) + " kg/tfl, mini " +
            Limit_Text(model.Min_Mass().Get(i)) + " kt/an, maxi " +
            Limit_Text(model.Max_Mass().Get(i)) + " kt/an";
  }
  return text;
}

// The materials of the study whose name is no base's name (exact, any case): the rebuild
// keeps only the base materials the study selects.
std::vector<int> Dropped_Materials(const Project_Model& model, const Base_Names& bases) {
  // Compares whole names, unlike Materials_Outside_Bases, which accepts a base name that merely
  // contains the material's name. The three lists are used without a null test, so the caller must
  // first make sure that the bases are loaded; Resync_Bases does so with Bases_Ok.
  std::vector<int> dropped;
  const Name_List& selected = model.Sel_Names();
  for (int i = 1; i <= selected.GetCount(); ++i) {
    bool found = false;
    for (const Name_List* names : {bases.scrap, bases.pig_iron, bases.additions}) {
      found = found || names->Find_Name(selected.Get(i), true) > 0;
    }
    if (!found) dropped.push_back(i);
  }
  return dropped;
}

}  // namespace

// "ETUDE.DAT" gives "ETUDE.BAK", in the same folder. The name carries no number, so a study has a
// single backup name.
std::string Backup_Name(const std::string& study) {
  return Before_First_Dot(study) + ".BAK";
}

// Rebuilds the model from the reopened bases, then the text from the model. A failure on the way
// puts the former text back and returns false; the flags at the end are set only on success.
// Nothing is written to the study's own file, which is why Modified is set.
bool Main_Win::Resync_Bases() {
  // Without all the bases the rebuild would drop the materials of a missing one.
  if (project_data_ == nullptr || !Bases_Ok()) return false;
  Project_Model& model = *project_data_;
  // The dropped materials and what the study held for them are read before UpdatePreselection,
  // since the model no longer has them afterwards.
  const std::vector<int> dropped = Dropped_Materials(model, Names_Of_Bases());
  const std::string dropped_lines = Dropped_Lines(model, dropped);
  auto text_before = Copy_Lines(*project_text_);
  const Name_List& scrap = *bases_.Names(Base_Kind::Scrap);
  const Name_List& pig = *bases_.Names(Base_Kind::Pig);
  const Name_List& additions = *bases_.Names(Base_Kind::Addition);
  Vect_Bool scrap_flags, pig_flags, addition_flags;
  Select_In(scrap, model.Sel_Names(), scrap_flags);
  Select_In(pig, model.Sel_Names(), pig_flags);
  Select_In(additions, model.Sel_Names(), addition_flags);
  UpdatePreselection(model, {scrap, scrap_flags}, {pig, pig_flags}, {additions, addition_flags},
                     bases_.Thermo());
  // The model has already been changed in place here, so on failure it is rebuilt from the saved
  // text along with the text itself.
  if (!Update_Project_Text()) {
    Restore_Study(std::move(text_before));
    return false;
  }
  if (!dropped.empty()) {
    std::string text =
        Ansi("Les bases ne contiennent plus ces matières : elles sont retirées de l'étude.") +
        dropped_lines;
    // A backup is made only when materials are lost and the study exists on disk. The file still
    // holds the previous study, because only the text in memory has been rewritten.
    if (!Untitled && Path_Exists(config_.Data_File_Name)) {
      // Without a backup the dropped prices and limits could be lost at the next save, so the
      // whole update is undone.
      if (!Keep_Backup()) {
        Restore_Study(std::move(text_before));
        return false;
      }
      text += Ansi("\nL'étude précédente est gardée dans ") +
              Path_Text(Backup_Name(config_.Data_File_Name)) + ".";
    }
    // Shown after the backup has succeeded, so that the message can name the file.
    UI().Message_Box(kProgramTitle, text, Msg_Buttons::Ok, Msg_Icon::Exclamation);
  }
  Show_Text(project_text_.get(), config_.Data_File_Name);
  Data_Shown = true;
  Modified = true;
  // Results computed with the former bases no longer match the study.
  Bed_Done = Pivot_Done = false;
  return true;
}

// Copies the file's bytes as they are, without going through the text in memory, which already
// holds the updated study.
bool Main_Win::Keep_Backup() {
  const std::string backup = Backup_Name(config_.Data_File_Name);
  // Clears an earlier error, so that the reason given in the message comes from this copy.
  Set_File_Error(0);
  const auto bytes = Read_File_Bytes(config_.Data_File_Name, kMaxTextBytes);
  // A failed read leaves bytes empty and skips the write. Both failures end in the same message.
  if (bytes && Write_File_Atomically(Native_Path(backup), *bytes)) return true;
  UI().Message_Box("Erreur",
                   Ansi("Ecriture du fichier ") + Path_Text(backup) + " impossible" +
                       Reason_Suffix() + Ansi(" : l'étude n'est pas mise à jour."),
                   Msg_Buttons::Ok, Msg_Icon::Stop);
  return false;
}

// The model is built again from the text rather than saved and put back. Modified, Bed_Done and
// Pivot_Done are left alone, so they keep the values they had before the update.
void Main_Win::Restore_Study(std::unique_ptr<Line_List> text) {
  project_text_ = std::move(text);
  Free_Project(project_data_);
  bool ok = false;
  project_data_ = MD(&factory_, *project_text_, Names_Of_Bases(), ok);
  // If the former text cannot be read with the present bases, its model is released, but the text
  // is still kept and shown.
  if (!ok) Free_Project(project_data_);
  Show_Text(project_text_.get(), config_.Data_File_Name);
  Data_Shown = true;
}

}  // namespace meltora
