// Object persistence through FileIoObject.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rt/channel.h"
#include "rt/path.h"
#include "rt/testing/savefaults.h"
#include "wystrel/FileIoObject.h"
#include "wystrel_test_support.h"

namespace wystrel {
namespace {

using testing::ErrorOf;
using testing::InstalledDiskTest;

// Records every call with what it found on its channel, and runs an optional action.
class Recorder : public PersistentObject {
 public:
  // A snapshot of one call: which member ran, its channel, and the file's length and channel
  // position at that moment.
  struct Call {
    const char* member;
    int16_t channel;
    int64_t length;    // of the file when the call came
    int64_t position;  // the channel's position then
  };
  // Each override only records the call; the optional action lets a test read, write or raise on
  // the channel.
  void ReadObjectData(int16_t channel) override { Note("Read", channel); }
  void WriteObjectData(int16_t channel) override { Note("WriteObject", channel); }
  void WriteFileData(int16_t channel) override { Note("WriteFile", channel); }

  // Calls pile up across stores until a test clears them.
  std::vector<Call> calls;
  // Runs after the snapshot is taken, so the recorded length and position show what the
  // FileIoObject prepared, not what the action did.
  std::function<void(int16_t)> action;

 private:
  void Note(const char* member, int16_t channel) {
    // Lof and Seek are read from the channel the FileIoObject handed in, before the action touches
    // it.
    calls.push_back({member, channel, rt::Lof(channel), rt::Seek(channel)});
    if (action) action(channel);
  }
};

// io points at Thing.Dat in the test folder by absolute path; the object is held in a shared_ptr
// because every store member takes one.
struct PersistenceTest : InstalledDiskTest {
  PersistenceTest() { io.FileName((folder.Path() / "Thing.Dat").string()); }
  FileIoObject io;
  std::shared_ptr<Recorder> object = std::make_shared<Recorder>();
};

// Reading an absent file creates it empty, calls ReadObjectData once on the channel FreeFile
// predicted, and closes that channel afterwards.
TEST_F(PersistenceTest, ReadingAnAbsentFileCreatesItEmptyAndCallsTheObjectOnce) {
  // FreeFile does not reserve the number, so calling it first predicts the channel the store will
  // use.
  int16_t expected = rt::FreeFile();
  io.ReadObjectFromFile(object);
  ASSERT_EQ(object->calls.size(), 1u);
  EXPECT_STREQ(object->calls[0].member, "Read");
  EXPECT_EQ(object->calls[0].channel, expected);
  EXPECT_EQ(object->calls[0].length, 0);
  EXPECT_FALSE(rt::IsOpen(expected));
  // The relative name resolves against rt's current folder, which is the test folder.
  EXPECT_TRUE(rt::FileExists("Thing.Dat"));
}

// The object receives the channel at position 1, the first byte, and reads the existing bytes
// unchanged.
TEST_F(PersistenceTest, ReadingStartsAtTheFirstByteOfTheFileAsItIs) {
  folder.WriteFile("Thing.Dat", "abc");
  std::string read(3, ' ');
  // Reads three bytes from the channel into the string's own buffer.
  object->action = [&](int16_t ch) { rt::Get(ch, {reinterpret_cast<uint8_t*>(read.data()), 3}); };
  io.ReadObjectFromFile(object);
  EXPECT_EQ(object->calls[0].position, 1);
  EXPECT_EQ(read, "abc");
}

// Both write members hand the object an empty file even when a longer one was there, so no tail of
// the old content remains after the object writes "new".
TEST_F(PersistenceTest, WritesDeleteTheFileBeforeTheObjectWrites) {
  using Member = void (FileIoObject::*)(const std::shared_ptr<PersistentObject>&);
  // Each store member is paired with the Recorder member it must call.
  const std::pair<Member, const char*> writes[] = {{&FileIoObject::WriteObjectToFile, "WriteObject"},
                                                   {&FileIoObject::WriteFile, "WriteFile"}};
  object->action = [](int16_t ch) { rt::Put(ch, std::vector<uint8_t>{'n', 'e', 'w'}); };
  for (const auto& [write, member] : writes) {
    // The longer old content is rewritten on each pass, so the second member also meets a file to
    // delete.
    folder.WriteFile("Thing.Dat", "an older and longer content");
    object->calls.clear();
    int16_t expected = rt::FreeFile();
    (io.*write)(object);
    ASSERT_EQ(object->calls.size(), 1u) << member;
    EXPECT_STREQ(object->calls[0].member, member);
    EXPECT_EQ(object->calls[0].channel, expected);
    EXPECT_EQ(object->calls[0].length, 0) << member;
    EXPECT_FALSE(rt::IsOpen(expected));
    EXPECT_EQ(folder.ReadFile("Thing.Dat"), "new") << member;
  }
}

// With no file to delete, a write still creates the file and calls the object once.
TEST_F(PersistenceTest, WritingAnAbsentFileDoesNotFail) {
  io.WriteObjectToFile(object);
  EXPECT_EQ(object->calls.size(), 1u);
  EXPECT_TRUE(rt::FileExists("Thing.Dat"));
}

// An empty name and a name in a missing folder both make all three members raise the same number,
// source and description, without calling the object.
TEST_F(PersistenceTest, AFailedOpenRaisesTheOpenErrorAndCallsNothing) {
  using Member = void (FileIoObject::*)(const std::shared_ptr<PersistentObject>&);
  const Member members[] = {&FileIoObject::ReadObjectFromFile, &FileIoObject::WriteObjectToFile,
                            &FileIoObject::WriteFile};
  for (const std::string& name : {std::string(), (folder.Path() / "NoSuchFolder" / "x.Dat").string()}) {
    io.FileName(name);
    for (Member m : members) {
      try {
        (io.*m)(object);
        ADD_FAILURE() << "no error for '" << name << "'";
      } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.Number(), -2147220991);
        // The reads raise this same source text too.
        EXPECT_EQ(e.Source(), "FileIO:: WriteFile ");
        EXPECT_EQ(e.Description(), "Error opening file.");
      }
    }
  }
  EXPECT_TRUE(object->calls.empty());
  // Channel 3 is skipped because the installed fixture holds the message file open there.
  for (int16_t n = 1; n < 20; ++n) {
    if (n != 3) {
      EXPECT_FALSE(rt::IsOpen(n)) << n;
    }
  }
}

// An error raised by the object reaches the caller with its number and source unchanged, and the
// store's channel is closed on the way out.
TEST_F(PersistenceTest, AnObjectThatRaisesLeavesNoChannelOpen) {
  object->action = [](int16_t) { rt::Raise(rt::kObjectErrorBase + 77, "Thing", "broken"); };
  int16_t channel = rt::FreeFile();
  try {
    io.WriteObjectToFile(object);
    ADD_FAILURE() << "the object's error was lost";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kObjectErrorBase + 77);  // unchanged
    EXPECT_EQ(e.Source(), "Thing");
  }
  EXPECT_FALSE(rt::IsOpen(channel));
  // The number is free again, so the next store works.
  object->action = nullptr;
  // Reusing the same number shows the failed store released it.
  io.ReadObjectFromFile(object);
  EXPECT_EQ(object->calls.back().channel, channel);
}

// A null object raises ObjectNotSet; a plain PersistentObject, with no overrides, raises
// NotSupported from its base members; no channel stays open either way.
TEST_F(PersistenceTest, AMissingObjectOrMemberRaisesTheRunTimesError) {
  EXPECT_EQ(ErrorOf([&] { io.WriteObjectToFile(nullptr); }), rt::err::ObjectNotSet);
  auto plain = std::make_shared<PersistentObject>();
  EXPECT_EQ(ErrorOf([&] { io.ReadObjectFromFile(plain); }), rt::err::NotSupported);
  EXPECT_EQ(ErrorOf([&] { io.WriteFile(plain); }), rt::err::NotSupported);
  for (int16_t n = 1; n < 20; ++n) {
    if (n != 3) {
      EXPECT_FALSE(rt::IsOpen(n)) << n;
    }
  }
}

// A store started from inside the object's write gets a different channel, because the outer one
// is still open.
TEST_F(PersistenceTest, ANestedStoreTakesAChannelOfItsOwn) {
  auto inner = std::make_shared<Recorder>();
  FileIoObject second;
  // A relative name, resolved against rt's current folder.
  second.FileName("Inner.Dat");
  object->action = [&](int16_t) { second.WriteObjectToFile(inner); };
  io.WriteObjectToFile(object);
  ASSERT_EQ(inner->calls.size(), 1u);
  EXPECT_NE(inner->calls[0].channel, object->calls[0].channel);
}

// OpenTheFile opens the file on the next free channel and leaves it open, so the test closes it
// each time; only the delete command empties the file.
TEST_F(PersistenceTest, OpenTheFileDeletesOnlyWhenAskedTo) {
  folder.WriteFile("Thing.Dat", "keep");
  int16_t channel = rt::FreeFile();
  io.OpenTheFile(static_cast<int16_t>(fioCommands::fioDontDeleteFileFirst));
  // 4 is the length of "keep", so the file was not deleted.
  EXPECT_EQ(rt::Lof(channel), 4);
  rt::Close(channel);
  io.OpenTheFile(7);  // any value but 1 keeps the file
  EXPECT_EQ(rt::Lof(channel), 4);
  rt::Close(channel);
  io.OpenTheFile(static_cast<int16_t>(fioCommands::fioDeleteFileFirst));
  EXPECT_EQ(rt::Lof(channel), 0);
  rt::Close(channel);
  io.FileName("");
  // With an empty name the open raises its own error and leaves no channel open.
  EXPECT_NE(ErrorOf([&] { io.OpenTheFile(1); }), 0);  // the open's own error
  EXPECT_FALSE(rt::IsOpen(channel));
}

// A write goes to a new file that replaces the old one once written: a failure at any
// step keeps the old file.
TEST_F(PersistenceTest, AFailedWriteKeepsTheOldFile) {
  // The harness receives the file name, a setup that restores the old content, the write to run,
  // and a reader for the resulting content.
  object->action = [](int16_t ch) { rt::Put(ch, std::vector<uint8_t>{'n', 'e', 'w'}); };
  for (auto write : {&FileIoObject::WriteObjectToFile, &FileIoObject::WriteFile}) {
    rt::testing::ExpectSafeUnderEveryFault({"Thing.Dat", [&] { folder.WriteFile("Thing.Dat", "the old content"); },
                                            [&] { (io.*write)(object); },
                                            [&] { return folder.ReadFile("Thing.Dat"); }});
  }
}

// The write goes through WriteFile; the harness gets the name, the old content, an empty setup
// step and the write to run.
TEST_F(PersistenceTest, AWriteThroughLinksReachesTheNameTheyLeadTo) {
  object->action = [](int16_t ch) { rt::Put(ch, std::vector<uint8_t>{'n', 'e', 'w'}); };
  rt::testing::ExpectSavedThroughLinks({"Thing.Dat", "the old content", [] {}, [&] { io.WriteFile(object); }});
}

}  // namespace
}  // namespace wystrel
