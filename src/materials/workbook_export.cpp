/*
 * Turns the sheets of a material workbook into text files and words the failures for the user.
 * Export_Workbook runs the converter once for all the sheets, then hands each CSV to Export_Sheet,
 * which parses it, checks the table's width and writes the file. The outcome travels in
 * Workbook_Export: Conversion_Failure_Text reads its run, and Sheet_Failure_Text reads one of its
 * sheet results.
 */
#include "materials/workbook_export.h"

#include "materials/mat_text_writer.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace meltora {
namespace {

// Longer converter output loses its beginning: of 1000 bytes, the last 600 are shown.
constexpr std::size_t kShownOutput = 600;

std::string Title(const std::string& workbook, const std::string& sheet) {
  return "MELTORA - BASE " + sheet + " - export du classeur " + Path_Text(Last_Component(workbook));
}

// Both Wrong returns come before the write, so a sheet that fails a check leaves its text file
// untouched.
Sheet_Result Export_Sheet(const std::string& csv, const std::string& workbook,
                          const Workbook_Sheet& sheet) {
  Sheet_Result result;
  const auto table = Read_Base_Sheet(Csv_Rows(csv), result.error);
  if (!table) {
    result.state = Sheet_State::Wrong;
    return result;
  }
  const std::size_t width = Mat_Table_Width(*table);
  // A line longer than the limit could not be read back whole. A width equal to the limit still
  // passes.
  if (width > kMaxLineLength) {
    result.state = Sheet_State::Wrong;
    // Column 0 makes Sheet_Failure_Text give the row without a column.
    result.error = {1, 0,
                    Ansi("le tableau est trop large pour le fichier exporté : ") +
                        std::to_string(width) + Ansi(" caractères par ligne, ") +
                        std::to_string(kMaxLineLength) + Ansi(" au plus")};
    return result;
  }
  const bool written = Write_File_Atomically(Native_Path(sheet.text_path),
                                             Mat_Text(*table, Title(workbook, sheet.sheet)));
  result.state = written ? Sheet_State::Written : Sheet_State::Not_Written;
  return result;
}

// The end of what the converter said, as Windows-1252.
std::string Output_Tail(const std::string& output) {
  // Line ends are stripped after the cut, so output made only of line ends becomes empty and
  // Conversion_Failure_Text adds nothing for it.
  std::string tail =
      output.size() > kShownOutput ? output.substr(output.size() - kShownOutput) : output;
  while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.pop_back();
  return Ansi(tail);
}

}  // namespace

Workbook_Export Export_Workbook(const Sheet_Converter& converter, const std::string& workbook,
                                const std::vector<Workbook_Sheet>& sheets) {
  Workbook_Export result;
  std::vector<std::string> names;
  for (const Workbook_Sheet& s : sheets) names.push_back(s.sheet);
  Sheet_Export csv = Export_Sheets_Csv(converter, Native_Path(workbook), names);
  // The run is kept before the success test, because Conversion_Failure_Text needs its end, status
  // and output when the conversion failed.
  result.run = std::move(csv.run);
  // The converter also ends well when it could not load the file: then it wrote no sheet.
  result.converted = result.run.Succeeded() && !csv.csv.empty();
  if (!result.converted) return result;
  for (const Workbook_Sheet& sheet : sheets) {
    const auto found = csv.csv.find(sheet.sheet);
    // A sheet without CSV still gets an entry, whose default state is Missing, so results keep the
    // positions of the sheets asked: if the second of three was not converted, entry 2 is Missing
    // and entry 3 still belongs to the third.
    result.sheets.push_back(found == csv.csv.end() ? Sheet_Result{}
                                                   : Export_Sheet(found->second, workbook, sheet));
  }
  return result;
}

std::string Conversion_Failure_Text(const Workbook_Export& result, const Sheet_Converter& converter,
                                    const std::string& workbook) {
  const std::string book = Path_Text(Last_Component(workbook));
  const std::string program = Ansi("« ") + Ansi(converter.program) + Ansi(" »");
  switch (result.run.end) {
    case Run_End::Not_Started:
      return Ansi("Le classeur ") + book + Ansi(" ne peut pas être converti : le programme ") +
             program +
             Ansi(
                 " est introuvable.\nInstallez LibreOffice Calc : apt-get install "
                 "libreoffice-calc");
    case Run_End::Timed_Out:
      // The limit is divided as a whole number: a count of 90000 is shown as 90 s.
      return Ansi("La conversion du classeur ") + book + Ansi(" par ") + program +
             Ansi(" n'a pas fini en ") + std::to_string(converter.time_limit.count() / 1000) +
             Ansi(" s : elle est abandonnée et les bases gardent leur contenu.");
    case Run_End::Exited:
    case Run_End::Killed:
      break;
  }
  std::string text = program + Ansi(" n'a pas converti le classeur ") + book;
  // The code is shown only for a nonzero exit. A run that exited with 0 but wrote no sheet gets
  // the same sentence without a code.
  if (result.run.end == Run_End::Exited && result.run.status != 0) {
    text += " (code " + std::to_string(result.run.status) + ")";
  }
  text += Ansi(" : les bases gardent leur contenu.");
  const std::string said = Output_Tail(result.run.output);
  if (!said.empty()) text += "\n" + said;
  return text;
}

// Each failing state ends with the reminder that the base keeps its content; Written gives an
// empty text.
std::string Sheet_Failure_Text(const Sheet_Result& result, const std::string& workbook,
                               const Workbook_Sheet& sheet) {
  const std::string book = Ansi("Classeur ") + Path_Text(Last_Component(workbook));
  const std::string kept = Ansi("La base ") + sheet.sheet + Ansi(" garde son contenu précédent.");
  switch (result.state) {
    case Sheet_State::Missing:
      return book + Ansi(" : la feuille ") + sheet.sheet + Ansi(" manque.\n") + kept;
    case Sheet_State::Wrong: {
      std::string where =
          book + ", feuille " + sheet.sheet + ", ligne " + std::to_string(result.error.row);
      if (result.error.column > 0) where += ", colonne " + Column_Letters(result.error.column);
      return where + " : " + result.error.text + ".\n" + kept;
    }
    case Sheet_State::Not_Written:
      return Ansi("Le fichier ") + Path_Text(sheet.text_path) + Ansi(" ne peut pas être écrit.\n") +
             kept;
    case Sheet_State::Written:
      break;
  }
  return "";
}

// For /data/base.ods this gives /data/.~lock.base.ods#. Nothing is put between directory and name,
// so Directory_Part must supply the separator itself.
std::string Workbook_Lock_Path(const std::string& workbook) {
  return Directory_Part(workbook) + ".~lock." + Last_Component(workbook) + "#";
}

}  // namespace meltora
