#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "rt/error.h"
#include "rt/file.h"
#include "rt/testing/filefault.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"
#include "wendrake/genericDataExport.h"

namespace {

using wendrake::genericDataExport;

struct ExportFixture : ::testing::Test {
  // The error a call raises; number 0 when none.
  static rt::RuntimeError ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const rt::RuntimeError& e) {
      return e;
    }
    return rt::RuntimeError(0, "", "");
  }

  rt::testing::TempStartFolder folder;
};

TEST_F(ExportFixture, TheExampleLineByteForByte) {
  genericDataExport x;
  x.FileName("Stats.SHT");
  x.BeginningOfData();
  x.BeginningOfRecord();
  x.HereIsARowHeaderField("Seat1");
  x.BeginningOfCell();
  x.HereIsAField(12);
  x.MarkEndOfCell();
  x.HereIsAField(345);
  x.MarkEndOfRecord();
  x.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("Stats.SHT"), "Seat1, 0000012, 0000345\r\n");
  EXPECT_EQ(x.RecordCount(), 0);  // never advanced
}

TEST_F(ExportFixture, NumbersAreZeroPaddedToSevenDigits) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0000000"},           {-1, "-0000001"},          {-5, "-0000005"},
      {12, "0000012"},          {1234567, "1234567"},      {12345678, "12345678"},
      {-12345678, "-12345678"}, {2147483647, "2147483647"}, {INT32_MIN, "-2147483648"},
  };
  genericDataExport x;
  x.FileName("n.SHT");
  x.BeginningOfData();
  std::string expected;
  for (auto [value, text] : cases) {
    x.HereIsAField(value);
    x.MarkEndOfRecord();
    expected += std::string(text) + "\r\n";
  }
  x.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("n.SHT"), expected);
}

TEST_F(ExportFixture, HeaderRowsLoseTheirLastCharacterAndCellsTheirLastBlank) {
  genericDataExport x;
  x.FileName("h.SHT");
  x.BeginningOfData();
  x.HereIsAHeaderRow("Seat Results ");  // the separator is dropped
  x.HereIsAHeaderRow("Totals");         // so is a letter
  // Two fields, each ended as a cell: the line ends with a comma.
  x.HereIsARowHeaderField("Seat2");
  x.HereIsAField(1);
  x.MarkEndOfCell();
  x.HereIsAField(-2);
  x.MarkEndOfCell();
  x.MarkEndOfRecord();
  // Headings inside a row.
  x.HereIsARowHeaderField("Seat3");
  x.HereIsAHeaderField("Won");
  x.HereIsAHeaderField("Lost");
  x.MarkEndOfRecord();
  x.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("h.SHT"), "Seat Results\r\nTotal\r\nSeat2, 0000001, -0000002,\r\nSeat3, Won Lost\r\n");
}

TEST_F(ExportFixture, NoFileNameRaises76WithItsText) {
  genericDataExport x;
  rt::RuntimeError e = ErrorOf([&] { x.BeginningOfData(); });
  EXPECT_EQ(e.Number(), rt::err::PathNotFound);
  EXPECT_EQ(e.Description(), "Filename not Specified...");
  EXPECT_FALSE(rt::IsOpen(103));

  // Also after a file was written before.
  x.FileName("a.SHT");
  x.BeginningOfData();
  x.MarkEndOfData();
  x.FileName("");
  EXPECT_EQ(ErrorOf([&] { x.BeginningOfData(); }).Number(), rt::err::PathNotFound);
  EXPECT_FALSE(rt::IsOpen(103));

  // A folder that does not exist: the channel's own error, and nothing held open.
  x.FileName("NoSuchFolder\\b.SHT");
  EXPECT_EQ(ErrorOf([&] { x.BeginningOfData(); }).Number(), rt::err::PathNotFound);
  EXPECT_FALSE(rt::IsOpen(103));
}

TEST_F(ExportFixture, EndingAnEmptyLineRaises5AndWritesNothing) {
  genericDataExport x;
  x.FileName("e.SHT");
  x.BeginningOfData();
  EXPECT_EQ(ErrorOf([&] { x.MarkEndOfCell(); }).Number(), rt::err::InvalidCall);
  EXPECT_EQ(ErrorOf([&] { x.MarkEndOfRecord(); }).Number(), rt::err::InvalidCall);
  // A line of one character ends empty and is written as an empty line.
  x.HereIsAHeaderRow("x");
  x.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("e.SHT"), "\r\n");
}

TEST_F(ExportFixture, TheLineOutlivesOpeningAndClosing) {
  genericDataExport x;
  x.FileName("l.SHT");
  // Without an open file the record end fails after shortening the line.
  x.HereIsAHeaderField("abc");
  EXPECT_EQ(ErrorOf([&] { x.MarkEndOfRecord(); }).Number(), rt::err::BadFileNameOrNumber);
  // Opening keeps what was appended before; ending the record shortens it again.
  x.BeginningOfData();
  x.MarkEndOfRecord();
  // Text not ended as a record is not written.
  x.HereIsAField(7);
  x.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("l.SHT"), "ab\r\n");

  // Opened again, the file is written anew; the pending text is still the first line's.
  x.BeginningOfData();
  x.MarkEndOfRecord();
  x.MarkEndOfData();
  x.MarkEndOfData();  // a second close does nothing
  EXPECT_EQ(folder.ReadFile("l.SHT"), "0000007\r\n");
}

TEST_F(ExportFixture, OneExportAtATimeAndNoExporterClosesAnothersFile) {
  auto first = std::make_unique<genericDataExport>();
  genericDataExport second;
  first->FileName("one.SHT");
  second.FileName("two.SHT");
  first->BeginningOfData();
  // Channel 103 is taken: the second exporter does not open, and its close leaves the
  // first one's file alone.
  EXPECT_EQ(ErrorOf([&] { second.BeginningOfData(); }).Number(), rt::err::FileAlreadyOpen);
  second.MarkEndOfData();
  first->HereIsAHeaderRow("first ");
  first->MarkEndOfData();

  // The first is closed; the second now exports, and the first's late close cannot touch it.
  second.BeginningOfData();
  first->MarkEndOfData();
  first.reset();
  second.HereIsAHeaderRow("second ");
  second.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("one.SHT"), "first\r\n");
  EXPECT_EQ(folder.ReadFile("two.SHT"), "second\r\n");
}

TEST_F(ExportFixture, AnExporterThatEndsOpenClosesItsFile) {
  {
    genericDataExport x;
    x.FileName("left.SHT");
    x.BeginningOfData();
    x.HereIsAHeaderRow("written ");
  }
  EXPECT_FALSE(rt::IsOpen(103));
  EXPECT_EQ(folder.ReadFile("left.SHT"), "written\r\n");
  // The next export is not blocked.
  genericDataExport y;
  y.FileName("next.SHT");
  y.BeginningOfData();
  y.HereIsAHeaderRow("ok ");
  y.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("next.SHT"), "ok\r\n");
}

// A table of three rows of two cells, written as a statistics export writes it.
void ExportTable(genericDataExport& x) {
  x.BeginningOfData();
  for (int row = 1; row <= 3; ++row) {
    x.HereIsARowHeaderField("Seat" + std::to_string(row));
    x.HereIsAField(row * 10);
    x.MarkEndOfCell();
    x.HereIsAField(-row);
    x.MarkEndOfRecord();
  }
  x.MarkEndOfData();
}

const char kPreviousExport[] = "Seat1, 0000001\r\nSeat2, 0000002\r\n";
const char kNewExport[] = "Seat1, 0000010, -0000001\r\nSeat2, 0000020, -0000002\r\nSeat3, 0000030, -0000003\r\n";

TEST_F(ExportFixture, AFailureAtAnyStepKeepsThePreviousExport) {
  rt::testing::ExpectSafeUnderEveryFault({"Stats.SHT", [&] { folder.WriteFile("Stats.SHT", kPreviousExport); },
                                          [] {
                                            genericDataExport x;
                                            x.FileName("Stats.SHT");
                                            ExportTable(x);
                                          },
                                          [&] { return folder.ReadFile("Stats.SHT"); }});
  // Without a fault the export replaces the previous one.
  folder.WriteFile("Stats.SHT", kPreviousExport);
  genericDataExport x;
  x.FileName("Stats.SHT");
  ExportTable(x);
  EXPECT_EQ(folder.ReadFile("Stats.SHT"), kNewExport);
}

TEST_F(ExportFixture, AnExportThroughLinksReachesTheNameTheyLeadTo) {
  rt::testing::ExpectSavedThroughLinks({"Stats.SHT", kPreviousExport, [] {}, [] {
                                          genericDataExport x;
                                          x.FileName("Stats.SHT");
                                          ExportTable(x);
                                        }});
}

TEST_F(ExportFixture, ThePreviousExportStaysUntilTheDataEnds) {
  folder.WriteFile("Stats.SHT", kPreviousExport);
  genericDataExport x;
  x.FileName("Stats.SHT");
  x.BeginningOfData();
  x.HereIsAHeaderRow("Seat Results ");
  EXPECT_EQ(folder.ReadFile("Stats.SHT"), kPreviousExport);
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 1);
  x.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("Stats.SHT"), "Seat Results\r\n");
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
}

TEST_F(ExportFixture, AFailedRowEndsTheExportAndTheNextOneRuns) {
  folder.WriteFile("Stats.SHT", kPreviousExport);
  genericDataExport x;
  x.FileName("Stats.SHT");
  x.BeginningOfData();
  x.HereIsAHeaderRow("first ");
  x.HereIsAHeaderField("second");
  {
    rt::testing::FileFault fault(rt::testing::FileStep::Write, 1, ENOSPC);
    EXPECT_EQ(ErrorOf([&] { x.MarkEndOfRecord(); }).Number(), rt::err::DiskFull);
  }
  EXPECT_EQ(folder.ReadFile("Stats.SHT"), kPreviousExport);
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
  EXPECT_FALSE(rt::IsOpen(103));
  // The rows after the failure have no file, and the end of the data puts nothing in place.
  EXPECT_EQ(ErrorOf([&] { x.MarkEndOfRecord(); }).Number(), rt::err::BadFileNameOrNumber);
  x.MarkEndOfData();
  EXPECT_EQ(folder.ReadFile("Stats.SHT"), kPreviousExport);
  // The next export is written whole.
  genericDataExport y;
  y.FileName("Stats.SHT");
  ExportTable(y);
  EXPECT_EQ(folder.ReadFile("Stats.SHT"), kNewExport);
}

TEST_F(ExportFixture, AnExporterEndingOpenKeepsThePreviousExportWhenThePutInPlaceFails) {
  folder.WriteFile("Stats.SHT", kPreviousExport);
  {
    rt::testing::FileFault fault(rt::testing::FileStep::Rename, 1, EIO);
    genericDataExport x;
    x.FileName("Stats.SHT");
    x.BeginningOfData();
    x.HereIsAHeaderRow("written ");
  }
  EXPECT_EQ(folder.ReadFile("Stats.SHT"), kPreviousExport);
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
  EXPECT_FALSE(rt::IsOpen(103));
}

}  // namespace
