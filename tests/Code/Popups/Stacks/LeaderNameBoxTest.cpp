// The box that names a leader about to be hired: OK (Enter) confirms the
// name, Cancel (Esc) closes without hiring; a blank name is refused with a
// message while the box stays.
#include "PopupFixture.h"

#include "Base/Shell/DeleteLater.h"
#include "Data/Texts/TypedText.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Popups/Stacks/Hire/CChangeLeaderNameInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
const char* const kLeaderNameScript = R"(DIALOG	DLG_GETINFO_BOX,0,0,320,120,1,BACK1
BEGIN
	TEXT	TXT_EXPLANATION,10,10,310,50,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	EDIT	EDIT_GET_INFO,10,56,310,76,224,208,160,44,32,22
	BUTTON	BTN_OK,10,86,106,110,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_CANCEL,214,86,310,110,BTN_N,BTN_H,BTN_P,BTN_D,,0
END
)";

using OpenNameBox = CTaskOpenInterfParam<CChangeLeaderNameInterf>;

class LeaderNameBox : public zvtest::PopupFixture
{
protected:
  LeaderNameBox() { Load(kLeaderNameScript); }
};

// Each way out of the box, by key and by button: whether the box is gone
// and whether the refusal stands over it.
TEST_F(LeaderNameBox, OkConfirmsTheNameAndCancelClosesWithoutHiring)
{
  const struct
  {
    const char* how;
    const char* typed;
    std::int32_t key; // 0: the button is clicked instead
    const char* button;
    bool closed;
    bool refused;
  } cases[] = {
      {"Esc", "Arn", 27, nullptr, true, false},
      {"Esc on a blank name", "  ", 27, nullptr, true, false},
      {"the Cancel button", "Arn", 0, "BTN_CANCEL", true, false},
      {"Enter on a blank name", "  ", 13, nullptr, false, true},
      {"the OK button on a blank name", "", 0, "BTN_OK", false, true},
  };
  for (const auto& c : cases)
  {
    CTaskManager tasks(nullptr);
    auto* task = new OpenNameBox(&tasks, nullptr, CKelmoraID("G000UU1101"), CKelmoraID("G000FT0001"));
    tasks.SetTask(task);
    CChangeLeaderNameInterf* box = task->GetScreen();
    ASSERT_NE(box->GetEdit(), nullptr) << c.how;
    box->GetEdit()->SetText(c.typed);
    for (const char* name : {"BTN_OK", "BTN_CANCEL"})
      EXPECT_NE(box->GetDialog()->FindControl(name), nullptr) << name;
    if (c.key != 0)
      box->OnKey(static_cast<std::uint16_t>(c.key), 0);
    else if (auto* button = dynamic_cast<CButtonInterf*>(box->GetDialog()->FindControl(c.button)))
      button->Click(button);
    const bool refused = dynamic_cast<CKelmoraMsgBox*>(CInterfManager::Get()->GetTopInterface()) != nullptr;
    EXPECT_EQ(tasks.PeekTask() == nullptr, c.closed) << c.how;
    EXPECT_EQ(refused, c.refused) << c.how;
    tasks.SetTask(nullptr);
    DrainDeleteLater();
  }
}

// The box takes no name wider than the stack page's name boxes show: as
// many 'W's as go in that width, fewer than the characters it takes.
TEST_F(LeaderNameBox, TheNameBoxTakesNoNameWiderThanTheStackPageShows)
{
  CTaskManager tasks(nullptr);
  auto* task = new OpenNameBox(&tasks, nullptr, CKelmoraID("G000UU1101"), CKelmoraID("G000FT0001"));
  tasks.SetTask(task);
  CEditBoxInterf* edit = task->GetScreen()->GetEdit();
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->HasFocus());
  edit->SetText("");
  for (int i = 0; i < typedtext::kLeaderName.length; ++i)
    edit->OnCharacter('W', 1);
  const std::string name = edit->GetText();
  const auto width = [this](const std::string& text)
  {
    SIZE size{};
    Font().MeasureString(size, text.c_str(), static_cast<int>(text.size()));
    return size.cx;
  };
  EXPECT_LE(width(name), typedtext::kLeaderName.width) << name;
  EXPECT_GT(width(name + "W"), typedtext::kLeaderName.width) << name;
  EXPECT_LT(name.size(), static_cast<std::size_t>(typedtext::kLeaderName.length)) << name;
  tasks.SetTask(nullptr);
  DrainDeleteLater();
}
}
