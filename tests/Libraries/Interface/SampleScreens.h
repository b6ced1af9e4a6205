#pragma once
// The two screens that the interface tests drive through the message loop
// and that the screenshot test shows on a virtual X screen, built in code
// from plain colour fills and one font.

#include "Engine/Text/CFontHandle.h"

#include <string>
#include <vector>

class CInterface;
class CPictureInterf;
class CTextBoxInterf;
class CPictureButton;
class CScrollTextInterf;
class CEditBoxInterf;
class CListBoxInterfImpl;
class CTextListBox;
class CMColListBoxInterfImpl;
class CSpinButtonInterf;
class CScrollBarInterf;
class CRadioButtonInterf;
class CAutoButton;
struct CTLBoxDisplayParm;

namespace zvtest
{
struct SampleClicks
{
  int a = 0;
  int b = 0;
  void OnA() { ++a; }
  void OnB() { ++b; }
};

// A picture, a text box, two picture buttons with tooltips and a scroll
// text of 20 lines with its page buttons.
struct STestScreen
{
  CPictureInterf* picture = nullptr;
  CTextBoxInterf* text = nullptr;
  CPictureButton* a = nullptr;
  CPictureButton* b = nullptr;
  CScrollTextInterf* scroll = nullptr;
  CPictureButton* pageUp = nullptr;
  CPictureButton* pageDown = nullptr;
};
STestScreen BuildTestScreen(CInterface& screen, const CFontHandle& font, SampleClicks& clicks);

// What the form's lists show and what they report.
struct SFormModel
{
  std::vector<int> doubleClicks;
  int repeats = 0;
  void OnDoubleClick(int index) { doubleClicks.push_back(index); }
  void OnRepeat() { ++repeats; }
  void ItemText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
};

// Two edit boxes, a list box of 10 items in 4 rows, a text list box, a
// multi-column grid, a spin button, a scroll bar, a radio group of three
// toggles and an auto-repeat button.
struct SFormScreen
{
  CEditBoxInterf* name = nullptr;
  CEditBoxInterf* words = nullptr;
  CListBoxInterfImpl* list = nullptr;
  CTextListBox* texts = nullptr;
  CMColListBoxInterfImpl* grid = nullptr;
  CSpinButtonInterf* spin = nullptr;
  CScrollBarInterf* bar = nullptr;
  CRadioButtonInterf* radio = nullptr;
  CAutoButton* repeat = nullptr;
};
SFormScreen BuildFormScreen(CInterface& screen, const CFontHandle& font, SFormModel& model);
}
