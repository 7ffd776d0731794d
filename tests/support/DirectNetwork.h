#pragma once

namespace testsupport {

// libcurl sends even a request for 127.0.0.1 through a proxy named in the environment
// (http_proxy, https_proxy, all_proxy). The tests talk to the local services and to nothing
// else, so the test program drops those variables before its first test; this is the step
// it runs.
void dropProxyEnvironment();

}  // namespace testsupport
