#pragma once

#include "Engine/Map/IsoCell.h"
#include "ImgLib/Images/IIsoAnimNotify.h"
#include "IsoAnims/Base/CAnimSoundEnd.h"
#include "IsoAnims/Base/SAnimContext.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

#include <deque>
#include <memory>

class CIsoEngine;
class CSSEndOfSampleHandler;
class IAnimSounds;

// The base of the map animations. A command of the server that changes the
// map visibly makes one (see CKelAnimFactory), keeps it and calls Start. The
// animation may first scroll the view smoothly to its place, then shows its
// pictures and plays its sounds, and at last tells the command's notify
// target OnAnimEnd(null), exactly once; OnAnimFrame of its pictures is passed
// on where the kind says so. The end may come inside Start (nothing to show
// or hear): the command must not delete the animation inside OnAnimEnd, but
// afterwards (DeleteLater). Deleting an animation before its end is safe:
// its sounds' end handlers then do nothing. Keyboard and edge scrolling of
// the map view are off while it runs.
class CKelAnim : public IIsoAnimNotify
{
public:
  CKelAnim(const SAnimContext& context, IIsoAnimNotify* notify);
  ~CKelAnim() override;
  CKelAnim(const CKelAnim&) = delete;
  CKelAnim& operator=(const CKelAnim&) = delete;

  void OnAnimFrame(C2DImage* image, int frame) override;
  void OnAnimEnd(C2DImage* image) override;
  // One step of the scroll to the animation's place (each engine tick).
  virtual void ContinueScroll();

  // Starts the animation; always true.
  bool Start();
  bool HasEnded() const { return m_ended; }
  // What is left of the scroll to the place.
  const std::deque<POINT>& GetScrollPath() const { return m_scrollPath; }

protected:
  virtual void Play() = 0;
  virtual MapPosition GetMapPos() const = 0;
  virtual bool NeedsCentering() const = 0;

  // The engine, or null when there is none.
  static CIsoEngine* Engine();
  static bool IsAnimationOn();
  static SIsoCell IsoCell(const MapPosition& cell) { return SIsoCell{cell.x, cell.y}; }
  // Whether the local player's fog hides the cell (no player, no fog: no).
  bool IsFogged(const MapPosition& cell) const;
  bool IsLocalPlayers(const CKelmoraID* owner) const;

  // Saves the engine's scrolling switch and turns scrolling off; Restore
  // puts the saved switch back.
  void SaveAndStopScrolling();
  void RestoreScrolling();
  // Restores scrolling and tells the command the end, once. Nothing of the
  // animation may be touched after it.
  void EndAnimation();
  void PassFrame(C2DImage* image, int frame);

  // An end handler for a sound that calls the member while the animation
  // lives.
  template <class Owner> CSSEndOfSampleHandler* EndHandler(Owner* owner, void (Owner::*method)(int));

  IAnimSounds& Sounds() const;
  IKelmoraObjectMap* ObjectMap() const { return m_context.objectMap; }
  const SAnimContext& Context() const { return m_context; }

private:
  void StopScroll();

  SAnimContext m_context;
  IIsoAnimNotify* m_notify;
  std::deque<POINT> m_scrollPath;
  SIsoCell m_position{-1, -1};
  bool m_scrollSaved = true;
  bool m_playSaved = true;
  bool m_ended = false;
  std::shared_ptr<int> m_alive;
};

template <class Owner> CSSEndOfSampleHandler* CKelAnim::EndHandler(Owner* owner, void (Owner::*method)(int))
{
  return new CAnimSoundEnd<Owner>(m_alive, owner, method);
}
