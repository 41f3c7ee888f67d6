/*
 * Binds four command numbers to actions that need the main window, as closures in the command
 * table. The closures hold references to the window and, for the printer choice, to the printer,
 * so both must outlive any use of the table.
 */
#include "gui/window_commands.h"

#include <QFontDialog>
#include <QPrintDialog>

#include "gui/about_box.h"
#include "gui/main_window.h"
#include "gui/qt_printer.h"
#include "gui/qt_text.h"
#include "gui/text_view.h"
#include "shell/command_table.h"
#include "shell/main_win.h"

namespace meltora::gui {
namespace {

constexpr int kQuit = 1, kFont = 404, kAbout = 405, kPrinter = 406;

// Command 404: a fixed-pitch font reaches the display and the configuration.
void Choose_Font(Main_Win& win, Main_Window& window) {
  QFontDialog dialog(window.View().Screen_Font(), &window);
  dialog.setWindowTitle(QStringLiteral("Police"));
  dialog.setOptions(QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
  QFont initial = window.View().Screen_Font();
  initial.setPointSize(win.Font.Point_Size);
  dialog.setCurrentFont(initial);
  // Cancelling leaves the record, the configuration and the view as they were.
  if (dialog.exec() != QDialog::Accepted) return;
  const QFont chosen = dialog.selectedFont();
  // The size goes on in tenths of a point, rounded to the nearest: 10.5 points give 105.
  const int tenths = static_cast<int>(chosen.pointSizeF() * 10 + 0.5);
  Take_Chosen_Font(win.Font, win.Config(), From_Qt(chosen.family()), win.Font.Text_Color, tenths);
  // Comes after Take_Chosen_Font, because the view makes its font again from the record; the text
  // is shown again last, with the new font in place.
  window.View().Font_Changed();
  if (win.Shown_Text != nullptr) win.Show_Text(win.Shown_Text, std::nullopt);
}

}  // namespace

void Register_Window_Commands(Command_Table& table, Main_Window& window, Qt_Printer& printer) {
  table.Register(kQuit, [&window](Main_Win&) { window.close(); });
  table.Register(kFont, [&window](Main_Win& win) { Choose_Font(win, window); });
  table.Register(kAbout, [&window](Main_Win& win) { About_Box(win, &window).exec(); });
  table.Register(kPrinter, [&window, &printer](Main_Win&) {
    QPrintDialog dialog(&printer.Printer(), &window);
    dialog.setWindowTitle(QStringLiteral("Imprimante"));
    dialog.exec();
  });
}

}  // namespace meltora::gui
