/*
 * Holds and streams the state common to cities, leaving size, tier and the other differences to
 * the virtual methods of each kind. A city starts as a bare identifier; InitNew or a reading
 * Stream then creates its texts, garrison, inventory and counter through ReplaceMembers. The
 * existence of the name text is the sign that this has happened, and the editing methods that need
 * those parts test it first. Owner and stack are kept as optional identifiers, not as pointers to
 * the objects.
 */
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraMap.h"

#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

CFortification::CFortification(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CFortification::~CFortification() = default;

const char* CFortification::GetName() const
{
  return CScenarioText::TextOf(m_name.Get());
}

const char* CFortification::GetDescription() const
{
  return CScenarioText::TextOf(m_description.Get());
}

bool CFortification::ChangeObjectiveCount(const IKelmoraObjectMap* /*map*/, CScenarioVisitor* /*visitor*/,
                                          bool add)
{
  // The counter is created on first use because this method does not require a city that is set
  // up. A first mention gives 0 + 1 = 1, which makes IsObjective true.
  if (!m_objectiveCount)
  {
    m_objectiveCount.Reset(new int(0));
  }
  *m_objectiveCount += add ? 1 : -1;
  return true;
}

bool CFortification::SetName(const IKelmoraObjectMap* /*map*/, CScenarioVisitor* /*visitor*/,
                             const char* text)
{
  if (!IsSetUp() || text == nullptr)
  {
    return false;
  }
  m_name->SetText(text);
  return true;
}

bool CFortification::SetDescription(const IKelmoraObjectMap* /*map*/, CScenarioVisitor* /*visitor*/,
                                    const char* text)
{
  if (!IsSetUp() || text == nullptr || !m_description)
  {
    return false;
  }
  m_description->SetText(text);
  return true;
}

bool CFortification::SetOwnerId(const CKelmoraID* owner)
{
  // The copy is made before Reset releases the old identifier, so the pointer from GetOwnerId may
  // itself be passed in.
  m_owner.Reset(owner != nullptr ? new CKelmoraID(*owner) : nullptr);
  return true;
}

bool CFortification::EnterStack(const IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/,
                                const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  // A stack already recorded blocks entry, even if it is the same one, so LeaveStack has to come
  // before the next EnterStack.
  if (!IsSetUp() || m_stack || stack == nullptr || !CKelmoraID::Equal(stack->GetOwnerId(), m_owner.Get()))
  {
    return false;
  }
  m_stack.Reset(new CKelmoraID(stackId));
  return true;
}

bool CFortification::LeaveStack(CScenarioVisitor* /*visitor*/)
{
  if (!IsSetUp() || !m_stack)
  {
    return false;
  }
  m_stack.Reset();
  return true;
}

const TRaceType* CFortification::GetOwnerRace(const IKelmoraObjectMap* map) const
{
  if (map == nullptr || !m_owner)
  {
    return nullptr;
  }
  return GetPlayerRaceType(FindObjectAs<CKelPlayer>(map, m_owner.Get()));
}

bool CFortification::FitsOnMap(const IKelmoraObjectMap* map, const MapPosition& position) const
{
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  const MapSize* size = GetSize();
  // The rectangle ends at position + size, one past the last cell: a 5 x 5 city at (10, 20) passes
  // 10, 20, 15, 25, though its last cell is (14, 24).
  return terrain != nullptr && size != nullptr &&
         terrain->IsRectInside({position.x, position.y, position.x + size->width, position.y + size->height});
}

bool CFortification::InitNew(const IKelmoraObjectMap* map, const MapPosition& position)
{
  // Refusing a city that is set up protects its garrison and inventory, which ReplaceMembers would
  // discard.
  if (IsSetUp() || !FitsOnMap(map, position))
  {
    return false;
  }
  // Has to come before the texts are set, since m_name and m_description are null until it has
  // run.
  ReplaceMembers();
  m_name->SetText("City Name");
  m_description->SetText("City Description");
  m_position = position;
  return true;
}

bool CFortification::SetPosition(const IKelmoraObjectMap* map, const MapPosition& position)
{
  if (!FitsOnMap(map, position))
  {
    return false;
  }
  m_position = position;
  return true;
}

// Puts fresh default parts in place of the old ones and leaves identifier, owner, stack and
// position alone. IsSetUp is true from here on. The garrison keeps a pointer back to this city to
// ask for its tier; that pointer holds because the city owns the garrison and cannot be copied.
void CFortification::ReplaceMembers()
{
  m_name.Reset(new CScenarioText(m_id));
  m_description.Reset(new CScenarioText(m_id));
  m_garrison.Reset(new CKelUnitGroupFortification(this));
  m_inventory.Reset(new CKelInventory());
  m_objectiveCount.Reset(new int(0));
}

bool CFortification::Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  // Writing goes through the parts that set-up creates, so a bare city becomes a stream error here
  // instead of a null dereference further down.
  if (env->IsWriting() && !IsSetUp())
  {
    char text[11];
    RecordStreamError(env, "Fortification: City '%s' is not set up", m_id.ToString(text));
    return false;
  }
  // The field and garrison calls below fill objects that exist already, so these are created
  // before the record is read.
  if (env->IsReading())
  {
    ReplaceMembers();
  }
  // Inside the city's record: its own fields, the garrison and the
  // inventory (in tables of their own), then the kind's fields.
  return StreamRecord(env, kStreamName, nullptr,
                      [&](IKelmoraStream* stream)
                      {
                        // The chain stops at the first failure, so the kind's fields are reached
                        // only after the common fields, garrison and inventory have succeeded.
                        return StreamFields(stream) && m_garrison->Stream(env, m_id) &&
                               m_inventory->Stream(env, m_id) && StreamKind(map, stream);
                      });
}

bool CFortification::StreamFields(IKelmoraStream* stream)
{
  // The same list serves reading and writing, which keeps names and order alike in both
  // directions. Owner and stack hand over the OwnerPtr itself because either identifier may be
  // absent.
  return StreamOwnId(stream, "CITY_ID", m_id) && stream->StreamText("NAME_TXT", m_name.Get()) &&
         stream->StreamText("DESC_TXT", m_description.Get()) &&
         stream->StreamInt("OBJV", m_objectiveCount.Get()) &&
         StreamOptionalOwnedId(stream, "OWNER", &m_owner) &&
         StreamOptionalOwnedId(stream, "STACK", &m_stack) &&
         StreamPosition(stream, "POS_X", "POS_Y", &m_position);
}
