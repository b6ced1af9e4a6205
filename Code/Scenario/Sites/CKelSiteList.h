#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Scenario/IKelScenarioObserver.h"

// The sites of the scenario, each once, in identifier order.
class CKelSiteList : public IKelScenarioObserver
{
public:
  using Ids = ky_o_c_s<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SSiteL.dbf";
  static constexpr const char* kClassName = ".?AVCKelSiteList@@";
  // The identifier type of the site list ("SL").
  static constexpr int kIdType = 41;

  explicit CKelSiteList(const CKelmoraID* id);
  CKelSiteList(const CKelSiteList&) = delete;
  CKelSiteList& operator=(const CKelSiteList&) = delete;
  ~CKelSiteList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("SITES") and one SITE_ID record per site in "SSiteL.dbf";
  // reading replaces the list and refuses a site listed twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False when the site is listed already.
  bool Add(CScenarioVisitor* visitor, const CKelmoraID& site);
  // Editing: false when not listed.
  bool Remove(CScenarioVisitor* visitor, const CKelmoraID& id);
  const_iterator Find(const CKelmoraID& site) const { return m_sites.Find(site); }
  const_iterator Begin() const { return m_sites.begin(); }
  const_iterator End() const { return m_sites.end(); }
  int GetCount() const { return static_cast<int>(m_sites.Size()); }

private:
  CKelmoraID m_id;
  Ids m_sites;
};

// The site list of the scenario (the root's SITES), or null.
CKelSiteList* GetSiteList(const IKelmoraObjectMap* objectMap);
