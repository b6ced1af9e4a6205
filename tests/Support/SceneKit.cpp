/*
 * Drives the scene's input and gathers its evidence: a saved picture and an X screen dump under
 * one name, plus a list of failure texts. Shoot records the names, and Finish later prints the
 * failures and hands those names to CompareShots, which sets each dump against its picture. The
 * static helpers take their folder, dialog or failure list from the caller, so they work without a
 * scene object. A picture has to be saved before its dump, since the dump waits for the screen to
 * show the picture saved last.
 */
#include "SceneKit.h"

#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "ScreenShots.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zvtest
{
namespace
{
CPrimaryDisplayBase* ScenePrimaryDisplay()
{
  // Gives null for a display of another class, which Presented answers with false.
  return dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
}
}

bool SceneKit::Presented()
{
  CPrimaryDisplayBase* display = ScenePrimaryDisplay();
  if (display == nullptr)
    return false;
  // A screen whose animations change it at every pass may never be caught
  // with nothing pending: the timer that asks may always come right after
  // an animation's. Then two presents made since this step first found
  // something pending show everything that had changed by then.
  static unsigned step = 0;
  static unsigned firstPending = 0;
  static bool waiting = false;
  if (display->PendingPresents() == 0)
  {
    waiting = false;
    return true;
  }
  // A new step starts the count afresh, so presents made during an earlier step do not count for
  // this one.
  if (!waiting || step != StepsBegun())
  {
    waiting = true;
    step = StepsBegun();
    firstPending = display->PresentCount();
    return false;
  }
  // With a count of 7 when the wait began, 8 is still too few and 9 is enough.
  if (display->PresentCount() - firstPending < 2)
    return false;
  waiting = false;
  return true;
}

bool SceneKit::Shoot(const std::string& name)
{
  // The && keeps the order, picture first and dump second, and takes no dump when the picture
  // could not be saved.
  const bool saved =
      SavePicture(m_work + "/" + name + ".bmp") && TakeScreenDump(m_work + "/" + name + ".xwd");
  if (!saved)
    Fail("no picture of " + name);
  // The name is kept even after a failed save, so CompareShots looks at it too.
  m_shots.push_back(name);
  return saved;
}

void SceneKit::ExpectNoBlackBox(const std::string& folder, const std::string& name,
                                std::vector<std::string>& failures, const RECT& within)
{
  for (const RECT& box : FindBlackBoxes(folder + "/" + name + ".bmp", within, 40, 12))
    failures.push_back(name + " shows a black box at (" + std::to_string(box.left) + ", " +
                       std::to_string(box.top) + "), " + std::to_string(box.right - box.left) + " x " +
                       std::to_string(box.bottom - box.top));
}

POINT SceneKit::CentreOf(CDialogInterf* dialog, const char* name)
{
  // A missing dialog or control gives an empty rectangle, so the answer is the point (0, 0) and
  // not an error.
  CInterface* control = dialog != nullptr ? dialog->FindControl(name) : nullptr;
  return CentreOf(control != nullptr ? control->GetRect() : RECT{0, 0, 0, 0});
}

bool SceneKit::ShowsWholePicture(CDialogInterf* dialog, const char* name)
{
  auto* picture = dynamic_cast<CPictureInterf*>(dialog != nullptr ? dialog->FindControl(name) : nullptr);
  ITransImage* image = picture != nullptr ? picture->GetImage() : nullptr;
  if (image == nullptr)
    return false;
  const RECT& box = picture->GetRect();
  const POINT& at = picture->GetImageOffset();
  // A control 100 wide with its picture at offset 10 has room for a picture up to 90 wide; a
  // negative offset would cut off the left or top edge.
  return at.x >= 0 && at.y >= 0 && at.x + image->GetWidth() <= box.right - box.left &&
         at.y + image->GetHeight() <= box.bottom - box.top;
}

void SceneKit::Click(const POINT& at)
{
  PushMouseMove(at.x, at.y);
  PushMouseButton(true, at.x, at.y);
  PushMouseButton(false, at.x, at.y);
}

void SceneKit::PressKey(int sdlKey)
{
  PushKey(true, sdlKey);
  PushKey(false, sdlKey);
}

bool SceneKit::ShootWithCursor(const std::string& folder, const std::string& name)
{
  auto cursor = [](IDisplay* display)
  {
    // Without a cursor nothing is drawn, and the picture is saved as it is.
    if (SmartPtr<CCursor> shown = CCursor::Get())
      shown->DrawOver(display);
  };
  return SavePicture(folder + "/" + name + ".bmp", cursor) && TakeScreenDump(folder + "/" + name + ".xwd");
}

int SceneKit::Finish(const std::string& gaveUp, const std::string& prefix) const
{
  int status = 0;
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "the step '%s' did not happen\n", gaveUp.c_str());
    status = 1;
  }
  for (const std::string& failure : m_failures)
    std::fprintf(stderr, "%s\n", failure.c_str());
  status |= m_failures.empty() ? 0 : 1;
  // The plain | calls CompareShots even when the status is already 1, so the pictures are still
  // compared and copied after a failure.
  return status | CompareShots(m_work, m_shots, prefix);
}

int SceneKit::CompareShots(const std::string& folder, const std::vector<std::string>& names,
                           const std::string& prefix)
{
  namespace fs = std::filesystem;
  int status = 0;
  std::vector<std::string> matched;
  const char* screens = std::getenv("ZV_SCREEN_DIR");
  for (const std::string& name : names)
  {
    const std::string picture = folder + "/" + name + ".bmp";
    if (!fs::exists(picture))
    {
      std::fprintf(stderr, "no picture of %s\n", name.c_str());
      status = 1;
      continue;
    }
    const std::string dump = folder + "/" + name + ".xwd";
    // A dump that is missing or cannot be read counts as different as well.
    if (CompareScreenDump(dump, picture) != 0)
    {
      std::fprintf(stderr, "the screen of %s differs from its picture\n", name.c_str());
      status = 1;
    }
    else
      matched.push_back(dump);
    if (screens)
    {
      fs::create_directories(screens);
      // Without overwrite_existing, a picture left by an earlier run, or a name listed twice,
      // would make the copy throw.
      fs::copy_file(picture, std::string(screens) + "/" + prefix + name + ".bmp",
                    fs::copy_options::overwrite_existing);
    }
  }
  // A screen dump is five times its picture; only one that differs is kept
  // for a look (a shot taken twice under one name is compared twice).
  std::error_code ignored;
  for (const std::string& dump : matched)
    fs::remove(dump, ignored);
  return status;
}
}
