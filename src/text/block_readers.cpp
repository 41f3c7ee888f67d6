/*
 * Turns runs of numeric lines of a Line_List into matrices and vectors, reading through the list's
 * current position, which the calls move. Block_Find leaves the list on the first line of a run
 * and gives its length, which is the start and line count that Block_Matrix works from.
 * Lines_Vectors instead walks the whole list from its first line, and Value_At reads single
 * numbers back from a list of vectors.
 */
#include "text/block_readers.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "text/line_list.h"
#include "text/numbers.h"
#include "text/words.h"

namespace meltora {
namespace {

int Words_Of_Line(const Line_List& list, std::int32_t n, std::string_view delims) {
  return Word_Count(list.Line_Text(n), delims);
}

}  // namespace

std::int32_t Block_Find(std::string_view delims, Line_List& list, int k, int& count) {
  count = 0;
  if (list.GetCount() == 0) return list.GetIndex();
  const std::int32_t entry = list.GetIndex();
  while (Words_Of_Line(list, list.GetIndex(), delims) < k && list.Advance()) {
  }
  // The loop above also ends when Advance fails on the last line, so the test is repeated to tell
  // a hit from the end of the list.
  if (Words_Of_Line(list, list.GetIndex(), delims) < k) return entry;
  const std::int32_t start = list.GetIndex();
  count = 1;
  // The next line is examined before moving, so the list never steps outside the run. With k = 3
  // and lines of 1, 3, 3 and 2 words, start is 2 and count 2.
  while (!list.At_Last() && Words_Of_Line(list, list.GetIndex() + 1, delims) >= k) {
    list.Next();
    ++count;
  }
  list.GoTo(start);
  return start;
}

std::unique_ptr<Mat_Reel> Block_Matrix(std::string_view delims, Line_List& list, int lines, int k,
                                       bool by_columns, bool& ok) {
  ok = true;
  auto matrix = std::make_unique<Mat_Reel>();
  if (lines <= 0) return matrix;
  // The first line fixes n for the whole block: k = -3 on a line of 5 words gives 3. A k of 0
  // gives no numbers and is reported through ok.
  const int n = std::min(std::abs(k), Word_Count(list.Current_Text(), delims));
  if (n == 0) {
    ok = false;
    return matrix;
  }
  if (by_columns) {
    matrix->SetSize(n, lines);
  } else {
    matrix->SetSize(lines, n);
  }
  // No rows after SetSize means the matrix did not take the size, so nothing may be put into it.
  if (matrix->GetRows() == 0) {
    ok = false;
    return matrix;
  }
  bool have_line = true;
  for (int i = 1; i <= lines; ++i) {
    for (int j = 1; j <= n; ++j) {
      // It starts false so that a missing line, for which Line_Number is not called, also clears
      // ok. For n = 3 and k < 0, j - n - 1 runs through -3, -2, -1, counted from the end of each
      // line.
      bool number = false;
      // Word j from the start, or word g - n + j of a line of g words.
      const double v =
          have_line ? Line_Number(delims, list.Current_Text(), k > 0 ? j : j - n - 1, number) : 0.0;
      if (!number) ok = false;
      if (by_columns) {
        matrix->Put(j, i, v);
      } else {
        matrix->Put(i, j, v);
      }
    }
    // Once Advance fails, have_line stays false and the remaining lines store 0 instead of reading
    // the last line again.
    if (have_line) have_line = list.Advance();
  }
  return matrix;
}

std::unique_ptr<Obj_List> Lines_Vectors(Line_List* list, std::string_view delims, int first_word,
                                        int last_word, bool consume, Obj_Factory* factory) {
  auto vectors = std::make_unique<Obj_List>(factory);
  if (list == nullptr || delims.empty()) return vectors;
  // Going down from the end, a deletion does not shift the positions still to be checked.
  for (std::int32_t i = list->GetCount(); i >= 1; --i) {
    if (list->Line(i) == nullptr) {
      list->GoTo(i);
      list->DeleteCurrent();
    }
  }
  list->First();
  const int last = last_word < 0 ? 1'000'000 : last_word;
  // Taken before the loop because consume shrinks the list while it runs.
  const std::int32_t lines = list->GetCount();
  for (std::int32_t t = 0; t < lines; ++t) {
    // This refers to text held by the list, and the spans are used with it, so the line may be
    // deleted only after its words are read.
    const std::string& line = list->Current_Text();
    const auto spans = Word_Spans(line, delims);
    const int words = std::min(last, static_cast<int>(spans.size()));
    if (first_word >= 1 && first_word <= words) {
      auto numbers = std::make_unique<Vect_Reel>();
      numbers->SetCount(words - first_word + 1);
      if (numbers->GetCount() > 0) {
        for (int w = first_word; w <= words; ++w) {
          // Str_To_Real edits its argument, so it gets a copy of the word.
          std::string word(Span_Text(line, spans[static_cast<std::size_t>(w - 1)]));
          numbers->Put(w - first_word + 1, Str_To_Real(word));
        }
        // Moving to the end before inserting keeps the vectors in the order of their lines.
        vectors->Last();
        vectors->InsertAfter(numbers.release(), false);
      }
    }
    if (consume) {
      list->DeleteCurrent();
    } else {
      list->Advance();
    }
  }
  vectors->First();
  return vectors;
}

double Value_At(Obj_List& list, std::int32_t i, int j) {
  list.GoTo(i);
  const auto* row = dynamic_cast<const Vect_Reel*>(list.At(i));
  if (row == nullptr || j < 1 || j > row->GetCount()) return 0.0;
  return row->Get(j);
}

}  // namespace meltora
