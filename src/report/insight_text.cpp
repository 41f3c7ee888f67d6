/*
 * Turns the explanation of an impossible bed and the sensitivity of an optimal one into French
 * sentences. Style_Of fixes how each kind of value is scaled and written; Figure, Label and
 * Change_Sentence build on it, so a value reads the same in a label and in the sentence around it.
 * Sentences are composed in UTF-8, with units and material names brought in through Utf8, and the
 * public functions convert them with Ansi at the very end. Converted text must therefore not go
 * back into the helpers of the unnamed namespace.
 */
#include "report/insight_text.h"

#include <algorithm>
#include <cmath>

#include "platform/encoding.h"
#include "project/project_model.h"
#include "report/report_inputs.h"
#include "report/report_text.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

// Declared ahead of its definition because Change_Sentence, which stands before it, opens most of
// its sentences with the label.
std::string Label(const Insight_Context& ctx, const Study_Value& v);

// Asks Num for no minimum width and trims the result, so that the figure can stand inside a
// sentence.
std::string N(double x, int decimals) {
  return Trimmed(Num(x, 0, decimals));
}

// How a value is shown: the factor from the model's units, the decimals, the unit after a
// figure and the user unit of a marginal cost.
struct Style {
  // Multiplies a value in the model's units to give the displayed one: a silicon content of 0.019
  // times 100 reads 1.90 %.
  double factor;
  int decimals;
  std::string suffix;
  // Only a text: it must name the same step as the one the marginal cost was computed for, since
  // nothing here converts between them.
  std::string unit;
};

// The factor and the suffix belong together: changing a displayed unit means changing both, and
// the marginal unit if its step changes too.
Style Style_Of(const Insight_Context& ctx, const Study_Value& v) {
  const std::string iron = Utf8(ctx.iron_unit);
  switch (v.kind) {
    case Value_Kind::Losses:
      return {1000.0, 0, " MJ/" + iron, "MJ/" + iron};
    case Value_Kind::Basicity:
      return {1.0, 2, "", "0.01"};
    case Value_Kind::Slag_Min:
    case Value_Kind::Material_Min:
    case Value_Kind::Material_Max:
      return {1000.0, 1, " kg/" + iron, "kg/" + iron};
    case Value_Kind::Scrap_Max:
    case Value_Kind::Scrap_Min:
      return {100.0, 1, " %", "1 %"};
    case Value_Kind::Carbon:
    case Value_Kind::Silicon:
      return {100.0, 2, " %", "0.01 %"};
    // Constraint, Mn_Equivalent, Sn_Equivalent and Minor_Elements come here, and so would a newly
    // added kind, which would then be shown as a percentage.
    default:
      return {100.0, 3, " %", "0.01 %"};  // trace elements
  }
}

std::string Unit_Word(const Insight_Context& ctx, const Study_Value& v) {
  return Style_Of(ctx, v).unit;
}

// x is in the model's units and need not be v's own value: v only chooses the style, which lets
// the same function write a limit, a reached value or a gap.
std::string Figure(const Insight_Context& ctx, const Study_Value& v, double x) {
  const Style style = Style_Of(ctx, v);
  return N(style.factor * x, style.decimals) + style.suffix;
}

std::string Material(const Insight_Context& ctx, int m) {
  return Utf8(Trimmed(Material_Name(ctx.project, ctx.materials, m)));
}

// A constraint whose coefficients are all negative or zero is a minimum, written as one.
bool Lower_Form(const Project_Model& project, int k) {
  // Coefficients start at index 1 and the count includes slot 0, hence the strict comparison in
  // the loop.
  const Vect_Reel& coefs = project.Constraint_Coefs(k);
  for (int i = 1; i < coefs.GetCount(); ++i) {
    if (coefs.Get(i) > 0.0) return false;
  }
  // A constraint with no coefficients, or only zeros, also ends here and is written as a minimum.
  return true;
}

// Writes the left side of a constraint, with the signs reversed for a minimum. Coefficients -1 and
// -0.5 on Mn and Cr make it a lower form, so sign is -1 and the text is "Mn + 0.50 Cr". Label and
// Change_Sentence must negate the limit in the same case, or the inequality would be wrong.
std::string Expression(const Project_Model& project, int k) {
  const Name_List& names = project.Constraint_Names(k);
  const Vect_Reel& coefs = project.Constraint_Coefs(k);
  const double sign = Lower_Form(project, k) ? -1.0 : 1.0;
  std::string text;
  // Names run from 1 to their count inclusive, coefficients to their count exclusive; the shorter
  // of the two ends the expression.
  for (int i = 1; i <= names.GetCount() && i < coefs.GetCount(); ++i) {
    const double c = sign * coefs.Get(i);
    // The sign is written apart from the magnitude: between terms it has blanks around it, before
    // the first term only a minus appears.
    if (!text.empty())
      text += c < 0.0 ? " - " : " + ";
    else if (c < 0.0)
      text += "-";
    // A coefficient of 1 or -1 is left unwritten; the tolerance absorbs rounding in the stored
    // value.
    if (std::fabs(std::fabs(c) - 1.0) > 1e-12) text += N(std::fabs(c), 2) + " ";
    text += Trimmed(names.Get(i));
  }
  return text;
}

// Names every element of the constraint whatever its coefficient, for the advice on which
// materials to preselect.
std::string Elements_Of(const Project_Model& project, int k) {
  const Name_List& names = project.Constraint_Names(k);
  std::string text;
  for (int i = 1; i <= names.GetCount(); ++i) {
    if (!text.empty()) text += ", ";
    text += Trimmed(names.Get(i));
  }
  return text;
}

// The three forms a sentence needs: its opening word, the symbol after a figure, and the word in
// mid-sentence.
struct Element_Words {
  const char* long_name;
  const char* symbol;
  const char* lower;
};
// Expects Carbon or Silicon; any other kind would get the words of silicon.
Element_Words Target_Words(Value_Kind kind) {
  return kind == Value_Kind::Carbon ? Element_Words{"Carbone", "C", "carbone"}
                                    : Element_Words{"Silicium", "Si", "silicium"};
}

// Lines of at most width characters, the first after two blanks, the others after four.
void Wrap(const std::string& text, int width, std::vector<std::string>& lines) {
  // Widths are counted in bytes, so text must already be in a single-byte encoding; the callers
  // apply Ansi first. At width 20, "Laitier mini au plus" fills 17 characters up to "au"; "plus"
  // would make 22 and starts a new line. An empty text still yields one line of two blanks.
  std::string line = "  ";
  std::size_t pos = 0;
  bool first_word = true;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    // The first word never breaks, which would leave a blank line above it. A word longer than the
    // width is kept whole and overruns it.
    if (!first_word && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line = "    " + word;
    } else {
      line += (first_word ? "" : " ") + word;
    }
    first_word = false;
  }
  lines.push_back(line);
}

// The sentence of one value that must give way.
std::string Change_Sentence(const Insight_Context& ctx, const Value_Change& c) {
  const Study_Value& v = c.value;
  // amount counts steps of v.unit, which is in the model's units. For silicon at 0.019, an amount
  // of 10 with a unit of 0.0001 reaches 0.020, shown as 2.00 %, with a gap of 0.10 %.
  const double reached = v.value + c.amount * v.unit;
  const std::string gap = Figure(ctx, v, std::fabs(c.amount) * v.unit);
  const std::string label = Label(ctx, v);
  const std::string at = Figure(ctx, v, reached);
  // The direction in which the value must give way: upwards, the materials cannot go below the
  // reached value ("au moins"); downwards, they cannot get above it ("au plus"). Targets can go
  // both ways, whereas the limits below have one sentence each and do not look at the sign.
  const bool up = c.amount > 0.0;
  switch (v.kind) {
    case Value_Kind::Carbon:
    case Value_Kind::Silicon: {
      const Element_Words w = Target_Words(v.kind);
      const std::string head = std::string(w.long_name) + " visé " + Figure(ctx, v, v.value);
      return up ? head + " : au moins " + at + " avec les matières présélectionnées (" + gap +
                      " de " + w.symbol +
                      " en trop) — présélectionner des matières plus pauvres en " + w.lower +
                      " ou relever la teneur visée."
                : head + " : au plus " + at +
                      " atteignable avec les matières présélectionnées (il manque " + gap + " de " +
                      w.symbol + ") — présélectionner un porteur de " + w.lower +
                      " ou baisser la teneur visée.";
    }
    case Value_Kind::Losses:
      return up ? label + " : il faudrait au moins " + at +
                      " de pertes pour équilibrer la chaleur — les matières présélectionnées en "
                      "apportent trop."
                : label + " : au plus " + at +
                      " couverts par les matières présélectionnées — présélectionner du coke, "
                      "relever sa limite ou réduire les pertes.";
    case Value_Kind::Basicity:
      return up ? label + " : au moins " + at +
                      " avec les matières présélectionnées — présélectionner un fondant acide "
                      "(sable) ou relever l'indice."
                : label + " : au plus " + at +
                      " atteignable avec les matières présélectionnées — présélectionner un "
                      "fondant basique (calcaire) ou baisser l'indice.";
    case Value_Kind::Slag_Min:
      return label + " : au plus " + at +
             " de laitier atteignables — présélectionner un fondant ou baisser le minimum.";
    case Value_Kind::Scrap_Max:
      return label + " : au moins " + at + " de ferrailles nécessaires (" + gap +
             " de plus) — relever le taux maxi ou présélectionner d'autres fontes et additions.";
    case Value_Kind::Scrap_Min:
      return label + " : au plus " + at + " de ferrailles possibles (il manque " + gap +
             ") — baisser le taux mini ou présélectionner d'autres ferrailles.";
    case Value_Kind::Material_Max:
      return label + " : il en faudrait au moins " + at + " (" + gap +
             " de plus) — relever ce maxi ou présélectionner une matière qui la remplace.";
    case Value_Kind::Material_Min:
      return label + " : au plus " + at + " possibles (" + gap + " de moins) — baisser ce mini.";
    case Value_Kind::Constraint:
      // A minimum is held as a negated maximum, so the reached value is negated back. A limit of
      // -0.003 relaxed by 5 steps of 0.0001 gives -0.0025: the label shows 0.300 %, the sentence
      // 0.250 % and the gap 0.050 %.
      if (Lower_Form(ctx.project, v.index)) {
        return label + " : au plus " + Figure(ctx, v, -reached) +
               " atteignable avec les matières présélectionnées (il manque " + gap +
               ") — présélectionner des matières plus riches en " +
               Elements_Of(ctx.project, v.index) + " ou baisser la limite.";
      }
      return label + " : au moins " + at + " avec les matières présélectionnées (" + gap +
             " de trop) — présélectionner des matières plus pauvres en " +
             Elements_Of(ctx.project, v.index) + " ou relever la limite.";
    // These maxima share the sentence after the switch, which says "ces éléments" because there is
    // no single element to name.
    case Value_Kind::Mn_Equivalent:
    case Value_Kind::Sn_Equivalent:
    case Value_Kind::Minor_Elements:
      break;
  }
  return label + " : au moins " + at + " avec les matières présélectionnées (" + gap +
         " de trop) — présélectionner des matières plus pauvres en ces éléments ou relever la "
         "limite.";
}

std::string Money(const Insight_Context& ctx, double x) {
  return N(x, 2) + " " + Utf8(ctx.currency) + "/" + Utf8(ctx.iron_unit);
}

// Prices are per unit of material and without decimals, unlike Money, which is per unit of iron
// with two.
std::string Price(const Insight_Context& ctx, double x) {
  return N(x, 0) + " " + Utf8(ctx.currency) + "/" + Utf8(ctx.material_unit);
}

std::string Label(const Insight_Context& ctx, const Study_Value& v) {
  const std::string f = Figure(ctx, v, v.value);
  switch (v.kind) {
    case Value_Kind::Carbon:
      return std::string("C visé ") + f;
    case Value_Kind::Silicon:
      return std::string("Si visé ") + f;
    case Value_Kind::Losses:
      return "Pertes thermiques " + f;
    case Value_Kind::Basicity:
      return std::string("Indice de basicité visé ") + f;
    case Value_Kind::Slag_Min:
      return "Laitier mini " + f;
    case Value_Kind::Scrap_Max:
      return "Ferrailles maxi " + f;
    case Value_Kind::Scrap_Min:
      return "Ferrailles mini " + f;
    case Value_Kind::Mn_Equivalent:
      return std::string("Mn équivalent maxi ") + f;
    case Value_Kind::Sn_Equivalent:
      return std::string("Sn équivalent maxi ") + f;
    case Value_Kind::Minor_Elements:
      return std::string("Somme oligoéléments maxi ") + f;
    case Value_Kind::Constraint:
      // Both sides are negated together: Expression reverses its own signs for a lower form, and
      // the limit is negated here.
      return Lower_Form(ctx.project, v.index)
                 ? Expression(ctx.project, v.index) + " > " + Figure(ctx, v, -v.value)
                 : Expression(ctx.project, v.index) + " < " + f;
    case Value_Kind::Material_Min: {
      // The bounds are indexed by the material's place in the study, not by the number the value
      // carries. When both bounds agree within the margin, the quantity is imposed, and calling it
      // a minimum would mislead. A Material_Max value keeps its "Maxi" label even then.
      const int place = Study_Place(ctx.materials, v.index);
      const bool fixed = std::fabs(ctx.project.High_Bound().Get(place) -
                                   ctx.project.Low_Bound().Get(place)) < kMaximumMargin;
      return (fixed ? "Quantité imposée " : "Mini ") + Material(ctx, v.index) + " " + f;
    }
    case Value_Kind::Material_Max:
      return "Maxi " + Material(ctx, v.index) + " " + f;
  }
  // A kind without a case above is shown by its figure alone.
  return f;
}

}  // namespace

std::string Value_Label(const Insight_Context& ctx, const Study_Value& v) {
  return Ansi(Label(ctx, v));
}

std::string Value_Unit(const Insight_Context& ctx, const Study_Value& v) {
  return Ansi(Unit_Word(ctx, v));
}

// Plain ASCII, hence the same bytes in both encodings and no conversion.
std::string No_Bed_Heading() {
  return "AUCUN LIT DE FUSION POSSIBLE";
}

std::vector<std::string> No_Bed_Lines(const Insight_Context& ctx, const No_Bed_Explanation& e,
                                      int width) {
  std::vector<std::string> lines;
  // Without an explanation, the changes and the conflict are not read: the single sentence about
  // the balances is the whole answer.
  if (!e.explained) {
    std::string text = std::string(
        "Même sans tenir aucune cible ni limite, les bilans du cubilot ne se ferment pas avec "
        "les matières présélectionnées");
    // Code 2 leaves the sentence as it is; any other code is added to it in parentheses.
    if (e.elastic_code != 2)
      text += std::string(" (Erreur SIMPLEXE n° ") + std::to_string(e.elastic_code) + ")";
    // Ansi comes before Wrap: in UTF-8 each accented letter counts for two bytes and the lines
    // would break too early.
    Wrap(Ansi(text + "."), width, lines);
    return lines;
  }
  if (e.without_returns) {
    Wrap(Ansi("Sans retours de fabrication (calcul de la valeur des retours) :"), width, lines);
  }
  for (const Value_Change& c : e.changes) Wrap(Ansi(Change_Sentence(ctx, c)), width, lines);
  if (e.conflict.empty()) return lines;
  std::string text = e.conflict.size() == 1 ? std::string("Cette limite ne peut être tenue : ")
                                            : std::string("Ces limites s'opposent : ");
  // Labels keep the order of the conflict list, and the heading above is singular for exactly one
  // value.
  for (std::size_t k = 0; k < e.conflict.size(); ++k) {
    text += (k == 0 ? "" : ", ") + Label(ctx, e.conflict[k]);
  }
  Wrap(Ansi(text + "."), width, lines);
  return lines;
}

std::string Range_Text(const Insight_Context& ctx, const Price_Range& r) {
  const bool low = std::isfinite(r.low);
  const bool high = std::isfinite(r.high);
  // Below a price of 0 the material would be paid for: the range ends there for a buyer.
  if (low && high && r.low > 0.0) {
    return Ansi("le lit reste le même de " + N(r.low, 0) + " à " + Price(ctx, r.high));
  }
  // Also takes a finite low end of 0 or less: a range from -20 to 180 reads as "jusqu'à 180".
  if (high) return Ansi("le lit reste le même jusqu'à " + Price(ctx, r.high));
  if (low && r.low > 0.0) return Ansi("le lit reste le même au-dessus de " + Price(ctx, r.low));
  // Left for ranges with no finite top and no positive bottom.
  return Ansi("le lit reste le même à tout prix");
}

std::string Break_Even_Text(const Insight_Context& ctx, const Break_Even& b) {
  // Tested first, so that the break-even of an excluded material is never shown as a price.
  if (b.excluded) return Ansi("exclue du lit par son maxi nul");
  // A limit of exactly 0 counts as not entering even for free; a negative one is still printed to
  // show how far off the material is.
  if (b.break_even <= 0.0) {
    return Ansi("n'entrerait pas même gratuite (prix limite " + Price(ctx, b.break_even) + ")");
  }
  return Ansi("entrerait dans le lit sous " + Price(ctx, b.break_even));
}

std::string Marginal_Text(const Insight_Context& ctx, const Marginal_Cost& m) {
  const std::string head =
      Label(ctx, m.value) + " : chaque " + Unit_Word(ctx, m.value) + " de plus ";
  // Below half of the last decimal that Money prints, the amount would read as 0.00, so the
  // sentence says that the cost does not change. Otherwise the sign goes into the verb: -0.38
  // becomes "économiserait 0.38".
  if (std::fabs(m.per_unit) < 0.005) return Ansi(head + "ne change pas le coût");
  return Ansi(head + (m.per_unit < 0.0 ? "économiserait " : "coûterait ") +
              Money(ctx, std::fabs(m.per_unit)));
}

std::string Column_Text(const Insight_Context& ctx, const std::string& name,
                        const Column_Marginal& c) {
  // A cost that is not finite marks a change that no bed can follow, written "impossible" instead
  // of a figure.
  const auto part = [&](double x) {
    return std::isfinite(x) ? "coûterait " + Money(ctx, x) : std::string("impossible");
  };
  // name is joined outside Ansi and must already be in the encoding of the output.
  return name + Ansi(" : chaque kg/" + Utf8(ctx.iron_unit) + " de plus " + part(c.more) +
                     ", de moins " + part(c.less));
}

// The caller must test open before using the result: when it is set, the returned 0 is a filler,
// not a price. Out_Pivot prints "-" in that case. m must follow the numbering of the material
// fields in both lists.
double Price_Limit(const Bed_Sensitivity& s, int m, bool& open) {
  open = false;
  for (const Price_Range& r : s.used) {
    if (r.material != m) continue;
    open = !std::isfinite(r.high);
    return open ? 0.0 : r.high;
  }
  for (const Break_Even& b : s.unused) {
    if (b.material != m) continue;
    open = b.excluded;
    return b.excluded ? 0.0 : b.break_even;
  }
  // A material in neither list has no known limit and is reported as open.
  open = true;
  return 0.0;
}

std::string Left_Out_Line(const Insight_Context& ctx, const std::vector<Study_Value>& left_out) {
  // By kind, so that the line stays short: the expressions of the constraints, the number of
  // materials whose quantity is bounded.
  std::vector<std::string> parts;
  // Keeps each part once, in the order of first appearance.
  const auto add = [&parts](const std::string& part) {
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
  };
  std::string contents;
  std::vector<int> materials;
  for (const Study_Value& v : left_out) {
    switch (v.kind) {
      case Value_Kind::Scrap_Max:
      case Value_Kind::Scrap_Min:
        add("taux de ferrailles");
        break;
      case Value_Kind::Mn_Equivalent:
        add("Mn équivalent");
        break;
      case Value_Kind::Sn_Equivalent:
        add("Sn équivalent");
        break;
      case Value_Kind::Minor_Elements:
        add("somme des oligoéléments");
        break;
      case Value_Kind::Constraint: {
        const std::string e = Expression(ctx.project, v.index);
        if (contents.find(e) == std::string::npos) contents += (contents.empty() ? "" : ", ") + e;
        add("teneurs");
        break;
      }
      case Value_Kind::Material_Min:
      case Value_Kind::Material_Max:
        // A material bounded on both sides counts once: a minimum and a maximum on material 3 and
        // a maximum on material 5 give "mini et maxi de 2 matières".
        if (std::find(materials.begin(), materials.end(), v.index) == materials.end()) {
          materials.push_back(v.index);
        }
        add("quantités");
        break;
      // Other kinds, such as the targets, are passed over without a trace in the line.
      default:
        break;
    }
  }
  std::string text;
  for (const std::string& part : parts) {
    // "teneurs" and "quantités" only hold a place in the order until the loop above has gathered
    // all expressions and materials. Both words must match those given to add.
    std::string shown = part;
    if (part == "teneurs") shown = "teneurs (" + contents + ")";
    if (part == "quantités") {
      shown = "mini et maxi de " + std::to_string(materials.size()) +
              (materials.size() > 1 ? " matières" : " matière");
    }
    text += (text.empty() ? "" : ", ") + shown;
  }
  return Ansi(text.empty() ? std::string("aucune") : text + ".");
}

}  // namespace meltora
