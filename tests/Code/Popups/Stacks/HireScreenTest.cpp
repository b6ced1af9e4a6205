// The hire screen as its opener sees it: the answer of each button and the
// unit type chosen, none when the list is empty or nothing is selected.
#include "PopupFixture.h"

#include "Interface/Lists/CListBoxInterf.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterf.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterfHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char* const kHireScreenScript = R"(DIALOG	DLG_HIRE_LEADER_2,0,0,480,360,1,BACK1
BEGIN
	TEXT	TXT_LEGENDE,10,10,470,34,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	LBOX	LBOX_LEADER,10,40,470,280,80,,,,
	TEXT	TXT_GOLD,50,298,170,318,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	BUTTON	BTN_HIRE_LEADER,270,326,366,350,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_CLOSE,374,326,470,350,BTN_N,BTN_H,BTN_P,BTN_D,,0
END
)";

// What the opener heard: each answer and the unit type then chosen.
struct HireAnswers
{
  void OnAnswer(bool accepted, CEnrollUnitInterf* screen)
  {
    const CKelmoraID* chosen = screen->GetSelectedUnit();
    char text[11] = "none";
    if (chosen)
      chosen->ToString(text);
    heard += std::string(accepted ? "hire:" : "close:") + text + " ";
  }
  std::string heard;
};

class HireScreen : public zvtest::PopupFixture
{
protected:
  HireScreen() { Load(kHireScreenScript); }

  std::unique_ptr<CEnrollUnitInterf> Open(const std::vector<CKelmoraID>& types)
  {
    return std::make_unique<CEnrollUnitInterf>(
        nullptr, new CEnrollUnitInterfHandlerTempl<HireAnswers>(&m_answers, &HireAnswers::OnAnswer),
        m_phase.get(), types, HireMode::Soldiers);
  }

  HireAnswers m_answers;
};

// Enter hires and Esc closes; the choice is the selected line's unit type,
// and none where the selection lies outside the lines (an empty list
// included).
TEST_F(HireScreen, AnswersWithTheSelectedLineOnly)
{
  const CKelmoraID first("G000UU1011");
  const CKelmoraID second("G000UU1021");
  const struct
  {
    const char* name;
    std::vector<CKelmoraID> types;
    int select;
    int key;
    const char* heard;
  } cases[] = {
      {"an empty list", {}, 0, 13, "hire:none "},
      {"an empty list closed", {}, 0, 27, "close:none "},
      {"the second line", {first, second}, 1, 13, "hire:G000UU1021 "},
      {"the first line", {first, second}, 0, 13, "hire:G000UU1011 "},
      {"the first line closed", {first, second}, 0, 27, "close:G000UU1011 "},
  };
  for (const auto& c : cases)
  {
    m_answers.heard.clear();
    auto screen = Open(c.types);
    ASSERT_NE(screen->GetList(), nullptr);
    EXPECT_EQ(screen->GetList()->GetItemCount(), static_cast<int>(c.types.size())) << c.name;
    screen->GetList()->SetSelectedIndex(c.select);
    screen->OnKey(static_cast<std::uint16_t>(c.key), 0);
    EXPECT_EQ(m_answers.heard, c.heard) << c.name;
  }
}
}
