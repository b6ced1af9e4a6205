/*
 * Fills a player's page with a framed lord portrait and a text that includes the relation to the
 * viewer. Only ids are kept: each Fill finds both players in the object map again, so it works
 * with their present state. If the shown player is no longer found, the page keeps its last
 * contents.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutPlayer.h"

#include "Data/Enums/Enumerations.h"
#include "Engine/Images/CImageRleProxy.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Popups/Encyclopedia/Pages/EncFaces.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"

namespace
{
// Gives the lord number that EncPlayerText expects: 0 for a mage, 1 for a warrior, 2 for any other
// category and also for none.
int EncLordKind(const CKelPlayer& player)
{
  const LLordCategory* lord = player.GetLordCategory();
  if (lord != nullptr && *lord == LLordCategory::L_MAGE)
    return 0;
  if (lord != nullptr && *lord == LLordCategory::L_WARRIOR)
    return 1;
  return 2;
}

// How the shown player's race stands to the viewer's; a page without a
// viewer names no relation.
EncRelation EncRelationOf(const CKelPlayer& shown, const CKelPlayer* viewer, const IKelmoraObjectMap* map)
{
  if (viewer == nullptr)
    return EncRelation::kNeutral;
  // Comparing addresses is enough, as both players are looked up in the same object map. It comes
  // before the diplomacy lookup, so a player's own page does not need one.
  if (viewer == &shown)
    return EncRelation::kSelf;
  const CKelDiplomacy* diplomacy = GetDiplomacy(map);
  const LRaceCategory* a = shown.GetRaceCategory();
  const LRaceCategory* b = viewer->GetRaceCategory();
  if (diplomacy == nullptr || a == nullptr || b == nullptr)
    return EncRelation::kNeutral;
  const int relation = diplomacy->GetCurrentRelation(*a, *b);
  if (IsRelationWar(relation))
    return EncRelation::kWar;
  // An alliance is asked about only within peace; a relation that is neither war nor peace stays
  // neutral even between allies.
  if (IsRelationPeace(relation))
    return diplomacy->IsAlliance(*a, *b) ? EncRelation::kAlliance : EncRelation::kPeace;
  return EncRelation::kNeutral;
}
}

CEncLayoutPlayer::CEncLayoutPlayer(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                                   const CKelmoraID& player, const CKelmoraID* viewer)
    : IEncLayout(host, rect, &player, "DLG_R_C_PLAYER", objectMap)
{
  if (viewer != nullptr)
    m_viewer = *viewer;
  InstallErasers({"TXT_PLAYER", "IMG_FACE"});
  Fill();
}

void CEncLayoutPlayer::OnObjectChanged(IKelScenarioObject* /*object*/)
{
  Fill();
}

void CEncLayoutPlayer::Fill()
{
  const CKelPlayer* shown = FindObjectAs<CKelPlayer>(GetObjectMap(), GetSubjectId());
  if (shown == nullptr)
    return;
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  // Without symbols or a race only the portrait is left as it is; the text below is still written.
  if (symbols && shown->GetRaceCategory() != nullptr)
    SetImage("IMG_FACE", EncFramed(kEncPortraitFrame,
                                   symbols->GetLordFaceLarge(*shown->GetRaceCategory(), shown->GetFace())));
  const CKelPlayer* viewer = FindObjectAs<CKelPlayer>(GetObjectMap(), m_viewer ? &*m_viewer : nullptr);
  SetText("TXT_PLAYER", EncPlayerText(shown->GetName(), shown->GetDescription(), EncLordKind(*shown),
                                      EncRelationOf(*shown, viewer, GetObjectMap()))
                            .c_str());
  if (GetDialog() != nullptr)
    GetDialog()->Invalidate();
}
