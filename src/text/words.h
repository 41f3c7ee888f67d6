#pragma once
// Words: maximal runs of characters that are not in a delimiter set. Runs of delimiters, and
// delimiters at both ends, give no empty words. Words are numbered from 1.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace meltora {

class Name_List;
class Vect_Octet;

// Where word n starts and how long it is.
struct Word_Span {
  int start = 0;
  int length = 0;
};

// Every word of s, in order.
std::vector<Word_Span> Word_Spans(std::string_view s, std::string_view delims);
// The characters of a word of s.
std::string_view Span_Text(std::string_view s, const Word_Span& w);

int Word_Count(std::string_view s, std::string_view delims);
// The word count; max_len receives the length of the longest word (0 when none).
int Word_Count_Max(std::string_view s, std::string_view delims, int& max_len);
// Position of the first character of word n; -1 when there is no word n.
int Word_Start(std::string_view s, std::string_view delims, int n);
// Length of word n; 0 when there is none.
int Word_Length(std::string_view s, std::string_view delims, int n);
// Word n; empty when there is none (n <= 0 included).
std::string Word(std::string_view s, std::string_view delims, int n);
// starts and ends receive, per word, the positions of its first and last character. False
// (both empty) when s has no word, or when s is too long for positions to fit a byte.
bool Word_Positions(std::string_view s, std::string_view delims, Vect_Octet& starts,
                    Vect_Octet& ends);
// One entry per word, as wide as the longest word; an empty list when s has no word.
std::unique_ptr<Name_List> Split_Words(std::string_view delims, std::string_view s);

}  // namespace meltora
