#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Scenario/Features/IKelObjective.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Storage/StreamFieldHelpers.h"

class CKelUnitGroupRuin;
class CScenarioText;
class CScenarioVisitor;
class IKelmoraStream;

// A ruin guarded by a group of units; the player whose stack defeats the
// guards loots its currency and item. It remembers its looter and the
// players who visited it. A ruin covers 3 x 3 cells.
class CKelRuin : public IKelScenarioObject, public IKelObjective, public IMapElement
{
public:
  static constexpr const char* kStreamName = "SRuin.dbf";
  static constexpr const char* kVisitorStreamName = "SRuinV.dbf";
  static constexpr const char* kClassName = ".?AVCKelRuin@@";
  // The identifier type of ruins ("RU").
  static constexpr int kIdType = 44;
  static constexpr int kSide = 3;
  using Visitors = ky_o_c_s<CKelmoraID>;

  explicit CKelRuin(const CKelmoraID* id);
  CKelRuin(const CKelRuin&) = delete;
  CKelRuin& operator=(const CKelRuin&) = delete;
  ~CKelRuin() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // One record of "SRuin.dbf", the visitors in "SRuinV.dbf" and the guards
  // under the ruin's identifier; reading needs a ruin that is not set up,
  // writing one that is.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool IsObjective() const override { return m_objective; }
  const MapPosition* GetPosition() const override { return &m_position; }
  const MapSize* GetSize() const override;

  // Creates the guards, the texts (the given ones in the current language),
  // a zero reward and the pictures; false when set up already.
  bool Setup(const MapPosition& position, const char* title, const char* description, const char* normalImage,
             const char* lootedImage);
  bool IsSetUp() const { return static_cast<bool>(m_title); }
  const char* GetTitle() const;
  const char* GetDescription() const;
  CScenarioText* GetTitleText() const { return m_title.Get(); }
  CScenarioText* GetDescriptionText() const { return m_description.Get(); }
  // The looted picture once a looter is set, else the normal one.
  const char* GetImage() const;
  const char* GetNormalImage() const { return m_normalImage; }
  const char* GetLootedImage() const { return m_lootedImage; }
  const CCurrency* GetCash() const { return m_cash.Get(); }
  CKelUnitGroupRuin* GetGroup() const { return m_guards.Get(); }
  const CKelmoraID* GetItemId() const { return m_item.Get(); }
  const CKelmoraID* GetLooterId() const { return m_looter.Get(); }
  const Visitors& GetVisitors() const { return m_visitors; }
  MapPosition GetFarCorner() const;
  bool CoversCell(const MapPosition& cell) const;
  bool IsVisitedBy(const CKelmoraID& player) const { return m_visitors.Contains(player); }

  // Null clears the looter; a player is set only while there is none.
  bool SetLooter(CScenarioVisitor* visitor, const CKelmoraID* player);
  // Records the player's visit; true.
  bool AddVisiter(CScenarioVisitor* visitor, const CKelmoraID& player);
  // The reward (building a scenario); false when not set up or for an
  // invalid currency.
  bool SetReward(const CCurrency& cash, const CKelmoraID* item);
  void SetObjective(bool objective) { m_objective = objective; }
  // Editing: pictures (at most 8 characters each), texts in the current
  // language (false when not set up) and the first cell.
  void SetImages(const char* normalImage, const char* lootedImage);
  bool SetTexts(const char* title, const char* description);
  bool SetPosition(const MapPosition& position);

private:
  void CreateMembers();
  bool StreamFields(IKelmoraStream* stream);
  bool StreamVisitors(IKelmoraStreamEnv* env);

  CKelmoraID m_id;
  MapPosition m_position{0, 0};
  bool m_objective = false;
  OwnerPtr<CKelUnitGroupRuin> m_guards;
  OwnerPtr<CScenarioText> m_title;
  OwnerPtr<CScenarioText> m_description;
  OwnerPtr<CCurrency> m_cash;
  OwnerPtr<CKelmoraID> m_item;
  OwnerPtr<CKelmoraID> m_looter;
  Visitors m_visitors;
  char m_normalImage[kShortNameLength + 1] = {};
  char m_lootedImage[kShortNameLength + 1] = {};
};
