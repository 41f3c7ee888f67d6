#pragma once
// The writer of a study text: regenerates every line from the "1 -" heading on from the data
// template and the model, keeping the comment lines above it and the constraint lines.
#include <memory>

#include "project/project_reader.h"

namespace meltora {

class Line_List;
class Mat_Reel;
class Name_List;
class Obj_Factory;
class Project_Model;

// The iron yields of the material classes (elements × classes) with the element names: the
// default yields of the families "FERRAILLES" (class 1) and "FONTES" (class 2).
struct Thermo_Yields {
  const Mat_Reel* class_yield_iron = nullptr;
  const Name_List* elt_names = nullptr;
};

// What the writer needs beside the template: the bases' names for reading a new study, and the
// class yields for its default yield lines.
struct Writer_Sources {
  Base_Names bases;
  Thermo_Yields thermo;
};

// Gives the model the default yield items: the families "FERRAILLES" and "FONTES" with the iron
// yields of silicon and manganese of the first two classes.
void Set_Default_Yields(Project_Model& model, const Thermo_Yields& thermo);

// New-file mode: project_text and project_data are replaced by a new study made from the
// template (a template that the reader cannot read ends the program). Update mode: project_text
// is rewritten in place from project_data. A model without yield items gets the default ones
// (the two families with the class yields), so that the text and the model agree.
// False when a heading, a marker or a key line is missing in the text or the template; the text
// then holds the lines rewritten so far followed by the old lines not yet reached, and the model
// is unchanged.
bool Mk_Text_Data(Obj_Factory* factory, bool new_file, std::unique_ptr<Line_List>& project_text,
                  std::unique_ptr<Project_Model>& project_data, Line_List& data_template,
                  const Writer_Sources& sources);

}  // namespace meltora
