/*
 * Loads player and dealer names from Names.Bjf in the Orvane directory and hands them out by
 * number. The file is read as lines: two skipped, PlayerNameCount player names, one skipped,
 * DealerNameCount dealer names, then an end line that must equal kEndOfNames. Only then do the
 * counts and names replace the ones held. Otherwise an object error is raised with message 4 from
 * the file I/O object, and the old names stay.
 */
#include "ostrevin/PeopleNameGoodies.h"

#include "Library.h"
#include "rt/channel.h"
#include "rt/error.h"

namespace ostrevin {

namespace {

constexpr size_t kNameLength = 10;
constexpr const char* kEndOfNames = "--- End-of-Names ---";
constexpr int32_t kNamesFileDamaged = rt::kObjectErrorBase + 4;
constexpr int16_t kNamesFileDamagedMessage = 4;

// Pads with spaces or cuts to ten characters: "Ann" gains seven spaces, and "Alexandrina" becomes
// "Alexandrin".
std::string TenCharacters(std::string line) {
  line.resize(kNameLength, ' ');
  return line;
}

}  // namespace

void PeopleNameGoodies::HereAreFileSystemAndFileIOObjects(
    const std::shared_ptr<wystrel::FileIoObject>& aFileIOObject,
    const std::shared_ptr<wystrel::FileControl>& aFileSystemObject) {
  HereIsAFileSystemObject(aFileSystemObject);
  HereIsAFileIOObject(aFileIOObject);
}

void PeopleNameGoodies::InitializeYourselfWith(const std::shared_ptr<wystrel::FileControl>& aFileSystemObject,
                                               const std::shared_ptr<wystrel::FileIoObject>& aFileIOObject,
                                               int16_t PlayerNameCount, int16_t DealerNameCount) {
  HereAreFileSystemAndFileIOObjects(aFileIOObject, aFileSystemObject);

  // The names are read into arrays of their own and taken only when the whole file,
  // end line included, has been read as it should be.
  rt::Array<std::string> players(0, PlayerNameCount);
  rt::Array<std::string> dealers(0, DealerNameCount);
  // Index 0 of each array is never read from the file and keeps ten NUL characters.
  const std::string unfilled(kNameLength, '\0');
  for (auto& name : players.Data()) name = unfilled;
  for (auto& name : dealers.Data()) name = unfilled;

  // A null file system object is replaced by a default one, so the directory can still be asked
  // for.
  if (!fileSystem_) fileSystem_ = std::make_shared<wystrel::FileControl>();
  std::string endLine;
  {
    const int16_t channel = detail::NameFileChannel();
    // The inner block ends this channel's scope before the end line is checked.
    rt::ScopedChannel file(fileSystem_->OrvaneDirectory() + "\\Names.Bjf", channel, rt::OpenMode::Input);
    rt::LineInput(channel);
    rt::LineInput(channel);
    for (int32_t i = 1; i <= PlayerNameCount; ++i) players(i) = TenCharacters(rt::LineInput(channel));
    rt::LineInput(channel);
    for (int32_t i = 1; i <= DealerNameCount; ++i) dealers(i) = TenCharacters(rt::LineInput(channel));
    endLine = rt::LineInput(channel);
  }
  if (endLine != kEndOfNames) {
    if (!fileIo_) fileIo_ = std::make_shared<wystrel::FileIoObject>();
    rt::Raise(kNamesFileDamaged, "", fileIo_->GetMessage(kNamesFileDamagedMessage));
  }
  playerNameCount_ = PlayerNameCount;
  dealerNameCount_ = DealerNameCount;
  playerNames_ = std::move(players);
  dealerNames_ = std::move(dealers);
}

std::string PeopleNameGoodies::DealerName(int16_t NameNumber) const { return dealerNames_(NameNumber); }

std::string PeopleNameGoodies::PlayerName(int16_t NameNumber) const { return playerNames_(NameNumber); }

}  // namespace ostrevin
