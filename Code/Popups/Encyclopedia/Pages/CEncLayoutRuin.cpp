/*
 * Shows either a ruin's guards or a closing text, and picks the dialog for one of the two when the
 * page is built. That choice is kept in m_restricted and does not change later, so Fill writes
 * only what fits the dialog that was loaded. In the open form the constructor saves the panel
 * before the first Fill, which restores it each time.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutRuin.h"

#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"

namespace
{
const CEncLayoutGroup::SPanel& EncRuinPanel()
{
  static const CEncLayoutGroup::SPanel panel{"IMG_UNIT_%d", "TXT_UNIT_%d", 1, false, false, false};
  return panel;
}

// Without a viewer the ruin counts as visited.
bool EncRuinVisited(const CKelRuin* ruin, const CKelmoraID* viewer)
{
  return ruin != nullptr && (viewer == nullptr || ruin->IsVisitedBy(*viewer));
}

bool EncRuinRestricted(const CKelRuin* ruin, const CKelmoraID* viewer)
{
  return ruin == nullptr || ruin->GetLooterId() != nullptr || !EncRuinVisited(ruin, viewer);
}
}

// The test runs twice because the base class needs the dialog name before m_restricted is
// initialised.
CEncLayoutRuin::CEncLayoutRuin(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                               const CKelmoraID& ruin, const CKelmoraID* viewer)
    : CEncLayoutGroup(host, rect, &ruin,
                      EncRuinRestricted(FindObjectAs<CKelRuin>(objectMap, &ruin), viewer) ? "DLG_R_C_MISC"
                                                                                          : "DLG_R_C_RUIN",
                      objectMap),
      m_restricted(EncRuinRestricted(FindObjectAs<CKelRuin>(objectMap, &ruin), viewer))
{
  if (viewer != nullptr)
    m_viewer = *viewer;
  InstallErasers({"TXT_INFO", "TXT_NAME"});
  if (!m_restricted)
    SavePanel(EncRuinPanel());
  if (const CKelRuin* found = FindObjectAs<CKelRuin>(objectMap, &ruin))
    Fill(*found);
}

void CEncLayoutRuin::OnObjectChanged(IKelScenarioObject* object)
{
  if (!IsSubject(object))
    return;
  if (const auto* ruin = dynamic_cast<const CKelRuin*>(object))
    Fill(*ruin);
}

void CEncLayoutRuin::Fill(const CKelRuin& ruin)
{
  const bool looted = ruin.GetLooterId() != nullptr;
  const bool visited = EncRuinVisited(&ruin, m_viewer ? &*m_viewer : nullptr);
  if (m_restricted && (looted || !visited))
  {
    SetText("TXT_INFO", EncRuinClosedText(looted, ruin.GetTitle()).c_str());
    return;
  }
  // When the ruin's state no longer fits the dialog, the page keeps its last contents: a closed
  // page of a ruin visited since, or an open one looted since.
  if (m_restricted || looted)
    return;
  RestorePanel(EncRuinPanel());
  SetText("TXT_NAME", ruin.GetTitle());
  GroupFlags flags;
  // The null viewer leaves out waiting upgrades, and the flags are dropped after the fill.
  FillPanel(EncRuinPanel(), ruin.GetGroup(), nullptr, flags);
}
