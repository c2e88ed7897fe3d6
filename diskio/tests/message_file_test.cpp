// The message file and the message scramble.
#include <gtest/gtest.h>

#include "rt/channel.h"
#include "wystrel/FileIoObject.h"
#include "wystrel_test_support.h"

namespace wystrel {
namespace {

using testing::DiskTest;
using testing::ErrorOf;
using testing::InstalledDiskTest;
using testing::kMessageKey;

// A fresh FileIoObject with its encryption key set; building it also starts the library if no
// earlier object has.
FileIoObject Keyed(int16_t key) {
  FileIoObject io;
  io.EncryptionKey(key);
  return io;
}

// With the installation key, GetMessage decrypts fixed 65-byte records numbered from 1 and ends
// each text at its first zero byte.
TEST_F(InstalledDiskTest, TheInstalledFileReadsBackWithTheInstallationKey) {
  FileIoObject io = Keyed(kMessageKey);
  EXPECT_EQ(io.GetMessage(1), "Welcome to the Orvane blackjack trainer.");
  EXPECT_EQ(io.GetMessage(4), "Names.Bjf is damaged: its end-of-names line is missing.");
  EXPECT_EQ(io.GetMessage(100), "Reserved message 100.");
  // The last record fills all 65 bytes: no zero byte ends it.
  EXPECT_EQ(io.GetMessage(220), "End of the message catalogue: this record fills all 65 bytes.....");
  // A record with no zero byte comes back at its full 65 characters.
  EXPECT_EQ(io.GetMessage(220).size(), 65u);
  // Successful reads do not beep.
  EXPECT_EQ(rt::BeepCount(), 0);
}

// Numbers below 1 or above the last record (220 here) return empty text and beep once each, with
// no message box.
TEST_F(InstalledDiskTest, NumbersOutsideTheFileBeepAndGiveNothing) {
  FileIoObject io = Keyed(kMessageKey);
  int64_t beeps = rt::BeepCount();
  // The int16_t extremes are handled the same way as 0 and 221.
  for (int16_t n : {int16_t{0}, int16_t{221}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
    EXPECT_EQ(io.GetMessage(n), "") << n;
    // Each bad number adds exactly one beep.
    EXPECT_EQ(rt::BeepCount(), ++beeps) << n;
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

// A client FileIoObject reads messages through channel 3, which the library opened at start-up.
TEST_F(InstalledDiskTest, EveryFileIoObjectReadsThroughTheLibrarysChannel) {
  FileIoObject io = Keyed(kMessageKey);
  // This object never opened the file itself; opening it again collides with channel 3.
  EXPECT_EQ(ErrorOf([&] { io.OpenMessageFile(); }), rt::err::FileAlreadyOpen);
  // The failed open leaves the shared channel usable, so reads still succeed.
  EXPECT_EQ(io.GetMessage(2), "The file could not be opened.");
  // With the wrong key the same record comes back shifted.
  EXPECT_EQ(Keyed(kMessageKey - 1).GetMessage(2)[0], 'T' + 1);
}

// With no message file, start-up reports it in one fatal box with one beep; building a second
// object does not report it again.
TEST_F(DiskTest, AMissingMessageFileIsReportedOnceAndLaterReadsFail) {
  FileIoObject io;
  FileIoObject another;
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0], (rt::MessageBoxRequest{"FATAL  ERROR", "Bad or missing file: Messages.Bjf",
                                                       rt::MsgIcon::Critical, rt::MsgButtons::OKOnly}));
  EXPECT_EQ(rt::BeepCount(), 1);
  // The channel was never opened, so an in-range read raises the runtime's BadFileNameOrNumber.
  EXPECT_EQ(ErrorOf([&] { io.GetMessage(1); }), rt::err::BadFileNameOrNumber);
  // The range check comes before any read, so an out-of-range number still just beeps instead of
  // raising.
  EXPECT_EQ(io.GetMessage(0), "");  // a number out of range still only beeps
}

// When start-up found no file, a client's OpenMessageFile can open it once it exists; a repeated
// call on the same object has no effect.
TEST_F(DiskTest, AClientMayOpenTheFileWhenTheLibraryFoundNone) {
  FileIoObject io = Keyed(kMessageKey);
  InstallMessageFile();
  io.OpenMessageFile();
  io.OpenMessageFile();  // a second call on the same object does nothing
  EXPECT_EQ(io.GetMessage(3), "The file is not a file of this system.");
}

TEST_F(DiskTest, BadMessageFilesReadWithinTheirBounds) {
  // Two and a half records: the third reads what is there, later ones are empty.
  std::string bytes(65, 'B');  // 'A' + 1, no zero byte
  // The zero byte ends record 2 after "C", so the 63 'x' bytes behind it are never decoded.
  bytes += std::string("C\0", 2) + std::string(63, 'x');
  bytes += "DEF";
  folder.WriteFile("Messages.Bjf", bytes);
  // Decrypting with key 1 moves each byte down by one: 65 'B' give 65 'A', "C" gives "B", and the
  // three bytes of the short third record give "CDE".
  FileIoObject io = Keyed(1);
  EXPECT_EQ(io.GetMessage(1), std::string(65, 'A'));
  EXPECT_EQ(io.GetMessage(2), "B");
  EXPECT_EQ(io.GetMessage(3), "CDE");
  // Reads at or past the end of a short file return empty text without raising.
  EXPECT_EQ(io.GetMessage(4), "");
  EXPECT_EQ(io.GetMessage(220), "");
  // A byte that the key shifts below 1 is refused with a numbered error.
  EXPECT_EQ(ErrorOf([] { Keyed(67).GetMessage(1); }), rt::err::InvalidCall);
}

// An empty file counts as found, so no box is shown, and every record reads as empty.
TEST_F(DiskTest, AnEmptyMessageFileGivesEmptyTexts) {
  folder.WriteFile("Messages.Bjf", "");
  FileIoObject io = Keyed(kMessageKey);
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(io.GetMessage(1), "");
  EXPECT_EQ(io.GetMessage(220), "");
}

// ---------------------------------------------------------------- scramble

TEST_F(DiskTest, TheTwoScramblesAreInverse) {
  // The texts include the empty string, a 200-byte run and bytes above 127.
  const std::string texts[] = {"", "a", "Hello, World!", std::string(200, 'z'), "\x01\xFE", "caf\xE9"};
  // Keys include zero and negative values.
  for (int16_t key : {int16_t{0}, int16_t{1}, int16_t{11}, int16_t{-1}, int16_t{-10}}) {
    FileIoObject io = Keyed(key);
    for (const std::string& t : texts) {
      if (key > 1 && t == "\x01\xFE") continue;  // would leave 1..255
      // Likewise for negative keys, which would shift the 0x01 byte to zero or below.
      if (key < 0 && t == "\x01\xFE") continue;
      // Decrypting what was encrypted with the same key gives back the original text.
      EXPECT_EQ(io.DecryptMessage(io.EncryptMessage(t)), t) << key << " " << t;
    }
  }
  FileIoObject io = Keyed(3);
  // Encrypting adds the key to each byte: 'a' (97) + 3 = 'd'; decrypting subtracts it.
  EXPECT_EQ(io.EncryptMessage("abc"), "def");
  EXPECT_EQ(io.DecryptMessage("def"), "abc");
}

// Both directions stop at the first zero byte and drop everything after it; with key 2, "ab"
// becomes "cd".
TEST_F(DiskTest, ScramblesStopAtTheFirstZeroCharacter) {
  FileIoObject io = Keyed(2);
  EXPECT_EQ(io.EncryptMessage(std::string("ab\0cd", 5)), "cd");
  // A leading zero byte leaves nothing to convert.
  EXPECT_EQ(io.DecryptMessage(std::string("\0ab", 3)), "");
  EXPECT_EQ(io.EncryptMessage(""), "");
}

// A new object's key leaves text unchanged in both directions, cut at the first zero byte.
TEST_F(DiskTest, KeyZeroIsTheIdentityAndTheDecryptionKeyChangesNothing) {
  FileIoObject io;
  const std::string t = std::string("Text with \xA0 and \xFF") + std::string("\0tail", 5);
  EXPECT_EQ(io.EncryptMessage(t), t.substr(0, t.find('\0')));
  EXPECT_EQ(io.DecryptMessage(t), t.substr(0, t.find('\0')));
  io.EncryptionKey(5);
  std::string before = io.EncryptMessage("key");
  // Setting DecryptionKey changes neither direction: DecryptMessage still undoes EncryptMessage
  // under the encryption key.
  io.DecryptionKey(-99);
  EXPECT_EQ(io.EncryptMessage("key"), before);
  EXPECT_EQ(io.DecryptMessage(before), "key");
}

// A byte shifted above 255 or down to zero raises InvalidCall (0xFF + 1, 0x01 - 1, 'a' + 300 =
// 397); key arithmetic beyond the 16-bit range raises Overflow before any byte check.
TEST_F(DiskTest, ShiftsOutOfRangeRaiseNumberedErrors) {
  EXPECT_EQ(ErrorOf([] { Keyed(1).EncryptMessage("\xFF"); }), rt::err::InvalidCall);
  EXPECT_EQ(ErrorOf([] { Keyed(1).DecryptMessage("\x01"); }), rt::err::InvalidCall);  // would be zero
  EXPECT_EQ(ErrorOf([] { Keyed(300).EncryptMessage("a"); }), rt::err::InvalidCall);
  EXPECT_EQ(ErrorOf([] { Keyed(32767).EncryptMessage("a"); }), rt::err::Overflow);
  EXPECT_EQ(ErrorOf([] { Keyed(-32768).DecryptMessage("a"); }), rt::err::Overflow);
}

}  // namespace
}  // namespace wystrel
