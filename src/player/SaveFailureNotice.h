#pragma once

#include <string>
#include <string_view>

// What the player is told when the save cannot be written (a full disk, a folder taken away):
// once when saving starts to fail, not at every later try, and once when a save gets through
// again. The progress stays in memory meanwhile and the next save that works writes all of it.
class SaveFailureNotice {
  public:
    // The outcome of one save; error is the file layer's reason when it failed.
    static void report(bool saved, std::string_view error);
    // The message for a failure with this reason.
    static std::string failedText(std::string_view error);
    static constexpr std::string_view kSavedAgainText = "Your progress is saved again.";
    // A new run: no failure shown yet.
    static void reset();

  private:
    static inline bool failing_ = false;
};
