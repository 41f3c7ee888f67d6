/*
 * Sends boxes and console lines to the error stream as UTF-8 and answers each box at once, without
 * reading input.
 */
#include "cli/console_ui.h"

#include "platform/encoding.h"

namespace meltora {

Msg_Answer Console_UI::Message_Box(const std::string& caption, const std::string& text,
                                   Msg_Buttons buttons, Msg_Icon) {
  if (!caption.empty()) err_ << Utf8(caption) << ": ";
  err_ << Utf8(text) << '\n';
  // An Ok box asks nothing, so no answer is echoed.
  if (buttons == Msg_Buttons::Ok) return Msg_Answer::Ok;
  err_ << "  (meltora-cli répond : Oui)\n";
  return Msg_Answer::Yes;
}

void Console_UI::Console_Line(const std::string& text) {
  err_ << Utf8(text) << '\n';
}

}  // namespace meltora
