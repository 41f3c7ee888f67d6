/*
 * Passes fatal errors on to the platform's report and shows messages with an optional number.
 */
#include "text/messages.h"

#include "platform/user_interface.h"
#include "text/numbers.h"

namespace meltora {

void Fatal_Error(const std::string& unit, const std::string& message) {
  Fatal_Report(unit, message);
}

void Msg_With_Number(const std::string& caption, const std::string& text, double value, int width,
                     int decimals) {
  std::string shown = text;
  // Num_To_Str takes decimals before width, the reverse of the order here.
  if (width > 0) shown += " " + Num_To_Str(value, decimals, width);
  UI().Message_Box(caption, shown, Msg_Buttons::Ok, Msg_Icon::None);
}

}  // namespace meltora
