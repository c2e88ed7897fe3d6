// The casino database control over its two files: opening both generations, moving through
// the entries with the navigator, the summary and descriptor it hands the host, Update and
// Add writing the host's entry (the index kept so an added entry is found again), files
// that are empty, short or hold numbers out of range, and other processes saving the same
// database.
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSignalSpy>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "casinodatabase.h"
#include "draventh/CasinoDatabaseControl.h"
#include "draventh_test_support.h"
#include "fenmorrow/SpinCounter.h"
#include "formstest.h"
#include "rt/channel.h"
#include "rt/detail/filefault.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/safesave.h"
#include "rt/testing/filefault.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using draventh_test::DataRecord;
using draventh_test::IndexRecord;
using draventh_test::NamedEntry;
using forms::testing::Child;
using rt::testing::ErrorOf;

constexpr const char* kIndex = "Casinos/Casinos.CasinoDataIndex";
constexpr const char* kData = "Casinos/Casinos.CasinoDataBase";

class CasinoDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    boxes = std::make_shared<rt::ScriptedMessageBoxService>();
    rt::InstallMessageBoxes(boxes);
    start.MakeFolder("Casinos");
  }

  // Three entries: entry n has data record 4 - n... (see each test), names "Casino n".
  void WriteThreeEntries() {
    start.WriteFile(kIndex, IndexRecord(3, 3) + IndexRecord(0, 1) + IndexRecord(0, 2));
    start.WriteFile(kData, DataRecord(NamedEntry("First", 1)) + DataRecord(NamedEntry("Second", 2)) +
                               DataRecord(NamedEntry("Third", 6)));
  }

  CustomDatabaseControl& Navigator() { return Child<CustomDatabaseControl>(db, "DatabaseControl"); }
  fenmorrow::SpinCounter& Spinner() { return Child<fenmorrow::SpinCounter>(Navigator(), "SpinRecordSelector"); }

  // The summaries raised from now on.
  std::vector<CasinoDescriptorSummaryBlock> summaries;
  void Watch() {
    QObject::connect(&db.Events(), &CasinoDatabaseEvents::RecordNumberHasChanged, &db,
                     [this](CasinoDescriptorSummaryBlock s) { summaries.push_back(s); });
  }

  // A host that hands in this descriptor whenever it is asked for one.
  void HandIn(std::function<void(aCasinoDescriptorRecord&)> change) {
    QObject::connect(&db.Events(), &CasinoDatabaseEvents::GiveMeACasinoDescriptorEntry, &db, [this, change] {
      std::optional<aCasinoDescriptorRecord> d;
      auto c = QObject::connect(&db.Events(), &CasinoDatabaseEvents::HereIsACasinoDescriptorEntry, &db,
                                [&](aCasinoDescriptorRecord r) { d = r; });
      db.GiveMeACasinoDescriptorEntry();
      QObject::disconnect(c);
      change(*d);
      db.HereIsACasinoDescriptorEntry(*d);
    });
  }

  ostrevin::CasinoDescriptorEntry DataOnDisk(int record) {
    const std::string bytes = start.ReadFile(kData);
    ostrevin::CasinoDescriptorEntry e;
    DecodeCasinoEntry(std::span(reinterpret_cast<const uint8_t*>(bytes.data()) + (record - 1) * 758, 758), e);
    return e;
  }
  // Record n of the data file, read alone (the file may be large).
  std::string DataRecordOnDisk(int64_t n) {
    std::ifstream in(start.Path() / kData, std::ios::binary);
    in.seekg((n - 1) * 758);
    std::string bytes(758, '\0');
    in.read(bytes.data(), 758);
    return bytes;
  }
  CasinoIndexRecord IndexOnDisk(int record) {
    const std::string bytes = start.ReadFile(kIndex);
    return rt::Decode<CasinoIndexRecord>(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()) + (record - 1) * 302, 302));
  }

  rt::testing::TempStartFolder start;
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes;
  CasinoDatabaseControl db;
};

TEST_F(CasinoDatabase, BothGenerationsCreateMissingFilesAndOnlyTheOldNamesCallThemCorrupt) {
  db.OpenYourDataBase();
  EXPECT_TRUE(std::filesystem::exists(start.Path() / kIndex));
  EXPECT_TRUE(std::filesystem::exists(start.Path() / kData));
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(Navigator().ScrollMaximum(), 100);  // left as designed
  db.CloseTheDataBase();

  db.OpenOldDataBase();
  EXPECT_TRUE(std::filesystem::exists(start.Path() / "Casinos/Casinos.DBX"));
  EXPECT_TRUE(std::filesystem::exists(start.Path() / "Casinos/Casinos.CDB"));
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "Corrupt .DBX file");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);
  db.CloseTheDataBase();
  EXPECT_FALSE(rt::IsOpen(13));
  EXPECT_FALSE(rt::IsOpen(15));
}

TEST_F(CasinoDatabase, TheFirstEntryNamesItsDataRecord) {
  start.WriteFile(kIndex, IndexRecord(3, 5) + IndexRecord(0, 1) + IndexRecord(0, 2));
  std::string data;
  for (int i = 1; i <= 4; ++i) data += DataRecord(NamedEntry("Other", 1));
  data += DataRecord(NamedEntry("Fifth", 6));
  start.WriteFile(kData, data);
  db.OpenYourDataBase();
  EXPECT_EQ(Navigator().ScrollMaximum(), 3);
  Watch();
  db.RecordNumber(1);
  // The navigator reports the move four times; each time the entry is read again.
  ASSERT_EQ(summaries.size(), 4u);
  for (const auto& s : summaries) {
    EXPECT_EQ(s.RecordNumber, 5);
    EXPECT_EQ(s.NumberOfDecks, DecksInGamePossibilities::aSixDeckGame);
    EXPECT_EQ(s.CasinoName, draventh_test::Name25("Fifth"));
    EXPECT_EQ(s.CasinoLocale, "");
    EXPECT_EQ(s.ShuffleCode, 0);
  }
  EXPECT_EQ(db.RecordNumber(), 1);
}

TEST_F(CasinoDatabase, AMoveBeyondTheCountBeepsAndRaisesNothing) {
  WriteThreeEntries();
  db.OpenYourDataBase();
  Watch();
  const int64_t beeps = rt::BeepCount();
  Spinner().CounterValue(4);
  EXPECT_TRUE(summaries.empty());
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
}

TEST_F(CasinoDatabase, ASecondOpenRaises55AndKeepsThePairOpen) {
  db.OpenYourDataBase();
  EXPECT_EQ(ErrorOf([&] { db.OpenYourDataBase(); }), 55);
  EXPECT_EQ(ErrorOf([&] { db.OpenOldDataBase(); }), 55);
  EXPECT_TRUE(rt::IsOpen(13));
  EXPECT_TRUE(rt::IsOpen(15));
}

TEST_F(CasinoDatabase, APairThatCannotBeOpenedLeavesNeitherOpen) {
  // The data file's name is a folder: the index file opens, then closes again.
  start.MakeFolder(kData);
  EXPECT_NE(ErrorOf([&] { db.OpenYourDataBase(); }), 0);
  EXPECT_FALSE(rt::IsOpen(13));
  EXPECT_FALSE(rt::IsOpen(15));
}

TEST_F(CasinoDatabase, BeforeAnyReadTheHostGetsAnAllZeroDescriptor) {
  std::optional<aCasinoDescriptorRecord> got;
  QObject::connect(&db.Events(), &CasinoDatabaseEvents::HereIsACasinoDescriptorEntry, &db,
                   [&](aCasinoDescriptorRecord d) { got = d; });
  db.GiveMeACasinoDescriptorEntry();
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, ToCasinoDescriptorRecord(ostrevin::CasinoDescriptorEntry{}));
  EXPECT_EQ(got->TableSpecifications.DeckCount, 0);
}

TEST_F(CasinoDatabase, ReadCasinoEntryReadsWithoutTellingTheHost) {
  WriteThreeEntries();
  db.OpenYourDataBase();
  Watch();
  int32_t n = 3;
  db.ReadCasinoEntry(n);
  EXPECT_TRUE(summaries.empty());
  std::optional<aCasinoDescriptorRecord> got;
  QObject::connect(&db.Events(), &CasinoDatabaseEvents::HereIsACasinoDescriptorEntry, &db,
                   [&](aCasinoDescriptorRecord d) { got = d; });
  db.GiveMeACasinoDescriptorEntry();
  EXPECT_EQ(got->TableSpecifications.DeckCount, 2);
  n = 0;  // nothing happens
  db.ReadCasinoEntry(n);
  db.GiveMeACasinoDescriptorEntry();
  EXPECT_EQ(got->TableSpecifications.DeckCount, 2);
}

TEST_F(CasinoDatabase, AnEntryWithoutADataRecordBeepsAndReadsAsEmpty) {
  start.WriteFile(kIndex, IndexRecord(2, 1) + IndexRecord(0, 0));
  start.WriteFile(kData, DataRecord(NamedEntry("First", 6)));
  db.OpenYourDataBase();
  Watch();
  db.RecordNumber(1);
  ASSERT_FALSE(summaries.empty());
  EXPECT_EQ(summaries.back().NumberOfDecks, DecksInGamePossibilities::aSixDeckGame);
  summaries.clear();
  const int64_t beeps = rt::BeepCount();
  db.RecordNumber(2);
  ASSERT_EQ(summaries.size(), 4u);
  EXPECT_EQ(rt::BeepCount(), beeps + 4);
  // Not the previous casino: the summary of an empty entry.
  EXPECT_EQ(summaries.back().CasinoName, std::string(25, '\0'));
  EXPECT_EQ(summaries.back().NumberOfDecks, DecksInGamePossibilities::aGameWithNoDecks);
  EXPECT_EQ(summaries.back().RecordNumber, 0);
}

TEST_F(CasinoDatabase, UpdateWritesTheHostsDescriptorOverTheEntrysRecord) {
  WriteThreeEntries();
  ostrevin::CasinoDescriptorEntry second = NamedEntry("Second", 2);
  second.Control.OverallHandCount = 77;  // not carried by a descriptor
  second.Control.WaitingPlayers.Front = 3;
  start.WriteFile(kData, DataRecord(NamedEntry("First", 1)) + DataRecord(second) + DataRecord(NamedEntry("Third", 6)));
  db.OpenYourDataBase();
  db.RecordNumber(3);  // index entry 3: data record 2
  HandIn([](aCasinoDescriptorRecord& d) {
    d.TableSpecifications.DeckCount = 8;
    d.TableControl.Casino.CasinoName(1) = 'Z';
  });
  emit Navigator().UpdateButtonClicked();
  const ostrevin::CasinoDescriptorEntry written = DataOnDisk(2);
  EXPECT_EQ(written.Game.DeckCount, 8);
  EXPECT_EQ(written.Control.CasinoName(1), 'Z');
  EXPECT_EQ(written.Control.OverallHandCount, 77);
  EXPECT_EQ(written.Control.WaitingPlayers.Front, 3);
  EXPECT_EQ(DataOnDisk(1).Game.DeckCount, 1);
  EXPECT_EQ(DataOnDisk(3).Game.DeckCount, 6);
}

TEST_F(CasinoDatabase, UpdateWithoutADataRecordBeepsAndWritesNothing) {
  start.WriteFile(kIndex, IndexRecord(1, 0));
  start.WriteFile(kData, DataRecord(NamedEntry("First", 1)));
  const std::string before = start.ReadFile(kData);
  // No entry read yet.
  QSignalSpy asked(&db.Events(), &CasinoDatabaseEvents::GiveMeACasinoDescriptorEntry);
  int64_t beeps = rt::BeepCount();
  emit Navigator().UpdateButtonClicked();
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  // The only entry has no data record.
  db.OpenYourDataBase();
  db.RecordNumber(1);
  beeps = rt::BeepCount();
  emit Navigator().UpdateButtonClicked();
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(asked.count(), 0);
  EXPECT_EQ(start.ReadFile(kData), before);
}

TEST_F(CasinoDatabase, AddAppendsTheHostsEntryAndIndexesIt) {
  WriteThreeEntries();
  // Bytes of index record 1 that this system does not read stay as they were.
  std::string index = start.ReadFile(kIndex);
  index[2] = '\x5A';
  index[200] = 'T';
  start.WriteFile(kIndex, index);
  db.OpenYourDataBase();
  db.RecordNumber(1);
  HandIn([](aCasinoDescriptorRecord& d) {
    d.CasinoLocation = -2;
    d.TableSpecifications.DeckCount = 4;
    d.TableControl.Casino.CasinoName = {};
    for (int i = 1; i <= 5; ++i) d.TableControl.Casino.CasinoName(i) = static_cast<uint8_t>("Added"[i - 1]);
  });
  const double before = rt::Date::Now().serial;
  emit Navigator().UpdateButtonClicked();  // the first entry is written back too
  emit Navigator().AddButtonClicked();
  // The data record at the end, the fourth index entry pointing at it.
  EXPECT_EQ(start.ReadFile(kData).size(), 4u * 758u);
  EXPECT_EQ(DataOnDisk(4).Game.DeckCount, 4);
  const CasinoIndexRecord added = IndexOnDisk(4);
  EXPECT_EQ(added.DataRecordNumber, 4);
  EXPECT_EQ(added.CasinoType, -2);
  EXPECT_GE(added.DateStamp.serial, before - 1e-6);
  EXPECT_LE(added.DateStamp.serial, rt::Date::Now().serial + 1e-6);
  const CasinoIndexRecord header = IndexOnDisk(1);
  EXPECT_EQ(header.EntryCount, 4);
  EXPECT_EQ(header.DataRecordNumber, 3);
  EXPECT_EQ(header.Bytes2[0], 0x5A);
  EXPECT_EQ(start.ReadFile(kIndex)[200], 'T');
  EXPECT_EQ(Navigator().ScrollMaximum(), 4);

  // Closed and opened again, the added entry is the fourth.
  db.CloseTheDataBase();
  db.OpenYourDataBase();
  Watch();
  db.RecordNumber(4);
  ASSERT_FALSE(summaries.empty());
  EXPECT_EQ(summaries.back().CasinoName, draventh_test::Name25("Added"));
  EXPECT_EQ(summaries.back().RecordNumber, 4);
  EXPECT_EQ(summaries.back().NumberOfDecks, DecksInGamePossibilities::aFourDeckGame);
}

TEST_F(CasinoDatabase, AddToAnEmptyDatabaseMakesTheFirstEntry) {
  db.OpenYourDataBase();
  emit Navigator().AddButtonClicked();  // the empty entry buffer
  const CasinoIndexRecord first = IndexOnDisk(1);
  EXPECT_EQ(first.EntryCount, 1);
  EXPECT_EQ(first.DataRecordNumber, 1);
  EXPECT_EQ(start.ReadFile(kIndex).size(), 302u);
  EXPECT_EQ(start.ReadFile(kData).size(), 758u);
  // A second one counts two in record 1, which keeps pointing at the first entry.
  emit Navigator().AddButtonClicked();
  EXPECT_EQ(IndexOnDisk(1).EntryCount, 2);
  EXPECT_EQ(IndexOnDisk(1).DataRecordNumber, 1);
  EXPECT_EQ(IndexOnDisk(2).DataRecordNumber, 2);
}

// The data record is rewritten in a copy of the file that replaces it only once on the
// disk: a failure keeps every record.
TEST_F(CasinoDatabase, AFailedUpdateKeepsTheDataFile) {
  std::unique_ptr<CasinoDatabaseControl> control;
  rt::testing::ExpectSafeUnderEveryFault(
      {kData,
       [&] {
         control.reset();
         rt::CloseAll();
         WriteThreeEntries();
         control = std::make_unique<CasinoDatabaseControl>();
         control->OpenYourDataBase();
         control->RecordNumber(2);
         QObject::connect(&control->Events(), &CasinoDatabaseEvents::GiveMeACasinoDescriptorEntry, control.get(),
                          [&] {
                            aCasinoDescriptorRecord d = ToCasinoDescriptorRecord(NamedEntry("Changed", 3));
                            control->HereIsACasinoDescriptorEntry(d);
                          });
       },
       [&] { emit Child<CustomDatabaseControl>(*control, "DatabaseControl").UpdateButtonClicked(); },
       [&] { return start.ReadFile(kData); }});
  control.reset();
}

// Should the index fail to take the new entry, the data record appended for it goes again.
TEST_F(CasinoDatabase, AFailedAddLeavesBothFilesAsTheyWere) {
  WriteThreeEntries();
  const std::string index = start.ReadFile(kIndex);
  const std::string data = start.ReadFile(kData);
  db.OpenYourDataBase();
  for (auto step : {rt::testing::FileStep::Write, rt::testing::FileStep::Sync, rt::testing::FileStep::Rename}) {
    for (int error : {ENOSPC, EIO}) {
      // The data record's write is the first; fail the index's steps after it.
      rt::testing::FileFault fault(step, step == rt::testing::FileStep::Write ? 2 : 1, error);
      EXPECT_NE(ErrorOf([&] { emit Navigator().AddButtonClicked(); }), 0);
      EXPECT_EQ(start.ReadFile(kIndex), index);
      EXPECT_EQ(start.ReadFile(kData), data);
    }
  }
  emit Navigator().AddButtonClicked();
  EXPECT_EQ(IndexOnDisk(1).EntryCount, 4);
  EXPECT_EQ(IndexOnDisk(4).DataRecordNumber, 4);
}

TEST_F(CasinoDatabase, CountsAndRecordNumbersOutOfRangeReadAsEmpty) {
  struct Case {
    const char* name;
    std::string index;
    std::string data;
    int32_t expectedCount;
  } cases[] = {
      {"negative count", IndexRecord(-5, 1), DataRecord(NamedEntry("A", 1)), 0},
      {"count beyond the index file", IndexRecord(30000, 1) + IndexRecord(0, 1), DataRecord(NamedEntry("A", 1)), 2},
      {"short index file", IndexRecord(1, 1).substr(0, 30), DataRecord(NamedEntry("A", 1)), 1},
      {"data record beyond the data file", IndexRecord(1, 99), DataRecord(NamedEntry("A", 1)), 1},
      {"negative data record", IndexRecord(1, -7), DataRecord(NamedEntry("A", 1)), 1},
      {"short data file", IndexRecord(1, 1), DataRecord(NamedEntry("A", 1)).substr(0, 100), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start.WriteFile(kIndex, c.index);
    start.WriteFile(kData, c.data);
    CasinoDatabaseControl control;
    control.OpenYourDataBase();
    EXPECT_EQ(Child<CustomDatabaseControl>(control, "DatabaseControl").ScrollMaximum(),
              c.expectedCount == 0 ? 100 : c.expectedCount);
    for (int32_t n : {-1, 0, 1, 2, 3}) control.ReadCasinoEntry(n);
    control.GiveMeACasinoDescriptorEntry();
    control.CloseTheDataBase();
  }
}

// Runs `f` on a thread that may not override file permissions, as the root user otherwise
// does: a file without write permission is then read-only to it, as to any other user.
// Capabilities belong to a thread; the rest of the process keeps its own.
void WithoutPermissionOverride(const std::function<void()>& f) {
  std::thread thread([&] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(::syscall(SYS_capget, &header, caps), 0);
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
      caps[CAP_TO_INDEX(cap)].permitted &= ~CAP_TO_MASK(cap);
    }
    ASSERT_EQ(::syscall(SYS_capset, &header, caps), 0);
    try {
      f();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "raised: " << e.what();
    }
  });
  thread.join();
}

// Files that may only be read are browsed; Update and Add raise 70 and leave both files.
TEST_F(CasinoDatabase, ReadOnlyFilesAreBrowsedAndNeitherUpdateNorAddWritesThem) {
  struct Case {
    const char* name;
    detail::DatabaseNames names;
    const char* index;
    const char* data;
    bool indexReadOnly;
    bool dataReadOnly;
  } cases[] = {
      {"both read-only", detail::DatabaseNames::Old, "Casinos/Casinos.DBX", "Casinos/Casinos.CDB", true, true},
      {"index read-only", detail::DatabaseNames::Old, "Casinos/Casinos.DBX", "Casinos/Casinos.CDB", true, false},
      {"data read-only", detail::DatabaseNames::New, kIndex, kData, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start.WriteFile(c.index, IndexRecord(3, 3) + IndexRecord(0, 1) + IndexRecord(0, 2));
    start.WriteFile(c.data, DataRecord(NamedEntry("First", 1)) + DataRecord(NamedEntry("Second", 2)) +
                                DataRecord(NamedEntry("Third", 6)));
    const std::string index = start.ReadFile(c.index);
    const std::string data = start.ReadFile(c.data);
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read;
    if (c.indexReadOnly) std::filesystem::permissions(start.Path() / c.index, readOnly);
    if (c.dataReadOnly) std::filesystem::permissions(start.Path() / c.data, readOnly);
    WithoutPermissionOverride([&] {
      ASSERT_FALSE(rt::FileIsWritable(c.indexReadOnly ? c.index : c.data));
      detail::CasinoDatabaseFile file;
      ASSERT_EQ(file.Open(c.names), 3);
      std::vector<std::string> names;
      for (int32_t n = 1; n <= 3; ++n) names.push_back(file.MoveTo(n)->CasinoName);
      EXPECT_EQ(names, (std::vector<std::string>{draventh_test::Name25("Third"), draventh_test::Name25("First"),
                                                 draventh_test::Name25("Second")}));
      file.Accept(ToCasinoDescriptorRecord(NamedEntry("Changed", 8)));
      ASSERT_TRUE(file.CanUpdate());
      EXPECT_EQ(ErrorOf([&] { file.Update(); }), 70);
      EXPECT_EQ(ErrorOf([&] { file.Add(); }), 70);
      EXPECT_EQ(file.EntryCount(), 3);
      EXPECT_EQ(file.CurrentIndexRecord(), 3);
      // Browsing goes on.
      EXPECT_EQ(file.MoveTo(1)->CasinoName, draventh_test::Name25("Third"));
      file.Close();
    });
    EXPECT_EQ(start.ReadFile(c.index), index);
    EXPECT_EQ(start.ReadFile(c.data), data);
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("Casinos"), 0);
    EXPECT_FALSE(rt::IsOpen(13));
    EXPECT_FALSE(rt::IsOpen(15));
    std::filesystem::remove(start.Path() / c.index);
    std::filesystem::remove(start.Path() / c.data);
  }
}

// The data records, of those the data file holds, that no counted entry names.
std::set<int32_t> DataRecordsUnreached(const std::string& index, const std::string& data) {
  auto record = [&](int n) {
    return rt::Decode<CasinoIndexRecord>(std::span(reinterpret_cast<const uint8_t*>(index.data()) + (n - 1) * 302, 302));
  };
  std::set<int32_t> unreached;
  for (int32_t r = 1; r <= static_cast<int32_t>((data.size() + 757) / 758); ++r) unreached.insert(r);
  for (int n = 1; n <= record(1).EntryCount; ++n) unreached.erase(record(n).DataRecordNumber);
  return unreached;
}

// An Add stopped at any step (the process killed there) leaves the entries as they were or
// with the new one. Stopped between its data record and its index, it leaves that record
// whole with no entry reaching it; it is not known to be a stray, so the next Add keeps it
// and goes after it.
TEST_F(CasinoDatabase, AnAddKilledAtAnyStepLeavesAtMostItsOwnRecordUnreachedAndTheNextAddKeepsIt) {
  const std::string killed = DataRecord(NamedEntry("Killed", 4));
  bool killedBetweenTheWrites = false;
  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed at file step " + std::to_string(step));
    WriteThreeEntries();
    const std::string index = start.ReadFile(kIndex);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child adds an entry and is killed at its file step number `step`.
      try {
        detail::CasinoDatabaseFile file;
        file.Open(detail::DatabaseNames::New);
        file.Accept(ToCasinoDescriptorRecord(NamedEntry("Killed", 4)));
        int steps = 0;
        rt::detail::SetFileFaultHook([&](rt::detail::FileStep) {
          if (++steps == step) ::raise(SIGKILL);
          return 0;
        });
        file.Add();
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      break;  // the Add made every step
    }
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    const bool stray = start.ReadFile(kIndex) == index && start.ReadFile(kData).size() > 3u * 758u;
    if (stray) {
      killedBetweenTheWrites = true;
      EXPECT_EQ(start.ReadFile(kData).substr(3 * 758), killed);
    }

    // The entries read as before the Add or with it; the next Add goes after every record.
    detail::CasinoDatabaseFile file;
    const int32_t count = file.Open(detail::DatabaseNames::New);
    ASSERT_TRUE(count == 3 || count == 4);
    EXPECT_EQ(file.MoveTo(1)->CasinoName, draventh_test::Name25("Third"));
    file.Accept(ToCasinoDescriptorRecord(NamedEntry("Next", 2)));
    file.Add();
    EXPECT_EQ(file.MoveTo(count + 1)->CasinoName, draventh_test::Name25("Next"));
    file.Close();
    const std::string data = start.ReadFile(kData);
    if (stray) {
      EXPECT_EQ(DataRecordsUnreached(start.ReadFile(kIndex), data), std::set<int32_t>{4});
      EXPECT_EQ(data.substr(3 * 758, 758), killed);
      EXPECT_EQ(data.size(), 5u * 758u);
    } else {
      EXPECT_TRUE(DataRecordsUnreached(start.ReadFile(kIndex), data).empty());
      EXPECT_EQ(data.size(), (count + 1) * 758u);
    }
    for (const auto& entry : std::filesystem::directory_iterator(start.Path() / "Casinos"))
      if (entry.path().filename().string()[0] == '.') std::filesystem::remove(entry.path());
  }
  EXPECT_TRUE(killedBetweenTheWrites);
}

// Add removes no whole data record: the new one goes after the last whole record and after
// the highest record any index record names, counted or not, so it is no one's yet. Only
// a piece shorter than a record beyond all of them, what a torn append leaves, goes.
TEST_F(CasinoDatabase, AddKeepsEveryWholeDataRecordAndTakesARecordNoIndexRecordNames) {
  const std::string first = DataRecord(NamedEntry("First", 1));
  const std::string second = DataRecord(NamedEntry("Second", 2));
  const std::string third = DataRecord(NamedEntry("Third", 3));
  const std::string stray = DataRecord(NamedEntry("Stray", 5));
  // Records named but not in the data file, which read as zeros, before the new one.
  auto missing = [](int records) { return std::string(records * 758, '\0'); };
  struct Case {
    const char* name;
    std::optional<std::string> index;  // none: no index file
    std::string data;
    int32_t newRecord;   // where the added entry's data goes
    std::string before;  // the data file's bytes before the new record
  } cases[] = {
      {"nothing beyond the entries", IndexRecord(2, 1) + IndexRecord(0, 2), first + second, 3, first + second},
      // Data records without an index may be an older writer's, which kept none, or a first
      // Add's stopped before its index.
      {"no index file and three data records", std::nullopt, first + second + third, 4, first + second + third},
      {"an empty index and three data records", "", first + second + third, 4, first + second + third},
      {"an index counting no entry", IndexRecord(0, 1) + IndexRecord(0, 2), first + second, 3, first + second},
      // What an Add stopped before its index left stays, to be recovered.
      {"a whole record beyond the entries", IndexRecord(2, 1) + IndexRecord(0, 2), first + second + stray, 4,
       first + second + stray},
      {"two records beyond the entries", IndexRecord(1, 1), first + second + stray, 4, first + second + stray},
      {"an unnamed record before a named one", IndexRecord(1, 2), first + second + stray, 4, first + second + stray},
      // A count damaged low: the index records after it still name their data records.
      {"a count damaged low", IndexRecord(1, 1) + IndexRecord(0, 2) + IndexRecord(0, 3), first + second + third, 4,
       first + second + third},
      {"a record past the count naming one past the data file",
       IndexRecord(2, 1) + IndexRecord(0, 2) + IndexRecord(0, 5), first + second + third, 6,
       first + second + third + missing(2)},
      // The data file lost the last records entries name (never synced before the index
      // was): their numbers are not handed out again.
      {"a data file short of the last named record", IndexRecord(3, 1) + IndexRecord(0, 2) + IndexRecord(0, 3),
       first + second, 4, first + second + missing(1)},
      // As far as an Add could have written: past the whole records by as many as the
      // index holds records (a number further is damage: see the table below).
      {"an entry beyond the data file as far as an Add reaches", IndexRecord(2, 1) + IndexRecord(0, 4),
       first + second, 5, first + second + missing(2)},
      // A piece of a record beyond every named one is cut.
      {"a torn tail", IndexRecord(2, 1) + IndexRecord(0, 2), first + second + stray.substr(0, 100), 3, first + second},
      {"a torn tail and no index file", std::nullopt, first + stray.substr(0, 757), 2, first},
      // A short last record an entry names is that entry's: it stays, and reads as before.
      {"a short last record named", IndexRecord(2, 1) + IndexRecord(0, 2), first + second.substr(0, 100), 3,
       first + second.substr(0, 100) + std::string(658, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(start.Path() / kIndex);
    if (c.index) start.WriteFile(kIndex, *c.index);
    start.WriteFile(kData, c.data);
    const int16_t count = c.index && !c.index->empty() ? std::max<int16_t>(IndexOnDisk(1).EntryCount, 0) : 0;
    const int32_t indexRecords = c.index ? static_cast<int32_t>(c.index->size() / 302) : 0;
    std::vector<int32_t> named;
    for (int32_t n = 1; n <= indexRecords; ++n) named.push_back(IndexOnDisk(n).DataRecordNumber);
    detail::CasinoDatabaseFile file;
    file.Open(detail::DatabaseNames::New);
    file.Accept(ToCasinoDescriptorRecord(NamedEntry("Added", 4)));
    file.Add();
    file.Close();
    EXPECT_EQ(IndexOnDisk(1).EntryCount, count + 1);
    EXPECT_EQ(IndexOnDisk(count + 1).DataRecordNumber, c.newRecord);
    EXPECT_EQ(start.ReadFile(kData), c.before + DataRecord(NamedEntry("Added", 4)));
    // Every other index record names what it named before.
    for (int32_t n = 1; n <= indexRecords; ++n) {
      if (n == count + 1) continue;
      EXPECT_EQ(IndexOnDisk(n).DataRecordNumber, named[n - 1]) << "index record " << n;
    }
  }
}

// An Add under every injected fault of its writes keeps both files byte for byte: the
// index, every data record, named or not, and records named but missing from the data file.
TEST_F(CasinoDatabase, AFailedAddKeepsBothFilesUnderEveryFault) {
  const std::string first = DataRecord(NamedEntry("First", 1));
  const std::string stray = DataRecord(NamedEntry("Stray", 5));
  struct Case {
    const char* name;
    std::string index;
    std::string data;
  } cases[] = {
      {"three entries", IndexRecord(3, 3) + IndexRecord(0, 1) + IndexRecord(0, 2),
       first + DataRecord(NamedEntry("Second", 2)) + DataRecord(NamedEntry("Third", 6))},
      {"a stray record beyond the entries", IndexRecord(1, 1), first + stray},
      {"a data file short of the last named record", IndexRecord(2, 1) + IndexRecord(0, 3), first},
      {"an empty database", "", ""},
      // The piece of a record a torn append left, which the new record is written over, is
      // put back.
      {"a torn tail", IndexRecord(1, 1), first + stray.substr(0, 100)},
      {"a torn tail before a record named but missing", IndexRecord(2, 1) + IndexRecord(0, 3),
       first + stray.substr(0, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<detail::CasinoDatabaseFile> file;
    rt::testing::ExpectSafeUnderEveryFault(
        {kIndex,
         [&] {
           file.reset();
           rt::CloseAll();
           start.WriteFile(kIndex, c.index);
           start.WriteFile(kData, c.data);
           file = std::make_unique<detail::CasinoDatabaseFile>();
           file->Open(detail::DatabaseNames::New);
           file->Accept(ToCasinoDescriptorRecord(NamedEntry("Added", 4)));
         },
         [&] { file->Add(); },
         [&] { return start.ReadFile(kIndex) + "|" + start.ReadFile(kData); }});
    file.reset();
    rt::CloseAll();
  }
}

// ---- What an Add follows of a damaged index

// A number an index record names counts for the new record's place only as far as an Add
// of the file could have written: past the whole data records by no more than the index
// holds records, and never past the most entries the count holds (32,767). A number beyond
// that is damage: the data file stays within what the count reaches, never a huge file.
TEST_F(CasinoDatabase, AnAddFollowsNoNumberPastWhatAnAddCouldHaveWritten) {
  const std::string first = DataRecord(NamedEntry("First", 1));
  const std::string second = DataRecord(NamedEntry("Second", 2));
  const std::string added = DataRecord(NamedEntry("Added", 4));
  struct Case {
    const char* name;
    std::string index;
    int64_t wholeRecords;  // the data file: First, Second, then records of zeros
    int32_t newRecord;     // where the added entry's data goes
  } cases[] = {
      {"just inside the bound (whole records and index records)", IndexRecord(2, 1) + IndexRecord(0, 4), 2, 5},
      {"just past the bound", IndexRecord(2, 1) + IndexRecord(0, 5), 2, 3},
      {"past the bound, uncounted", IndexRecord(1, 1) + IndexRecord(0, 2) + IndexRecord(0, 6), 2, 3},
      {"far past the bound", IndexRecord(2, 1) + IndexRecord(0, 9), 2, 3},
      {"2,000,000,000", IndexRecord(2, 1) + IndexRecord(0, 2'000'000'000), 2, 3},
      {"2,000,000,000 in record 1", IndexRecord(1, 2'000'000'000), 2, 3},
      {"INT32_MAX", IndexRecord(2, 1) + IndexRecord(0, INT32_MAX), 2, 3},
      {"negative", IndexRecord(2, 1) + IndexRecord(0, -5), 2, 3},
      {"INT32_MIN", IndexRecord(2, 1) + IndexRecord(0, INT32_MIN), 2, 3},
      // Against the most entries the count holds, with room enough past the whole records.
      {"the most entries the count holds", IndexRecord(3, 1) + IndexRecord(0, 2) + IndexRecord(0, 32767), 32765, 32768},
      {"one past the most entries the count holds", IndexRecord(3, 1) + IndexRecord(0, 2) + IndexRecord(0, 32768),
       32765, 32766},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(start.Path() / kData);
    start.WriteFile(kIndex, c.index);
    start.WriteFile(kData, first + second);
    std::filesystem::resize_file(start.Path() / kData, c.wholeRecords * 758);
    const int32_t indexRecords = static_cast<int32_t>(c.index.size() / 302);
    const int16_t count = IndexOnDisk(1).EntryCount;
    std::vector<int32_t> named;
    for (int32_t n = 1; n <= indexRecords; ++n) named.push_back(IndexOnDisk(n).DataRecordNumber);

    detail::CasinoDatabaseFile file;
    file.Open(detail::DatabaseNames::New);
    file.Accept(ToCasinoDescriptorRecord(NamedEntry("Added", 4)));
    EXPECT_EQ(ErrorOf([&] { file.Add(); }), 0);
    EXPECT_EQ(file.CurrentDataRecord(), c.newRecord);
    file.Close();

    const auto size = static_cast<int64_t>(std::filesystem::file_size(start.Path() / kData));
    EXPECT_LE(size, (c.wholeRecords + indexRecords + 1) * 758);
    if (size > (c.wholeRecords + indexRecords + 1) * 758) continue;  // not read: it may be huge
    EXPECT_EQ(size, static_cast<int64_t>(c.newRecord) * 758);
    EXPECT_EQ(DataRecordOnDisk(c.newRecord), added);
    EXPECT_EQ(DataRecordOnDisk(1), first);
    EXPECT_EQ(DataRecordOnDisk(2), second);
    EXPECT_EQ(IndexOnDisk(1).EntryCount, count + 1);
    EXPECT_EQ(IndexOnDisk(count + 1).DataRecordNumber, c.newRecord);
    for (int32_t n = 1; n <= indexRecords; ++n) {
      if (n == count + 1) continue;
      EXPECT_EQ(IndexOnDisk(n).DataRecordNumber, named[n - 1]) << "index record " << n;
    }
  }
}

// An Update and a read follow an index record's number only into the data file or as far
// as an Add could have put a record: a number past both is damage, the entry reads as empty (as a record beyond the data file's
// end does), and an Update raises 63 and leaves the data file as it was, never grown to
// the number.
TEST_F(CasinoDatabase, AnUpdateFollowsNoNumberPastWhatAnAddCouldHaveWritten) {
  const std::string first = DataRecord(NamedEntry("First", 1));
  const std::string second = DataRecord(NamedEntry("Second", 2));
  const std::string last = DataRecord(NamedEntry("Last", 3));
  const std::string updated = DataRecord(NamedEntry("Updated", 4));
  struct Case {
    const char* name;
    std::string index;     // the entry updated is the last index record
    int64_t wholeRecords;  // the data file: First, Second, records of zeros, Last at the end past two
    bool followed;
  } cases[] = {
      {"just inside the bound (whole records and index records)", IndexRecord(2, 1) + IndexRecord(0, 4), 2, true},
      {"just past the bound", IndexRecord(2, 1) + IndexRecord(0, 5), 2, false},
      {"2,147,483,646", IndexRecord(2, 1) + IndexRecord(0, 2'147'483'646), 2, false},
      {"INT32_MAX", IndexRecord(2, 1) + IndexRecord(0, INT32_MAX), 2, false},
      {"the most entries the count holds", IndexRecord(3, 1) + IndexRecord(0, 2) + IndexRecord(0, 32767), 32765,
       true},
      {"one past the most entries the count holds", IndexRecord(3, 1) + IndexRecord(0, 2) + IndexRecord(0, 32768),
       32765, false},
      // A record the data file holds is followed wherever it lies: following it grows nothing.
      {"in the data file, past the most entries the count holds", IndexRecord(2, 1) + IndexRecord(0, 32768), 32768,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(start.Path() / kData);
    start.WriteFile(kIndex, c.index);
    start.WriteFile(kData, first + second);
    std::filesystem::resize_file(start.Path() / kData, c.wholeRecords * 758);
    if (c.wholeRecords > 2) {
      std::fstream data(start.Path() / kData, std::ios::in | std::ios::out | std::ios::binary);
      data.seekp((c.wholeRecords - 1) * 758);
      data.write(last.data(), static_cast<std::streamsize>(last.size()));
    }
    const auto sizeBefore = std::filesystem::file_size(start.Path() / kData);
    const int32_t entry = static_cast<int32_t>(c.index.size() / 302);
    const int32_t named = IndexOnDisk(entry).DataRecordNumber;

    detail::CasinoDatabaseFile file;
    file.Open(detail::DatabaseNames::New);
    const auto summary = file.MoveTo(entry);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->RecordNumber, named);
    // Damaged, or beyond the data file's end, the entry reads as empty; in the file, as its record.
    EXPECT_EQ(DataRecord(file.Entry()), named <= c.wholeRecords ? DataRecordOnDisk(named) : std::string(758, '\0'));
    file.Accept(ToCasinoDescriptorRecord(NamedEntry("Updated", 4)));
    EXPECT_EQ(ErrorOf([&] { file.Update(); }), c.followed ? 0 : rt::err::BadRecordNumber);
    file.Close();

    // The size first: a file grown to a far number is not read.
    const auto size = std::filesystem::file_size(start.Path() / kData);
    if (!c.followed) {
      EXPECT_EQ(size, sizeBefore);
      if (size != sizeBefore) continue;
      std::string expected = first + second;
      expected.resize(c.wholeRecords * 758);
      if (c.wholeRecords > 2) expected.replace((c.wholeRecords - 1) * 758, 758, last);
      EXPECT_TRUE(start.ReadFile(kData) == expected) << "the data file changed";
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(start.Path() / "Casinos"),
                              std::filesystem::directory_iterator()),
                2)
          << "a file was left beside the database";
      continue;
    }
    EXPECT_EQ(size, static_cast<uintmax_t>(std::max<int64_t>(c.wholeRecords, named) * 758));
    EXPECT_EQ(DataRecordOnDisk(named), updated);
    EXPECT_EQ(DataRecordOnDisk(1), first);
    EXPECT_EQ(DataRecordOnDisk(2), second);
  }
}

// ---- Other processes saving the same database

// The entry of that name the tests below add and update (every other field zero).
ostrevin::CasinoDescriptorEntry EntryNamed(const std::string& name) { return NamedEntry(name, 5); }

// "P07": who and which.
std::string Numbered(char who, int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%c%02d", who, n);
  return text;
}

class CasinoDatabaseProcesses : public CasinoDatabase {
 protected:
  // A database of entries of these names, entry n on data record n.
  void WriteEntries(const std::vector<std::string>& names) {
    std::string index, data;
    for (size_t n = 1; n <= names.size(); ++n) {
      index += IndexRecord(n == 1 ? static_cast<int16_t>(names.size()) : 0, static_cast<int32_t>(n));
      data += DataRecord(EntryNamed(names[n - 1]));
    }
    start.WriteFile(kIndex, index);
    start.WriteFile(kData, data);
  }

  // The counted entries on disk by name, in index order; each must reach a data record of
  // its own that holds exactly the entry of its name.
  std::vector<std::string> EntriesOnDisk() {
    const std::string data = start.ReadFile(kData);
    std::set<int32_t> reached;
    std::vector<std::string> names;
    const int16_t count = IndexOnDisk(1).EntryCount;
    for (int n = 1; n <= count; ++n) {
      SCOPED_TRACE("entry " + std::to_string(n));
      const int32_t r = IndexOnDisk(n).DataRecordNumber;
      if (r < 1 || static_cast<size_t>(r) * 758 > data.size()) {
        ADD_FAILURE() << "data record " << r << " is not in the data file";
        continue;
      }
      EXPECT_TRUE(reached.insert(r).second) << "data record " << r << " is another entry's too";
      const ostrevin::CasinoDescriptorEntry e = DataOnDisk(r);
      const auto& bytes = e.Control.CasinoName.Data();
      std::string name(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      name.resize(std::strlen(name.c_str()));
      EXPECT_EQ(data.substr((r - 1) * 758, 758), DataRecord(EntryNamed(name)));
      names.push_back(name);
    }
    return names;
  }

  // The database's count as Open gives it.
  int32_t CountAtOpen() {
    detail::CasinoDatabaseFile file;
    const int32_t count = file.Open(detail::DatabaseNames::New);
    file.Close();
    return count;
  }

  // Runs `work` in two processes at once ('P' and 'C'), each on a database of its own,
  // opened before either starts; their answers (0: all went as expected).
  std::array<int, 2> InTwoProcesses(const std::function<int(detail::CasinoDatabaseFile&, char who)>& work) {
    rt::testing::Gate opened, go;
    std::vector<std::unique_ptr<rt::testing::ChildProcess>> children;
    for (const char who : {'P', 'C'}) {
      children.push_back(std::make_unique<rt::testing::ChildProcess>(
          [&, who] {
            detail::CasinoDatabaseFile file;
            file.Open(detail::DatabaseNames::New);
            opened.Open();
            if (!go.PassWithin(60)) return 90;
            return work(file, who);
          },
          120));
    }
    EXPECT_TRUE(opened.PassWithin(60) && opened.PassWithin(60)) << "not opened";
    go.Open();
    go.Open();
    return {children[0]->Wait(), children[1]->Wait()};
  }
};

// Two processes adding to one database at once: each gets every entry it added, each on
// a data record of its own, and the count is the sum.
TEST_F(CasinoDatabaseProcesses, TwoProcessesAddingAtOnceKeepEveryEntryEachAdded) {
  constexpr int kAdds = 60;
  WriteEntries({"First", "Second", "Third"});
  const auto answers = InTwoProcesses([](detail::CasinoDatabaseFile& file, char who) {
    for (int n = 0; n < kAdds; ++n) {
      const std::string name = Numbered(who, n);
      file.Accept(ToCasinoDescriptorRecord(EntryNamed(name)));
      file.Add();
      // The object stands on what it wrote.
      if (file.CurrentIndexRecord() != file.EntryCount()) return 10;
      const auto summary = file.MoveTo(file.EntryCount());
      if (!summary || summary->CasinoName != draventh_test::Name25(name)) return 11;
      if (summary->RecordNumber != file.CurrentDataRecord()) return 12;
    }
    return 0;
  });
  EXPECT_EQ(answers, (std::array<int, 2>{0, 0}));

  EXPECT_EQ(CountAtOpen(), 3 + 2 * kAdds);
  const std::vector<std::string> names = EntriesOnDisk();
  std::multiset<std::string> expected{"First", "Second", "Third"};
  for (const char who : {'P', 'C'})
    for (int n = 0; n < kAdds; ++n) expected.insert(Numbered(who, n));
  EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()), expected);
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"First", "Second", "Third"}));
  // No record left that no entry reaches.
  EXPECT_EQ(start.ReadFile(kData).size(), (3u + 2 * kAdds) * 758u);
}

// Two processes, each holding the database open, updating entries of their own over and
// over: each entry holds the last update made to it.
TEST_F(CasinoDatabaseProcesses, TwoProcessesUpdatingTheirOwnEntriesKeepEachOthersLastUpdates) {
  constexpr int kUpdates = 100;
  WriteEntries({"A", "B", "C", "D", "E", "F"});
  const std::string index = start.ReadFile(kIndex);
  // 'P' updates entries 1, 3 and 5 in turn, 'C' entries 2, 4 and 6.
  auto entryOf = [](char who, int round) { return 2 * (round % 3) + (who == 'P' ? 1 : 2); };
  const auto answers = InTwoProcesses([&](detail::CasinoDatabaseFile& file, char who) {
    for (int round = 0; round < kUpdates; ++round) {
      if (!file.MoveTo(entryOf(who, round))) return 10;
      file.Accept(ToCasinoDescriptorRecord(EntryNamed(Numbered(who, round))));
      if (!file.CanUpdate()) return 11;
      file.Update();
    }
    return 0;
  });
  EXPECT_EQ(answers, (std::array<int, 2>{0, 0}));

  std::vector<std::string> last(6);
  for (const char who : {'P', 'C'})
    for (int round = 0; round < kUpdates; ++round) last[entryOf(who, round) - 1] = Numbered(who, round);
  EXPECT_EQ(EntriesOnDisk(), last);
  EXPECT_EQ(start.ReadFile(kIndex), index);
  EXPECT_EQ(start.ReadFile(kData).size(), 6u * 758u);
}

// A process that opened the database before another added and updated entries adds and
// updates after it: what the other saved stays, and the first's entry is counted after the
// other's.
TEST_F(CasinoDatabaseProcesses, AProcessThatOpenedBeforeAnotherSavedKeepsWhatTheOtherSaved) {
  WriteEntries({"First", "Second", "Third"});
  rt::testing::Gate opened, otherDone;
  rt::testing::ChildProcess holder(
      [&] {
        detail::CasinoDatabaseFile file;
        if (file.Open(detail::DatabaseNames::New) != 3) return 10;
        opened.Open();
        if (!otherDone.PassWithin(60)) return 90;
        if (!file.MoveTo(2)) return 11;
        file.Accept(ToCasinoDescriptorRecord(EntryNamed("P updated")));
        file.Update();
        file.Accept(ToCasinoDescriptorRecord(EntryNamed("P added")));
        file.Add();
        if (file.EntryCount() != 9 || file.CurrentIndexRecord() != 9) return 12;
        const auto summary = file.MoveTo(9);
        if (!summary || summary->CasinoName != draventh_test::Name25("P added")) return 13;
        // What it added, updated again.
        file.Accept(ToCasinoDescriptorRecord(EntryNamed("P added again")));
        if (!file.CanUpdate()) return 14;
        file.Update();
        return 0;
      },
      120);
  ASSERT_TRUE(opened.PassWithin(60));
  rt::testing::ChildProcess other(
      [&] {
        detail::CasinoDatabaseFile file;
        file.Open(detail::DatabaseNames::New);
        for (int n = 0; n < 5; ++n) {
          file.Accept(ToCasinoDescriptorRecord(EntryNamed(Numbered('C', n))));
          file.Add();
        }
        if (!file.MoveTo(1)) return 10;
        file.Accept(ToCasinoDescriptorRecord(EntryNamed("C updated")));
        file.Update();
        return 0;
      },
      120);
  EXPECT_EQ(other.Wait(), 0);
  otherDone.Open();
  EXPECT_EQ(holder.Wait(), 0);

  EXPECT_EQ(CountAtOpen(), 9);
  EXPECT_EQ(EntriesOnDisk(), (std::vector<std::string>{"C updated", "P updated", "Third", "C00", "C01", "C02", "C03",
                                                       "C04", "P added again"}));
  EXPECT_EQ(start.ReadFile(kData).size(), 9u * 758u);
}

// An Update judges its entry's number from the data file as it is under the save's lock:
// a number past what an Add could have written when the entry was read is followed once
// another process's Add has brought it within reach.
TEST_F(CasinoDatabaseProcesses, AnUpdateFollowsANumberAnotherProcesssAddBroughtWithinReach) {
  // One whole data record and two index records: record 4 is one past the reach.
  start.WriteFile(kIndex, IndexRecord(2, 1) + IndexRecord(0, 4));
  start.WriteFile(kData, DataRecord(EntryNamed("First")));
  rt::testing::Gate read, added;
  rt::testing::ChildProcess updater(
      [&] {
        detail::CasinoDatabaseFile file;
        file.Open(detail::DatabaseNames::New);
        if (!file.MoveTo(2) || DataRecord(file.Entry()) != std::string(758, '\0')) return 10;
        read.Open();
        if (!added.PassWithin(60)) return 90;
        file.Accept(ToCasinoDescriptorRecord(EntryNamed("Updated")));
        file.Update();
        return 0;
      },
      120);
  ASSERT_TRUE(read.PassWithin(60));
  {
    detail::CasinoDatabaseFile file;
    file.Open(detail::DatabaseNames::New);
    file.Accept(ToCasinoDescriptorRecord(EntryNamed("Other")));
    file.Add();
    EXPECT_EQ(file.CurrentDataRecord(), 2);
    file.Close();
  }
  added.Open();
  EXPECT_EQ(updater.Wait(), 0);
  EXPECT_EQ(start.ReadFile(kData).size(), 4u * 758u);
  EXPECT_EQ(DataRecordOnDisk(4), DataRecord(EntryNamed("Updated")));
  EXPECT_EQ(DataRecordOnDisk(2), DataRecord(EntryNamed("Other")));
}

// Should the index not take the entry, the record appended for it goes again only while
// the data file still ends with it: what another process saved in between stays, and a
// record that process's save went on past stays too, unreached.
TEST_F(CasinoDatabaseProcesses, AnAddWhoseIndexFailsTakesBackOnlyItsOwnRecord) {
  const std::string first = DataRecord(EntryNamed("First"));
  const std::string other = DataRecord(EntryNamed("Other"));
  const std::string added = DataRecord(EntryNamed("Added"));
  const std::string zeros(758, '\0');
  struct Case {
    const char* name;
    std::string index;
    int32_t otherRecord;  // where the other process saves "Other" while the Add's index is put in place
    std::string data;     // the data file afterwards
  } cases[] = {
      // Entry 2 names record 3, not in the data file: the Add goes to 4, the other fills 3.
      {"a record before the Add's", IndexRecord(2, 1) + IndexRecord(0, 3), 3, first + zeros + other},
      // Entry 2's 7 is further than an Add reaches: the Add goes to 2, the other writes 7.
      {"a record past the Add's", IndexRecord(2, 1) + IndexRecord(0, 7), 7,
       first + added + zeros + zeros + zeros + zeros + other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start.WriteFile(kIndex, c.index);
    start.WriteFile(kData, first);
    detail::CasinoDatabaseFile file;
    file.Open(detail::DatabaseNames::New);
    file.Accept(ToCasinoDescriptorRecord(EntryNamed("Added")));
    // At the index's rename, which then fails, the other process saves its record.
    bool saved = false;
    int otherAnswer = -1;
    rt::detail::SetFileFaultHook([&](rt::detail::FileStep step) {
      if (step != rt::detail::FileStep::Rename || saved) return 0;
      saved = true;
      rt::testing::ChildProcess saver([&] {
        const std::vector<uint8_t> bytes(other.begin(), other.end());
        rt::UpdateFilePartSafely(kData, rt::FreeFile(), (c.otherRecord - 1) * 758 + 1, bytes);
        return 0;
      });
      otherAnswer = saver.Wait();
      return ENOSPC;
    });
    EXPECT_EQ(ErrorOf([&] { file.Add(); }), 61);
    rt::detail::SetFileFaultHook(nullptr);
    EXPECT_EQ(otherAnswer, 0);
    EXPECT_EQ(file.EntryCount(), 2);
    file.Close();
    EXPECT_EQ(start.ReadFile(kIndex), c.index);
    EXPECT_EQ(start.ReadFile(kData), c.data);
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("Casinos"), 0);
  }
}

// ---- What stands at the files' names

// Another user's link in a shared sticky folder, a pipe, or no file where a file was: no
// open writes through the link (70, what it names neither made nor changed), no open, Add
// or Update waits for a pipe's reader (75), and neither an Add nor an Update makes a
// removed file again, holding only its own record (53). The other file stays as it was.
// Each in a process of its own, under a watchdog.
TEST_F(CasinoDatabase, WhatTakesAFilesNameIsNeitherWrittenThroughNorWaitedFor) {
  namespace fs = std::filesystem;
  const fs::path theirs = start.Path() / "Home/theirs.bin";
  const bool asAnother = rt::testing::CanActAsAnotherUser();
  auto link = [&](const char* name) {
    return [&, name] { return rt::testing::PlantAnotherUsersLink(start.Path() / name, theirs); };
  };
  auto pipe = [&](const char* name) { return [&, name] { return rt::testing::PlantPipe(start.Path() / name); }; };
  auto remove = [&](const char* name) { return [&, name] { return fs::remove(start.Path() / name); }; };
  enum class Before { Open, Add, Update };
  struct Case {
    const char* name;
    Before before;
    const char* changed;  // the file whose name takes something else
    std::function<bool()> change;
    bool theirsThere;  // the file the link names
    int raised;
    fs::file_type stays;  // at its name afterwards
  };
  const Case cases[] = {
      {"another user's link to no file at the index's name", Before::Open, kIndex, link(kIndex), false, 70,
       fs::file_type::symlink},
      {"another user's link to their file at the data file's name", Before::Open, kData, link(kData), true, 70,
       fs::file_type::symlink},
      {"a pipe at the index's name", Before::Open, kIndex, pipe(kIndex), false, 75, fs::file_type::fifo},
      {"a pipe at the data file's name", Before::Open, kData, pipe(kData), false, 75, fs::file_type::fifo},
      {"the data file removed before an Add", Before::Add, kData, remove(kData), false, 53, fs::file_type::not_found},
      {"a pipe in the data file's place before an Add", Before::Add, kData, pipe(kData), false, 75,
       fs::file_type::fifo},
      {"the index removed before an Add", Before::Add, kIndex, remove(kIndex), false, 53, fs::file_type::not_found},
      {"a pipe in the index's place before an Add", Before::Add, kIndex, pipe(kIndex), false, 75,
       fs::file_type::fifo},
      {"the data file removed before an Update", Before::Update, kData, remove(kData), false, 53,
       fs::file_type::not_found},
      {"a pipe in the data file's place before an Update", Before::Update, kData, pipe(kData), false, 75,
       fs::file_type::fifo},
  };
  for (const Case& c : cases) {
    if (c.stays == fs::file_type::symlink && !asAnother) continue;  // no other user to own a link
    SCOPED_TRACE(c.name);
    fs::remove_all(start.Path() / "Casinos");
    fs::remove_all(start.Path() / "Home");
    start.MakeFolder("Home");
    if (c.theirsThere) start.WriteFile("Home/theirs.bin", "theirs");
    start.MakeFolder("Casinos");
    if (c.before != Before::Open) WriteThreeEntries();
    // A shared folder: anyone may make a file there, only its owner remove it.
    fs::permissions(start.Path() / "Casinos", fs::perms::all | fs::perms::sticky_bit);
    const char* other = c.changed == kIndex ? kData : kIndex;
    const std::string otherBefore = start.ReadFile(other);
    rt::testing::ChildProcess writer(
        [&] {
          if (c.before == Before::Open && !c.change()) return 200;
          detail::CasinoDatabaseFile file;
          const int opened = ErrorOf([&] { file.Open(detail::DatabaseNames::New); });
          if (c.before == Before::Open || opened) return opened;
          if (c.before == Before::Update && !file.MoveTo(1)) return 201;
          file.Accept(ToCasinoDescriptorRecord(NamedEntry("Written", 4)));
          if (!c.change()) return 200;
          return static_cast<int>(ErrorOf([&] { c.before == Before::Add ? file.Add() : file.Update(); }));
        },
        20);
    EXPECT_EQ(writer.Wait(), c.raised) << "0: it wrote, 200: not set up, 201: no entry, 14 + 128: it waited";
    EXPECT_EQ(fs::symlink_status(start.Path() / c.changed).type(), c.stays);
    EXPECT_EQ(fs::exists(theirs), c.theirsThere);
    if (c.theirsThere) {
      EXPECT_EQ(start.ReadFile("Home/theirs.bin"), "theirs");
    }
    if (c.before != Before::Open) {
      EXPECT_TRUE(start.ReadFile(other) == otherBefore) << other << " changed";
    }
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("Casinos"), 0);
  }
}

}  // namespace
