// The entry of every test program: each test runs inside its own owner of
// the global services, so whatever a test starts (shell, display, fonts,
// sound, interface manager...) ends after it, newest first, and the next test
// starts from nothing.
#include "Base/Shell/CGlobalServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
class ServicesPerTest : public ::testing::EmptyTestEventListener
{
public:
  void OnTestStart(const ::testing::TestInfo&) override { m_owner = std::make_unique<CGlobalServices>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { m_owner.reset(); }

private:
  std::unique_ptr<CGlobalServices> m_owner;
};
} // namespace

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  // Games that host in a test listen on the loopback only.
  setenv("ZORVATH_LISTEN_ADDRESS", "127.0.0.1", 0);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ServicesPerTest);
  return RUN_ALL_TESTS();
}
