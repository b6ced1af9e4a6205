/*
 * Gives dialog scenes what they need to drive the editor: its pictures and dialog scripts, a
 * sample scenario, screen points of controls, simulated input and checks of what is shown. Play
 * and the description steps are polled: they return false while work remains and true once it is
 * done, so they must be called again until then. SceneActions queues input and looks up each
 * control only when its action runs. Text readers answer a missing control with an empty string,
 * and the row and arrow lookups with the point 0,0.
 */
#include "DialogSceneSetup.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Streams/CStreamBits.h"
#include "Engine/Images/CImageFill.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/ImgLibPools.h"
#include "Interface/CInterface.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Screens/CPopupInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "LoopScript.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"
#include "SceneGame.h"
#include "SceneKit.h"
#include "ScreenShots.h"
#include "Terramaker/Dialogs/Sites/SiteTexts.h"
#include "Terramaker/Session/EditorSession.h"
#include "Terramaker/Session/EditorStorage.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace zvtest
{
namespace
{
// A trailing separator counts as a level of its own: "/a/b/c/" gives "/a/b", while "/a/b/c" gives
// "/a".
std::string SceneRootFolder(const std::string& exeFolder)
{
  return std::filesystem::path(exeFolder).lexically_normal().parent_path().parent_path().string();
}
}

std::unique_ptr<CAutoDialog> LoadEditorScripts(const std::string& exeFolder)
{
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  // Both are loaded on the first call and kept for the whole process, so the folder given in later
  // calls no longer affects the pictures, only the dialog script.
  static SmartPtr<ImageDb> pictures;
  static SmartPtr<ImageStore> store;
  if (!pictures)
  {
    // The editor's own pictures, as the editor loads them: its marks of an
    // empty place are not among the game's.
    const std::string file = SceneRootFolder(exeFolder) + "/Interf/terramaker.dbi";
    pictures.Reset(new ImageDb(file.c_str()));
    store.Reset(new ImageStore(pictures, ImgLibPools::Get(ImgLibPools::kInterface)));
  }
  if (!fonts || !pictures->IsOk())
    return nullptr;
  auto dialogs = std::make_unique<CAutoDialog>(store.Get(), fonts->GetNormal(), false, nullptr);
  const std::string path = SceneRootFolder(exeFolder) + "/Interf/terramaker.dlg";
  if (!dialogs->LoadFile(path.c_str()))
    return nullptr;
  // The interface helpers get a plain pointer here, while ownership goes to the caller with the
  // return.
  InitInterfUtils(dialogs.get(), nullptr);
  return dialogs;
}

std::unique_ptr<terramaker::EditorSession> OpenSampleScenario(const std::string& exeFolder,
                                                              const char* idText, const char* name)
{
  terramaker::EditorStorage storage;
  storage.database = false;
  storage.exports = SceneRootFolder(exeFolder) + "/Exports";
  return std::make_unique<terramaker::EditorSession>(CKelmoraID(idText), name, storage);
}

CKelmoraID FindSceneObject(const CKelmoraScenarioMap* map,
                           const std::function<bool(IKelScenarioObject*)>& test)
{
  CKelmoraID found = CKelmoraID::Invalid();
  if (map == nullptr)
    return found;
  map->ForEach(
      [&](IKelScenarioObject* object)
      {
        // The callback returns nothing that could end the walk, so the check of found comes first:
        // it keeps the first match and spares the test the remaining objects. Without a match the
        // id stays invalid.
        if (!found.IsValid() && object && test(object) && object->GetId())
          found = *object->GetId();
      });
  return found;
}

POINT ControlCentre(CDialogInterf* dialog, const char* name)
{
  return SceneKit::CentreOf(dialog, name);
}

void RetypeEdit(CDialogInterf* dialog, const char* name, const char* text)
{
  // The click puts the focus in the box but may leave the caret amid the text. Backspace removes
  // only what is before the caret, so End has to come first.
  SceneKit::Click(ControlCentre(dialog, name));
  PushKey(true, SDLK_END);
  PushKey(false, SDLK_END);
  // The old text's length is not asked: 300 presses clear up to that many characters, and surplus
  // presses find nothing to remove.
  for (int count = 0; count < 300; ++count)
  {
    PushKey(true, SDLK_BACKSPACE);
    PushKey(false, SDLK_BACKSPACE);
  }
  // A text input event carries at most 31 bytes.
  const std::string all = text;
  // A text of 50 bytes goes out as pieces of 24, 24 and 2. An empty text pushes nothing and so
  // just leaves the box cleared.
  for (std::size_t at = 0; at < all.size(); at += 24)
    PushText(all.substr(at, 24).c_str());
}

POINT ListRowCentre(CDialogInterf* dialog, const char* name, int row)
{
  auto* list = dynamic_cast<CListBoxInterf*>(dialog ? dialog->FindControl(name) : nullptr);
  return list ? SceneKit::CentreOf(list->GetItemRect(row)) : POINT{0, 0};
}

POINT SpinArrowCentre(CDialogInterf* dialog, const char* name, bool up)
{
  // The spin holds its two arrows, the increasing one first.
  CInterface* spin = dialog ? dialog->FindControl(name) : nullptr;
  // Anything but exactly two children is not taken for a spin, so no arrow is guessed from another
  // layout.
  CInterface* arrow = spin && spin->GetChildCount() == 2 ? spin->GetChild(up ? 0 : 1) : nullptr;
  return arrow ? SceneKit::CentreOf(arrow->GetRect()) : POINT{0, 0};
}

// Called over and over until it returns true. The queue callback runs only on the first of these
// calls, so the actions are added once; the finish clears m_playing, and the next call begins a
// new list.
bool SceneActions::Play(const std::function<void()>& queue)
{
  if (!m_playing)
  {
    m_actions.clear();
    m_next = 0;
    queue();
    m_playing = true;
  }
  if (!Run())
    return false;
  m_playing = false;
  return true;
}

bool SceneActions::Run()
{
  const std::uint32_t now = SDL_GetTicks();
  // The first action runs at once, each later one at least 200 ms after the one before, which
  // gives the interface time to react. Three actions begun at 0 run at about 0, 200 and 400, and
  // the end is reported at about 600. The unsigned subtraction stays right when the tick counter
  // wraps.
  if (m_next < m_actions.size() && (m_next == 0 || now - m_last >= 200))
  {
    m_actions[m_next++]();
    m_last = now;
    return false;
  }
  return m_next >= m_actions.size() && now - m_last >= 200;
}

void SceneActions::Control(CInterface* popup, const char* name)
{
  // The kind of popup is checked when queueing, and another kind adds no action. The lambda keeps
  // the bare popup and name pointers, so both must stay valid until the action has run.
  if (auto* shown = dynamic_cast<CPopupInterf*>(popup))
    Add([shown, name] { SceneKit::Click(ControlCentre(shown->GetDialog(), name)); });
}

void SceneActions::Row(CInterface* popup, const char* list, int row)
{
  if (auto* shown = dynamic_cast<CPopupInterf*>(popup))
    Add([shown, list, row] { SceneKit::Click(ListRowCentre(shown->GetDialog(), list, row)); });
}

void SceneActions::SpinUp(CInterface* popup, const char* spin)
{
  if (auto* shown = dynamic_cast<CPopupInterf*>(popup))
    Add([shown, spin] { SceneKit::Click(SpinArrowCentre(shown->GetDialog(), spin, true)); });
}

void SceneActions::Radio(CInterface* popup, const char* radio, int button)
{
  if (auto* shown = dynamic_cast<CPopupInterf*>(popup))
    Add(
        [shown, radio, button]
        {
          // The group holds its toggles: they are no controls of the dialog.
          auto* group = dynamic_cast<CRadioButtonInterf*>(shown->GetDialog()->FindControl(radio));
          CToggleButton* toggle = group ? group->GetButton(button) : nullptr;
          SceneKit::Click(toggle ? SceneKit::CentreOf(toggle->GetRect()) : POINT{0, 0});
        });
}

void SceneActions::Type(CInterface* popup, const char* edit, std::string text)
{
  // The text is copied into the action, unlike the popup and the control name, which are kept as
  // pointers.
  if (auto* shown = dynamic_cast<CPopupInterf*>(popup))
    Add([shown, edit, text] { RetypeEdit(shown->GetDialog(), edit, text.c_str()); });
}

std::string EditText(CDialogInterf* dialog, const char* name)
{
  auto* edit = dynamic_cast<CEditBoxInterf*>(dialog ? dialog->FindControl(name) : nullptr);
  return edit && edit->GetText() ? edit->GetText() : "";
}

void ExpectCaptions(CDialogInterf* dialog, const std::vector<std::pair<const char*, const char*>>& captions,
                    std::vector<std::string>& failures)
{
  for (const auto& [box, textId] : captions)
  {
    const char* text = InterfText(CKelmoraID(textId));
    // A text id that yields no text fails as well; otherwise an empty box would pass as matching
    // an empty caption.
    if (text == nullptr || *text == '\0' || BoxText(dialog, box) != text)
      failures.push_back(std::string("the caption ") + box + " reads '" + BoxText(dialog, box) + "'");
  }
}

bool IsStandIn(ITransImage* picture)
{
  return picture == nullptr || dynamic_cast<CImageFill*>(picture) != nullptr || !picture->IsValid();
}

// True when the picture has at least one solid pixel and all its solid pixels fall inside the
// control's box. Holes may reach beyond the box.
bool PictureWhole(CDialogInterf* dialog, const char* control)
{
  auto* picture = dialog != nullptr ? dynamic_cast<CPictureInterf*>(dialog->FindControl(control)) : nullptr;
  ITransImage* image = picture != nullptr ? picture->GetImage() : nullptr;
  if (IsStandIn(image))
    return false;
  // The picture drawn on grounds of 0 and of 255: where the two agree, it
  // is not a hole.
  const int width = image->GetWidth();
  const int height = image->GetHeight();
  const ITransImage::STarget whole{width, height};
  // One byte per pixel. Both buffers get the same drawing and differ only in their ground, so a
  // pixel that was not drawn keeps 0 in one and 255 in the other.
  std::vector<std::uint8_t> onBlack(static_cast<std::size_t>(width) * height, 0);
  std::vector<std::uint8_t> onWhite(onBlack.size(), 255);
  image->DrawToBits(onBlack.data(), whole, POINT{0, 0}, nullptr);
  image->DrawToBits(onWhite.data(), whole, POINT{0, 0}, nullptr);
  const RECT& box = picture->GetRect();
  const POINT at = picture->GetImageOffset();
  // Stays false for a picture made of holes only, which therefore does not count as whole.
  bool shown = false;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      const std::size_t pixel = static_cast<std::size_t>(y) * width + x;
      if (onBlack[pixel] != onWhite[pixel])
        continue;
      shown = true;
      // The bounds are relative to the box's corner. With an offset of 5 and a box 50 wide, column
      // 44 lands on 49 and fits, while column 45 lands on 50 and is cut off.
      if (at.x + x < 0 || at.y + y < 0 || at.x + x >= box.right - box.left ||
          at.y + y >= box.bottom - box.top)
        return false;
    }
  return shown;
}

const std::vector<std::pair<const char*, const char*>>& SiteTextCaptions()
{
  static const std::vector<std::pair<const char*, const char*>> captions = {
      {"TXT_CAP_TITLE", terramaker::kSiteTitleCaption},
      {"TXT_CAP_DESCRIPTION", terramaker::kSiteDescriptionCaption}};
  return captions;
}

std::string BoxText(CDialogInterf* dialog, const char* name)
{
  auto* box = dynamic_cast<CTextBoxInterf*>(dialog ? dialog->FindControl(name) : nullptr);
  return box && box->GetText() ? box->GetText() : "";
}

// Only adds two steps, which run after this function has returned. They hold the script and the
// failures by reference, so both must outlive the run; the rest is copied.
void AddDescriptionSteps(LoopScript& script, const std::function<CInterface*()>& popup,
                         DescribedList described, const char* shot, const std::string& work,
                         std::vector<std::string>& failures)
{
  struct Seen
  {
    std::string firstShot;
    std::string secondShot;
    std::string firstText;
  };
  // Shared by both steps, as the second compares its text and shot with those of the first.
  auto seen = std::make_shared<Seen>(Seen{std::string(shot) + "-first", shot, {}});
  // The popup is asked for anew on each pass, so a dialog not yet open gives null and the step
  // keeps waiting.
  auto dialogOf = [popup]
  {
    auto* shown = dynamic_cast<CPopupInterf*>(popup());
    return shown ? shown->GetDialog() : nullptr;
  };
  // A click on a row, then the box's text once it is the row's. The second
  // row is the first after the given one told apart from the first row.
  auto choose = [&script, dialogOf, described](int row, const std::string& unlike)
  {
    CDialogInterf* dialog = dialogOf();
    if (dialog == nullptr)
      return false;
    auto* list = dynamic_cast<CListBoxInterf*>(dialog->FindControl(described.list));
    // With first 0 and second 1, where rows 0 to 2 share one description and row 3 has another,
    // row 3 is chosen. The search stops at the last row even if that one is no different. It is
    // repeated on each pass, since row is a local copy.
    if (described.expected && list && row == described.second)
      while (row + 1 < list->GetItemCount() && described.expected(row) == described.expected(described.first))
        ++row;
    // The click is made only on the step's first pass; later passes just wait for the text.
    if (script.IsStepStart())
    {
      SceneKit::Click(ListRowCentre(dialog, described.list, row));
      return false;
    }
    const std::string text = BoxText(dialog, described.box);
    if (described.expected)
      return text == described.expected(row);
    // Without known descriptions, any text will do that is not empty and not the earlier row's.
    // The first step passes an empty string, so there any text counts.
    return !text.empty() && text != unlike;
  };
  SceneAddStep(script, "a row of the list is chosen and its description shown",
               [&script, &failures, work, popup, seen, choose, dialogOf, described]
               {
                 if (!choose(described.first, ""))
                   return false;
                 seen->firstText = BoxText(dialogOf(), described.box);
                 return SceneShotWhenShown(script, popup(), work, seen->firstShot.c_str(), failures);
               });
  SceneAddStep(script, "another row is chosen and the description follows it",
               [&script, &failures, work, popup, seen, choose, dialogOf, described]
               {
                 if (!choose(described.second, seen->firstText))
                   return false;
                 if (!SceneShotWhenShown(script, popup(), work, seen->secondShot.c_str(), failures))
                   return false;
                 // Where descriptions are known, choosing compares only with the expected one, so
                 // a list whose rows all read alike is caught here.
                 const std::string text = BoxText(dialogOf(), described.box);
                 if (text == seen->firstText)
                   failures.push_back(std::string(described.box) + " still describes the row chosen before");
                 CInterface* box = dialogOf()->FindControl(described.box);
                 // The new text alone does not prove that the box was repainted, so its area is
                 // compared between the two shots, and no differing pixel is a failure.
                 const long differences =
                     CountAreaDifferences(work + "/" + seen->firstShot + ".bmp",
                                          work + "/" + seen->secondShot + ".bmp", box->GetRect());
                 if (differences <= 0)
                   failures.push_back(std::string(described.box) +
                                      " was not drawn again for the row chosen in " + described.list);
                 return true;
               });
}

// Turns a scenario into one string, so that two states can be compared. Each object is streamed
// into a buffer of its own and closed with a bar. An object that is null or fails to stream still
// leaves its bar: three objects with the middle one failing give "a||c|". A null map gives an
// empty string.
std::string ScenarioBytes(const CKelmoraScenarioMap* map)
{
  std::string bytes;
  if (map == nullptr)
    return bytes;
  map->ForEach(
      [&](IKelScenarioObject* object)
      {
        CStreamBits bits;
        CKelStreamEnvNet env(&bits);
        if (object && object->Stream(map, &env))
          bytes.append(reinterpret_cast<const char*>(bits.GetData()),
                       static_cast<std::size_t>(bits.GetSize()));
        bytes += '|';
      });
  return bytes;
}
}
