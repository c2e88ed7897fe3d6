#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <span>
#include <string>

#include "pellarow/StrategyObject.h"
#include "pellarow_test_support.h"
#include "rt/channel.h"
#include "rt/record.h"
#include "rt/testing/filefault.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"

namespace pellarow {
namespace {

using test_support::ErrorOf;
using test_support::StrategyTest;

TEST(PlayCodes, ConvertToTableEntries) {
  struct Case {
    int16_t code;
    int32_t column;
    bool duplicate;
    int32_t entry;
  } cases[] = {
      {1202, 10, false, 2021001}, {1202, 10, true, 2021021}, {-2101, 1, false, -1012002},
      {2200, 5, false, 2002002},  {3, 11, false, 3},         {-3, 11, false, 3},
      {0, 4, false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayCodeToEntry(c.code, c.column, c.duplicate), c.entry) << c.code;
  ParsedEntry p = ParseEntry(2021001);
  EXPECT_EQ(p.FirstChoice, 2);
  EXPECT_EQ(p.CountOne, 2);
  EXPECT_EQ(p.SecondChoice, 1);
  EXPECT_EQ(p.CountTwo, 0);
  EXPECT_EQ(p.ThirdChoice, 1);
}

std::string StfBytes(int16_t fill) {
  rt::RecordWriter w;
  for (int k = 1; k <= 11; ++k)
    for (int j = 1; j <= 10; ++j)
      for (int i = 1; i <= 10; ++i) {
        int16_t code = fill;
        if (i == 10 && j == 2 && k == 10) code = 1202;
        if (i == 6 && j == 10 && k == 10) code = -2101;
        if (i == 1 && j == 1 && k == 11) code = -3;
        w.I16(code);
      }
  return std::string(w.Bytes().begin(), w.Bytes().end());
}

TEST_F(StrategyTest, StfFileFillsTheTable) {
  Initialize();
  folder.WriteFile("Strategy/Basic.STF", StfBytes(2200));
  StrategyObject s;
  s.StrategyTableEntry(1, 1, 12, 77);
  s.SDTFileName(" Basic ");
  s.InputSTFFile();
  EXPECT_EQ(s.StrategyTableEntry(10, 2, 10), 2021001);
  EXPECT_EQ(s.StrategyTableEntry(6, 10, 10), -1012002);
  EXPECT_EQ(s.StrategyTableEntry(5, 5, 5), 2002002);
  EXPECT_EQ(s.InsuranceRecomendation(), 3);
  EXPECT_EQ(s.StrategyTableEntry(1, 1, 12), 77);
  EXPECT_EQ(s.TableEntriesRepresent(), 2);
  EXPECT_FALSE(rt::IsOpen(1));
  EXPECT_TRUE(boxes->Shown().empty());
  s.UseDuplicateCounts(true);
  s.InputSTFFile();
  EXPECT_EQ(s.StrategyTableEntry(10, 2, 10), 2021021);
}

TEST_F(StrategyTest, ShortStfRaises62AndKeepsTheTable) {
  Initialize();
  folder.WriteFile("Strategy/Short.STF", StfBytes(2200).substr(0, 2199));
  StrategyObject s;
  s.StrategyTableEntry(5, 5, 5, 123);
  s.SDTFileName("Short");
  EXPECT_EQ(ErrorOf([&] { s.InputSTFFile(); }), 62);
  EXPECT_EQ(s.StrategyTableEntry(5, 5, 5), 123);
  EXPECT_FALSE(rt::IsOpen(1));
}

TEST_F(StrategyTest, CancelInTheExistencePromptRaises52AndLeavesChannelOneAlone) {
  Initialize();
  boxes->Answer(rt::MsgResult::Cancel);
  StrategyObject s;
  s.SDTFileName("Missing");
  EXPECT_EQ(ErrorOf([&] { s.InputSTFFile(); }), 52);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].title, "File ERROR");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::RetryCancel);
  EXPECT_EQ(boxes->Shown()[0].text.rfind("Strategy File Missing: ", 0), 0u);
  EXPECT_FALSE(rt::IsOpen(1));
  EXPECT_FALSE(s.StrategyFileIsOpen());
}

TEST_F(StrategyTest, RetryFindsTheFileOnceItExists) {
  Initialize();
  boxes->AnswerWith([&](const rt::MessageBoxRequest&) {
    folder.WriteFile("Strategy/Late.STF", StfBytes(1100));
    return rt::MsgResult::Retry;
  });
  StrategyObject s;
  s.SDTFileName("Late");
  s.InputSTFFile();
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(s.StrategyTableEntry(4, 4, 4), 1001001);
}

TEST_F(StrategyTest, NamesLeavingTheStrategyFolderAreRefused) {
  Initialize();
  folder.WriteFile("Outside.STF", StfBytes(2200));
  for (const char* name : {"..\\Outside", "../Outside", "C:Outside", "sub\\x", "a/b"}) {
    StrategyObject s;
    s.SDTFileName(name);
    EXPECT_EQ(ErrorOf([&] { s.InputSTFFile(); }), 5) << name;
    EXPECT_EQ(ErrorOf([&] { s.InputStrategyDefinitionFile(name); }), 5) << name;
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

std::string SdfText(int rows, const char* bad = nullptr) {
  std::string text = "Strategy definition\r\nHeader two\r\n";
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) {
      if (--rows < 0) return text;
      text += "\"" + std::to_string(i) + "," + std::to_string(j) + "\"";
      for (int k = 1; k <= 11; ++k) {
        std::string code = "2200";
        if (i == 3 && j == 7 && k == 4) code = bad ? bad : "1202";
        if (k == 11) code = "-3";
        text += "," + code;
      }
      text += "\r\n";
    }
  return text;
}

TEST_F(StrategyTest, SdfFileFillsTheTableAndClearsTheRecord) {
  Initialize();
  folder.WriteFile("Strategy/Mine.SDF", SdfText(100));
  StrategyObject s;
  s.StrategyID(9);
  s.StrategyTableEntry(1, 1, 12, 5);
  s.InputStrategyDefinitionFile("Mine");
  EXPECT_EQ(s.StrategyTableEntry(3, 7, 4), 2021001);
  EXPECT_EQ(s.StrategyTableEntry(10, 10, 10), 2002002);
  EXPECT_EQ(s.StrategyTableEntry(2, 2, 11), 3);
  EXPECT_EQ(s.StrategyTableEntry(1, 1, 12), 0);
  EXPECT_EQ(s.StrategyID(), 0);
  EXPECT_EQ(s.TableEntriesRepresent(), 0);
  EXPECT_FALSE(rt::IsOpen(1));
  // Cleared: the record number 0 is refused.
  EXPECT_EQ(ErrorOf([&] { s.OutPutSDTData(); }), 63);
}

TEST_F(StrategyTest, BadSdfRaisesAndKeepsTheRecord) {
  Initialize();
  folder.WriteFile("Strategy/Cut.SDF", SdfText(57));
  folder.WriteFile("Strategy/Word.SDF", SdfText(100, "Hit"));
  folder.WriteFile("Strategy/Head.SDF", "only a header\r\n");
  for (auto [name, error] : {std::pair{"Cut", 62}, std::pair{"Word", 13}, std::pair{"Head", 62}}) {
    StrategyObject s;
    s.StrategyID(9);
    s.StrategyTableEntry(5, 5, 5, 44);
    EXPECT_EQ(ErrorOf([&, name = name] { s.InputStrategyDefinitionFile(name); }), error) << name;
    EXPECT_EQ(s.StrategyID(), 9);
    EXPECT_EQ(s.StrategyTableEntry(5, 5, 5), 44);
    EXPECT_FALSE(rt::IsOpen(1));
  }
}

TEST(StrategyDatabaseRecord, LayoutAndRoundTrip) {
  StrategyRecord r;
  r.StrategyID = 12;
  r.StrategyText = std::string(128, 'T');
  r.PlayingStrategyIs = 12;
  r.TableEntriesRepresent = 2;
  r.DataTableScope = 4;
  r.StartingCount = -2.5f;
  r.TrueCountUnit = 50;
  r.CountValues[StrategyRecord::CountIndex(13, 4)] = 1.5f;
  r.BetProgression[StrategyRecord::ProgressionIndex(20)] = 8;
  r.StrategyTable[0] = 0x01020304;
  r.StrategyTable[StrategyRecord::TableIndex(10, 10, 13)] = -1;
  r.Reserved4[3] = 9;
  auto bytes = rt::Encode(r);
  ASSERT_EQ(bytes.size(), 5776u);
  EXPECT_EQ(bytes[0], 12);
  EXPECT_EQ(bytes[4], 'T');
  EXPECT_EQ(bytes[144], 12);
  EXPECT_EQ(bytes[148], 2);
  EXPECT_EQ(bytes[176], 4);
  EXPECT_EQ(bytes[184], 50);
  EXPECT_EQ(bytes[576], 0x04);
  EXPECT_EQ(bytes[579], 0x01);
  EXPECT_EQ(bytes[5775], 0xFF);
  EXPECT_EQ(rt::Decode<StrategyRecord>(bytes), r);
  EXPECT_EQ(rt::Dump(r), R"(     0 StrategyID = 12
     2 Reserved1 = 0
     4 StrategyText = "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
   132 RecordWritten = False
   134 Reserved2 = 0*10
   144 PlayingStrategyIs = 12
   146 Reserved3 = 0*2
   148 TableEntriesRepresent = 2
   152 Reserved4 = 0*3 9 0*20
   176 DataTableScope = 4
   180 StartingCount = -2.5
   184 TrueCountUnit = 50
   188 CountValues = 0*55 1.5
   412 BetProgression = 0*40 8
   576 StrategyTable = 16909060 0*1298 -1
)");
  std::vector<uint8_t> shorter(bytes.begin(), bytes.end() - 1);
  EXPECT_EQ(ErrorOf([&] { rt::Decode<StrategyRecord>(shorter); }), 62);
  EXPECT_EQ(ErrorOf([&] { rt::Decode<StrategyRecord>({}); }), 62);
}

TEST_F(StrategyTest, DatabaseWriteAndReadBack) {
  Initialize();
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Strategy" / "BlackjackStrategies.SDB"));
  StrategyObject w;
  w.StrategyID(3);
  w.StrategyTableEntry(10, 6, 10, -1012002);
  w.CardValueEntry(5, 1);
  w.BetProgressionEntry(4, 6);
  w.StartingCount(-4);
  w.TableEntriesRepresent(1);
  w.OutPutSDTData();
  EXPECT_FALSE(rt::IsOpen(1));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "Strategy" / "BlackjackStrategies.SDB"), 3u * 5776);
  StrategyObject r;
  r.StrategyID(3);
  r.InputSDTData();
  EXPECT_EQ(r.Record(), w.Record());
  EXPECT_TRUE(r.Record().RecordWritten);
  EXPECT_EQ(r.StrategyTableEntry(10, 6, 10), -1012002);
  // A record never written reads as zeros.
  StrategyObject z;
  z.StrategyID(2);
  z.InputSDTData();
  EXPECT_EQ(z.StrategyID(), 0);
  EXPECT_EQ(z.StrategyTableEntry(10, 6, 10), 0);
  StrategyObject none;
  EXPECT_EQ(ErrorOf([&] { none.InputSDTData(); }), 63);
  none.StrategyID(-4);
  EXPECT_EQ(ErrorOf([&] { none.OutPutSDTData(); }), 63);
}

// A write that fails raises and leaves the file; a record the file cuts short (torn by a
// writer of old, in place) is refused, not read as zeros.
TEST_F(StrategyTest, AFailedDatabaseWriteKeepsEarlierRecordsAndATornRecordIsRefused) {
  Initialize();
  const auto path = folder.Path() / "Strategy" / "BlackjackStrategies.SDB";
  StrategyObject first;
  first.StrategyID(1);
  first.StartingCount(-4);
  first.OutPutSDTData();
  for (int error : {ENOSPC, EIO}) {
    StrategyObject second;
    second.StrategyID(2);
    rt::testing::FileFault fault(rt::testing::FileStep::Write, 1, error);
    EXPECT_EQ(ErrorOf([&] { second.OutPutSDTData(); }), error == ENOSPC ? 61 : 57);
    EXPECT_FALSE(second.Record().RecordWritten);
  }
  EXPECT_EQ(std::filesystem::file_size(path), 5776u);
  StrategyObject again;
  again.StrategyID(1);
  again.InputSDTData();
  EXPECT_EQ(again.Record(), first.Record());
  // A second record torn by a full disk.
  std::filesystem::resize_file(path, 5776 + 1000);
  StrategyObject torn;
  torn.StrategyID(2);
  EXPECT_EQ(ErrorOf([&] { torn.InputSDTData(); }), 62);
  EXPECT_FALSE(rt::IsOpen(1));
  // The database loads from a file that may only be read.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  StrategyObject readOnly;
  readOnly.StrategyID(1);
  readOnly.InputSDTData();
  EXPECT_EQ(readOnly.Record(), first.Record());
}

// The bytes of record `id` as the database holds it: every table cell `cell`.
std::string RecordBytes(int16_t id, int32_t cell) {
  StrategyRecord r;
  r.StrategyID = id;
  r.RecordWritten = true;
  r.StrategyTable.fill(cell);
  const auto bytes = rt::Encode(r);
  return std::string(bytes.begin(), bytes.end());
}

constexpr const char* kDatabaseFile = "Strategy/BlackjackStrategies.SDB";

// Equal bytes, or where they first differ (a whole database is too long to print).
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto at = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return ::testing::AssertionFailure() << actual.size() << " bytes, expected " << expected.size()
                                       << "; they first differ at offset " << (at.first - actual.begin());
}

// Replacing a record in the middle, the last one, adding one and adding one past a gap:
// under every fault the file stays byte for byte, the error is raised, and the object is
// not marked written.
TEST_F(StrategyTest, ADatabaseRecordIsReplacedWholeOrNotAtAll) {
  Initialize();
  for (int16_t id : {1, 2, 3, 5}) {
    SCOPED_TRACE("record " + std::to_string(id));
    std::unique_ptr<StrategyObject> saved;
    const auto prepare = [&] {
      folder.WriteFile(kDatabaseFile, RecordBytes(1, 100) + RecordBytes(2, 200));
      saved = std::make_unique<StrategyObject>();
      saved->StrategyID(id);
      saved->Record().StrategyTable.fill(9);
    };
    rt::testing::ExpectSafeUnderEveryFault({
        "Strategy\\BlackjackStrategies.SDB",
        prepare,
        [&] { saved->OutPutSDTData(); },
        [&] {
          std::string loaded = saved->Record().RecordWritten ? "marked written\n" : "not marked\n";
          for (int16_t r : {int16_t{1}, int16_t{2}, id}) {
            StrategyObject l;
            l.StrategyID(r);
            const int32_t error = ErrorOf([&] { l.InputSDTData(); });
            loaded += error ? "error " + std::to_string(error) + "\n" : rt::Dump(l.Record());
          }
          return loaded;
        },
    });
    // A write cut short part way, as a file size limit cuts it after its first KiB.
    {
      prepare();
      const std::string before = folder.ReadFile(kDatabaseFile);
      rlimit limit{};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
      const rlimit cut{1024, limit.rlim_max};
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &cut), 0);
      const int32_t error = ErrorOf([&] { saved->OutPutSDTData(); });
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
      EXPECT_EQ(error, 61);
      EXPECT_TRUE(SameBytes(folder.ReadFile(kDatabaseFile), before));
      EXPECT_FALSE(saved->Record().RecordWritten);
      EXPECT_EQ(rt::testing::LeftoverTemporaryFiles(Cur() + "\\Strategy"), 0);
      saved->OutPutSDTData();
    }
    // Without a fault the record is there and the others are as they were.
    const std::string file = folder.ReadFile(kDatabaseFile);
    ASSERT_EQ(file.size(), std::max<size_t>(2, static_cast<size_t>(id)) * 5776);
    EXPECT_TRUE(SameBytes(file.substr(0, 5776), id == 1 ? RecordBytes(1, 9) : RecordBytes(1, 100)));
    EXPECT_TRUE(SameBytes(file.substr(5776, 5776), id == 2 ? RecordBytes(2, 9) : RecordBytes(2, 200)));
    EXPECT_TRUE(SameBytes(file.substr((id - 1) * size_t{5776}, 5776), RecordBytes(id, 9)));
    EXPECT_TRUE(saved->Record().RecordWritten);
    EXPECT_FALSE(rt::IsOpen(1));
  }
}

// A host that holds the database on channel 1 reads, after the write, the file as written.
TEST_F(StrategyTest, ChannelOneReadsTheRecordJustWritten) {
  Initialize();
  folder.WriteFile(kDatabaseFile, RecordBytes(1, 100) + RecordBytes(2, 200));
  StrategyObject s;
  ASSERT_TRUE(s.OpenStrategyFile(Cur() + "\\Strategy\\BlackjackStrategies.SDB", 5776, false));
  s.StrategyID(2);
  s.Record().StrategyTable.fill(9);
  s.OutPutSDTRecord();
  EXPECT_EQ(rt::Seek(1), 3);
  std::string read(5776, '\0');
  auto span = std::span(reinterpret_cast<uint8_t*>(read.data()), read.size());
  rt::Get(1, span, 2);
  EXPECT_TRUE(SameBytes(read, RecordBytes(2, 9)));
  rt::Get(1, span, 1);
  EXPECT_TRUE(SameBytes(read, RecordBytes(1, 100)));
  s.StrategyID(3);
  s.OutPutSDTRecord();
  s.CloseTheStrategyFile();
  EXPECT_TRUE(SameBytes(folder.ReadFile(kDatabaseFile), RecordBytes(1, 100) + RecordBytes(2, 9) + RecordBytes(3, 9)));
  // A strategy file open for text input is not written: 54, as a put would answer.
  folder.WriteFile("Strategy/Text.SDF", "text");
  ASSERT_TRUE(s.OpenStrategyFile(Cur() + "\\Strategy\\Text.SDF", 0, false));
  EXPECT_EQ(ErrorOf([&] { s.OutPutSDTRecord(); }), 54);
  s.CloseTheStrategyFile();
  EXPECT_EQ(folder.ReadFile("Strategy/Text.SDF"), "text");
}

// A process saving record 1 over and over, every cell 7 and then 9, killed at random
// points: record 1 reads whole every time, one value in every cell, and record 2 stays.
// The files lie in memory where the system offers it: a kill there stops a write between
// its pages, so a record written in place is seen torn.
TEST_F(StrategyTest, AKilledSaveLeavesTheRecordWhole) {
  Initialize();
  const char* const tmp = std::getenv("TMPDIR");
  const std::string restore = tmp ? tmp : "";
  if (::access("/dev/shm", W_OK | X_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
  rt::testing::TempStartFolder memory("test-kills");
  if (tmp) ::setenv("TMPDIR", restore.c_str(), 1);
  else ::unsetenv("TMPDIR");
  fileSystem->OrvaneDirectory(Cur());
  memory.WriteFile(kDatabaseFile, RecordBytes(1, 7) + RecordBytes(2, 200));
  const std::string path = Cur() + "\\Strategy\\BlackjackStrategies.SDB";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, 2000);  // microseconds
  int whole7 = 0, whole9 = 0;
  for (int kill = 0; kill < 150; ++kill) {
    int saving[2];
    ASSERT_EQ(::pipe(saving), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(saving[0]);
      // As a host that holds the database open and writes record after record.
      StrategyObject s;
      s.StrategyID(1);
      if (!s.OpenStrategyFile(path, 5776, false)) ::_exit(1);
      for (int32_t cell = 9;; cell = cell == 7 ? 9 : 7) {
        s.Record().StrategyTable.fill(cell);
        try {
          s.OutPutSDTRecord();
        } catch (...) {
          ::_exit(1);
        }
        // The first save made: from now on the kill may come at any point of a save.
        if (saving[1] >= 0) {
          ::close(saving[1]);
          saving[1] = -1;
        }
      }
    }
    ::close(saving[1]);
    char none;
    ASSERT_EQ(::read(saving[0], &none, 1), 0);
    ::close(saving[0]);
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself";
    StrategyObject r;
    r.StrategyID(1);
    ASSERT_EQ(ErrorOf([&] { r.InputSDTData(); }), 0) << "after kill " << kill;
    const auto& table = r.Record().StrategyTable;
    const int32_t first = table[0];
    const auto same = std::count(table.begin(), table.end(), first);
    ASSERT_TRUE((first == 7 || first == 9) && same == static_cast<std::ptrdiff_t>(table.size()))
        << "after kill " << kill << ": " << same << " cells of " << first << " in " << table.size();
    (first == 7 ? whole7 : whole9)++;
    ASSERT_TRUE(SameBytes(memory.ReadFile(kDatabaseFile).substr(5776), RecordBytes(2, 200))) << "after kill " << kill;
  }
  // The kills came while saves of both kinds went on.
  EXPECT_GT(whole7, 0);
  EXPECT_GT(whole9, 0);
}

// ---- Saves of other processes

// Whether `file` holds `bytes` as record `id`.
bool HoldsRecord(const std::string& file, int16_t id, const std::string& bytes) {
  const size_t at = static_cast<size_t>(id - 1) * 5776;
  return file.size() >= at + 5776 && file.compare(at, 5776, bytes) == 0;
}

// How a process saves: each save a whole call that opens and closes the database, or
// through the database it holds open from before any process saved.
enum class Way { OpenEachTime, HeldOpen };

// Two processes' saves, in rounds: round r of process `who` (1 or 2) saves record
// record(who, r) with every cell who * 100000 + r + 1, so no two saves put the same bytes.
struct Turns {
  const char* name;
  int rounds;
  int16_t (*record)(int who, int round);
  Way way;
};
void PrintTo(const Turns& t, std::ostream* out) { *out << t.name; }

int32_t CellOf(int who, int round) { return who * 100000 + round + 1; }

// One process's part. `held` runs once the process holds the database (or is about to
// save, when it holds none). Returns how many of its saves it found undone: no other
// process writes its records, so before each save and at the end every record it saved
// holds its last save in the file at the database's name.
int SaveInTurn(const rt::testing::TempStartFolder& folder, const std::string& path, const Turns& turns, int who,
               const std::function<void()>& held) {
  StrategyObject s;
  if (turns.way == Way::HeldOpen) s.OpenStrategyFile(path, 5776, false);
  held();
  struct Saved {
    std::string bytes;
    bool undone = false;
  };
  std::map<int16_t, Saved> saved;
  int undone = 0;
  const auto look = [&] {
    const std::string file = folder.ReadFile(kDatabaseFile);
    for (auto& [id, last] : saved)
      if (!last.undone && !HoldsRecord(file, id, last.bytes)) {
        last.undone = true;
        ++undone;
      }
  };
  for (int round = 0; round < turns.rounds; ++round) {
    look();
    const int16_t id = turns.record(who, round);
    s.StrategyID(id);
    s.Record().StrategyTable.fill(CellOf(who, round));
    if (turns.way == Way::HeldOpen) s.OutPutSDTRecord();
    else s.OutPutSDTData();
    saved[id] = {RecordBytes(id, CellOf(who, round))};
  }
  look();
  s.CloseTheStrategyFile();
  return undone;
}

int16_t OwnRecord(int who, int) { return static_cast<int16_t>(who); }
int16_t Interleaved(int who, int round) { return static_cast<int16_t>(2 * round + who); }

const Turns kTurns[] = {
    {"OwnRecord200TimesEachSaveACall", 200, OwnRecord, Way::OpenEachTime},
    {"OwnRecord200TimesThroughTheHeldDatabase", 200, OwnRecord, Way::HeldOpen},
    {"FortyRecordsInterleavedEachSaveACall", 40, Interleaved, Way::OpenEachTime},
    {"FortyRecordsInterleavedThroughTheHeldDatabase", 40, Interleaved, Way::HeldOpen},
};

struct TwoProcessesSaving : StrategyTest, ::testing::WithParamInterface<Turns> {};

// Two processes saving at the same time, each its own records: no save undoes another's.
// Every save each process made stays until it saves that record again, and at the end
// every record holds the last save of the process that owns it.
TEST_P(TwoProcessesSaving, TheirOwnRecordsKeepEachOthersSaves) {
  Initialize();
  const Turns& t = GetParam();
  const std::string path = Cur() + "\\Strategy\\BlackjackStrategies.SDB";
  folder.WriteFile(kDatabaseFile, "");
  rt::testing::Gate ready, go;
  rt::testing::ChildProcess other([&] {
    const int undone = SaveInTurn(folder, path, t, 2, [&] {
      ready.Open();
      go.Pass();
    });
    return undone == 0 ? 0 : 100 + std::min(undone, 100);
  });
  bool together = false;
  const int undone = SaveInTurn(folder, path, t, 1, [&] {
    together = ready.PassWithin(30);
    go.Open();
  });
  ASSERT_TRUE(together) << "the other process never started";
  EXPECT_EQ(undone, 0) << "saves of this process found undone";
  EXPECT_EQ(other.Wait(), 0) << "1: a save raised; 100 + n: n of its saves found undone; 142: its watchdog";
  std::map<int16_t, std::string> last;
  for (int who : {1, 2})
    for (int round = 0; round < t.rounds; ++round)
      last[t.record(who, round)] = RecordBytes(t.record(who, round), CellOf(who, round));
  const std::string file = folder.ReadFile(kDatabaseFile);
  EXPECT_EQ(file.size(), last.size() * 5776);
  int lost = 0;
  for (const auto& [id, bytes] : last) lost += HoldsRecord(file, id, bytes) ? 0 : 1;
  EXPECT_EQ(lost, 0) << "records without their last save, of " << last.size();
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles(Cur() + "\\Strategy"), 0);
}
INSTANTIATE_TEST_SUITE_P(Pellarow, TwoProcessesSaving, ::testing::ValuesIn(kTurns),
                         [](const ::testing::TestParamInfo<Turns>& info) { return std::string(info.param.name); });

// A host holds the database open (as opened, or since its own last save) while another
// process saves record 1; the host's save of record 2 then keeps that save, and channel 1
// reads it.
TEST_F(StrategyTest, ASaveThroughTheHeldDatabaseKeepsWhatAnotherProcessSavedMeanwhile) {
  Initialize();
  const std::string path = Cur() + "\\Strategy\\BlackjackStrategies.SDB";
  for (const bool savedBefore : {false, true}) {
    SCOPED_TRACE(savedBefore ? "held since its own save" : "held since it was opened");
    folder.WriteFile(kDatabaseFile, RecordBytes(1, 100) + RecordBytes(2, 200));
    rt::testing::Gate held;
    rt::testing::ChildProcess other([&] {
      held.Pass();
      StrategyObject o;
      o.StrategyID(1);
      o.Record().StrategyTable.fill(11);
      o.OutPutSDTData();
      return 0;
    }, 30);
    StrategyObject s;
    ASSERT_TRUE(s.OpenStrategyFile(path, 5776, false));
    s.StrategyID(2);
    if (savedBefore) {
      s.Record().StrategyTable.fill(8);
      s.OutPutSDTRecord();
    }
    held.Open();
    ASSERT_EQ(other.Wait(), 0);
    ASSERT_TRUE(SameBytes(folder.ReadFile(kDatabaseFile), RecordBytes(1, 11) + RecordBytes(2, savedBefore ? 8 : 200)));
    s.Record().StrategyTable.fill(9);
    s.OutPutSDTRecord();
    EXPECT_TRUE(SameBytes(folder.ReadFile(kDatabaseFile), RecordBytes(1, 11) + RecordBytes(2, 9)));
    std::string read(5776, '\0');
    rt::Get(1, std::span(reinterpret_cast<uint8_t*>(read.data()), read.size()), 1);
    EXPECT_TRUE(SameBytes(read, RecordBytes(1, 11)));
    s.CloseTheStrategyFile();
  }
}

// The database held to be read: a save through it is refused with 54 before anything is
// made, the file stays byte for byte and the record is not marked written, also when the
// file may be written by the time of the save. Each case runs in a process of its own,
// which, as root (whom permissions do not stop), takes the part of another user for a
// file that may not be written.
TEST_F(StrategyTest, ASaveThroughTheDatabaseHeldToBeReadIsRefused) {
  Initialize();
  namespace fs = std::filesystem;
  const std::string path = Cur() + "\\Strategy\\BlackjackStrategies.SDB";
  const auto file = folder.Path() / "Strategy" / "BlackjackStrategies.SDB";
  const std::string before = RecordBytes(1, 100) + RecordBytes(2, 200);
  // The other user may reach the database and make files beside it.
  fs::permissions(folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(folder.Path() / "Strategy", fs::perms::others_all, fs::perm_options::add);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const struct {
    const char* name;
    int16_t length;
    bool mayNotBeWritten;
    bool madeWritable;  // once it is held
  } cases[] = {
      {"a database this user may not write, opened with its record length", 5776, true, false},
      {"the same, which this user may write by the time of the save", 5776, true, true},
      {"the database opened with no record length, as text to be read", 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file);
    folder.WriteFile(kDatabaseFile, before);
    if (c.mayNotBeWritten) fs::permissions(file, readOnly);
    rt::testing::Gate held, writable;
    rt::testing::ChildProcess reader([&] {
      if (c.mayNotBeWritten && rt::testing::CanActAsAnotherUser() && !rt::testing::BecomeAnotherUser()) return 201;
      StrategyObject s;
      if (!s.OpenStrategyFile(path, c.length, false)) return 202;
      if (c.madeWritable) {
        held.Open();
        writable.Pass();
      }
      s.StrategyID(2);
      s.Record().StrategyTable.fill(9);
      const int32_t error = ErrorOf([&] { s.OutPutSDTRecord(); });
      if (s.Record().RecordWritten) return 203;
      s.CloseTheStrategyFile();
      return static_cast<int>(error);
    }, 30);
    if (c.madeWritable) {
      ASSERT_TRUE(held.PassWithin(30));
      fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::add);
      writable.Open();
    }
    EXPECT_EQ(reader.Wait(), 54) << "the error raised (0: none); 201: no other user; 202: not opened; 203: marked written";
    EXPECT_TRUE(SameBytes(folder.ReadFile(kDatabaseFile), before));
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles(Cur() + "\\Strategy"), 0);
  }
}

TEST_F(StrategyTest, RecordWritesOnlyIntoItsOwnChannel) {
  Initialize();
  folder.WriteFile("Other.bin", "other");
  rt::Open("Other.bin", 1, rt::OpenMode::Random, rt::OpenAccess::ReadWrite, 5776);
  StrategyObject s;
  s.StrategyID(1);
  EXPECT_EQ(ErrorOf([&] { s.OutPutSDTRecord(); }), 52);
  rt::Close(1);
  EXPECT_EQ(folder.ReadFile("Other.bin"), "other");
}

TEST_F(StrategyTest, FileMembersNeedTheHostsServices) {
  StrategyObject s;
  s.StrategyID(1);
  EXPECT_EQ(ErrorOf([&] { s.InputSDTData(); }), 91);
  s.SDTFileName("Basic");
  EXPECT_EQ(ErrorOf([&] { s.InputSTFFile(); }), 91);
}

// Another user's link in a shared sticky folder, a pipe, or no file where the database
// was: neither a save by name nor the database's open for a record save writes through the
// link (70, what it names neither made nor changed) or waits for a pipe's reader (75), and
// a record save through the held database does not make a removed database again, holding
// only its record (53). The record is not marked written. Each in a process of its own,
// under a watchdog.
TEST_F(StrategyTest, WhatTakesTheDatabasesNameIsNeitherWrittenThroughNorWaitedFor) {
  Initialize();
  namespace fs = std::filesystem;
  const std::string path = Cur() + "\\Strategy\\BlackjackStrategies.SDB";
  const fs::path file = folder.Path() / kDatabaseFile, theirs = folder.Path() / "Home/theirs.SDB";
  const bool asAnother = rt::testing::CanActAsAnotherUser();
  // A shared folder: anyone may make a file there, only its owner remove it.
  fs::permissions(folder.Path() / "Strategy", fs::perms::all | fs::perms::sticky_bit);
  auto link = [&] { return rt::testing::PlantAnotherUsersLink(file, theirs); };
  auto pipe = [&] { return rt::testing::PlantPipe(file); };
  auto remove = [&] { return fs::remove(file); };
  enum class Save { ByName, AtTheOpen, ThroughTheHeldDatabase };
  struct Case {
    const char* name;
    Save save;
    std::function<bool()> change;
    bool theirsThere;  // the file the link names
    int raised;
    fs::file_type stays;  // at the name afterwards
  };
  const Case cases[] = {
      {"another user's link to no file, a save by name", Save::ByName, link, false, 70, fs::file_type::symlink},
      {"another user's link to their file, a save by name", Save::ByName, link, true, 70, fs::file_type::symlink},
      {"a pipe, a save by name", Save::ByName, pipe, false, 75, fs::file_type::fifo},
      {"another user's link to their file, the open", Save::AtTheOpen, link, true, 70, fs::file_type::symlink},
      {"a pipe, the open", Save::AtTheOpen, pipe, false, 75, fs::file_type::fifo},
      {"the database removed while held", Save::ThroughTheHeldDatabase, remove, false, 53, fs::file_type::not_found},
      {"a pipe in its place while held", Save::ThroughTheHeldDatabase, pipe, false, 75, fs::file_type::fifo},
  };
  for (const Case& c : cases) {
    if (c.stays == fs::file_type::symlink && !asAnother) continue;  // no other user to own a link
    SCOPED_TRACE(c.name);
    fs::remove_all(folder.Path() / "Home");
    folder.MakeFolder("Home");
    if (c.theirsThere) folder.WriteFile("Home/theirs.SDB", "theirs");
    fs::remove(file);  // the pipe or link of the case before
    folder.WriteFile(kDatabaseFile, RecordBytes(1, 100) + RecordBytes(2, 200));
    rt::testing::ChildProcess saver(
        [&] {
          StrategyObject s;
          s.StrategyID(2);
          s.Record().StrategyTable.fill(9);
          if (c.save != Save::ThroughTheHeldDatabase && !c.change()) return 200;
          int raised = 0;
          if (c.save == Save::ByName) {
            raised = ErrorOf([&] { s.OutPutSDTData(); });
          } else {
            raised = ErrorOf([&] { s.OpenStrategyFile(path, 5776, false); });
            if (!raised) {
              if (c.save == Save::ThroughTheHeldDatabase && !c.change()) return 200;
              raised = ErrorOf([&] { s.OutPutSDTRecord(); });
            }
          }
          return s.Record().RecordWritten ? 201 : static_cast<int>(raised);
        },
        20);
    EXPECT_EQ(saver.Wait(), c.raised) << "0: it wrote, 200: not set up, 201: marked written, 14 + 128: it waited";
    EXPECT_EQ(fs::symlink_status(file).type(), c.stays);
    EXPECT_EQ(fs::exists(theirs), c.theirsThere);
    if (c.theirsThere) {
      EXPECT_EQ(folder.ReadFile("Home/theirs.SDB"), "theirs");
    }
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles(Cur() + "\\Strategy"), 0);
  }
}

}  // namespace
}  // namespace pellarow
