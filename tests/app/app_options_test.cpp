/*
 * Checks how command-line flags are turned into AppOptions, at and beyond the limits of each
 * value. Both tests go through Parse, which runs the real parser on a made-up command line and
 * collects its exit code, its messages and the options it filled in. Refused values have to give
 * exit code 2 and a message naming the flag; accepted ones give no exit code at all.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

struct Parsed {
  std::optional<int> exit;
  std::string errors;
  AppOptions options;
};

Parsed Parse(std::vector<std::string> args) {
  // The parser gets a program name in first place, as main would pass it.
  args.insert(args.begin(), "kestrowan");
  std::vector<char*> argv;
  // These pointers lead into the strings of args, so args must not change until parsing is done.
  for (std::string& a : args) argv.push_back(a.data());
  Parsed p;
  // Capturing has to start before the parser runs and be ended by the matching Get call, or later
  // output would be swallowed too.
  testing::internal::CaptureStderr();
  p.exit = ParseAppOptions(static_cast<int>(argv.size()), argv.data(), p.options);
  p.errors = testing::internal::GetCapturedStderr();
  return p;
}

TEST(AppOptions, RefusesValuesAFlagCannotTakeNamingTheFlagAndWhatItTakes) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--seed", "-1"}, "--seed: takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed: takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", ""}, "--seed: takes a whole number"},
      {{"--after", "nan"}, "--after: takes a number of seconds from 0 to 3600"},
      {{"--after", "inf"}, "--after: takes a number of seconds from 0 to 3600"},
      {{"--after", "-0.5"}, "--after: takes a number of seconds from 0 to 3600"},
      {{"--frames", "-1"}, "--frames: takes a whole number of frames, 0 or more, not \"-1\""},
      {{"--frames", "abc"}, "--frames: takes a whole number of frames, 0 or more, not \"abc\""},
      {{"--speed", "3"}, "--speed: takes 1, 2 or 4, not \"3\""},
      {{"--frame-time", "0"}, "--frame-time: takes a number of seconds from 0.001 to 0.25"},
      {{"--frame-time", "1"}, "--frame-time: takes a number of seconds from 0.001 to 0.25"},
      {{"--frames", "99999999999"}, "--frames: takes a whole number of frames"},
      {{"--level", ""}, "--level: takes CAMPAIGN:N, CAMPAIGN:N:hard or sandbox:N"},
      {{"--report", ""}, "--report: takes a file name"},
      {{"--data-dir", ""}, "--data-dir: takes a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " \"" + c.args[1] + "\"");
    Parsed p = Parse(c.args);
    EXPECT_EQ(p.exit, 2);
    // Looks for a part of the message, so a case may leave out its ending.
    EXPECT_NE(p.errors.find(c.says), std::string::npos) << p.errors;
  }
}

TEST(AppOptions, TakesTheEdgesOfWhatIsAllowed) {
  Parsed p = Parse({"--seed", "18446744073709551615", "--after", "3600", "--frames", "0", "--level", "aldmark:1"});
  // An empty exit means the program should go on and start; the assertion stops here because the
  // options mean little otherwise.
  ASSERT_FALSE(p.exit) << p.errors;
  EXPECT_EQ(p.options.seed, 18446744073709551615ull);
  EXPECT_EQ(p.options.after, 3600.0);
  EXPECT_EQ(p.options.frames, 0);
  EXPECT_EQ(p.options.level, "aldmark:1");
  // Covers the seed's lower end and a fraction, which binary floating point holds exactly.
  EXPECT_EQ(Parse({"--seed", "0", "--after", "0.25"}).options.after, 0.25);
}

}  // namespace
}  // namespace kw
