#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Client/Chat/ILoveChat.h"
#include "Engine/Display/CSavedBackground.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Strategic/Chat/CChatLineList.h"

class CInterface;
class CPhase;
class ITransImage;

// The latest chat lines of a network game written over the map (or the
// battle), each behind its sender's race logo and outlined so that it
// reads on any ground. Drawn over the picture while it is presented, and
// only while the screen it belongs to is active.
class CIsoChatDisplay : public IPrimaryAddOn, public ILoveChat
{
public:
  // What lies under the lines between two presents.
  enum class Ground
  {
    // The lines are taken off the picture after each present: what they
    // covered is saved and put back.
    kSaved,
    // An overlay drawn before this one (the map's engine view) draws the
    // ground anew at every present: the lines stay in the picture, as the
    // rest of that frame does, until the ground covers them.
    kRedrawn,
  };

  // The rectangle is the text area; the logos go in a column left of it.
  CIsoChatDisplay(CInterface* owner, CPhase* phase, const RECT& rect, Ground ground = Ground::kSaved);
  ~CIsoChatDisplay() override;
  CIsoChatDisplay(const CIsoChatDisplay&) = delete;
  CIsoChatDisplay& operator=(const CIsoChatDisplay&) = delete;

  // Takes the image; an empty text adds nothing. A text wider than the
  // area goes on in the next lines, the image on the first.
  void AddLine(ITransImage* image, const char* text);

  void Draw(IDisplay* surface, RECT& touched) override;
  void Erase(IDisplay* surface, RECT& touched) override;
  void OnChat(const LRaceCategory* race, const char* text) override;

  const CChatLineList& GetLines() const { return m_lines; }
  const RECT& GetRect() const { return m_rect; }

  static constexpr int kLineHeight = 22;
  static constexpr int kLogoWidth = 29;
  static constexpr int kDrawOrder = 50;

private:
  void AddWrapped(ITransImage* image, const char* text, std::uint32_t time);

  SmartPtr<IPrimaryDisplay> m_display;
  CInterface* m_owner;
  CPhase* m_phase;
  RECT m_rect;
  Ground m_ground;
  CSavedBackground m_saved;
  bool m_drawn = false;
  CChatLineList m_lines;
};
