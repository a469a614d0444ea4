// The built executable, as a player's shell runs it: bad command lines are refused with a
// message and exit code 2 before anything starts; `--help` lists the options.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/file_io.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// What one run left behind. The two streams are kept apart, so a test can require that a message
// went to the error stream and not just somewhere in the output.
struct GameRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs the game through the shell and waits for it to end. `args` is pasted in as shell text, so a
// caller has to put its own quotes around a path, and `''` reaches the game as an empty argument.
// Both logs have fixed names in `dir`, so each run overwrites those of the run before it.
GameRun RunGame(const fs::path& dir, const std::string& args) {
  const fs::path out = dir / "out.log";
  const fs::path err = dir / "err.log";
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' " + args + " > '" + out.string() + "' 2> '" +
                              err.string() + "'";
  const int status = std::system(command.c_str());
  // Only a normal exit has an exit code to take out of the wait status. Anything else gives -1,
  // which none of the tests expects. A log that cannot be read counts as empty text.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadWholeFile(out).value_or(""),
          engine::ReadWholeFile(err).value_or("")};
}

TEST(CommandLine, BadValuesExitWithCode2AndAMessageAndStartNothing) {
  const yolkrise::testing::TempDir dir;
  // An ordinary file, there for the case that asks for a data folder at `a-file/below`: a folder
  // cannot be made under a regular file, so the path fails whatever the user's rights are.
  engine::WriteFileAtomically(dir.Path() / "a-file", "x");
  // `message` is only a part of what must be printed. The path case is built at run time from the
  // temporary folder, which is why `args` is a string and not a literal.
  const struct {
    std::string args;
    const char* message;
  } cases[] = {
      {"--headless --frames -5", "--frames wants a whole number"},
      {"--headless --frames 99999999999999999999", "--frames wants a whole number"},
      {"--headless --frames", "--frames needs a value"},
      {"--headless --autoplay --levels 0", "--levels wants a whole number"},
      {"--headless --autoplay --seed seven", "--seed wants a whole number"},
      {"--headless --data-dir ''", "--data-dir needs a folder"},
      {"--headless --data-dir '" + (dir.Path() / "a-file" / "below").string() + "'", "cannot be used as a folder"},
      {"--headless --screenshot ''", "--screenshot needs a file name"},
      {"--data-dir --headless", "--data-dir needs a value, not the option '--headless'"},
      {"--headless --screenshot --autoplay", "--screenshot needs a value, not the option '--autoplay'"},
      {"--headless --frames --help", "--frames needs a value, not the option '--help'"},
      {"--headless --bogus", "unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const GameRun run = RunGame(dir.Path(), c.args);
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Each refusal has to point the player to the help as well as name the mistake.
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Ran "), std::string::npos) << "the game started: " << run.out;
  }
}

TEST(CommandLine, HelpListsEveryOptionOnALineOfItsOwnAndStartsNothing) {
  const yolkrise::testing::TempDir dir;
  // The last of the three shows that the help also wins when another valid option comes before it.
  for (const char* flag : {"--help", "-h", "--headless --help"}) {
    SCOPED_TRACE(flag);
    const GameRun run = RunGame(dir.Path(), flag);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    // The text looked for starts with a line break and two spaces and ends with a space, so an
    // option that is merely mentioned in another one's description does not count as listed.
    for (const char* option : {"--headless", "--frames N", "--screenshot FILE.png", "--data-dir DIR", "--autoplay",
                               "--levels N", "--seed S", "--help, -h"})
      EXPECT_NE(run.out.find("\n  " + std::string(option) + " "), std::string::npos) << option << "\n" << run.out;
    EXPECT_EQ(run.out.find("Ran "), std::string::npos);
  }
}

TEST(CommandLine, AScreenshotThatCannotBeSavedFailsThePlainRunAndTheAutoplayAlike) {
  const yolkrise::testing::TempDir dir;
  const std::string data = "--data-dir '" + (dir.Path() / "data").string() + "' ";
  for (const std::string mode : {"--frames 3", "--autoplay --frames 3"}) {
    SCOPED_TRACE(mode);
    const GameRun run = RunGame(dir.Path(), "--headless " + data + mode + " --screenshot /nonexistent/x.png");
    // Code 1 is a run that failed, as opposed to the 2 of a refused command line: the arguments
    // here are well formed and the file name fails only when it is used.
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("could not be saved"), std::string::npos);
  }
}

// A path that is there and is not a regular file is left as it is: no PNG replaces a pipe or a
// device, and the run says so.
TEST(CommandLine, AScreenshotOverWhatIsNotARegularFileIsRefused) {
  const yolkrise::testing::TempDir dir;
  const fs::path pipe = dir.Path() / "pipe.png";
  // Nobody reads from this pipe. A game that simply opened it for writing would wait for a reader
  // and hang the test, so the kind of file has to be found out first.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  // The device is reached through a link, so the game must judge what the link leads to and not
  // the link itself.
  fs::create_symlink("/dev/null", dir.Path() / "device.png");
  const std::string data = "--data-dir '" + (dir.Path() / "data").string() + "' ";
  for (const fs::path& target : {pipe, dir.Path() / "device.png"}) {
    SCOPED_TRACE(target);
    const GameRun run = RunGame(dir.Path(), "--headless --frames 3 " + data + "--screenshot '" + target.string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("not a regular file"), std::string::npos) << run.out << run.err;
  }
  // Looked at after both runs: a picture written to a temporary file and renamed over the pipe
  // would show up here as a regular file.
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

}  // namespace
