#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <string>
#include <vector>

class CDialogInterf;

// What the game-popup scenes share: pictures of the window kept in a work
// folder and compared with the X screen, clicks and keys of the player's
// hand, and the failures found on the way.
namespace zvtest
{
class SceneKit
{
public:
  SceneKit() = default;
  explicit SceneKit(std::string work) : m_work(std::move(work)) {}

  // The folder of the pictures and of what the scene writes.
  void SetWork(std::string work) { m_work = std::move(work); }
  const std::string& Work() const { return m_work; }
  // Every present of the display reached the screen: nothing is pending, or
  // on a screen that changes at every pass, two presents were made since
  // the current step first found something pending.
  static bool Presented();
  // Saves the display's picture and the X screen under the name.
  bool Shoot(const std::string& name);
  // The same in a folder, with the cursor drawn over the picture as the
  // player sees it when it is shown; false when either is not saved.
  static bool ShootWithCursor(const std::string& folder, const std::string& name);
  void Fail(const std::string& what) { m_failures.push_back(what); }
  // Notes a failure for each pure-black box of a control's size (40 x 12 or
  // more) that the named picture of the folder holds inside the area: a text
  // box, list or picture drawn without the painter of what lies behind it.
  static void ExpectNoBlackBox(const std::string& folder, const std::string& name,
                               std::vector<std::string>& failures, const RECT& within = RECT{0, 0, 640, 480});
  // The same for a picture of this scene's folder, noted among its failures.
  void ExpectNoBlackBox(const std::string& name, const RECT& within = RECT{0, 0, 640, 480})
  {
    ExpectNoBlackBox(m_work, name, m_failures, within);
  }

  static POINT CentreOf(CDialogInterf* dialog, const char* name);
  // Whether the dialog's picture control shows its whole picture: the
  // picture, from the control's corner and its offset, lies inside the
  // control; false without a picture.
  static bool ShowsWholePicture(CDialogInterf* dialog, const char* name);
  static POINT CentreOf(const RECT& rect)
  {
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  static void Click(const POINT& at);
  static void PressKey(int sdlKey);

  // The exit status: the step given up, the failures, then each picture
  // against its screen dump; the pictures are copied to $ZV_SCREEN_DIR with
  // the prefix.
  int Finish(const std::string& gaveUp, const std::string& prefix) const;
  // Each picture of the folder against its screen dump, a missing one
  // failing; the pictures are copied to $ZV_SCREEN_DIR with the prefix.
  static int CompareShots(const std::string& folder, const std::vector<std::string>& names,
                          const std::string& prefix);

private:
  std::string m_work;
  std::vector<std::string> m_failures;
  std::vector<std::string> m_shots;
};
}
