#include "gui/result_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>

#include "gui/qt_text.h"
#include "report/bed_values.h"
#include "report/pivot_table.h"
#include "shell/sweep_report.h"
#include "text/string_edit.h"

namespace meltora::gui {
namespace {

// Masses under this (kg per tonne of iron) are left out of the element chart, and so are the
// elements past the largest ones.
constexpr double kSmallFlow = 0.05;
constexpr std::size_t kShownElements = 10;

// The returns, scrap, pig irons and other materials.
const QColor kFamilyColours[] = {QColor(0x9a, 0x9a, 0x9a), QColor(0x2b, 0x6c, 0xb0),
                                 QColor(0x4d, 0xa1, 0x6b), QColor(0xd6, 0x61, 0x1f)};

// The materials' lines of a sweep, in turn.
const QColor kLineColours[] = {QColor(0x2b, 0x6c, 0xb0), QColor(0xd6, 0x61, 0x1f),
                               QColor(0x4d, 0xa1, 0x6b), QColor(0x8e, 0x6c, 0xc0),
                               QColor(0xc4, 0x9a, 0x00), QColor(0x6b, 0xae, 0xd6),
                               QColor(0xb5, 0x3a, 0x2c), QColor(0x5f, 0x8f, 0x3a),
                               QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f)};
// Points up to this many are drawn as dots on their lines.
constexpr std::size_t kDottedPoints = 60;

double Out_Flow(const Element_Row& e) {
  return e.to_iron + e.to_slag + e.to_dust + e.to_gas;
}

std::unique_ptr<QChart> New_Chart(const QString& title) {
  auto chart = std::make_unique<QChart>();
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

QString Per_Iron(const Bed_Values& v, const char* what) {
  return QString::fromUtf8(what) + "/" + To_Qt(v.units[1]);
}

QString Name(const std::string& ansi) {
  return To_Qt(Trimmed(ansi));
}

// The lowest and highest value the bars reach: per category the sums of the negative and of
// the positive values when they are stacked, the values themselves otherwise.
std::pair<double, double> Reach(const QAbstractBarSeries& series) {
  const bool stacked = series.type() == QAbstractSeries::SeriesTypeStackedBar ||
                       series.type() == QAbstractSeries::SeriesTypeHorizontalStackedBar;
  std::vector<double> low, high;
  for (QBarSet* set : series.barSets()) {
    for (qsizetype i = 0; i < set->count(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (low.size() <= k) low.resize(k + 1, 0.0), high.resize(k + 1, 0.0);
      const double x = set->at(i);
      if (stacked) {
        (x < 0 ? low[k] : high[k]) += x;
      } else {
        low[k] = std::min(low[k], x);
        high[k] = std::max(high[k], x);
      }
    }
  }
  if (low.empty()) return {0.0, 1.0};
  return {*std::min_element(low.begin(), low.end()), *std::max_element(high.begin(), high.end())};
}

// A round interval between ticks, about a fifth of span (span > 0).
double Tick_Step(double span) {
  const double rough = span / 5.0;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 2.5, 5.0}) {
    if (m * power >= rough) return m * power;
  }
  return 10.0 * power;
}

// Ticks every step from anchor, labelled with the decimals that the step needs.
void Set_Ticks(QValueAxis& axis, double anchor, double step) {
  int decimals = 0;
  while (decimals < 6) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) < 1e-6 * scaled) break;
    ++decimals;
  }
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(anchor);
  axis.setTickInterval(step);
  axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

// A value axis over low .. high, ticks on round values: from 0 when from_zero, otherwise from
// the round value below low.
void Round_Axis(QValueAxis& axis, double low, double high, bool from_zero) {
  if (high - low <= 0.0) high = low + 1.0;
  const double step = Tick_Step(high - low);
  double bottom = std::floor(low / step) * step;
  if (from_zero) {
    // A negative reach small beside the rest is shown as it is, not down to a round value.
    bottom = 0.0;
    if (low < 0.0) bottom = -low < 0.05 * high ? 1.5 * low : std::floor(low / step) * step;
  }
  axis.setRange(bottom, std::ceil(high / step) * step);
  Set_Ticks(axis, 0.0, step);
}

// A value axis over what the bars reach, ticks on round values from 0.
void Fit_Axis(QValueAxis& axis, const QAbstractBarSeries& series) {
  const auto [low, high] = Reach(series);
  Round_Axis(axis, low, high, true);
}

// The axes of a bar series: categories along one, values along the other.
void Add_Axes(QChart& chart, QAbstractBarSeries* series, const QStringList& categories,
              const QString& value_title, bool horizontal) {
  chart.addSeries(series);
  auto* names = new QBarCategoryAxis;
  names->append(categories);
  auto* values = new QValueAxis;
  values->setTitleText(value_title);
  chart.addAxis(names, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
  chart.addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  series->attachAxis(names);
  series->attachAxis(values);
  Fit_Axis(*values, *series);
}

// Distinct colours for the sets of a series, in order.
void Colour(QAbstractBarSeries& series, const std::vector<QColor>& colours) {
  const QList<QBarSet*> sets = series.barSets();
  for (qsizetype i = 0; i < sets.size() && static_cast<std::size_t>(i) < colours.size(); ++i) {
    sets[i]->setColor(colours[static_cast<std::size_t>(i)]);
    sets[i]->setBorderColor(colours[static_cast<std::size_t>(i)].darker(115));
  }
}

QBarSet* New_Set(const QString& label, qsizetype count) {
  auto* set = new QBarSet(label);
  for (qsizetype i = 0; i < count; ++i) set->append(0.0);
  return set;
}

// A bed along a sweep: a point of the range or one side of a change (null: no solution).
struct Station {
  double x;
  const Bed_Values* bed;
};

// The points of the range and both sides of each change, by increasing value: a line through
// them turns where the bed changes, not halfway between two points of the range.
std::vector<Station> Stations(const Sweep_Result& r) {
  std::vector<Station> stations;
  for (const Sweep_Point& p : r.points) stations.push_back({p.value, p.bed.values.get()});
  for (const Bed_Change& c : r.changes) {
    stations.push_back({c.at - c.tolerance, c.before.values.get()});
    stations.push_back({c.at + c.tolerance, c.after.values.get()});
  }
  std::stable_sort(stations.begin(), stations.end(),
                   [](const Station& a, const Station& b) { return a.x < b.x; });
  return stations;
}

// One line per run of stations with a solution: one without leaves a gap. Only the first run
// shows in the legend. Each line gets its points before it joins the chart, which would
// otherwise lay out the line again at each point.
void Add_Runs(QChart& chart, const std::vector<Station>& stations, bool dotted, const QString& name,
              const QPen& pen, const std::function<double(const Bed_Values&)>& value, QValueAxis* x,
              QValueAxis* y) {
  std::vector<QList<QPointF>> runs(1);
  for (const Station& s : stations) {
    if (s.bed != nullptr) {
      runs.back().append(QPointF(s.x, value(*s.bed)));
    } else if (!runs.back().isEmpty()) {
      runs.emplace_back();
    }
  }
  bool first = true;
  for (const QList<QPointF>& run : runs) {
    if (run.isEmpty()) continue;
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPen(pen);
    line->setPointsVisible(dotted);
    line->append(run);
    chart.addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
    if (!first) {
      for (QLegendMarker* m : chart.legend()->markers(line)) m->setVisible(false);
    }
    first = false;
  }
}

}  // namespace

std::unique_ptr<QChart> Bed_Chart(const Bed_Values& v) {
  auto chart = New_Chart(QStringLiteral("Lit de fusion (") + Per_Iron(v, "kg") +
                         QStringLiteral("), part du coût des matières"));
  QStringList categories;
  std::vector<std::pair<int, double>> bars;  // family (0 the returns), quantity
  if (v.returns > 0.0) {
    categories << QStringLiteral("Retours de fabrication");
    bars.push_back({0, v.returns});
  }
  for (const Bed_Row& row : v.materials) {
    if (!row.used) continue;
    const double share = v.materials_cost != 0.0 ? 100.0 * row.cost / v.materials_cost : 0.0;
    categories << Name(row.name) + QStringLiteral(" (%1 %)").arg(share, 0, 'f', 1);
    bars.push_back({row.category, row.quantity});
  }
  // Bars from the top of the chart down, in the order of the report.
  std::reverse(categories.begin(), categories.end());
  std::reverse(bars.begin(), bars.end());
  const QString families[] = {QStringLiteral("Retours"), QStringLiteral("Ferrailles"),
                              QStringLiteral("Fontes"), QStringLiteral("Autres matières")};
  auto* series = new QHorizontalStackedBarSeries;
  std::array<QBarSet*, 4> sets{};
  for (int f = 0; f < 4; ++f) {
    if (f == 0 && v.returns <= 0.0) continue;
    sets[static_cast<std::size_t>(f)] = New_Set(families[f], categories.size());
    sets[static_cast<std::size_t>(f)]->setColor(kFamilyColours[f]);
    series->append(sets[static_cast<std::size_t>(f)]);
  }
  for (std::size_t i = 0; i < bars.size(); ++i) {
    sets[static_cast<std::size_t>(bars[i].first)]->replace(static_cast<qsizetype>(i),
                                                           bars[i].second);
  }
  Add_Axes(*chart, series, categories, Per_Iron(v, "kg"), true);
  return chart;
}

std::unique_ptr<QChart> Heat_Chart(const Bed_Values& v) {
  const Heat_Balance& h = v.heat;
  auto chart = New_Chart(QStringLiteral("Bilan thermique (") + Per_Iron(v, "MJ") + ")");
  const double charge_heat = h.heat_in[0] + h.heat_in[1] + h.heat_in[2] + h.heat_in[3];
  const std::vector<std::pair<QString, double>> inputs = {
      {QStringLiteral("Combustion du coke"), h.chem_in[3]},
      {QStringLiteral("Chimie des ferrailles, fontes et retours"), h.chem_in[0] + h.chem_in[1]},
      {QStringLiteral("Chimie des autres matières"), h.chem_in[2]},
      {QStringLiteral("Chaleur sensible du vent"), h.heat_in[4] + h.chem_in[4]},
      {QStringLiteral("Chaleur sensible de la charge"), charge_heat},
  };
  const std::vector<std::pair<QString, double>> outputs = {
      {QStringLiteral("Fonte"), h.chem_out[0] + h.heat_out[0]},
      {QStringLiteral("Laitier"), h.chem_out[1] + h.heat_out[1]},
      {QStringLiteral("Gaz : chaleur sensible"), h.heat_out[2]},
      {QStringLiteral("Gaz : pouvoir calorifique"), h.chem_out[2]},
      {QStringLiteral("Pertes aux parois"), h.chem_out[3] + h.heat_out[3]},
      {QStringLiteral("Poussières et eau"), h.chem_out[4] + h.heat_out[4]},
  };
  auto* series = new QStackedBarSeries;
  for (const auto& [label, value] : inputs) {
    auto* set = new QBarSet(label);
    *set << value << 0.0;
    series->append(set);
  }
  for (const auto& [label, value] : outputs) {
    auto* set = new QBarSet(label);
    *set << 0.0 << value;
    series->append(set);
  }
  // Warm colours for what comes in, cool ones for what goes out.
  Colour(*series, {QColor(0x37, 0x37, 0x37), QColor(0xd6, 0x61, 0x1f), QColor(0xf2, 0xa9, 0x3b),
                   QColor(0xe8, 0xd2, 0x4a), QColor(0xb5, 0x3a, 0x2c), QColor(0x2b, 0x6c, 0xb0),
                   QColor(0x6b, 0xae, 0xd6), QColor(0x8e, 0x6c, 0xc0), QColor(0x4d, 0xa1, 0x6b),
                   QColor(0x9a, 0x9a, 0x9a), QColor(0xc4, 0xa4, 0x84)});
  const QStringList categories = {QStringLiteral("Entrées : %1").arg(h.Total_In(), 0, 'f', 0),
                                  QStringLiteral("Sorties : %1").arg(h.Total_Out(), 0, 'f', 0)};
  Add_Axes(*chart, series, categories, Per_Iron(v, "MJ"), false);
  chart->legend()->setAlignment(Qt::AlignRight);
  return chart;
}

std::unique_ptr<QChart> Element_Chart(const Bed_Values& v) {
  auto chart = New_Chart(QStringLiteral("Devenir des éléments (") + Per_Iron(v, "kg") + ")");
  // The largest flows, iron and oxygen apart, largest at the top.
  std::vector<const Element_Row*> shown;
  for (const Element_Row& e : v.elements) {
    const std::string name = Trimmed(e.name);
    if (Same_Text(name, "Fe", true) || Same_Text(name, "O", true)) continue;
    if (Out_Flow(e) > kSmallFlow) shown.push_back(&e);
  }
  std::stable_sort(shown.begin(), shown.end(), [](const Element_Row* a, const Element_Row* b) {
    return Out_Flow(*a) < Out_Flow(*b);
  });
  if (shown.size() > kShownElements) shown.erase(shown.begin(), shown.end() - kShownElements);
  QStringList categories;
  auto* iron = new QBarSet(QStringLiteral("Fonte"));
  auto* slag = new QBarSet(QStringLiteral("Laitier"));
  auto* dust = new QBarSet(QStringLiteral("Poussières"));
  auto* gas = new QBarSet(QStringLiteral("Gaz"));
  for (const Element_Row* e : shown) {
    categories << Name(e->name);
    *iron << e->to_iron;
    *slag << e->to_slag;
    *dust << e->to_dust;
    *gas << e->to_gas;
  }
  auto* series = new QHorizontalStackedBarSeries;
  series->append({iron, slag, dust, gas});
  Colour(*series, {QColor(0x2b, 0x6c, 0xb0), QColor(0x4d, 0xa1, 0x6b), QColor(0x9a, 0x9a, 0x9a),
                   QColor(0xd6, 0x61, 0x1f)});
  Add_Axes(*chart, series, categories, Per_Iron(v, "kg") + QStringLiteral(", hors fer et oxygène"),
           true);
  return chart;
}

std::unique_ptr<QChart> Pivot_Chart(const Pivot_Table& t) {
  const QString per_material = To_Qt(t.units[0]) + "/" + To_Qt(t.units[2]);
  auto chart = New_Chart(QStringLiteral("Valeurs pivot et prix (") + per_material + ")");
  QStringList categories;
  auto* prices = new QBarSet(QStringLiteral("Prix"));
  auto* values = new QBarSet(QStringLiteral("Valeur pivot"));
  for (int k = 0; k < t.columns && k < static_cast<int>(t.rows.size()) &&
                  k < static_cast<int>(t.values.size());
       ++k) {
    const Pivot_Row& row = t.rows[static_cast<std::size_t>(k)];
    QString name = Name(row.name);
    if (k + 1 == t.reference) name += QStringLiteral(" (référence)");
    categories << name;
    *prices << row.price;
    *values << t.values[static_cast<std::size_t>(k)];
  }
  auto* series = new QBarSeries;
  series->append({prices, values});
  Colour(*series, {QColor(0x9a, 0x9a, 0x9a), QColor(0x2b, 0x6c, 0xb0)});
  Add_Axes(*chart, series, categories, per_material, false);
  return chart;
}

std::unique_ptr<QChart> Sweep_Chart(const Swept_Study& s) {
  const Sweep_Result& r = s.result;
  const Bed_Values* any = First_Values(r);
  const QString per_iron =
      any ? To_Qt(any->units[0]) + "/" + To_Qt(any->units[1]) : QStringLiteral("EUR/tfl");
  const QString kg = any ? "kg/" + To_Qt(any->units[1]) : QStringLiteral("kg/tfl");
  const QString swept = QString::fromStdString(Swept_Value_Name(s.request));
  const QString unit = QString::fromStdString(Sweep_Unit(s.request.kind, r));
  auto chart = New_Chart(QStringLiteral("Balayage : ") + swept);
  // Beside the lines, small enough to leave them room in the window's panel.
  chart->legend()->setAlignment(Qt::AlignRight);
  QFont small = chart->legend()->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  chart->legend()->setFont(small);
  chart->legend()->setShowToolTips(true);

  // The title names the material whose price is swept; the axis, the value and its unit.
  auto* x = new QValueAxis;
  const QString axis = s.request.kind == Sweep_Kind::Price ? QStringLiteral("Prix") : swept;
  x->setTitleText(unit.isEmpty() ? axis : axis + " (" + unit + ")");
  const Sweep_Range& range = s.request.range;
  const double span = range.to > range.from ? range.to - range.from : 1.0;
  x->setRange(range.from, range.from + span);
  const double x_step = Tick_Step(span);
  Set_Ticks(*x, std::ceil(range.from / x_step) * x_step, x_step);
  auto* cost = new QValueAxis;
  cost->setTitleText(QStringLiteral("Coût total du lit (") + per_iron + ")");
  auto* quantity = new QValueAxis;
  quantity->setTitleText(QStringLiteral("Quantités (") + kg + ")");
  quantity->setGridLineVisible(false);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(cost, Qt::AlignLeft);
  chart->addAxis(quantity, Qt::AlignRight);

  const std::vector<Station> stations = Stations(r);
  const std::vector<std::size_t> used = Swept_Materials(r);
  double low = 0.0, high = 0.0, most = 0.0;
  bool seen = false;
  for (const Station& st : stations) {
    if (st.bed == nullptr) continue;
    const double c = st.bed->total_cost;
    low = seen ? std::min(low, c) : c;
    high = seen ? std::max(high, c) : c;
    seen = true;
    for (std::size_t j : used) most = std::max(most, st.bed->materials[j].quantity);
  }
  Round_Axis(*cost, low, high, false);
  Round_Axis(*quantity, 0.0, most, true);

  const bool dotted = r.points.size() <= kDottedPoints;
  QPen cost_pen(QColor(0x20, 0x20, 0x20));
  cost_pen.setWidthF(3.0);
  Add_Runs(
      *chart, stations, dotted, QStringLiteral("Coût total"), cost_pen,
      [](const Bed_Values& v) { return v.total_cost; }, x, cost);
  for (std::size_t k = 0; k < used.size(); ++k) {
    const std::size_t j = used[k];
    QPen pen(kLineColours[k % std::size(kLineColours)]);
    pen.setWidthF(2.0);
    Add_Runs(
        *chart, stations, dotted, Name(any->materials[j].name), pen,
        [j](const Bed_Values& v) { return v.materials[j].quantity; }, x, quantity);
  }

  // Each change of the bed, a dashed line across the chart, its value written at its top; a
  // value close to the one before it is written lower, so that they do not overlap.
  QPen change_pen(QColor(0x80, 0x80, 0x80));
  change_pen.setStyle(Qt::DashLine);
  change_pen.setWidthF(1.5);
  const double label_step = 0.06 * (cost->max() - cost->min());
  int level = 0;
  for (std::size_t k = 0; k < r.changes.size(); ++k) {
    const Bed_Change& c = r.changes[k];
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("Changement du lit"));
    line->setPen(change_pen);
    line->append(c.at, cost->min());
    line->append(c.at, cost->max());
    chart->addSeries(line);
    line->attachAxis(x);
    line->attachAxis(cost);
    if (k > 0) {
      for (QLegendMarker* m : chart->legend()->markers(line)) m->setVisible(false);
    }
    const bool close = k > 0 && c.at - r.changes[k - 1].at < span / 8.0;
    level = close ? (level + 1) % 4 : 0;
    auto* value = new QScatterSeries;
    value->setMarkerSize(1.0);
    value->setPen(Qt::NoPen);
    value->setBrush(Qt::NoBrush);
    value->setPointLabelsFormat(QString::fromStdString(Change_Value(c)));
    value->setPointLabelsVisible(true);
    value->setPointLabelsClipping(false);
    value->append(c.at, cost->max() - level * label_step);
    chart->addSeries(value);
    value->attachAxis(x);
    value->attachAxis(cost);
    for (QLegendMarker* m : chart->legend()->markers(value)) m->setVisible(false);
  }
  return chart;
}

}  // namespace meltora::gui
