#pragma once
// The user interface of the command line: message boxes and console lines go to standard
// error in UTF-8; a question takes the answer that loses nothing (Yes: save the study, take the
// changed bases in) and says so.
#include <ostream>

#include "platform/user_interface.h"

namespace meltora {

class Console_UI final : public User_Interface {
 public:
  explicit Console_UI(std::ostream& err) : err_(err) {}

  bool Has_Window() const override { return false; }
  Msg_Answer Message_Box(const std::string& caption, const std::string& text, Msg_Buttons buttons,
                         Msg_Icon icon) override;
  void Console_Line(const std::string& text) override;
  void Set_Command_Enabled(int, bool) override {}

 private:
  std::ostream& err_;
};

}  // namespace meltora
