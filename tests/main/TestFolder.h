#pragma once

#include <filesystem>

namespace testmain {

// The temporary folder of this test process. Before any test runs, the user folder, HOME, the
// XDG folders and TMPDIR all point into it, and a default user folder outside it ends the
// process: no test can read or overwrite a real player's settings or save.
const std::filesystem::path& root();

}  // namespace testmain
