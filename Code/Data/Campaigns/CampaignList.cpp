/*
 * Loads the campaigns, checks the set as a whole and publishes it through one global pointer.
 * LoadCampaignList builds a CampaignList, whose constructor reads the rows, insists on each needed
 * campaign and then checks the races; the global pointer changes only after all that has
 * succeeded. GetCampaignList hands the pointer out. The overload without a registry takes the
 * global one, so the global data must be loaded before it is called.
 */
#include "Data/Campaigns/CampaignList.h"

#include "Base/Database/CDBTable.h"
#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/KyDbException.h"
#include "Data/Loading/RecordTableLoader.h"
#include "Data/Loading/TGlobalTable.h"

namespace
{
const char kCampaignTable[] = "CCamp.dbf";

SmartPtr<CampaignList> g_campaigns;

// The race campaigns, in order, are played by humans, dwarves, heretics and
// the undead.
void CheckPlayRaces(const CampaignList& list)
{
  // Entry n - 2 belongs to campaign n: campaign 2 is compared with humans and campaign 5 with the
  // undead. Campaign 1 is not checked. Raising kCampaignCount needs more entries here.
  const LRaceCategory* races[] = {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF, &LRaceCategory::L_HERETIC,
                                  &LRaceCategory::L_UNDEAD};
  for (int n = 2; n <= kCampaignCount; ++n)
  {
    // The result of Find is used without a null test, so this may run only after the constructor
    // has found that no needed campaign is missing.
    if (!(list.Find(CampaignId(n))->GetPlayRace() == *races[n - 2]))
    {
      ThrowDbException("CampaignList: Error skirmish");
    }
  }
}
}

CKelmoraID CampaignId(int n)
{
  // Parsed on first use, so that no other static initialisation comes first.
  static const CKelmoraID ids[kCampaignCount] = {CKelmoraID("C000CC0001"), CKelmoraID("C000CC0002"),
                                                 CKelmoraID("C000CC0003"), CKelmoraID("C000CC0004"),
                                                 CKelmoraID("C000CC0005")};
  // Numbers count from 1: CampaignId(1) is C000CC0001, while 0 and kCampaignCount + 1 give the
  // invalid identifier.
  return n >= 1 && n <= kCampaignCount ? ids[n - 1] : CKelmoraID::Invalid();
}

CampaignList::CampaignList(const char* folder, IDBenvironment* environment, const CGlobalData& registry)
    : m_campaigns(new TGlobalTable)
{
  CDBTable rows = OpenDbTable(environment, folder, kCampaignTable, "");
  // Each CKelCampaign made here opens its own scenario rows while the campaign table is still
  // open, and a refused scenario ends the whole load.
  AddRecordRows(
      *m_campaigns, rows, [&](CDBTable& row) { return new CKelCampaign(row, folder, environment, registry); },
      [](CDBTable& row, const IKelObject& campaign)
      {
        ThrowDbFormatted("CampaignList: Duplicate campaign '%s', table '%s'",
                         IdString(*campaign.GetId()).c_str(), DbTableName(row));
      });
  for (int n = 1; n <= kCampaignCount; ++n)
  {
    // Only absence is an error; campaigns beyond the needed ones are not refused here.
    if (Find(CampaignId(n)) == nullptr)
    {
      ThrowDbException("CampaignList: Missing needed campaign");
    }
  }
  CheckPlayRaces(*this);
}

CampaignList::~CampaignList() = default;

const CKelCampaign* CampaignList::Find(const CKelmoraID& id) const
{
  return FindRecord<const CKelCampaign>(m_campaigns.Get(), id);
}

CampaignLoadResult LoadCampaignList(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* registry = CGlobalData::Get();
  if (registry == nullptr)
  {
    return {false, "CampaignList: Global data not loaded"};
  }
  return LoadCampaignList(folder, environment, *registry);
}

CampaignLoadResult LoadCampaignList(const char* folder, IDBenvironment* environment,
                                    const CGlobalData& registry)
{
  try
  {
    // Built in a local pointer first: when the constructor throws, g_campaigns still holds the
    // list from before.
    SmartPtr<CampaignList> list(new CampaignList(folder, environment, registry));
    g_campaigns = list;
    return {true, ""};
  }
  catch (const KyDbException& e)
  {
    // Only a KyDbException is turned into a result; other exceptions go on to the caller.
    return {false, e.what()};
  }
}

SmartPtr<CampaignList> GetCampaignList()
{
  return g_campaigns;
}
