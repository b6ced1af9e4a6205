/*
 * Keeps a ruin's place, texts, pictures, reward, guards, looter and visitors, and streams them. A
 * ruin starts without its owned members; either Setup or a read creates them, once, and the
 * presence of the title marks it as set up. Functions that write through those members check this
 * mark first. In a stream the ruin's own fields come first, then the visitors and finally the
 * guards, and the first failure ends the sequence.
 */
#include "Scenario/Sites/CKelRuin.h"

#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

#include <vector>

namespace
{
// One visitor row as it is streamed: the ruin's identifier is repeated beside each player.
struct VisitRecord
{
  CKelmoraID ruin;
  CKelmoraID player;
};
}

CKelRuin::CKelRuin(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelRuin::~CKelRuin() = default;

const MapSize* CKelRuin::GetSize() const
{
  static const MapSize kSize{kSide, kSide};
  return &kSize;
}

const char* CKelRuin::GetTitle() const
{
  return CScenarioText::TextOf(m_title.Get());
}

const char* CKelRuin::GetDescription() const
{
  return CScenarioText::TextOf(m_description.Get());
}

const char* CKelRuin::GetImage() const
{
  return m_looter ? m_lootedImage : m_normalImage;
}

MapPosition CKelRuin::GetFarCorner() const
{
  // The leading :: selects the free function, which the member of the same name would otherwise
  // hide.
  return ::GetFarCorner(m_position, *GetSize());
}

bool CKelRuin::CoversCell(const MapPosition& cell) const
{
  const MapPosition far = GetFarCorner();
  // Both corners belong to the ruin, so one at (4, 7) covers x from 4 to 6 and y from 7 to 9.
  return cell.x >= m_position.x && cell.x <= far.x && cell.y >= m_position.y && cell.y <= far.y;
}

// Shared by Setup and reading. Creating m_title is what makes IsSetUp true, so callers must test
// that before calling; a second call would replace the guards, texts and reward.
void CKelRuin::CreateMembers()
{
  m_guards.Reset(new CKelUnitGroupRuin(this));
  m_title.Reset(new CScenarioText(m_id));
  m_description.Reset(new CScenarioText(m_id));
  m_cash.Reset(new CCurrency());
  m_cash->Clear();
}

bool CKelRuin::Setup(const MapPosition& position, const char* title, const char* description,
                     const char* normalImage, const char* lootedImage)
{
  if (IsSetUp())
  {
    return false;
  }
  CreateMembers();
  m_title->SetText(title);
  m_description->SetText(description);
  m_position = position;
  CopyShortName(m_normalImage, normalImage);
  CopyShortName(m_lootedImage, lootedImage);
  return true;
}

bool CKelRuin::SetReward(const CCurrency& cash, const CKelmoraID* item)
{
  // The set-up test also protects the assignment below, since m_cash does not exist before
  // CreateMembers.
  if (!IsSetUp() || !cash.IsValid())
  {
    return false;
  }
  *m_cash = cash;
  // Passing no item removes an earlier one, so each call replaces the whole reward.
  m_item.Reset(item != nullptr ? new CKelmoraID(*item) : nullptr);
  return true;
}

bool CKelRuin::SetLooter(CScenarioVisitor* /*visitor*/, const CKelmoraID* player)
{
  if (player == nullptr)
  {
    m_looter.Reset();
    return true;
  }
  // The first looter stays, and even the same player is refused a second time. Changing the looter
  // takes a call with null first.
  if (m_looter)
  {
    return false;
  }
  m_looter.Reset(new CKelmoraID(*player));
  return true;
}

bool CKelRuin::AddVisiter(CScenarioVisitor* /*visitor*/, const CKelmoraID& player)
{
  m_visitors.Insert(player);
  return true;
}

bool CKelRuin::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // The two flags must agree: writing needs members to write, and reading needs a ruin without
  // them, so that loaded data cannot overwrite one already in use.
  if (env == nullptr || env->HasError() || IsSetUp() != env->IsWriting())
  {
    return false;
  }
  if (env->IsReading())
  {
    // Must precede the record, because StreamFields hands the stream pointers to these members to
    // fill.
    CreateMembers();
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream); });
}

bool CKelRuin::StreamFields(IKelmoraStream* stream)
{
  // The chain fixes the order of the fields and stops at the first failure. Visitors and guards go
  // through the environment, not this record's stream, and come last.
  return StreamOwnId(stream, "RUIN_ID", m_id) && stream->StreamText("TITLE", m_title.Get()) &&
         stream->StreamText("DESC", m_description.Get()) && stream->StreamBool("OBJV", &m_objective) &&
         StreamShortName(stream, "IMG_NORMAL", m_normalImage) &&
         StreamShortName(stream, "IMG_LOOTED", m_lootedImage) &&
         StreamPosition(stream, "POS_X", "POS_Y", &m_position) &&
         stream->StreamCurrency("CASH", m_cash.Get()) && StreamOptionalOwnedId(stream, "ITEM", &m_item) &&
         StreamOptionalOwnedId(stream, "LOOTER", &m_looter) && StreamVisitors(stream->GetEnv()) &&
         m_guards->Stream(stream->GetEnv(), m_id);
}

bool CKelRuin::StreamVisitors(IKelmoraStreamEnv* env)
{
  // The records of all ruins follow one another in the order the ruins are
  // streamed, so the RUIN_ID read is not compared.
  std::vector<VisitRecord> records;
  // The visitors are copied out before the set is cleared for reading. When writing, these rows
  // are the data, and their number is the count passed on.
  for (const CKelmoraID& player : m_visitors)
  {
    records.push_back({m_id, player});
  }
  if (env->IsReading())
  {
    m_visitors.Clear();
  }
  int count = static_cast<int>(records.size());
  if (!StreamElementCount(env, StreamCountTypes::RUIN_VISIT, m_id, &count))
  {
    return false;
  }
  const auto fields = [](IKelmoraStream* stream, VisitRecord* record)
  { return stream->StreamId("RUIN_ID", &record->ruin) && stream->StreamId("VISITER", &record->player); };
  const auto accept = [](const VisitRecord&) { return true; };
  if (!StreamKeyedEntries(env, kVisitorStreamName, CStreamKey(), &records, count, fields, accept))
  {
    return false;
  }
  // When reading, this fills the cleared set from the rows, and only after they have all streamed
  // successfully.
  for (const VisitRecord& record : records)
  {
    m_visitors.Insert(record.player);
  }
  return true;
}

void CKelRuin::SetImages(const char* normalImage, const char* lootedImage)
{
  // Null is turned into an empty name, so leaving out a picture clears it and does not keep the
  // old one.
  CopyShortName(m_normalImage, normalImage != nullptr ? normalImage : "");
  CopyShortName(m_lootedImage, lootedImage != nullptr ? lootedImage : "");
}

bool CKelRuin::SetTexts(const char* title, const char* description)
{
  if (!IsSetUp())
  {
    return false;
  }
  m_title->SetText(title != nullptr ? title : "");
  m_description->SetText(description != nullptr ? description : "");
  return true;
}

bool CKelRuin::SetPosition(const MapPosition& position)
{
  // Changes only the stored cell; the map's plan is not updated here.
  m_position = position;
  return true;
}
