#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Session/UnitUpgrade.h"
#include "Interface/Screens/CPopupInterf.h"
#include "Network2/BattleResultRecord.h"
#include "Server/Rules/CBattleState.h"
#include "Strategic/Battle/Images/BattleAnimCache.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class C2DBattleImg;
class C2DEngine;
class C2DImage;
class CBatFaceImage;
class CBatPlayback;
class CBatText;
class CFortification;
class CBattleRedraw;
class CKelmoraMsgBox;
class CSmackAnim;
class IBatNotify;
class IKelmoraObjectMap;
class IUsSoldier;

// The screen on which a battle is watched and, when a unit of the local
// player must act, played: two panels of six unit slots (faces, hit points,
// marks) and the battlefield with the units' clips before a combat
// background, all drawn through one 2D engine by depth. It never changes
// the battle: it shows a copy of the battle state, plays each result the
// server sends and reports the player's choice through IBatNotify.
class CBatViewer : public CPopupInterf
{
public:
  // The background index is the battle's terrain kind (0 city .. 16
  // neutral, even numbers). A screen with a chat line keeps the dialog's
  // room for it under the battlefield; without one the battlefield takes
  // that room.
  CBatViewer(const CKelmoraID* localPlayer, const CBattleState& state, IKelmoraObjectMap* objectMap,
             int background, IBatNotify* notify, bool withChat = false);
  ~CBatViewer() override;

  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;

  // The server asks the local player to act: allowed actions 1 skip, 2
  // retreat, 3 surrender; target positions 0..5 of the target group.
  void ChooseAction(const CBattleState& state, const CKelmoraID& actingUnit, const std::set<int>& actions,
                    const CKelmoraID& targetGroup, const std::set<int>& targets);
  // Plays one result; winner is null while the battle goes on.
  void ShowResult(const CBattleState& state, const BattleResultRecord& result, const CKelmoraID* winner,
                  const UnitUpgradeList& upgrades);

  // The unit under the point: the slots of both sides, then the unions of
  // slots 0-1, 2-3, 4-5, which give the unit at the even position.
  std::optional<CKelmoraID> GetUnitAtPoint(const POINT& point) const;
  std::optional<CKelmoraID> GetUnitAt(bool attacker, int position) const;
  // 1, 2 or 3 from the slot's boost mark; -1 otherwise.
  int GetBoostLevel(const CKelmoraID& unit) const;
  std::optional<CKelmoraID> GetBattleItem(bool attacker, int index) const;
  // The place of the side's battle item 0 or 1.
  RECT GetItemRect(bool attacker, int index = 0) const;
  RECT GetChatAreaRect() const { return m_chatRect; }
  RECT GetFieldRect() const { return m_fieldRect; }

  // What the playback and the tests look at.
  bool IsBattleEnded() const { return m_ended; }
  bool HasCloseButton() const;
  int GetHitPoints(bool attacker, int position) const;
  int GetFaceMode(bool attacker, int position) const;
  std::string GetEffectText(bool attacker, int position) const;
  // The outcome written over the field once the battle has ended; empty
  // before.
  std::string GetOutcomeText() const;
  int GetMarkerState(bool attacker, int position) const;
  std::size_t GetTargetCount() const { return m_targets.size(); }
  RECT GetTargetRect(std::size_t index) const { return m_targets[index].rect; }
  C2DEngine* GetEngine() const { return m_engine.get(); }
  const CBatPlayback& GetPlayback() const { return *m_playback; }
  // The clips of this battle, filled when the screen opens.
  BattleAnimCache& GetAnimations() { return m_anims; }
  // Whether a picture stands at the depth.
  bool HasImageAt(int depth) const { return At(depth) != nullptr; }
  // One pass of the idle handler: deaths, the end of a result, the end of
  // the battle. Always asks to be called again.
  bool OnIdle();

private:
  friend class CBatPlayback;

  struct SUnit
  {
    CKelmoraID unit;
    CKelmoraID type;
    bool used = false;
    bool large = false;
    bool hidden = false;
    int maxHp = 0;
    int hp = 0;
    // -1 none, 2 paralysed, 3 petrified, 4..6 boost 1..3, 7 retreated.
    int marker = -1;
    bool paralysisShown = false;
    bool petrifyShown = false;
  };
  struct STarget
  {
    RECT rect;
    CKelmoraID unit;
  };

  static int Side(bool attacker) { return attacker ? 0 : 1; }

  void ReadLayout(bool withChat);
  // The battlefield reaches down to the bottom of the chat's room; the
  // village walls move under it, and the capital's wall, which it would
  // cover, moves into the defender's column under the battle items.
  void GiveChatRoomToField(CDialogInterf* dialog);
  // A unit stands on the place, or a large unit covers it.
  bool IsPlaceTaken(bool attacker, int position) const;
  // The places nobody takes show a muted frame, so that each side's six
  // read as places.
  void DrawEmptyPlaces(IDisplay* display) const;
  void CreateEngine(int background);
  void ReadUnits();
  void Preload();
  void ShowInitialState();
  // The items of each side's stack leader by their icons, remembered for
  // the encyclopedia.
  void ShowBattleItems();
  // The city walls before a defender in a city: the first ones by the
  // village's size (the others deleted), all six for a capital.
  void ShowWalls();
  const CFortification* DefenderCity() const;
  void ShowItemIcon(bool attacker, int place, const CKelmoraID& item);
  void EraseDialogBackground(IDisplay* display, const POINT& offset, const RECT& rect);
  // Each live unit's spell and potion marks; the marks of the local
  // player's units waiting for a building.
  void ShowUnitMarks();
  // "RUPGRAD" over each live unit of the local player that has the
  // experience to advance but not the building it needs.
  void ShowWaitingMarks();

  SUnit* FindUnit(const CKelmoraID& unit, bool* attacker, int* position);
  const SUnit& UnitAt(bool attacker, int position) const { return m_units[Side(attacker)][position]; }
  SUnit& UnitAt(bool attacker, int position) { return m_units[Side(attacker)][position]; }
  IUsSoldier* SoldierOf(const CKelmoraID& unit) const;
  RECT UnitRectOf(bool attacker, int position) const;
  RECT MarkRectOf(bool attacker, int position) const;
  // Stands the units shown in the middle of the field (BattleLayout's
  // FormationDrop).
  void CentreFormation();
  // The screen point of a battlefield point, moved down with the units.
  POINT FieldPoint(const POINT& point) const;
  POINT FootOf(bool attacker, int position) const;
  POINT CornerOf(bool attacker, int position) const;

  // The engine's images by depth: Put clears the depth first; every image
  // is animated. A refused image is deleted.
  void Put(int depth, const POINT& screen, C2DImage* image);
  // Puts the image standing on the foot of the unit at that position.
  void PutOnFoot(int depth, bool attacker, int position, C2DImage* image);
  void Remove(int depth);
  C2DImage* At(int depth) const;
  CBatFaceImage* FaceOf(bool attacker, int position) const;
  CBatText* TextOf(bool attacker, int position) const;
  C2DBattleImg* UnitImageOf(bool attacker, int position) const;
  void SetEffectText(bool attacker, int position, const std::string& text);
  // The still first frame of the unit's clip for the facing at its depth.
  C2DBattleImg* ShowStill(bool attacker, int position, bool attackerFacing);
  // A mark of the battle pictures in the rectangle.
  void PutMark(int depth, const char* name, const RECT& rect);
  void SetMarker(bool attacker, int position, const char* name, int state, const RECT& rect);
  void ClearMarker(bool attacker, int position);
  void RefreshBoostMarkers();

  void ClearTargets();
  void EnableButton(const char* name, bool enabled);
  void OnSkip();
  void OnRetreat();
  void OnSurrender();
  void OnSurrenderAnswer(CKelmoraMsgBox* box, bool ok);
  void OnClose();
  // Deletes the three action buttons and shows "BTN_CLOSE", with the
  // battle's outcome over the field.
  void EndBattle();
  void ShowOutcome();
  void ClearHint();
  int CursorAt(const POINT& point) const;

  IKelmoraObjectMap* m_map;
  IBatNotify* m_notify;
  std::optional<CKelmoraID> m_localPlayer;
  bool m_ended = false;
  // The group that won, once a result ended the battle.
  std::optional<CKelmoraID> m_winner;
  // The acting unit whose face says it may strike no one.
  std::optional<std::pair<bool, int>> m_hint;
  CBattleState m_state;
  CKelmoraID m_acting;

  RECT m_slots[2][6]{};
  RECT m_icons[2][6]{};
  RECT m_itemRects[2][2]{};
  RECT m_fieldRect{};
  RECT m_chatRect{};
  RECT m_viewRect{};
  // How far every battlefield point stands below its place.
  int m_drop = 0;
  SUnit m_units[2][6];
  std::optional<CKelmoraID> m_items[2][2];

  std::vector<STarget> m_targets;
  std::optional<CKelmoraID> m_pressed;

  BattleAnimCache m_anims;
  std::vector<std::unique_ptr<CSmackAnim>> m_upgradeClips;
  CBattleRedraw* m_redraw = nullptr;
  std::unique_ptr<C2DEngine> m_engine;
  std::map<int, C2DImage*> m_images;
  std::unique_ptr<CBatPlayback> m_playback;
  std::unique_ptr<CKelmoraMsgBox> m_box;

  int m_idleHandler = 0;
  int m_cursorId = 0;
  int m_shownCursorId = 36;
  bool m_closing = false;
};
