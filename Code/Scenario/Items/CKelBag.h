#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Map/IMapElement.h"

class IKelmoraStream;

// A bag of items lying on one map cell, with its picture. A bag is made
// unplaced, placed once and never moved.
class CKelBag : public IKelScenarioObject, public IMapElement
{
public:
  static constexpr const char* kStreamName = "SBag.dbf";
  static constexpr const char* kClassName = ".?AVCKelBag@@";
  // The identifier type of bags ("BG").
  static constexpr int kIdType = 40;
  // A picture name has at most 8 characters.
  static constexpr int kImageLength = 8;

  explicit CKelBag(const CKelmoraID* id);
  CKelBag(const CKelBag&) = delete;
  CKelBag& operator=(const CKelBag&) = delete;
  ~CKelBag() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // BAG_ID, POS_X, POS_Y and IMAGE in "SBag.dbf", then the inventory under
  // the bag's identifier. An unplaced bag is not written.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  const MapPosition* GetPosition() const override { return &m_position; }
  const MapSize* GetSize() const override;

  bool IsPlaced() const { return m_position.x != -1 || m_position.y != -1; }
  const char* GetImage() const { return m_image; }
  CKelInventory* GetInventory() { return &m_inventory; }
  const CKelInventory* GetInventory() const { return &m_inventory; }

  // Puts the bag on a cell of the scenario's map with a picture of 1 to 8
  // characters; false, nothing changed, when it is placed already, there is
  // no map, the cell is off it or the picture does not fit.
  bool Place(const IKelmoraObjectMap* objectMap, const MapPosition& position, const char* image);
  // Whether the text can be a bag's picture: 1 to 8 characters.
  static bool IsImage(const char* image);
  // Destroys the items of a placed bag; false for an unplaced one.
  bool DestroyItems(IKelmoraObjectMap* objectMap);
  // Editing: moves a placed bag to a cell of the map; false otherwise.
  bool Move(const IKelmoraObjectMap* objectMap, const MapPosition& position);
  // Editing: the picture (at most 8 characters kept; null is the empty
  // name); false for an unplaced bag.
  bool SetImage(const char* image);

private:
  bool StreamFields(IKelmoraStream* stream);

  CKelmoraID m_id;
  CKelInventory m_inventory;
  MapPosition m_position{-1, -1};
  char m_image[kImageLength + 1] = {};
};
