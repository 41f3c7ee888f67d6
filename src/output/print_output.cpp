/*
 * Collects printed text in memory between Open and Close and delivers it in one piece at Close.
 * Open only notes the name and destination, so a destination that cannot be used shows up in the
 * result of Close. Print_Text and Print_Line_End feed the one shared object.
 */
#include "output/print_output.h"

#include <cstdio>

#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "platform/program_launch.h"

namespace meltora {
namespace {

// People read the console and the printer: they get UTF-8 and plain line feeds.
std::string For_People(const std::string& ansi) {
  std::string text = Utf8(ansi);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a carriage return directly before a line feed is dropped: "a\r\nb" becomes "a\nb",
    // while a lone one stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace

Print_Output& Print_Output::Shared() {
  static Print_Output output;
  return output;
}

Print_Output::Destination Print_Output::Destination_Of(const std::string& name) {
  if (name.empty()) return Destination::Console;
  if (name == "prn" || name == "PRN") return Destination::Printer;
  return Destination::File;
}

void Print_Output::Write(std::string_view ansi_text) {
  if (open_) buffer_.append(ansi_text);
}

void Print_Output::Line_End() { Write("\r\n"); }

void Print_Output::Open(const std::string& name) {
  // Text still pending for the previous destination is delivered before the buffer is cleared.
  if (open_) Close();
  open_ = true;
  name_ = name;
  destination_ = Destination_Of(name);
  buffer_.clear();
}

bool Print_Output::Close() {
  if (!open_) return false;
  open_ = false;
  bool ok = false;
  switch (destination_) {
    case Destination::Console: {
      const std::string text = For_People(buffer_);
      // Standard output may be buffered, so a write error can appear only at the flush; both
      // results count.
      ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
      break;
    }
    case Destination::Printer:
      ok = Run_With_Input({"lp"}, For_People(buffer_));
      break;
    case Destination::File:
      // A file gets the bytes as written, without the conversion made for people.
      ok = Write_File_Atomically(Native_Path(name_), buffer_);
      break;
  }
  // The text is dropped even when delivery failed, so a second Close returns false and does not
  // retry.
  buffer_.clear();
  return ok;
}

void Print_Text(std::string_view ansi_text) { Print_Output::Shared().Write(ansi_text); }

void Print_Line_End() { Print_Output::Shared().Line_End(); }

}  // namespace meltora
