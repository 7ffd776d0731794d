/*
 * Turns the program's arguments into a CommandLine, or into one error message for the first
 * argument it cannot accept. A table pairs each option that takes a value with a setter that
 * checks the text and stores it; a loop finds the option, fetches its value and calls the setter.
 * An option given twice keeps its last value, since the setter overwrites.
 */
#include "engine/scene/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

#include "engine/base/Culture.h"
#include "engine/host/DesktopStore.h"

namespace engine {

std::string CommandLine::usage() {
    return "usage: bingo [options]\n"
           "  --headless          run without a window (no display needed)\n"
           "  --frames N          stop after N frames\n"
           "  --dt S              step every frame by S seconds instead of the real clock\n"
           "  --seed N            seed of the random generator\n"
           "  --now DATE          start the device clock at DATE (\"M/d/yyyy h:mm:ss AM\" or\n"
           "                      \"MM/dd/yyyy HH:mm:ss\")\n"
           "  --data-dir DIR      the game's data folder (default: found beside the program)\n"
           "  --user-dir DIR      where saves, settings and logs go\n"
           "                      (default: ~/.local/share/bingo)\n"
           "  --scene NAME        start in this scene\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --store END         every purchase ends completed (default), cancelled or failed\n"
           "  --help              show this text\n";
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string* error) {
    CommandLine cl;
    auto fail = [&](std::string msg) -> std::optional<CommandLine> {
        if (error) *error = std::move(msg);
        return std::nullopt;
    };
    using Setter = std::function<bool(const std::string&)>;
    // The setters write into cl by reference, so the table must not outlive this call. On bad text
    // they return false before storing, and the loop below turns that into the error.
    const std::map<std::string, Setter> valued = {
        {"--frames",
         [&](const std::string& v) {
             int64_t n = 0;
             if (!culture::parseInt64(v, n) || n < 0) return false;
             cl.frames = n;
             return true;
         }},
        {"--dt",
         [&](const std::string& v) {
             double d = 0;
             // Written as !(d > 0) so that a NaN is refused along with zero and negatives; 0.02
             // passes, 1.5 does not.
             if (!culture::parseDouble(v, d) || !(d > 0) || d > 1) return false;
             cl.dt = d;
             return true;
         }},
        {"--seed",
         [&](const std::string& v) {
             uint64_t n = 0;
             auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
             // from_chars stops at the first character it cannot use, so the end is compared too:
             // "12x" leaves p at the x and is refused. A minus sign or an overflow shows up in ec.
             if (ec != std::errc() || p != v.data() + v.size()) return false;
             cl.seed = n;
             return true;
         }},
        {"--now", [&](const std::string& v) { return !v.empty() && (cl.now = v, true); }},
        {"--data-dir", [&](const std::string& v) { return !v.empty() && (cl.dataDir = v, true); }},
        {"--user-dir", [&](const std::string& v) { return !v.empty() && (cl.userDir = v, true); }},
        {"--scene", [&](const std::string& v) { return !v.empty() && (cl.scene = v, true); }},
        {"--store",
         [&](const std::string& v) {
             return DesktopStore::parseOutcome(v).has_value() && (cl.store = v, true);
         }},
        {"--screenshot",
         [&](const std::string& v) { return !v.empty() && (cl.screenshot = v, true); }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i], value;
        bool inlineValue = false;
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            // Cut at the first '=', so the value may hold more of them: "--scene=a=b" gives the
            // option --scene and the value a=b.
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            inlineValue = true;
        }
        if (a == "--headless" || a == "--help" || a == "-h") {
            if (inlineValue) return fail("option " + a + " takes no value");
            (a == "--headless" ? cl.headless : cl.help) = true;
            continue;
        }
        auto it = valued.find(a);
        if (it == valued.end()) return fail("unknown option: " + args[i]);
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail("option " + a + " needs a value");
            // The next argument is taken as the value whatever it looks like, and ++i keeps the
            // loop from reading it again as an option.
            value = args[++i];
        }
        if (!it->second(value)) return fail("bad value for " + a + ": \"" + value + "\"");
    }
    return cl;
}

}  // namespace engine
