/*
 * Derives the names of the two results files from the study's name, and tells whether writing to a
 * name would overwrite a file the program reads. The first function changes the configuration in
 * place; the second only compares.
 */
#include "shell/result_names.h"

#include <vector>

#include "foundation/number_text.h"
#include "platform/config_data.h"
#include "platform/file_services.h"
#include "platform/paths.h"
#include "thermo/compile_thermo.h"

namespace meltora {

void Make_Result_Names(Config_Data& config, bool name_increment, std::int16_t increment) {
  std::string base = Before_First_Dot(config.Data_File_Name);
  if (name_increment) {
    std::string number = Fixed_Text(increment, 2, 0);
    // Fixed_Text pads to two characters with a space, which would end up in the file name: " 3"
    // becomes "03", while 12 stays as it is.
    if (number.front() == ' ') number.front() = '0';
    // The folder is set aside so that the cut applies to the file name alone. With increment 3,
    // "ETUDE2024" gives "ETUDE203"; a name shorter than 6 characters is kept whole.
    base = Directory_Part(base) + Last_Component(base).substr(0, 6) + number;
  }
  config.Bed_Result_Name = base + Path_From_Text(config.Bed_Ext);
  config.Pivot_Result_Name = base + Path_From_Text(config.Pivot_Ext);
}

std::optional<std::string> Input_Replaced_By(const Config_Data& config,
                                             const std::string& config_path,
                                             const std::string& result_name) {
  std::vector<std::string> inputs = {config.Data_File_Name, config_path};
  for (const std::string* name :
       {&config.Scrap_File, &config.Pig_File, &config.Addition_File, &config.Thermo_File,
        &config.Data_Template, &config.Result_Template, &config.Excel_Workbook}) {
    // These names are resolved through Base_Path before the comparison, whereas the study and the
    // configuration file are compared as given.
    inputs.push_back(Base_Path(config, *name));
  }
  for (const std::string& input : inputs) {
    if (Same_File(input, result_name)) return input;
  }
  return std::nullopt;
}

}  // namespace meltora
