#pragma once

#include "Interface/CInterface.h"

#include <cstdint>

class CDialogInterf;
class CMenuScreens;
class CSmackAnim;

// The base of the pre-game screens: full screen, its dialog built from the
// dialog scripts and centred, a looping background video behind the dialog
// (black without one). The background advances from the shell's idle time
// while the screen is active.
class CMenuBase : public CInterface
{
public:
  explicit CMenuBase(CMenuScreens& screens);
  ~CMenuBase() override;

  void Draw(IDisplay* display) override;
  void OnActivate(bool active, bool byApplication) override;
  // A menu made while the game's palette showed gets its pointer once the
  // menus' palette is back.
  void FindCursor(CInterfCursor** result, const POINT& point) override;

  CDialogInterf* GetDialog() const { return m_dialog; }
  // The pointer of the cursor table's index over the menu; built only
  // while the menus' palette shows, the index kept either way.
  void SetMenuCursor(int index);
  int GetMenuCursor() const { return m_cursorIndex; }
  // The clip behind the dialog; without one the dialog shows its artwork.
  void SetBackgroundVideo(CSmackAnim* video);
  CSmackAnim* GetBackgroundVideo() const { return m_background; }
  // One frame of the background, wrapping; the idle handler calls it when a
  // frame is due.
  virtual void OnBackgroundFrame();
  // Puts back what lies under a control of the menu, moved by the offset:
  // black, then the dialog's artwork, or over a background clip the part of
  // its current frame under the control.
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

protected:
  // Builds the named dialog as the menu's child, centred; false when the
  // scripts lack it (reported by the dialog builder).
  bool LoadDialog(const char* name);
  CMenuScreens& Screens() { return m_screens; }
  // Draws the video's current frame with its left edge at the menu's left
  // edge, centred vertically.
  void DrawVideo(IDisplay* display, CSmackAnim* video);
  // Where DrawVideo puts the video's top-left corner.
  POINT VideoCorner(CSmackAnim* video);
  virtual bool OnIdle();
  // The dialog's artwork stays the menu's background over its clip, for a
  // clip that only keeps time under it; call it before LoadDialog.
  void KeepArtworkOverClip() { m_artworkOverClip = true; }

private:
  // Whether the dialog's artwork is what lies behind the controls.
  bool ArtworkShown() const { return m_background == nullptr || m_artworkOverClip; }

  CMenuScreens& m_screens;
  CDialogInterf* m_dialog = nullptr;
  int m_cursorIndex = 0;
  CSmackAnim* m_background = nullptr;
  int m_idleId = 0;
  bool m_artworkOverClip = false;
};
