/*
 * Turns the argument vector into a `LaunchOptions` in one pass from left to right, and builds the
 * usage text from a table. The two are separate: the chain of comparisons decides what is accepted
 * and `kOptions` only what is printed, so a new option goes into both. Input that is refused
 * leaves as a `CommandLineError`, so a caller gets a complete set of options or none.
 */
#include "app/launch_options.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace yolkrise::app {

namespace {

// An empty `value` marks an option without one; it must not be null, since the help text reads its
// first character.
struct OptionHelp {
  const char* name;
  const char* value;
  const char* text;
};

// Every option the game knows; the README's table lists the same.
constexpr OptionHelp kOptions[] = {
    {"--headless", "", "no window; frames are stepped on the virtual clock as fast as they run"},
    {"--frames", "N", "stop after N frames (1 to 100000000)"},
    {"--screenshot", "FILE.png", "save the last frame as a PNG when the run ends (headless too)"},
    {"--data-dir", "DIR", "keep settings and save files in DIR instead of ~/.local/share/yolkrise"},
    {"--autoplay", "", "a simple bot plays: it lays eggs when a wall or a gap is ahead"},
    {"--levels", "N", "with --autoplay: play N levels from the start (1 to 100000, default 1)"},
    {"--seed", "S", "fix the random sequence (0 to 4294967295), so that two runs play alike"},
    {"--dev-tools", "", "development builds: the cheat panel and the advert overlay open (F1, F2 toggle them)"},
    {"--level-visualizer", "", "development builds: the level visualiser's scene instead of the game"},
    {"--help, -h", "", "print these options and stop"},
};

// A whole decimal number from `least` to `most`, or an error naming the option.
template <class T>
T ReadNumber(std::string_view option, std::string_view text, T least, T most) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` accepts no leading space or plus sign and reports a number too big for `T` as an
  // error. It stops quietly at the first foreign character, so the test of `end` is what refuses
  // "12x".
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
    throw CommandLineError(std::string(option) + " wants a whole number from " + std::to_string(least) + " to " +
                           std::to_string(most) + ", not '" + std::string(text) + "'");
  return value;
}

}  // namespace

LaunchOptions ParseLaunchOptions(int argc, char** argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The value after an option that takes one.
    auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw CommandLineError(std::string(arg) + " needs a value");
      // Moves the loop's own `i` on, so that the value is not read as an option next. A second
      // call for the same option would swallow another argument.
      const std::string_view next = argv[++i];
      // "--data-dir --headless" forgot the folder: the next option is not taken as one.
      if (next.starts_with("--") || next == "-h")
        throw CommandLineError(std::string(arg) + " needs a value, not the option '" + std::string(next) + "'");
      return next;
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad option later in the line still throws.
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      // A repeated option overwrites the earlier one: "--frames 5 --frames 9" gives 9.
      options.frames = ReadNumber<long>(arg, value(), 1, kMostFrames);
    } else if (arg == "--data-dir") {
      const std::string_view dir = value();
      if (dir.empty()) throw CommandLineError("--data-dir needs a folder, not an empty text");
      options.dataDir = std::filesystem::path(dir);
    } else if (arg == "--screenshot") {
      const std::string_view file = value();
      if (file.empty()) throw CommandLineError("--screenshot needs a file name, not an empty text");
      options.screenshot = std::filesystem::path(file);
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--levels") {
      // Read as `long` to match the limit's type; the range check keeps the result within an
      // `int`.
      options.levels = static_cast<int>(ReadNumber<long>(arg, value(), 1, kMostLevels));
    } else if (arg == "--dev-tools") {
      options.devTools = true;
    } else if (arg == "--level-visualizer") {
      options.levelVisualizer = true;
    } else if (arg == "--seed") {
      options.seed = ReadNumber<std::uint32_t>(arg, value(), 0, UINT32_MAX);
    } else {
      throw CommandLineError("unknown option '" + std::string(arg) + "'");
    }
  }
  return options;
}

std::string LaunchOptionsHelp() {
  std::string text = "Usage: yolkrise [options]\n";
  for (const OptionHelp& option : kOptions) {
    std::string left = std::string("  ") + option.name;
    if (*option.value) left += std::string(" ") + option.value;
    // Pads the left part to column 26, or further if needed to leave two spaces before the text: "
    // --frames N" has 12 characters and gets 14 spaces, while a part of 30 would end at 32.
    left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
    text += left + option.text + "\n";
  }
  return text;
}

}  // namespace yolkrise::app
