#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Storage/StreamFieldHelpers.h"

class CScenarioText;
class CScenarioVisitor;
class IKelmoraStream;

// A building on the map that stacks visit to trade: a merchant, a mage
// tower, a mercenary camp or a trainer. Every site has its two pictures, a
// title and a description, its first cell and the player who visited it
// first; the kinds add their offer. A site covers 3 x 3 cells.
class CKelSite : public IKelScenarioObject, public IMapElement
{
public:
  static constexpr const char* kStreamName = "SSite.dbf";
  // The identifier type of sites ("SI").
  static constexpr int kIdType = 42;
  static constexpr int kSide = 3;

  explicit CKelSite(const CKelmoraID* id);
  CKelSite(const CKelSite&) = delete;
  CKelSite& operator=(const CKelSite&) = delete;
  ~CKelSite() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The common fields and then the kind's in one record of "SSite.dbf";
  // reading needs a site that is not set up, writing one that is.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  // When not set up and both pictures are named: the default title and
  // description, the pictures and the position; false otherwise.
  virtual bool Setup(const IKelmoraObjectMap* map, const char* isoImage, const char* intfImage,
                     const MapPosition& position);
  // Drops title, description and position; false when not set up.
  virtual bool Clear(const IKelmoraObjectMap* map);
  virtual MapPosition GetFarCorner() const;
  virtual const LSiteCategory& GetCategory() const = 0;
  virtual bool SetPosition(CScenarioVisitor* visitor, const MapPosition& position);
  virtual bool SetIsoImage(const IKelmoraObjectMap* map, const char* name);
  virtual bool SetIntfImage(const IKelmoraObjectMap* map, const char* name);
  // The current language's title and description; false when not set up.
  virtual bool SetTexts(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const char* title,
                        const char* description);
  // A copy of the player, or none; true.
  virtual bool SetVisiter(CScenarioVisitor* visitor, const CKelmoraID* player);
  // The kind's own fields inside the site's record.
  virtual bool StreamKind(IKelmoraStream* stream, const CKelmoraID& siteId) = 0;

  const MapPosition* GetPosition() const override { return m_position.Get(); }
  const MapSize* GetSize() const override;

  bool IsSetUp() const { return static_cast<bool>(m_title); }
  const char* GetIsoImage() const { return m_isoImage; }
  const char* GetIntfImage() const { return m_intfImage; }
  // The current language's texts, the empty text when none.
  const char* GetTitle() const;
  const char* GetDescription() const;
  CScenarioText* GetTitleText() const { return m_title.Get(); }
  CScenarioText* GetDescriptionText() const { return m_description.Get(); }
  const CKelmoraID* GetVisiterId() const { return m_visiter.Get(); }

private:
  void CreateMembers();
  bool StreamFields(IKelmoraStream* stream);

  CKelmoraID m_id;
  char m_isoImage[kShortNameLength + 1] = {};
  char m_intfImage[kShortNameLength + 1] = {};
  OwnerPtr<CScenarioText> m_title;
  OwnerPtr<CScenarioText> m_description;
  OwnerPtr<MapPosition> m_position;
  OwnerPtr<CKelmoraID> m_visiter;
};

// The site's far corner, (0, 0) for a site without a position.
MapPosition GetSiteFarCorner(const CKelSite& site);
// True when the cell lies in the site's 3 x 3 rectangle.
bool SiteCoversCell(const MapPosition& cell, const CKelSite& site);
