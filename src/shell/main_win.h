#pragma once
// The logic of the main window: the program-wide state (configuration, bases, open study,
// results texts), the flags that decide which commands are available, the shown text and the
// commands. It reaches the screen only through UI().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/lp_export.h"
#include "foundation/vectors.h"
#include "platform/config_data.h"
#include "platform/sheet_conversion.h"
#include "project/project_writer.h"
#include "project/study_check.h"
#include "project/study_file.h"
#include "report/category_labels.h"
#include "shell/computing_commands.h"
#include "shell/display_font.h"
#include "text/line_list.h"
#include "thermo/loaded_bases.h"

namespace meltora {

class Obj_Factory;
class Project_Model;
class Text_Printer;
struct Sweep_Request;

inline constexpr const char* kProgramTitle = "Meltora";

// Menu command ids.
namespace cmd {
inline constexpr int kNew = 101, kOpen = 102, kClose = 103, kSave = 104, kSaveAs = 105,
                     kPrintData = 106, kShowData = 107;
inline constexpr int kOptimalBed = kCommandOptimalBed, kPivotValues = kCommandPivotValues;
inline constexpr int kSweep = kCommandSweep;
inline constexpr int kShowBed = 301, kShowPivot = 302, kPrintResults = 303;
inline constexpr int kReference = 402;
inline constexpr int kFirstAcquisition = 601, kLastAcquisition = 608;
inline constexpr int kSpreadsheet = 501, kRefresh = 502;
}  // namespace cmd

// How a computing command ended.
// Refused: the results would have replaced an input file; nothing was computed.
// Invalid_Study: the study check found errors; nothing was computed.
enum class Command_End { Done, No_Results, Cancelled, Refused, Invalid_Study };

// NAME.BAK beside the study NAME.EXT: the study as it was before a resync dropped materials.
std::string Backup_Name(const std::string& study);

class Main_Win {
 public:
  // The construction of the main window: reads the configuration (a missing file is reported
  // and start-up goes on), opens the bases and sets the print choices.
  Main_Win(Obj_Factory& factory, std::string config_path);
  // Releases everything in the shutdown order.
  ~Main_Win();
  Main_Win(const Main_Win&) = delete;
  Main_Win& operator=(const Main_Win&) = delete;

  // On creation of the window: the display font is taken from the configuration; the material
  // files are refreshed at once when the workbook is newer than the compiled scrap base.
  void Setup_Window();

  void Enable_Data_Menus();
  void Disable_Data_Menus();
  void Enable_Result_Print();
  void Disable_Result_Print();
  // Makes text the shown one; a file name, when passed, sets the caption and scrolls to the
  // origin.
  void Show_Text(const Line_List* text, const std::optional<std::string>& file_name);
  // The unsaved-changes question; true when the window may close.
  bool Can_Close();
  void Ensure_Data_Shown();

  // File commands.
  void Cmd_New();                 // 101
  void Cmd_Open();                // 102
  void Cmd_Close();               // 103
  void Cmd_Save();                // 104
  void Cmd_Save_As();             // 105
  void Cmd_Show_Data();           // 107
  void Cmd_Show_Bed_Results();    // 301
  void Cmd_Show_Pivot_Results();  // 302
  // Command 102 with the file already chosen; true when the study is open with its model.
  bool Open_Study(const std::string& path);
  // Command 105 with the path already chosen; true when the study was written.
  bool Save_As(const std::string& path);

  void Close_Data();
  // Project_Data built again from Project_Text; the previous model stays when the text cannot
  // give a complete one. True when replaced.
  bool Reread_Project_Data();
  // Mk_Text_Data in update mode on the open study; a failure is reported in a message box.
  // True when the text was rewritten.
  bool Update_Project_Text();
  // Writes Project_Text to Data_File_Name. A failure is reported and leaves the study
  // modified. True when written.
  bool Save_Data();

  // Material base maintenance.
  void Cmd_Spreadsheet();            // 501
  // True when every exported file found was converted and its base written.
  bool Cmd_Refresh();                // 502
  bool Ask_Bases_Changed();
  // Brings the study in line with the bases; the materials it drops are listed and, when the
  // study is on disk, its previous form is kept as Backup_Name. False, and the study as it
  // was, when it could not be done.
  bool Resync_Bases();

  // The steps around a computing command: base-change question, save, results names, the
  // computation (true when it produced its results text), then the results shown and the
  // flags. Cancelled when the question is cancelled.
  Command_End Run_Computing_Command(bool optimal_bed, const std::function<bool()>& compute);
  // The check of the open study; its findings are shown, and false means it has errors.
  Study_Check Check_Open_Study() const;
  bool Study_Fit_For_Computing();
  Command_End Cmd_Optimal_Bed();   // 201
  Command_End Cmd_Pivot_Values();  // 202
  // Command 203 with its values chosen: the optimal beds of the open study as it stands (unsaved
  // edits included) along the range, once it is checked, kept in Computed().sweep, and their
  // table shown. No file is written.
  Command_End Sweep(const Sweep_Request& request);
  // The charge-bed programme of the open study at its own returns rate, as an LP file.
  LP_Export Write_Programme(const std::string& path);

  // State.
  bool Modified = false;
  bool Untitled = true;
  bool Data_Open = false;
  bool Data_Menus_On = false;
  bool Print_Menu_On = false;
  bool Bed_Done = false;
  bool Pivot_Done = false;
  bool Mat_Files_Current = true;
  // A refresh since the start reported a problem: the bases may be the previous ones.
  bool Refresh_Failed = false;
  // The headless spreadsheet that turns the workbook into the exported material files.
  Sheet_Converter Workbook_Converter;
  bool Name_Increment = false;
  std::int16_t Increment = 1;
  std::int16_t Detail_Level = 2;
  bool Sensitivity = false;  // the bed results also tell what prices and limits are worth
  int Text_Max_Col = 0;
  int Text_Lines = 0;
  const Line_List* Shown_Text = nullptr;
  bool Data_Shown = false;
  Vect_Bool Print_Choices{true, false, false, false, true, true};
  bool Print_Charts = false;  // the print commands also print the charts of the results
  // Cleared when the prices and limits dialog finds a material whose maximum is below its
  // minimum: the computing commands refuse until that dialog finds the limits consistent, a
  // study is opened or the bases are reopened.
  bool Limits_Ok = true;
  // Sets Limits_Ok and the state of the computing commands.
  void Set_Limits_Ok(bool ok);
  Display_Font Font;
  // The platform's printer, set by the window; null without one.
  Text_Printer* Printer = nullptr;

  bool Bases_Ok() const { return bases_.Bases_Ok(); }
  bool Computing_Enabled() const {
    return Data_Menus_On && Data_Open && Bases_Ok() && Limits_Ok;
  }
  const std::string& Caption() const { return caption_; }

  Config_Data& Config() { return config_; }
  const Config_Data& Config() const { return config_; }
  const std::string& Config_Path() const { return config_path_; }
  // False when the configuration file could not be read (nothing else was then opened).
  bool Config_Found() const { return config_found_; }
  Loaded_Bases& Bases() { return bases_; }
  Obj_Factory& Factory() { return factory_; }

  // The open study; null when none.
  Line_List* Project_Text() { return project_text_.get(); }
  Project_Model* Project_Data() { return project_data_.get(); }
  // The two results texts; null when none.
  std::unique_ptr<Line_List>& Bed_Text() { return bed_text_; }
  std::unique_ptr<Line_List>& Pivot_Text() { return pivot_text_; }
  Vect_Ent& Page_Breaks() { return page_breaks_; }
  Category_Labels& Labels() { return category_labels_; }
  // The values of the last computations of the open study.
  const Computed_Results& Computed() const { return computed_; }

  // What the computing commands work on.
  Command_Context Context();
  // The names of the bases for reading a study, and the sources of the study writer.
  Base_Names Names_Of_Bases() const;
  Writer_Sources Sources() const;

 private:
  // Command 102 from the reading of the chosen file on.
  bool Finish_Open();
  // Shows the choice of a file and reads it into slot; file_name takes the chosen path.
  // A study (encoding given) is read in the encoding its file is in.
  bool Open_Text_File(std::unique_ptr<Line_List>& slot, std::string& file_name,
                      const std::string& extension, bool offer_current_name,
                      Study_Encoding* encoding = nullptr);
  // The chosen path read into slot (same effects as the above after the choice).
  bool Read_Text_File(std::unique_ptr<Line_List>& slot, std::string& file_name,
                      const std::string& path, Study_Encoding* encoding = nullptr);
  // False, and the refusal shown, when writing the results file would replace an input file.
  bool Results_Name_Free(const std::string& result_name);
  // The study file copied to its Backup_Name; false, and the failure shown, when it cannot be.
  bool Keep_Backup();
  // The study text put back, with its model read again from it.
  void Restore_Study(std::unique_ptr<Line_List> text);
  void Set_Command(int id, bool enabled);
  void Set_Data_Commands(bool enabled);

  Obj_Factory& factory_;
  std::string config_path_;
  bool config_found_ = false;
  Config_Data config_;
  Loaded_Bases bases_;
  std::unique_ptr<Line_List> project_text_;
  std::unique_ptr<Project_Model> project_data_;
  Study_Encoding study_encoding_ = Study_Encoding::Windows_1252;
  std::unique_ptr<Line_List> bed_text_;
  std::unique_ptr<Line_List> pivot_text_;
  Vect_Ent page_breaks_;
  Category_Labels category_labels_;
  Computed_Results computed_;
  std::string caption_ = kProgramTitle;
};

}  // namespace meltora
