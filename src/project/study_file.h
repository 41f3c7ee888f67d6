#pragma once
// A study file on disk: Windows-1252, or UTF-8 when that is what its editor wrote. Inside the
// program the study is Windows-1252 either way; it is saved back in the encoding it came in.
#include <memory>
#include <string>

namespace meltora {

class Line_List;
class Obj_Factory;

enum class Study_Encoding { Windows_1252, Utf8 };

// The lines of the study file at path; a file that is well-formed UTF-8 holding text outside
// ASCII is converted from UTF-8 and encoding says so. not_found as Read_Lines.
std::unique_ptr<Line_List> Read_Study(const std::string& path, Obj_Factory* factory,
                                      bool& not_found, Study_Encoding& encoding);

// Writes text to path in encoding, CR LF line ends, replacing the file atomically. False when
// it could not be written.
bool Write_Study(const std::string& path, const Line_List& text, Study_Encoding encoding);

}  // namespace meltora
