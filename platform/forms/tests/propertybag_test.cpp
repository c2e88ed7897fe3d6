#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>

#include "forms/font.h"
#include "forms/propertybag.h"
#include "forms/propertytable.h"
#include "rt/error.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"

namespace {

using forms::PropertyBag;

using rt::testing::ErrorOf;


TEST(PropertyBag, ReadsDefaultsAndLeavesOutValuesEqualToTheirDefault) {
  PropertyBag bag;
  EXPECT_EQ(bag.ReadProperty("Missing", int16_t{7}).ToInteger(), 7);
  EXPECT_TRUE(bag.ReadProperty("Missing").IsEmpty());

  bag.WriteProperty("Height", 360.0f, int16_t{360});  // a single equal to a whole default
  bag.WriteProperty("Flag", true, true);
  bag.WriteProperty("Tip", "", "");
  EXPECT_TRUE(bag.Empty());

  bag.WriteProperty("Flag", false, true);
  bag.WriteProperty("Always", true);  // no default: always kept
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Flag", "Always"}));

  // Writing the default later removes what was saved under the name.
  bag.WriteProperty("flag", true, true);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Always"}));
  // Names are matched regardless of case; a rewrite keeps the entry's place.
  bag.WriteProperty("Second", int32_t{5});
  bag.WriteProperty("ALWAYS", false);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Always", "Second"}));
  EXPECT_FALSE(bag.ReadProperty("always", true).ToBoolean());
}

TEST(PropertyBag, TextRoundTripKeepsEveryTypeAndByte) {
  PropertyBag bag;
  std::string odd = "a=b:c\\d\r\n\t\x80\x9f\xff end";
  auto font = forms::StdFont::Create("Comic Sans, MS", 9.75f, true, true);
  font->Underline(true);
  font->Weight(900);
  bag.WriteProperty("I", int16_t{-32768});
  bag.WriteProperty("L", int32_t{2147483647});
  bag.WriteProperty("S", 0.1f);
  bag.WriteProperty("D", 1.0 / 3.0);
  bag.WriteProperty("B", false);
  bag.WriteProperty("T", odd);
  bag.WriteProperty("Empty text", "");
  bag.WriteProperty("F", forms::FontVariant(font));

  PropertyBag back = PropertyBag::FromText(bag.ToText());
  EXPECT_EQ(back.Names(), bag.Names());
  EXPECT_EQ(back.ReadProperty("I").Type(), rt::VarType::Integer);
  EXPECT_EQ(back.ReadProperty("I").ToInteger(), -32768);
  EXPECT_EQ(back.ReadProperty("L").ToLong(), 2147483647);
  EXPECT_EQ(back.ReadProperty("S").Type(), rt::VarType::Single);
  EXPECT_EQ(back.ReadProperty("S").ToSingle(), 0.1f);
  EXPECT_EQ(back.ReadProperty("D").ToDouble(), 1.0 / 3.0);
  EXPECT_EQ(back.ReadProperty("B").Type(), rt::VarType::Boolean);
  EXPECT_FALSE(back.ReadProperty("B", true).ToBoolean());
  EXPECT_EQ(back.ReadProperty("T").ToText(), odd);
  EXPECT_EQ(back.ReadProperty("Empty text", "x").ToText(), "");
  auto f = forms::FontFromVariant(back.ReadProperty("F"));
  EXPECT_TRUE(f->SameAs(*font));
  EXPECT_EQ(f->Name(), "Comic Sans, MS");
  EXPECT_EQ(f->Weight(), 900);
  EXPECT_TRUE(f->Italic());
  EXPECT_TRUE(f->Underline());
  EXPECT_FALSE(f->Strikethrough());
  // One line per entry: the escapes keep line ends out of the values.
  std::string text = bag.ToText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
}

TEST(PropertyBag, FontsAreCopiedInAndOut) {
  auto font = forms::StdFont::Create("Arial", 10);
  PropertyBag bag;
  bag.WriteProperty("Font", forms::FontVariant(font));
  font->Bold(true);  // a later change of the control's font is not in the saved bag
  auto first = forms::FontFromVariant(bag.ReadProperty("Font"));
  EXPECT_FALSE(first->Bold());
  first->Italic(true);  // nor does a reader's change reach the bag
  EXPECT_FALSE(forms::FontFromVariant(bag.ReadProperty("Font"))->Italic());
  // A font equal to its default, by settings, is left out.
  PropertyBag other;
  other.WriteProperty("Font", forms::FontVariant(forms::StdFont::Create("ARIAL", 10)),
                      forms::FontVariant(forms::StdFont::Create("Arial", 10)));
  EXPECT_TRUE(other.Empty());
}

TEST(PropertyBag, FileRoundTripAndMissingFile) {
  rt::testing::TempStartFolder folder;
  const auto& dir = folder.Path();
  PropertyBag bag;
  bag.WriteProperty("CounterValue", int16_t{42});
  bag.WriteProperty("OKToolTipText", "Press \"OK\"");
  bag.SaveToFile(dir / "bag.txt");
  PropertyBag back = PropertyBag::LoadFromFile(dir / "bag.txt");
  EXPECT_EQ(back.ToText(), bag.ToText());
  EXPECT_EQ(ErrorOf([&] { PropertyBag::LoadFromFile(dir / "none.txt"); }), rt::err::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { bag.SaveToFile(dir / "no" / "such" / "folder.txt"); }), rt::err::PathFileAccessError);
  std::filesystem::remove_all(dir);
}

// What stands at a bag's name and is no file of bags is refused at once: nothing waits for
// a pipe's writer, and a device is read no further than a bag file may be long. Each load
// runs in a child process, whose watchdog turns a load that waits or reads for ever into a
// failure.
TEST(PropertyBag, ALoadRefusesWhatIsNoFileWithoutWaiting) {
  rt::testing::TempStartFolder folder;
  const auto& dir = folder.Path();
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir / "socket").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(socket);  // the socket stays at its name
  folder.MakeFolder("folder");

  struct Row {
    const char* name;
    std::filesystem::path path;
    int32_t error;
  };
  const Row rows[] = {
      {"a pipe with no writer", dir / "pipe", rt::err::PathFileAccessError},
      {"a socket", dir / "socket", rt::err::PathFileAccessError},
      {"a folder", dir / "folder", rt::err::PathFileAccessError},
      {"a device that does not end", "/dev/zero", rt::err::OutOfMemory},
      {"a device that ends", "/dev/null", 0},  // read as any file: an empty bag
  };
  for (const Row& row : rows) {
    rt::testing::ChildProcess load([&] { return ErrorOf([&] { PropertyBag::LoadFromFile(row.path); }); }, 10);
    EXPECT_EQ(load.Wait(), row.error) << row.name;
  }
}

// A regular file is read whole up to the bound; one byte longer is refused from its length.
// Both are sparse: NUL bytes, then a line that makes them one entry's name.
TEST(PropertyBag, ALoadReadsAFileAsLongAsTheBoundAndRefusesALongerOne) {
  rt::testing::TempStartFolder folder;
  const std::string last = "=String:end\n";
  auto sparseFile = [&](const char* name, int64_t size) {
    const auto path = folder.Path() / name;
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, static_cast<uintmax_t>(size) - last.size());
    std::ofstream(path, std::ios::binary | std::ios::app) << last;
    return path;
  };
  constexpr int64_t kMost = forms::detail::kMostBagFileBytes;
  const PropertyBag bag = PropertyBag::LoadFromFile(sparseFile("whole.txt", kMost));
  const auto names = bag.Names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].size(), kMost - last.size());
  EXPECT_EQ(bag.ReadProperty(names[0]).ToText(), "end");
  EXPECT_EQ(ErrorOf([&] { PropertyBag::LoadFromFile(sparseFile("longer.txt", kMost + 1)); }), rt::err::OutOfMemory);
}

TEST(PropertyBag, AFailedSaveKeepsTheFileSavedBefore) {
  rt::testing::TempStartFolder folder;
  const auto path = folder.Path() / "bag.txt";
  PropertyBag older, newer;
  older.WriteProperty("CounterValue", int16_t{1});
  newer.WriteProperty("CounterValue", int16_t{2});
  rt::testing::ExpectSafeUnderEveryFault({"bag.txt", [&] { older.SaveToFile(path); }, [&] { newer.SaveToFile(path); },
                                          [&] { return PropertyBag::LoadFromFile(path).ToText(); }});
}

TEST(PropertyBag, ASaveThroughLinksReachesTheNameTheyLeadTo) {
  rt::testing::TempStartFolder folder;
  PropertyBag older, newer;
  older.WriteProperty("CounterValue", int16_t{1});
  newer.WriteProperty("CounterValue", int16_t{2});
  older.SaveToFile(folder.Path() / "older.txt");
  rt::testing::ExpectSavedThroughLinks(
      {"bag.txt", folder.ReadFile("older.txt"), [] {}, [&] { newer.SaveToFile(folder.Path() / "bag.txt"); }});
}

TEST(PropertyBag, BadLinesRaiseTypeMismatch) {
  const char* bad[] = {
      "NoEquals",           "=Integer:1",         "X=Integer",           "X=Integer:",
      "X=Integer:1.5",      "X=Integer:40000",    "X=Long:9999999999",   "X=Single:abc",
      "X=Single: 1",        "X=Boolean:Yes",      "X=Thing:1",           "X=String:\\q",
      "X=String:\\x4",      "X=Font:10,400,-",    "X=Font:10,400,Q,Arial", "X=Font:ten,400,-,Arial",
  };
  for (const char* line : bad)
    EXPECT_EQ(ErrorOf([&] { PropertyBag::FromText(line); }), rt::err::TypeMismatch) << line;
  // Blank lines and Windows line ends are fine.
  PropertyBag ok = PropertyBag::FromText("\r\nA=Integer:1\r\n\r\nB=String:x\r\n");
  EXPECT_EQ(ok.Names(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(ok.ReadProperty("B").ToText(), "x");
}

// A number beyond its type's range would be saved as "inf", which no bag reads back.
TEST(PropertyBag, NumbersBeyondTheirRangeAreNoEntries) {
  for (const char* line : {"X=Single:1e39", "X=Font:1e39,400,-,Arial", "X=Double:1e400", "X=Single:-1e39"})
    EXPECT_EQ(ErrorOf([&] { PropertyBag::FromText(line); }), rt::err::TypeMismatch) << line;
  EXPECT_EQ(PropertyBag::FromText("X=Single:3.4e38").ToText(), "X=Single:3.39999995e+38\n");  // the largest still reads
}

// The writer's text of a Single at either end of the range, of either sign or as a font's
// size, reads back as the same value and the same text.
TEST(PropertyBag, EverySingleTheWriterWritesReadsBack) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  struct Row {
    const char* name;
    rt::Variant value;
    const char* text;
  };
  const Row rows[] = {
      {"largest", kLargest, "X=Single:3.40282347e+38\n"},
      {"largest negative", -kLargest, "X=Single:-3.40282347e+38\n"},
      {"largest font size", forms::FontVariant(forms::StdFont::Create("Arial", kLargest)),
       "X=Font:3.40282347e+38,400,-,Arial\n"},
      {"least", std::numeric_limits<float>::denorm_min(), "X=Single:1.40129846e-45\n"},
  };
  for (const Row& row : rows) {
    PropertyBag bag;
    bag.WriteProperty("X", row.value);
    EXPECT_EQ(bag.ToText(), row.text) << row.name;
    PropertyBag back;
    EXPECT_EQ(ErrorOf([&] { back = PropertyBag::FromText(row.text); }), 0) << row.name;
    EXPECT_TRUE(forms::detail::SameValue(back.ReadProperty("X"), row.value)) << row.name;
    EXPECT_EQ(back.ToText(), row.text) << row.name;
  }
}

// Only a text whose value rounds to an infinite Single is refused; the rest of a number
// past the largest Single's text rounds down to it.
TEST(PropertyBag, ASingleIsRefusedOnlyWhenItRoundsToInfinity) {
  struct Row {
    const char* line;
    const char* readsAs;  // nullptr: refused with 13
  };
  const Row rows[] = {
      {"X=Single:3.4028234e38", "X=Single:3.40282347e+38\n"},
      {"X=Single:-3.4028235e38", "X=Single:-3.40282347e+38\n"},
      {"X=Font:3.4028235e38,700,I,Arial", "X=Font:3.40282347e+38,700,I,Arial\n"},
      // Just under the midpoint between the largest Single and the next power of two: a
      // double rounds it up to the midpoint, the Single down to the largest.
      {"X=Single:340282356779733661637539395458142568447", "X=Single:3.40282347e+38\n"},
      {"X=Single:340282356779733661637539395458142568448", nullptr},  // the midpoint itself
      {"X=Single:3.5e38", nullptr},
      {"X=Single:-3.5e38", nullptr},
      {"X=Font:3.5e38,400,-,Arial", nullptr},
      {"X=Single:1e39", nullptr},
      {"X=Single:1e-50", "X=Single:0\n"},  // too small is zero, as before
  };
  for (const Row& row : rows) {
    PropertyBag bag;
    const int32_t error = ErrorOf([&] { bag = PropertyBag::FromText(row.line); });
    if (!row.readsAs) {
      EXPECT_EQ(error, rt::err::TypeMismatch) << row.line;
      continue;
    }
    EXPECT_EQ(error, 0) << row.line;
    EXPECT_EQ(bag.ToText(), row.readsAs) << row.line;
  }
}

TEST(PropertyBag, ValuesWithoutATextFormCannotBeSaved) {
  PropertyBag bag;
  bag.WriteProperty("When", rt::Variant(rt::Date{1.5}));
  EXPECT_EQ(ErrorOf([&] { (void)bag.ToText(); }), rt::err::TypeMismatch);
}

// A row written against a default that a bag without it leaves at the current value, beside
// an ordinary row that a bag without it sets to its default.
TEST(PropertyTable, ARowKeepingTheCurrentValueIsWrittenAgainstItsDefault) {
  struct Control {
    int16_t back = 3;
    int16_t value = 9;
  };
  forms::PropertyTable<Control> table;
  table.AddKeepingCurrent<int16_t>("Back", 0, [](const Control& c) { return c.back; },
                                   [](Control& c, int16_t v) { c.back = v; });
  table.Add<int16_t>("Value", 1, [](const Control& c) { return c.value; }, [](Control& c, int16_t v) { c.value = v; });

  Control c;
  table.Read(c, PropertyBag());
  EXPECT_EQ(c.back, 3);
  EXPECT_EQ(c.value, 1);

  PropertyBag saved;
  c.back = 0;
  table.Write(c, saved);
  EXPECT_TRUE(saved.Empty());
  c.back = 2;
  table.Write(c, saved);
  Control other;
  table.Read(other, saved);
  EXPECT_EQ(other.back, 2);
}

// A row saved whatever its value, which a bag without it reads as its default.
TEST(PropertyTable, ARowAlwaysWrittenIsSavedAtItsDefaultToo) {
  struct Control {
    int32_t value = 5;
  };
  forms::PropertyTable<Control> table;
  table.AddAlwaysWritten<int32_t>("Value", 2, [](const Control& c) { return c.value; },
                                  [](Control& c, int32_t v) { c.value = v; });
  Control c;
  table.Read(c, PropertyBag());
  EXPECT_EQ(c.value, 2);
  PropertyBag saved;
  table.Write(c, saved);
  EXPECT_TRUE(saved.Contains("Value"));
  EXPECT_EQ(saved.ReadProperty("Value").ToLong(), 2);
}

}  // namespace
