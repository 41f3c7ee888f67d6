#pragma once
// Editing of Windows-1252 byte strings: one byte is one character, positions count from 0.
#include <string>
#include <string_view>

namespace meltora {

// Removes the spaces (only ' ') at both ends.
void Trim(std::string& s);
// A trimmed copy.
std::string Trimmed(std::string s);

// Deletes n characters from pos (n cut at the end); nothing when pos is outside s or n <= 0.
void Str_Delete(std::string& s, int pos, int n);
// The n characters of src from pos, cut at its end; empty when pos is outside src or n <= 0.
std::string Str_Copy_Sub(std::string_view src, int pos, int n);
// Inserts the first n characters of src (all of src when n <= 0) before pos; a pos past the
// end of dst (or negative) inserts at the start.
void Str_Insert(std::string& dst, std::string_view src, int pos, int n);
// n spaces (empty for n < 0).
std::string Fill_Spaces(int n);

// Modes of Pad_Align; any other mode c places the text at position c of the field.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignCentre = 1;
inline constexpr int kAlignRight = 2;
// Trims s and fits it to width characters: a longer text is cut to width whatever the mode;
// a negative width leaves the trimmed text as it is.
void Pad_Align(std::string& s, int width, int mode);

// Replaces the first ',' by '.'.
void Comma_To_Point(std::string& s);

// The upper-case form of a Windows-1252 character (accented letters included).
char Upper_Ansi(char c);
// The text with each character in its upper-case form: a folded text holds a folded key where
// Str_Pos without regard to case finds the key in the text.
std::string Folded_Text(std::string_view text);
// The whole texts are equal, exactly or without regard to case.
bool Same_Text(std::string_view a, std::string_view b, bool ignore_case);
// Position of the first occurrence of key in text; 0 for an empty key, -1 when there is none.
int Str_Pos(std::string_view text, std::string_view key, bool ignore_case);

}  // namespace meltora
