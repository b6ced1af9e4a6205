/*
 * Maps stream class names to factories and live objects back to their factories. Registration
 * writes straight to the one Registry object, while every look-up goes through FilledRegistry,
 * which first has the library's classes registered. Both indexes store positions in one vector of
 * factories, so that vector only ever grows.
 */
#include "Scenario/Storage/StreamClassRegistry.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/CStringTree.h"
#include "Base/Strings/TextHelpers.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Storage/CStreamRegisterBase.h"
#include "Scenario/Storage/StreamClassList.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace
{
class Registry
{
public:
  bool Register(CStreamRegisterBase* factory, const char* name)
  {
    if (factory == nullptr || name == nullptr)
    {
      return false;
    }
    int index = static_cast<int>(m_factories.size());
    // The name goes in first, because a duplicate must be refused before the vector or the class
    // index changes. The index taken above is the position that push_back then fills.
    if (!m_names.Insert(name, index))
    {
      return false;
    }
    m_factories.push_back(factory);
    // emplace keeps an existing entry, so a class registered under two names is found by both but
    // reported under the first.
    m_byClass.emplace(std::type_index(factory->GetClass()), index);
    return true;
  }

  CStreamRegisterBase* FindByName(const char* name) const
  {
    int index = 0;
    if (name == nullptr || !m_names.Find(name, &index))
    {
      return nullptr;
    }
    return m_factories[static_cast<std::size_t>(index)];
  }

  CStreamRegisterBase* FindByClass(const std::type_info& type) const
  {
    auto found = m_byClass.find(std::type_index(type));
    return found == m_byClass.end() ? nullptr : m_factories[static_cast<std::size_t>(found->second)];
  }

  const std::vector<CStreamRegisterBase*>& Factories() const { return m_factories; }

private:
  std::vector<CStreamRegisterBase*> m_factories; // in registration order, not owned
  CStringTree m_names;
  std::unordered_map<std::type_index, int> m_byClass;
};

Registry& TheRegistry()
{
  static Registry registry;
  return registry;
}

// The readers' view: the library's own classes are registered before the
// first look-up.
const Registry& FilledRegistry()
{
  // The static's initializer runs the registration exactly once. Registering must go through
  // TheRegistry: a call to FilledRegistry from inside would re-enter this unfinished initializer.
  static const bool filled = (RegisterScenarioStreamClasses(), true);
  (void)filled;
  return TheRegistry();
}
}

bool RegisterStreamClass(CStreamRegisterBase* factory, const char* name)
{
  return TheRegistry().Register(factory, name);
}

CStreamRegisterBase* FindStreamClass(const char* name)
{
  return FilledRegistry().FindByName(name);
}

bool CreateStreamObject(const char* name, const CKelmoraID* id, IKelScenarioObject** out)
{
  if (out == nullptr || *out != nullptr || id == nullptr)
  {
    return false;
  }
  // An unknown or null name yields no factory, and the identifier's type is checked before
  // anything is created.
  CStreamRegisterBase* factory = FindStreamClass(name);
  if (factory == nullptr || !factory->AcceptsId(*id))
  {
    return false;
  }
  *out = factory->Create(id);
  return *out != nullptr;
}

std::vector<const CStreamRegisterBase*> ListStreamClasses()
{
  const std::vector<CStreamRegisterBase*>& factories = FilledRegistry().Factories();
  return {factories.begin(), factories.end()};
}

const CStreamRegisterBase* FindStreamClassOf(const IKelScenarioObject* object)
{
  if (object == nullptr)
  {
    return nullptr;
  }
  // typeid of the dereferenced pointer gives the object's dynamic type, not the interface.
  return FilledRegistry().FindByClass(typeid(*object));
}

bool GetStreamClassName(char* buffer, const IKelScenarioObject* object)
{
  if (buffer == nullptr)
  {
    return false;
  }
  buffer[0] = '\0';
  const CStreamRegisterBase* factory = FindStreamClassOf(object);
  if (factory == nullptr)
  {
    return false;
  }
  SafeStrCopy(buffer, factory->GetName(), 256);
  return true;
}
