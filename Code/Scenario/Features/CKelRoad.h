#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"

#include <cstdint>

class IKelmoraStream;

// A road piece on one cell, named by its cell; the map display draws it by
// its shape index.
class CKelRoad : public IKelScenarioObject, public IMapElement
{
public:
  static constexpr const char* kStreamName = "SRoad.dbf";
  static constexpr const char* kClassName = ".?AVCKelRoad@@";
  // The identifier type of roads ("RO"); the type index is the cell.
  static constexpr int kIdType = 30;
  // Roads lie on the cells 0..127 of either axis.
  static constexpr int kMaxCoordinate = 127;
  // The shapes of a piece, one per set of neighbours the editor joins it
  // to: the indices 0..15.
  static constexpr int kShapeCount = 16;

  explicit CKelRoad(const CKelmoraID* id);
  CKelRoad(const CKelRoad&) = delete;
  CKelRoad& operator=(const CKelRoad&) = delete;
  ~CKelRoad() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // ROAD_ID, INDEX, POS_X, POS_Y in "SRoad.dbf"; the cell must be the
  // identifier's, in either direction.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  const MapPosition* GetPosition() const override { return &m_position; }
  const MapSize* GetSize() const override;

  uint8_t GetIndex() const { return m_index; }
  // Puts the road on its identifier's cell with a shape index.
  void Place(uint8_t index);

private:
  bool StreamFields(IKelmoraStream* stream);
  bool CheckPosition(IKelmoraStream* stream) const;

  CKelmoraID m_id;
  MapPosition m_position{-1, -1};
  uint8_t m_index = 255;
};
