/*
 * Runs three clickable wheels and a name box, and hands the result to the application. The
 * constructor turns the dialog's pictures into areas with a button over them and a clip in their
 * place; a click changes m_choice, and the matching Show method fetches the new clip and its text,
 * if it has one. OnBackgroundFrame moves the clips on, and a wheel takes its next click only when
 * its clip has reached the last frame. Continue and Back fade out first and finish in OnFadeEnd;
 * m_fading keeps a second click from starting another fade.
 */
#include "Menus/Screens/CMenuLord.h"

#include "App/Texts/TypedEditBox.h"
#include "Base/CKelmoraID.h"
#include "Data/Enums/DifficultyLevels.h"
#include "Data/Texts/TypedText.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Video/CSmackAnim.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"
#include "Sound/KelSound.h"

#include <algorithm>
#include <array>

namespace
{

constexpr const char* kDialog = "DLG_CHOOSE_LORD";
constexpr std::int32_t kEscape = 27;
constexpr int kAreaBelow = 15;
// The pointer over each area, none first: the lord, the difficulty, the
// portrait.
constexpr int kLordAreaCursors[] = {0, 31, 33, 32};
constexpr const char* kLordHighlights[] = {"HL_LORD", "HL_DIFF", "HL_FACE"};

// The right and bottom edges lie outside: an area from 10 to 20 holds 10 to 19, so two areas that
// touch never both claim a point.
bool InLordArea(const RECT& area, const POINT& point)
{
  return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom;
}

// The strip a wheel's area gains below its picture stops at the first other
// control under it: grown over the name box or a button, the wheel would
// turn on their clicks too.
void ClipLordAreaBelow(CInterface* dialog, CInterface* picture, RECT& area)
{
  const RECT& own = picture->GetRect();
  for (int i = 0; i < dialog->GetChildCount(); ++i)
  {
    CInterface* other = dialog->GetChild(i);
    if (other == nullptr || other == picture)
      continue;
    const RECT& r = other->GetRect();
    const bool besideOrUnder = r.left < area.right && r.right > area.left;
    // With a picture ending at 200 and an area reaching 215, a control whose top is at 206 cuts
    // the area to 206; one starting at 215 or lower, or above 200, leaves it alone.
    if (besideOrUnder && r.top >= own.bottom && r.top < area.bottom)
      area.bottom = r.top;
  }
}

// Grows the area to the smallest rectangle that holds both, so the gap between a picture and its
// caption answers to clicks too.
void JoinLordArea(RECT& area, const RECT& other)
{
  area.left = std::min(area.left, other.left);
  area.top = std::min(area.top, other.top);
  area.right = std::max(area.right, other.right);
  area.bottom = std::max(area.bottom, other.bottom);
}

} // namespace

CMenuLord::CMenuLord(CMenuScreens& screens) : CMenuBase(screens), m_choice(kDifficultyCount), m_box(screens)
{
  for (std::size_t i = 0; i < m_highlights.size(); ++i)
    m_highlights[i].reset(GetInterfImage(kLordHighlights[i]));
  // Without the dialog the clips and the name box stay null; the methods below test for that.
  if (!LoadDialog(kDialog))
    return;
  CDialogInterf* dialog = GetDialog();
  const struct
  {
    const char* picture;
    const char* button;
    RECT* area;
    POINT* corner;
    void (CMenuLord::*turn)();
    // The texts under the picture that name the choice: part of the wheel,
    // so that the picture, its caption and the chosen level read (and
    // answer) as one button.
    std::array<const char*, 2> captions;
  } wheels[] = {
      {"IMG_LORD", "BTN_LORD_TYPE", &m_lordArea, &m_pictureCorners[0], &CMenuLord::NextLord, {}},
      {"IMG_DIFF",
       "BTN_DIFF",
       &m_difficultyArea,
       &m_pictureCorners[1],
       &CMenuLord::NextDifficulty,
       {"TXT_CAPTION_DIFFICULTY", "TXT_DIFF"}},
      {"IMG_FACE", "BTN_LORD_FACE", &m_portraitArea, &m_pictureCorners[2], &CMenuLord::NextPortrait, {}}};
  for (const auto& wheel : wheels)
  {
    if (CInterface* picture = dialog->FindControl(wheel.picture))
    {
      *wheel.area = picture->GetRect();
      *wheel.corner = POINT{wheel.area->left, wheel.area->top};
      wheel.area->bottom += kAreaBelow;
      // The clip comes before the captions are joined: a caption under the picture also cuts the
      // strip, and JoinLordArea then takes the caption in whole. The other way round, the
      // caption's own top would cut it off again.
      ClipLordAreaBelow(picture->GetParent(), picture, *wheel.area);
      for (const char* caption : wheel.captions)
        if (CInterface* text = caption != nullptr ? dialog->FindControl(caption) : nullptr)
          JoinLordArea(*wheel.area, text->GetRect());
      // The clip is drawn in the picture's place.
      std::int32_t index = -1;
      // Area and corner were copied above, so nothing needs the picture once it is deleted. The
      // index stays -1 if the parent does not report the child, and then nothing is deleted.
      picture->GetParent()->GetChildIndex(index, picture);
      if (index >= 0)
        picture->GetParent()->DeleteChild(index);
    }
    // The button is stretched over the whole area, so a click on picture, strip or caption turns
    // the wheel.
    if (CInterface* button = BindButton(dialog, wheel.button, kDialog,
                                        new CButtonIntHandlerTempl<CMenuLord>(this, wheel.turn)))
      button->SetRect(*wheel.area);
  }
  BindButton(dialog, "BTN_CONTINUE", kDialog,
             new CButtonIntHandlerTempl<CMenuLord>(this, &CMenuLord::Continue));
  BindButton(dialog, "BTN_BACK", kDialog, new CButtonIntHandlerTempl<CMenuLord>(this, &CMenuLord::Back),
             kEscape);
  m_name = BindTypedEditBox(dialog, "EDIT_LORD_NAME", kDialog, typedtext::kLordName);
  if (m_name != nullptr)
    m_name->SetText(Screens().App().GetDefaultPlayerName());
  // The difficulty starts from the one already held in the menu choices, and has to be set before
  // ShowDifficulty reads it for text and clip.
  m_choice.SetDifficulty(DifficultyIndex(Screens().Phase().Choices().GetDifficulty()));
  ShowPortrait();
  ShowLord();
  ShowDifficulty();
  // The menu opens on still pictures.
  for (CSmackAnim* video : {m_lordVideo, m_difficultyVideo, m_portraitVideo})
    while (video != nullptr && !video->IsLastFrame())
      video->NextFrame(false);
  m_effects[0] = PlayEffect("FIRE", true);
}

// The looped fire would otherwise outlast the menu. After OnFadeEnd the ids are already 0 and this
// stops nothing more.
CMenuLord::~CMenuLord()
{
  StopEffects();
}

// Gives the play id to keep for StopEffects, or 0 when there is no sound object; StopEffects skips
// a 0.
int CMenuLord::PlayEffect(const char* name, bool looped)
{
  const SmartPtr<KelSound> sounds = KelSound::Get();
  if (!sounds)
    return 0;
  return looped ? sounds->PlayLoopedByName(name) : sounds->PlayByName(name, nullptr);
}

void CMenuLord::StopEffects()
{
  const SmartPtr<KelSound> sounds = KelSound::Get();
  for (int& effect : m_effects)
  {
    if (sounds && effect != 0)
      sounds->StopSound(effect);
    effect = 0;
  }
}

// A missing clip counts as stopped, so its wheel can still be turned.
bool CMenuLord::Stopped(CSmackAnim* video)
{
  return video == nullptr || video->IsLastFrame();
}

void CMenuLord::SetText(const char* control, const char* textId)
{
  if (GetDialog() == nullptr)
    return;
  if (auto* text = dynamic_cast<CTextBoxInterf*>(GetDialog()->FindControl(control)))
  {
    text->SetText(InterfText(CKelmoraID(textId)));
    text->Invalidate();
  }
}

// Text and clip are both derived from m_choice, so this must follow every change of the lord;
// otherwise the menu would show one lord and start the game with another.
void CMenuLord::ShowLord()
{
  SetText("TXT_LORD_TYPE", CLordChoice::LordText(m_choice.GetLord()));
  m_lordVideo = Screens().GetVideo(CLordChoice::LordVideo(m_choice.GetLord()));
}

void CMenuLord::ShowDifficulty()
{
  SetText("TXT_DIFF", CLordChoice::DifficultyText(m_choice.GetDifficulty()));
  m_difficultyVideo = Screens().GetVideo(CLordChoice::DifficultyVideo(m_choice.GetDifficulty()));
}

// The clip depends on the race as well as on the portrait number, so the race must be in the menu
// choices before this menu is built.
void CMenuLord::ShowPortrait()
{
  const char* letters = CLordChoice::RaceLetters(Screens().Phase().Choices().GetRace());
  m_portraitVideo = Screens().GetVideo(CLordChoice::PortraitVideo(letters, m_choice.GetPortrait()));
}

void CMenuLord::NextLord()
{
  if (!Stopped(m_lordVideo))
    return;
  // Only the latest id is kept, in the lord's own place 1; the difficulty uses place 2, so turning
  // one wheel does not lose the other's sound.
  m_effects[1] = PlayEffect("SPINROCK", false);
  m_choice.NextLord();
  ShowLord();
}

void CMenuLord::NextDifficulty()
{
  if (!Stopped(m_difficultyVideo))
    return;
  m_effects[2] = PlayEffect("SPINROCK", false);
  m_choice.NextDifficulty();
  ShowDifficulty();
}

void CMenuLord::NextPortrait()
{
  if (!Stopped(m_portraitVideo))
    return;
  // This id is not kept, so StopEffects does not cut the sound short.
  PlayEffect("CHNGFACE", false);
  m_choice.NextPortrait();
  ShowPortrait();
}

// Moves each running clip one frame per call and leaves it on its last. That is what makes Stopped
// true again and frees the wheel for the next click.
void CMenuLord::OnBackgroundFrame()
{
  CMenuBase::OnBackgroundFrame();
  for (CSmackAnim* video : {m_lordVideo, m_difficultyVideo, m_portraitVideo})
    if (video != nullptr && !video->IsLastFrame())
      video->NextFrame(false);
  Invalidate();
}

void CMenuLord::Draw(IDisplay* display)
{
  CMenuBase::Draw(display);
  // The order lord, difficulty, portrait must match the hover numbers 1 to 3 and m_highlights,
  // since both are indexed with m_hover - 1.
  const struct
  {
    CSmackAnim* video;
    const RECT* area;
    POINT corner;
  } clips[] = {{m_lordVideo, &m_lordArea, m_pictureCorners[0]},
               {m_difficultyVideo, &m_difficultyArea, m_pictureCorners[1]},
               {m_portraitVideo, &m_portraitArea, m_pictureCorners[2]}};
  for (const auto& clip : clips)
  {
    // The clip stands where the script put its picture.
    if (clip.video != nullptr && display != nullptr)
      clip.video->Draw(display, *clip.area, clip.corner);
    // A wheel turns when clicked: its frame shows it is no mere picture.
    DrawControlFrame(display, *clip.area);
  }
  // The hovered wheel's frame is lit: drawn twice as thick.
  if (m_hover != 0)
  {
    // The second frame lies one pixel inside the first: an area from 10 to 110 gets its inner
    // frame from 11 to 109.
    const RECT& lit = *clips[m_hover - 1].area;
    DrawControlFrame(display, RECT{lit.left + 1, lit.top + 1, lit.right - 1, lit.bottom - 1});
  }
  // The hovered area's highlight, once its clip stands still.
  if (m_hover == 0 || display == nullptr)
    return;
  const auto& hovered = clips[m_hover - 1];
  ITransImage* highlight = m_highlights[static_cast<std::size_t>(m_hover - 1)].get();
  if (highlight != nullptr && Stopped(hovered.video))
    highlight->Draw(display, hovered.corner, nullptr);
}

// The first area that holds the point wins. Pointer and redraw follow only a change: going from
// the lord to the portrait turns m_hover from 1 to 3 and sets pointer 32, while moves within one
// area do neither.
int CMenuLord::OnMouseMove(const POINT& point)
{
  int hover = 0;
  if (InLordArea(m_lordArea, point))
    hover = 1;
  else if (InLordArea(m_difficultyArea, point))
    hover = 2;
  else if (InLordArea(m_portraitArea, point))
    hover = 3;
  if (hover != m_hover)
  {
    m_hover = hover;
    SetMenuCursor(kLordAreaCursors[hover]);
    Invalidate();
  }
  return CMenuBase::OnMouseMove(point);
}

void CMenuLord::Continue()
{
  // The trimmed name serves only the test for a blank one. A missing edit box reads as empty text
  // and is refused the same way, so OnFadeEnd(true) can use m_name without a test.
  const std::string name = CLordChoice::TrimmedName(m_name != nullptr ? m_name->GetText() : "");
  if (name.empty())
  {
    m_box.Show("X005TA0344", 0);
    return;
  }
  if (m_fading)
    return;
  // Continue and Back share this flag, so whichever is clicked first decides. The callback holds
  // this menu, which therefore has to live until the fade has ended.
  m_fading = true;
  Screens().App().StartFadesThen([this] { OnFadeEnd(true); });
}

void CMenuLord::Back()
{
  if (m_fading)
    return;
  m_fading = true;
  Screens().App().StartFadesThen([this] { OnFadeEnd(false); });
}

// Runs when the fades are over. The sounds stop first, on both ways out, so the fire does not
// carry on into the game or the start menu.
void CMenuLord::OnFadeEnd(bool carryOn)
{
  StopEffects();
  m_fading = false;
  CMenuScreens& screens = Screens();
  if (carryOn)
  {
    // The name goes to the game as typed, blanks included.
    screens.App().StartSinglePlayGame(screens.Phase().Choices(), m_name->GetText(), m_choice.GetLord(),
                                      m_choice.GetPortrait(), m_choice.GetDifficulty());
    return;
  }
  // Palette and music are restored before GoToStart, because the menu must not be used after that
  // call.
  screens.App().UseMenuPalette();
  screens.App().RestartMenuMusic();
  // Ends this menu.
  screens.Phase().GoToStart(true, false);
}
