/*
 * Tests the registry that leads from a stored class name to the factory for its objects, and from
 * an object back to its name. The classes looked up here are registered by static objects defined
 * beside the test classes, so they can be found without any set-up. The tests cover exact lookup
 * and refused registrations, creation with its refusals, and the name taken from an object's
 * dynamic type.
 */
#include "Scenario/Storage/StreamClassRegistry.h"
#include "Scenario/Storage/CStreamRegisterBase.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using zvtest::CTestDerived;
using zvtest::CTestObject;
using zvtest::CTestUnregistered;
using zvtest::ScenarioId;

namespace
{
TEST(StreamClassRegistry, NamesFindTheirFactoriesExactly)
{
  CStreamRegisterBase* factory = FindStreamClass(CTestObject::kClassName);
  ASSERT_NE(factory, nullptr);
  EXPECT_STREQ(factory->GetName(), CTestObject::kClassName);
  // The match is exact: neither a name in another case nor one that is a character short finds the
  // factory.
  EXPECT_EQ(FindStreamClass(".?avctestobject@@"), nullptr);
  EXPECT_EQ(FindStreamClass(".?AVCTestObject@"), nullptr);
  EXPECT_EQ(FindStreamClass(""), nullptr);
  EXPECT_EQ(FindStreamClass(nullptr), nullptr);

  // A second registration of a name keeps the first factory.
  EXPECT_FALSE(RegisterStreamClass(FindStreamClass(".?AVCTestDerived@@"), CTestObject::kClassName));
  EXPECT_EQ(FindStreamClass(CTestObject::kClassName), factory);
  // A null factory is refused although the name is unused.
  EXPECT_FALSE(RegisterStreamClass(nullptr, ".?AVNothing@@"));
}

TEST(StreamClassRegistry, CreatesEmptyObjectsOfTheClassesType)
{
  const CKelmoraID unit = ScenarioId(1, "UN", 7);
  IKelScenarioObject* made = nullptr;
  ASSERT_TRUE(CreateStreamObject(CTestObject::kClassName, &unit, &made));
  // Takes ownership before the next assertions, so that an early return still deletes the object.
  std::unique_ptr<IKelScenarioObject> owner(made);
  ASSERT_NE(dynamic_cast<CTestObject*>(made), nullptr);
  EXPECT_EQ(typeid(*made), typeid(CTestObject));
  EXPECT_EQ(*made->GetId(), unit);

  // A set output, a null output, an unknown name, an identifier of another
  // type and the invalid identifier are refused, and *out stays.
  const CKelmoraID stack = ScenarioId(1, "KC", 7);
  const CKelmoraID invalid;
  // Starts out set, while the other arguments equal those of the successful call, so the refusal
  // can come from the output alone.
  IKelScenarioObject* kept = made;
  EXPECT_FALSE(CreateStreamObject(CTestObject::kClassName, &unit, &kept));
  EXPECT_EQ(kept, made);
  EXPECT_FALSE(CreateStreamObject(CTestObject::kClassName, &unit, nullptr));
  IKelScenarioObject* none = nullptr;
  EXPECT_FALSE(CreateStreamObject(".?AVCUnknown@@", &unit, &none));
  EXPECT_FALSE(CreateStreamObject(CTestObject::kClassName, &stack, &none));
  EXPECT_FALSE(CreateStreamObject(CTestObject::kClassName, &invalid, &none));
  EXPECT_FALSE(CreateStreamObject(CTestObject::kClassName, nullptr, &none));
  EXPECT_EQ(none, nullptr);
}

TEST(StreamClassRegistry, NameOfTheMostDerivedClass)
{
  const CKelmoraID unit = ScenarioId(1, "UN", 1);
  CTestObject base(&unit);
  CTestDerived derived(&unit);
  // Its base class is registered, which shows that the lookup does not fall back to the base's
  // name.
  CTestUnregistered unregistered(&unit);
  char buffer[256];
  ASSERT_TRUE(GetStreamClassName(buffer, &base));
  EXPECT_STREQ(buffer, ".?AVCTestObject@@");
  ASSERT_TRUE(GetStreamClassName(buffer, &derived));
  EXPECT_STREQ(buffer, ".?AVCTestDerived@@");
  // The old contents make the later comparison prove that a failure empties the buffer.
  std::strcpy(buffer, "left over");
  EXPECT_FALSE(GetStreamClassName(buffer, &unregistered));
  EXPECT_STREQ(buffer, "");
  std::strcpy(buffer, "left over");
  EXPECT_FALSE(GetStreamClassName(buffer, nullptr));
  EXPECT_STREQ(buffer, "");
}
}
