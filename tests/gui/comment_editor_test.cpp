// The comment editor on real widgets: lines inserted, typed and centred, the study saved and
// computed.
#include <QLineEdit>
#include <QListWidget>

#include "dialog_window_fixture.h"
#include "gui/qt_text.h"
#include "platform/file_services.h"
#include "shell/main_win.h"
#include "support/temp_dir.h"
#include "text/line_list.h"

namespace meltora::testing {
namespace {

using Comment_Editor_Test = Dialog_Window_Test;

TEST_F(Comment_Editor_Test, InsertedCentredLineIsSavedAndTheStudyComputed) {
  Open_Study();
  // Kept to follow the original first line, which the insertion moves to second place.
  const std::string first = Win().Project_Text()->Line_Text(1);
  // The script is registered before the menu command, since the command opens the modal dialog
  // that the script must answer.
  In_Dialog("Text_Select", [&first](QDialog& d) {
    QListWidget* list = List(d, 102);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Selected_Row(d, 102), 0);
    EXPECT_EQ(Text(d, 101), gui::To_Qt(first));
    EXPECT_TRUE(list->item(list->count() - 1)->text().startsWith("----- Fin des commentaires"));
    Click(d, 3);  // "Inserer" in front of line 1
    EXPECT_EQ(Text(d, 101), "");
    Retype(d, 101, "Essai de commentaire");
    Click(d, 5);  // "Centré"
    EXPECT_EQ(list->item(0)->text().trimmed(), "Essai de commentaire");
    EXPECT_EQ(Text(d, 101).size(), 100);
    // List rows count from 0 and Line_Text from 1, so row 1 is the second line, where the old
    // first line now stands.
    Click_Item(d, 102, 1);
    EXPECT_EQ(Text(d, 101), gui::To_Qt(first));
    Click(d, 1);
  });
  Click_Menu(608);
  EXPECT_TRUE(modals_.All_Answered());
  EXPECT_TRUE(Win().Modified);

  Click_Menu(104);
  const std::string saved = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  const std::string line1 = saved.substr(0, saved.find("\r\n"));
  // The field showed 100 characters; the saved line has 40 + 20 + 39 = 99, one trailing space
  // fewer.
  EXPECT_EQ(line1, std::string(40, ' ') + "Essai de commentaire" + std::string(39, ' '));
  // The 2 skips the line end between the inserted line and the old one.
  EXPECT_EQ(saved.substr(line1.size() + 2, first.size()), first);

  // Computing from the edited study shows that the extra comment line does not upset it.
  Click_Menu(201);
  EXPECT_TRUE(Win().Bed_Done);
}

}  // namespace
}  // namespace meltora::testing
