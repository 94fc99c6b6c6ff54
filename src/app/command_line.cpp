/*
 * Turns the program's arguments into a CommandLine, and that into the GameOptions a session is
 * built from. Parsing goes from left to right and stops at the first error. Conflicts between
 * options are checked after the loop, so there the order in which they were typed doesn't matter.
 * Errors come back as text, which the caller has to look at before using the options.
 */
#include "app/command_line.h"

#include <charconv>

#include "platform/device/user_data_dir.h"

namespace fb {
namespace {

// Reads the whole text as a number from lowest to highest, both included. from_chars skips no
// leading spaces, takes no plus sign and stops at the first character that doesn't fit, so "60x"
// leaves end short of the text and fails. An empty text and a number too big for the type fail
// too. out is written only on success and keeps its old value otherwise.
template <typename Number>
bool parseNumber(const std::string& text, Number& out, Number lowest, Number highest) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

// A string literal, so the caller has nothing to free. The defaults it names are plain text: a
// default changed in CommandLine has to be changed here too.
const char* usageText() {
  return "usage: frisbee [options]\n"
         "  (no options)          play in a window\n"
         "  --windowed            play in a window (the default)\n"
         "  --fullscreen          play full screen\n"
         "  --headless            run without window, sound or network\n"
         "  --script FILE         run the JSON command lines of FILE (- for stdin); in a window, so\n"
         "                        screenshots work, or without one with --headless\n"
         "  --demo                with --headless: the autopilot plays a career of 20 levels from the\n"
         "                        first scene through the menu, shop and gun choice, and reports\n"
         "  --career N            with --headless: the same for N levels, then the economy: when each\n"
         "                        gun became affordable, the trophies, the final balance\n"
         "  --soak SECONDS        with --headless: the career autopilot plays on for SECONDS of game\n"
         "                        time (1 to 86400) while memory and the engine's counts are watched;\n"
         "                        progress in memory unless --data-dir is given\n"
         "  --bench NAME          with --headless: run a timing workload (empty, waits, frisbees)\n"
         "  --balance             with --headless: play every level at several finger speeds and idle,\n"
         "                        and print the share hit, the points, the time left, lulls, reach and\n"
         "                        golden discs\n"
         "  --check-scenes        check every scene of the build and report problems\n"
         "  --data-dir DIR        keep saved progress in DIR (default: the user's data folder)\n"
         "  --assets DIR          read build.json, scenes and prefabs from DIR (default: the game's)\n"
         "  --seed N              seed of every random draw (default 1)\n"
         "  --fps N               frames per second of game time in scripts, screenshots and headless\n"
         "                        runs (default 60)\n"
         "  --scene NAME          open NAME first instead of the first scene of the build\n"
         "  --screenshot FILE     with a window: save a PNG after --frames N frames and quit\n"
         "  --frames N            frames before the screenshot (default 60)\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineResult result;
  CommandLine& options = result.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Fetches the argument after the flag and moves i onto it, so the loop doesn't read it as an
    // option. Whatever follows is taken, even a text that starts with dashes. On false the error
    // is already set, and the break in the calling branch leaves the for loop.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) {
        result.error = flag + " needs a value";
        return false;
      }
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--windowed") {
      // Of --windowed and --fullscreen the last one given wins.
      options.fullscreen = false;
    } else if (flag == "--fullscreen") {
      options.fullscreen = true;
    } else if (flag == "--check-scenes") {
      options.checkScenes = true;
    } else if (flag == "--demo") {
      options.demo = true;
    } else if (flag == "--career") {
      if (!value(text))
        break;
      int levels = 0;
      if (!parseNumber(text, levels, 1, 1000)) {
        result.error = "--career needs a number of levels from 1 to 1000";
      }
      // Stored even when the number was refused; the error check at the end of the loop body then
      // stops the parsing.
      options.career = levels;
    } else if (flag == "--soak") {
      if (!value(text))
        break;
      int seconds = 0;
      if (!parseNumber(text, seconds, 1, 86400)) {
        result.error = "--soak needs a number of seconds from 1 to 86400";
      }
      options.soak = seconds;
    } else if (flag == "--balance") {
      options.balance = true;
    } else if (flag == "--help" || flag == "-h") {
      // Parsing goes on after --help, so a later mistake still yields an error, with help set as
      // well.
      options.help = true;
    } else if (flag == "--script") {
      if (!value(text))
        break;
      options.script = text;
    } else if (flag == "--data-dir") {
      if (!value(text))
        break;
      options.dataDir = text;
    } else if (flag == "--assets") {
      if (!value(text))
        break;
      options.assetDir = text;
    } else if (flag == "--scene") {
      if (!value(text))
        break;
      options.scene = text;
    } else if (flag == "--bench") {
      if (!value(text))
        break;
      options.bench = text;
    } else if (flag == "--screenshot") {
      if (!value(text))
        break;
      options.screenshot = text;
    } else if (flag == "--seed") {
      if (!value(text))
        break;
      // The type is spelled out because the bare 0 would be deduced as int and clash with the type
      // of the seed. A minus sign is refused for an unsigned number.
      if (!parseNumber<std::uint64_t>(text, options.seed, 0, UINT64_MAX)) {
        result.error = "--seed needs a whole number";
      }
    } else if (flag == "--fps") {
      if (!value(text))
        break;
      if (!parseNumber(text, options.framesPerSecond, 1, 1000)) {
        result.error = "--fps needs a whole number from 1 to 1000";
      }
    } else if (flag == "--frames") {
      if (!value(text))
        break;
      if (!parseNumber(text, options.frames, 1, 1000000)) {
        result.error = "--frames needs a whole number from 1 to 1000000";
      }
    } else {
      result.error = "unknown option " + flag;
    }
    if (!result.error.empty()) {
      break;
    }
  }
  // career, soak and bench are optionals, so this tests whether they were given, not their values.
  if (result.error.empty() &&
      (options.demo || options.balance || options.bench || options.career || options.soak) &&
      !options.headless) {
    result.error = "--demo, --career, --soak, --balance and --bench run headless: add --headless";
  }
  if (result.error.empty() && options.screenshot && (options.headless || options.script)) {
    result.error =
        "--screenshot draws in a window: leave out --headless and --script (scripts have a screenshot "
        "command)";
  }
  return result;
}

// Copies over the settings of the session itself; the scene, the frame rate and the kind of run
// stay with the caller. Without --data-dir the folder comes from userDataDir(), since GameSession
// would build its store without a file path if dataDir were unset.
GameOptions gameOptionsFor(const CommandLine& options) {
  GameOptions game;
  game.dataDir = options.dataDir ? std::filesystem::path(*options.dataDir) : userDataDir();
  if (options.assetDir) {
    game.assetDir = *options.assetDir;
  }
  game.seed = options.seed;
  game.echoLog = true;
  return game;
}

}  // namespace fb
