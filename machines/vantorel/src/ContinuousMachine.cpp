#include "vantorel/detail/ContinuousMachine.h"

#include "ebbrith/MathSubs.h"
#include "library.h"
#include "rt/arith.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/pump.h"
#include "rt/safesave.h"

namespace vantorel::detail {

ContinuousMachine::ContinuousMachine(const MachineLayout& layout)
    : layout_(layout), shoe_(std::make_shared<List>()) {
  for (int16_t n = layout_.firstList; n <= layout_.lastList; ++n) lists_.push_back(std::make_shared<List>());
}

ContinuousMachine::List& ContinuousMachine::ListAt(int16_t number) const {
  if (number < layout_.firstList || number > layout_.lastList) rt::Raise(rt::err::SubscriptOutOfRange);
  return *lists_[static_cast<size_t>(number - layout_.firstList)];
}

bool ContinuousMachine::ThereIsRoom(int16_t number) const {
  return ListAt(number).NumberOfCardIndexes() < layout_.maxListSize;
}

void ContinuousMachine::EmptyTheLists() {
  for (int16_t n = 1; n <= layout_.lastList; ++n)
    lists_[static_cast<size_t>(n - layout_.firstList)] = std::make_shared<List>();
}

void ContinuousMachine::RaiseMachineError() const {
  rt::Raise(rt::kObjectErrorBase + 1015, layout_.source, layout_.description);
}

// The lists are looked up afresh after every pump: a host's handler may call back into
// the machine while a search lets events run.
void ContinuousMachine::Feed(List& cards) {
  const int16_t count = cards.NumberOfCardIndexes();
  for (int16_t i = 1; i <= count; ++i) {
    input.Value(Random().RandomBetween(1, layout_.lastList));
    int16_t steps = 0;
    while (!ThereIsRoom(input.Value())) {
      if (input.Value() == 1) rt::DoEvents();
      input.IncrementToLimit(layout_.lastList);
      Math().Increment(steps);
      if (steps == layout_.roomSearchBound) RaiseMachineError();
    }
    int16_t card = cards.SnatchTheTopCard();
    ListAt(input.Value()).HereIsACardIndex(static_cast<CardIndexPossibilities>(card));
  }
}

void ContinuousMachine::Deliver() {
  if (layout_.drawsDelivery) {
    delivery.Value(Random().RandomBetween(1, layout_.lastList));
  } else if (delivery.Value() < 1 || delivery.Value() > layout_.lastList) {
    // A rotation can leave the pointer off the lists; the search starts at the first.
    delivery.Value(1);
  }
  // One full pass over the lists finds every card there is.
  int16_t steps = 0;
  while (ListAt(delivery.Value()).NumberOfCardIndexes() == 0) {
    if (delivery.Value() == 1) rt::DoEvents();
    delivery.IncrementToLimit(layout_.lastList);
    if (++steps >= layout_.lastList) RaiseMachineError();
  }
  auto packet = ListAt(delivery.Value()).GiveMeYourBunchOfCardIndexes();
  if (layout_.replacesShoe) shoe_ = packet;
  else shoe_->HereAreSomeCardIndexes(packet);
}

CardIndexPossibilities ContinuousMachine::Deal() {
  if (shoe_->NumberOfCardIndexes() == 0) Deliver();
  return static_cast<CardIndexPossibilities>(shoe_->SnatchTheTopCard());
}

std::shared_ptr<ContinuousMachine::List> ContinuousMachine::AllCards() const {
  auto all = std::make_shared<List>();
  for (int16_t n = 1; n <= layout_.lastList; ++n)
    for (auto card : ListAt(n).NewEnum()) all->HereIsACardIndex(card);
  return all;
}

bool ContinuousMachine::HasCards() const {
  if (shoe_->NumberOfCardIndexes() > 0) return true;
  for (const auto& list : lists_)
    if (list->NumberOfCardIndexes() > 0) return true;
  return false;
}

void ContinuousMachine::GameNumber(int16_t v) {
  if (gameNumber_ != 0) return;
  gameNumber_ = v;
  Random().Seed(v);
}

void ContinuousMachine::Rotate(int16_t by) {
  input.ModuloAdd(by);
  delivery.ModuloAdd(by);
}

namespace {
std::vector<int16_t> CardsOf(const SomeCardIndexes& list, int16_t room) {
  const auto listed = list.NewEnum();
  std::vector<int16_t> cards;
  cards.reserve(listed.size());
  for (auto card : listed) cards.push_back(rt::CheckInt16(static_cast<int32_t>(card)));
  if (cards.size() > static_cast<size_t>(room)) rt::Raise(rt::err::SubscriptOutOfRange);
  return cards;
}
}  // namespace

MachineImage ContinuousMachine::TakeImage() const {
  MachineImage image;
  for (int16_t n = 1; n <= layout_.lastList; ++n) image.lists.push_back(CardsOf(ListAt(n), layout_.maxListSize));
  image.shoe = CardsOf(*shoe_, layout_.maxShoeSize);
  return image;
}

void ContinuousMachine::AddImage(const MachineImage& image) {
  for (size_t i = 0; i < image.lists.size(); ++i) {
    auto& list = ListAt(static_cast<int16_t>(i + 1));
    for (int16_t card : image.lists[i]) list.HereIsACardIndex(static_cast<CardIndexPossibilities>(card));
  }
  for (int16_t card : image.shoe) shoe_->HereIsACardIndex(static_cast<CardIndexPossibilities>(card));
}

std::string ContinuousMachine::FilePath() const {
  return rt::CurDir().string() + "\\ShuffleMachines\\" + layout_.fileName;
}

void ContinuousMachine::WriteRecord(int32_t record, std::span<const uint8_t> bytes) {
  recordNumber = record;
  ReserveFixedChannels();
  // The other records are kept; the file is replaced only once the record is on the disk.
  // Only the other records' bytes are copied (a record below 1 raises 63, as its put would).
  if (bytes.size() > static_cast<size_t>(layout_.recordLength)) rt::Raise(rt::err::BadRecordLength);
  const int64_t position = (int64_t{recordNumber} - 1) * layout_.recordLength + 1;
  rt::UpdateFilePartSafely(FilePath(), layout_.channel, position, bytes);
}

std::vector<uint8_t> ContinuousMachine::ReadRecord(int32_t record) {
  recordNumber = record;
  ReserveFixedChannels();
  std::vector<uint8_t> bytes(static_cast<size_t>(layout_.recordLength));
  // Read only, with one look at the file; an absent file is made, as the read-write open
  // always did.
  const std::string path = FilePath();
  if (!rt::OpenToRead(path, layout_.channel, rt::OpenMode::Random, layout_.recordLength))
    rt::Open(path, layout_.channel, rt::OpenMode::Random, rt::OpenAccess::ReadWrite, layout_.recordLength);
  struct Closer {
    int16_t channel;
    ~Closer() { rt::CloseQuietly(channel); }
  } closer{layout_.channel};
  rt::Get(layout_.channel, bytes, recordNumber);  // past the end the record reads as zeros
  return bytes;
}

}  // namespace vantorel::detail
