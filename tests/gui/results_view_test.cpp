// The results view beside the text: the charts follow the computations made in the window and
// hold the run's values; each chart is saved as PNG, SVG or PDF, and "Exporter" writes the
// results as JSON or CSV.
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "gui/qt_text.h"
#include "gui/results_view.h"
#include "report/bed_values.h"
#include "report/pivot_table.h"
#include "report/results_export.h"
#include "shell/main_win.h"
#include "support/temp_dir.h"
#include "text/string_edit.h"
#include "window_fixture.h"

namespace meltora::testing {
namespace {

using gui::Chart_Kind;

// The bar set of the chart's series with that label; null when none.
QBarSet* Set_Of(QChartView* view, const QString& label) {
  if (view == nullptr) return nullptr;
  for (QAbstractSeries* s : view->chart()->series()) {
    auto* bars = qobject_cast<QAbstractBarSeries*>(s);
    if (bars == nullptr) continue;
    for (QBarSet* set : bars->barSets()) {
      if (set->label() == label) return set;
    }
  }
  return nullptr;
}

double Sum(QBarSet* set) {
  double sum = 0.0;
  for (qsizetype i = 0; set != nullptr && i < set->count(); ++i) sum += set->at(i);
  return sum;
}

class Results_View_Test : public Window_Test {
 protected:
  void Open_And_Compute(const std::string& study) {
    Start();
    Choose_Files({runtime_.Study(study)});
    Key(Qt::Key_O, Qt::ControlModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_TRUE(Win().Bed_Done);
  }
  gui::Results_View& Results() { return App().Results(); }

  // The chart view alone, at a readable size, into the screenshot folder.
  void Chart_Shot(Chart_Kind kind, const std::string& name) {
    QChartView* view = Results().View(kind);
    ASSERT_NE(view, nullptr);
    Results().Tabs().setCurrentWidget(view);
    QApplication::processEvents();
    QDir().mkpath(MELTORA_SCREENSHOT_DIR);
    const QString path = QString(MELTORA_SCREENSHOT_DIR) + "/" + QString::fromStdString(name);
    EXPECT_TRUE(gui::Save_Chart(*view, path)) << path.toStdString();
  }
};

TEST_F(Results_View_Test, TheChartsOfABedHoldItsValues) {
  Open_And_Compute("GRISE_VF.D");
  const Bed_Values& v = *Win().Computed().bed;
  ASSERT_NE(Results().View(Chart_Kind::Bed), nullptr);
  EXPECT_EQ(Results().View(Chart_Kind::Pivot), nullptr) << "no pivot values yet";
  EXPECT_EQ(Results().Tabs().count(), 3);

  // The bed: each family's set holds its used materials' quantities; the returns their own.
  QChartView* bed = Results().View(Chart_Kind::Bed);
  double scrap = 0.0, pig = 0.0, other = 0.0;
  for (const Bed_Row& row : v.materials) {
    if (!row.used) continue;
    (row.category == 1 ? scrap : row.category == 2 ? pig : other) += row.quantity;
  }
  EXPECT_DOUBLE_EQ(Sum(Set_Of(bed, "Ferrailles")), scrap);
  EXPECT_DOUBLE_EQ(Sum(Set_Of(bed, "Fontes")), pig);
  EXPECT_DOUBLE_EQ(Sum(Set_Of(bed, "Autres matières")), other);
  EXPECT_DOUBLE_EQ(Sum(Set_Of(bed, "Retours")), v.returns);

  // The heat balance: the inputs' sets add up to the total input, the outputs' to the output.
  QChartView* heat = Results().View(Chart_Kind::Heat);
  double in = 0.0, out = 0.0;
  for (QAbstractSeries* s : heat->chart()->series()) {
    for (QBarSet* set : qobject_cast<QAbstractBarSeries*>(s)->barSets()) {
      in += set->at(0);
      out += set->at(1);
    }
  }
  EXPECT_NEAR(in, v.heat.Total_In(), 1e-9 * std::abs(v.heat.Total_In()));
  EXPECT_NEAR(out, v.heat.Total_Out(), 1e-9 * std::abs(v.heat.Total_Out()));
  EXPECT_DOUBLE_EQ(Set_Of(heat, "Combustion du coke")->at(0), v.heat.chem_in[3]);
  EXPECT_DOUBLE_EQ(Set_Of(heat, "Pertes aux parois")->at(1), v.heat.heat_out[3]);

  // The elements: silicon's bars are where the values say it goes.
  QChartView* elements = Results().View(Chart_Kind::Elements);
  const Element_Row* si = nullptr;
  for (const Element_Row& e : v.elements) {
    if (Trimmed(e.name) == "Si") si = &e;
  }
  ASSERT_NE(si, nullptr);
  auto* names = qobject_cast<QBarCategoryAxis*>(elements->chart()->axes(Qt::Vertical).first());
  ASSERT_NE(names, nullptr);
  const qsizetype at = names->categories().indexOf("Si");
  ASSERT_GE(at, 0);
  EXPECT_DOUBLE_EQ(Set_Of(elements, "Fonte")->at(at), si->to_iron);
  EXPECT_DOUBLE_EQ(Set_Of(elements, "Laitier")->at(at), si->to_slag);
  EXPECT_FALSE(names->categories().contains("Fe")) << "iron is apart";
  Chart_Shot(Chart_Kind::Bed, "chart_bed.png");
  Chart_Shot(Chart_Kind::Heat, "chart_heat.png");
  Chart_Shot(Chart_Kind::Elements, "chart_elements.png");
  Screenshot("window_charts.png");

  // The pivot values add their chart; their values and the prices are the table's.
  Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(Win().Pivot_Done);
  const Pivot_Table& t = *Win().Computed().pivot;
  QChartView* pivot = Results().View(Chart_Kind::Pivot);
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(Results().Tabs().currentWidget(), pivot);
  QBarSet* values = Set_Of(pivot, "Valeur pivot");
  QBarSet* prices = Set_Of(pivot, "Prix");
  ASSERT_TRUE(values && prices);
  ASSERT_EQ(values->count(), t.columns);
  for (int k = 0; k < t.columns; ++k) {
    EXPECT_DOUBLE_EQ(values->at(k), t.values[static_cast<std::size_t>(k)]);
    EXPECT_DOUBLE_EQ(prices->at(k), t.rows[static_cast<std::size_t>(k)].price);
  }
  Chart_Shot(Chart_Kind::Pivot, "chart_pivot.png");

  // Closing the study takes the charts away.
  Click_Menu(103);
  EXPECT_EQ(Results().Tabs().count(), 0);
  EXPECT_FALSE(Results().Export_Button().isEnabled());
}

TEST_F(Results_View_Test, AChartIsSavedInEachFormat) {
  Open_And_Compute("OLIGOS.D");
  QChartView* view = Results().View(Chart_Kind::Heat);
  ASSERT_NE(view, nullptr);
  const std::vector<std::pair<std::string, QByteArray>> cases = {
      {"bilan.png", "\x89PNG"}, {"bilan.svg", "<?xml"}, {"bilan.pdf", "%PDF"}};
  for (const auto& [name, magic] : cases) {
    const QString path = gui::Path_To_Qt(runtime_.Path() + name);
    ASSERT_TRUE(gui::Save_Chart(*view, path)) << name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(magic)) << name;
  }
  EXPECT_FALSE(gui::Save_Chart(*view, gui::Path_To_Qt(runtime_.Path() + "bilan.bmp")));
  // A file that cannot be written leaves the previous one whole.
  EXPECT_FALSE(gui::Save_Chart(*view, gui::Path_To_Qt(runtime_.Path() + "absent/bilan.png")));
}

TEST_F(Results_View_Test, ExporterWritesTheResultsShownAsJsonOrCsv) {
  Open_And_Compute("GS_VC_O2.D");
  QPushButton& button = Results().Export_Button();
  ASSERT_TRUE(button.isEnabled());
  const std::string json = runtime_.Path() + "export.json";
  const std::string csv = runtime_.Path() + "export.csv";
  Choose_Files({json});
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_FALSE(offered_.empty());
  EXPECT_EQ(offered_.back().initial_name, "GS_VC_O2.json");
  EXPECT_EQ(Read_Bytes(json), Bed_Json(*Win().Computed().bed, "GS_VC_O2.D"));
  Choose_Files({csv});
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(Read_Bytes(csv), Bed_Csv(*Win().Computed().bed, "GS_VC_O2.D"));

  // With the pivot chart shown, its table is exported.
  Key(Qt::Key_V, Qt::ControlModifier);
  Choose_Files({json});
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(Read_Bytes(json), Pivot_Json(*Win().Computed().pivot, "GS_VC_O2.D"));
}

}  // namespace
}  // namespace meltora::testing
