#include "shell/result_names.h"

#include "foundation/number_text.h"
#include "platform/config_data.h"
#include "platform/paths.h"

namespace meltora {

void Make_Result_Names(Config_Data& config, bool name_increment, std::int16_t increment) {
  std::string base = Before_First_Dot(config.Data_File_Name);
  if (name_increment) {
    std::string number = Fixed_Text(increment, 2, 0);
    if (number.front() == ' ') number.front() = '0';
    base = Directory_Part(base) + Last_Component(base).substr(0, 6) + number;
  }
  config.Bed_Result_Name = base + config.Bed_Ext;
  config.Pivot_Result_Name = base + config.Pivot_Ext;
}

}  // namespace meltora
