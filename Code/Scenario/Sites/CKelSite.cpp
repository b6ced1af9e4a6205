/*
 * Holds what the kinds of site share: pictures, title, description, position and visitor, with
 * their editing and streaming. A site starts without texts and gets them from Setup or from
 * reading, both by way of CreateMembers; Clear takes them away again. The presence of the title
 * decides whether a site counts as set up, and the other methods test that state before they use
 * the texts. Derived kinds add their own fields through StreamKind, which runs inside the site's
 * record.
 */
#include "Scenario/Sites/CKelSite.h"

#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

CKelSite::CKelSite(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelSite::~CKelSite() = default;

const MapSize* CKelSite::GetSize() const
{
  static const MapSize kSize{kSide, kSide};
  return &kSize;
}

const char* CKelSite::GetTitle() const
{
  return CScenarioText::TextOf(m_title.Get());
}

const char* CKelSite::GetDescription() const
{
  return CScenarioText::TextOf(m_description.Get());
}

void CKelSite::CreateMembers()
{
  // Both texts are built with the site's own identifier. The position starts at (0, 0) so that
  // reading has an object to fill.
  m_title.Reset(new CScenarioText(m_id));
  m_description.Reset(new CScenarioText(m_id));
  m_position.Reset(new MapPosition{0, 0});
}

bool CKelSite::Setup(const IKelmoraObjectMap* map, const char* isoImage, const char* intfImage,
                     const MapPosition& position)
{
  if (IsSetUp() || isoImage == nullptr || intfImage == nullptr)
  {
    return false;
  }
  CreateMembers();
  m_title->SetText("Site Title");
  m_description->SetText("Site Description");
  SetIntfImage(map, intfImage);
  SetIsoImage(map, isoImage);
  // The setters called here are virtual, so a derived kind's override takes part, and the result
  // of SetPosition becomes the result of Setup.
  return SetPosition(nullptr, position);
}

bool CKelSite::Clear(const IKelmoraObjectMap* /*map*/)
{
  if (!IsSetUp())
  {
    return false;
  }
  // Pictures and visitor stay as they are. Once the title is gone IsSetUp is false, so Setup or
  // reading may run again.
  m_position.Reset();
  m_title.Reset();
  m_description.Reset();
  return true;
}

MapPosition CKelSite::GetFarCorner() const
{
  return GetSiteFarCorner(*this);
}

bool CKelSite::SetPosition(CScenarioVisitor* /*visitor*/, const MapPosition& position)
{
  if (!m_position)
  {
    // A position can be given before Setup. That does not make the site set up, since IsSetUp
    // looks at the title alone.
    m_position.Reset(new MapPosition(position));
  }
  *m_position = position;
  return true;
}

bool CKelSite::SetIsoImage(const IKelmoraObjectMap* /*map*/, const char* name)
{
  CopyShortName(m_isoImage, name);
  return true;
}

bool CKelSite::SetIntfImage(const IKelmoraObjectMap* /*map*/, const char* name)
{
  CopyShortName(m_intfImage, name);
  return true;
}

bool CKelSite::SetTexts(const IKelmoraObjectMap* /*map*/, CScenarioVisitor* /*visitor*/, const char* title,
                        const char* description)
{
  if (!IsSetUp())
  {
    return false;
  }
  m_title->SetText(title);
  m_description->SetText(description);
  return true;
}

bool CKelSite::SetVisiter(CScenarioVisitor* /*visitor*/, const CKelmoraID* player)
{
  // The copy is made before Reset drops the old identifier, so player may point at the one held
  // now.
  m_visiter.Reset(player != nullptr ? new CKelmoraID(*player) : nullptr);
  return true;
}

bool CKelSite::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // The comparison refuses two cases at once: reading into a site that is set up, and writing one
  // that is not.
  if (env == nullptr || env->HasError() || IsSetUp() != env->IsWriting())
  {
    return false;
  }
  if (env->IsReading())
  {
    CreateMembers();
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream); });
}

bool CKelSite::StreamFields(IKelmoraStream* stream)
{
  // The chain stops at the first field that fails. StreamKind comes last, so a kind's fields are
  // handled only after the common ones succeeded.
  return StreamOwnId(stream, "SITE_ID", m_id) && StreamShortName(stream, "IMG_ISO", m_isoImage) &&
         StreamShortName(stream, "IMG_INTF", m_intfImage) && stream->StreamText("TXT_TITLE", m_title.Get()) &&
         stream->StreamText("TXT_DESC", m_description.Get()) &&
         StreamPosition(stream, "POS_X", "POS_Y", m_position.Get()) &&
         StreamOptionalOwnedId(stream, "VISITER", &m_visiter) && StreamKind(stream, m_id);
}

MapPosition GetSiteFarCorner(const CKelSite& site)
{
  const MapPosition* position = site.GetPosition();
  return position != nullptr ? GetFarCorner(*position, *site.GetSize()) : MapPosition{0, 0};
}

bool SiteCoversCell(const MapPosition& cell, const CKelSite& site)
{
  const MapPosition* position = site.GetPosition();
  if (position == nullptr)
  {
    return false;
  }
  const MapPosition far = GetSiteFarCorner(site);
  // Both corners belong to the site: at (4, 7) it covers x 4 to 6 and y 7 to 9, so (6, 9) is
  // inside and (7, 9) is not.
  return cell.x >= position->x && cell.x <= far.x && cell.y >= position->y && cell.y <= far.y;
}
