#pragma once
// Command 608 "Commentaires": the free comment lines above the study's "1 -" heading.
namespace meltora {

class Main_Win;

// Edits the comment lines in the line editor; on "Valider" they replace those of the study
// text (the model is not involved). A text without "1 -" heading is not edited: its comment
// lines cannot be told from its data.
void Cmd_Comments(Main_Win& win);

}  // namespace meltora
