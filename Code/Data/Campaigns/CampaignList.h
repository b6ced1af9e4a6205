#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Strings/ky_string.h"

class CGlobalData;
class CKelCampaign;
class IDBenvironment;
class TGlobalTable;

// The campaigns every installation must have: "C000CC0001" (the
// introduction) to "C000CC0005"; the last four are played by the four races.
constexpr int kCampaignCount = 5;
// The n-th of them for n = 1..5, else the invalid id.
CKelmoraID CampaignId(int n);

// Every campaign of "CCamp.dbf", in identifier order.
class CampaignList
{
public:
  // Reads the campaigns; throws KyDbException when one is broken, a needed one
  // is missing, or one of the race campaigns is played by another race.
  CampaignList(const char* folder, IDBenvironment* environment, const CGlobalData& registry);
  CampaignList(const CampaignList&) = delete;
  CampaignList& operator=(const CampaignList&) = delete;
  ~CampaignList();

  // The campaign with that identifier, or null.
  const CKelCampaign* Find(const CKelmoraID& id) const;
  const TGlobalTable& GetCampaigns() const { return *m_campaigns; }

private:
  OwnerPtr<TGlobalTable> m_campaigns;
};

struct CampaignLoadResult
{
  bool success = false;
  ky_string message;
};

// Reads the campaigns with the loaded global data (or the given registry)
// and makes them the program's list; on failure the list stays as it was and
// the answer carries the load message.
CampaignLoadResult LoadCampaignList(const char* folder, IDBenvironment* environment);
CampaignLoadResult LoadCampaignList(const char* folder, IDBenvironment* environment,
                                    const CGlobalData& registry);
// The program's list; empty before the first successful load.
SmartPtr<CampaignList> GetCampaignList();
