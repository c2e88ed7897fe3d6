#include "ulvarine/aCardsFile.h"

#include <algorithm>
#include <span>
#include <vector>

#include "harrowel/IntegerData.h"

#include "rt/error.h"
#include "rt/safesave.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/playCard.h"
#include "library.h"

namespace ulvarine {

namespace {

constexpr char kDescriptor[] = "a .Cards File";
// Both stamps and the descriptor's length come before the descriptor.
constexpr int64_t kHeaderStart = 4 + 4 + 2;

// Reads the header at the start of the shared file into `header`, as far as the file holds
// it: a stamp that the file does not reach reads as zero bytes, as the run time's get does.
// The position is then right after the header or, when the file ends inside it, at the end
// of the file (no record can follow a cut header).
// Returns whether the header was whole.
bool ReadHeaderOfSharedFile(CardsFileHeaderBlock& header) {
  SharedCardFileSeek(1);
  const int64_t length = SharedCardFileRemaining();
  std::vector<uint8_t> bytes(kHeaderStart, 0);
  SharedCardFileGet(std::span<uint8_t>(bytes).first(static_cast<size_t>(std::min(length, kHeaderStart))));
  rt::RecordReader start(bytes);
  header = CardsFileHeaderBlock{};
  header.ID = rt::ReadRecord<CardsFileIDBlock>(start);
  const int64_t descriptorLength = static_cast<uint16_t>(start.I16());
  const int64_t headerLength = kHeaderStart + descriptorLength + 2;
  if (headerLength > length) {
    SharedCardFileSeek(length + 1);
    return false;
  }
  bytes.resize(static_cast<size_t>(headerLength));
  SharedCardFileGet(std::span<uint8_t>(bytes).subspan(kHeaderStart));
  header = rt::Decode<CardsFileHeaderBlock>(bytes);
  return true;
}

}  // namespace

void LoadCardsFile(BunchOfCards& cards, CardsFileHeaderBlock& header) {
  constexpr int32_t kNew = static_cast<int32_t>(CardsFileGoodies::CardsFileStampID2004);
  constexpr int32_t kOld = static_cast<int32_t>(CardsFileGoodies::CardsFileStampID);
  // Even a header cut short by the end of the file is judged by its stamps.
  ReadHeaderOfSharedFile(header);
  const int32_t stamp = header.ID.CardsFileStamp;
  // Not a .Cards header: the records, if any, start at the beginning of the file.
  if (header.ID.OrvaneFileStamp != kOrvaneFileStamp || (stamp != kOld && stamp != kNew)) SharedCardFileSeek(1);
  if (stamp == kNew)
    cards.LoadYourSelf();
  else if (stamp == kOld)
    cards.LoadYourOlderSelf();
}

namespace {

// The fault of the shared card file and, past a whole header, the card records it holds
// whole and the number its header counts.
struct Judgement {
  CardsFileFault fault = CardsFileFault::None;
  int64_t held = 0;
  int64_t counted = 0;
};

Judgement JudgeTheSharedFile() {
  constexpr int32_t kNew = static_cast<int32_t>(CardsFileGoodies::CardsFileStampID2004);
  constexpr int32_t kOld = static_cast<int32_t>(CardsFileGoodies::CardsFileStampID);
  const int64_t length = SharedCardFileLength();
  if (length == 0) return {CardsFileFault::Empty};
  CardsFileHeaderBlock header;
  const bool whole = ReadHeaderOfSharedFile(header);
  const int64_t after = SharedCardFileRemaining();
  SharedCardFileSeek(1);
  // The stamps as far as the file holds them: a file that ends inside them is cut short
  // when what it holds agrees with them.
  auto agrees = [&](int32_t stamp) {
    rt::RecordWriter w;
    rt::WriteFields(w, CardsFileIDBlock{kOrvaneFileStamp, stamp});
    rt::RecordWriter held;
    rt::WriteFields(held, header.ID);
    const size_t n = static_cast<size_t>(std::min<int64_t>(length, static_cast<int64_t>(w.Size())));
    return std::equal(w.Bytes().begin(), w.Bytes().begin() + n, held.Bytes().begin());
  };
  if (!agrees(kOld) && !agrees(kNew)) return {CardsFileFault::NotACardsFile};
  if (!whole) return {CardsFileFault::CutShort};
  const int32_t stamp = header.ID.CardsFileStamp;
  const int64_t record = stamp == kNew ? kCardDataLength : kCardData2003Length;
  const int64_t counted = std::max<int64_t>(header.NumberOfCardsInFile, 0);
  const int64_t held = after / record;
  return {held < counted ? CardsFileFault::CutShort : CardsFileFault::None, held, counted};
}

}  // namespace

CardsFileFault JudgeSharedCardsFile() { return JudgeTheSharedFile().fault; }

std::string NoCardsMessage(const std::string& name, CardsFileFault fault) {
  const char* why = fault == CardsFileFault::Empty      ? "the file is empty."
                    : fault == CardsFileFault::CutShort ? "the file is cut short."
                    : fault == CardsFileFault::NotACardsFile ? "it is not a .Cards file."
                                                             : "it holds none.";
  return name + " gave no cards: " + why;
}

std::string LoadedCardsFileMessage(const std::string& name, int16_t given) {
  const Judgement judged = JudgeTheSharedFile();
  if (judged.fault == CardsFileFault::None) return "";
  if (given <= 0) return NoCardsMessage(name, judged.fault);
  // Cards from a file without both stamps of a .Cards header: no header counts them.
  if (judged.fault != CardsFileFault::CutShort) return "";
  return name + " holds " + std::to_string(judged.held) + " of the " + std::to_string(judged.counted) +
         " cards its header counts: the file is cut short.";
}

void SaveCardsFile(aBunchOfCards& cards, CardsFileHeaderBlock& header) {
  CardsFileHeaderBlock written = header;
  written.ID.OrvaneFileStamp = kOrvaneFileStamp;
  written.ID.CardsFileStamp = static_cast<int32_t>(CardsFileGoodies::CardsFileStampID2004);
  written.CardsFileDescriptor = kDescriptor;
  written.NumberOfCardsInFile = cards.NumberOfCards();
  // The whole file is written anew beside the old one and replaces it only once it is on
  // the disk; the header in memory follows only then. A plain bunch of cards goes out with
  // its header in one transfer.
  auto* plain = dynamic_cast<BunchOfCards*>(&cards);
  std::vector<uint8_t>& buffer = detail::State().saveBuffer;
  buffer.resize(rt::EncodedSize(written));
  rt::EncodeTo(buffer.data(), written);
  const bool whole = plain ? plain->AppendRecords(buffer) : true;
  rt::RewriteSafely(SharedCardFileInUse(), [&] {
    SharedCardFilePut(buffer);
    if (!plain) cards.SaveYourSelf();
    if (!whole) rt::Raise(rt::err::ObjectNotSet);
  });
  header = std::move(written);
}

aCardsFile::aCardsFile() : BunchOfCardsHolder(std::make_shared<BunchOfCards>()) {
  cards_ = std::static_pointer_cast<BunchOfCards>(HeldCards());
}

void aCardsFile::LoadYourSelf() { LoadCardsFile(*cards_, header_); }

void aCardsFile::SaveYourSelf() { SaveCardsFile(Held(), header_); }

void aCardsFile::MakeTheseCardsSpanish() {
  harrowel::IntegerData position;
  position.Value(1);
  int16_t n = Held().NumberOfCards();
  while (position.Value() <= n) {
    currentCard_ = Held().Item(position.Value());
    rt::Need(currentCard_);
    if (currentCard_->RawValue() % 100 == 10) {
      // The next card moves into this place.
      Held().Remove(position.Value());
      n = Held().NumberOfCards();
    } else {
      position.Increment();
    }
  }
  currentCard_.reset();
}

}  // namespace ulvarine
