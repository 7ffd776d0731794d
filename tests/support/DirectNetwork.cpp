#include "support/DirectNetwork.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

void dropProxyEnvironment() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        if (std::getenv(name) != nullptr) unsetenv(name);
}

namespace {

// Runs before the first test, while no request thread exists yet.
class DirectNetwork : public ::testing::Environment {
  public:
    void SetUp() override { dropProxyEnvironment(); }
};

[[maybe_unused]] ::testing::Environment* const kDirectNetwork =
    ::testing::AddGlobalTestEnvironment(new DirectNetwork);

}  // namespace

}  // namespace testsupport
