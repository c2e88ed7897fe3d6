// The command line's drive and folder, and a folder that cannot be selected.
#include <gtest/gtest.h>

#include <optional>

#include "palvuren/Program.h"
#include "rt/path.h"
#include "testsupport.h"

namespace {

using palvuren::CommandLineFolder;
using palvuren::SplitCommandLine;

TEST(CommandLine, SplitsAtTheFirstCommaAndEndsTheFolderAtASlash) {
  const struct {
    const char* line;
    std::optional<CommandLineFolder> want;
  } cases[] = {
      {"", std::nullopt},
      {"C:\\Orvane", std::nullopt},  // no comma: nothing changes
      {"C:,\\Orvane", CommandLineFolder{"C:", "\\Orvane"}},
      {"C:,\\Orvane/debug", CommandLineFolder{"C:", "\\Orvane"}},
      {"C:,\\Orvane /x", CommandLineFolder{"C:", "\\Orvane "}},  // the blank stays in the name
      {"D:,Games\\Orvane,2/a/b", CommandLineFolder{"D:", "Games\\Orvane,2"}},
      {",relative", CommandLineFolder{"", "relative"}},
      {",", CommandLineFolder{"", ""}},
      {"C:,/", CommandLineFolder{"C:", "/"}},
      // A folder of this system's form runs to the end of the line, slashes and blanks too.
      {",/home/me/my cards", CommandLineFolder{"", "/home/me/my cards"}},
      {"x,/tmp/a/b/", CommandLineFolder{"x", "/tmp/a/b/"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.want) << c.line;
}

TEST(CommandLine, AFolderThatCannotBeSelectedEndsTheStartWithStatusTwo) {
  rt::testing::TempStartFolder start("palvuren");
  testing::internal::CaptureStderr();
  EXPECT_EQ(palvuren::StartUp(",/no/such/folder/here"), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("76"), std::string::npos) << err;
  EXPECT_NE(err.find("/no/such/folder/here"), std::string::npos) << err;
}

}  // namespace
