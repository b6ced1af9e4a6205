/*
 * Builds two interface screens out of controls drawn as plain colour fills, so that tests can tell
 * a control's state and place from single pixels. Each builder creates its controls, puts them on
 * the caller's screen and returns a struct of raw pointers through which a test reaches them. The
 * click, double-click, repeat and text handlers are given the address of the caller's SampleClicks
 * or SFormModel, so that object must outlive the handlers. Buttons that belong to a larger control
 * are handed to that control instead of being added to the screen here.
 */
#include "SampleScreens.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/CImageFill.h"
#include "Interface/Controls/CAutoButton.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CPictureButton.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CScrollBarInterf.h"
#include "Interface/Controls/CScrollTextInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CListBoxInterfImpl.h"
#include "Interface/Lists/CMColListBoxInterfImpl.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "SampleColours.h"

#include <cstdio>

namespace zvtest
{
namespace
{
// Returns the control with its concrete type, so that one expression can create it, add it and
// fill a typed field without a cast.
template <class Control> Control* Add(CInterface& screen, Control* control)
{
  screen.AddChild(control);
  return control;
}

// A picture button of plain fills: navy, green when highlighted, red when
// pressed, maroon when disabled.
CPictureButton* FillButton(CInterface& screen, const RECT& rect, CButtonIntHandler* click)
{
  // The right and bottom edges are exclusive, so the fills cover the button exactly: RECT{40, 200,
  // 120, 230} gives images of 80 by 30.
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  return new CPictureButton(&screen, rect, 0, click, new CImageFill(w, h, kNavy),
                            new CImageFill(w, h, kGreen), new CImageFill(w, h, kRed),
                            new CImageFill(w, h, kMaroon));
}

// Uses the four fills of FillButton for the unchecked toggle, then white for checked and blue for
// checked and highlighted. The toggle handler is null, so a caller that wants reports has to get
// them elsewhere.
CToggleButton* FillToggle(CInterface& screen, const RECT& rect, char key)
{
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  // The cast to unsigned char keeps a key above 127 from turning negative where char is signed.
  return new CToggleButton(&screen, rect, static_cast<unsigned char>(key), nullptr,
                           new CImageFill(w, h, kNavy), new CImageFill(w, h, kGreen),
                           new CImageFill(w, h, kRed), new CImageFill(w, h, kMaroon),
                           new CImageFill(w, h, kWhite), new CImageFill(w, h, kBlue));
}

// Rows and cells in colours of their index, so that a picture shows where
// each one landed.
struct SItemColours
{
  // Paints one row or cell, and leaves the surface alone for a negative index or when the lock
  // fails.
  void Display(IDisplay* surface, const RECT*, InterfaceState, int index, bool selected)
  {
    CDisplayLock lock;
    // The index is tested first, so a negative one never locks the surface. GetPixels is used only
    // after the lock has succeeded.
    if (index < 0 || !lock.Lock(surface))
      return;
    const IDisplay::SSize* size = surface->GetSize();
    // Item 0 gets colour 16, item 3 gets 40 and item 9 gets 88, so ten items stay distinct and
    // none is the white of a selection. The 8-bit value would wrap at index 30, where 16 + 240 is
    // 256.
    const auto colour = static_cast<std::uint8_t>(selected ? kWhite : 16 + index * 8);
    // A surface of 100 by 20 is filled with the arguments 1, 1, 98, 18, which leaves its outermost
    // pixels unpainted and so sets neighbouring rows apart.
    FillSurfaceRect(lock.GetPixels(), surface->GetPitch(), 1, 1, size->width - 2, size->height - 2, colour);
  }
};
// One object without state serves both the list and the grid. It is static because their handlers
// keep its address beyond the builder's return.
SItemColours g_itemColours;
}

// Numbers the entries from one: index 0 reads "Entry 1". The selection and the display parameters
// have no effect on the text.
void SFormModel::ItemText(std::string& text, CTLBoxDisplayParm&, bool, int index)
{
  text = "Entry " + std::to_string(index + 1);
}

STestScreen BuildTestScreen(CInterface& screen, const CFontHandle& font, SampleClicks& clicks)
{
  STestScreen controls;
  // The image of 50 by 30 is smaller than the picture's 200 by 100, which leaves room for the fill
  // colour to show.
  controls.picture =
      Add(screen, new CPictureInterf(&screen, RECT{20, 20, 220, 120}, new CImageFill(50, 30, kGreen)));
  controls.picture->SetFillColor(0xFF0000);
  controls.text = Add(screen, new CTextBoxInterf(&screen, RECT{240, 20, 440, 60}));
  controls.text->SetFont(font);
  controls.text->SetText("Test screen");
  controls.a = Add(screen, FillButton(screen, RECT{40, 200, 120, 230},
                                      new CButtonIntHandlerTempl<SampleClicks>(&clicks, &SampleClicks::OnA)));
  controls.a->SetToolTip(new CInterfToolTip("First button", 8));
  // This button ends at 640, 480, the bottom right corner of the test display, so a tooltip opened
  // on it has to be pushed back inside.
  controls.b = Add(screen, FillButton(screen, RECT{560, 440, 640, 480},
                                      new CButtonIntHandlerTempl<SampleClicks>(&clicks, &SampleClicks::OnB)));
  controls.b->SetToolTip(new CInterfToolTip("Second", 8));
  controls.scroll = Add(screen, new CScrollTextInterf(&screen, RECT{240, 200, 440, 300}));
  controls.scroll->SetFont(font);
  std::string lines;
  for (int i = 0; i < 20; ++i)
    lines += "line " + std::to_string(i) + "\n";
  controls.pageUp = FillButton(screen, RECT{450, 200, 470, 220},
                               new CButtonIntHandlerTempl<SampleClicks>(&clicks, &SampleClicks::OnA));
  controls.pageDown = FillButton(screen, RECT{450, 280, 470, 300},
                                 new CButtonIntHandlerTempl<SampleClicks>(&clicks, &SampleClicks::OnA));
  // The page buttons are not passed to Add; the scroll text takes them here, each with the
  // direction it stands for.
  controls.scroll->AttachScrollButton(controls.pageUp, CScrollTextInterf::kPageUp);
  controls.scroll->AttachScrollButton(controls.pageDown, CScrollTextInterf::kPageDown);
  controls.scroll->SetText(lines.c_str());
  return controls;
}

SFormScreen BuildFormScreen(CInterface& screen, const CFontHandle& font, SFormModel& model)
{
  SFormScreen form;
  form.name = Add(screen, new CEditBoxInterf(&screen, RECT{20, 20, 220, 40}, 8, nullptr));
  form.words = Add(screen, new CEditBoxInterf(&screen, RECT{20, 60, 220, 80}, 40, nullptr));
  for (CEditBoxInterf* box : {form.name, form.words})
    box->SetFont(font);
  form.name->SetFilter(2);

  // The box is 80 high with rows of 20, so 4 of the 10 items show and the rest need scrolling.
  // Only drawing and double clicks have handlers.
  form.list = Add(
      screen, new CListBoxInterfImpl(
                  &screen, RECT{300, 100, 400, 180}, SIZE{100, 20},
                  new CLBoxDisplayHandlerTempl<SItemColours>(&g_itemColours, &SItemColours::Display), nullptr,
                  nullptr, new CLBoxDblClickHandlerTempl<SFormModel>(&model, &SFormModel::OnDoubleClick),
                  nullptr, nullptr, nullptr, nullptr));
  form.list->SetItemCount(10);

  form.texts =
      Add(screen, new CTextListBox(&screen, RECT{430, 100, 560, 164}, font, nullptr, nullptr, nullptr,
                                   new CTLBoxGetTextHandlerTempl<SFormModel>(&model, &SFormModel::ItemText),
                                   nullptr, nullptr, nullptr, nullptr));
  form.texts->SetItemCount(6);

  // Cells of 60 by 20 in a box of 180 by 80 make 3 columns and 4 rows, so ten items leave two of
  // the twelve cells without an item.
  form.grid =
      Add(screen, new CMColListBoxInterfImpl(
                      &screen, RECT{20, 220, 200, 300}, SIZE{60, 20},
                      new CLBoxDisplayHandlerTempl<SItemColours>(&g_itemColours, &SItemColours::Display),
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  form.grid->SetItemCount(10);

  // Neither button has a click handler or is added to the screen: both go to the spin control, the
  // increasing one first.
  CPictureButton* increase = FillButton(screen, RECT{390, 240, 405, 255}, nullptr);
  CPictureButton* decrease = FillButton(screen, RECT{300, 240, 315, 255}, nullptr);
  form.spin = Add(screen, new CSpinButtonInterf(&screen, RECT{320, 240, 385, 256}, increase, decrease));
  form.spin->GetValueBox()->SetFont(font);
  form.spin->SetNumberOptions({100, 250, 500, 1000});

  // The track fills the bar's own rectangle. With a thumb 16 wide it leaves 220 - 16 = 204 pixels
  // of travel for the positions 0 to 11.
  auto* track = new CPictureInterf(&screen, RECT{300, 320, 520, 332}, new CImageFill(220, 12, kNavy));
  CPictureButton* right = FillButton(screen, RECT{525, 320, 537, 332}, nullptr);
  CPictureButton* left = FillButton(screen, RECT{283, 320, 295, 332}, nullptr);
  form.bar = Add(screen, new CScrollBarInterf(&screen, RECT{300, 320, 520, 332}, new CImageFill(16, 8, kRed),
                                              track, right, left));
  form.bar->SetCount(12);

  form.radio = Add(screen, new CRadioButtonInterf(&screen, nullptr));
  // The toggles start at x 20, 50 and 80, each 20 wide, and take the keys 1, 2 and 3. The radio
  // group receives them in place of the screen.
  for (int i = 0; i < 3; ++i)
    form.radio->AddButton(
        FillToggle(screen, RECT{20 + 30 * i, 340, 40 + 30 * i, 360}, static_cast<char>('1' + i)));

  // The plain button has no handler of its own. The wrapper around it is what goes on the screen,
  // and the repeat handler is set on the wrapper.
  CPictureButton* repeated = FillButton(screen, RECT{20, 400, 60, 430}, nullptr);
  form.repeat = Add(screen, new CAutoButton(repeated, 250));
  form.repeat->SetClickHandler(new CButtonIntHandlerTempl<SFormModel>(&model, &SFormModel::OnRepeat));
  return form;
}
}
