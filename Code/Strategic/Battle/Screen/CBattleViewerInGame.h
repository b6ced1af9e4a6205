#pragma once

#include "Base/CKelmoraID.h"
#include "Strategic/Battle/Screen/CBatViewer.h"

#include <functional>
#include <memory>
#include <optional>

class CEditBoxInterf;
class CIsoChatDisplay;
class CPhaseGame;

// The battle screen as a running game shows it: the battle viewer with the
// game phase at hand, a chat line in network games, and the encyclopedia
// page of a unit or battle item on a right click.
class CBattleViewerInGame : public CBatViewer
{
public:
  // What a right click asks the encyclopedia for: the object and the page
  // mode (8, 16, 32 for a unit boosted to level 1, 2, 3; else 0).
  struct SEncyclopediaSubject
  {
    CKelmoraID id;
    int mode = 0;
  };
  // Shows an encyclopedia page over the game; installed by the encyclopedia's
  // library. Without one a right click opens nothing.
  using EncyclopediaOpener =
      std::function<void(CPhaseGame& phase, const CKelmoraID& subject, const CKelmoraID* viewer, int mode)>;

  CBattleViewerInGame(CPhaseGame& phase, const CBattleState& state, int background, IBatNotify* notify);
  ~CBattleViewerInGame() override;

  static void SetEncyclopediaOpener(EncyclopediaOpener opener);

  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;

  // The unit under the point (either side's slots), else a battle item whose
  // place holds the point; none elsewhere.
  std::optional<SEncyclopediaSubject> GetEncyclopediaSubjectAt(const POINT& point) const;
  // Null in single play.
  CEditBoxInterf* GetChatEdit() const;
  CIsoChatDisplay* GetChatDisplay() const { return m_chatDisplay.get(); }

private:
  void PrepareChatLine();
  void EraseChatBackground(IDisplay* display, const POINT& offset, const RECT& rect);

  CPhaseGame& m_phase;
  bool m_network = false;
  // The chat lines over the battle in network games.
  std::unique_ptr<CIsoChatDisplay> m_chatDisplay;
};
