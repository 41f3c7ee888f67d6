#pragma once
// The reader of a study text: builds the project model from the key lines, the constraint
// lines, the material lines and the yield lines.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace meltora {

class Line_List;
class Name_List;
class Obj_Factory;
class Project_Model;
class Vect_Ent;

// The material names of the three bases; any of them may be absent.
struct Base_Names {
  const Name_List* scrap = nullptr;
  const Name_List* pig_iron = nullptr;
  const Name_List* additions = nullptr;
};

inline constexpr char kReaderUnit[] = "Mel_Ent \\ MD";

// A study keeps the first 29 characters of a material name.
inline constexpr std::size_t kStudyNameChars = 29;
// name trimmed, cut to kStudyNameChars, trimmed again: the name as a study reads it back.
std::string Study_Name(std::string_view name);

// Builds the model of `text` (a working copy is consumed; the text and its current line stay as
// they are) and binds it. A missing required key or marker, or a text of fewer than 5 lines,
// ends the program through Fatal_Error. ok is true when the model is complete.
std::unique_ptr<Project_Model> MD(Obj_Factory* factory, const Line_List& text,
                                  const Base_Names& bases, bool& ok);

// counts[k] = how many of names are found, exactly, in base k, each counted in the first base
// that holds it (scrap, pig iron, additions). A base name is compared as a study keeps it.
void Count_Categories(const Name_List& names, const Base_Names& bases, Vect_Ent& counts);

}  // namespace meltora
