/*
 * Runs a study text through several checks and gathers errors and warnings in one list sorted by
 * line. Check_Study builds a Checker for a single run: scalar keys first, then constraints,
 * materials and yields. That order matters, since the names taken from the material lines are
 * those that the yield lines may cite. Keys and markers are searched for from a given line on,
 * with lines numbered from 1 and 0 for not found. Accented message text passes through Ansi,
 * because the study itself is Windows-1252.
 */
#include "project/study_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "foundation/vectors.h"
#include "platform/encoding.h"
#include "project/constraint_lines.h"
#include "text/line_list.h"
#include "text/name_list.h"
#include "text/numbers.h"
#include "text/string_edit.h"
#include "text/words.h"

namespace meltora {
namespace {

constexpr std::size_t kKeyChars = 4;    // "$_M " or "$_Mr" before a material name
constexpr std::size_t kNameChars = 29;  // what the reader keeps of a name

// A scalar key: whether its value is a percentage, the reader's message when it is missing
// (null when a missing key takes a default), and the range a cupola sees (no warning when
// low > high).
struct Scalar_Key {
  const char* key;
  bool percent;
  const char* missing;
  double low;
  double high;
  const char* unit;
};

constexpr const char* kReturns = "Lecture données retours impossible.";
constexpr const char* kCarbon = "Lecture données carbone et silicium impossible.";
constexpr const char* kTemperatures = "Lecture températures impossible.";
constexpr const char* kCombustion = "Lecture données combustion impossible.";
constexpr const char* kSlag = "Lecture données \"divers\" impossible.";

// A pair 1, 0 switches the range warning off, because low is above high. For "$_Tf", 1340 lies
// under 1350 and draws a warning, while 1350 and 1600 themselves pass.
constexpr Scalar_Key kScalarKeys[] = {
    {"$_FQ", false, nullptr, 1, 0, ""},
    {"$_H", false, nullptr, 1, 0, ""},
    {"$_Db", false, nullptr, 1, 0, ""},
    {"$_RT", true, kReturns, 1, 0, ""},
    {"$_RC", true, kReturns, 1, 0, ""},
    {"$_RSi", true, kReturns, 1, 0, ""},
    {"$_RG", false, kReturns, 1, 0, ""},
    {"$_XCt", true, kCarbon, 2.0, 100, "%"},
    {"$_XSi", true, kCarbon, 0.5, 4.0, "%"},
    {"$_ZCr", true, nullptr, 1, 0, ""},
    {"$_ZSn", true, nullptr, 1, 0, ""},
    {"$_ZI", true, nullptr, 1, 0, ""},
    {"$_FerQ", true, nullptr, 1, 0, ""},
    {"$_Ferm", true, nullptr, 1, 0, ""},
    {"$_Vv", false, nullptr, 1, 0, ""},
    {"$_Vg", false, nullptr, 1, 0, ""},
    {"$_Vco", false, nullptr, 1, 0, ""},
    {"$_Tv", false, kTemperatures, -20, 700, "°C"},
    {"$_Ts", false, kTemperatures, -20, 100, "°C"},
    {"$_Tf", false, kTemperatures, 1350, 1600, "°C"},
    {"$_Tl", false, kTemperatures, 1350, 1650, "°C"},
    {"$_Tgg", false, kTemperatures, 100, 900, "°C"},
    {"$_Ci", true, kCombustion, 25, 75, "%"},
    {"$_Co", false, kCombustion, 0, 60, "Nm3/tfl"},
    {"$_P", false, kCombustion, 50, 1500, "MJ/tfl"},
    {"$_Li", false, kSlag, 0.3, 2.5, ""},
    {"$_Lq", false, kSlag, 1, 0, ""},
};

// Graphite saturation of liquid iron (% C) at t °C with si % of silicon.
double Carbon_Saturation(double t, double si) {
  // At 1400 °C with 2 % of silicon this gives 1.30 + 3.598 - 0.62 = 4.278 % of carbon.
  return 1.30 + 0.00257 * t - 0.31 * si;
}

// Takes its text by value because Trim and Comma_To_Point change it in place. "3,4" and "3.4" both
// give 3.4; text that does not parse gives no value, which is not the same as 0.
std::optional<double> Number_Of(std::string text) {
  Trim(text);
  Comma_To_Point(text);
  double value = 0.0;
  if (!Parse_Real(text, value)) return std::nullopt;
  return value;
}

// The text must already be Windows-1252: only the quotation marks are converted.
std::string Quoted(std::string_view text) {
  return Ansi("« ") + std::string(text) + Ansi(" »");
}

std::string Shown(double value) {
  std::string text;
  // A whole value is shown without decimals, another with two: 1350 gives "1350" and 3.25 gives
  // "3.25".
  Real_To_Str(text, value, 0, value == static_cast<long long>(value) ? 0 : 2, false);
  return text;
}

// Holds references to the text and the base names, so both must outlive it, and carries state from
// one check to the next.
class Checker {
 public:
  Checker(const Line_List& text, const Base_Names& bases) : text_(text), bases_(bases) {}

  Study_Check Run() {
    if (text_.GetCount() < 5) {
      Error(0, "", "fichier de moins de 5 lignes : Fichier de données cubilot incomplet.");
    } else {
      Check_Scalars();
      Check_Constraints();
      // Must come before Check_Yields, which looks up the names collected here; the other way
      // round, a yield line for a material would draw a warning.
      Check_Materials();
      Check_Yields();
    }
    std::stable_sort(
        check_.findings.begin(), check_.findings.end(),
        [](const Study_Finding& a, const Study_Finding& b) { return a.line < b.line; });
    // check_ is a member, so a plain return would copy it; after the move the object is not fit
    // for a second Run.
    return std::move(check_);
  }

 private:
  void Add(Finding_Level level, std::int32_t line, std::string_view key, std::string_view found,
           const std::string& message) {
    check_.findings.push_back({level, line, std::string(key), std::string(found), message});
  }
  void Error(std::int32_t line, std::string_view key, const char* utf8,
             std::string_view found = {}) {
    Add(Finding_Level::Error, line, key, found, Ansi(utf8));
  }
  void Error_Text(std::int32_t line, std::string_view key, const std::string& message,
                  std::string_view found = {}) {
    Add(Finding_Level::Error, line, key, found, message);
  }
  void Warning_Text(std::int32_t line, std::string_view key, const std::string& message) {
    Add(Finding_Level::Warning, line, key, {}, message);
  }

  // The first line holding text at or after line `from`; 0 when none.
  std::int32_t Line_With(std::string_view key, std::int32_t from = 1) const {
    for (std::int32_t n = from; n <= text_.GetCount(); ++n) {
      if (Str_Pos(text_.Line_Text(n), key, false) >= 0) return n;
    }
    return 0;
  }

  // The value of a key line as typed: after the first ":" that follows the key, else its last
  // word.
  static std::string Value_Text(const std::string& line, std::string_view key) {
    // The line must hold the key, as a negative position would make the cut start at a wrong
    // place. Check_Scalars ensures this by passing a line that Line_With found.
    const std::string after =
        line.substr(static_cast<std::size_t>(Str_Pos(line, key, false)) + key.size());
    const std::size_t colon = after.find(':');
    if (colon == std::string::npos) return Word(after, " ", Word_Count(after, " "));
    // Everything after the colon is kept, so "1450 1500" comes back whole and Check_Scalars can
    // reject it as more than one word.
    return Trimmed(after.substr(colon + 1));
  }

  void Check_Scalars() {
    for (const Scalar_Key& entry : kScalarKeys) {
      const std::int32_t n = Line_With(entry.key);
      if (n == 0) {
        if (entry.missing != nullptr) {
          Error_Text(0, entry.key, Ansi("clé absente : ") + Ansi(entry.missing));
        }
        continue;
      }
      // Only the next repetition is reported, once per key, however many follow.
      if (const std::int32_t again = Line_With(entry.key, n + 1); again > 0) {
        Warning_Text(again, entry.key,
                     Ansi("clé répétée : seule la ligne ") + std::to_string(n) + " compte");
      }
      const std::string typed = Value_Text(text_.Line_Text(n), entry.key);
      // An empty value is accepted but not stored, so Check_Relations treats the key as absent.
      if (typed.empty()) continue;
      const std::optional<double> value =
          Word_Count(typed, " ") == 1 ? Number_Of(typed) : std::nullopt;
      if (!value) {
        Error_Text(
            n, entry.key,
            Quoted(typed) + Ansi(" n'est pas un nombre (attendu : un nombre seul, point ou virgule "
                                 "décimale ; vide : pas de valeur)"),
            typed);
        continue;
      }
      // Stored before the range tests: a number out of range still takes part in Check_Relations.
      values_[entry.key] = *value;
      lines_[entry.key] = n;
      // The percentage error excludes the range warning: 120 for "$_XCt" gives the error alone,
      // 1.5 the warning against its 2 to 100. For "$_Li", -1 is let through although it lies below
      // 0.3.
      if (entry.percent && (*value < 0 || *value > 100)) {
        Error_Text(n, entry.key, Quoted(typed) + Ansi(" n'est pas un pourcentage de 0 à 100"),
                   typed);
      } else if (entry.low <= entry.high && (*value < entry.low || *value > entry.high) &&
                 !(std::string_view(entry.key) == "$_Li" && *value == -1)) {
        Warning_Text(n, entry.key,
                     typed + " " + Ansi(entry.unit) +
                         Ansi(" est hors de ce que voit un cubilot (de ") + Shown(entry.low) +
                         Ansi(" à ") + Shown(entry.high) + " " + Ansi(entry.unit) + ")");
      }
    }
    Check_Relations();
  }

  // No value when the key is absent, left empty or not a number. The map compares with
  // std::less<>, so a string_view is looked up without building a string.
  std::optional<double> Value(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<double>(it->second);
  }
  std::int32_t Line_Of(std::string_view key) const {
    const auto it = lines_.find(key);
    return it == lines_.end() ? 0 : it->second;
  }

  void Check_Relations() {
    const auto low = Value("$_Ferm"), high = Value("$_FerQ");
    // A rate of 0 counts as no limit: a minimum of 60 with a maximum of 40 is an error, 60 with 0
    // is not.
    if (low && high && *low > 0 && *high > 0 && *low > *high) {
      Error_Text(Line_Of("$_Ferm"), "$_Ferm",
                 Ansi("taux mini de ferrailles ") + Shown(*low) +
                     Ansi(" % au-dessus du taux maxi ") + Shown(*high) + " %");
    }
    const auto carbon = Value("$_XCt"), silicon = Value("$_XSi"), iron = Value("$_Tf");
    if (carbon && iron && *iron > 0) {
      // Missing silicon counts as 0, which raises the limit. With 4.3 % of carbon at 1400 °C, 2 %
      // of silicon puts the limit at 4.278 and draws the warning; without silicon it is 4.898 and
      // nothing is said.
      const double saturation = Carbon_Saturation(*iron, silicon ? *silicon : 0.0);
      if (*carbon > saturation) {
        std::string limit;
        Real_To_Str(limit, saturation, 0, 2, false);
        Warning_Text(Line_Of("$_XCt"), "$_XCt",
                     Shown(*carbon) + Ansi(" % de carbone dépasse la saturation en graphite à ") +
                         Shown(*iron) + Ansi(" °C (") + limit + " %)");
      }
    }
  }

  void Check_Constraints() {
    // The search resumes on the next line, so a line is checked once even if it repeats the key.
    for (std::int32_t n = Line_With(kConstraintKey); n > 0; n = Line_With(kConstraintKey, n + 1)) {
      const std::string& line = text_.Line_Text(n);
      const std::string from_key =
          line.substr(static_cast<std::size_t>(Str_Pos(line, kConstraintKey, false)));
      const Zx_Texts texts = Rd_Zx(from_key);
      const std::string body = Trimmed(from_key.substr(kKeyChars));
      // The reader's own parse must yield something and at least one of the three parts must hold
      // text. A line failing either test is reported once and its bounds are not looked at.
      if (Read_Constraint(from_key).empty() ||
          (texts.lower.empty() && texts.expression.empty() && texts.upper.empty())) {
        Error_Text(
            n, kConstraintKey,
            Quoted(body) + Ansi(" ne se lit pas (formes admises : expression < maxi, expression > "
                                "mini, mini < expression < maxi, maxi > expression > mini ; bornes "
                                "en % supérieures à 0)"),
            body);
        continue;
      }
      std::optional<double> bounds[2];
      const std::string* bound_texts[2] = {&texts.lower, &texts.upper};
      for (int b = 0; b < 2; ++b) {
        const std::string bound = Trimmed(*bound_texts[b]);
        // An absent bound is fine, since a constraint may have one side only; it stays without a
        // value and the comparison after the loop is skipped.
        if (bound.empty()) continue;
        bounds[b] = Number_Of(bound);
        if (!bounds[b]) {
          Error_Text(n, kConstraintKey, Quoted(bound) + Ansi(" n'est pas un nombre"), bound);
        } else if (*bounds[b] < 0 || *bounds[b] > 100) {
          Error_Text(n, kConstraintKey,
                     Quoted(bound) + Ansi(" n'est pas un pourcentage de 0 à 100"), bound);
        }
      }
      // Equal bounds pass. Bounds outside 0-100 are compared too, so one line can give several
      // errors.
      if (bounds[0] && bounds[1] && *bounds[0] > *bounds[1]) {
        Error_Text(n, kConstraintKey,
                   Ansi("mini ") + Shown(*bounds[0]) + Ansi(" % au-dessus du maxi ") +
                       Shown(*bounds[1]) + " %");
      }
    }
  }

  void Check_Materials() {
    const std::int32_t start = Line_With("(* :");
    if (start == 0) {
      Error(0, "(* :", "repère « (* : » introuvable : Repère \"(*\" introuvable.");
      return;
    }
    // Searched after the start marker, so a "3 -" higher up in the text does not end the list
    // early.
    const std::int32_t end = Line_With("3 -", start + 1);
    if (end == 0) {
      Error(0, "3 -", "repère « 3 - » introuvable : Repère \"3 -\" introuvable.");
      return;
    }
    for (std::int32_t n = start + 1; n < end; ++n) {
      const std::string& line = text_.Line_Text(n);
      // Unlike Line_With, this wants the key at the very start of the line; other lines are passed
      // over.
      if (line.starts_with("$_M")) Check_Material(n, line);
    }
  }

  // Reads the line in two ways, by words counted from its right end and by the reader's fixed
  // columns, and requires both to give the same name. Only a line that passes this comparison
  // reaches the base check and study_names_.
  void Check_Material(std::int32_t n, const std::string& line) {
    // The fourth character, a space or "r", belongs to the key. A bare "$_M" is cut at its own
    // length, so body is empty and the word count below reports it.
    const std::string key = line.substr(0, std::min(line.size(), kKeyChars));
    const std::string_view key_shown = line.starts_with("$_Mr") ? "$_Mr" : "$_M";
    // Only spaces split words below, so a tab would join two columns into one word.
    if (line.find('\t') != std::string::npos) {
      Error(n, key_shown, "tabulation dans la ligne : séparez les colonnes par des espaces");
      return;
    }
    const std::string body = line.substr(key.size());
    const std::vector<Word_Span> words = Word_Spans(body, " ");
    if (words.size() < 6) {
      Error_Text(n, key_shown,
                 Ansi("il faut le nom, le prix et quatre limites (nombre ou *) ; lu : ") +
                     Quoted(Trimmed(body)),
                 Trimmed(body));
      return;
    }
    // The last five words are the price and the limits, and the rest is the name, which may thus
    // hold spaces: "Fonte neuve 300 0 * 0 *" has 7 words, so the price is word 2 counted from 0
    // and the name is "Fonte neuve".
    const std::size_t first_field = words.size() - 5;
    const std::string name =
        Trimmed(body.substr(0, static_cast<std::size_t>(words[first_field].start)));
    // What the columns give: the 29 characters after the key. If the price starts too early, say
    // at the 21st of them, its digits fall inside the cut and read_name differs from name.
    std::string read_name = Trimmed(body);
    if (read_name.size() > kNameChars) read_name.resize(kNameChars);
    Trim(read_name);
    bool fields_ok = true;
    std::optional<double> field[5];
    for (std::size_t f = 0; f < 5; ++f) {
      const std::string text(Span_Text(body, words[first_field + f]));
      // "*" leaves a limit without a value, so Check_Limits ignores it. The price, field 0, must
      // be a number but may be negative.
      if (f > 0 && text == "*") continue;
      field[f] = Number_Of(text);
      if (!field[f] || (f > 0 && *field[f] < 0)) {
        fields_ok = false;
        Error_Text(n, key_shown,
                   Quoted(text) + (f == 0 ? Ansi(" : le prix est un nombre")
                                          : Ansi(" : une limite est un nombre positif, ou * "
                                                 "quand elle n'est pas fixée")),
                   text);
      }
    }
    // Tested first because a name cut at 29 characters also differs from read_name and would get
    // the less exact message below.
    if (name.size() > kNameChars) {
      Error_Text(n, key_shown,
                 Ansi("nom de plus de 29 caractères : seul ") + Quoted(read_name) + Ansi(" est lu"),
                 name);
      return;
    }
    // Four characters of key and 29 of name fill columns 1 to 33, which is why the message asks
    // for the price from column 34.
    if (name != read_name) {
      Error_Text(n, key_shown,
                 Ansi("la ligne ne se lit pas par ses colonnes : le nom est lu sur les 29 "
                      "caractères qui suivent « $_M », ici ") +
                     Quoted(read_name) +
                     Ansi(" ; complétez le nom par des espaces jusqu'à la colonne 34, puis le "
                          "prix et les quatre limites (nombre ou *) séparés par des espaces"),
                 read_name);
      return;
    }
    // An unreadable limit has no value and would pass for "*", so one wrong field skips both
    // comparisons.
    if (fields_ok) {
      Check_Limits(n, key_shown, field[1], field[2], "kg/tfl");
      Check_Limits(n, key_shown, field[3], field[4], "kt/an");
    }
    Check_Name(n, key_shown, name);
    // Kept even when the base check complains, because yield lines are matched with the study's
    // names, not with those of the bases.
    study_names_.push_back(name);
  }

  void Check_Limits(std::int32_t n, std::string_view key, const std::optional<double>& low,
                    const std::optional<double>& high, const char* unit) {
    // A minimum of 0 sets no limit but a maximum of 0 does, unlike the rates in Check_Relations:
    // 50 over 0 is an error.
    if (low && high && *low > 0 && *low > *high) {
      Error_Text(n, key,
                 Ansi("mini ") + Shown(*low) + " " + unit + Ansi(" au-dessus du maxi ") +
                     Shown(*high) + " " + unit);
    }
  }

  // The extraction takes, in the first base holding one, the first name that contains the
  // study's name (any case): it must be that very name.
  void Check_Name(std::int32_t n, std::string_view key, const std::string& name) {
    std::vector<std::string> holders;
    const std::string folded = Folded_Text(name);
    for (const Base_Entry& entry : Base_Entries()) {
      if (entry.folded.find(folded) != std::string::npos) holders.push_back(entry.name);
    }
    if (holders.empty()) {
      // With no base at all there is nothing to compare with, and the name passes silently.
      if (bases_.scrap != nullptr || bases_.pig_iron != nullptr || bases_.additions != nullptr) {
        Warning_Text(n, key,
                     Ansi("aucune base ne contient la matière ") + Quoted(name) +
                         Ansi(" : elle est laissée de côté"));
      }
      return;
    }
    // Further holders do not matter once the first is the exact name. With "Fonte A" ahead of
    // "Fonte" in the bases, the study's "Fonte" fails here and ends in the list of several,
    // although the exact name exists.
    if (holders.front() == name) return;
    if (Same_Text(holders.front(), name, true)) {
      Error_Text(n, key,
                 Quoted(name) + Ansi(" s'écrit ") + Quoted(holders.front()) + Ansi(" dans la base"),
                 name);
      return;
    }
    if (holders.size() == 1) {
      Error_Text(n, key,
                 Quoted(name) + Ansi(" n'est qu'une partie du nom ") + Quoted(holders.front()) +
                     Ansi(" : écrivez le nom entier"),
                 name);
      return;
    }
    std::string list;
    for (const std::string& h : holders) list += (list.empty() ? "" : ", ") + h;
    Error_Text(n, key,
               Quoted(name) + Ansi(" désigne plusieurs matières (") + list +
                   Ansi(") : écrivez le nom entier"),
               name);
  }

  // Section 5: each yield line has a number per header column, a fraction from 0 to 1, and
  // names a material of the study or a family.
  void Check_Yields() {
    const std::int32_t section = Line_With("5 -");
    // A text without the section, or without yield lines in it, is accepted as it is.
    if (section == 0) return;
    const std::int32_t first = Line_With("$_Nf", section);
    if (first == 0) return;
    // The header is the nearest line above the first yield line that is longer than 5 characters;
    // shorter ones, such as empty lines, are stepped over.
    std::int32_t header = first - 1;
    while (header >= 1 && text_.Line_Text(header).size() <= 5) --header;
    if (header < 1) return;
    const int columns = Word_Count(text_.Line_Text(header), " ");
    for (std::int32_t n = first; n > 0; n = Line_With("$_Nf", n + 1)) {
      const std::string& line = text_.Line_Text(n);
      const std::string body =
          line.substr(static_cast<std::size_t>(Str_Pos(line, "$_Nf", false)) + 4);
      const std::vector<Word_Span> words = Word_Spans(body, " ");
      if (static_cast<int>(words.size()) < columns + 1) {
        Error_Text(n, "$_Nf",
                   Ansi("il faut le nom puis ") + std::to_string(columns) +
                       Ansi(" rendements (un par colonne de l'en-tête) ; lu : ") +
                       Quoted(Trimmed(body)),
                   Trimmed(body));
        continue;
      }
      // Values are counted from the right so that the name may hold spaces: with 2 columns, "Fonte
      // neuve 0.9 0,8" has 4 words, the values start at word 2 and the name is what precedes them.
      const std::size_t first_value = words.size() - static_cast<std::size_t>(columns);
      for (std::size_t w = first_value; w < words.size(); ++w) {
        const std::string text(Span_Text(body, words[w]));
        const std::optional<double> value = Number_Of(text);
        if (!value) {
          Error_Text(n, "$_Nf", Quoted(text) + Ansi(" : le rendement est un nombre de 0 à 1"),
                     text);
        } else if (*value < 0 || *value > 1) {
          Warning_Text(n, "$_Nf",
                       Quoted(text) + Ansi(" : un rendement est la fraction de l'élément qui "
                                           "passe dans la fonte, de 0 à 1"));
        }
      }
      const std::string name =
          Trimmed(body.substr(0, static_cast<std::size_t>(words[first_value].start)));
      // study_names_ holds what Check_Materials accepted, so a material line rejected there leaves
      // its yield line unknown here.
      const bool known =
          Same_Text(name, "FERRAILLES", true) || Same_Text(name, "FONTES", true) ||
          std::any_of(study_names_.begin(), study_names_.end(),
                      [&](const std::string& s) { return Same_Text(s, name, true); });
      if (!known) {
        Warning_Text(n, "$_Nf",
                     Quoted(name) + Ansi(" n'est ni une matière de l'étude ni FERRAILLES ou "
                                         "FONTES : ce rendement ne sert pas"));
      }
    }
  }

  const Line_List& text_;
  // The bases' names, trimmed, each with its folded form, in the order of the bases.
  struct Base_Entry {
    std::string name;
    std::string folded;
  };
  // Built at the first name to check and then reused, so the bases are folded once per run. The
  // optional tells a list not yet built from one that is built and empty.
  const std::vector<Base_Entry>& Base_Entries() {
    if (!entries_) {
      entries_.emplace();
      for (const Name_List* names : {bases_.scrap, bases_.pig_iron, bases_.additions}) {
        if (names == nullptr) continue;
        for (int i = 1; i <= names->GetCount(); ++i) {
          std::string entry = Trimmed(names->Get(i));
          // Folded before entry is moved away on the next line.
          std::string folded = Folded_Text(entry);
          entries_->push_back({std::move(entry), std::move(folded)});
        }
      }
    }
    return *entries_;
  }

  const Base_Names& bases_;
  std::optional<std::vector<Base_Entry>> entries_;
  Study_Check check_;
  // Holds only keys whose value is a number; lines_ is filled together with it.
  std::map<std::string, double, std::less<>> values_;
  std::map<std::string, std::int32_t, std::less<>> lines_;
  std::vector<std::string> study_names_;
};

}  // namespace

int Study_Check::Count(Finding_Level level) const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                        [&](const Study_Finding& f) { return f.level == level; }));
}

Study_Check Check_Study(const Line_List& text, const Base_Names& bases) {
  return Checker(text, bases).Run();
}

std::string Finding_Body(const Study_Finding& finding) {
  std::string text = finding.level == Finding_Level::Error ? "erreur : " : "avertissement : ";
  if (!finding.key.empty()) text += finding.key + " : ";
  return text + finding.message;
}

std::string Finding_Text(std::string_view file, const Study_Finding& finding) {
  std::string text(file);
  if (finding.line > 0) text += ":" + std::to_string(finding.line);
  return text + ": " + Finding_Body(finding);
}

}  // namespace meltora
