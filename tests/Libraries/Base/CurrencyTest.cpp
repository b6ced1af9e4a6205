#include "Base/CCurrency.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Text(const CCurrency& c)
{
  char out[CCurrency::kTextSize];
  return c.ToString(out);
}

CCurrency Parsed(const char* text)
{
  CCurrency c;
  c.Parse(text);
  return c;
}
}

TEST(Currency, PartsInAnyOrderAndEitherCase)
{
  CCurrency a = Parsed("g0001:r0002:y0003:e0004:w0005");
  EXPECT_TRUE(a.IsValid());
  EXPECT_EQ(a, Parsed("W0005:E0004:Y0003:R0002:G0001"));
  EXPECT_EQ(Text(a), "G0001:R0002:Y0003:E0004:W0005");
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(a.Get(i), i + 1);
  }
  EXPECT_EQ(Text(Parsed("G0150:R0000:Y0020:E0000:W0005")), "G0150:R0000:Y0020:E0000:W0005");
  EXPECT_EQ(Text(Parsed("  G9999:R0000:Y0000:E0000:W0000 tail")), "INVALID-CURRENCY"); // W part has 10 chars
  EXPECT_EQ(Text(Parsed("x G9999:R0000:Y0000:E0000:W0000")), "G9999:R0000:Y0000:E0000:W0000");
}

TEST(Currency, BadTextsGiveTheInvalidValue)
{
  CCurrency good = Parsed("G0001:R0002:Y0003:E0004:W0005");
  for (const char* text :
       {"G001:R0002:Y0003:E0004:W0005", "G00001:R0002:Y0003:E0004:W0005", "G00a1:R0002:Y0003:E0004:W0005",
        "G0001:R0002:Y0003:E0004", "INVALID-CURRENCY", "", static_cast<const char*>(nullptr)})
  {
    CCurrency c = good;
    c.Parse(text);
    EXPECT_FALSE(c.IsValid()) << (text ? text : "null");
    EXPECT_EQ(Text(c), "INVALID-CURRENCY");
    EXPECT_EQ(c.Get(0), 10000);
  }
  std::string longText(300, 'G');
  CCurrency c;
  CCurrency::FromString(c, longText.c_str());
  EXPECT_FALSE(c.IsValid());
  CCurrency fresh;
  EXPECT_FALSE(fresh.IsValid());
  EXPECT_EQ(Text(fresh), "INVALID-CURRENCY");
}

TEST(Currency, ArithmeticClampsToTheRange)
{
  CCurrency a = Parsed("G9000:R0100:Y0000:E0000:W0001");
  CCurrency b = Parsed("G2000:R0200:Y0000:E0000:W0001");
  CCurrency sum = a;
  sum += b;
  EXPECT_EQ(sum.Get(0), 9999);
  CCurrency diff = a;
  diff -= b;
  EXPECT_EQ(diff.Get(1), 0);
  EXPECT_EQ(diff.Get(0), 7000);
  CCurrency product = a;
  product *= 10;
  EXPECT_EQ(product.Get(0), 9999);
  product = a;
  product *= 2147483647; // formed in full width before the clamp
  EXPECT_EQ(product.Get(4), 9999);
  CCurrency quotient = a;
  quotient /= 3;
  EXPECT_EQ(quotient.Get(0), 3000);
  EXPECT_EQ(quotient.Get(4), 0);
  quotient = a;
  quotient /= -2;
  EXPECT_TRUE(quotient.IsZero());
  quotient = a;
  quotient /= 0; // no change
  EXPECT_EQ(quotient, a);

  EXPECT_TRUE(a.IsAnyLess(b));
  EXPECT_FALSE(sum.IsAnyLess(a));
  EXPECT_EQ(a.Get(7), 0);
  EXPECT_EQ(a.Set(2, 12000), 9999);
  EXPECT_EQ(a.Get(2), 9999);
  EXPECT_EQ(a.Set(-1, -5), 0);
  a.Clear();
  EXPECT_TRUE(a.IsZero());
  EXPECT_TRUE(a.IsValid());
}
